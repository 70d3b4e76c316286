// The file-restore thread on real trees: the advice run's thresholds and the full run's packs,
// rebuilt indexes and lists, text deletions and its reports to an owner.
#include "maintenance/ClsThreadBestandherstel.h"

#include "settings/nsProgrammastatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsTestStamboom.h"
#include "support/Bestandsinhoud.h"
#include "support/Logbestand.h"
#include "foundation/TFrmLog.h"

#include "platform/ClsFoutBestandssysteem.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <map>

#include <gtest/gtest.h>

namespace {

// Keeps what a run reports to its owner, as counts and last values, so a test can check it once
// the run is over. The tests read the fields only after draai has returned.
class Eigenaar final : public IBestandherstelEigenaar {
public:
    void zetStopAan(bool aan) override { stopAan = aan; }
    void toonStatus(const QString &tabel) override { statussen << tabel; }
    void toonVoortgangStap(qint32, qint32) override { ++stapMeldingen; }
    // Only the last pair is kept, so after a run totaalPositie is the position the run ended on.
    void toonVoortgangTotaal(qint32 maximum, qint32 positie) override {
        totaalMaximum = maximum;
        totaalPositie = positie;
    }
    void meldKlaar(bool f, const QString &melding) override {
        // Counted rather than flagged, so that a test can tell one final report from two.
        ++klaar;
        fout = f;
        foutmelding = melding;
    }
    bool stopAan = true;
    QStringList statussen;
    qint32 stapMeldingen = 0, totaalMaximum = 0, totaalPositie = 0, klaar = 0;
    bool fout = false;
    QString foutmelding;
};

class ThreadBestandherstel : public ::testing::Test {
protected:
    // The log must be open before a run starts, because most tests judge the run by the lines it
    // wrote there.
    ThreadBestandherstel() {
        // The restore's lines go to the log file (a window sees none while the thread holds the tree).
        TFrmLog::OpenLog(logmap.pad("/herstel.log"));
        // Both thresholds are program-wide settings. The cases in AdviesAlleenBovenDeDrempels are
        // worked out for 10 and 10 and must change along with them.
        nsProgrammaSettings::Main::PackFactor = 10;
        nsProgrammaSettings::Main::PackMinimum = 10;
    }
    // This body runs before the members are destroyed, so the log file is closed while logmap
    // still exists. The two globals outlive the fixture and are put back for the next test.
    ~ThreadBestandherstel() override {
        TFrmLog::SluitLog();
        alleenLezenModus = false;
        toegestaneThreadId = 0;
    }
    // n persons with a birth each; the first `weg` birth aantal deleted.
    void personenMetGeboorten(quint32 n, quint32 weg) {
        for (quint32 i = 0; i < n; ++i)
            t.geboorte(t.persoon(QStringLiteral("Jan%1").arg(i), QStringLiteral("Smit")));
        // Deletes record numbers 0 to weg - 1, so weg may not exceed n. A failing ASSERT leaves
        // only this helper; the calling test goes on.
        for (quint32 i = 0; i < weg; ++i)
            ASSERT_TRUE(t.db.geboortes.verwijderRecord(i, true));
    }
    // Runs the thread to its end. A full run gets read-only mode switched on before it starts; an
    // advice run is started without it. WaitFor blocks, so results, tree and log can be read
    // straight afterwards.
    void draai(ClsThreadBestandherstel &thread) {
        if (!thread.alleenAdvies)
            alleenLezenModus = true;
        thread.Start();
        thread.WaitFor();
        alleenLezenModus = false;
    }
    QString logtekst() const { return nsLogbestand::inhoud(logmap.pad("/herstel.log")); }
    // Searches everything logged since the last wisLog, so a test with several runs has to clear
    // the log between them or it finds a line of an earlier case.
    bool bevat(const QString &regel) const { return logtekst().contains(regel); }
    void wisLog() { TFrmLog::WisLog(); }

