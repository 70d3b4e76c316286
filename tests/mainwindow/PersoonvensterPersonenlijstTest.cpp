// The person-list window beside the real person display: every step of the main window refills its
// list once, and not at all while the user works in that window.
#include "PersoonvensterOpBoom.h"

#include "platform/ui/ClsHtmlGrid.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "windows/ui/TFrmPersonenlijst.h"

namespace {
class PersoonvensterPersonenlijst : public PersoonvensterOpBoom {
protected:
    // Counts the refills of the window's list: each draws the grid's captions once.
    void telVullingen(TFrmPersonenlijst *lijstvenster) {
        auto *grid = lijstvenster->lijst->findChild<ClsHtmlGrid *>();
        ASSERT_NE(grid, nullptr);
        QObject::connect(grid->model(), &QAbstractItemModel::headerDataChanged, &teller, [this] { ++vullingen; });
    }
    int vullingen = 0;
    // The counting ends with the fixture, before the window's tear-down refills the list.
    QObject teller;
};

TEST_F(PersoonvensterPersonenlijst, EenStapVultHetLijstvensterEenmaal) {
    open();
    object("ActVensterPersonenlijst")->trigger();
    auto *lijstvenster = qobject_cast<TFrmPersonenlijst *>(nsKwendel::openVensters.zoek(2));
    ASSERT_NE(lijstvenster, nullptr);
    telVullingen(lijstvenster);
    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_EQ(vullingen, 1);
    EXPECT_EQ(lijstvenster->lijst->geselecteerdePersoon(), anna);
    venster.ververs(false, 1, true);
    EXPECT_EQ(vullingen, 2);
    // While the user works in the window its rows stay where they are.
    venster.stamboom()->personenlijstvensterActief = 1;
    venster.gaNaarPersoon(bert, 1, true);
    EXPECT_EQ(vullingen, 2);
    EXPECT_EQ(lijstvenster->lijst->geselecteerdePersoon(), anna);
    venster.stamboom()->personenlijstvensterActief = 0;
    lijstvenster->close();
}
} // namespace
