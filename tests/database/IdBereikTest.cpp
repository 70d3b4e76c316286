// New person, fact and group ids at the top of the id range: they pass below an id there, never
// give 0, and are refused before anything is written when no id is left below it.
#include "RecordopslagFixture.h"

#include "storage/nsIdBereik.h"

#include <functional>

namespace {
constexpr quint32 top = nsIdBereik::top;

// One kind of record: what puts a record with the id in the tree, what adds a new one (its id, or
// 0), and what counts the geschreven written.
struct Soort {
    const char *naam;
    std::function<void(ClsTestStamboom &, quint32)> neemId;
    std::function<quint32(ClsDatabase &)> voegToe;
    std::function<quint32(ClsDatabase &)> geschreven;
    const char *logregel;
};

std::vector<Soort> soorten() {
    return {
        {"persoon", [](ClsTestStamboom &t, quint32 id) { t.persoon({QStringLiteral("X")}, [=](ClsPersoonRecord &r) { r.id = id; }); },
         [](ClsDatabase &db) { return db.voegPersoonToe(ClsPersoon()); },
         [](ClsDatabase &db) { return db.personen.aantalRecords() + db.geboortes.aantalRecords(); },
         "Persoon toevoegen (0): [FOUT] geen vrij intern nummer meer."},
        {"feit",
         [](ClsTestStamboom &t, quint32 id) {
             ClsFeitRecord f;
             f.id = id;
             f.recordnummer = t.db.feiten.aantalRecords();
             EXPECT_TRUE(t.db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(f, true));
             t.db.feitenlijst.voegToe(new ClsFeitRecord(f));
         },
         [](ClsDatabase &db) {
             ClsFeitRecord f;
             return db.voegFeitToe(1, 1, f, false);
         },
         [](ClsDatabase &db) { return db.feiten.aantalRecords() + db.feitenkoppelingen.aantal(); },
         "Feit toevoegen: [FOUT] geen vrij intern nummer meer."},
        {"groep",
         [](ClsTestStamboom &t, quint32 id) {
             ClsGroepRecord g;
             g.id = id;
             const quint32 slot = t.db.groepen.aantalRecords();
             EXPECT_TRUE(t.db.groepen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(g, true));
             EXPECT_GE(t.db.groepIndex.voegToe(ClsIndexRecord(id, slot)), 0);
         },
         [](ClsDatabase &db) {
             ClsGroepRecord g;
             return db.voegGroepToe(g) ? g.id : 0u;
         },
         [](ClsDatabase &db) { return db.groepen.aantalRecords() + db.groepIndex.aantal(); },
         "Groep toevoegen: [FOUT] geen vrij intern nummer meer."},
    };
}
} // namespace

TEST(IdBereik, NieuwSlaatHetHoogsteIdOverEnGeeftNooitNul) {
    for (const Soort &s : soorten()) {
        SCOPED_TRACE(s.naam);
        ClsGescripteVraagDialoog dialoog;
        ClsTestStamboom t;
        t.persoon("Jan", "Smit");
        s.neemId(t, 4);
        s.neemId(t, top);
        EXPECT_EQ(s.voegToe(t.db), 5u);
        EXPECT_EQ(s.voegToe(t.db), 6u);
        EXPECT_TRUE(dialoog.getoond().isEmpty());
    }
}

TEST(IdBereik, ZonderVrijIdWordtGeweigerdVoordatErIetsIsGeschreven) {
    for (const Soort &s : soorten()) {
        SCOPED_TRACE(s.naam);
        ClsGescripteVraagDialoog dialoog;
        LogOpvanger log;
        ClsTestStamboom t;
        t.persoon("Jan", "Smit");
        s.neemId(t, top - 1);
        const quint32 geschreven = s.geschreven(t.db);
        EXPECT_EQ(s.voegToe(t.db), 0u);
        EXPECT_EQ(s.geschreven(t.db), geschreven);
        EXPECT_TRUE(log.regels().contains(QString::fromLatin1(s.logregel))) << log.regels().join('\n').toStdString();
        ASSERT_EQ(dialoog.getoond().size(), 1);
        EXPECT_EQ(dialoog.getoond()[0].tekst, QStringLiteral("Geen vrij intern nummer meer."));
    }
}
