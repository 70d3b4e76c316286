// The check and repair on real trees: each check on a small tree with the faults it mends, and the
// thread's frame (its order, Stop, an error and a sound tree).
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/nsMateriaalPad.h"
#include "foundation/nsKwendel.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsLijstkolommen.h"
#include "storage/AlleenLezenModus.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/Logbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Records what the thread reports to its owner. Progress keeps the last maximum and position,
// while statussen grows and klaar counts, so the tests can look at the whole run once WaitFor has
// returned. It can also stop the run from inside a status report.
class Eigenaar final : public IBestandherstelEigenaar {
public:
    void zetStopAan(bool) override {}
    void toonStatus(const QString &tabel) override {
        // The name is stored before the stop test, so the table at which the run is stopped is
        // still the last one in statussen.
        statussen << tabel;
        if (tabel == stopBij && thread)
            thread->Terminate();
    }
    void toonVoortgangStap(qint32 maximum, qint32 positie) override {
        stapMaximum = maximum;
        stapPositie = positie;
    }
    void toonVoortgangTotaal(qint32 maximum, qint32 positie) override {
        totaalMaximum = maximum;
        totaalPositie = positie;
    }
    // Counts its calls as well as storing the outcome, so a test can tell one final report from
    // two.
    void meldKlaar(bool f, const QString &melding) override {
        ++klaar;
        fout = f;
        foutmelding = melding;
    }
    // Stays null in tests that do not stop the run; toonStatus then leaves the thread alone.
    TThread *thread = nullptr;
    QString stopBij;
    QStringList statussen;
    qint32 stapMaximum = 0, stapPositie = 0, totaalMaximum = 0, totaalPositie = 0, klaar = 0;
    bool fout = false;
    QString foutmelding;
};

// Base for the tests below: a log file in its own folder, a catcher for the log window's lines and
// one small tree. Many tests call a single check as a plain method on the test's own thread; the
// frame tests go through draai.
class ThreadBestandreparatie : public ::testing::Test {
protected:
    // A run on the thread holds the log window's lines back: they are read from the log file.
    ThreadBestandreparatie() { TFrmLog::OpenLog(logmap.pad("/reparatie.log")); }
    // The log is closed here while logmap still exists, since members are destroyed after this
    // body. The two globals outlive the fixture, so they are put back for the next test.
    ~ThreadBestandreparatie() override {
        TFrmLog::SluitLog();
        alleenLezenModus = false;
        toegestaneThreadId = 0;
    }
    // The lines the log window received that begin with the text.
    QStringList regels(const QString &begin) const {
        QStringList uit;
        for (const QString &r : log.regels())
            if (r.startsWith(begin))
                uit << r;
        return uit;
    }
    // Looks in the caught lines first and then in the log file, so the same question works after a
    // directly called check and after a run on the thread. A caught line must match as a whole,
    // counts included.
    bool heeftRegel(const QString &regel) const {
        return log.regels().contains(regel) || nsLogbestand::inhoud(logmap.pad("/reparatie.log")).contains(regel);
    }
    // A whole run on the thread, as the dialog makes it.
    void draai(ClsThreadBestandreparatie &thread) {
        // Read-only mode is on before the thread starts and goes off after it has ended, so it
        // covers the whole run. The allowed thread id is cleared as well, so that no ended
        // thread's id stays behind for code that runs later in the test.
        alleenLezenModus = true;
        thread.Start();
        thread.WaitFor();
        alleenLezenModus = false;
        toegestaneThreadId = 0;
    }

    TijdelijkeMap logmap;
    LogOpvanger log;
    ClsTestStamboom t;
};

// Two entries with one internal number, made and changed at the years given.
struct Dubbel {
    // A is stored first and B second, both under the same internal number.
    int gemaaktA, gewijzigdA, gemaaktB, gewijzigdB;
    const char *blijft; // the first name that stays, or null when either may
};

