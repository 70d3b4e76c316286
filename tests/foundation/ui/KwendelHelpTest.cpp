/*
 * Writes small HTML pages into the program folder's help folder and checks which of them the
 * shared help object shows. A page follows from the context number of a widget or of its nearest
 * parent that has one, with index.html as the fallback. The window takes its place from the
 * settings fields when it is made, and those fields hold its last usable place once sluitHelp has
 * ended it. Folder, fields and help object all outlive a single test, so the fixture resets them
 * around each one.
 */
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "settings/nsVensterindeling.h"
#include "support/Bestandsinhoud.h"

#include <QApplication>
#include <QDir>
#include <QTextBrowser>
#include "foundation/nsKwendelFolder.h"

#include <gtest/gtest.h>

namespace H = nsProgrammaSettings::Help;

namespace {

// The help folder of this test's program folder, which takes precedence over the one shipped beside
// the test program (there is none).
QString eigenHelpmap() {
    return nsKwendelFolder::programmamap() + "help/";
}

// ASSERT leaves just this helper: a failed write is reported, but the calling test runs on.
void schrijfPagina(const QString &naam, const QString &inhoud) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(eigenHelpmap() + naam, inhoud.toUtf8()));
}

// Gives an empty string while there is no help object or no window. bestaat() is asked first
// because help() makes the object when there is none, which would change what is being tested.
QString getoondePagina() {
    return ClsKwendelHelp::bestaat() && ClsKwendelHelp::help().venster()
               ? ClsKwendelHelp::help().venster()->source().fileName()
               : QString();
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A page left by an earlier test would be found by the next one; the test for missing help
        // depends on an absent folder.
        QDir(eigenHelpmap()).removeRecursively();
        H::ScreenLeft = 30;
        H::ScreenTop = 30;
        H::ScreenWidth = 600;
        H::ScreenHeight = 600;
    }
    // TearDown runs before the members are destroyed, so the scripted dialog still exists while
    // the help closes.
    void TearDown() override { ClsKwendelHelp::sluitHelp(); }
    ClsGescripteVraagDialoog dialoog;
};

} // namespace

TEST_F(HelpTest, ContextVanDeEersteOuderDieErEenHeeft) {
    schrijfPagina("100.html", "<p>venster</p>");
    schrijfPagina("120.html", "<p>paneel</p>");
    schrijfPagina("index.html", "<p>begin</p>");
    QWidget venster;
    auto *paneel = new QWidget(&venster);
    auto *knop = new QWidget(paneel);
    ClsKwendelHelp::zetHelpContext(&venster, 100);
    ClsKwendelHelp::zetHelpContext(paneel, 120);
    // The button has no context of its own, so the search goes up: the panel's 120 is met before
    // the window's 100.
    ClsKwendelHelp::help().toonHelpVoor(knop);
    EXPECT_EQ(getoondePagina(), "120.html");
    EXPECT_TRUE(ClsKwendelHelp::help().venster()->toPlainText().contains("paneel"));
    // A context of 0 counts as none. The search now passes the panel and reaches 100; once the
    // window is cleared as well, index.html is left.
    ClsKwendelHelp::zetHelpContext(paneel, 0);
    ClsKwendelHelp::help().toonHelpVoor(knop);
    EXPECT_EQ(getoondePagina(), "100.html");
    ClsKwendelHelp::zetHelpContext(&venster, 0);
    ClsKwendelHelp::help().toonHelpVoor(knop);
    EXPECT_EQ(getoondePagina(), "index.html");
    ClsKwendelHelp::help().toonHelpVoor(nullptr);
    EXPECT_EQ(getoondePagina(), "index.html");
    ClsKwendelHelp::help().toonHelp(555); // no page of its own
    EXPECT_EQ(getoondePagina(), "index.html");
    // Falling back to index.html is no error, so no message has appeared in any of these steps.
    EXPECT_TRUE(dialoog.getoond().isEmpty());
}

TEST_F(HelpTest, OntbrekendeHelpGeeftFoutmelding) {
    ClsKwendelHelp::help().toonHelp(120);
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    const QString programma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(dialoog.getoond()[0].tekst,
              "Het bestand help is niet gevonden.\r\nDit bestand moet in dezelfde map "
              "staan als " +
                  programma + ".");
    // With nothing to show, the help object exists but has made no window.
    EXPECT_EQ(ClsKwendelHelp::help().venster(), nullptr);
    // The folder now exists, but holds neither 120.html nor the fallback. The message therefore
    // names index.html instead of the help as a whole.
    schrijfPagina("7.html", "x");
    ClsKwendelHelp::help().toonHelp(120);
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_TRUE(dialoog.getoond()[1].tekst.startsWith("Het bestand index.html is niet gevonden."));
}