    TijdelijkeMap logmap;
    ClsTestStamboom t;
};

TEST_F(ThreadBestandherstel, AdviesAlleenBovenDeDrempels) {
    // With both settings at 10, 11 deleted of 100 gives advice and exactly 10 of 100 does not, so
    // the limit itself is not enough. 11 of 200 is above 10 in number but only 5.5 percent of the
    // records, and gives none either: number and share must both be exceeded.
    const struct {
        quint32 aantal, weg;
        bool advies;
    } gevallen[] = {{100, 11, true}, {100, 10, false}, {200, 11, false}, {100, 0, false}};
    for (const auto &g : gevallen) {
        // A tree per case instead of the fixture's t, so that the record counts start from nothing
        // each time.
        ClsTestStamboom boom;
        for (quint32 i = 0; i < g.aantal; ++i)
            boom.geboorte(boom.persoon(QStringLiteral("P%1").arg(i), QStringLiteral("Smit")));
        for (quint32 i = 0; i < g.weg; ++i)
            ASSERT_TRUE(boom.db.geboortes.verwijderRecord(i, true));
        wisLog();
        ClsThreadBestandherstel thread(boom.db, true, nullptr);
        draai(thread);
        // Number and deletions in one figure: 100011 is the case of 100 births with 11 deleted.
        SCOPED_TRACE(g.aantal * 1000 + g.weg);
        EXPECT_EQ(thread.packAdvies(), g.advies);
        EXPECT_FALSE(thread.fout);
        // Nothing changes: the aantal stay where they were.
        EXPECT_EQ(boom.db.geboortes.aantalRecords(), g.aantal);
        EXPECT_EQ(boom.db.geboortes.aantalVerwijderdeRecords(), g.weg);
        // The run stops at the birth file when it advises, else every table reports its no-pack line.
        EXPECT_EQ(bevat("Bestandsherstel Overlijden: geen pack"), !g.advies);
        // Expected in the advising case too, although that run stops at the births: the persons
        // are checked before them.
        EXPECT_TRUE(bevat("Bestandsherstel Persoon: geen pack, want 0 verwijderde records van de " +
                          QString::number(g.aantal)));
    }
}

TEST_F(ThreadBestandherstel, AdviesLaatEenFeitZonderKoppelingStaan) {
    // A fact with person id 0 has no join. The full run removes such a fact, the advice run must
    // leave both its record and its place in the list.
    t.feit(0, 1);
    ClsThreadBestandherstel thread(t.db, true, nullptr);
    draai(thread);
    EXPECT_EQ(t.db.feiten.aantalVerwijderdeRecords(), 0u);
    EXPECT_EQ(t.db.feitenlijst.aantal(), 1u);
}

TEST_F(ThreadBestandherstel, VolledigeRunPaktEnHerbouwt) {
    // Three deletions stay below the minimum of 10, yet the births are packed below: a full run
    // does not wait for the advice thresholds.
    personenMetGeboorten(20, 3);
    const quint32 gekoppeld = t.db.personenlijst[0]->record.id;
    t.feit(gekoppeld, 1);
    t.feit(0, 1); // no join: goes
    // An unused text, and one that only a used text sorts as.
    const quint32 los = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Nergens"));
    // No person carries "Smid"; only the sort-as link from "Smit" refers to it. That link must
    // count as use, or the clean-up would leave "Smit" pointing at a text that is gone.
    const quint32 doel = ClsTestStamboom::tekst(t.db.achternamen, QStringLiteral("Smid"));
    const quint32 smit = t.db.personenlijst[0]->record.achternaam;
    ASSERT_TRUE(t.db.achternamen.zetSorteerAls(smit, doel, true));

    Eigenaar eigenaar;
    ClsThreadBestandherstel thread(t.db, false, &eigenaar);
    draai(thread);
    ASSERT_FALSE(thread.fout) << thread.foutmelding.toStdString();
    EXPECT_EQ(eigenaar.klaar, 1);
    EXPECT_EQ(eigenaar.totaalPositie, 100);
    EXPECT_TRUE(eigenaar.stopAan);
    EXPECT_TRUE(eigenaar.statussen.contains("Geboorte"));

    EXPECT_EQ(t.db.geboortes.aantalRecords(), 17u);
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 0u);
    // After the pack the 17 births are numbered 0 to 16. The numbers are sorted because only the
    // set matters here: an index entry still holding an old number such as 19, a double or a gap
    // shows up as a mismatch.
    std::vector<quint32> nummers;
    t.db.geboorteIndex.leesRecords([&](std::span<const ClsIndexRecord> r) {
        for (const auto &i : r)
            nummers.push_back(i.recordnummer);
    });
    std::sort(nummers.begin(), nummers.end());
    ASSERT_EQ(nummers.size(), 17u);
    for (quint32 i = 0; i < 17; ++i)
        EXPECT_EQ(nummers[i], i);
    EXPECT_TRUE(bevat("Bestandsherstel geboorte: schrijf index."));