// The later of the two dates of an entry decides. In row three A was made in 2010 and changed in
// 2001, B was changed in 2005: 2010 is the latest date, so A stays although B has the later
// change. In row four the dates are equal and just the number of entries left is checked.
TEST_F(ThreadBestandreparatie, DubbelePersonenHoudenHetLaatstGewijzigde) {
    const Dubbel gevallen[] = {{2000, 2001, 2000, 2005, "B"}, {2000, 2009, 2000, 2005, "A"},
                               {2010, 2001, 2000, 2005, "A"}, {2000, 2005, 2000, 2005, nullptr}};
    for (const Dubbel &g : gevallen) {
        // A new tree for each row, because the check removes one of the two entries. The caught
        // lines are cleared too, as the rows expect the same two summary lines.
        ClsTestStamboom boom;
        log.wis();
        // The inner lambda copies both years, because it is called after zet has returned and its
        // parameters are gone.
        const auto zet = [](int gemaakt, int gewijzigd) {
            return [=](ClsPersoonRecord &r) {
                r.aanmaakDatum = ClsDatum::vanDagMaandJaar(1, 1, gemaakt);
                r.wijzigDatum = ClsDatum::vanDagMaandJaar(1, 1, gewijzigd);
            };
        };
        const quint32 id = boom.persoon({QStringLiteral("A")}, zet(g.gemaaktA, g.gewijzigdA));
        // B is added as a person of its own, and the callback then overwrites its number with A's.
        // That is how the tree gets two entries with one id.
        boom.persoon({QStringLiteral("B")}, [&](ClsPersoonRecord &r) {
            zet(g.gemaaktB, g.gewijzigdB)(r);
            r.id = id;
        });
        // With a birth and a death present the check has nothing to add, which the zero counts in
        // the second summary line rely on.
        boom.geboorte(id);
        boom.overlijden(id);
        ClsThreadBestandreparatie thread(boom.db, nullptr);
        // Called as a plain method, without Start and with no owner: the check must work outside
        // the thread's frame.
        thread.controleerPersonen();
        ASSERT_EQ(boom.db.personenlijst.aantal(), 1u);
        // Removal marks the stored record as deleted, so the loser is counted here while the list
        // holds one entry.
        EXPECT_EQ(boom.db.personen.aantalVerwijderdeRecords(), 1u);
        const ClsPersoon p = boom.db.geefPersoon(id);
        if (g.blijft)
            EXPECT_EQ(boom.db.voornamen.geefTekst(p.record.voornamen), QString::fromLatin1(g.blijft)) << g.gewijzigdA;
        // The stored record of the one that stays is still live, and its birth and death stay.
        EXPECT_EQ(boom.opgeslagen(id).voornamen, p.record.voornamen);
        // The birth hangs on the shared id and not on one of the two entries, so removing a double
        // must not take it along.
        EXPECT_EQ(boom.db.geboorteIndex.aantal(), 1u);
        EXPECT_TRUE(heeftRegel("Bestandsreparatie persoon: 1 dubbelen verwijderd en 0 verweesde records verwijderd"));
        EXPECT_TRUE(
            heeftRegel("Bestandsreparatie persoon: 0 geboorterecords toegevoegd en 0 overlijdensecords toegevoegd."));
    }
}

// Covers what the person check does besides doubles: an entry with number 0 is counted as
// orphaned, not as double, and a missing birth is added. Jan has a death but no birth, hence 1
// birth and 0 deaths in the summary.
TEST_F(ThreadBestandreparatie, PersoonNulEnOntbrekendeGeboorte) {
    // An entry with internal number 0 before another goes; a single one is never compared.
    t.persoon({QStringLiteral("Nul")}, [](ClsPersoonRecord &r) { r.id = 0; });
    const quint32 jan = t.persoon({QStringLiteral("Jan")});
    t.overlijden(jan);
    // A global setting of the user. It is given a recognisable order here, so that a check that
    // sorts the list its own way and leaves that order behind would show below.
    nsProgrammaSettings::PersonsList::ColumnSort = {2, 1, 0};
    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerPersonen();
    EXPECT_EQ(t.db.personenlijst.aantal(), 1u);
    EXPECT_TRUE(heeftRegel("Bestandsreparatie persoon: 0 dubbelen verwijderd en 1 verweesde records verwijderd"));
    EXPECT_TRUE(heeftRegel("Bestandsreparatie persoon: 1 geboorterecords toegevoegd en 0 overlijdensecords toegevoegd."));
    // One birth record in total, Jan's: the removed entry with number 0 has not been given one.
    EXPECT_EQ(t.db.geboortes.aantalRecords(), 1u);
    // The user's sort columns are back.
    EXPECT_EQ(nsProgrammaSettings::PersonsList::ColumnSort[0], 2);
    EXPECT_EQ(nsProgrammaSettings::PersonsList::ColumnSort[1], 1);

    ClsTestStamboom enkel;
    enkel.persoon({QStringLiteral("Nul")}, [](ClsPersoonRecord &r) { r.id = 0; });
    log.wis();
    ClsThreadBestandreparatie alleen(enkel.db, nullptr);
    alleen.controleerPersonen();
    EXPECT_EQ(enkel.db.personenlijst.aantal(), 1u);
    EXPECT_TRUE(heeftRegel("Bestandsreparatie persoon: 0 dubbelen verwijderd en 0 verweesde records verwijderd"));
}

