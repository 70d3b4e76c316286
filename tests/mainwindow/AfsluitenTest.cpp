// Closing in the main window: "Sluiten" with each answer, the exit procedure and its question, the
// layout it saves, and a tree file that disappears under an open tree.
#include "HoofdvensterFixture.h"

#include "foundation/ClsAntwoordenInGeheugen.h"
#include "foundation/Vragen.h"
#include "mainwindow/ClsKwendelApplicatie.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/ClsIniBestand.h"
#include "settings/nsVensterindeling.h"
#include "support/Plaatsproef.h"

#include <QDir>

namespace {
// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same to the byte comparisons below.
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST_F(Hoofdvenster, SluitenMetEenWijziging) {
    const QString pad = maakBoom("Familie.kwst");
    const QByteArray oud = lees(pad);
    venster.openStamboom(pad, true);
    // Copied now because stamboom() is null once the tree has closed, while the folder's path is
    // still needed to check that it has gone.
    const QString werkmap = venster.stamboom()->werkmap;

    // Cancel: everything stays.
    venster.stamboom()->zetGewijzigd(1);
    // Answers are queued before the click that asks for them and are used in the order they were
    // added: Annuleer, Ja, Nee and Ja in this test. A step that asked one question more or less
    // would shift the answers of the steps after it.
    dialoog.voegAntwoordToe(nsAntwoord::Annuleer);
    venster.menuBestandSluitenClick();
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Bestand " + pad + " is aangepast.\r\n\r\nWijzigingen opslaan?");
    EXPECT_EQ(ClsIniBestand(nsKwendel::programmaIniPad()).leesTekst("Main", "Recent", "?"), pad);

    // A save that fails: the tree stays open and changed, nothing is logged as saved.
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    {
        // The block keeps the failing file system alive for this one click. The Ja further down
        // goes through the same save and has to succeed, so the failure must not outlast the
        // block.
        ClsFoutBestandssysteem fs;
        fs.faalOpenen("Familie_sp.kwl");
        venster.menuBestandSluitenClick();
    }
    // An ASSERT leaves the test at once, which matters here because the next line dereferences the
    // pointer. An EXPECT would carry on into a null tree.
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());
    EXPECT_TRUE(QDir(werkmap).exists());
    EXPECT_TRUE(heeftLogregel("***** Wijzigingen zijn NIET bewaard *****"));
    EXPECT_FALSE(heeftLogregel("***** Wijzigingen zijn bewaard *****"));
    EXPECT_EQ(lees(pad), oud);

    // No: the file keeps its bytes, the tree closes.
    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    // The changed flag still stands from the failed save, so the question comes again without
    // setting it anew.
    venster.menuBestandSluitenClick();
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_EQ(lees(pad), oud);
    EXPECT_FALSE(QDir(werkmap).exists());

    // Yes: saved, then closed.
    venster.openStamboom(pad, true);
    venster.stamboom()->zetGewijzigd(1);
    // Empties the log, so the line found below must come from this save and not from an earlier
    // step.
    log.wis();
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    venster.menuBestandSluitenClick();
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_TRUE(heeftLogregel("***** Wijzigingen zijn bewaard *****"));
    // Nothing left in the queue proves that all four answers were really asked for.
    EXPECT_EQ(dialoog.resterend(), 0);
}

TEST_F(Hoofdvenster, SluitenZonderStamboomWistAlleenRecent) {
    // Puts a path in the setting without opening a tree, so there is something for the click to
    // wipe. The result must be an empty string and not the "?" passed as the third argument.
    nsRecenteBestanden::zetRecentDirect("/b/x.kwst");
    venster.menuBestandSluitenClick();
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(ClsIniBestand(nsKwendel::programmaIniPad()).leesTekst("Main", "Recent", "?"), "");
}

