// The report wizard offscreen, driven through its buttons: the default run, the folder and name
// checks, the way back, the index options, the overwrite question, and the style choosers.
#include "reports/ui/TDlgWizardRapport.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/nsKleurkiezer.h"
#include "foundation/ui/nsLettertypekiezer.h"
#include "reports/RapportMappen.h"
#include "support/QStringAfdruk.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {
// Clicks the report wizard through its steps as a user would, then compares the widgets, the
// messages shown and the template file written to the plugin folder with fixed expectations. The
// constructor writes a skeleton with one line of placeholders and shows the window, so a test
// begins at step 1. From there volgende moves forward, teksten gives the messages so far, and
// proloog takes the filled-in skeleton line out of Web.ksj. That file exists only after a name has
// been entered and the last button clicked, so proloog belongs at the end of a test.
class Wizardvenster : public ::testing::Test {
protected:
    Wizardvenster() {
        schrijfBestand(Skeletten::pad(7), "<sj7>_WIZBEREIK _WIZFONT _WIZFONTSIZE _WIZKLEUR _WIZ_LINK_KLEUR "
                                          "_WIZ_VISIT_KLEUR _WIZ_ACTIVE_KLEUR _WIZ_HOVER_KLEUR _WIZBGKLEUR "
                                          "_WIZTBKLEUR _WIZPAR1\n");
        venster.show();
    }
    // A click on a disabled button does nothing, so a blocked step leaves the window where it was
    // without an error here. The tests therefore check stap afterwards.
    void volgende(int keer) {
        for (int i = 0; i < keer; ++i)
            venster.WizzardVolgend->click();
    }
    // The newline is searched from the <sj7> mark on, because the block written before it has line
    // breaks of its own. The result is the line from the mark up to, but without, its newline.
    QString proloog() {
        const QString tekst = QString::fromUtf8(leesBestand(s.plugins + "Web.ksj"));
        const qsizetype begin = tekst.indexOf("<sj7>");
        return tekst.mid(begin, tekst.indexOf(u'\n', begin) - begin);
    }
    // Messages stay in the list for the whole test, oldest first: last() is the newest one, and
    // the size counts all that were shown since the window was made.
    QStringList teksten() const {
        QStringList t;
        for (const auto &o : dialoog.getoond())
            t << o.tekst;
        return t;
    }

    // Members are constructed in this order and destroyed in reverse, so the folders and the
    // question dialog are there before the window and outlive it.
    Skeletten s;
    ClsGescripteVraagDialoog dialoog;
    TDlgWizardRapport venster;
};
} // namespace

TEST_F(Wizardvenster, StandaardDoorloop) {
    EXPECT_EQ(venster.windowTitle(), "Rapportage wizard");
    EXPECT_FALSE(venster.WizzardPrevious->isEnabled());
    EXPECT_TRUE(venster.WizzardVolgend->isEnabled());
    EXPECT_EQ(venster.rapportsoort, 1);
    // Five clicks lead from step 1 to step 6, the name page. There the button becomes OK and stays
    // disabled until a name is filled in.
    volgende(5);
    EXPECT_EQ(venster.stap, 6);
    EXPECT_EQ(venster.WizzardVolgend->text(), "OK");
    EXPECT_FALSE(venster.WizzardVolgend->isEnabled());
    venster.NaamMenuNaam->setText("Web");
    ASSERT_TRUE(venster.WizzardVolgend->isEnabled());
    venster.WizzardVolgend->click();
    EXPECT_FALSE(venster.isVisible());
    const QByteArray tekst = leesBestand(s.plugins + "Web.ksj");
    // The folder is written relative to the output folder, as "Wizard/", and the skeleton text
    // follows directly after the closing mark of that block.
    EXPECT_TRUE(tekst.startsWith("[?\n_METAPATH( \"Wizard/\", \"g\" )\n\n?]<sj7>")) << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith("_FILENAME( \"index.html\" )\n?]_FILENAME\n[?<sj6>?]"));
    // The default text colour comes from the window's palette and can differ per platform, so the
    // expectation is computed. QColor::name() gives lower-case hex digits, the template upper-case
    // ones.
    const QString tekstkleur = QColor(venster.palette().color(QPalette::WindowText)).name().toUpper();
    // The values stand in the order of the placeholders in the skeleton: range, font, size, then
    // text, link, visited, active, hover and the two background colours. The closing 0 is _WIZPAR1
    // with the letters option off.
    EXPECT_EQ(proloog(), "<sj7>_FAMIFILE Tahoma 10pt " + tekstkleur + " #0000FF #000099 #000099 #FF0000 #FFFFCC "
                         "#FFFF99 0");
    EXPECT_EQ(teksten(), QStringList{"Rapportbeschrijving is klaar. Genereer dit rapport onder 'Overige rapporten'."});
}

