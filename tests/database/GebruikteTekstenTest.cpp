// The text ids in use per text table, collected from every source of one tree.
#include "RecordopslagFixture.h"

#include "database/ClsLijstenKopie.h"

#include <QtEndian>
#include <set>

namespace {
// Sets the 32-bit word at the offset of the record's stored bytes.
template <typename R> void zet(R &r, quint32 offset, quint32 waarde) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    r.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    qToLittleEndian(waarde, bytes.data() + offset);
    r.leesVan(std::span<const quint8, R::opgeslagenGrootte>(bytes));
}
// Every offset from van to tot in steps of 4 gets basis + offset.
template <typename R> void vul(R &r, quint32 basis, quint32 van, quint32 tot) {
    for (quint32 o = van; o <= tot; o += 4)
        zet(r, o, basis + o);
}
std::set<quint32> feitwaarden(quint32 offset) {
    std::set<quint32> s;
    for (quint32 k = 0; k <= 10; ++k)
        s.insert(2000 + k * 100 + offset);
    return s;
}
std::set<quint32> plus(std::set<quint32> a, const std::set<quint32> &b) {
    a.insert(b.begin(), b.end());
    return a;
}
} // namespace

class GebruikteTekstenTest : public RecordopslagTest {
protected:
    void SetUp() override {
        t.persoon({}, [](ClsPersoonRecord &r) { vul(r, 1000, 76, 140); });
        t.persoon({}); // every text field 0
        for (qint32 k = 0; k <= 10; ++k)
            t.feit(1, k, [k](ClsFeitRecord &f) { vul(f, 2000 + quint32(k) * 100, 36, 60); });
        t.relatie(1, 2, [](ClsRelatieRecord &r) { vul(r, 3000, 20, 68); });
        // A relation whose slot is deleted while its index entry remains.
        t.relatie(1, 2, [](ClsRelatieRecord &r) { vul(r, 9000, 20, 68); });
        db.relaties.verwijderRecord(1, false);
        t.geboorte(1, [](ClsGeboorteRecord &g) { vul(g, 4000, 28, 36); });
        t.overlijden(1, [](ClsOverlijdenRecord &o) { vul(o, 5000, 20, 36); });
        ClsGroepRecord groep;
        zet(groep, 4, 6004);
        db.groepen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep, true);
        db.groepIndex.voegToe(ClsIndexRecord(1, 0));
        ClsMateriaalRecord m(7004);
        m.pad = 7004;
        m.omschrijving = 7008;
        ClsMateriaalJoinRecord j;
        j.beschrijvingTekstId = 7020;
        db.voegMateriaalToe(1, 1, m, j, false);
        // The copy under the person carries another text: only the copy starting at the media counts.
        db.materiaalkoppelingen.wijzigRecords([&](std::vector<ClsMateriaalJoinRecord> &v) {
            for (auto &e : v)
                if (e.soort1 == 1)
                    e.beschrijvingTekstId = 7099;
        });
        ClsMyHeritageMatchRecord match;
        match.urlPrefix = 8024;
        db.myHeritageMatches.voegNieuwRecordToeAanHetEindeVanHetDatabestand(match, true);
        ClsMyHeritageMatchIndexRecord ingang;
        ingang.persoonId = 1;
        ingang.provider = 1;
        db.myHeritageMatchIndex.voegToe(ingang);
    }
};

TEST_F(GebruikteTekstenTest, ElkeTabelUitZijnBronnen) {
    const std::set<quint32> bronnen =
        plus({4028, 4032, 4036, 3024, 3036, 3048, 3064, 5024, 5032, 5036}, feitwaarden(36));
    const struct {
        quint32 nummer;
        std::set<quint32> verwacht;
    } gevallen[] = {
        {2, {1080, 0}},
        {3, {2152}},
        {4, bronnen},
        {7, {2340}},
        {8, {1076, 0}},
        {13, {2440}},
        {16, {6004}},
        {20, {2540}},
        {22, {2048}},
        {25, {8024}},
        {30, plus({1128, 1132, 1136, 1140, 0, 3068}, feitwaarden(60))},
        {31, {2640}},
        {32, {2740}},
        {33, {7004, 7008, 7020}},
        {34, {5020}},
        // A place counts on a fact of every kind, as the merge re-points it on every kind.
        {38, plus({1100, 1104, 1108, 1112, 0, 3020, 3032, 3044, 3056}, feitwaarden(44))},
        {39, {2840}},
        {40, {3060}},
        {43, {2256}},
        {44, {2040}},
        {45, {2940}},
        {46, {1116, 1120, 1124, 0}},
        {47, {3040}},
        {48, {1088, 1092, 0}},
        {49, {1084, 0}},
        {0, {}},
        {99, {}},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(db.verzamelGebruikteTekstIds(g.nummer), g.verwacht) << "tabel " << g.nummer;
}

TEST_F(GebruikteTekstenTest, TweeAanroepenNaElkaar) {
    EXPECT_EQ(db.verzamelGebruikteTekstIds(40).size(), 1u);
    const std::set<quint32> &tweede = db.verzamelGebruikteTekstIds(34);
    EXPECT_EQ(tweede, (std::set<quint32>{5020}));
    EXPECT_EQ(&tweede, &db.gebruikteTekstIds);
}

// A run that can be stopped: a stop ends the collection with false; a run not stopped collects
// what the plain form collects.
TEST_F(GebruikteTekstenTest, EenGestopteVerzamelingMeldtDatZeOnvolledigIs) {
    std::set<quint32> ids;
    EXPECT_FALSE(db.verzamelGebruikteTekstIds(4, ids, [] { return true; }));
    EXPECT_TRUE(db.verzamelGebruikteTekstIds(4, ids, [] { return false; }));
    EXPECT_EQ(ids, db.verzamelGebruikteTekstIds(4));
}

// The copy that a run on another thread collects from finds what the live lists give, for every
// table; neither walk sorts the media for it when their order is still waiting (as after an open).
TEST_F(GebruikteTekstenTest, DeKopieVindtWatDeLijstenGevenEnLaatDeMateriaalvolgordeWachten) {
    db.sorteerMateriaallijstBijGebruik();
    const ClsLijstenKopie kopie = ClsLijstenKopie::van(db);
    for (quint32 nummer = 0; nummer <= 50; ++nummer) {
        std::set<quint32> uitKopie, live;
        ASSERT_TRUE(kopie.verzamelGebruikteTekstIds(db, nummer, uitKopie, [] { return false; }));
        ASSERT_TRUE(db.verzamelGebruikteTekstIds(nummer, live, [] { return false; }));
        EXPECT_EQ(uitKopie, live) << "tabel " << nummer;
    }
    EXPECT_EQ(db.verzamelGebruikteTekstIds(33), (std::set<quint32>{7004, 7008, 7020}));
    EXPECT_TRUE(db.materiaallijst.wachtOpVolgorde());
}
