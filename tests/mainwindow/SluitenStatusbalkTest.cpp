// "Sluiten" leaves nothing of the closed tree's persons in the status bar or the history steps.
#include "PersoonvensterOpBoom.h"

#include <QLabel>
#include <QStatusBar>

namespace {
// Opens a tree, goes to a person so that the status bar and the history have something to lose,
// closes the tree through the menu handler and checks that both are empty.
class SluitenStatusbalk : public PersoonvensterOpBoom {};

TEST_F(SluitenStatusbalk, SluitenWistDePersoonsgegevensEnDeVorigePersoon) {
    openBoom([](ClsTestStamboom &) {});
    venster.gaNaarPersoon(anna, 1, true);
    // Lets pending updates reach the status bar before its labels are read.
    QApplication::processEvents();
    const auto paneel = [this](const char *naam) {
        return venster.StatusBar->findChild<QLabel *>(QString::fromLatin1(naam))->text();
    };
    ASSERT_FALSE(paneel("ID").isEmpty()) << "the person's data are shown before";
    // Without a step back beforehand, the check after closing would prove nothing.
    ASSERT_TRUE(object("ActGotoVorige")->isEnabled());
    venster.menuBestandSluitenClick();
    ASSERT_EQ(venster.stamboom(), nullptr);
    for (const char *naam : {"Nieuw", "Wijzig", "ID", "Info"})
        EXPECT_EQ(paneel(naam), "") << naam;
    EXPECT_FALSE(object("ActGotoVorige")->isEnabled());
    EXPECT_FALSE(object("ActGotoVolgende")->isEnabled());
}
} // namespace
