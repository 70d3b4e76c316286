// The person window's tab bar when its tabs do not fit (the last two tabs hidden, as they are for
// every user): the chosen tab comes into view with its neighbours, the arrows reach every tab, and
// the bar never shows empty room at its left. Runs offscreen and under X (Xvfb with a window manager).
#include "FamilieFixture.h"

#include "platform/ui/ClsSchuiftabbladen.h"
#include "support/Wachten.h"

#include <QFontInfo>
#include <QTabBar>
#include <QToolButton>

namespace {
class Tabbalk : public Familie {
protected:
    // Kees (with two partners: nine pages, the relation page among them) at the default size, his
    // tabs in a larger font so that they need more than the bar's width on any platform.
    void openSmal() {
        open();
        venster.zetStandaardformaat();
        venster.resize(1000, 724);
        // In pixels: the window's font may be set in pixels, without a point size.
        QFont groot = balk()->font();
        groot.setPixelSize(QFontInfo(groot).pixelSize() + 8);
        balk()->setFont(groot);
        rust();
        ASSERT_TRUE(venster.PageMain->isTabVisible(2));
        ASSERT_FALSE(venster.PageMain->isTabVisible(9));
        ASSERT_GT(balk()->tabRect(7).right(), balk()->width()) << "the tabs fit: nothing to scroll";
    }
    QTabBar *balk() const { return venster.PageMain->tabBar(); }
    QToolButton *pijl(bool rechts) const {
        return venster.PageMain->findChild<QToolButton *>(rechts ? "ButTabbladenRechts" : "ButTabbladenLinks");
    }
    void rust() {
        nsWachten::totRustig([this] {
            QList<int> beeld{balk()->width(), venster.PageMain->currentIndex()};
            for (int i = 0; i < balk()->count(); ++i)
                beeld << balk()->tabRect(i).left() << balk()->tabRect(i).width();
            return beeld;
        });
    }
    bool inBeeld(int tab) const {
        const QRect r = balk()->tabRect(tab);
        return r.width() > 0 && r.left() >= 0 && r.right() < balk()->width();
    }
    // The visible tab before or after `tab` (-1: none).
    int buur(int tab, int stap) const {
        for (int i = tab + stap; i >= 0 && i < balk()->count(); i += stap)
            if (balk()->isTabVisible(i))
                return i;
        return -1;
    }
    // The first visible tab that takes room begins at the bar's left end.
    bool linksGevuld() const {
        for (int i = 0; i < balk()->count(); ++i)
            if (balk()->isTabVisible(i) && balk()->tabRect(i).width() > 0)
                return balk()->tabRect(i).left() == 0;
        return false;
    }
    // Brings the tab into view with the arrows and clicks it, as a user would.
    void kies(int tab) {
        for (int stap = 0; !inBeeld(tab) && stap < 20; ++stap) {
            QToolButton *p = pijl(balk()->tabRect(tab).right() >= balk()->width());
            ASSERT_TRUE(p->isVisible() && p->isEnabled()) << "tab " << tab << " is out of reach";
            p->click();
            rust();
        }
        ASSERT_TRUE(inBeeld(tab)) << "tab " << tab;
        klik(balk(), {}, balk()->tabRect(tab).center());
        rust();
        ASSERT_EQ(venster.PageMain->currentIndex(), tab);
    }
};
} // namespace

TEST_F(Tabbalk, ElkGekozenTabbladStaatInBeeldMetZijnBuren) {
    openSmal();
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 3, 0, 2}) {
        kies(tab);
        SCOPED_TRACE(tab);
        EXPECT_TRUE(inBeeld(tab));
        for (int stap : {-1, 1})
            if (const int naast = buur(tab, stap); naast >= 0)
                EXPECT_TRUE(inBeeld(naast)) << "neighbour " << naast;
        EXPECT_TRUE(linksGevuld());
    }
    // The choice stays for the next person, and so does its place in view.
    kies(3);
    venster.gaNaarPersoon(lies, 1, true);
    rust();
    EXPECT_EQ(venster.PageMain->currentIndex(), 3);
    EXPECT_TRUE(inBeeld(3));
    EXPECT_TRUE(linksGevuld());
}