// Runs twice, first with an emptied birth index and then with an entry that points to a deleted
// slot. In both rounds the person seems to have no birth, and the check must rebuild the index
// from the stored records before it decides to add one.
TEST_F(ThreadBestandreparatie, EenSlechteGeboorteindexWordtHerbouwdInPlaatsVanAangevuld) {
    // The entry missing, or naming a deleted slot: the real record is found again, none is added.
    for (const bool verwijderdSlot : {false, true}) {
        ClsTestStamboom boom;
        log.wis();
        const quint32 a = boom.persoon({QStringLiteral("A")});
        // The weight tells the real record from a freshly added one, which would not have 3500.
        boom.geboorte(a, [](ClsGeboorteRecord &r) { r.gewicht = 3500; });
        boom.overlijden(a);
        // Changes the index behind the database's back; the birth record itself stays in slot 0.
        // The entry r[0] exists because one birth was just added.
        boom.db.geboorteIndex.wijzigRecords([&](std::vector<ClsIndexRecord> &r) {
            if (verwijderdSlot)
                r[0].recordnummer = 1; // slot 1: a deleted record of nobody
            else
                r.clear();
        });
        // Appends straight to the data file, so no index entry is made. The new record lands in
        // slot 1, after the real one in slot 0, and is then deleted, which makes the index entry
        // set above point to a dead slot.
        if (verwijderdSlot) {
            ASSERT_TRUE(boom.db.geboortes.voegNieuwRecordToeAanHetEindeVanHetDatabestand(ClsGeboorteRecord(a), true));
            ASSERT_TRUE(boom.db.geboortes.verwijderRecord(1, true));
        }
        // Counted after the set-up, so an equal count afterwards means that no birth record was
        // appended.
        const quint32 aantalSlots = boom.db.geboortes.aantalRecords();
        ClsThreadBestandreparatie thread(boom.db, nullptr);
        thread.controleerPersonen();
        EXPECT_EQ(boom.db.geboortes.aantalRecords(), aantalSlots);
        ASSERT_EQ(boom.db.geboorteIndex.aantal(), 1u);
        EXPECT_EQ(boom.db.geboorteIndex.geefRecord(0)->recordnummer, 0u);
        ClsGeboorteRecord gelezen;
        // Read by way of the person, so the lookup through the rebuilt index is tested along with
        // the record.
        boom.db.leesGeboorte(boom.db.geefPersoon(a), gelezen);
        EXPECT_EQ(gelezen.gewicht, 3500);
        EXPECT_TRUE(heeftRegel("Bestandsreparatie geboorte: index opnieuw opgebouwd"));
        // The death index was sound, so it must be left alone: one bad index does not lead to a
        // rebuild of the other.
        EXPECT_FALSE(heeftRegel("Bestandsreparatie overlijden: index opnieuw opgebouwd"));
        EXPECT_TRUE(
            heeftRegel("Bestandsreparatie persoon: 0 geboorterecords toegevoegd en 0 overlijdensecords toegevoegd."));
    }
}

// Number 99 belongs to no person in this tree, so each of the four files holds one orphan. The
// birth of A is the counterexample: of two births one is removed.
TEST_F(ThreadBestandreparatie, VerweesdeRecordsVanVierBestanden) {
    const quint32 a = t.persoon({QStringLiteral("A")});
    t.geboorte(a);
    t.geboorte(99);
    t.overlijden(99);
    ClsMyHeritageMatchRecord match;
    match.persoonId = 99;
    match.provider = 1;
    ASSERT_TRUE(t.db.myHeritageMatches.voegNieuwRecordToeAanHetEindeVanHetDatabestand(match, true));
    ClsMyHeritageValueAddRecord waarde;
    waarde.persoonId = 99;
    ASSERT_TRUE(t.db.myHeritageValueAdds.voegNieuwRecordToeAanHetEindeVanHetDatabestand(waarde, true));
    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerGeboorten();
    thread.controleerOverlijdens();
    thread.controleerMatches();
    thread.controleerMatchValues();
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 1u);
    EXPECT_EQ(t.db.overlijdens.aantalVerwijderdeRecords(), 1u);
    EXPECT_EQ(t.db.myHeritageMatches.aantalVerwijderdeRecords(), 1u);
    EXPECT_EQ(t.db.myHeritageValueAdds.aantalVerwijderdeRecords(), 1u);
    EXPECT_TRUE(heeftRegel("Bestandsreparatie geboorte: controleer op verweesde records"));
    EXPECT_TRUE(heeftRegel("Bestandsreparatie geboorte: 1 verweesde records verwijderd"));
    EXPECT_TRUE(heeftRegel("Bestandsreparatie overlijden: 1 verweesde records verwijderd"));
}