TEST_F(Wizardvenster, MapWordtGecontroleerd) {
    volgende(1);
    struct Geval {
        QString map;
        bool verder;
    };
    // The accepted folder must stay last: it moves the window to step 3, and a further case would
    // then click on from there instead of testing the folder page. "Site/../.." is refused because
    // the first ".." only returns to the output folder and the second one leaves it.
    const Geval gevallen[] = {{s.uitvoer.toUpper() + "Site", false},
                              {"", false},
                              {"x", false},
                              {"Site/../..", false},
                              {"/elders", false},
                              {"Site", true}};
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.map.toStdString());
        venster.PlaatsMap->setText(g.map);
        venster.WizzardVolgend->click();
        EXPECT_EQ(venster.stap, g.verder ? 3 : 2);
        if (!g.verder) {
            // A refused folder is replaced by the full default path, so no case inherits the text
            // of the one before it.
            EXPECT_EQ(venster.PlaatsMap->text(), s.uitvoer + "Wizard/");
            EXPECT_EQ(teksten().last(), "De map moet in de standaarduitvoermap van de rapporten gemaakt worden.");
        }
    }
    // The accepted folder stays as typed and is not expanded to a full path.
    EXPECT_EQ(venster.PlaatsMap->text(), "Site");
}

TEST_F(Wizardvenster, TerugEnIndexopties) {
    volgende(5);
    venster.WizzardPrevious->click();
    EXPECT_EQ(venster.stap, 5);
    EXPECT_EQ(venster.WizzardVolgend->text(), "Volgende");
    // Four clicks lead from step 5 back to step 1. The page index counts from 0 and stap from 1,
    // hence index 0 at step 1.
    for (int i = 0; i < 4; ++i)
        venster.WizzardPrevious->click();
    EXPECT_EQ(venster.stap, 1);
    EXPECT_FALSE(venster.WizzardPrevious->isEnabled());
    EXPECT_EQ(venster.Paginas->currentIndex(), 0);

    volgende(3);
    EXPECT_FALSE(venster.ExtraHoofd->isEnabled());
    // The options form a chain: ExtraNaam enables ExtraHoofd, and only a checked ExtraHoofd
    // enables ExtraLetters.
    venster.ExtraNaam->click();
    EXPECT_TRUE(venster.ExtraHoofd->isEnabled());
    EXPECT_FALSE(venster.ExtraLetters->isEnabled());
    venster.ExtraHoofd->click();
    EXPECT_TRUE(venster.ExtraLetters->isEnabled());
    venster.ExtraLetters->setValue(3);
    venster.ExtraNaam->click(); // off: the letters option stays on, disabled
    EXPECT_FALSE(venster.ExtraHoofd->isEnabled());
    EXPECT_TRUE(venster.ExtraHoofd->isChecked());
    EXPECT_FALSE(venster.ExtraLetters->isEnabled());
    QString uit;
    // The number of letters still reaches the template while its box is disabled: the value
    // follows the check mark of ExtraHoofd, and naamIndex tells separately that the name index is
    // off.
    nsRapportWizard::vervangWizardIdentifiers("_WIZPAR1", venster.keuzes(), uit);
    EXPECT_EQ(uit, "3");
    EXPECT_FALSE(venster.keuzes().naamIndex);

    // One step back from step 4 is the page with the range choice, where BereikVoor can be used
    // only while BereikDeel is chosen.
    venster.WizzardPrevious->click();
    venster.BereikDeel->click();
    EXPECT_TRUE(venster.BereikVoor->isEnabled());
    venster.BereikVolledig->click();
    EXPECT_FALSE(venster.BereikVoor->isEnabled());
}

