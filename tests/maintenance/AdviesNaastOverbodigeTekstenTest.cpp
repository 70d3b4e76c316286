// The advice run after an open collects the used text ids on its worker while the user removes the
// unused texts on the main thread: the two never share a set, and no text in use goes.
#include "maintenance/ClsThreadBestandherstel.h"

#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsTestStamboom.h"
#include "windows/nsOverbodigeTeksten.h"

#include <gtest/gtest.h>

TEST(AdviesNaastOverbodigeTeksten, GeenGedeeldeVerzamelingEnNietsInGebruikWeg) {
    TijdelijkeMap logmap;
    TFrmLog::OpenLog(logmap.pad("/advies.log"));
    // No table reaches the thresholds: the advice run walks every text table each time.
    const qint32 oudMinimum = nsProgrammaSettings::Main::PackMinimum;
    nsProgrammaSettings::Main::PackMinimum = 1 << 30;
    ClsTestStamboom t;
    std::vector<quint32> personen;
    for (int i = 0; i < 40; ++i)
        personen.push_back(t.persoon(QStringLiteral("Naam%1").arg(i), QStringLiteral("Smit%1").arg(i % 7)));
    quint32 verwijderd = 0;
    for (int ronde = 0; ronde < 40; ++ronde) {
        for (int i = 0; i < 10; ++i) {
            ClsTestStamboom::tekst(t.db.voornamen, QStringLiteral("Los%1_%2").arg(ronde).arg(i));
            ClsTestStamboom::tekst(t.db.achternamen, QStringLiteral("Weg%1_%2").arg(ronde).arg(i));
        }
        ClsThreadBestandherstel advies(t.db, true, nullptr);
        advies.Start();
        // At least once per round, and as often as the run lasts.
        do {
            verwijderd += nsOverbodigeTeksten::verwijderOverbodige(t.db, t.db.voornamen);
            verwijderd += nsOverbodigeTeksten::verwijderOverbodige(t.db, t.db.achternamen);
        } while (!advies.Finished());
        advies.WaitFor();
        EXPECT_FALSE(advies.fout) << advies.foutmelding.toStdString();
        EXPECT_FALSE(advies.packAdvies());
        for (quint32 id : personen) {
            const ClsPersoonRecord r = t.db.geefPersoon(id).record;
            ASSERT_FALSE(t.db.voornamen.geefTekst(r.voornamen).isEmpty()) << "ronde " << ronde;
            ASSERT_FALSE(t.db.achternamen.geefTekst(r.achternaam).isEmpty()) << "ronde " << ronde;
        }
    }
    // Every unused text went, and only those: 40 first names and 7 surnames stay.
    EXPECT_EQ(verwijderd, 40u * 20u);
    EXPECT_EQ(t.db.voornamen.aantalTeksten(), 40u);
    EXPECT_EQ(t.db.achternamen.aantalTeksten(), 7u);
    toegestaneThreadId = 0;
    nsProgrammaSettings::Main::PackMinimum = oudMinimum;
    TFrmLog::SluitLog();
}