// Four relation records go in and one comes out. The copy falls to the search for doubles; the
// record with id 0 and the one to person 77 fall to the search for orphans.
TEST_F(ThreadBestandreparatie, DubbeleEnVerweesdeRelaties) {
    const quint32 a = t.persoon({QStringLiteral("A")}), b = t.persoon({QStringLiteral("B")});
    const quint32 id = t.relatie(a, b);
    // The same relation twice under one id, one with id 0, one whose person 2 is gone.
    ClsRelatieRecord kopie(id);
    kopie.persoon1 = a;
    kopie.persoon2 = b;
    ClsRelatieIndexRecord ingang(id);
    ingang.persoon1 = a;
    ingang.persoon2 = b;
    // Taken before the append: slots count from 0, so the present number of records is the slot
    // the copy is about to get. Read after the append, it would be one too high.
    ingang.recordnummer = t.db.relaties.aantalRecords();
    ASSERT_TRUE(t.db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(kopie, true));
    ASSERT_GE(t.db.relatieIndex.voegToe(ingang), 0);
    ClsRelatieRecord nul(0);
    nul.persoon1 = a;
    nul.persoon2 = b;
    // Goes into the data file without an index entry, so a check that walks the index alone would
    // miss it.
    ASSERT_TRUE(t.db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(nul, true));
    // Nobody in this tree has number 77, so this relation lacks its second person.
    t.relatie(a, 77);
    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerRelaties();
    EXPECT_TRUE(heeftRegel("Bestandsreparatie relatie: 1 dubbele identieke records gevonden en 1 verwijderd"));
    // The record with id 0 lies beyond the number of index entries: it is looked at all the same.
    EXPECT_TRUE(heeftRegel("Bestandsreparatie relatie: 2 verweesde records verwijderd"));
    // One double plus two orphans makes 3.
    EXPECT_EQ(t.db.relaties.aantalVerwijderdeRecords(), 3u);
    ClsRelatieRecord gelezen;
    // Whichever of the two identical records was removed, the id must still lead to a live one.
    t.db.leesRelatie(id, gelezen, false);
    EXPECT_EQ(gelezen.persoon2, b);
}

TEST_F(ThreadBestandreparatie, GroepkoppelingenCondititesEnHoofdletters) {
    const quint32 a = t.persoon({QStringLiteral("A")});
    const ClsGroepJoinRecord j(a, 1, 5, 6);
    // Three equal copies of one link; the check keeps one and reports 2 removed.
    const std::vector<ClsGroepJoinRecord> drie(3, j);
    ASSERT_TRUE(t.db.groepkoppelingen.voegRecordsToe(drie));
    for (int i = 0; i < 2; ++i) {
        ClsConditieRecord c;
        c.groepId = 77; // no such group
        ASSERT_TRUE(t.db.voegConditieRecordToe(c));
    }
    // A surname pair that differs only in capitals, in a table that ignores case.
    ClsTestStamboom::tekst(t.db.achternamen, QStringLiteral("Smit"));
    // Case counts for a moment, so that "smit" is stored as an entry of its own beside "Smit".
    // After that the table is set back to ignoring case, which no longer fits its contents and is
    // the fault to mend.
    t.db.achternamen.zetHoofdlettergevoelig(1);
    ClsTestStamboom::tekst(t.db.achternamen, QStringLiteral("smit"));
    t.db.achternamen.zetHoofdlettergevoelig(0);
    // The counterpart: a table without such a pair must keep its setting of 0, as the last line of
    // the test checks.
    ClsTestStamboom::tekst(t.db.codes, QStringLiteral("X"));

    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerGroepkoppelingen();
    thread.controleerCondities();
    thread.controleerHoofdlettergevoeligheid();
    EXPECT_EQ(t.db.groepkoppelingen.aantal(), 1u);
    EXPECT_TRUE(heeftRegel("Bestandsreparatie groepkoppeling: verwijder dubbele regels."));
    EXPECT_TRUE(heeftRegel("Bestandsreparatie Groepkoppeling: 2 dubbele koppelingen verwijderd"));
    EXPECT_EQ(t.db.condities.aantalVerwijderdeRecords(), 2u);
    // Both the records and their index entries must go; entries left behind would point to deleted
    // slots.
    EXPECT_EQ(t.db.conditieIndex.aantal(), 0u);
    EXPECT_TRUE(heeftRegel("Bestandsreparatie Condities: 2 condities verwijderd"));
    EXPECT_EQ(t.db.achternamen.hoofdlettergevoelig(), 1);
    EXPECT_EQ(t.db.codes.hoofdlettergevoelig(), 0);
}

