// The version-management window offscreen: captions per mode, the list's order and pictures, the
// details, removal with its question and guard, the stored place and no closing while installing.
#include "plugins/ui/TFrmPluginNieuw.h"

#include "plugins/ClsThreadPlugin.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsWWWWrapper.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsVensterVertaling.h"
#include "settings/nsVensterindeling.h"

#include "support/LokaleHttpServer.h"
#include "support/Pakketproef.h"
#include "support/TijdelijkeMap.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// The descriptor counts as installed in version 1, so nieuw decides its state: "1" is up to date
// and "2" is an update. The version file is marked as read here; a test that wants an unknown
// newest version sets that flag back itself.
ClsPlugin entry(const char *naam, const char *nieuw, bool controle, const QString &map = {}) {
    ClsPlugin p(QString::fromUtf8(naam), map);
    p.version.leesTekst("1");
    p.currentversion.leesTekst(QString::fromLatin1(nieuw));
    p.kwendelversion.leesTekst("1");
    p.checkautoupdate = controle;
    p.versiebestandOngelezen = false;
    return p;
}

// Reads the rows as the tree shows them, top to bottom, so comparing the result also checks the
// sorting.
QStringList namen(QTreeWidget *boom) {
    QStringList n;
    for (int i = 0; i < boom->topLevelItemCount(); ++i)
        n << boom->topLevelItem(i)->text(0);
    return n;
}

class FrmPluginNieuw : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders are static in ClsThreadPlugin, so they are set before a test builds its
        // window and emptied in TearDown; otherwise a later test would still point into a
        // temporary folder that is gone.
        ClsThreadPlugin::zetMappen(map.pad("programma/"), map.pad("plug/"));
        QDir().mkpath(map.pad("programma"));
        namespace p = nsProgrammaSettings::Plugin;
        p::ScreenLeft = 10;
        p::ScreenTop = 20;
        // A width of 0 and a height of 100 are too small on purpose: the window has to open 600
        // wide and at least 150 high all the same.
        p::ScreenWidth = 0;
        p::ScreenHeight = 100;
    }
    void TearDown() override { ClsThreadPlugin::zetMappen({}, {}); }
    // Gives the plug-in a folder and a .kplg of the same name, which is what the scan after a
    // removal can find. A failing ASSERT leaves this helper alone, not the test that called it.
    void maakPlugin(const char *naam) {
        QDir().mkpath(map.pad("plug/") + naam);
        QFile f(map.pad("plug/") + naam + "/" + naam + ".kplg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("pluginname=") + naam + "\r\nversion=1\r\n");
    }
    TijdelijkeMap map;
    // Answers are queued before the click, because the click asks its question and handles the
    // answer before it returns. Each box shown is kept in getoond(), so a test can also prove that
    // nothing was asked.
    ClsGescripteVraagDialoog vragen;
};
} // namespace

