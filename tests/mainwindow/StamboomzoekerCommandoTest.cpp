// "Zoek Kwendel-bestanden..." from the main window: a new finder window each time, and a found
// tree row opens the tree.
#include "HoofdvensterFixture.h"

#include "maintenance/ui/TFrmStamboomZoeker.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {
// Collects the finder windows among the top-level widgets, hidden ones included, so that the test
// can count them after opening two and again after closing them. In between, the test emits a
// finder's signal itself and checks the tree that the main window then holds.
std::vector<TFrmStamboomZoeker *> zoekers() {
    std::vector<TFrmStamboomZoeker *> uit;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *z = qobject_cast<TFrmStamboomZoeker *>(w))
            uit.push_back(z);
    return uit;
}
} // namespace

TEST_F(Hoofdvenster, ZoekKwendelBestandenOpentEenNieuwVensterEnDeGevondenBoom) {
    auto *actie = venster.findChild<QAction *>(QStringLiteral("ActBestandZoekStambomen"));
    ASSERT_NE(actie, nullptr);
    auto *bestand = venster.findChild<QMenu *>(QStringLiteral("MenuBestand"));
    ASSERT_NE(bestand, nullptr);
    EXPECT_TRUE(bestand->actions().contains(actie));
    EXPECT_TRUE(actie->isEnabled());
    actie->trigger();
    actie->trigger();
    const std::vector<TFrmStamboomZoeker *> open = zoekers();
    ASSERT_EQ(open.size(), 2u);
    // Each finder has its own inspection folder, so two open at once do not share files.
    EXPECT_NE(open[0]->inspectiemap(), open[1]->inspectiemap());
    const QString pad = maakBoom("familie.kwst");
    // Stands for opening a found row, without a search having to run first.
    emit open[0]->openStamboom(pad, false);
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(venster.stamboom()->stamboompad, pad);
    for (TFrmStamboomZoeker *z : open)
        z->close();
    // Deferred deletions wait for an event loop, which the test body does not run, so they are
    // carried out here before the count.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zoekers().empty());
}