TEST_F(ThreadBestandreparatie, KoppelingenNaarVerdwenenPersonenEnPartnersoort) {
    const quint32 a = t.persoon({QStringLiteral("A")}), b = t.persoon({QStringLiteral("B")});
    ClsKoppelingRecord partner;
    partner.persoon = a;
    partner.anderePersoon = b;
    partner.KoppelingRol = 1;
    partner.Koppelingsoort = 2;
    // This one call leaves two links, one in each direction, hence the 2 changed partner links in
    // the summary and the 2 that remain. The value 2 in Koppelingsoort is the fault: a partner
    // link must end up with 0.
    t.koppeling(partner);
    t.ouderEnKind(a, 99); // the child is gone, in both directions
    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerKoppelingen();
    EXPECT_TRUE(heeftRegel("Bestandsreparatie koppeling: 2 koppelingen verweesd"));
    EXPECT_TRUE(heeftRegel("Bestandsreparatie koppeling: Van 2 partnerkoppelingen de koppelingsoort gewijzigd"));
    // Stops the test when the count differs, so the loop below does not ask for entries that are
    // not there.
    ASSERT_EQ(t.db.koppelingen.aantal(), 2u);
    for (quint32 i = 0; i < 2; ++i)
        EXPECT_EQ(t.db.koppelingen.geefRecord(i)->Koppelingsoort, 0);
    EXPECT_EQ(t.db.geefKoppeling(a, b, 1).anderePersoon, b);
}

// The parent links of the child, as stored.
std::vector<ClsKoppelingRecord> ouderlinks(ClsDatabase &db, quint32 kind) {
    ClsKoppelingRecord sleutel;
    // Only the person is filled in, so the range holds this person's links in whatever role; the
    // loop keeps role 2, the child's side. The parent's side of the same bond has role 3.
    sleutel.persoon = kind;
    std::vector<ClsKoppelingRecord> uit;
    for (const auto &k : db.koppelingen.geefReeks(sleutel))
        if (k.KoppelingRol == 2)
            uit.push_back(k);
    return uit;
}

// Three families for two checks: an adopted child that wrongly shares the marriage's relation id,
// a biological child whose links lack it, and a child whose parents have no partner link. The
// first must get an id of its own, the second the marriage's id, the third a new relation.
TEST_F(ThreadBestandreparatie, OuderKindrelaties) {
    const quint32 vader = t.persoon({QStringLiteral("Vader")}), moeder = t.persoon({QStringLiteral("Moeder")});
    const quint32 huwelijk = t.relatie(vader, moeder);
    // An adopted child on the marriage's relation id.
    const quint32 adoptief = t.persoon({QStringLiteral("Adoptief")});
    ClsKoppelingRecord adoptie;
    adoptie.persoon = vader;
    adoptie.anderePersoon = adoptief;
    // The fault for the first check: a non-biological link, with Koppelingsoort 1, on the id of
    // the marriage.
    adoptie.relatieId = huwelijk;
    adoptie.KoppelingRol = 3;
    adoptie.Koppelingsoort = 1;
    t.koppeling(adoptie);
    // A biological child of both, its links without the relation id.
    const quint32 kind = t.persoon({QStringLiteral("Kind")});
    t.ouderEnKind(vader, kind);
    t.ouderEnKind(moeder, kind);
    // A child of two parents who have no partner link at all.
    const quint32 p = t.persoon({QStringLiteral("P")}), q = t.persoon({QStringLiteral("Q")});
    const quint32 los = t.persoon({QStringLiteral("Los")});
    t.ouderEnKind(p, los);
    t.ouderEnKind(q, los);

    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerNietBiologischeOuderKindrelaties();
    thread.controleerBiologischeOuderKindrelaties();

    const auto adoptielinks = ouderlinks(t.db, adoptief);
    ASSERT_EQ(adoptielinks.size(), 1u);
    // The new id must differ from the marriage's and must not be 0. The parent's link in role 3
    // has to carry the same id, or the two directions of one bond would disagree.
    EXPECT_NE(adoptielinks[0].relatieId, huwelijk);
    EXPECT_NE(adoptielinks[0].relatieId, 0u);
    EXPECT_EQ(t.db.geefKoppeling(vader, adoptief, 3).relatieId, adoptielinks[0].relatieId);
    for (const auto &k : ouderlinks(t.db, kind))
        EXPECT_EQ(k.relatieId, huwelijk);
    // The loop above looks from the child's side; this looks from the mother's side.
    EXPECT_EQ(t.db.geefKoppeling(moeder, kind, 3).relatieId, huwelijk);
    // P and Q now have a partner link in both directions and a relation of unknown form.
    const quint32 nieuw = t.db.geefKoppeling(p, q, 1).relatieId;
    ASSERT_NE(nieuw, 0u);
    EXPECT_EQ(t.db.geefKoppeling(q, p, 1).relatieId, nieuw);
    ClsRelatieRecord relatie;
    t.db.leesRelatie(nieuw, relatie, false);
    EXPECT_EQ(relatie.relatieId, nieuw);
    // The form sits in the low 16 bits of typewoord, so the mask leaves the upper bits out of the
    // comparison.
    EXPECT_EQ(relatie.typewoord & 0xFFFFu, 5u);
    for (const auto &k : ouderlinks(t.db, los))
        EXPECT_EQ(k.relatieId, nieuw);
}

