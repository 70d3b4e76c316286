// The files the main window refuses to open, each with its exact text and log line, and the files
// it opens under another name or spelling.
#include "HoofdvensterFixture.h"

#include "foundation/nsStamboomBestand.h"
#include "support/ClsSlothoudendKind.h"

#include <QDir>

// Offers files to the main window that it refuses or opens under another name, and compares the
// message texts, the log and the file history. maakBoom writes a tree file into the test's own
// folder and openStamboom is the common way in. The first history entry shows whether a file
// counted as opened: it stays empty or keeps the earlier file after a refusal. Where a tree was
// already open, the tests also check that it is still there with its changes.
TEST_F(Hoofdvenster, EenOntbrekendBestand) {
    const QString weg = map.pad("Weg.kwst");
    venster.openStamboom(weg, true);
    EXPECT_EQ(teksten(), QStringList{"Bestand bestaat niet"});
    EXPECT_TRUE(heeftLogregel("Bestand openen: [FOUT] Bestand " + weg + " bestaat niet."));
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[0], "");
}

TEST_F(Hoofdvenster, EenBestandDatEenAnderProcesOpenHeeft) {
    const QString pad = maakBoom("Familie.kwst");
    // The lock file lies in the work folder, which does not exist yet because the tree was never
    // opened.
    ASSERT_TRUE(QDir().mkpath(nsBestand::werkmap(pad)));
    // Holds the lock for as long as the object lives, so it must outlast both attempts to open the
    // file.
    ClsSlothoudendKind ander(nsBestand::slotbestand(nsBestand::werkmap(pad)));
    ASSERT_TRUE(ander.houdtSlot());

    // The answer the file dialog will give; the menu command then opens this path and shows the
    // short text.
    bestanden.antwoorden << pad;
    venster.MenuBestandOpenClick();
    EXPECT_EQ(teksten(), QStringList{"Het bestand " + pad + " is al in een andere Kwendel-sessie geopend"});
    EXPECT_EQ(dialoog.getoond()[0].soort, 1);

    // Any other caller gets the two-line form.
    venster.openStamboom(pad, true);
    EXPECT_EQ(teksten().last(), "Het bestand " + pad +
                                    " is al in een andere Kwendel-sessie geopend.\r\nAls u een nieuwe Kwendel-sessie "
                                    "hebt gestart kunt u een ander bestand openen via Bestand -> Open...");
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[0], "");
}

TEST_F(Hoofdvenster, OudeStamboomMetTweelingEnAndereExtensieLatenDeOpenStamboomStaan) {
    const QString open = maakBoom("Open.kwst");
    venster.openStamboom(open, true);
    ASSERT_NE(venster.stamboom(), nullptr);
    // Marked as changed so that a question about saving would show up as an extra message: a
    // refusal has to come before that question.
    venster.stamboom()->zetGewijzigd(1);

    const QString kwo = maakBoom("Twee.kwo");
    maakBoom("Twee.kwst");
    venster.openStamboom(kwo, true);
    EXPECT_EQ(teksten(), QStringList{"Kwendel kan het bestand Twee.kwo niet hernoemen in Twee.kwst, omdat het "
                                     "laatstgenoemde bestand al aanwezig is.\r\n\r\nHernoem één van de beide "
                                     "bestanden en probeer het dan opnieuw."});
    EXPECT_TRUE(QFile::exists(kwo));

    const QString ged = map.pad("Familie.ged");
    QFile(ged).open(QIODevice::WriteOnly);
    venster.openStamboom(ged, true);
    // The one message is still that of the .kwo file; the .ged file is turned away silently.
    EXPECT_EQ(dialoog.getoond().size(), 1); // no message

    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(venster.stamboom()->stamboompad, open);
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[0], open);
    // Unmarked again so that closing the tree afterwards has nothing to ask.
    venster.stamboom()->zetGewijzigd(0);
}

TEST_F(Hoofdvenster, AnnulerenVanDeOpslagvraagLaatHetNieuweBestandOngemoeid) {
    const QString open = maakBoom("Open.kwst");
    venster.openStamboom(open, true);
    venster.stamboom()->zetGewijzigd(1);
    const QString ander = maakBoom("Ander.kwst");
    // Queued before the call, because the question appears while the second file is being opened.
    dialoog.voegAntwoordToe(nsAntwoord::Annuleer);
    venster.openStamboom(ander, true);
    EXPECT_EQ(venster.stamboom()->stamboompad, open);
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());
    // Without a work folder nothing of the new file has been unpacked, so the question came first.
    EXPECT_FALSE(QDir(nsBestand::werkmap(ander)).exists());
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[0], open);
    venster.stamboom()->zetGewijzigd(0);
}

TEST_F(Hoofdvenster, EenOudeStamboomWordtHernoemdEnHoofdlettersTellenNiet) {
    // No Oud.kwst exists beside it, so the renaming can go ahead, unlike with Twee.kwo.
    const QString kwo = maakBoom("Oud.kwo");
    venster.openStamboom(kwo, true);
    const QString kwst = map.pad("Oud.kwst");
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_FALSE(QFile::exists(kwo));
    EXPECT_EQ(venster.stamboom()->stamboompad, kwst);
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[0], kwst);
    EXPECT_TRUE(venster.windowTitle().endsWith(kwst));

    // The odd spelling of the extension is accepted as it stands: the path is kept unchanged and
    // the previous file moves to history entry 1.
    const QString hoofdletters = maakBoom("FAMILIE.KwSt");
    venster.openStamboom(hoofdletters, true);
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(venster.stamboom()->stamboompad, hoofdletters);
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[1], kwst);
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();
}