TEST_F(Hoofdvenster, AfsluitenMetEenWijzigingVraagtAlleenOmOpTeSlaan) {
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    venster.stamboom()->zetGewijzigd(1);
    dialoog.voegAntwoordToe(nsAntwoord::Annuleer);
    EXPECT_FALSE(venster.close());
    // One text means that the cancelled save question ends the closing: "Kwendel afsluiten?" does
    // not follow it.
    EXPECT_EQ(teksten().size(), 1);
    EXPECT_TRUE(teksten()[0].endsWith("Wijzigingen opslaan?"));
    EXPECT_NE(venster.stamboom(), nullptr);
    EXPECT_FALSE(programmaSluit.load());
    // Takes the change back, so the window leaves this test with a tree that has nothing to save.
    venster.stamboom()->zetGewijzigd(0);
}

TEST_F(Hoofdvenster, AfsluitenZonderStamboomVraagtHetAfsluiten) {
    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    EXPECT_FALSE(venster.close());
    EXPECT_EQ(teksten(), QStringList{"Kwendel afsluiten?"});
    EXPECT_EQ(dialoog.getoond()[0].nummer, 1);
    EXPECT_FALSE(programmaSluit.load());

    // A remembered Yes answers at once.
    ClsAntwoordenInGeheugen onthouden;
    // The 1 is the question number checked above and the 6 is the Yes. The object has to exist
    // during the close below, because it holds the answer.
    onthouden.bewaarAntwoord(1, 6);
    // Two different coordinates show which one lands where: x = 37 must come back as ScreenTop and
    // y = 81 as ScreenLeft. Equal values would hide a swap.
    venster.move(37, 81);
    EXPECT_TRUE(venster.close());
    // Still the one question from the first close; the remembered answer brought no second one.
    EXPECT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(programmaSluit.load());
    // The left edge under ScreenTop, the top under ScreenLeft.
    EXPECT_EQ(nsProgrammaSettings::MainScreen::ScreenTop, 37);
    EXPECT_EQ(nsProgrammaSettings::MainScreen::ScreenLeft, 81);
    // Read from the file after the close, since the checks above see just the values in memory.
    // The -1 cannot be mistaken for 37 or 81.
    const ClsIniBestand ini(nsKwendel::programmaIniPad());
    EXPECT_EQ(ini.leesGetal("MainScreen", "ScreenTop", -1), 37);
    EXPECT_EQ(ini.leesGetal("MainScreen", "ScreenLeft", -1), 81);
    EXPECT_TRUE(weergave.oproepen.contains("werkIndelingBij"));
}

TEST_F(Hoofdvenster, AfsluitenTijdensDeStartVraagtNiets) {
    // No answer is queued here: with the start still under way the close must succeed without
    // asking anything.
    nsKwendel::programmaStartOp = true;
    EXPECT_TRUE(venster.close());
    EXPECT_TRUE(dialoog.getoond().isEmpty());
}

TEST_F(Hoofdvenster, VerdwenenStamboombestand) {
    const QString pad = maakBoom("Familie.kwst");
    venster.openStamboom(pad, true);
    venster.controleerStamboombestand();
    ASSERT_NE(venster.stamboom(), nullptr); // the file is there

    // Changed: the tree stays open with its working folder; one message; "Opslaan" writes it again.
    venster.stamboom()->zetGewijzigd(1);
    ASSERT_TRUE(QFile::remove(pad));
    venster.controleerStamboombestand();
    // The second call is there for the count below: the file is still missing, yet the message
    // must not come again.
    venster.controleerStamboombestand();
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(teksten()[0].contains(pad));
    // Besides writing the file, the save must leave the tree unchanged, because the second removal
    // below counts on taking the path for an unchanged tree.
    venster.MitOpslaanClick();
    EXPECT_TRUE(QFile::exists(pad));
    venster.controleerStamboombestand();
    EXPECT_NE(venster.stamboom(), nullptr);

    // Unchanged: torn down without a question.
    ASSERT_TRUE(QFile::remove(pad));
    venster.controleerStamboombestand();
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_EQ(actieveDatabase.load(), nullptr);
    // The count is still 1, from the message in the changed case, so the teardown was silent.
    EXPECT_EQ(dialoog.getoond().size(), 1);
}