// Adds a media folder of its own and points the global setting to it. The old setting is kept in
// oud and put back in the destructor, also when a test has cleared it in between.
class MateriaalReparatie : public ThreadBestandreparatie {
protected:
    MateriaalReparatie() {
        oud = nsEigenschappen::materiaalmap;
        nsEigenschappen::materiaalmap = media.pad();
    }
    ~MateriaalReparatie() override { nsEigenschappen::materiaalmap = oud; }
    // The file is empty, since the check searches by name and place. A failed ASSERT in here ends
    // this helper and not the calling test.
    void bestand(const QString &pad) { ASSERT_TRUE(nsBestandsinhoud::schrijf(media.pad("/" + pad), {})); }
    // A media record with the stored path, linked to the person at the order number.
    quint32 materiaal(const QString &opgeslagen, quint32 persoon = 0, qint32 volgorde = 0) {
        ClsMateriaalRecord m;
        // Id and path start as the same text key. The check may give the record another path but
        // the id stays, so the tests can find the record again by the returned id.
        m.id = m.pad = ClsTestStamboom::tekst(t.db.materiaalteksten, opgeslagen);
        // A starting value that differs from the kinds expected for .jpg, .avi and .wav, so it
        // shows whether the check has set the kind.
        m.soort = 4;
        ClsMateriaalJoinRecord k;
        k.volgorde = volgorde;
        t.db.voegMateriaalToe(persoon == 0 ? eigenaar() : persoon, 1, m, k, false);
        return m.id;
    }
    // Makes the owner on first use and hands out the same person after that; 0 means not made yet.
    quint32 eigenaar() {
        if (m_eigenaar == 0)
            m_eigenaar = t.persoon({QStringLiteral("Eigenaar")});
        return m_eigenaar;
    }
    // The id must be in the media list, because the lookup's result is used without a test.
    QString padVan(quint32 id) { return t.db.materiaalteksten.geefTekst(t.db.materiaallijst.zoekOpId(id)->pad); }

    TijdelijkeMap media;
    QString oud;
    quint32 m_eigenaar = 0;
};

TEST_F(MateriaalReparatie, VerplaatsteBestandenWordenGevonden) {
    bestand("foto/oud/a.jpg");
    bestand("elders/b.avi");
    bestand("x/c.wav");
    bestand("y/c.wav");
    const QString basis = nsMateriaalPad::materiaalmap();
    // The last character of the folder's path is dropped and a backslash takes its place. The
    // stored path is thus absolute, with a backslash form the check has to bring back to a
    // relative path with slashes.
    const quint32 a = materiaal(basis.chopped(1) + "\\foto\\a.jpg"); // moved into oud
    const quint32 b = materiaal("foto\\b.avi");                        // moved to another branch
    const quint32 c = materiaal("z\\c.wav");                           // in two folders
    const quint32 weg = materiaal("nergens\\d.jpg");                   // gone: the path stays
    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerMateriaal();
    EXPECT_EQ(padVan(a), "foto/oud/a.jpg");
    EXPECT_EQ(t.db.materiaallijst.zoekOpId(a)->soort, 0);
    EXPECT_EQ(padVan(b), "elders/b.avi");
    EXPECT_EQ(t.db.materiaallijst.zoekOpId(b)->soort, 2);
    // Two files share this name; the one in x is expected, not the one in y.
    EXPECT_EQ(padVan(c), "x/c.wav");
    EXPECT_EQ(t.db.materiaallijst.zoekOpId(c)->soort, 3);
    EXPECT_EQ(padVan(weg), "nergens\\d.jpg");
    // The kind follows from the extension, so it goes from 4 to 0 even though the file is nowhere
    // to be found.
    EXPECT_EQ(t.db.materiaallijst.zoekOpId(weg)->soort, 0);
    // The stored record agrees with the list.
    ClsMateriaalRecord opgeslagen;
    // Reads the record from the data file by the slot number in the list: a change in the list
    // alone would pass the checks above and fail here.
    ASSERT_EQ(t.db.materialen.leesRecord(opgeslagen, t.db.materiaallijst.zoekOpId(a)->recordnummer),
              eLeesresultaat::Gelezen);
    EXPECT_EQ(t.db.materiaalteksten.geefTekst(opgeslagen.pad), "foto/oud/a.jpg");
}

