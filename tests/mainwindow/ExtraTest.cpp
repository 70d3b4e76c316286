// The menu "Extra", the read-only switch, the view toggles, the divorce-kind Shift+click and the
// sex popup of the main window on a real tree.
#include "FamilieFixture.h"

#include "foundation/ui/TFrmVensters.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace {
class Extra : public Familie {
protected:
    // The setting is global and the first test changes it, so it is put back even when an
    // assertion ends that test early.
    ~Extra() override { nsProgrammaSettings::Main::NotAutoComplete = false; }
    QAction *item(const char *naam) { return veld<QAction>(naam); }
};
// A bare window with one input field, registered beside the main window to show that the read-only
// switch reaches other windows too.
class Lijstvenster : public ClsVensterbasis {
public:
    Lijstvenster() : invoer(new QLineEdit(this)) {}
    QLineEdit *invoer;
};
} // namespace

TEST_F(Extra, HetMenuZetDeTekstenVanZijnSchakelaars) {
    open();
    QMenu *extra = veld<QMenu>("MenuExtra");
    ASSERT_TRUE(extra->actions().contains(item("mitAutoComplete")));
    EXPECT_EQ(venster.findChildren<QAction *>("mitAutoComplete").size(), 1) << "one switch, in this menu";
    nsProgrammaSettings::Main::NotAutoComplete = true;
    // The texts are set from the settings when the menu is opened, so each change of a setting is
    // followed by a new call. A text names what choosing the item will do: with completion off it
    // offers to switch it on, with image 90 instead of 89.
    venster.MenuExtraClick();
    EXPECT_EQ(item("mitAutoComplete")->text(), "Automatisch aanvullen aanzetten");
    EXPECT_EQ(item("mitAutoComplete")->property("ImageIndex").toInt(), 90);
    nsProgrammaSettings::Main::NotAutoComplete = false;
    nsInstellingen::PreferencesPrivacy::Active = false;
    venster.MenuExtraClick();
    EXPECT_EQ(item("mitAutoComplete")->text(), "Automatisch aanvullen uitzetten");
    EXPECT_EQ(item("mitAutoComplete")->property("ImageIndex").toInt(), 89);
    EXPECT_EQ(item("MitPrivacyFilter")->text(), "Algemeen privacyfilter aanzetten");
}

TEST_F(Extra, AlleenLezenVinktHetItemEnVergrendeltDeVensters) {
    open();
    TFrmVensters lijst;
    Lijstvenster ander;
    // The switch has to reach both windows, so both are registered with the list before the first
    // click.
    lijst.meldVensterAan(&venster, eVenstersoort::Hoofdvenster);
    lijst.meldVensterAan(&ander, eVenstersoort::Personenlijst);
    QAction *schakel = item("mitReadOnly");
    EXPECT_FALSE(schakel->isChecked());
    // One handler serves both directions: the first click locks the global mode, the item and the
    // fields, the second releases them.
    venster.mitReadOnlyClick();
    EXPECT_TRUE(alleenLezenModus);
    EXPECT_TRUE(schakel->isChecked());
    EXPECT_TRUE(ander.invoer->isReadOnly());
    EXPECT_TRUE(veld<QLineEdit>("_SURN")->isReadOnly());
    EXPECT_FALSE(item("ActBestandSave")->isEnabled());
    venster.mitReadOnlyClick();
    EXPECT_FALSE(alleenLezenModus);
    EXPECT_FALSE(schakel->isChecked());
    EXPECT_FALSE(ander.invoer->isReadOnly());
    EXPECT_FALSE(veld<QLineEdit>("_SURN")->isReadOnly());
}

TEST_F(Extra, DeWeergaveschakelaarsKerenHunInstellingOmEnBouwenOpnieuw) {
    open();
    namespace sm = nsInstellingen::PreferencesScreenMain;
    // The table points at the settings themselves, so the loop can compare each one with its own
    // earlier value, whatever that was.
    const struct {
        const char *item;
        bool *instelling;
    } gevallen[] = {{"MitToonLeeftijdoverzicht", &sm::ChronologyVisible},
                    {"MitToonMateriaal", &sm::ShowImages},
                    {"MitToonNotitie", &sm::ShowNote}};
    for (const auto &g : gevallen) {
        const bool voor = *g.instelling;
        // A pending edit is stored before the rebuild.
        focus("_SURN");
        veld<QLineEdit>("_SURN")->setText("Janssen");
        item(g.item)->trigger();
        EXPECT_EQ(*g.instelling, !voor) << g.item;
        // The surname is read from the tree through the record's key, not from the input field,
        // because the field would show the new text even if nothing had been stored.
        EXPECT_EQ(venster.stamboom()->achternamen.geefTekst(
                      venster.stamboom()->personenlijst.zoekOpId(kees)->record.achternaam),
                  "Janssen");
        // The second trigger checks the way back and also leaves the global setting as the test
        // found it.
        item(g.item)->trigger();
        EXPECT_EQ(*g.instelling, voor);
    }
}

TEST_F(Extra, ShiftKlikOpUitgesprokenWistBeideSoorten) {
    open();
    // The divorce buttons sit on a page within a page, so both tab widgets are switched before the
    // clicks.
    venster.PageMain->setCurrentIndex(2);
    venster.findChild<QTabWidget *>("PageHuwelijk")->setCurrentIndex(2);
    QApplication::processEvents();
    auto *uitgesproken = veld<QRadioButton>("_DIVSPOK");
    auto *geregistreerd = veld<QRadioButton>("_DIVREG");
    klik(geregistreerd);
    ASSERT_TRUE(geregistreerd->isChecked());
    // The stored value must exist first; otherwise its absence after the Shift+click would prove
    // nothing.
    ASSERT_TRUE(huidigPersoonModel->eigenschap(0, "_DIVREG", 0));
    // The click alone would choose "Uitgesproken"; with Shift neither stays.
    klik(uitgesproken, {true, false, false});
    EXPECT_FALSE(uitgesproken->isChecked());
    EXPECT_FALSE(geregistreerd->isChecked());
    EXPECT_FALSE(huidigPersoonModel->eigenschap(0, "_DIVSPOK", 0));
    EXPECT_FALSE(huidigPersoonModel->eigenschap(0, "_DIVREG", 0));
    // Stored in the tree: the relation reads back without a divorce kind.
    huidigPersoonModel->laad(false);
    EXPECT_FALSE(huidigPersoonModel->eigenschap(0, "_DIVSPOK", 0));
}

TEST_F(Extra, DeRelatieafbeeldingOpentHetGeslachtsmenu) {
    open();
    auto *img = veld<QLabel>("imgGeslacht");
    // Qt does not pass mouse events to a disabled widget, so the label is enabled by hand before
    // the click.
    img->setEnabled(true);
    klik(img);
    auto *menu = veld<QMenu>("pupGeslacht");
    // The click has already returned while the menu is open, so the menu must be shown without
    // blocking.
    EXPECT_TRUE(menu->isVisible());
    // An open popup keeps taking mouse and keyboard input, so it is hidden before the test ends.
    menu->hide();
}