TEST_F(HelpTest, VensterHoudtZijnPlaats) {
    schrijfPagina("index.html", "<p>begin</p>");
    ClsKwendelHelp::help().toonHelp(0);
    QTextBrowser *venster = ClsKwendelHelp::help().venster();
    ASSERT_NE(venster, nullptr);
    EXPECT_EQ(venster->objectName(), "frmHelp");
    EXPECT_EQ(venster->frameGeometry().topLeft(), QPoint(30, 30));
    venster->move(200, 100);
    venster->resize(500, 400);
    // Lets the pending move and resize events be handled before the window closes, so that its new
    // rectangle is known.
    QApplication::processEvents();
    ClsKwendelHelp::sluitHelp();
    EXPECT_FALSE(ClsKwendelHelp::bestaat());
    EXPECT_EQ(H::ScreenLeft, 200);
    EXPECT_EQ(H::ScreenTop, 100);

    // Moved above the screen: the last rectangle with a top on the screen stays.
    ClsKwendelHelp::help().toonHelp(0);
    EXPECT_EQ(ClsKwendelHelp::help().venster()->frameGeometry().topLeft(), QPoint(200, 100));
    ClsKwendelHelp::help().venster()->move(50, -40);
    QApplication::processEvents();
    ClsKwendelHelp::sluitHelp();
    EXPECT_EQ(H::ScreenTop, 100);
    EXPECT_EQ(H::ScreenLeft, 200);

    // A top of -1 makes the other three fields count for nothing: the window opens at 0,0 with 640
    // by 480.
    H::ScreenTop = -1; // no place known
    ClsKwendelHelp::help().toonHelp(0);
    EXPECT_EQ(ClsKwendelHelp::help().venster()->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(ClsKwendelHelp::help().venster()->frameGeometry().size(), QSize(640, 480)); // the outer frame
}

TEST_F(HelpTest, OpnemenToepassenOpnemenGeeftDezelfdeVierGetallen) {
    schrijfPagina("index.html", "<p>begin</p>");
    H::ScreenLeft = 120;
    H::ScreenTop = 80;
    H::ScreenWidth = 520;
    H::ScreenHeight = 410;
    // Three rounds, because a mix-up of outer frame and inner area would move or resize the window
    // by the frame's width in each round.
    for (int keer = 0; keer < 3; ++keer) {
        ClsKwendelHelp::help().toonHelp(0);
        QApplication::processEvents();
        EXPECT_EQ(ClsKwendelHelp::help().venster()->frameGeometry(), QRect(120, 80, 520, 410));
        ClsKwendelHelp::sluitHelp();
        EXPECT_EQ(QRect(H::ScreenLeft, H::ScreenTop, H::ScreenWidth, H::ScreenHeight), QRect(120, 80, 520, 410));
    }
}

TEST_F(HelpTest, WebadresUitDeHelpGaatNaarDeBrowser) {
    schrijfPagina("index.html", R"(<a href="https://www.example.org/">web</a> <a href="2.html">twee</a>)");
    schrijfPagina("2.html", "<p>pagina twee</p>");
    QList<QUrl> geopend;
    nsShell::Diensten diensten;
    diensten.open = [&](const QUrl &doel) {
        geopend.append(doel);
        return true;
    };
    nsShell::zetDiensten(diensten);
    ClsKwendelHelp::help().toonHelp(0);
    QTextBrowser *venster = ClsKwendelHelp::help().venster();
    // Emitting the signal stands in for a mouse click on the link. The relative address stays
    // inside the help window.
    emit venster->anchorClicked(QUrl("2.html"));
    EXPECT_EQ(getoondePagina(), "2.html");
    emit venster->anchorClicked(QUrl("https://www.example.org/"));
    // The list holds one address, so 2.html was not handed to the shell as well.
    EXPECT_EQ(geopend, QList<QUrl>{QUrl("https://www.example.org/")});
    // The lambda refers to the local list, so the services are reset before that list is gone.
    nsShell::zetDiensten({});
}
