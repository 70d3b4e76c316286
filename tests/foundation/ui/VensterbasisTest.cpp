// The window base: scaling from the design size by the font-size preference, the read-only mode
// of edit controls, keeping windows on screen, and the style rules.
#include "foundation/ui/ClsVensterbasis.h"

#include "foundation/ui/nsStyle.h"
#include "settings/nsInstellingen.h"
#include "storage/AlleenLezenModus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window designed at font size 10 with controls at fixed places.
class OntwerpVenster : public ClsVensterbasis {
public:
    // The font size in force while this constructor runs decides the geometry a test sees, so the
    // scaling tests set FontSize before they build the window.
    explicit OntwerpVenster(eRandstijl rand) {
        setRandstijl(rand);
        setClientGrootte(300, 200);
        knop = new QLabel("Naam", this);
        knop->setGeometry(13, 10, 75, 25);
        groep = new QGroupBox("Groep", this);
        groep->setGeometry(10, 50, 200, 100);
        inGroep = new QLabel("Binnen", groep);
        inGroep->setGeometry(5, 20, 50, 15);
        invoer = new QLineEdit(this);
        combo = new QComboBox(this);
        combo->setEditable(true);
        // Must stay the last call: the scaled geometry the tests expect is there as soon as the
        // constructor returns, so each control needs its design place by now.
        opbouwGereed();
    }
    QLabel *knop;
    QGroupBox *groep;
    QLabel *inGroep;
    QLineEdit *invoer;
    QComboBox *combo;
};

class VensterbasisTest : public ::testing::Test {
protected:
    // The preference and the mode are globals that outlive the window. Putting them back here,
    // which also happens after a failed check, keeps one test's font size or read-only mode out of
    // the next.
    ~VensterbasisTest() override {
        nsInstellingen::PreferencesMain::FontSize = 12;
        alleenLezenModus = false;
    }
};

// Font size and design size are both 10, a factor of 1, so places, sizes and the stored font size
// come out as they were set.
TEST_F(VensterbasisTest, AtTheDesignSizeNothingMoves) {
    nsInstellingen::PreferencesMain::FontSize = 10;
    OntwerpVenster venster(eRandstijl::Dialoog);
    EXPECT_EQ(venster.knop->geometry(), QRect(13, 10, 75, 25));
    EXPECT_EQ(venster.size(), QSize(300, 200));
    EXPECT_EQ(venster.ontwerpLettergrootte, 10);
}

TEST_F(VensterbasisTest, AtTwelvePositionsGrowByARoundedUpFifth) {
    nsInstellingen::PreferencesMain::FontSize = 12;
    OntwerpVenster venster(eRandstijl::Dialoog);
    EXPECT_EQ(venster.knop->geometry(), QRect(16, 12, 90, 30)); // 13 * 1.2 = 15.6 gives 16
    // A control in a group is placed relative to that group and is scaled once by itself: 5, 20,
    // 50, 15 times 1.2 gives 6, 24, 60, 18. Scaling it again along with its group would give more
    // than 7 for the left side.
    EXPECT_EQ(venster.inGroep->geometry(), QRect(6, 24, 60, 18));
    EXPECT_EQ(venster.size(), QSize(360, 240));
    // After scaling the field holds the font size the geometry now fits, 12, and no longer the 10
    // of the design.
    EXPECT_EQ(venster.ontwerpLettergrootte, 12);
}

// With Aanpasbaar the controls grow as in a dialog, but the window stays at 300 by 200 instead of
// becoming 360 by 240.
TEST_F(VensterbasisTest, ASizeableWindowKeepsItsClientSize) {
    nsInstellingen::PreferencesMain::FontSize = 12;
    OntwerpVenster venster(eRandstijl::Aanpasbaar);
    EXPECT_EQ(venster.size(), QSize(300, 200));
    EXPECT_EQ(venster.knop->geometry(), QRect(16, 12, 90, 30));
}

TEST_F(VensterbasisTest, ControlsInALayoutAreLeftToTheLayout) {
    nsInstellingen::PreferencesMain::FontSize = 12;
    ClsVensterbasis venster;
    auto *vak = new QVBoxLayout(&venster);
    auto *label = new QLabel("Naam");
    vak->addWidget(label);
    // A hand-set place that scaling would change, 13 to 16 and 50 to 60. No events are processed
    // before the check, so the layout does not overwrite it either.
    label->setGeometry(13, 13, 50, 20);
    venster.schaalBesturingselementen();
    EXPECT_EQ(label->geometry(), QRect(13, 13, 50, 20));
}