    EXPECT_EQ(t.db.feiten.aantalRecords(), 1u);
    ASSERT_EQ(t.db.feitenlijst.aantal(), 1u);
    // The fact without a join is gone, and the list entry of the remaining one must point at
    // record 0, the only record in the packed file.
    EXPECT_EQ(t.db.feitenlijst[0]->recordnummer, 0u);
    EXPECT_EQ(t.db.personenlijst.aantal(), 20u);

    EXPECT_TRUE(t.db.plaatsen.geefTekst(los).isEmpty());
    EXPECT_TRUE(bevat("\"Nergens\" verwijderd (wordt niet meer gebruikt)."));
    EXPECT_EQ(t.db.achternamen.geefTekst(doel), QStringLiteral("Smid"));
    EXPECT_TRUE(bevat("Bestandsherstel teksten: bestand Aantekeningen."));
}

// The rebuilt fact list stands in the fact order: kinds, dates and texts, as the open sorts it.
TEST_F(ThreadBestandherstel, DeHerbouwdeFeitenlijstStaatInDeFeitvolgorde) {
    personenMetGeboorten(3, 0);
    const quint32 persoon = t.db.personenlijst[0]->record.id;
    const QString datums[] = {"1900", "voor 5 mrt 1900", "2 jan 1850", "", "na 1850"};
    // Kind, date and text repeat after 30 facts (cycles of 3, 5 and 2), so facts 0 to 9 share all
    // three with facts 30 to 39. The comparison by id below therefore also covers how ties are
    // placed.
    for (quint32 i = 0; i < 40; ++i)
        t.feit(persoon, i % 3 == 0 ? nsFeitsoort::Beroep : i % 3 == 1 ? nsFeitsoort::Adres : nsFeitsoort::Titel,
               [&](ClsFeitRecord &f) {
                   f.begindatum = ClsDatum::leesTekst(datums[i % std::size(datums)], false).waarde();
                   // The capitals differ on purpose for the order: by plain character code "Smid"
                   // comes before "bakker", without regard to case it comes after.
                   f.beroep = ClsTestStamboom::tekst(t.db.beroepen, i % 2 ? "Smid" : "bakker");
               });
    t.feit(0, 1); // no join: goes, so that the file is packed and its list rebuilt
    ClsThreadBestandherstel thread(t.db, false, nullptr);
    draai(thread);
    ASSERT_FALSE(thread.fout) << thread.foutmelding.toStdString();
    ASSERT_EQ(t.db.feitenlijst.aantal(), 40u);
    std::vector<ClsFeitRecord> verwacht;
    // Copies of the records, sorted apart from the list with the database's own comparison, so the
    // list is not checked against itself.
    for (quint32 i = 0; i < 40; ++i)
        verwacht.push_back(*t.db.feitenlijst[i]);
    std::sort(verwacht.begin(), verwacht.end(), t.db.feitVolgorde());
    for (quint32 i = 0; i < 40; ++i)
        EXPECT_EQ(t.db.feitenlijst[i]->id, verwacht[i].id) << "op plaats " << i;
}

