// The notes import dialog: the path made whole, refusals that keep it open, the chosen file's extension.
#include "windows/ui/TDlgAantekeningImport.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

// The test drives the dialog through its own buttons and edit field. Its clicks are queued with a
// zero timer, so they run inside the event loop of ShowModal, which blocks until the dialog is
// accepted. Messages are collected by the scripted question dialog and checked afterwards, in the
// order in which they were shown. The second test needs no modal loop: it replaces the static
// kiesBestand hook and sets it back to null at its end.
TEST(AantekeningImportDialoog, WeigertEnBlijftOpenAanvaardtMetKwst) {
    TijdelijkeMap map;
    QFile(map.pad("Ander.kwst")).open(QIODevice::WriteOnly);
    ClsGescripteVraagDialoog vragen;
    TDlgAantekeningImport dialoog;
    QTimer::singleShot(0, [&] {
        dialoog.OKKnop->click();
        dialoog.edtImportbestand->setText(map.pad("Geen"));
        dialoog.OKKnop->click();
        EXPECT_TRUE(dialoog.isVisible());
        // No Ander.ged exists on disk, only Ander.kwst, so acceptance shows that the extension is
        // replaced before the file is looked for.
        dialoog.edtImportbestand->setText(map.pad("Ander.ged"));
        dialoog.OKKnop->click();
    });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::OK);
    EXPECT_EQ(dialoog.importbestand, map.pad("Ander.kwst"));
    EXPECT_EQ(dialoog.edtImportbestand->text(), map.pad("Ander.kwst"));
    ASSERT_EQ(vragen.getoond().size(), 2);
    EXPECT_EQ(vragen.getoond()[0].tekst, QStringLiteral("Bestandsnaam ontbreekt of is onjuist"));
    EXPECT_EQ(vragen.getoond()[1].tekst, QStringLiteral("Bestand bestaat niet"));
}

TEST(AantekeningImportDialoog, GekozenBestandKrijgtEenKleineExtensieAnnuleerLaatHetVeld) {
    TDlgAantekeningImport dialoog;
    TDlgAantekeningImport::kiesBestand = [](QWidget *, const QString &) { return QStringLiteral("/x/Boom.KWST"); };
    dialoog.butImportbestand->click();
    EXPECT_EQ(dialoog.edtImportbestand->text(), QStringLiteral("/x/Boom.kwst"));
    // An empty path is what a cancelled choice gives; the field must keep its earlier text.
    TDlgAantekeningImport::kiesBestand = [](QWidget *, const QString &) { return QString(); };
    dialoog.butImportbestand->click();
    EXPECT_EQ(dialoog.edtImportbestand->text(), QStringLiteral("/x/Boom.kwst"));
    TDlgAantekeningImport::kiesBestand = nullptr;
}
