// The minimum client size of tool windows, the cursor test and the stored place of a window.
#include "platform/ui/Schermfuncties.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>

// Calls the window functions on real widgets and on the primary screen, and compares what comes
// back with fixed sizes and rectangles. In the round-trip test PlaatsVenster places itself from
// its showEvent, and the place read back from one window is the input of the next. The opScherm
// test passes rectangles only and opens no window.
TEST(SchermfunctiesTest, MinimumClientSizeIs150By150) {
    struct Geval {
        QSize voor, na;
    };
    for (const Geval &g :
         {Geval{{120, 300}, {150, 300}}, Geval{{200, 200}, {200, 200}}, Geval{{10, 10}, {150, 150}}}) {
        QWidget venster;
        venster.resize(g.voor);
        zetMinimaleGrootte(&venster);
        EXPECT_EQ(venster.size(), g.na);
    }
}

TEST(SchermfunctiesTest, NoWindowHasNoCursor) {
    // Not QPoint's default of 0,0, so that a function that resets the point would be noticed.
    QPoint punt(7, 7);
    EXPECT_FALSE(cursorInVenster(nullptr, punt));
    EXPECT_EQ(punt, QPoint(7, 7));
}

TEST(SchermfunctiesTest, TheScreenHasASize) {
    // A default QSize is -1 by -1, so both checks fail if the function leaves it untouched.
    QSize grootte;
    schermGrootte(grootte);
    EXPECT_GT(grootte.width(), 0);
    EXPECT_GT(grootte.height(), 0);
}

namespace {
// Takes its place when shown, as the program's windows do.
class PlaatsVenster : public QWidget {
public:
    explicit PlaatsVenster(QRect plaats) : QWidget(nullptr, Qt::Window), m_plaats(plaats) {}

protected:
    void showEvent(QShowEvent *gebeurtenis) override {
        QWidget::showEvent(gebeurtenis);
        zetVensterplaats(this, m_plaats);
    }

private:
    QRect m_plaats;
};
} // namespace

TEST(SchermfunctiesTest, AStoredPlaceComesBackTheSameOverSeveralRounds) {
    QRect plaats(200, 150, 400, 300);
    for (int ronde = 0; ronde < 4; ++ronde) {
        PlaatsVenster venster(plaats);
        venster.show();
        // The window system supplies the frame, so its margins can be missing until the window is
        // exposed.
        ASSERT_TRUE(nsWachten::totGelijk([&] { return venster.windowHandle()->isExposed(); }, true));
        // With no frame the two rectangles are equal, and a mix-up of frame and client position
        // could not show.
        EXPECT_NE(venster.frameGeometry(), venster.geometry()) << "the window has a frame";
        const QRect verwacht(200, 150, 400, 300);
        EXPECT_EQ(nsWachten::totGelijk([&] { return vensterplaats(&venster); }, verwacht), verwacht) << "round " << ronde;
        qint32 links = 0, boven = 0, breedte = 0, hoogte = 0;
        leesVensterplaats(&venster, links, boven, breedte, hoogte);
        // An error of one title bar, say 30 pixels, would move the window again each round: top
        // 150, 180, 210. That is why the expected rectangle stays fixed.
        plaats = QRect(links, boven, breedte, hoogte);
    }
}

TEST(SchermfunctiesTest, APlaceWithItsTitleBarOffEveryScreenIsMovedOntoTheNearest) {
    const QRect ruimte = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect binnen(ruimte.left() + 50, ruimte.top() + 60, 300, 200);
    EXPECT_EQ(opScherm(binnen, 24), binnen);
    for (const QPoint buiten : {QPoint(-5000, -5000), QPoint(ruimte.right() + 900, 100), QPoint(100, ruimte.top() - 20),
                                QPoint(100, ruimte.bottom() + 400)}) {
        const QRect verplaatst = opScherm(QRect(buiten, QSize(300, 200)), 24);
        EXPECT_EQ(verplaatst.size(), QSize(300, 200));
        // Only the top strip of 24 pixels has to fit; the rest of the 200 may hang below the
        // screen.
        EXPECT_TRUE(ruimte.contains(QRect(verplaatst.topLeft(), QSize(300, 24))))
            << verplaatst.x() << "," << verplaatst.y();
    }
    // Only as far as needed: the left edge of a window too high stays.
    EXPECT_EQ(opScherm(QRect(100, ruimte.top() - 20, 300, 200), 24).left(), 100);
}
