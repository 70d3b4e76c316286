// Stored results surviving a save and reopen, and "Drop matches" throwing them all away.
#include "OnlineFixture.h"

#include "online/OnlineResultaat.h"

#include "foundation/nsKwendelFolder.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"

#include <QFile>

using namespace nsOnlinetest;

namespace {
// A file that cannot be opened gives a text of its own, so that it cannot be mistaken for an empty
// file.
QByteArray inhoud(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

// The order matters: the tests compare these lists by index, and the expected contents after
// dropping follow the same order. The pointers refer into db and are valid only as long as it
// lives.
std::vector<ClsBestandbasis *> matchbestanden(ClsDatabase &db) {
    return {&db.myHeritageMatches, &db.myHeritageMatchIndex, &db.myHeritageUrlPrefixen, &db.myHeritageValueAdds,
            &db.myHeritageValueAddIndex};
}

// Three persons with results, one of them with the wait flag, and a prefix text.
struct Resultaten {
    explicit Resultaten(ClsTestStamboom &t) {
        ClsDatabase &db = t.db;
        // The prefix text comes first, because each match stores its id.
        const quint32 prefix = ClsTestStamboom::tekst(db.myHeritageUrlPrefixen, "https://www.myheritage.nl/m/");
        // The counts 2, 0 and 5 go with the three persons. The second one also has the error flag
        // and the wait flag, and the check after dropping relies on that index.
        personen = {persoonMetResultaat(t, "Een", 2),
                    persoonMetResultaat(t, "Twee", 0, [](ClsPersoonRecord &r) {
                        r.zetVlag(ePersoonVlag::MatchZoekfout, true);
                        r.zetVlag(ePersoonVlag::MatchDerdeVlag, true);
                    }),
                    persoonMetResultaat(t, "Drie", 5)};
        for (quint32 p : personen) {
            db.voegMyHeritageMatchToe(match(p, QStringLiteral("req-%1").arg(p), prefix), false);
            db.voegMyHeritageValueAddToe(valueAdd(p, 1, 1, true), false);
            db.voegMyHeritageValueAddToe(valueAdd(p, 2, 4, false), false);
        }
    }
    std::vector<quint32> personen;
};

// The parameter is the mode in which the tree is opened.
class MatchesVerwijderen : public OnlineTest, public ::testing::WithParamInterface<qint32> {};
} // namespace

INSTANTIATE_TEST_SUITE_P(BeideModi, MatchesVerwijderen, ::testing::Values(geheugenModus, directeModus));

TEST_P(MatchesVerwijderen, ResultatenOverlevenBewarenEnHeropenen) {
    ClsTestStamboom t(GetParam());
    const Resultaten r(t);
    ASSERT_TRUE(t.db.bewaar());
    // The bytes are read after saving, so they can be compared with what a reopened tree puts in
    // its files.
    std::vector<QByteArray> bewaard;
    for (ClsBestandbasis *b : matchbestanden(t.db))
        bewaard.push_back(inhoud(b->bestandsnaam));
    // A copy is opened, as the first tree stays open to compare the records with.
    const QString kopie = t.map.pad("Kopie.kwst");
    ASSERT_TRUE(QFile::copy(t.db.stamboompad, kopie));

    ClsDatabase heropend(kopie, GetParam());
    ASSERT_TRUE(heropend.openStamboom(false));
    const auto bestanden = matchbestanden(heropend);
    for (size_t i = 0; i < bestanden.size(); ++i)
        EXPECT_EQ(inhoud(bestanden[i]->bestandsnaam), bewaard[i]) << bestanden[i]->alias.toStdString();
    for (quint32 p : r.personen) {
        EXPECT_EQ(heropend.geefMyHeritageMatch(p, 1), t.db.geefMyHeritageMatch(p, 1));
        // match(p) serves only as a key to look up the value-adds of this person.
        EXPECT_EQ(heropend.geefMyHeritageValueAdds(match(p), 0), t.db.geefMyHeritageValueAdds(match(p), 0));
    }
    heropend.sluit();
}

TEST_P(MatchesVerwijderen, AllesWegEnMatchingUit) {
    // Gives the profile a file name, so that the preference can be read back from disk further on.
    nsProgrammaSettings::Profile::Ini = QStringLiteral("Matchtest.ini");
    // Must be on at the start, or switching it off would prove nothing.
    nsInstellingen::PreferencesOnlineServices::UseMyHeritage = true;
    nsOnlineStatus::matchtoestand = 0;
    ClsTestStamboom t(GetParam());
    ClsDatabase &db = t.db;
    const Resultaten r(t);
    ASSERT_TRUE(db.bewaar());
    // One waiting entry, so that the empty queue afterwards says something.
    db.matchWachtrij.push_back(ClsMatchAanvraag{});
    db.matchWachtrij.back().persoonId = qint32(r.personen[0]);

    verwijderAlleMatches(db);

    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 2);
    // The queue of the tree stays open; it is the match state 2 and the preference that stop new
    // requests.
    EXPECT_TRUE(db.matchenAan);
    EXPECT_TRUE(db.matchWachtrij.empty());
    EXPECT_FALSE(nsInstellingen::PreferencesOnlineServices::UseMyHeritage);
    EXPECT_TRUE(inhoud(nsInstellingen::profielbestand()).contains("UseMyHeritage=0"));
    // In the order of matchbestanden: the matches and the value-adds keep 20 zero bytes, while
    // both indexes and the prefix texts become empty.
    const std::vector<QByteArray> leeg = {QByteArray(20, '\0'), QByteArray(), QByteArray(), QByteArray(20, '\0'),
                                          QByteArray()};
    const auto bestanden = matchbestanden(db);
    for (size_t i = 0; i < bestanden.size(); ++i) {
        EXPECT_EQ(inhoud(bestanden[i]->bestandsnaam).toHex(), leeg[i].toHex()) << bestanden[i]->alias.toStdString();
        // Emptied files must be marked as changed, or saving would leave the old results in the
        // tree file.
        EXPECT_EQ(bestanden[i]->dirty, 1) << bestanden[i]->alias.toStdString();
    }
    for (quint32 p : r.personen) {
        const ClsPersoonRecord opgeslagen = t.opgeslagen(p);
        EXPECT_FALSE(opgeslagen.heeftVlag(ePersoonVlag::MatchGezocht));
        EXPECT_FALSE(opgeslagen.heeftVlag(ePersoonVlag::MatchZoekfout));
        // The error flag is cleared for everyone, but the wait flag stays with the one person who
        // had it.
        EXPECT_EQ(opgeslagen.heeftVlag(ePersoonVlag::MatchDerdeVlag), p == r.personen[1]);
        EXPECT_EQ(opgeslagen.aantalMatches, 0);
        EXPECT_EQ(opgeslagen.aanvullingen, 0);
        EXPECT_EQ(db.geefMyHeritageMatch(p, 1).persoonId, 0u);
        // The list in memory has to agree with the stored record checked above.
        EXPECT_EQ(db.personenlijst.zoekOpId(p)->record.aantalMatches, 0);
    }
    // Closing asks to save; saving then packs the empty files, and the files take new results.
    EXPECT_TRUE(db.isGewijzigd());
    EXPECT_TRUE(db.gewijzigdeBestanden().contains("MyHeritage Match index "));
    ASSERT_TRUE(db.bewaar());
    // Emptied files must accept a new result right away, without reopening.
    db.voegMyHeritageMatchToe(match(r.personen[0], "nieuw"), false);
    EXPECT_EQ(db.geefMyHeritageMatch(r.personen[0], 1), match(r.personen[0], "nieuw"));
    // The key here has no request id "nieuw", yet the record must go, since the reopened copy is
    // expected to hold no match at all.
    db.verwijderMyHeritageMatch(match(r.personen[0]), false);
    ASSERT_TRUE(db.bewaar());
    const QString kopie = t.map.pad("Kopie.kwst");
    ASSERT_TRUE(QFile::copy(db.stamboompad, kopie));
    ClsDatabase heropend(kopie, GetParam());
    ASSERT_TRUE(heropend.openStamboom(false));
    EXPECT_EQ(heropend.myHeritageMatchIndex.aantal(), 0u);
    EXPECT_EQ(heropend.myHeritageValueAddIndex.aantal(), 0u);
    for (quint32 p : r.personen) {
        EXPECT_EQ(heropend.geefMyHeritageMatch(p, 1).persoonId, 0u);
        EXPECT_EQ(heropend.geefPersoon(p).record.aantalMatches, 0);
    }
    heropend.sluit();
    // The file name is global and would otherwise carry over to the tests that follow.
    nsProgrammaSettings::Profile::Ini.clear();
}
