// The minimum client size of tool windows and the cursor test.
#include "platform/ui/Schermfuncties.h"

#include <QWidget>
#include <gtest/gtest.h>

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
    QPoint punt(7, 7);
    EXPECT_FALSE(cursorInVenster(nullptr, punt));
    EXPECT_EQ(punt, QPoint(7, 7));
}

TEST(SchermfunctiesTest, TheScreenHasASize) {
    QSize grootte;
    schermGrootte(grootte);
    EXPECT_GT(grootte.width(), 0);
    EXPECT_GT(grootte.height(), 0);
}
