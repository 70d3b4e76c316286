// The usages of texts, renaming and merging them, their sort-as texts, removing unused texts and
// the case switch, on small trees.
#include "database/nsTekstvelden.h"
#include "foundation/IVoortgang.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "platform/EKwendelFout.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "windows/nsOverbodigeTeksten.h"
#include "windows/nsTekstWijzigen.h"
#include "windows/nsTekstgebruik.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

namespace {
// A progress window that fails once its bar reaches a position (0: never).
struct Balk : IVoortgang {
    // Installs itself as the progress window, so code under test reaches it without being handed
    // it. That gives a test a way to make an operation fail halfway, at a known step.
    explicit Balk(qint32 faalBij = 0) : faalBij(faalBij) { installeer(this); }
    ~Balk() override { installeer(nullptr); }
    void toon(const QString &, const QString &, qint32) override { zichtbaar = true; }
    void zetPositie(qint32 p) override {
        // The test on faalBij comes first because 0 means never; without it a bar set to position
        // 0 would throw. The comparison is for equality, so a position that is skipped does not
        // fail.
        if (faalBij && p == faalBij)
            throw EKwendelFout(QStringLiteral("proef"));
    }
    void verberg() override { zichtbaar = false; }
    qint32 faalBij;
    // Follows toon and verberg, so that a test can see whether the window was closed again after a
    // failure.
    bool zichtbaar = false;
};

using Rij = std::pair<quint32, qint32>; // person, field code
// Keeps only person and field code and sorts them, so the expected lists do not depend on the
// order in which the records are searched. Duplicates stay: two facts with the same place give two
// equal rows.
std::vector<Rij> rijen(const ClsPersoonRegels &lijst) {
    std::vector<Rij> uit;
    for (const auto &r : lijst)
        uit.emplace_back(r.persoonId, r.veldcode);
    std::sort(uit.begin(), uit.end());
    return uit;
}
} // namespace

class TekstonderhoudTest : public ::testing::Test {
protected:
    quint32 tekst(ClsBestandMetTekstrecords &tabel, const QString &s) { return ClsTestStamboom::tekst(tabel, s); }
    ClsPersoonRegels gebruik(ClsBestandMetTekstrecords &tabel, quint32 id) {
        ClsPersoonRegels lijst;
        // The search gets the table by its file number, not by reference, and adds its rows to a
        // list that starts out empty on each call.
        nsTekstgebruik::zoekGebruik(db, quint32(tabel.bestandsnummer), id, lijst);
        return lijst;
    }
    // A match record naming the URL prefix, in slot 0.
    void match(quint32 prefix) {
        ClsMyHeritageMatchRecord m;
        m.urlPrefix = prefix;
        db.myHeritageMatches.voegNieuwRecordToeAanHetEindeVanHetDatabestand(m, true);
        ClsMyHeritageMatchIndexRecord ingang;
        // The index entry ties the match to person 1 and provider 1. The tests that use it look
        // only at the URL prefix, so that person need not exist.
        ingang.persoonId = 1;
        ingang.provider = 1;
        db.myHeritageMatchIndex.voegToe(ingang);
    }
    // Adds a group without members under an existing name text. The id is read from the record
    // after the call that adds it.
    quint32 groep(quint32 naam) {
        ClsGroepRecord g;
        g.naam = naam;
        EXPECT_TRUE(db.voegGroepToe(g));
        return g.id;
    }

    // The tree starts in directeModus. Merging may leave that mode for a while, so several tests
    // check that it is back afterwards, also after an error.
    ClsTestStamboom t{directeModus};
    ClsDatabase &db = t.db;
    LogOpvanger log;
    ClsGescripteVraagDialoog dialoog;
    // The texts of the messages shown so far, oldest first. Tests compare the whole list or its
    // size, so an extra message fails them too.
    QStringList meldingen() const {
        QStringList uit;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            uit << o.tekst;
        return uit;
    }
};