TEST_F(ThreadBestandherstel, KleurvlagZonderEigenKleurVervalt) {
    // The flag is set on all three persons; only the one with colour 0x00FF00 may keep it. The
    // second value has its top bit set and is negative as a qint32, hence the cast.
    const struct {
        qint32 kleur;
        bool blijft;
    } gevallen[] = {{0, false}, {qint32(0xFF000008u), false}, {0x00FF00, true}};
    std::vector<quint32> ids;
    for (const auto &g : gevallen)
        ids.push_back(t.persoon(QStringLiteral("K"), QStringLiteral("Kleur"), {}));
    for (size_t i = 0; i < ids.size(); ++i)
        t.wijzig(ids[i], [&](ClsPersoonRecord &r) {
            r.kleur = gevallen[i].kleur;
            r.zetVlag(ePersoonVlag::Kleur, true);
        });
    t.persoon(QStringLiteral("Weg"), QStringLiteral("Weg"));
    // The three colour persons hold records 0 to 2, so this is the fourth. Its deletion gives the
    // person file something to pack in the same run.
    ASSERT_TRUE(t.db.personen.verwijderRecord(3, true));
    ClsThreadBestandherstel thread(t.db, false, nullptr);
    draai(thread);
    ASSERT_FALSE(thread.fout) << thread.foutmelding.toStdString();
    // Looked up by id, which does not depend on a person's place in the list after the run.
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(t.db.personenlijst.zoekOpId(ids[i])->record.heeftVlag(ePersoonVlag::Kleur), gevallen[i].blijft);
}

TEST_F(ThreadBestandherstel, EenMisluktePackMeldtDeSamengesteldeFout) {
    personenMetGeboorten(5, 1);
    Eigenaar eigenaar;
    ClsThreadBestandherstel thread(t.db, false, &eigenaar);
    {
        ClsFoutBestandssysteem fs;
        // One deleted birth makes the pack necessary, and the rename of the birth file is made to
        // fail. The faulty file system lasts only for this block, so the checks afterwards work on
        // the normal one.
        fs.faalHernoemen(QFileInfo(t.db.geboortes.bestandsnaam).fileName());
        draai(thread);
    }
    EXPECT_EQ(eigenaar.klaar, 1);
    EXPECT_TRUE(eigenaar.fout);
    // The fixed sentences around the message of the failing file.
    const QStringList delen = eigenaar.foutmelding.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(delen.size(), 3);
    EXPECT_EQ(delen[0], "Tijdens het bestand opschonen is de volgende fout opgetreden:");
    EXPECT_TRUE(delen[1].contains("Geboorte")) << delen[1].toStdString();
    EXPECT_EQ(delen[2], "Herstart Kwendel om het probleem op te lossen. Zet een recente veiligheidskopie terug als "
                        "het probleem zich dan nog steeds voordoet.");
    // The run stopped at the birth file, which keeps its slots.
    EXPECT_EQ(t.db.geboortes.aantalRecords(), 5u);
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 1u);
    EXPECT_FALSE(bevat("Bestandsherstel Overlijden"));
}

TEST_F(ThreadBestandherstel, StopTijdensDePackLaatHetBestandStaan) {
    personenMetGeboorten(5, 1);
    Eigenaar eigenaar;
    ClsThreadBestandherstel thread(t.db, false, &eigenaar);
    // The stop is requested before the thread starts, so the outcome does not depend on timing.
    // The owner still gets its one final report, and without an error.
    thread.Terminate();
    draai(thread);
    EXPECT_EQ(eigenaar.klaar, 1);
    // The persons need no pack; the stop is seen after their step.
    EXPECT_FALSE(eigenaar.fout);
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 1u);
    EXPECT_FALSE(bevat("Bestandsherstel Geboorte"));
}

} // namespace