TEST_F(Wizardvenster, OverschrijvenEnNaam) {
    // The old content "oud" shows later whether the file was left alone or written again.
    schrijfBestand(s.plugins + "Gezin.ksj", "oud");
    volgende(5);
    // A name with a path in it is refused with a message that quotes it, and the wizard stays on
    // the last step.
    venster.NaamMenuNaam->setText("../Gezin");
    venster.WizzardVolgend->click();
    EXPECT_EQ(venster.stap, 6);
    EXPECT_TRUE(teksten().last().contains("../Gezin"));

    venster.NaamMenuNaam->setText("Gezin.txt");
    // The answer is queued before the click, because the question is asked and answered within it.
    // Answer 7 keeps the old file and empties the name, which disables the button again; answer 6
    // below lets the file be written.
    dialoog.voegAntwoordToe(7);
    venster.WizzardVolgend->click();
    // The question quotes the name as typed, although the file concerned is Gezin.ksj: the typed
    // extension is replaced.
    EXPECT_EQ(teksten().last(), "Sjabloon Gezin.txt bestaat al, overschrijven?");
    EXPECT_TRUE(venster.NaamMenuNaam->text().isEmpty());
    EXPECT_FALSE(venster.WizzardVolgend->isEnabled());
    EXPECT_EQ(leesBestand(s.plugins + "Gezin.ksj"), "oud");

    venster.NaamMenuNaam->setText("Gezin.txt");
    dialoog.voegAntwoordToe(6);
    venster.WizzardVolgend->click();
    // The four are the refused path, the question answered with 7, the question answered with 6,
    // and the notice that the template is ready.
    EXPECT_EQ(teksten().size(), 4); // asked again, then the notice
    EXPECT_TRUE(leesBestand(s.plugins + "Gezin.ksj").startsWith("[?\n_METAPATH"));
}

TEST_F(Wizardvenster, KleurenEnLettertype) {
    // The choosers are replaced by functions that answer at once; returning true means that a
    // choice was made. Without them the clicks below would not have a known colour and font to
    // check.
    nsKleurkiezer::zetKiezer([](QWidget *, qint32 &kleur) {
        kleur = alsKleurwaarde(QColor(0x12, 0x34, 0x56));
        return true;
    });
    nsLettertypekiezer::zetKiezer([](QWidget *, QFont &lettertype, QColor &kleur) {
        lettertype = QFont("Courier New");
        lettertype.setPointSize(12);
        kleur = QColor(0xAB, 0xCD, 0xEF);
        return true;
    });
    volgende(4);
    // The link and the second background both ask the colour chooser and so both get #123456. The
    // text button asks the font chooser, which sets font, size and text colour together.
    venster.StijlLink->click();
    venster.StijlAchtergrond2->click();
    venster.StijlTekst->click();
    EXPECT_EQ(venster.demotekst->font().pointSize(), 12);
    EXPECT_TRUE(venster.Demoblad->styleSheet().contains("#123456"));
    EXPECT_TRUE(venster.demotekst->text().contains("#123456"));
    volgende(1);
    venster.NaamMenuNaam->setText("Web");
    venster.WizzardVolgend->click();
    // The replacements are not part of the fixture and would stay for later tests, so they are
    // emptied here. The checks before this point are EXPECT and not ASSERT, since a failed ASSERT
    // would leave the test before the reset.
    nsKleurkiezer::zetKiezer({});
    nsLettertypekiezer::zetKiezer({});
    // Only the chosen values differ from the default run: #ABCDEF for the text, #123456 for the
    // link and again for the second background. The visited, active and hover colours keep their
    // defaults.
    EXPECT_EQ(proloog(), "<sj7>_FAMIFILE Courier New 12pt #ABCDEF #123456 #000099 #000099 #FF0000 #FFFFCC "
                         "#123456 0");
}
