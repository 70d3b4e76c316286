// The HTML status bar: panels of their widths, giving way in a narrow window but never below their text.
#include "platform/ui/ClsHtmlStatusbalk.h"

#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(HtmlStatusbalk, EenSmalVensterToontDeTekstVanElkPaneelHeel) {
    QWidget venster;
    auto *indeling = new QVBoxLayout(&venster);
    auto *balk = new ClsHtmlStatusbalk({150, 150, 150, 300}, &venster);
    indeling->addWidget(balk);
    balk->zetPaneel(0, "Personen: 6");
    balk->zetPaneel(2, "Selectie: 1");
    balk->zetPaneel(3, "Aantal met naam Hanegraaf: 4");
    venster.resize(600, 60);
    venster.show();
    venster.layout()->activate();
    for (QLabel *paneel : balk->findChildren<QLabel *>()) {
        EXPECT_GE(paneel->width(), paneel->minimumSizeHint().width()) << paneel->text().toStdString();
        EXPECT_LE(paneel->geometry().right(), balk->width()) << paneel->text().toStdString();
    }
    // With room, each panel has its own width.
    venster.resize(900, 60);
    venster.layout()->activate();
    EXPECT_EQ(balk->findChild<QLabel *>("Paneel1")->width(), 150);
}