TEST_F(Hoofdvenster, CrashPleaseWordtGetoondEnNietBewaard) {
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    auto *surn = new QLineEdit(venster.findChild<QWidget *>("PnlLeftTop"));
    // The name and the property make this hand-made edit pass for a surname field, and VeldEnter
    // makes it the entered field before its text changes.
    surn->setObjectName("_SURN");
    surn->setProperty(nsVeldsoort::eigenschap, QString(nsVeldsoort::Edit));
    weergave.VeldEnter(surn);
    // The spaces around the words are deliberate: the phrase has to be recognised with them too.
    surn->setText(" Crash Please ");
    EXPECT_FALSE(ClsKwendelApplicatie::behandel([&] { return venster.bewaarVeld(surn); }));
    EXPECT_EQ(teksten(), QStringList{"De gebruiker heeft Kwendel gevraagd om te crashen. Bij deze!"});
    // No call reached the model, so the text was stopped before it could be stored as a surname.
    EXPECT_TRUE(model.oproepen.isEmpty());
}

TEST_F(Hoofdvenster, HonderdKeerGetoondStaatHetHoofdvensterOpDezelfdePlaats) {
    namespace ms = nsProgrammaSettings::MainScreen;
    // With the crossed names this is x = 60 and y = 40, so opgeslagen() below gives QRect(60, 40,
    // 1000, 700).
    ms::ScreenTop = 60, ms::ScreenLeft = 40, ms::ScreenWidth = 1000, ms::ScreenHeight = 700;
    ms::ScreenMaximized = false;
    // Crossed as stored: ScreenTop holds the left edge.
    const auto opgeslagen = [] { return QRect(ms::ScreenTop, ms::ScreenLeft, ms::ScreenWidth, ms::ScreenHeight); };
    // Saving comes before hiding, so the place stored is that of the shown window. Repetition
    // brings out small errors: a shift of one pixel a round would hardly show once, but adds up
    // over many rounds.
    nsPlaatsproef::honderdKeer([&] { venster.show(); return &venster; },
                               [&](QWidget *) {
                                   venster.bewaarVensterindeling();
                                   venster.hide();
                               },
                               opgeslagen);

    // Maximised it stays so, and its place for the normal state is kept.
    const QRect normaal = opgeslagen();
    ms::ScreenMaximized = true;
    for (int ronde = 0; ronde < 3; ++ronde) {
        venster.show();
        // A window system may apply the maximised state some time after show() returns, so the
        // state is waited for rather than read at once.
        EXPECT_TRUE(nsWachten::totGelijk([&] { return venster.isMaximized(); }, true)) << "round " << ronde;
        venster.bewaarVensterindeling();
        venster.hide();
        EXPECT_TRUE(ms::ScreenMaximized);
        // Saving while maximised must not put the size of the full screen in these fields, or the
        // window would have no normal place to return to.
        EXPECT_EQ(opgeslagen(), normaal);
    }
    // The settings are namespace variables that outlive the test, so the maximised state is taken
    // back in the window as well as in them.
    venster.setWindowState(Qt::WindowNoState);
    ms::ScreenMaximized = false;
}

TEST_F(Hoofdvenster, EenPlaatsBuitenHetSchermKomtErWeerOp) {
    namespace ms = nsProgrammaSettings::MainScreen;
    const QPoint buiten = nsPlaatsproef::buitenHetScherm();
    // Crossed here too: the x of the point goes into ScreenTop and the y into ScreenLeft.
    ms::ScreenTop = buiten.x(), ms::ScreenLeft = buiten.y(), ms::ScreenWidth = 800, ms::ScreenHeight = 600;
    ms::ScreenMaximized = false;
    venster.show();
    // Lets the events of showing the window be handled before its position is judged.
    QApplication::processEvents();
    EXPECT_TRUE(nsPlaatsproef::titelbalkOpScherm(venster)) << venster.x() << "," << venster.y();
    venster.hide();
}
