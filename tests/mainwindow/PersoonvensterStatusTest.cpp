// The status bar of the person display beyond the person's own panels: the online image in the
// test-information mode and the cursor while a navigation history holds persons.
#include "PersoonvensterOpBoom.h"

#include "genealogy/nsOnlineStatus.h"

#include <QLabel>
#include <QHelpEvent>
#include <QStatusBar>
#include <QToolTip>

namespace {
class PersoonvensterStatus : public PersoonvensterOpBoom {
protected:
    // These settings are global and outlive the fixture, so they are put back here; the base
    // destructor then resets the test-information mode.
    ~PersoonvensterStatus() override {
        nsOnlineStatus::matchtoestand = nsOnlineStatus::matchingUit;
        nsOnlineStatus::wachtrijGevuld = nullptr;
        nsInstellingen::PreferencesScreenMain::ShowHint = false;
    }
    // Hides a tip left from an earlier call, then sends the tool-tip event straight to the status
    // bar, so no real mouse has to hover there.
    bool toontHint() {
        QToolTip::hideText();
        QHelpEvent hint(QEvent::ToolTip, {2, 2}, venster.StatusBar->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(venster.StatusBar, &hint);
        return QToolTip::isVisible();
    }
    // Gives -99 when the property was never set, which keeps that case apart from -1, a value the
    // display does set.
    int onlineAfbeelding() {
        const QVariant v = venster.StatusBar->findChild<QLabel *>(QStringLiteral("Online"))->property("ImageIndex");
        return v.isValid() ? v.toInt() : -99;
    }
};

TEST_F(PersoonvensterStatus, OnlineAfbeeldingVolgtWachtrijEnToestand) {
    open();
    EXPECT_EQ(onlineAfbeelding(), -99) << "outside the test-information mode nothing is set";
    nsPersoonvenster::toonTestinformatie = true;
    // A filled queue gives image 10 whatever the state. With an empty queue the state decides: 3
    // gives -1 and 0 gives 12.
    const struct {
        bool gevuld;
        qint32 toestand;
        int afbeelding;
    } gevallen[] = {{false, 3, -1}, {false, 0, 12}, {true, 3, 10}, {true, 0, 10}};
    for (const auto &g : gevallen) {
        nsOnlineStatus::matchtoestand = g.toestand;
        // The row is captured by copy, so the hook does not depend on the loop variable.
        nsOnlineStatus::wachtrijGevuld = [g](ClsDatabase &) { return g.gevuld; };
        persoonweergave->vulStatusbalk();
        EXPECT_EQ(onlineAfbeelding(), g.afbeelding) << g.gevuld << ' ' << g.toestand;
    }
    // Out of the mode again the image stays.
    nsPersoonvenster::toonTestinformatie = false;
    // The last row left image 10. Reading 10 again after this call shows that the display leaves
    // the property alone outside the mode, rather than clearing it.
    nsOnlineStatus::wachtrijGevuld = nullptr;
    persoonweergave->vulStatusbalk();
    EXPECT_EQ(onlineAfbeelding(), 10);
}

TEST_F(PersoonvensterStatus, GeschiedenisGeeftDeStatusbalkZijnCursor) {
    nsInstellingen::PreferencesScreenMain::ShowHint = true;
    open();
    // Both histories must be empty before the status bar is filled again, as an entry in one of
    // them would turn the hint on.
    venster.geschiedenis.terugGeschiedenis.clear();
    venster.geschiedenis.vooruitGeschiedenis.clear();
    persoonweergave->vulStatusbalk();
    EXPECT_FALSE(venster.StatusBar->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(venster.StatusBar->property("ShowHint").toBool());
    // With a text in place, a tip that stays away is due to the ShowHint property and not to an
    // empty tool tip.
    venster.StatusBar->setToolTip(QStringLiteral("Hint"));
    EXPECT_FALSE(toontHint()) << "no history, no hint";
    // The step from Bert to Anna puts an entry in the back history, and the status bar follows
    // without a separate call to vulStatusbalk.
    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_TRUE(toontHint());
    ASSERT_FALSE(venster.geschiedenis.terugGeschiedenis.empty());
    EXPECT_EQ(venster.StatusBar->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(venster.StatusBar->property("ShowHint").toBool());
    // The history is still filled here, so the setting alone takes the cursor away.
    nsInstellingen::PreferencesScreenMain::ShowHint = false;
    persoonweergave->vulStatusbalk();
    EXPECT_FALSE(venster.StatusBar->testAttribute(Qt::WA_SetCursor)) << "without hints the default cursor";
}
} // namespace
