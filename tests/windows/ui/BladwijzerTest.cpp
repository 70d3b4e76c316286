// The bookmark dialog: a caption that follows the description, its own caption, the colour.
#include "windows/ui/TDlgBladwijzer.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/nsGenealogieHaken.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Holds a database with one person, id 7, and points the description hook at the member naam, so a
// test renames the person by assigning naam. The hook and the active pointer are global and refer
// to this fixture, so TearDown has to clear both.
class Bladwijzer : public ::testing::Test {
protected:
    void SetUp() override {
        auto *p = new ClsPersoon;
        p->record.id = 7;
        database.personenlijst.voegToe(p);
        actieveDatabase.store(&database);
        nsGenealogieHaken::persoonOmschrijving = [this](const ClsPersoon &p) {
            return p.recordId() == 7 ? naam : QString();
        };
    }
    void TearDown() override {
        actieveDatabase.store(nullptr);
        nsGenealogieHaken::persoonOmschrijving = nullptr;
    }
    ClsDatabase database{QStringLiteral("/tmp/geen/Boom.kwst"), 1};
    QString naam = QStringLiteral("Jan Jansen (1900-1980)");
};

} // namespace

TEST_F(Bladwijzer, OmschrijvingVolgtDeNaamEigenTitelBlijft) {
    TDlgBladwijzer dialoog;
    // The last field says whether the caption follows the person's description. Here it is set, so
    // "Jan Jansen (oud)" gives way to the current naam, in the record itself as well as in the
    // edit field.
    ClsBladwijzer volgt{7, QStringLiteral("Jan Jansen (oud)"), 0x0000FF, true, true};
    naam = QStringLiteral("Jan Janssen (1900-1980)");
    dialoog.toonBladwijzer(volgt);
    EXPECT_EQ(volgt.tekst, naam);
    EXPECT_EQ(dialoog.EdtBeschrijving->text(), naam);

    ClsBladwijzer eigen{7, QStringLiteral("Opa"), 0, false, false};
    dialoog.toonBladwijzer(eigen);
    EXPECT_EQ(dialoog.EdtBeschrijving->text(), QStringLiteral("Opa"));
    EXPECT_EQ(eigen.tekst, QStringLiteral("Opa"));

    const ClsBladwijzer gelezen = dialoog.leesBladwijzer();
    // Not everything shown is read back: eigen went in with id 7 and a last field of false, and
    // the result has 0 and true.
    EXPECT_EQ(gelezen, (ClsBladwijzer{0, QStringLiteral("Opa"), 0, false, true}));
}

TEST_F(Bladwijzer, AnnuleerInDeKleurkeuzeHoudtDeKleur) {
    TDlgBladwijzer dialoog;
    ClsBladwijzer b{7, QStringLiteral("Opa"), 0x00FF00, true, false};
    dialoog.toonBladwijzer(b);
    // The colour dialog is modal inside the click, so its answer has to be queued first.
    QTimer::singleShot(0, [&] { dialoog.ColorDialog->reject(); });
    dialoog.ButColor->click();
    EXPECT_EQ(dialoog.kleur, 0x00FF00);
    QTimer::singleShot(0, [&] {
        dialoog.ColorDialog->setCurrentColor(QColor(255, 0, 0));
        dialoog.ColorDialog->accept();
    });
    dialoog.ButColor->click();
    // Red sits in the lowest byte: QColor(255, 0, 0) is kept as 0x0000FF and not as 0xFF0000.
    EXPECT_EQ(dialoog.kleur, 0x0000FF);
    EXPECT_EQ(dialoog.leesBladwijzer().nietVerwijderen, true);
}

TEST_F(Bladwijzer, EigenKleurenBlijvenVoorDeVolgendeDialoog) {
    {
        // The inner block destroys this dialog before the second one is made, so the colour has to
        // be kept somewhere that outlives it.
        TDlgBladwijzer eerste;
        QTimer::singleShot(0, [&] {
            QColorDialog::setCustomColor(3, QColor(0x12, 0x34, 0x56));
            eerste.ButAnnuleer->click();
        });
        eerste.ShowModal();
    }
    // Qt holds the custom colours for the whole program. Without this overwrite the second dialog
    // would find the colour in place anyway, and the test would prove nothing.
    QColorDialog::setCustomColor(3, Qt::white);
    TDlgBladwijzer tweede;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QColorDialog::customColor(3), QColor(0x12, 0x34, 0x56));
        tweede.ButAnnuleer->click();
    });
    EXPECT_EQ(tweede.ShowModal(), nsModaal::Annuleer);
}
