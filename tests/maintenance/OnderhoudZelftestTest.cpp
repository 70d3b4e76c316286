// The file restore a test template drives: it returns only when every pass has ended.
#include "maintenance/nsOnderhoudZelftest.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"
#include "templates/nsSjabloonZelftest.h"

#include <gtest/gtest.h>

// The births' own counts show whether the restore was complete. A deleted birth stays in
// aantalRecords until a pack drops it, so 20 births with 3 deleted must end as 17 records and 0
// deleted. Both are read directly after draai returns, so a pass still running by then would fail
// the test.
TEST(OnderhoudZelftest, HerstelIsKlaarAlsHetSjabloonVerdergaat) {
    TijdelijkeMap logmap;
    TFrmLog::OpenLog(logmap.pad("/herstel.log"));
    // These settings are process-wide, so the test fixes them itself instead of relying on what
    // they held before.
    nsProgrammaSettings::Main::PackFactor = 10;
    nsProgrammaSettings::Main::PackMinimum = 10;
    nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
    nsOnderhoudZelftest::installeer();
    ClsTestStamboom t;
    for (quint32 i = 0; i < 20; ++i)
        t.geboorte(t.persoon(QStringLiteral("Jan%1").arg(i), QStringLiteral("Smit")));
    for (quint32 i = 0; i < 3; ++i)
        ASSERT_TRUE(t.db.geboortes.verwijderRecord(i, true));
    const ClsSjabloonUitkomst u =
        nsSjabloonProef::draai(QStringLiteral("_TESTBEGI _TESTEXECFILECLEA _TESTEND"), t, t.db.personenlijst[0]->recordId());
    EXPECT_EQ(u.fouten, 0);
    EXPECT_EQ(t.db.geboortes.aantalRecords(), 17u);
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 0u);
    // The hook, the developer mode and the test mode are globals that outlive this test; left set,
    // they would reach later tests in the same process.
    nsSjabloonZelftest::herstelBestand = {};
    nsInstellingen::isOntwikkelaarsmodus = {};
    nsKwendel::testmodusActief = false;
    TFrmLog::SluitLog();
}

TEST(OnderhoudZelftest, ReparatieIsKlaarAlsHetSjabloonVerdergaat) {
    TijdelijkeMap logmap;
    TFrmLog::OpenLog(logmap.pad("/reparatie.log"));
    nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
    nsOnderhoudZelftest::installeer();
    ClsTestStamboom t;
    t.geboorte(t.persoon(QStringLiteral("Jan"), QStringLiteral("Smit")));
    t.geboorte(99); // a birth of nobody: the repair removes it
    const ClsSjabloonUitkomst u =
        nsSjabloonProef::draai(QStringLiteral("_TESTBEGI _TESTEXECFILEREPA _TESTEND"), t, t.db.personenlijst[0]->recordId());
    EXPECT_EQ(u.fouten, 0);
    // The repair only marks the birth as deleted and does not pack, so it still counts here.
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 1u);
    nsSjabloonZelftest::herstelBestand = {};
    nsSjabloonZelftest::repareerBestand = {};
    nsInstellingen::isOntwikkelaarsmodus = {};
    nsKwendel::testmodusActief = false;
    TFrmLog::SluitLog();
}
