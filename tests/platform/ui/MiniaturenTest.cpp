// Fitting pictures into an area, reading them bounded, and the thumbnail strip's clicks.
#include "platform/ui/TCmpThumbnailList.h"
#include "platform/ui/nsAfbeelding.h"

#include "support/TijdelijkeMap.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

TEST(Afbeelding, PassendNooitVergroot) {
    struct Geval {
        QSize eigen, gebied, verwacht;
    };
    // The smaller of the two ratios decides, and never more than 1. For 600 x 1200 in 600 x 560
    // the height gives 560 / 1200, so the width becomes 280. For 1000 x 3 the factor 0.1 leaves
    // 0.3, cut to 0. An empty picture stays empty.
    const Geval gevallen[] = {
        {{300, 200}, {600, 560}, {300, 200}},   // fits: own size
        {{1200, 600}, {600, 560}, {600, 300}},  // the width binds
        {{600, 1200}, {600, 560}, {280, 560}},  // the height binds
        {{1200, 1120}, {600, 560}, {600, 560}}, // same proportions: fills exactly
        {{1000, 3}, {100, 100}, {100, 0}},      // truncated, not rounded
        {{0, 0}, {100, 100}, {0, 0}},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(nsAfbeelding::passend(g.eigen, g.gebied), g.verwacht) << g.eigen.width() << "x" << g.eigen.height();
}

TEST(Afbeelding, LaadtVerkleindEnMeldtFouten) {
    TijdelijkeMap map;
    QImage groot(800, 400, QImage::Format_RGB32);
    groot.fill(Qt::red);
    ASSERT_TRUE(groot.save(map.pad("groot.jpg")));
    EXPECT_EQ(nsAfbeelding::laad(map.pad("groot.jpg")).size(), QSize(800, 400));
    // The width binds: 800 to 100 is one eighth, so 400 becomes 50. Without an area, as above, the
    // picture keeps its own size.
    EXPECT_EQ(nsAfbeelding::laad(map.pad("groot.jpg"), {100, 100}).size(), QSize(100, 50));

    QFile kapot(map.pad("kapot.jpg"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen plaatje");
    // Closing writes the buffered text to disk before the loader opens the file.
    kapot.close();
    QString fout;
    EXPECT_TRUE(nsAfbeelding::laad(map.pad("kapot.jpg"), {}, &fout).isNull());
    EXPECT_FALSE(fout.isEmpty());
}

namespace {
// A double click is sent as Qt delivers it: press, release, double click, release. The normal
// click therefore always comes first.
void klikOp(QWidget *vlak, QPoint plek, bool dubbel) {
    const QPointF p(plek), globaal(vlak->mapToGlobal(plek));
    QMouseEvent in(QEvent::MouseButtonPress, p, globaal, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent uit(QEvent::MouseButtonRelease, p, globaal, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(vlak, &in);
    QApplication::sendEvent(vlak, &uit);
    if (dubbel) {
        QMouseEvent twee(QEvent::MouseButtonDblClick, p, globaal, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(vlak, &twee);
        QApplication::sendEvent(vlak, &uit);
    }
}
} // namespace

// The tags 17 and 23 differ from the positions 0 and 1, so a signal that passed on the position
// would be noticed.
TEST(MiniaturenStrook, KliksMeldenDeTagVanHetPlaatje) {
    TCmpThumbnailList strook;
    strook.resize(400, 140);
    strook.zetMiniatuurgrootte(100);
    QImage plaatje(50, 30, QImage::Format_RGB32);
    plaatje.fill(Qt::blue);
    strook.voegToe(plaatje, QStringLiteral("Opa"), 17);
    // A null picture still takes a place, with its own caption and tag.
    strook.voegToe(QImage(), QStringLiteral("Oma"), 23);
    strook.show();
    ASSERT_EQ(strook.aantal(), 2);
    EXPECT_EQ(strook.tag(1), 23);
    EXPECT_EQ(strook.bijschrift(0), QStringLiteral("Opa"));

    QList<qint32> klik, dubbel;
    QObject::connect(&strook, &TCmpThumbnailList::enkelklik, [&](qint32 tag) { klik << tag; });
    QObject::connect(&strook, &TCmpThumbnailList::dubbelklik, [&](qint32 tag) { dubbel << tag; });
    klikOp(strook.viewport(), strook.visualItemRect(strook.item(1)).center(), false);
    EXPECT_EQ(klik, QList<qint32>{23});
    klikOp(strook.viewport(), strook.visualItemRect(strook.item(0)).center(), true);
    EXPECT_EQ(dubbel, QList<qint32>{17});

    // Beside the thumbnails nothing is reported.
    klik.clear();
    // The list was emptied first because the double click starts with an ordinary one. This point
    // is in the lower right corner, beyond the two thumbnails of 100 wide.
    klikOp(strook.viewport(), QPoint(390, 130), false);
    EXPECT_TRUE(klik.isEmpty());

    strook.wis();
    EXPECT_EQ(strook.aantal(), 0);
}