TEST_F(VensterbasisTest, ReadOnlyModeReachesEditsLabelsAndBoxesInGroups) {
    alleenLezenModus = true;
    OntwerpVenster venster(eRandstijl::Dialoog);
    auto *memo = new QPlainTextEdit(&venster);
    auto *vink = new QCheckBox("Vink", venster.groep);
    auto *keuze = new QRadioButton("Keuze", &venster);
    // The mode is read from alleenLezenModus, so this one call both locks and unlocks. It is
    // needed here because the memo, check box and radio button were added after opbouwGereed().
    venster.zetAlleenLezen(&venster);
    EXPECT_TRUE(venster.invoer->isReadOnly());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(venster.knop->isEnabled());
    EXPECT_FALSE(venster.inGroep->isEnabled());
    EXPECT_FALSE(vink->isEnabled());
    EXPECT_FALSE(keuze->isEnabled());
    // The group must stay enabled: Qt reports the children of a disabled widget as disabled too,
    // so only this shows that the label and the check box inside were reached themselves.
    EXPECT_TRUE(venster.groep->isEnabled());
    EXPECT_FALSE(venster.combo->lineEdit()->isReadOnly()); // combo boxes are not touched
    alleenLezenModus = false;
    venster.zetAlleenLezen(&venster);
    EXPECT_FALSE(venster.invoer->isReadOnly());
    EXPECT_TRUE(venster.inGroep->isEnabled());
}

// A field read-only by design (a question's text) stays read-only, without a caret, when the
// read-only mode goes off; the fields the mode made read-only become editable again.
TEST_F(VensterbasisTest, ADesignReadOnlyFieldStaysReadOnlyWithoutACaret) {
    // Two fields are made read-only before opbouwGereed() and one is left editable, so the base
    // has to tell the design's choice from what the mode does later.
    struct Vraag : ClsVensterbasis {
        Vraag() {
            tekst = new QPlainTextEdit("Vraag", this);
            tekst->setReadOnly(true);
            regel = new QLineEdit("Regel", this);
            regel->setReadOnly(true);
            invoer = new QLineEdit(this);
            opbouwGereed();
        }
        QPlainTextEdit *tekst;
        QLineEdit *regel, *invoer;
    };
    // Built once with the mode off and once with it on. In the second pass the window starts out
    // locked, and the design's own read-only fields must still be recognised when the mode goes
    // off.
    for (const bool modusBijOpbouw : {false, true}) {
        SCOPED_TRACE(modusBijOpbouw);
        alleenLezenModus = modusBijOpbouw;
        Vraag venster;
        alleenLezenModus = true;
        venster.zetAlleenLezen(&venster);
        EXPECT_TRUE(venster.invoer->isReadOnly());
        alleenLezenModus = false;
        venster.zetAlleenLezen(&venster);
        EXPECT_TRUE(venster.tekst->isReadOnly());
        EXPECT_FALSE(venster.tekst->textInteractionFlags() & Qt::TextEditable);
        // Selecting by keyboard makes Qt show a text cursor in a read-only text, so clearing the
        // editable flag alone would not be enough.
        EXPECT_FALSE(venster.tekst->textInteractionFlags() & Qt::TextSelectableByKeyboard); // no caret
        EXPECT_TRUE(venster.regel->isReadOnly());
        EXPECT_FALSE(venster.invoer->isReadOnly());
    }
}

TEST_F(VensterbasisTest, AWindowOffTheScreenIsMovedBackOntoIt) {
    ClsVensterbasis venster;
    venster.resize(200, 100);
    venster.move(-5000, -5000);
    venster.maakZichtbaar();
    EXPECT_GE(venster.frameGeometry().left(), 0);
    EXPECT_GE(venster.frameGeometry().top(), 0);
    // A place that is already on the screen must come back unchanged; the correction may not shift
    // windows that need none.
    venster.move(40, 50);
    venster.maakZichtbaar();
    EXPECT_EQ(venster.pos(), QPoint(40, 50));
}

TEST_F(VensterbasisTest, StyleRules) {
    nsInstellingen::PreferencesMain::FontSize = 12;
    EXPECT_EQ(nsStyle::letterGrootte(), 12);
    EXPECT_EQ(nsStyle::letterHoogte(), -12);
    EXPECT_DOUBLE_EQ(nsStyle::schaalFactor(), 1.2);
    EXPECT_EQ(nsStyle::vasteGrootte(), 14);
    EXPECT_EQ(nsStyle::celhoogte(12, 96), 16);
    EXPECT_EQ(nsStyle::schaalOmhoog(13, 12, 10), 16);
    EXPECT_EQ(nsStyle::schaalOmhoog(10, 12, 10), 12);
    // Rounding goes up towards positive infinity, not away from zero: -15.6 becomes -15, while
    // 15.6 becomes 16.
    EXPECT_EQ(nsStyle::schaalOmhoog(-13, 12, 10), -15);
    ClsVensterbasis venster;
    auto *raster = new QTableWidget(3, 3, &venster);
    nsStyle::pasLettergrootteToe(&venster);
    EXPECT_EQ(raster->verticalHeader()->defaultSectionSize(), 20);
    QWidget control;
    // The height comes before the width in the arguments: 1, 2, 3, 4 gives left 1, top 2, height 3
    // and width 4, while QRect takes the width first.
    nsStyle::zetGrenzen(&control, 1, 2, 3, 4);
    EXPECT_EQ(control.geometry(), QRect(1, 2, 4, 3));
}

} // namespace