TEST_F(MateriaalReparatie, ZonderPadOfMateriaalmapBlijftAllesStaan) {
    ClsMateriaalRecord m(ClsTestStamboom::tekst(t.db.materiaalteksten, QStringLiteral("los.jpg")));
    // A record with an id but no path: there is no name to derive a kind from or to search for.
    m.pad = 0;
    ClsMateriaalJoinRecord k;
    t.db.voegMateriaalToe(eigenaar(), 1, m, k, false);
    const quint32 b = materiaal("foto\\b.mp4");
    bestand("elders/b.mp4");
    // A file named b.mp4 does lie in elders, but without a media folder in the settings there is
    // nowhere to search. Both the path and the kind must then stay as they were.
    nsEigenschappen::materiaalmap.clear();
    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerMateriaal();
    EXPECT_EQ(t.db.materiaallijst.zoekOpId(m.id)->pad, 0u);
    EXPECT_EQ(t.db.materiaallijst.zoekOpId(m.id)->soort, 4);
    EXPECT_EQ(padVan(b), "foto\\b.mp4");
    EXPECT_EQ(t.db.materiaallijst.zoekOpId(b)->soort, 4);
}

// The order numbers 0, 2 and 5 must become 0, 1 and 2. The first was right already, so two links
// change and two lines are logged.
TEST_F(MateriaalReparatie, VolgordeVanMateriaalkoppelingen) {
    const quint32 p = eigenaar();
    materiaal("a.jpg", p, 0);
    materiaal("b.jpg", p, 2);
    materiaal("c.jpg", p, 5);
    ClsThreadBestandreparatie thread(t.db, nullptr);
    thread.controleerMateriaalkoppelingen();
    std::vector<ClsMateriaalHoofdvenster> rijen;
    t.db.leesMateriaalVanEigenaar(p, 1, rijen);
    ASSERT_EQ(rijen.size(), 3u);
    for (quint32 i = 0; i < 3; ++i)
        EXPECT_EQ(rijen[i].positie, i);
    EXPECT_EQ(regels("Bestandsreparatie Materiaalkoppeling: Persoon: ").size(), 2);
    // The tree must be in memory mode when the check is done.
    EXPECT_EQ(t.db.modus, geheugenModus);
}

// --- The frame, on the thread.

TEST_F(ThreadBestandreparatie, ZonderEigenaarLopenAlleChecks) {
    // The run has no owner, so it must get through its status, progress and final reports without
    // one.
    t.persoon({QStringLiteral("A")});
    ClsThreadBestandreparatie thread(t.db, nullptr);
    draai(thread);
    EXPECT_FALSE(thread.fout);
    // A sound tree: only the start and summary lines, with zero counts (births added aside).
    for (const char *regel : {"Bestandsreparatie persoon: 0 dubbelen verwijderd en 0 verweesde records verwijderd",
                              "Bestandsreparatie relatie: 0 verweesde records verwijderd",
                              "Bestandsreparatie koppeling: 0 koppelingen verweesd",
                              "Bestandsreparatie Condities: 0 condities verwijderd"})
        EXPECT_TRUE(heeftRegel(QString::fromUtf8(regel))) << regel;
}

// Compares the tree's files byte for byte before and after a full run. Both persons get a birth
// and a death, because the person check would add a missing birth and so change the files.
TEST_F(ThreadBestandreparatie, EenGaveBoomBlijftOngewijzigd) {
    const quint32 a = t.persoon({QStringLiteral("A")}), b = t.persoon({QStringLiteral("B")});
    for (quint32 id : {a, b}) {
        t.geboorte(id);
        t.overlijden(id);
    }
    t.relatie(a, b);
    // Writes what is still in memory, so that the bytes read below are the complete state before
    // the run.
    t.db.bewaarAlleBestanden();
    QMap<QString, QByteArray> voor;
    for (const QFileInfo &f : QDir(t.db.werkmap).entryInfoList(QDir::Files)) {
        QFile bestand(f.filePath());
        bestand.open(QIODevice::ReadOnly);
        voor[f.fileName()] = bestand.readAll();
    }
    Eigenaar eigenaar;
    ClsThreadBestandreparatie thread(t.db, &eigenaar);
    draai(thread);
    // Saved once more, because a change made by the run could still be in memory and would not
    // show in the files.
    t.db.bewaarAlleBestanden();
    EXPECT_FALSE(eigenaar.fout);
    EXPECT_EQ(eigenaar.klaar, 1);
    EXPECT_EQ(eigenaar.totaalPositie, 100);
    EXPECT_EQ(eigenaar.totaalMaximum, 100);
    // A full run reports 14 tables; a check left out or added changes this number.
    EXPECT_EQ(eigenaar.statussen.size(), 14);
    for (const auto &[naam, inhoud] : voor.asKeyValueRange()) {
        QFile bestand(QDir(t.db.werkmap).filePath(naam));
        bestand.open(QIODevice::ReadOnly);
        EXPECT_EQ(bestand.readAll(), inhoud) << naam.toStdString();
    }
}