TEST_F(FrmPluginNieuw, Modus2LijstDetailsEnPlaats) {
    ClsPlugin ongelezen = entry("kaart", "1", true);
    ongelezen.versiebestandOngelezen = true;
    // One descriptor for each state: Zoeker has an update, kaart has an unread version file and
    // Atlas is up to date. The vector is not in alphabetical order, so the tree has to sort it.
    std::vector<ClsPlugin> lijst = {entry("Zoeker", "2", true), ongelezen, entry("Atlas", "1", false)};
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    venster.show();
    EXPECT_EQ(venster.windowTitle(), "Versiebeheer invoegtoepassingen");
    EXPECT_EQ(venster.LblLocatie->text(), "Invoegtoepassingen");
    EXPECT_EQ(venster.MitBijwerken->text(), "Invoegtoepassing bijwerken");
    EXPECT_TRUE(venster.PnlRightClientBottom->isVisible());
    EXPECT_TRUE(venster.MitVerwijderen->isVisible());
    EXPECT_EQ(venster.width(), 600);
    EXPECT_GE(venster.height(), 150); // the layout may ask for more
    // Capitals sort before small letters: "Z" comes before "k" by character code, so kaart ends up
    // last.
    EXPECT_EQ(namen(venster.Tree), QStringList({"Atlas", "Zoeker", "kaart"}));
    // The picture number sits in the item's UserRole: 0 for the up-to-date Atlas, 7 for Zoeker
    // with its update and 1 for kaart, whose version file was not read.
    EXPECT_EQ(venster.Tree->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(venster.Tree->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 7);
    EXPECT_TRUE(venster.Tree->topLevelItem(1)->font(0).bold());
    EXPECT_EQ(venster.Tree->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 1);
    // The entry of the list's first descriptor is selected, wherever it is shown.
    ASSERT_EQ(venster.Tree->currentItem(), venster.Tree->topLevelItem(1));
    EXPECT_EQ(venster.LblNaam->text(), "Zoeker");
    EXPECT_EQ(venster.LblGeinstalleerd->text(), "1");
    EXPECT_EQ(venster.LblNieuwsteVersie->text(), "2 (vanaf 1)");
    EXPECT_EQ(venster.LblNieuwsteVersie->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(venster.LblLblNieuwsteVersie->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(venster.ButBijwerken->isEnabled());
    EXPECT_TRUE(venster.ButPluginDelete->isVisible());
    venster.Tree->setCurrentItem(venster.Tree->topLevelItem(2));
    EXPECT_EQ(venster.LblNieuwsteVersie->text(), "Onbekend");
    EXPECT_EQ(venster.LblNieuwsteVersie->palette().color(QPalette::WindowText), QColor(Qt::red));
    // With an unknown version just the value turns red. The caption joins in when there really is
    // an update, as with Zoeker above.
    EXPECT_NE(venster.LblLblNieuwsteVersie->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(venster.ButBijwerken->isEnabled());
    // No closing while an installation runs.
    venster.bezig = true;
    // close() runs the window's close handling at once, so the refusal can be seen in isVisible()
    // without an event loop.
    venster.close();
    EXPECT_TRUE(venster.isVisible());
    venster.bezig = false;
    venster.close();
    EXPECT_FALSE(venster.isVisible());
    // The place is stored on closing: the 0 from SetUp has become the width the window really had.
    EXPECT_EQ(nsProgrammaSettings::Plugin::ScreenWidth, 600);
}

TEST_F(FrmPluginNieuw, Modus1EnEenLegeLijst) {
    std::vector<ClsPlugin> lijst = {entry("Kwendel", "1", false), entry("Help", "1", false), entry("Rapporten", "1", false)};
    {
        TFrmPluginNieuw venster(nullptr, &lijst, 1);
        venster.show();
        EXPECT_EQ(venster.windowTitle(), "Versiebeheer Kwendel");
        EXPECT_EQ(venster.LblLocatie->text(), "Onderdelen");
        EXPECT_FALSE(venster.PnlRightClientBottom->isVisible());
        EXPECT_FALSE(venster.ButPluginDelete->isVisible());
        EXPECT_EQ(namen(venster.Tree), QStringList({"Help", "Kwendel", "Rapporten"}));
        // These parts are up to date, which gave picture 0 in mode 2. In mode 1 Help and Rapporten
        // have pictures of their own, 9 and 10.
        EXPECT_EQ(venster.Tree->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 9);
        EXPECT_EQ(venster.Tree->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 10);
    }
    std::vector<ClsPlugin> leeg;
    TFrmPluginNieuw venster(nullptr, &leeg, 2);
    venster.show();
    EXPECT_EQ(venster.Tree->currentItem(), nullptr);
    EXPECT_FALSE(venster.LblNaam->isVisible());
    EXPECT_FALSE(venster.ButBijwerken->isEnabled());
    // Without a selected entry the handler must return before its question. No answer is queued
    // here, and the empty getoond() proves that none was needed.
    venster.ButVerwijderen1Click();
    EXPECT_TRUE(vragen.getoond().isEmpty());
}

TEST_F(FrmPluginNieuw, VerwijderenMetVraagEnWacht) {
    maakPlugin("Atlas");
    maakPlugin("Bonus rapporten");
    // The first two entries have folders of their own. Vals points at the plug-in folder itself
    // and has no .kplg, so a scan does not find it.
    std::vector<ClsPlugin> lijst = {entry("Atlas", "1", false, map.pad("plug/Atlas/")),
                                    entry("Bonus rapporten", "1", false, map.pad("plug/Bonus rapporten/")),
                                    entry("Vals", "1", false, map.pad("plug/"))};
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    int taalmenu = 0;
    // The callback belongs to the removal of "Bonus rapporten" alone: the count stays 0 after
    // Atlas and becomes 1 after the other one.
    venster.naBonusVerwijderd = [&taalmenu] { ++taalmenu; };
    venster.show();
    vragen.voegAntwoordToe(7); // Nee
    // Atlas is the list's first descriptor and therefore already selected, so this click is about
    // Atlas.
    venster.ButVerwijderen1Click();
    EXPECT_EQ(vragen.getoond().last().tekst, "Invoegtoepassing verwijderen?");
    EXPECT_TRUE(QFileInfo::exists(map.pad("plug/Atlas")));
    // 6 is the yes to the same question; the folder may disappear only after this answer.
    vragen.voegAntwoordToe(6);
    venster.ButVerwijderen1Click();
    EXPECT_FALSE(QFileInfo::exists(map.pad("plug/Atlas")));
    // The tree loses just the removed row, so Vals is still shown, while the caller's vector is
    // filled anew by the scan and keeps one descriptor. Rows and vector can therefore differ in
    // number after a removal.
    EXPECT_EQ(namen(venster.Tree), QStringList({"Bonus rapporten", "Vals"}));
    EXPECT_EQ(lijst.size(), 1u); // the scan found what is left
    EXPECT_EQ(taalmenu, 0);
    venster.Tree->setCurrentItem(venster.Tree->topLevelItem(0));
    vragen.voegAntwoordToe(6);
    venster.ButVerwijderen1Click();
    EXPECT_EQ(taalmenu, 1);
    EXPECT_FALSE(QFileInfo::exists(map.pad("plug/Bonus rapporten")));
}

// With "Bonus rapporten" its language files go: every open window shows its Dutch texts again.
TEST_F(FrmPluginNieuw, BonusRapportenVerwijderdGeeftDeOpenVenstersHunNederlands) {
    const auto taal = [this](const char *naam, const QByteArray &regels) {
        QFile f(map.pad(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(regels);
    };
    // _LANG gives the table its number, 0 for Dutch and 2 for English. The Dutch file needs no
    // pairs, because the texts in the code are Dutch already.
    taal("Nederlands.ktr", "_LANG(0)\n");
    taal("English.ktr", "_LANG(2)\n\"Kalender\" \"Calendar\"\n\"Opslaan\" \"Save\"\n\"Vensters\" \"Windows\"\n");
    nsVensterVertaling::installeer();
    TFrmVensters lijst;
    // The constructor registers the window in the global FrmVensters, which is how other code
    // reaches the list of open windows.
    ASSERT_EQ(FrmVensters, &lijst);
    struct Kalender : ClsVensterbasis {
        Kalender() { zetVenstersoort(eVenstersoort::Kalender); }
    };
    ClsVensterbasis hoofd;
    Kalender kalender;
    lijst.meldVensterAan(&hoofd, eVenstersoort::Hoofdvenster);
    // Title and button get their Dutch texts before the switch, so the window has something to
    // translate and to return to.
    kalender.setWindowTitle("Kalender");
    auto *knop = new QPushButton("Opslaan", &kalender);
    // The .utr file is not made by this test; the pairs in the .ktr are enough for the texts
    // checked below.
    lijst.wisselTaal(map.pad("English.ktr"), map.pad("English.utr"));
    kalender.show();
    ASSERT_EQ(knop->text(), "Save");
    ASSERT_EQ(lijst.windowTitle(), "Windows");
    ASSERT_EQ(ClsVertaaltabel::taalnummer(), 2);

    maakPlugin("Bonus rapporten");
    std::vector<ClsPlugin> plugins = {entry("Bonus rapporten", "1", false, map.pad("plug/Bonus rapporten/"))};
    TFrmPluginNieuw venster(nullptr, &plugins, 2);
    // The main window rebuilds its menu and views after the table is Dutch, its number too.
    int taalnummerBijHoofdvenster = -1;
    // The number starts at -1, which neither table has. A 0 afterwards thus shows two things: the
    // callback ran, and the table was already Dutch at that moment.
    venster.naBonusVerwijderd = [&] { taalnummerBijHoofdvenster = ClsVertaaltabel::taalnummer(); };
    venster.show();
    venster.Tree->setCurrentItem(venster.Tree->topLevelItem(0));
    vragen.voegAntwoordToe(6);
    venster.ButVerwijderen1Click();
    EXPECT_FALSE(QFileInfo::exists(map.pad("plug/Bonus rapporten")));
    EXPECT_EQ(knop->text(), "Opslaan");
    EXPECT_EQ(kalender.windowTitle(), "Kalender");
    EXPECT_EQ(lijst.windowTitle(), "Vensters");
    EXPECT_EQ(ClsVertaaltabel::taalnummer(), 0);
    EXPECT_EQ(taalnummerBijHoofdvenster, 0);
    // The language's file went with the package: windows shown from now on are Dutch too.
    ClsVensterbasis later;
    auto *nieuw = new QPushButton("Opslaan", &later);
    later.show();
    EXPECT_EQ(nieuw->text(), "Opslaan");
    // Without a pair in the table a text comes back as it went in.
    EXPECT_EQ(vertaalAlsString("Kalender"), "Kalender");
    later.close();
    venster.close();
    kalender.close();
    // The table belongs to the whole program and outlives this test, so it ends on Dutch. This has
    // to happen while the temporary folder with Nederlands.ktr still exists.
    lijst.wisselTaal(map.pad("Nederlands.ktr"), map.pad("Nederlands.utr"));
}

TEST_F(FrmPluginNieuw, VerwijderenVanDeMapMetInvoegtoepassingenWordtGeweigerd) {
    maakPlugin("Atlas");
    // The entry's folder is the parent of all plug-ins. Removing it as if it were one plug-in's
    // folder would take Atlas along.
    std::vector<ClsPlugin> lijst = {entry("Vals", "1", false, map.pad("plug/"))};
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    venster.show();
    vragen.voegAntwoordToe(6);
    venster.ButVerwijderen1Click();
    EXPECT_TRUE(QFileInfo::exists(map.pad("plug/Atlas/Atlas.kplg")));
    // Two boxes: the question, answered with yes, and then the refusal as an error. The guard thus
    // works after the question, and the row stays in the tree.
    ASSERT_EQ(vragen.getoond().size(), 2);
    EXPECT_EQ(vragen.getoond()[1].soort, 2);
    EXPECT_EQ(namen(venster.Tree), QStringList({"Vals"}));
}

TEST_F(FrmPluginNieuw, EenPakketOpenenEnInstalleren) {
    maakPlugin("Atlas");
    const QString zip = map.pad("downloads/kaart-1.2.zip");
    QDir().mkpath(map.pad("downloads"));
    {
        // The files close at the end of this block, which writes their buffers to disk before the
        // window reads them.
        QFile f(zip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The description is the second entry in the ZIP, so it has to be looked for by name. Its
        // pluginname differs from the file name kaart-1.2, which shows below which of the two
        // names the folder.
        f.write(nsTestPakket::maakZip({{"lees.txt", "x"}, {"kaart.kplg", "pluginname=Kaart\r\nversion=1.2\r\n"}}));
        QFile t(map.pad("downloads/kaart.kplg"));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("pluginname=Tekst\r\nversion=1\r\n");
        QFile g(map.pad("downloads/geen.txt"));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("iets anders\r\n");
    }
    std::vector<ClsPlugin> lijst = {entry("Atlas", "1", false, map.pad("plug/Atlas/"))};
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    venster.show();
    EXPECT_FALSE(venster.ButInformatie->isEnabled());
    // Text in the address field is enough to enable the button; whether it leads to a plug-in is
    // found out on the click.
    venster.URL->setText(map.pad("downloads/geen.txt"));
    EXPECT_TRUE(venster.ButInformatie->isEnabled());
    venster.ButInformatie->click();
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, "Het gekozen bestand bevat geen invoegtoepassing.");
    venster.URL->setText("ftp://127.0.0.1/kaart.kplg");
    // An address of a kind the window does not take gives an error box, and adding stays disabled.
    venster.ButInformatie->click();
    ASSERT_EQ(vragen.getoond().size(), 2);
    EXPECT_EQ(vragen.getoond()[1].soort, 2);
    EXPECT_FALSE(venster.ButToevoegen->isEnabled());
    // A text file passes the checks but is no package: an error box with the reason, nothing installed.
    venster.URL->setText(map.pad("downloads/kaart.kplg"));
    venster.ButInformatie->click();
    ASSERT_TRUE(venster.ButToevoegen->isEnabled());
    venster.ButToevoegen->click();
    ASSERT_EQ(vragen.getoond().size(), 3);
    EXPECT_EQ(vragen.getoond()[2].soort, 2);
    EXPECT_TRUE(vragen.getoond()[2].tekst.startsWith("Tekst is niet geïnstalleerd: ")) << vragen.getoond()[2].tekst.toStdString();
    EXPECT_FALSE(QFileInfo::exists(map.pad("plug/Tekst/kaart.kplg")));
    // The ZIP goes in under its pluginname, not its file name; the entry is appended and selected.
    venster.URL->setText(zip);
    venster.ButInformatie->click();
    ASSERT_TRUE(venster.ButToevoegen->isEnabled());
    venster.ButToevoegen->click();
    ASSERT_EQ(vragen.getoond().size(), 4);
    EXPECT_EQ(vragen.getoond()[3].tekst, "Kaart is geïnstalleerd.");
    EXPECT_EQ(vragen.getoond()[3].soort, 1);
    EXPECT_TRUE(QFileInfo::exists(map.pad("plug/Kaart/lees.txt")));
    // A folder named after the ZIP would mean that the file name was used instead of the
    // pluginname.
    EXPECT_FALSE(QFileInfo::exists(map.pad("plug/kaart-1.2")));
    ASSERT_NE(venster.Tree->currentItem(), nullptr);
    EXPECT_EQ(venster.Tree->currentItem()->text(0), "Kaart");
    EXPECT_EQ(venster.LblNaam->text(), "Kaart");
    EXPECT_FALSE(venster.ButToevoegen->isEnabled());
    // The flag has to be cleared after an installation, or the window could never be closed again.
    EXPECT_FALSE(venster.bezig);
    // Opened again: the same version is installed now.
    venster.ButInformatie->click();
    ASSERT_EQ(vragen.getoond().size(), 5);
    EXPECT_EQ(vragen.getoond()[4].tekst, "Kaart 1.2 is al geïnstalleerd.");
    EXPECT_FALSE(venster.ButToevoegen->isEnabled());
}

// A pipe named as the candidate is refused at once, with the reason; nothing waits for a writer.
TEST_F(FrmPluginNieuw, EenPijpAlsKandidaatWordtMeteenGeweigerd) {
    const QString pijp = map.pad("pijp.zip");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    std::promise<void> klaar;
    // Opening a pipe for reading waits until somebody opens it for writing, so a mistake here
    // would hang the whole test program. This thread reports a failure after a minute and lets the
    // reader go.
    std::thread wachter([pijp, klaar = klaar.get_future()] {
        if (klaar.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
            ADD_FAILURE() << "the window waits on the pipe";
            // Opening for writing releases a waiting reader. With O_NONBLOCK the call fails at
            // once when nobody reads, so the thread itself cannot get stuck.
            const int fd = ::open(QFile::encodeName(pijp).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    std::vector<ClsPlugin> lijst;
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    venster.show();
    venster.URL->setText(pijp);
    venster.ButInformatie->click();
    // Ends the wait of the watching thread; without it join() would last the full minute and a
    // failure would be reported.
    klaar.set_value();
    // Joined before the first ASSERT after it: an ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the program.
    wachter.join();
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].soort, 2);
    EXPECT_EQ(vragen.getoond()[0].tekst, "Het gekozen bestand kan niet worden geïnstalleerd: het is geen gewoon bestand");
    EXPECT_FALSE(venster.ButToevoegen->isEnabled());
}

TEST_F(FrmPluginNieuw, EenMislukteDownloadOverEenBestaandeMapIsGeenSucces) {
    maakPlugin("Atlas");
    nsTestWeb::LokaleHttpServer server;
    // The description promises version 2 and a package at /weg.zip, which the server is never
    // given. Opening the description succeeds and fetching the package fails.
    server.zet("/atlas.kplg", {200, "pluginname=Atlas\r\nversion=2\r\ndownload=" + server.adres("/weg.zip").toUtf8() + "\r\n"});
    // Replaces the check for a connection, so the outcome does not depend on the network of the
    // machine. It is static and is therefore put back at the end.
    ClsWWWWrapper::zetVerbindingstest([] { return true; });
    std::vector<ClsPlugin> lijst = {entry("Atlas", "1", false, map.pad("plug/Atlas/"))};
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    venster.show();
    venster.URL->setText(server.adres("/atlas.kplg"));
    venster.ButInformatie->click();
    ASSERT_TRUE(venster.ButToevoegen->isEnabled());
    venster.ButToevoegen->click();
    ASSERT_EQ(vragen.getoond().size(), 1);
    // The folder of Atlas exists before and after, so its presence says nothing about success. The
    // message must come from the failed download, and the installed version has to stay.
    EXPECT_EQ(vragen.getoond()[0].tekst, "Atlas is niet geïnstalleerd: het pakket kon niet worden opgehaald");
    EXPECT_TRUE(QFileInfo::exists(map.pad("plug/Atlas/Atlas.kplg")));
    ClsWWWWrapper::zetVerbindingstest({});
}

TEST_F(FrmPluginNieuw, CtrlVInHetAdresvakOpentWatErGeplaktIs) {
    QDir().mkpath(map.pad("downloads"));
    QFile t(map.pad("downloads/kaart.kplg"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("pluginname=Tekst\r\nversion=1\r\n");
    // t lives until the end of the test, so it is closed by hand; its text could otherwise still
    // be in the buffer when the window opens the file.
    t.close();
    std::vector<ClsPlugin> lijst;
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    venster.show();
    QApplication::clipboard()->setText(map.pad("downloads/kaart.kplg"));
    venster.URL->setFocus();
    QKeyEvent in(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    // sendEvent delivers the key before it returns. The press pastes and the release opens, so
    // both halves can be checked apart.
    QApplication::sendEvent(venster.URL, &in);
    EXPECT_EQ(venster.URL->text(), map.pad("downloads/kaart.kplg"));
    EXPECT_FALSE(venster.ButToevoegen->isEnabled()) << "pasting alone opens nothing yet";
    QKeyEvent uit(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(venster.URL, &uit);
    EXPECT_TRUE(venster.ButToevoegen->isEnabled());
    EXPECT_TRUE(vragen.getoond().isEmpty());
}

// At its first size the details show their captions and the plug-in's name whole; the list gives way.
TEST_F(FrmPluginNieuw, DeDetailsTonenHunTekstenHeel) {
    maakPlugin("Bonus rapporten");
    std::vector<ClsPlugin> lijst = {entry("Bonus rapporten", "2", false, map.pad("plug/Bonus rapporten/"))};
    TFrmPluginNieuw venster(nullptr, &lijst, 2);
    venster.show();
    venster.Tree->setCurrentItem(venster.Tree->topLevelItem(0));
    // Lets the pending layout work finish, so the widths measured below are the final ones.
    QCoreApplication::processEvents();
    for (QLabel *label : {venster.LblLblNaam, venster.LblLblGeinstalleerd, venster.LblLblNieuwsteVersie,
                          venster.LblNaam, venster.LblGeinstalleerd})
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    EXPECT_EQ(venster.LblNaam->text(), "Bonus rapporten");
}
