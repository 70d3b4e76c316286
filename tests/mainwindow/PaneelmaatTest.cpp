// A panel given its size keeps it when the window is small for a moment (on its way to or from
// maximised): the life course gets its width back once the window has room again.
#include "PersoonvensterOpBoom.h"

#include "mainwindow/nsPaneelmaat.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>

namespace {
namespace sm = nsInstellingen::PreferencesScreenMain;

class Paneelmaat : public PersoonvensterOpBoom {
protected:
    Paneelmaat() { sm::ChronologyVisible = sm::ShowImages = true; }
    ~Paneelmaat() override {
        sm::ChronologyVisible = m_levensloop;
        sm::ShowImages = m_materiaal;
    }
    // The resize and the layout's queued events after it.
    void wacht() {
        nsWachten::totRustig([&] {
            const QWidget *paneel = venster.findChild<QWidget *>(QStringLiteral("pnlChronologie"));
            return paneel ? paneel->geometry() : QRect();
        });
    }
    const bool m_levensloop = sm::ChronologyVisible, m_materiaal = sm::ShowImages;
};
} // namespace

TEST_F(Paneelmaat, HetLevensloopPaneelKrijgtZijnBreedteTerug) {
    open();
    venster.PageMain->setCurrentIndex(0);
    venster.resize(1000, 724);
    wacht();
    auto *chronologie = venster.findChild<QWidget *>(QStringLiteral("pnlChronologie"));
    ASSERT_TRUE(chronologie && chronologie->isVisible());
    nsPaneelmaat::zetBreedte(chronologie, 240);
    ASSERT_EQ(nsWachten::totGelijk([&] { return chronologie->width(); }, 240), 240);
    // As a window on its way from maximised leaves it: squeezed by its splitter.
    auto *splitter = qobject_cast<QSplitter *>(chronologie->parentWidget());
    ASSERT_NE(splitter, nullptr);
    const QList<int> maten = splitter->sizes();
    splitter->setSizes({198, maten[0] + maten[1] - 198});
    const int geperst = chronologie->width();
    ASSERT_EQ(geperst, 198);
    qint32 maat = 0;
    nsPaneelmaat::leesBreedte(chronologie, maat);
    EXPECT_EQ(maat, 240) << "a squeezed panel records the width it was given";
    venster.resize(1010, 724);
    EXPECT_EQ(nsWachten::totGelijk([&] { return chronologie->width(); }, 240), 240);
}