// The stop comes from inside the first status report. The check must still log its summaries and
// give the sort columns back, and no second check may begin.
TEST_F(ThreadBestandreparatie, StopTijdensDeEersteCheck) {
    t.persoon({QStringLiteral("A")});
    nsProgrammaSettings::PersonsList::ColumnSort = {3, 0};
    Eigenaar eigenaar;
    ClsThreadBestandreparatie thread(t.db, &eigenaar);
    // The thread needs its owner when it is made, so the owner gets the thread afterwards, but
    // before draai starts it.
    eigenaar.thread = &thread;
    eigenaar.stopBij = QStringLiteral("Personen");
    draai(thread);
    EXPECT_TRUE(heeftRegel("Bestandsreparatie persoon: 0 dubbelen verwijderd en 0 verweesde records verwijderd"));
    // The person has no birth, which a complete check would add. The count of 0 shows that the
    // stop took effect first.
    EXPECT_TRUE(
        heeftRegel("Bestandsreparatie persoon: 0 geboorterecords toegevoegd en 0 overlijdensecords toegevoegd."));
    EXPECT_EQ(nsProgrammaSettings::PersonsList::ColumnSort[0], 3);
    EXPECT_EQ(eigenaar.statussen, QStringList{QStringLiteral("Personen")});
}

TEST_F(ThreadBestandreparatie, StopTijdensDeDerdeCheck) {
    t.persoon({QStringLiteral("A")});
    Eigenaar eigenaar;
    ClsThreadBestandreparatie thread(t.db, &eigenaar);
    eigenaar.thread = &thread;
    eigenaar.stopBij = QStringLiteral("Relatie");
    draai(thread);
    EXPECT_EQ(eigenaar.statussen.last(), QStringLiteral("Relatie"));
    EXPECT_FALSE(eigenaar.statussen.contains(QStringLiteral("Overlijden")));
    // A stopped run still brings both progress bars to the end.
    EXPECT_EQ(eigenaar.stapMaximum, 100);
    EXPECT_EQ(eigenaar.stapPositie, 100);
    EXPECT_EQ(eigenaar.totaalMaximum, 100);
    EXPECT_EQ(eigenaar.totaalPositie, 100);
    // The summary of the link check is missing, so that check was not run after the stop.
    EXPECT_FALSE(heeftRegel("Bestandsreparatie koppeling: 0 koppelingen verweesd"));
}

TEST_F(MateriaalReparatie, EenFoutInDeVijfdeCheck) {
    // Direct mode: the changed kind is written at once, and that write fails.
    ClsTestStamboom boom(directeModus);
    const quint32 p = boom.persoon({QStringLiteral("A")});
    // Built by hand, since the helper materiaal works on the fixture's tree and this test has its
    // own.
    ClsMateriaalRecord m;
    m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, QStringLiteral("a.jpg"));
    m.soort = 4;
    boom.db.voegMateriaalToe(p, 1, m, ClsMateriaalJoinRecord(), false);
    Eigenaar eigenaar;
    ClsThreadBestandreparatie thread(boom.db, &eigenaar);
    ClsFoutBestandssysteem fs;
    // Set after the tree is filled, so the set-up's own writes succeed. The check wants to change
    // the kind of a.jpg from 4 to 0, and that write to the media file fails.
    fs.faalSchrijvenNa(QFileInfo(boom.db.materialen.bestandsnaam).fileName(), 0);
    draai(thread);
    fs.herstel();
    EXPECT_TRUE(eigenaar.fout);
    EXPECT_TRUE(thread.fout);
    // The message has three parts with blank lines between them: a fixed opening, the error itself
    // and fixed advice. Only the middle part varies, so it is tested for a word and not in full.
    const QStringList delen = eigenaar.foutmelding.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(delen.size(), 3) << eigenaar.foutmelding.toStdString();
    EXPECT_EQ(delen[0], "Tijdens de bestandscontrole en -reparatie is de volgende fout opgetreden:");
    EXPECT_TRUE(delen[1].contains("Materiaal")) << delen[1].toStdString();
    EXPECT_EQ(delen[2], "Herstart Kwendel om het probleem op te lossen. Zet een recente veiligheidskopie terug als "
                        "het probleem zich dan nog steeds voordoet.");
    // The error ends the run: no later table is reported, yet the total progress still reaches
    // 100.
    EXPECT_EQ(eigenaar.statussen.last(), QStringLiteral("Materiaal"));
    EXPECT_EQ(eigenaar.totaalPositie, 100);
    // The worker's privacy entry is back at what it was before (absent: 0).
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(thread.ThreadID()), 0);
}

} // namespace