TEST_F(Tabbalk, DePijlenReikenTotHetLaatsteEnHetEersteTabblad) {
    openSmal();
    ASSERT_TRUE(pijl(true)->isVisible());
    EXPECT_FALSE(pijl(false)->isEnabled());
    int stappen = 0;
    for (; pijl(true)->isEnabled() && stappen < 20; ++stappen) {
        pijl(true)->click();
        rust();
        EXPECT_TRUE(linksGevuld());
    }
    EXPECT_GT(stappen, 0);
    EXPECT_TRUE(inBeeld(7)) << "the last tab is reached";
    EXPECT_EQ(venster.PageMain->currentIndex(), 0) << "the arrows scroll, they do not choose";
    for (stappen = 0; pijl(false)->isEnabled() && stappen < 20; ++stappen) {
        pijl(false)->click();
        rust();
    }
    EXPECT_TRUE(inBeeld(0));
    EXPECT_FALSE(pijl(false)->isEnabled());
    EXPECT_TRUE(pijl(true)->isEnabled());
    // With room for every tab the arrows go.
    QFont klein = balk()->font();
    klein.setPixelSize(6);
    balk()->setFont(klein);
    rust();
    EXPECT_TRUE(inBeeld(7));
    EXPECT_FALSE(pijl(true)->isVisible());
}

// At the default size, tabs that need a little more room than the bar has (as a larger font makes
// them on many desktops): the arrows show, every chosen tab stands whole in view, and a chosen tab
// folded away at the left draws nothing over the first tab in view.
TEST_F(Tabbalk, EenKleineOverloopToontDePijlenEnElkGekozenTabbladHeel) {
    open();
    venster.zetStandaardformaat();
    venster.resize(1000, 724);
    rust();
    ASSERT_TRUE(venster.PageMain->isTabVisible(2));
    const QFont basis = balk()->font();
    const int pijlen = pijl(true)->parentWidget()->sizeHint().width();
    const auto nodig = [this] { return qobject_cast<ClsSchuiftabbalk *>(balk())->volleBreedte(); };
    // Two overflows: the tabs need more than the bar beside the arrows, or more than the whole width.
    for (const bool heleBreedte : {false, true}) {
        SCOPED_TRACE(heleBreedte ? "more than the whole width" : "more than beside the arrows");
        const int grens = venster.PageMain->width() - (heleBreedte ? 0 : pijlen);
        for (int extra = 0; extra < 40 && nodig() <= grens; ++extra) {
            QFont f = basis;
            f.setPixelSize(QFontInfo(basis).pixelSize() + extra);
            balk()->setFont(f);
            rust();
        }
        ASSERT_GT(nodig(), grens);
        bool allesInBeeld = true;
        for (int i = 0; i < 8; ++i)
            allesInBeeld = allesInBeeld && inBeeld(i);
        EXPECT_TRUE(allesInBeeld || pijl(true)->isVisible()) << "a tab is cut and no arrows show";
        if (heleBreedte)
            EXPECT_TRUE(pijl(true)->isVisible());
        for (int tab : {7, 5, 0, 3, 6, 1, 4, 2}) {
            kies(tab);
            EXPECT_TRUE(inBeeld(tab)) << "tab " << tab;
        }
        if (!pijl(true)->isVisible())
            continue;
        // The chosen first tab scrolled out at the left: its label must not show over the next.
        kies(0);
        while (pijl(true)->isEnabled() && inBeeld(0)) {
            pijl(true)->click();
            rust();
        }
        ASSERT_FALSE(inBeeld(0));
        const QImage beeld = balk()->grab().toImage();
        int eerste = 1;
        while (!inBeeld(eerste))
            ++eerste;
        const QRect r = balk()->tabRect(eerste);
        int donker = 0;
        for (int x = r.left() + 2; x <= r.left() + 6; ++x)
            for (int y = r.top() + 3; y <= r.bottom() - 3; ++y)
                donker += qGray(beeld.pixel(x * beeld.width() / balk()->width(), y * beeld.height() / balk()->height())) < 96;
        EXPECT_EQ(donker, 0) << "another label shows over the first tab in view";
    }
}