namespace {
// The start of each record of a sound text-table image.
std::vector<qsizetype> recordstarts(const QByteArray &beeld) {
    // A record is a 16-byte head, with the text's length in bytes at offset 12, followed by the
    // text: a record at 0 with length 28 puts the next at 44. The loop condition makes sure a
    // whole head is there before its length is read. Lengths are taken as they stand, so call this
    // before the image is damaged.
    std::vector<qsizetype> uit;
    for (qsizetype p = 0; p + 16 <= beeld.size();) {
        uit.push_back(p);
        p += 16 + qFromLittleEndian<quint32>(beeld.constData() + p + 12);
    }
    return uit;
}
} // namespace

TEST_F(ThreadBestandherstel, BeschadigdeTeksttabelBehoudtWatZeLaadde) {
    const struct {
        const char *naam;
        std::function<void(QByteArray &, const std::vector<qsizetype> &)> beschadig;
    } gevallen[] = {
        {"rommel voor een record", [](QByteArray &b, const auto &s) { b.insert(s[3], QByteArray(6, '\x55')); }},
        // Two bytes gone from the text of record 3: the record is torn, and the next one now starts
        // at an offset of 2 modulo 4.
        {"gescheurd record", [](QByteArray &b, const auto &s) { b.remove(s[3] + 16, 2); }},
        {"lengte voorbij het einde",
         [](QByteArray &b, const auto &s) { qToLittleEndian<quint32>(0x7FFF0000u, b.data() + s.back() + 12); }},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        ClsTestStamboom boom;
        // Twelve different surnames give the table at least twelve records, so s[3] exists and has
        // neighbours on both sides.
        for (int i = 0; i < 12; ++i)
            boom.persoon(QStringLiteral("P"), QStringLiteral("Achternaam%1").arg(i, 2, 10, QChar(u'0')));
        ClsBestandMetTekstrecords &tabel = boom.db.achternamen;
        // Saved and closed first, so that the bytes read below are the whole table and no open
        // file stands in the way of rewriting it.
        tabel.bewaar();
        const QString naam = tabel.bestandsnaam;
        tabel.sluit();
        QFile::setPermissions(naam, QFile::ReadOwner | QFile::WriteOwner);
        QByteArray beeld = nsBestandsinhoud::lees(naam);
        // The starts are computed from the sound image before the function changes it, so they
        // hold the offsets from before any insertion or removal.
        g.beschadig(beeld, recordstarts(beeld));
        ASSERT_TRUE(nsBestandsinhoud::schrijf(naam, beeld));
        tabel.initialiseer(naam);
        EXPECT_GT(tabel.beschadigdeBytes(), 0u);
        // What the load accepted from the damaged file is the measure, not the twelve names: a
        // record that was torn itself may be lost.
        std::map<quint32, QString> geladen;
        for (quint32 p = 0; p < tabel.aantalTeksten(); ++p)
            geladen[tabel.idOpTekstpositie(p)] = tabel.geefTekst(tabel.idOpTekstpositie(p));
        // Guards the comparison below, which would pass on an empty table; at most two of the
        // twelve names may be missing.
        EXPECT_GE(geladen.size(), 10u);

        ClsThreadBestandherstel thread(boom.db, false, nullptr);
        draai(thread);
        ASSERT_FALSE(thread.fout) << thread.foutmelding.toStdString();
        // Packed: the damage is gone, and so is nothing the load had accepted.
        tabel.sluit();
        // Loaded again from disk, so that the checks see the packed file and not what the table
        // still had in memory.
        tabel.initialiseer(naam);
        EXPECT_EQ(tabel.beschadigdeBytes(), 0u);
        // Equal counts together with every id giving its old text mean that nothing was dropped,
        // added or renumbered.
        EXPECT_EQ(tabel.aantalTeksten(), geladen.size());
        for (const auto &[id, tekst] : geladen)
            EXPECT_EQ(tabel.geefTekst(id), tekst) << id;
    }
}