TEST_F(TekstonderhoudTest, LabelsEnTabbladenPerCode) {
    EXPECT_EQ(nsTekstvelden::label(147), QStringLiteral("Plaats feit adres"));
    EXPECT_EQ(nsTekstvelden::label(25), QStringLiteral("Gekoppeld bestand bijschrift"));
    // Code 0 and an unknown code give an empty label instead of an error.
    EXPECT_EQ(nsTekstvelden::label(0), QString());
    EXPECT_EQ(nsTekstvelden::label(999), QString());
    EXPECT_EQ(nsTekstvelden::tab(175), QStringLiteral("TabFeit"));
    // One code can name two tabs, separated by a slash.
    EXPECT_EQ(nsTekstvelden::tab(279), QStringLiteral("TabPersHuwelijk/TabTHHOntbintenis"));
    // Code 263 does have a label, but no tab, so a caller has to cope with an empty tab for a
    // valid field.
    EXPECT_EQ(nsTekstvelden::tab(263), QString());
    EXPECT_EQ(nsTekstvelden::tab(0), QString());
}

TEST_F(TekstonderhoudTest, GebruikVanEenPlaatsInPersonenRelatiesEnFeiten) {
    const quint32 p = tekst(db.plaatsen, QStringLiteral("Leiden"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const quint32 b = t.persoon(QStringLiteral("Marie"), QStringLiteral("Smit"));
    // One text in two fields of the same person has to give two rows, here codes 18 and 38.
    t.wijzig(a, [&](ClsPersoonRecord &r) { r.geboortePlaats = r.doopPlaats = p; });
    t.relatie(a, b, [&](ClsRelatieRecord &r) { r.relatiePlaats = p; });
    t.feit(b, 0, [&](ClsFeitRecord &f) { f.plaats = p; });
    // The place of an occupation fact counts too: the merge re-points it there as well.
    t.feit(b, 1, [&](ClsFeitRecord &f) { f.plaats = p; });
    // The relation appears once, under its first person (a, 93), and not again under b. The two
    // facts of b give the same pair twice, because each use is a row of its own.
    EXPECT_EQ(rijen(gebruik(db.plaatsen, p)),
              (std::vector<Rij>{{a, 18}, {a, 38}, {a, 93}, {b, 147}, {b, 147}}));
}

TEST_F(TekstonderhoudTest, GebruikVanEenBronSlaatEenVerwijderdOverlijdenOver) {
    const quint32 s = tekst(db.bronnen, QStringLiteral("DTB Leiden"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const quint32 b = t.persoon(QStringLiteral("Piet"), QStringLiteral("Jansen"));
    t.overlijden(a, [&](ClsOverlijdenRecord &o) { o.overlijdensBron = s; });
    t.overlijden(b, [&](ClsOverlijdenRecord &o) { o.begrafenisBron = s; });
    t.geboorte(b, [&](ClsGeboorteRecord &g) { g.doopBron = s; });
    // Slots count from 0, so this deletes the death record of b, added second. Its burial source
    // must no longer count, which leaves b only the baptism source in the birth record (code 16).
    db.overlijdens.verwijderRecord(1, false);
    EXPECT_EQ(rijen(gebruik(db.bronnen, s)), (std::vector<Rij>{{a, 74}, {b, 16}}));
}

TEST_F(TekstonderhoudTest, GebruikVanEenGroepsnaamGeeftDeLeden) {
    const quint32 naam = tekst(db.groepnamen, QStringLiteral("Leiden"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const quint32 b = t.persoon(QStringLiteral("Piet"), QStringLiteral("Jansen"));
    const quint32 g = groep(naam);
    // Each link is written from the person's side: person, kind 1, group, kind 6.
    db.voegGroepskoppelingenToe({ClsGroepJoinRecord(a, 1, g, 6), ClsGroepJoinRecord(b, 1, g, 6)});
    // A group name is not used by a person directly. The search goes from the name to the group
    // and from there to its members, and reports them with code 0 because no field is involved.
    EXPECT_EQ(rijen(gebruik(db.groepnamen, naam)), (std::vector<Rij>{{a, 0}, {b, 0}}));
    // A prefix that no match refers to gives an empty list.
    EXPECT_TRUE(gebruik(db.myHeritageUrlPrefixen, 1).empty());
}

TEST_F(TekstonderhoudTest, HoofdletterwijzigingBlijftOpZijnPlaats) {
    const quint32 j = tekst(db.achternamen, QStringLiteral("jansen"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("jansen"));
    // Drops the lines logged while the tree was built, so the check below sees only the rename.
    log.wis();
    // Only the case differs, so the text is rewritten under its own id. The person keeps pointing
    // at j and nothing has to be re-pointed. The spaces around the new text are trimmed first.
    ASSERT_TRUE(nsTekstWijzigen::hernoem(db, db.achternamen, j, QStringLiteral(" Jansen ")));
    EXPECT_EQ(db.achternamen.geefTekst(j), QStringLiteral("Jansen"));
    EXPECT_EQ(db.achternamen.aantalTeksten(), 1u);
    EXPECT_EQ(t.opgeslagen(a).achternaam, j);
    // The double space after the arrow belongs to the message. The trimmed text is what gets
    // logged, or a space would stand before the full stop.
    EXPECT_TRUE(log.regels().contains(QStringLiteral("Tekst gewijzigd: jansen ->  Jansen.")));
}

TEST_F(TekstonderhoudTest, LeegOfGeweigerdVeranderdNiets) {
    const quint32 j = tekst(db.achternamen, QStringLiteral("Jansen"));
    const quint32 m = tekst(db.materiaalteksten, QStringLiteral("foto.jpg"));
    const quint32 b = tekst(db.bronnen, QStringLiteral("DTB"));
    log.wis();
    // Only spaces counts as empty after trimming, and an empty name is refused.
    EXPECT_FALSE(nsTekstWijzigen::hernoem(db, db.achternamen, j, QStringLiteral("   ")));
    // Material texts refuse a rename as well as a sort-as text; sources refuse only the sort-as
    // text, since another test renames one.
    EXPECT_FALSE(nsTekstWijzigen::hernoem(db, db.materiaalteksten, m, QStringLiteral("ander.jpg")));
    EXPECT_FALSE(nsTekstWijzigen::wijzigSorteerAls(db, db.bronnen, b, QStringLiteral("A")));
    EXPECT_FALSE(nsTekstWijzigen::wijzigSorteerAls(db, db.materiaalteksten, m, QStringLiteral("A")));
    EXPECT_FALSE(nsTekstWijzigen::magSorteerAls(30));
    EXPECT_EQ(db.achternamen.geefTekst(j), QStringLiteral("Jansen"));
    EXPECT_EQ(db.materiaalteksten.geefTekst(m), QStringLiteral("foto.jpg"));
    EXPECT_EQ(db.bronnen.geefSorteerAls(b), 0u);
    // Both change messages begin with "Tekst ", so this one filter shows that no rename and no new
    // sort order was logged.
    EXPECT_TRUE(log.regels().filter(QStringLiteral("Tekst ")).isEmpty());
}

TEST_F(TekstonderhoudTest, SamenvoegenInEenBestaandeAchternaam) {
    const quint32 oud = tekst(db.achternamen, QStringLiteral("Janssen"));
    const quint32 nieuw = tekst(db.achternamen, QStringLiteral("Jansen"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Janssen"));
    const quint32 b = t.persoon(QStringLiteral("Piet"), QStringLiteral("Jansen"));
    // The new name already exists as another text, so this is a merge: everything that used oud is
    // pointed at nieuw and then oud is removed. Two texts become one.
    ASSERT_TRUE(nsTekstWijzigen::hernoem(db, db.achternamen, oud, QStringLiteral("Jansen")));
    EXPECT_EQ(db.achternamen.aantalTeksten(), 1u);
    // A removed text reads back as a null string, which the tests use as the sign that an id is
    // free.
    EXPECT_TRUE(db.achternamen.geefTekst(oud).isNull());
    EXPECT_EQ(t.opgeslagen(a).achternaam, nieuw);
    EXPECT_EQ(t.opgeslagen(b).achternaam, nieuw);
    // The list was read again from the file.
    EXPECT_EQ(db.geefPersoon(a).record.achternaam, nieuw);
    // The merge has to end in the mode it started in, or later changes would be handled
    // differently from what the caller expects.
    EXPECT_EQ(db.modus, directeModus);
}

TEST_F(TekstonderhoudTest, EenNieuwePlaatsOverAlleBronnenMetSorteerAlsVolger) {
    const quint32 oud = tekst(db.plaatsen, QStringLiteral("Leyden"));
    const quint32 volger = tekst(db.plaatsen, QStringLiteral("Lugdunum"));
    // Lugdunum sorts as Leyden. When Leyden disappears this link has to move along, or it would
    // point at a removed text.
    db.plaatsen.zetSorteerAls(volger, oud, true);
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const quint32 b = t.persoon(QStringLiteral("Marie"), QStringLiteral("Smit"));
    t.wijzig(a, [&](ClsPersoonRecord &r) { r.begrafenisPlaats = oud; });
    // Two place fields in one relation record; both have to be replaced, not just the first one
    // found.
    t.relatie(a, b, [&](ClsRelatieRecord &r) { r.ondertrouwPlaats = r.scheidingPlaats = oud; });
    t.feit(b, 0, [&](ClsFeitRecord &f) { f.plaats = oud; });
    t.feit(b, 9, [&](ClsFeitRecord &f) { f.plaats = oud; });
    // Leiden does not exist yet and differs in more than case, so it is added as a new text with
    // its own id, the uses are moved to it, and the old text goes.
    ASSERT_TRUE(nsTekstWijzigen::hernoem(db, db.plaatsen, oud, QStringLiteral("Leiden")));
    const quint32 nieuw = db.plaatsen.zoekTekst(QStringLiteral("Leiden")).id;
    ASSERT_NE(nieuw, 0u);
    EXPECT_TRUE(db.plaatsen.geefTekst(oud).isNull());
    EXPECT_EQ(db.plaatsen.geefSorteerAls(volger), nieuw);
    // The burial place, the two places of the relation under a, and the two facts of b: five uses
    // moved and none lost. The next check shows that none stayed behind.
    EXPECT_EQ(rijen(gebruik(db.plaatsen, nieuw)),
              (std::vector<Rij>{{a, 10}, {a, 275}, {a, 284}, {b, 147}, {b, 147}}));
    EXPECT_TRUE(gebruik(db.plaatsen, oud).empty());
}

TEST_F(TekstonderhoudTest, BronEnNotitieOverAlleSoortenRecords) {
    const quint32 bron = tekst(db.bronnen, QStringLiteral("DTB"));
    const quint32 notitie = tekst(db.notities, QStringLiteral("zie akte"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const quint32 b = t.persoon(QStringLiteral("Marie"), QStringLiteral("Smit"));
    // From here on each kind of record gets the source or the note, so a kind that the rename
    // passes over shows up as a missing row below.
    t.wijzig(a, [&](ClsPersoonRecord &r) { r.toestemmingNotitie = notitie; });
    t.geboorte(a, [&](ClsGeboorteRecord &g) { g.aangifteBron = bron; });
    t.overlijden(a, [&](ClsOverlijdenRecord &o) { o.aangifteBron = bron; });
    t.relatie(a, b, [&](ClsRelatieRecord &r) { r.kerkelijkBron = bron; r.notitie = notitie; });
    t.feit(b, 2, [&](ClsFeitRecord &f) { f.bron = bron; f.notitie = notitie; });
    ASSERT_TRUE(nsTekstWijzigen::hernoem(db, db.bronnen, bron, QStringLiteral("DTB Leiden")));
    ASSERT_TRUE(nsTekstWijzigen::hernoem(db, db.notities, notitie, QStringLiteral("Zie de akte")));
    const quint32 nieuweBron = db.bronnen.zoekTekst(QStringLiteral("DTB Leiden")).id;
    const quint32 nieuweNotitie = db.notities.zoekTekst(QStringLiteral("Zie de akte")).id;
    // The fact of b gives 143 for its source. The other three rows belong to a: one each from the
    // birth, the death and the relation record.
    EXPECT_EQ(rijen(gebruik(db.bronnen, nieuweBron)), (std::vector<Rij>{{a, 1}, {a, 115}, {a, 133}, {b, 143}}));
    // Code 263 is the consent note in the person record, 71 the note of the relation and 144 the
    // note of the fact.
    EXPECT_EQ(rijen(gebruik(db.notities, nieuweNotitie)), (std::vector<Rij>{{a, 71}, {a, 263}, {b, 144}}));
}

TEST_F(TekstonderhoudTest, GroepsnaamVanTweeGroepenEnUrlPrefix) {
    const quint32 oud = tekst(db.groepnamen, QStringLiteral("Leidenaars"));
    // Two groups share one name text, so the rename has to go on after the first group it finds.
    const quint32 g1 = groep(oud), g2 = groep(oud);
    ASSERT_TRUE(nsTekstWijzigen::hernoem(db, db.groepnamen, oud, QStringLiteral("Leidenaren")));
    const quint32 nieuw = db.groepnamen.zoekTekst(QStringLiteral("Leidenaren")).id;
    EXPECT_EQ(db.leesGroep(g1).naam, nieuw);
    EXPECT_EQ(db.leesGroep(g2).naam, nieuw);

    const quint32 prefix = tekst(db.myHeritageUrlPrefixen, QStringLiteral("http://a/"));
    match(prefix);
    ASSERT_TRUE(nsTekstWijzigen::hernoem(db, db.myHeritageUrlPrefixen, prefix, QStringLiteral("https://a/")));
    ClsMyHeritageMatchRecord gelezen;
    // Slot 0 holds the only match. It is read from the table again, so the check covers the stored
    // record and not a copy in memory.
    db.myHeritageMatches.leesRecord(gelezen, 0);
    EXPECT_EQ(gelezen.urlPrefix, db.myHeritageUrlPrefixen.zoekTekst(QStringLiteral("https://a/")).id);
}

TEST_F(TekstonderhoudTest, EenFoutMiddenInHetSamenvoegenHersteltDeDirecteModus) {
    const quint32 oud = tekst(db.achternamen, QStringLiteral("Janssen"));
    for (int i = 0; i < 3; ++i)
        t.persoon(QStringLiteral("Jan"), QStringLiteral("Janssen"));
    // There are three persons to change and the bar throws at position 2, so the failure falls in
    // the middle of the work, not before or after it.
    Balk balk(2);
    // The exception does not leave hernoem: it is turned into false, a line in the log and one
    // message to the user.
    EXPECT_FALSE(nsTekstWijzigen::hernoem(db, db.achternamen, oud, QStringLiteral("Jansen")));
    // The database and the text table each have a mode of their own, and both have to be restored
    // on the error path.
    EXPECT_EQ(db.modus, directeModus);
    EXPECT_EQ(db.achternamen.modus, directeModus);
    EXPECT_FALSE(balk.zichtbaar);
    // The old text goes only after all uses are moved. After a failure it is still there, so
    // records that still point at it keep their name.
    EXPECT_EQ(db.achternamen.geefTekst(oud), QStringLiteral("Janssen"));
    EXPECT_TRUE(log.regels().contains(QStringLiteral("Fout bij onderhouden teksten proef")));
    ASSERT_EQ(meldingen().size(), 1);
    EXPECT_TRUE(meldingen()[0].startsWith(QStringLiteral("Er is een fout geconstateerd")));
}

TEST_F(TekstonderhoudTest, SorteerAlsZettenEnWissen) {
    const quint32 id = tekst(db.achternamen, QStringLiteral("IJzerman"));
    log.wis();
    // Yzerman does not exist yet; setting it as a sort-as text adds it to the same table and
    // stores its id with IJzerman.
    ASSERT_TRUE(nsTekstWijzigen::wijzigSorteerAls(db, db.achternamen, id, QStringLiteral("Yzerman")));
    const quint32 doel = db.achternamen.zoekTekst(QStringLiteral("Yzerman")).id;
    EXPECT_EQ(db.achternamen.geefSorteerAls(id), doel);
    // An empty text clears the link, which is stored as id 0.
    ASSERT_TRUE(nsTekstWijzigen::wijzigSorteerAls(db, db.achternamen, id, QString()));
    EXPECT_EQ(db.achternamen.geefSorteerAls(id), 0u);
    EXPECT_EQ(log.regels().filter(QStringLiteral("Tekst sortering gewijzigd")),
              (QStringList{QStringLiteral("Tekst sortering gewijzigd:  ->  Yzerman."),
                           QStringLiteral("Tekst sortering gewijzigd: Yzerman ->  .")}));
}

TEST_F(TekstonderhoudTest, OverbodigeTekstenMetSorteerAlsKetenEnGroepZonderLeden) {
    const quint32 gebruikt = tekst(db.plaatsen, QStringLiteral("Leiden"));
    const quint32 doel = tekst(db.plaatsen, QStringLiteral("Leyden"));
    const quint32 los = tekst(db.plaatsen, QStringLiteral("Delft"));
    const quint32 losDoel = tekst(db.plaatsen, QStringLiteral("Delf"));
    // Leyden is used by no person, only as the sort-as text of Leiden. Since Leiden is in use,
    // Leyden has to stay.
    db.plaatsen.zetSorteerAls(gebruikt, doel, true);
    // Here both ends are unused. Delf is held only by Delft, so it becomes free once Delft goes,
    // and both must disappear in the same call.
    db.plaatsen.zetSorteerAls(los, losDoel, true);
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    t.wijzig(a, [&](ClsPersoonRecord &r) { r.geboortePlaats = gebruikt; });
    log.wis();
    EXPECT_EQ(nsOverbodigeTeksten::verwijderOverbodige(db, db.plaatsen), 2u);
    EXPECT_FALSE(db.plaatsen.geefTekst(gebruikt).isNull());
    EXPECT_FALSE(db.plaatsen.geefTekst(doel).isNull());
    // The order is part of the check: first the text that sorts as another, then the text it
    // pointed at.
    EXPECT_EQ(log.regels().filter(QStringLiteral("verwijderd (wordt")),
              (QStringList{QStringLiteral("Tekst (%1) \"Delft\" verwijderd (wordt niet meer gebruikt).").arg(los),
                           QStringLiteral("Tekst (%1) \"Delf\" verwijderd (wordt niet meer gebruikt).").arg(losDoel)}));

    const quint32 naam = tekst(db.groepnamen, QStringLiteral("Leeg"));
    groep(naam);
    // The group has no members, but its record still holds the name. Usage counted by members
    // alone would find nobody and wrongly remove the name of an existing group.
    EXPECT_EQ(nsOverbodigeTeksten::verwijderOverbodige(db, db.groepnamen), 0u);
}

TEST_F(TekstonderhoudTest, DeDrieMeldingen) {
    // None, one and several each have their own sentence; the count is filled in only from two up
    // or written out as 1.
    EXPECT_EQ(nsOverbodigeTeksten::melding(0), QStringLiteral("Er zijn geen overbodige teksten gevonden."));
    EXPECT_EQ(nsOverbodigeTeksten::melding(1),
              QStringLiteral("Er is 1 overbodige tekst verwijderd. Zie het log-bestand voor meer informatie."));
    EXPECT_EQ(nsOverbodigeTeksten::melding(3),
              QStringLiteral("Er zijn 3 overbodige teksten verwijderd. Zie het log-bestand voor meer informatie."));
}

TEST_F(TekstonderhoudTest, HoofdlettergevoeligheidUitMetEenPaarGeweigerd) {
    // An empty table cannot carry the flag: the first text comes before it.
    tekst(db.achternamen, QStringLiteral("Jansen"));
    db.achternamen.zetHoofdlettergevoelig(1);
    // With the flag on, "jansen" is a different text from "Jansen" and gets an id of its own. With
    // the flag off the two would be the same name.
    const quint32 klein = tekst(db.achternamen, QStringLiteral("jansen"));
    ASSERT_EQ(db.achternamen.aantalTeksten(), 2u);
    // The function switches to the other setting, here from on to off. That is refused while two
    // texts differ only in case, and the flag keeps its value 1.
    EXPECT_FALSE(nsOverbodigeTeksten::schakelHoofdlettergevoeligheid(db, db.achternamen));
    EXPECT_EQ(db.achternamen.hoofdlettergevoelig(), 1);
    ASSERT_EQ(meldingen().size(), 1);
    EXPECT_TRUE(meldingen()[0].startsWith(QStringLiteral("Er zijn dubbele namen gevonden (")));
    EXPECT_TRUE(meldingen()[0].endsWith(
        QStringLiteral("). Het uitschakelen van de hoofdlettergevoeligheid is nog niet mogelijk")));
    // Storing an empty text under this id removes "jansen". The conflict is gone, so the same call
    // now succeeds.
    db.achternamen.bewaarTekstrecord(klein, QString(), true);
    EXPECT_TRUE(nsOverbodigeTeksten::schakelHoofdlettergevoeligheid(db, db.achternamen));
    EXPECT_NE(db.achternamen.hoofdlettergevoelig(), 1);
    // The way back, from off to on, succeeds: becoming stricter cannot make two existing texts
    // equal.
    EXPECT_TRUE(nsOverbodigeTeksten::schakelHoofdlettergevoeligheid(db, db.achternamen));
    EXPECT_EQ(db.achternamen.hoofdlettergevoelig(), 1);
}

TEST_F(TekstonderhoudTest, VerwijderenWeigertEenTekstInGebruik) {
    const quint32 gebruikt = tekst(db.achternamen, QStringLiteral("Jansen"));
    const quint32 los = tekst(db.achternamen, QStringLiteral("Smit"));
    t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    EXPECT_FALSE(nsOverbodigeTeksten::verwijderAlsOngebruikt(db, db.achternamen, gebruikt));
    EXPECT_EQ(meldingen(), QStringList{QStringLiteral("De tekst is in gebruik en kan daarom niet verwijderd worden.")});
    // Set to 0 first, so that the 1 checked below must come from the removal and not from adding
    // the texts.
    db.achternamen.dirty = 0;
    EXPECT_TRUE(nsOverbodigeTeksten::verwijderAlsOngebruikt(db, db.achternamen, los));
    EXPECT_TRUE(db.achternamen.geefTekst(los).isNull());
    EXPECT_EQ(db.achternamen.dirty, 1);

    const quint32 prefix = tekst(db.myHeritageUrlPrefixen, QStringLiteral("http://a/"));
    match(prefix);
    // A match record holds this prefix, not a person, so the check for use has to cover the
    // matches too.
    EXPECT_FALSE(nsOverbodigeTeksten::verwijderAlsOngebruikt(db, db.myHeritageUrlPrefixen, prefix));
}
