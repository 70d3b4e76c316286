// The fact order's keys: where the numbers are said to order two facts as the fact order does, they
// do, for every pair of dates of every shape; and a list whose dates compare in a circle keeps all
// its facts through the open's sort.
#include "StamboomFixture.h"

#include "database/ClsFeitSleutelvolgorde.h"

#include <set>

namespace {
// Dates of every shape the word holds: empty; years without a usable value, 0, ordinary and the
// highest; before and after Christ; months and days numbered (0, the first, the last, beyond),
// missing and unknown; all four qualifiers.
std::vector<quint32> alleSoortenDatums() {
    std::vector<quint32> uit = {0};
    for (const int jaar : {0, 1900, 16380, int(ClsDatum::OnbekendJaar), int(ClsDatum::GeenJaar)})
        for (const bool vc : {false, true})
            for (const int maand : {0, 3, 15, 13, 14})
                for (const int dag : {0, 5, 63, 32, 33})
                    for (const auto k : {eDatumKwalificatie::Exact, eDatumKwalificatie::Voor,
                                         eDatumKwalificatie::Omstreeks, eDatumKwalificatie::Na}) {
                        ClsDatum d = ClsDatum::vanDagMaandJaar(dag, maand, jaar);
                        d.zetVoorChristus(vc);
                        d.zetKwalificatie(k);
                        uit.push_back(d.waarde());
                    }
    return uit;
}
} // namespace

TEST(FeitSleutelvolgorde, DeGetallenOrdenenAlsDeFeitvolgordeWaarZeDatZeggen) {
    const std::vector<quint32> datums = alleSoortenDatums();
    // One fact per date as its first date, and the same with a second date after it: the first
    // dates tie there, so the second ones decide.
    std::vector<ClsFeitRecord> feiten;
    const quint32 vast = ClsDatum::vanDagMaandJaar(1, 1, 1900).waarde();
    for (const quint32 d : datums)
        for (const bool alsTweede : {false, true}) {
            ClsFeitRecord f;
            f.soort = nsFeitsoort::Beroep;
            f.begindatum = alsTweede ? vast : d;
            f.einddatum = alsTweede ? d : 0;
            f.recordnummer = quint32(feiten.size());
            feiten.push_back(f);
        }
    std::vector<ClsFeitRecord *> alle;
    for (ClsFeitRecord &f : feiten)
        alle.push_back(&f);
    const ClsFeitSleutelvolgorde volgorde(nullptr, alle);
    std::vector<ClsFeitSleutelvolgorde::Feit> sleutels;
    for (ClsFeitRecord *f : alle)
        sleutels.push_back(volgorde.sleutel(f));
    size_t zelfde = 0, fouten = 0;
    for (const auto &a : sleutels)
        for (const auto &b : sleutels) {
            if (!ClsFeitSleutelvolgorde::zelfdeUitkomst(a, b))
                continue;
            ++zelfde;
            if (ClsFeitSleutelvolgorde::opGetallen(a, b) != volgorde(a, b) && ++fouten <= 5)
                ADD_FAILURE() << "datums " << std::hex << a.feit->begindatum << "/" << a.feit->einddatum << " en "
                              << b.feit->begindatum << "/" << b.feit->einddatum;
        }
    EXPECT_EQ(fouten, 0u);
    // Nearly every pair is left to the numbers.
    EXPECT_GT(zelfde, sleutels.size() * sleutels.size() * 9 / 10);
}

// "1900" comes before "1 jan 1900" (a missing month first), which comes before "voor 5 mrt 1900"
// (January first), which comes before "1900" (the qualifier first): no sorted list exists. The
// open sorts such a list without leaving it and loses no fact.
TEST_F(StamboomTest, EenKringVanDatumsHoudtElkFeit) {
    auto db = maakOpen();
    ClsDatum voor5Maart = ClsDatum::vanDagMaandJaar(5, 3, 1900);
    voor5Maart.zetKwalificatie(eDatumKwalificatie::Voor);
    const quint32 kring[] = {ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1900).waarde(),
                             ClsDatum::vanDagMaandJaar(1, 1, 1900).waarde(), voor5Maart.waarde()};
    const quint32 aantal = 50'000; // enough for the sort to share its work
    for (quint32 i = 0; i < aantal; ++i) {
        ClsFeitRecord feit;
        feit.id = i + 1;
        feit.soort = nsFeitsoort::Beroep;
        feit.begindatum = kring[i % 3];
        ASSERT_TRUE(db->feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, false));
    }
    ASSERT_TRUE(db->vulFeitenlijst());
    ASSERT_EQ(db->feitenlijst.aantal(), aantal);
    std::set<quint32> ids;
    for (quint32 i = 0; i < aantal; ++i)
        ids.insert(db->feitenlijst[i]->id);
    EXPECT_EQ(ids.size(), aantal);
    sluitLeden(*db);
}
