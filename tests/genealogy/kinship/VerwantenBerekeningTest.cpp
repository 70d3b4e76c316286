// The main window's relatives computation given up while its thread runs: the thread is stopped
// before the collection it writes goes (AddressSanitizer catches the other order).
#include "VerwantschapFixture.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/kinship/ClsVerwantenBerekening.h"

#include "settings/nsEigenschappen.h"
#include "support/Wachten.h"

#include <QCoreApplication>

namespace {
class ClsStilVenster : public IVerwantenVenster {
public:
    void wisLevensloopRooster() override {}
    void zetVerwantschapTitel(const QString &) override {}
    void wisVerwantenRooster() override {}
    void wisLijnRoosters() override {}
    void startVoortgangInStatusbalk() override {}
    void zetVoortgang(qint32, qint32) override { ++stappen; }
    void toonVerwanten() override { ++getoond; }
    int stappen = 0;
    int getoond = 0;
};
} // namespace

TEST_F(VerwantschapFixture, VerwantenBerekeningWegTerwijlDeThreadLoopt) {
    const quint32 p = man("P");
    ouder(vaderlijn(p, 3), man("Oom"));
    nsEigenschappen::maxVerwantschapsgraad = 3;
    ClsPersoonHoofdvenster model(p, true);
    huidigPersoonModel = &model;
    ClsStilVenster venster;
    {
        ClsVerwantenBerekening berekening(venster);
        berekening.startVerwantenBerekening(db.geefPersoon(p));
        nsWachten::tot([&] { return venster.getoond != 0; });
        ASSERT_EQ(venster.getoond, 1);
        ASSERT_FALSE(berekening.verwanten.ids.empty());
        // The next computation begins by emptying the collection that is still filled.
        berekening.startVerwantenBerekening(db.geefPersoon(p));
        EXPECT_FALSE(berekening.houder.isGestopt());
    }
    EXPECT_EQ(venster.getoond, 1); // a stopped computation is not shown
    huidigPersoonModel = nullptr;
    nsEigenschappen::maxVerwantschapsgraad = 0;
}
