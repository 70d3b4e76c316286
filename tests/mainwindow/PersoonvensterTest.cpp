// The person display on a real tree: the edit road from a field into the tree file, the yes/no
// and sex controls, read-only mode, the build's log lines and header words, the caption and the
// status bar.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "foundation/ui/nsKleurkiezer.h"
#include "genealogy/nsHoofdvensterTeksten.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>

namespace {
class Persoonvenster : public Hoofdvenster {
protected:
    Persoonvenster() {
        persoonweergave = new ClsPersoonvenster(venster);
        venster.zetWeergave(persoonweergave);
        venster.zetVeldModel(&echtModel);
    }
    // The mode, the settings and the colour chooser are global. The chooser matters most: a test
    // installs a lambda that refers to its own local variables, which are gone by now.
    ~Persoonvenster() override {
        alleenLezenModus = false;
        nsPersoonvenster::toonTestinformatie = false;
        nsInstellingen::PreferencesScreenMain::AutomaticTab = false;
        nsKleurkiezer::zetKiezer(nullptr);
    }
    // Opens a tree of Anna and Bert in the shown, active window; Bert is current.
    void open() {
        venster.openStamboom(maakBoom("Familie.kwst"), false);
        ASSERT_NE(huidigPersoonModel, nullptr);
        venster.show();
        // Qt gives keyboard focus to a field in the active window, so betreed and tab depend on
        // this.
        QApplication::setActiveWindow(&venster);
        QApplication::processEvents();
    }
    // Looks for the object name and the type together. A miss is reported with the name, but the
    // EXPECT does not end the test and the caller gets the null pointer.
    template <typename T = QWidget> T *veld(const char *naam) {
        T *w = venster.findChild<T *>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    // Focus to the field, as a Tab or a click would give it.
    void betreed(const char *naam) {
        veld(naam)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The key goes to the widget that has the focus, so a call to betreed has to come first.
    void tab() {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(venster.focusWidget(), &toets);
        QApplication::processEvents();
    }
    // Press and release at the same point inside the widget. The release carries an empty button
    // set, because by then no button is held down.
    void klik(QWidget *w) {
        const QPointF p(2, 2);
        QMouseEvent in(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent uit(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, {}, {});
        QApplication::sendEvent(w, &in);
        QApplication::sendEvent(w, &uit);
    }
    // The raw bytes of the person file in the tree's work folder. Comparing them before and after
    // an action shows whether anything was written; a file that can't be opened gives an empty
    // array.
    QByteArray personenbestand() const {
        QFile f(venster.stamboom()->werkmap + QStringLiteral("persoon.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads the stored record instead of the label, so the display and the data are checked apart.
    // The id must exist, as the result of the lookup is used directly.
    quint8 geslacht(quint32 id) const { return venster.stamboom()->personenlijst.zoekOpId(id)->record.geslacht; }

    ClsHuidigePersoonVeldModel echtModel;
    ClsPersoonvenster *persoonweergave = nullptr;
};
} // namespace

TEST_F(Persoonvenster, EenAchternaamMetTabStaatMeteenInDeStamboomEnNaHeropenenInDeKop) {
    open();
    EXPECT_EQ(veld<QLineEdit>("_SURN")->text(), "Bakker");
    EXPECT_EQ(veld<QLineEdit>("_NAMEFIRS")->text(), "Bert");
    betreed("_SURN");
    veld<QLineEdit>("_SURN")->setText("Visser");
    // Leaving the field is what stores the name; setText alone does not stand for a finished edit.
    tab();
    EXPECT_EQ(venster.focusWidget()->objectName(), "_NAMEPREF");
    EXPECT_EQ(achternaam(bert), "Visser");
    EXPECT_TRUE(venster.windowTitle().endsWith(" - Bert Visser")) << venster.windowTitle().toStdString();
    EXPECT_EQ(veld<QLineEdit>("_SURN")->text(), "Visser");

    const QString pad = venster.stamboom()->stamboompad;
    // Saved, closed and opened again, so the last check reads the name from the tree file and not
    // from what the window still held.
    venster.MitOpslaanClick();
    venster.sluitStamboom(false);
    venster.openStamboom(pad, false);
    EXPECT_EQ(veld<QLineEdit>("_SURN")->text(), "Visser");
}

TEST_F(Persoonvenster, AlleenSpatiesErbijOfAlleenLezenSlaatNietsOp) {
    open();
    const QByteArray voor = personenbestand();
    betreed("_SURN");
    // Two spaces at the end do not count as a change: the file must stay the same byte for byte.
    veld<QLineEdit>("_SURN")->setText("Bakker  ");
    tab();
    EXPECT_EQ(personenbestand(), voor);

    // The mode is switched on while the tree is already open, so the display has to look at it at
    // the moment of the edit and not just when the tree is opened.
    alleenLezenModus = true;
    betreed("_SURN");
    veld<QLineEdit>("_SURN")->setText("Smit");
    // A click flips a check box by itself, so the display must set it back to the stored value for
    // the check below to hold.
    veld<QCheckBox>("_PRIV")->click();
    tab();
    EXPECT_EQ(achternaam(bert), "Bakker");
    EXPECT_FALSE(veld<QCheckBox>("_PRIV")->isChecked());
    EXPECT_EQ(personenbestand(), voor);
    EXPECT_FALSE(veld<QAction>("MenuBewerkenPlak")->isEnabled());
    // The save action follows the mode once the menu state is worked out again.
    persoonweergave->werkMenuStatusBij();
    EXPECT_FALSE(veld<QAction>("ActBestandSave")->isEnabled());
}

TEST_F(Persoonvenster, DoopEnBegrafenisregelsNaarInstellingEnGegevens) {
    open();
    namespace sm = nsInstellingen::PreferencesScreenMain;
    // The fixture does not reset this setting, so the test keeps the old value and puts it back at
    // the end.
    const bool oud = sm::ShowBaptismAndBurialDate;
    // The baptism line shows when the setting is on, or when there is a baptism place and no birth
    // date. So "Leiden" without a birth date shows it, and the same place with 1-1-1900 hides it.
    const struct {
        bool altijd;
        const char *geboorte, *doopplaats;
        bool doopZichtbaar;
    } gevallen[] = {{false, "", "", false},
                    {false, "", "Leiden", true},
                    {false, "1-1-1900", "Leiden", false},
                    {true, "1-1-1900", "", true}};
    for (const auto &g : gevallen) {
        sm::ShowBaptismAndBurialDate = g.altijd;
        veld<QLineEdit>("_BIRTDATE")->setText(g.geboorte);
        veld<QLineEdit>("_BAPTPLAC")->setText(g.doopplaats);
        persoonweergave->schikKopregels();
        // isHidden looks at the widget's own state; isVisible would also be false because of a
        // hidden parent.
        EXPECT_EQ(!veld("_BAPTDATE")->isHidden(), g.doopZichtbaar) << g.geboorte << ' ' << g.doopplaats;
        EXPECT_EQ(!veld("LblGedooptTe")->isHidden(), g.doopZichtbaar);
        // The burial line follows the setting alone, whatever the birth and baptism fields hold.
        EXPECT_EQ(!veld("_BURIDATE")->isHidden(), g.altijd);
    }
    sm::ShowBaptismAndBurialDate = oud;
}

TEST_F(Persoonvenster, EenLegeStamboomToontAlleenHetLegePaneel) {
    // The window is not shown in this test. The checks on the panels still work, because isHidden
    // does not depend on the window being on screen.
    venster.openStamboom(maakBoom("Leeg.kwst", false, false), false);
    persoonweergave->werkMenuStatusBij();
    EXPECT_FALSE(venster.findChild<QWidget *>("PnlInvisible")->isHidden());
    EXPECT_TRUE(venster.findChild<QWidget *>("PnlAlignRechts")->isHidden());
    EXPECT_TRUE(venster.findChild<QWidget *>("PnlLinks")->isHidden());
    EXPECT_FALSE(veld<QAction>("ActBestandSave")->isEnabled());
}

TEST_F(Persoonvenster, GeslachtDrieKeerGekliktRondEnElkeKeerOpgeslagen) {
    open();
    auto *sex = veld<QLabel>("_SEX");
    ASSERT_EQ(sex->text(), "M/V"); // the test tree leaves the sex open
    // The clicks go round from open to man (1), woman (0) and back to open (2). The order of the
    // clicks is therefore not the order of the stored numbers.
    const struct {
        const char *tekst;
        quint8 waarde;
    } stappen[] = {{"Man", 1}, {"Vrouw", 0}, {"M/V", 2}};
    for (const auto &s : stappen) {
        klik(sex);
        EXPECT_EQ(sex->text(), s.tekst);
        EXPECT_EQ(geslacht(bert), s.waarde) << s.tekst;
    }
    // The sex menu sets it by the item's Tag.
    veld<QAction>("_FEMA")->trigger();
    // The third click left 2 in the record, so the 0 found here comes from the menu item.
    EXPECT_EQ(geslacht(bert), 0);
}

TEST_F(Persoonvenster, VinkvakjesSlaanBijKlikkenOpDeOpbouwNiet) {
    open();
    auto *priv = veld<QCheckBox>("_PRIV");
    priv->click();
    EXPECT_TRUE(venster.stamboom()->personenlijst.zoekOpId(bert)->record.heeftVlag(ePersoonVlag::Prive));
    EXPECT_TRUE(priv->isChecked());
    // Taken after the click has been stored, so that a write during the two steps below would show
    // up as a difference.
    const QByteArray na = personenbestand();
    // Another person's build sets the box by the model and stores nothing.
    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_FALSE(priv->isChecked());
    venster.gaNaarPersoon(bert, 1, true);
    EXPECT_TRUE(priv->isChecked());
    EXPECT_EQ(personenbestand(), na);
}

TEST_F(Persoonvenster, KleurknopMetShiftZonderDialoogEnAfgebrokenDialoogSlaatNietsOp) {
    open();
    int gevraagd = 0;
    bool bevestig = false;
    // Takes the place of the colour dialog. It fills in a colour even when it answers false, so
    // the first click shows that the display drops the colour of a cancelled choice. bevestig is
    // captured by reference, so changing it later changes the answer.
    nsKleurkiezer::zetKiezer([&](QWidget *, qint32 &kleur) {
        ++gevraagd;
        kleur = 0x0000FF;
        return bevestig;
    });
    const QByteArray voor = personenbestand();
    persoonweergave->ButKleurClick(false);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(personenbestand(), voor);
    bevestig = true;
    persoonweergave->ButKleurClick(false);
    const auto &r = venster.stamboom()->personenlijst.zoekOpId(bert)->record;
    EXPECT_TRUE(r.heeftVlag(ePersoonVlag::Kleur));
    EXPECT_EQ(r.kleur, 0x0000FF);
    // With true, as for a click with Shift, the colour flag is cleared without asking: the count
    // stays at 2.
    persoonweergave->ButKleurClick(true);
    EXPECT_EQ(gevraagd, 2);
    EXPECT_FALSE(venster.stamboom()->personenlijst.zoekOpId(bert)->record.heeftVlag(ePersoonVlag::Kleur));
}

TEST_F(Persoonvenster, NavigatieSneltoetsenAlleenBuitenEenTekstveld) {
    // The action is made before the tree is opened and carries the object name by which the
    // display has to find it. The window owns it.
    auto *vorige = new QAction(&venster);
    vorige->setObjectName("MenuVensterGanaarVorige");
    venster.addAction(vorige);
    open();
    // In a text field Ctrl+Left moves the cursor by a word, so the shortcut is taken off the
    // action there. It comes back on the check box and goes again in the note field.
    betreed("_SURN");
    EXPECT_TRUE(vorige->shortcut().isEmpty());
    betreed("_PRIV");
    EXPECT_EQ(vorige->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    betreed("_NOTE");
    EXPECT_TRUE(vorige->shortcut().isEmpty());
}

TEST_F(Persoonvenster, AutomatischTabbladBijKopvelden) {
    open();
    // Each row sets the page first and then enters the field. With the setting on, _SURN goes from
    // page 4 to 0 and _DEATPLAC from 0 to 3, while _BAPTPLAC2 is already on its page 1. With the
    // setting off, _CODE leaves page 4 in place.
    const struct {
        bool aan;
        const char *veld;
        int begin, eind;
    } gevallen[] = {{true, "_SURN", 4, 0}, {true, "_BAPTPLAC2", 1, 1}, {false, "_CODE", 4, 4},
                    {true, "_DEATPLAC", 0, 3}};
    for (const auto &g : gevallen) {
        nsInstellingen::PreferencesScreenMain::AutomaticTab = g.aan;
        venster.PageMain->setCurrentIndex(g.begin);
        betreed(g.veld);
        EXPECT_EQ(venster.PageMain->currentIndex(), g.eind) << g.veld;
    }
    // The page that was opened by itself is also stored as the current one; 3 is where the last
    // row ended.
    EXPECT_EQ(nsProgrammaSettings::MainScreen::TabCurrent, 3);
}

TEST_F(Persoonvenster, TweedeDoopveldToontHetDoopveld) {
    open();
    // Two fields show the same baptism place. An edit in the second must reach the first as well,
    // without a new build of the window by the test.
    betreed("_BAPTPLAC2");
    veld<QLineEdit>("_BAPTPLAC2")->setText("Leiden");
    tab();
    EXPECT_EQ(veld<QLineEdit>("_BAPTPLAC")->text(), "Leiden");
    EXPECT_EQ(veld<QLineEdit>("_BAPTPLAC2")->text(), "Leiden");
}

TEST_F(Persoonvenster, OpbouwLogtInVolgordeEnZetDeKopwoorden) {
    open();
    nsPersoonvenster::toonTestinformatie = true;
    // Emptied after opening, so that the lines found below belong to the step to Anna.
    log.wis();
    venster.gaNaarPersoon(anna, 1, true);
    QStringList regels;
    // Keeps the build lines and the lines that end in at least 30 dashes. The check against 31
    // dashes further down sets the upper limit, so the closing rule has exactly 30.
    for (const QString &r : log.regels())
        if (r.contains("Venster opbouwen") || r.endsWith(QString(30, '-')))
            regels << r;
    ASSERT_EQ(regels.size(), 3);
    EXPECT_TRUE(regels[0].endsWith(QStringLiteral("Venster opbouwen: start (persoon %1)").arg(anna)));
    EXPECT_TRUE(regels[1].endsWith("Venster opbouwen: gereed"));
    EXPECT_FALSE(regels[2].endsWith(QString(31, '-')));
    EXPECT_EQ(venster.stamboom()->kopregel().huidigePersoon(), anna);
    EXPECT_EQ(venster.stamboom()->kopregel().aantalPersonen(), 2u);
    // The flag must be down again after the build, or later edits would still be taken for
    // filling.
    EXPECT_FALSE(nsKwendel::bezigMetVullen);

    nsPersoonvenster::toonTestinformatie = false;
    log.wis();
    venster.gaNaarPersoon(bert, 1, true);
    for (const QString &r : log.regels())
        EXPECT_FALSE(r.contains("Venster opbouwen"));
}

TEST_F(Persoonvenster, VolgendeVenstersVerversenNaarCodeEnActievePersonenlijst) {
    open();
    QObject lijst;
    int ververst = 0;
    // The list keeps a pointer to lijst and a lambda that refers to ververst, both local to this
    // test. That is why the list is emptied before the test ends.
    nsKwendel::openVensters.registreer(2, &lijst, [&] { ++ververst; });
    venster.stamboom()->personenlijstvensterActief = 1;
    // While the user works in the person list, code 0 leaves it alone and code 3 refreshes it all
    // the same. With the flag back at 0, code 0 refreshes it too, so the count goes 0, 1, 2.
    persoonweergave->bouwVensterOp(false, 0, true);
    EXPECT_EQ(ververst, 0);
    persoonweergave->bouwVensterOp(false, 3, true);
    EXPECT_EQ(ververst, 1);
    venster.stamboom()->personenlijstvensterActief = 0;
    persoonweergave->bouwVensterOp(false, 0, true);
    EXPECT_EQ(ververst, 2);
    nsKwendel::openVensters.leeg();
}

TEST_F(Persoonvenster, StatusbalkEnFamiliegrids) {
    open();
    const QString id = venster.StatusBar->findChild<QLabel *>("ID")->text();
    EXPECT_EQ(id, QStringLiteral("Intern#: %1").arg(bert));
    EXPECT_TRUE(venster.StatusBar->findChild<QLabel *>("Info")->text().isEmpty());
    // Asking for ClsHtmlGrid and the name together also fails when a widget has the right name but
    // another type.
    for (const char *naam : {"GrdOuder", "GrdPartner", "GrdKind", "GrdGezin", "GrdLevensloop", "GrdGetuigen",
                             "GrdHuwGetuigen", "GrdOvlGetuigen", "GrdWasGetuige", "GrdFeit", "GrdVerwanten",
                             "GrdVerwantenLeft", "GrdVerwantenRight", "GrdGroep", "GrdGroepPersonen"})
        EXPECT_NE(venster.findChild<ClsHtmlGrid *>(naam), nullptr) << naam;
    EXPECT_TRUE(venster.findChild<QLabel *>("PanelPersonenKinderenKop")->text().contains("Kinderen"));
}

TEST(HoofdvensterTeksten, TitelNummerEnVoorvoegsel) {
    using namespace nsHoofdvensterTeksten;
    // A first argument of 1 gives no prefix, and neither does the name KWENDEL; with 2, another
    // name is put in brackets with a space after it.
    EXPECT_EQ(titelvoorvoegsel(1, "Werk"), "");
    EXPECT_EQ(titelvoorvoegsel(2, "KWENDEL"), "");
    EXPECT_EQ(titelvoorvoegsel(2, "Werk"), "[Werk] ");
    // Negative numbers are shown without their sign, so -5 becomes " [5]". The lowest one here
    // gives dots, while one higher is still written out. Zero gives " [1]" for the reference
    // person and nothing otherwise.
    const struct {
        qint64 nummer;
        bool referentie;
        const char *achtervoegsel;
    } nummers[] = {{-1073741823, false, " [...]"}, {-1073741822, false, " [1073741822]"}, {-5, false, " [5]"},
                   {0, true, " [1]"},             {7, false, ""},                        {0, false, ""}};
    for (const auto &n : nummers)
        EXPECT_EQ(nummerAchtervoegsel(n.nummer, n.referentie), n.achtervoegsel) << n.nummer;
    // The empty middle part must not leave a double space between Jan and Visser; filled with "de"
    // it gets a space on both sides.
    Titelgegevens g{"", "/data/", "Familie.kwst", 12, "Jan", "", "Visser", 0, false};
    EXPECT_EQ(venstertitel(g), "/data/Familie.kwst (12 personen) - Jan Visser");
    g.tussenvoegsel = "de";
    EXPECT_EQ(venstertitel(g), "/data/Familie.kwst (12 personen) - Jan de Visser");
}

TEST(HoofdvensterTeksten, MomentenEnKinderkop) {
    using namespace nsHoofdvensterTeksten;
    const ClsDatum datum = ClsDatum::leesTekst(u"3-5-1990", false);
    ClsTijd tijd;
    tijd.leesTekst(u"12:30");
    // The expected date is made with the same formatting call, so the checks are about how the
    // parts are joined and not about the date style.
    const QString d = datum.alsTekst(eDatumStijl::Numeriek, false, true);
    // An empty time is left out, and 2 as the last argument adds the GEDCOM mark after two spaces.
    // Without a date the result is empty, even when a time is given.
    EXPECT_EQ(moment("Toegevoegd", datum, {}, 1), "Toegevoegd " + d);
    EXPECT_EQ(moment("Toegevoegd", datum, tijd, 2), "Toegevoegd " + d + " 12:30  (GEDCOM)");
    EXPECT_EQ(moment("Toegevoegd", {}, tijd, 2), "");
    // The number appears when it is above zero in these cases; 0 gives the bare word without
    // brackets.
    EXPECT_EQ(kinderenKop(true, 12), "Kinderloos (12)");
    EXPECT_EQ(kinderenKop(false, 0), "Kinderen");
}

namespace {
// A window that follows the current person itself.
class Volger : public ClsVensterbasis {
public:
    // Notes the flag and answers true, which tells the caller that the window has dealt with the
    // new person itself.
    bool volgHuidigePersoon(bool zoek) override {
        gevolgd << zoek;
        return true;
    }
    QList<bool> gevolgd;
};
} // namespace

TEST_F(Persoonvenster, EenVolgendVensterKrijgtDePersoonMetZoekvlag) {
    open();
    Volger kalender;
    int ververst = 0;
    nsKwendel::openVensters.registreer(4, &kalender, [&] { ++ververst; });
    // The last argument arrives as the search flag, so this build gives false and the step to Anna
    // gives true. Because the window answered true both times, its registered refresh is not
    // called.
    persoonweergave->bouwVensterOp(false, 1, false);
    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_EQ(kalender.gevolgd, QList<bool>({false, true}));
    EXPECT_EQ(ververst, 0);
    // kalender and ververst are local, so the list must let go of them before the test returns.
    nsKwendel::openVensters.leeg();
}
