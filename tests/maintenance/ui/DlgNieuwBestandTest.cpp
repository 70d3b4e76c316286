// The new-file dialog as the user sees it: its modes, the OK button, and a refusal keeping it open.
#include "maintenance/ui/TDlgNieuwBestand.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendelFolder.h"
#include "support/QStringAfdruk.h"
#include "settings/nsInstellingen.h"
#include "support/TijdelijkeMap.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
// A field with nothing but spaces counts as empty. The box is unticked first, to show that the
// blank text alone keeps OK disabled, whether or not the tree was chosen.
TEST(DlgNieuwBestand, EenLeegStamboomveldZetOKUitOokZonderVinkje) {
    TDlgNieuwBestand d;
    d.metStamboomKeuze = true;
    d.stamboombestand = "/tmp/familie.kwst";
    d.show();
    EXPECT_TRUE(d.Button1->isEnabled());
    d.chkStamboom->setChecked(false);
    d.edtStamboom->setText("  ");
    EXPECT_FALSE(d.Button1->isEnabled());
}

TEST(DlgNieuwBestand, EenKlikOpHetLabelWisseltHetVinkje) {
    for (bool keuze : {true, false}) {
        TDlgNieuwBestand d;
        d.metStamboomKeuze = keuze;
        d.stamboombestand = "/tmp/familie.kwst";
        d.show();
        const bool materiaal = d.chkMateriaal->isChecked();
        // Only a release is sent, without a press before it, straight to each label. sendEvent()
        // delivers at once, so the boxes can be checked without running the event loop.
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(d.LblStamboom, &los);
        QCoreApplication::sendEvent(d.LblMateriaal, &los);
        // Without the choice the hidden box stays ticked.
        EXPECT_EQ(d.chkStamboom->isChecked(), !keuze);
        // The media box flips in both modes, while the tree box goes from ticked to unticked only
        // when the choice is offered.
        EXPECT_EQ(d.chkMateriaal->isChecked(), !materiaal);
    }
}

TEST(DlgNieuwBestand, EnkelBestandVerbergtDeMateriaalrijEnKiestGeenMap) {
    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    TDlgNieuwBestand d;
    // No extension on purpose: the dialog adds it, so "een" comes back as "een.kwst".
    d.stamboombestand = map.pad("een");
    d.alleenStamboom = true;
    d.richtIn();
    // ShowModal() blocks until the dialog closes, so the click is queued beforehand and delivered
    // by the dialog's own event loop.
    QTimer::singleShot(0, [&] { d.Button1->click(); });
    EXPECT_EQ(d.ShowModal(), nsModaal::OK);
    EXPECT_EQ(d.LblHeader->text(), "Geef locatie voor bestand");
    EXPECT_TRUE(d.edtMateriaal->isHidden());
    EXPECT_TRUE(d.chkStamboom->isHidden());
    EXPECT_EQ(d.stamboombestand, map.pad("een.kwst"));
    EXPECT_FALSE(d.materiaalGekozen);
    EXPECT_TRUE(d.stamboomGekozen);
}

TEST(DlgNieuwBestand, EenLegeMateriaalmapWordtDeBasismapMetMateriaal) {
    TDlgNieuwBestand d;
    d.stamboombestand = "/tmp/familie.kwst";
    d.show();
    // No media folder was set, so the field is filled with a default below the base folder. It
    // stays disabled until the media box is ticked.
    EXPECT_EQ(d.edtMateriaal->text(), nsKwendelFolder::basismap() + "Materiaal");
    EXPECT_EQ(d.LblHeader->text(), "Geef locatie voor de bestanden");
    EXPECT_FALSE(d.edtMateriaal->isEnabled());
    d.chkMateriaal->setChecked(true);
    EXPECT_TRUE(d.edtMateriaal->isEnabled());
}

TEST(DlgNieuwBestand, NeeOpVervangenHoudtDeDialoogOpenJaSluitMetDeMapMetSlotteken) {
    TijdelijkeMap map;
    // The file has to exist, or OK would have nothing to ask about. The temporary QFile creates it
    // empty and closes it at the end of this statement.
    QFile(map.pad("fam.kwst")).open(QIODevice::WriteOnly);
    ClsGescripteVraagDialoog vragen;
    // The scripted answers are used in order: 7 is No for the first click on OK, 6 is Yes for the
    // second.
    vragen.voegAntwoordToe(7);
    vragen.voegAntwoordToe(6);
    TDlgNieuwBestand d;
    d.stamboombestand = map.pad("fam.kwst");
    d.materiaalmap = map.pad("media");
    bool openNaNee = false;
    QTimer::singleShot(0, [&] {
        d.chkMateriaal->setChecked(true);
        d.Button1->click();
        // The second step is queued from within the first, so it runs after the first click and
        // its question are fully handled. Had No closed the dialog, openNaNee would not have
        // become true before ShowModal() returned.
        QTimer::singleShot(0, [&] {
            openNaNee = d.isVisible();
            d.Button1->click();
        });
    });
    EXPECT_EQ(d.ShowModal(), nsModaal::OK);
    EXPECT_TRUE(openNaNee);
    // One question for each click: the Yes does not lean on the earlier No.
    EXPECT_EQ(vragen.getoond().size(), 2);
    // The folder was given as "media" and comes back with a closing slash, ready to have a file
    // name put behind it.
    EXPECT_EQ(d.materiaalmap, map.pad("media/"));
    EXPECT_TRUE(d.materiaalGekozen);
}
} // namespace

// Both rows stand inside their frame and the buttons below it, at every font size.
TEST(DlgNieuwBestand, DeRijenBinnenHunKaderEnDeKnoppenEronder) {
    for (const qint32 grootte : {10, 12}) {
        // The font size is a program-wide setting, so it is set before the dialog is built and put
        // back to 12 after the loop for the tests that follow.
        nsInstellingen::PreferencesMain::FontSize = grootte;
        TDlgNieuwBestand d;
        SCOPED_TRACE(grootte);
        // geometry() is relative to the parent widget, so this comparison holds only while these
        // widgets and the frame have the same parent. contains() wants the whole rectangle inside,
        // not just an overlap.
        for (QWidget *w : std::initializer_list<QWidget *>{d.edtStamboom, d.butStamboom, d.edtMateriaal, d.butMateriaal,
                                                          d.chkMateriaal, d.LblMateriaal})
            EXPECT_TRUE(d.Bevel1->geometry().contains(w->geometry())) << w->objectName().toStdString();
        // bottom() is the last pixel row that still belongs to the frame, so the buttons must
        // start at least one row further down.
        EXPECT_GT(d.Button1->y(), d.Bevel1->geometry().bottom());
        EXPECT_LE(d.Button1->geometry().bottom(), d.height());
    }
    nsInstellingen::PreferencesMain::FontSize = 12;
}
