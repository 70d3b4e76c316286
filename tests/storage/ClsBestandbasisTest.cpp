// The member-file base: construction, the dirty flag that is only ever raised, and its trace line.
#include "storage/ClsBestandbasis.h"

#include "RecordbestandFixture.h"
#include "support/LogOpvanger.h"

#include <gtest/gtest.h>

namespace {
// The smallest concrete member file.
class ClsProefbestand final : public ClsBestandbasis {
public:
    using ClsBestandbasis::ClsBestandbasis;
    // These overrides do nothing and touch no disk, so what the tests see comes from the base's
    // constructor, initialiseer and zetDirty alone.
    bool maakBestandAan() override { return false; }
    quint32 bestandsgrootte() override { return 0; }
    void sluit() override {}
    void bewaar() override {}
    void zetModus(qint32) override {}
};
} // namespace

TEST(ClsBestandbasis, NieuwBestandIsSchoonEnNaamloos) {
    ClsProefbestand b("Persoon", 37, 1);
    EXPECT_EQ(b.alias, "Persoon");
    EXPECT_EQ(b.bestandsnummer, 37);
    EXPECT_EQ(b.modus, 1);
    EXPECT_EQ(b.dirty, 0);
    EXPECT_TRUE(b.bestandsnaam.isEmpty());
    // An empty name leaves bestandsnaam empty and does not block a later call with a real name.
    b.initialiseer("");
    EXPECT_TRUE(b.bestandsnaam.isEmpty());
    b.initialiseer("/map/boom_sp.kwl");
    EXPECT_EQ(b.bestandsnaam, "/map/boom_sp.kwl");
}

TEST(ClsBestandbasis, ZetDirtyVerhoogtAlleenEnLogtDeNieuweWaarde) {
    struct Geval {
        qint32 voor;
        bool vlag;
        qint32 na;
        const char *regel;
    };
    // The third row shows both rules at once: with dirty at 1, passing false leaves it at 1, and
    // the line reads "true" because it reports the resulting flag, not the argument.
    for (const Geval &g :
         {Geval{0, false, 0, "Persoon: dirty false"}, Geval{0, true, 1, "Persoon: dirty true"},
          Geval{1, false, 1, "Persoon: dirty true"}, Geval{1, true, 1, "Persoon: dirty true"}}) {
        LogOpvanger log;
        ClsProefbestand b("Persoon", 37, 1);
        // Set directly, not through zetDirty, so that the set-up adds no line of its own to the
        // log.
        b.dirty = g.voor;
        b.zetDirty(g.vlag);
        EXPECT_EQ(b.dirty, g.na);
        EXPECT_EQ(log.regels(), QStringList{g.regel});
    }
}

TEST(ClsBestandbasis, ZetDirtyZonderUitgebreidLoggenLogtNiets) {
    TijdelijkeMap map;
    // Each pass has its own log file, so the line from the first cannot turn up in the second,
    // where the flag still rises to 1 but nothing is logged.
    for (bool uitgebreid : {true, false}) {
        LogOpvanger venster(uitgebreid);
        LogBestand log(map.pad(uitgebreid ? "aan.log" : "uit.log"));
        ClsProefbestand b("Persoon", 37, 1);
        b.zetDirty(true);
        EXPECT_EQ(b.dirty, 1);
        EXPECT_EQ(log.teksten(), uitgebreid ? QStringList{"Persoon: dirty true"} : QStringList{});
    }
}
