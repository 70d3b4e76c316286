// A panel given its size keeps it when the window is small for a moment (on its way to or from
// maximised): the life course gets its width back once the window has room again.
#include "PersoonvensterOpBoom.h"

#include "mainwindow/nsPaneelmaat.h"

#include <QApplication>
#include <QElapsedTimer>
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
    // The resize and the queued give-back after it.
    static void wacht() {
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < 100)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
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
    wacht();
    ASSERT_EQ(chronologie->width(), 240);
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
    wacht();
    EXPECT_EQ(chronologie->width(), 240);
}
