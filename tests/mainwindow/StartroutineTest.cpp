// The main window's start routine: the command line's link, the last tree, the menus it builds, the
// browser-emulation value, the layout's one-pixel steps, and the program commands around them.
#include "HoofdvensterFixture.h"

#include "foundation/ClsWWWWrapper.h"
#include "foundation/Shellfuncties.h"
#include "tests/support/LokaleHttpServer.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStringTool.h"
#include "settings/nsSettingsStart.h"
#include "foundation/nsWebadressen.h"
#include "mainwindow/core/nsBrowseremulatie.h"
#include "platform/ClsRegister.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "support/Bestandsinhoud.h"
#include "foundation/ui/Kleurfuncties.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Each test here drives the real main window through `startProgramma`, a menu item or a settings
// call, and then reads the result from the window, the settings in memory, the stored files or the
// calls recorded by the view. Much of what the start routine reads is program-wide state, so the
// constructor gives the settings known values before each test. Tests that change other flags put
// them back themselves. Dialogs do not wait for a user: `dialoog` supplies queued answers and
// keeps the texts that were shown.
class Startroutine : public Hoofdvenster {
protected:
    Startroutine() {
        // No fetch leaves the machine: the version warning and the final-version check find nothing.
        nsWebadressen::site = QStringLiteral("https://127.0.0.1:1");
        // An empty `Recent` keeps a start without a link from opening a tree; a test that wants
        // the last tree sets it first.
        nsProgrammaSettings::Main::Recent.clear();
        nsProgrammaSettings::Main::Language = QStringLiteral("Nederlands");
        nsProgrammaSettings::Profile::Ini = QStringLiteral("Kwendel.ini");
        nsInstellingen::PreferencesReport::IECompatibilityMode = 7;
    }
    // Key source and shell services are program-wide hooks. Both are emptied here because the hook
    // set by `neemStartsOp` captures this fixture and would otherwise point to a destroyed object.
    ~Startroutine() override {
        nsToetsstatus::zetBron({});
        nsShell::zetDiensten({});
    }
    // Replaces the keyboard state with a fixed one in which the second flag, Ctrl, is down. It
    // stays down until `zetBron({})` or the destructor removes the source.
    void houdCtrl() {
        nsToetsstatus::zetBron([] { return nsToetsstatus::Toetsen{false, true, false}; });
    }
    QMenu *taalmenu() { return venster.findChild<QMenu *>("MenuTaal"); }
    // The programs the shell is asked to start land in `gestart`.
    void neemStartsOp() {
        nsShell::Diensten d;
        // Answers true without starting a process, so the caller continues as after a successful
        // start. The argument list is not kept; tests can compare program paths only.
        d.start = [this](const QString &programma, const QStringList &) {
            gestart << programma;
            return true;
        };
        nsShell::zetDiensten(d);
    }
    QStringList gestart;
};
} // namespace

TEST_F(Startroutine, StamboomEnPersoonOpenenEnGaanNaarDiePersoon) {
    const QString pad = maakBoom("Familie.kwst");
    // The path stands in quotes here, while other tests pass it bare; both forms of the link are
    // thus covered.
    ASSERT_TRUE(venster.startProgramma("stamboom=\"" + pad + "\" persoon=" + QString::number(anna), false, false));
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_TRUE(venster.stamboom()->isOpen);
    ASSERT_NE(huidigPersoonModel, nullptr);
    // The file's header points to Bert, so ending at Anna shows that `persoon=` was applied after
    // the tree had opened.
    EXPECT_EQ(huidigPersoonModel->persoonId, anna) << pad.toStdString() << " " << anna << " " << bert; // the header names Bert
    EXPECT_FALSE(nsKwendel::programmaStartOp);
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();
}

// Three starts in a fixed order: a person without a tree, a good tree with Ctrl held, and the same
// tree through `Recent` with Ctrl released. The last one shows that the path itself could be
// opened.
TEST_F(Startroutine, ZonderStamboomOfMetCtrlWordtNietsGeopend) {
    const QString pad = maakBoom("Familie.kwst");
    nsProgrammaSettings::Main::Recent = map.pad("Weg.kwst"); // gone: nothing opened, nothing said
    ASSERT_TRUE(venster.startProgramma("persoon=" + QString::number(anna), false, false));
    // The window may hold no tree object at all or one that is not open; both count as nothing
    // opened.
    EXPECT_TRUE(!venster.stamboom() || !venster.stamboom()->isOpen);

    houdCtrl();
    // Link and `Recent` both name an existing tree, so neither route may open it while Ctrl is
    // down.
    nsProgrammaSettings::Main::Recent = pad;
    ASSERT_TRUE(venster.startProgramma("stamboom=" + pad, false, true));
    EXPECT_TRUE(!venster.stamboom() || !venster.stamboom()->isOpen);
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();

    nsToetsstatus::zetBron({});
    ASSERT_TRUE(venster.startProgramma(QString(), false, false));
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_TRUE(venster.stamboom()->isOpen); // Recent
}

// The person number must be dropped when the tree fails to open: no person model may appear, and
// the one message comes from the failed opening, not from a search for person 12.
TEST_F(Startroutine, EenStamboomDieNietOpentKrijgtGeenPersoon) {
    venster.startProgramma("stamboom=" + map.pad("Weg.kwst") + " persoon=12", false, false);
    EXPECT_TRUE(!venster.stamboom() || !venster.stamboom()->isOpen);
    EXPECT_EQ(huidigPersoonModel, nullptr);
    EXPECT_EQ(dialoog.getoond().size(), 1) << teksten().join('|').toStdString(); // the open routine's message
}

TEST_F(Startroutine, TaalmenuGesorteerdMetVinkjeOfVerborgen) {
    QDir().mkpath(nsKwendelFolder::taalmap());
    // With no language file in the folder the menu and its separator must both be hidden. These
    // checks hold only while the folder contains no `.ktr` file, so they come before the files are
    // made.
    venster.MenuTaalClick();
    EXPECT_FALSE(taalmenu()->menuAction()->isVisible());
    EXPECT_FALSE(venster.findChild<QAction *>("MenuScheidingTaal")->isVisible());

    // Mixed upper and lower case tests the order: sorting by character code would give Engels,
    // Nederlands, duits, frysk. The `.txt` file must not become an item. The files stay empty
    // because the menu needs only their names.
    for (const char *naam : {"frysk.ktr", "Engels.ktr", "Nederlands.ktr", "duits.ktr", "nederlands.txt"}) {
        QFile f(nsKwendelFolder::taalmap() + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    nsProgrammaSettings::Main::Language = QStringLiteral("Nederlands");
    venster.MenuTaalClick();
    venster.MenuTaalClick(); // rebuilt, not doubled
    QStringList namen, aangevinkt;
    for (QAction *a : taalmenu()->actions()) {
        namen << a->text();
        if (a->isChecked())
            aangevinkt << a->text();
    }
    EXPECT_EQ(namen, (QStringList{"duits", "Engels", "frysk", "Nederlands"}));
    EXPECT_EQ(aangevinkt, QStringList{"Nederlands"});
    EXPECT_TRUE(taalmenu()->menuAction()->isVisible());
    EXPECT_TRUE(venster.findChild<QAction *>("MenuScheidingTaal")->isVisible());

    // A switch stores the language and ticks only its item.
    taalmenu()->actions()[1]->trigger();
    EXPECT_EQ(nsProgrammaSettings::Main::Language, "Engels");
    aangevinkt.clear();
    // The actions are asked from the menu again, since the switch may have rebuilt it and pointers
    // from before could be stale.
    for (QAction *a : taalmenu()->actions())
        if (a->isChecked())
            aangevinkt << a->text();
    EXPECT_EQ(aangevinkt, QStringList{"Engels"});
}

// An item's text names what the next click does, while its picture shows the present state: 94
// with the filter on, 95 with it off. The two filters start in opposite states, so an item wired
// to the other's setting would show up.
TEST_F(Startroutine, PrivacyfilterItemsEnHunSchakelaar) {
    namespace ins = nsInstellingen;
    ins::PreferencesPrivacy::Active = true;
    ins::PreferencesOnlineServices::PrivacyFilter = false;
    venster.toonPrivacyfilterStatus();
    auto *algemeen = venster.findChild<QAction *>("MitPrivacyFilter");
    auto *online = venster.findChild<QAction *>("MitPrivacyFilterMH");
    EXPECT_EQ(algemeen->text(), "Algemeen privacyfilter uitzetten");
    EXPECT_EQ(algemeen->property("ImageIndex").toInt(), 94);
    EXPECT_EQ(online->text(), "Online privacyfilter aanzetten");
    EXPECT_EQ(online->property("ImageIndex").toInt(), 95);

    venster.openStamboom(maakBoom("Familie.kwst"), true);
    // Opening the tree already made the view record calls; clearing them leaves only those caused
    // by the click.
    weergave.oproepen.clear();
    algemeen->trigger();
    EXPECT_FALSE(ins::PreferencesPrivacy::Active);
    EXPECT_EQ(algemeen->text(), "Algemeen privacyfilter aanzetten");
    EXPECT_EQ(algemeen->property("ImageIndex").toInt(), 95);
    EXPECT_TRUE(weergave.oproepen.contains("bouwVensterOp 0 1 1")) << weergave.oproepen.join('|').toStdString();
    // Reading the profile from disk proves that the click stored the setting and did not merely
    // change it in memory.
    QFile profiel(ins::profielbestand());
    ASSERT_TRUE(profiel.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(profiel.readAll());
    // `[^\[]*` cannot cross the next opening bracket, so the match stays inside its own section
    // and an `Active` of another section does not count. Both spellings of false are accepted.
    EXPECT_TRUE(tekst.contains(QRegularExpression("\\[PreferencesPrivacy\\][^\\[]*Active=(0|False)"))) << tekst.toStdString();
    ins::PreferencesPrivacy::Active = true;

    // The online filter's item switches its own setting, stores it and rebuilds the person.
    weergave.oproepen.clear();
    online->trigger();
    EXPECT_TRUE(ins::PreferencesOnlineServices::PrivacyFilter);
    EXPECT_EQ(online->text(), "Online privacyfilter uitzetten");
    EXPECT_EQ(online->property("ImageIndex").toInt(), 94);
    EXPECT_TRUE(weergave.oproepen.contains("bouwVensterOp 0 1 1")) << weergave.oproepen.join('|').toStdString();
    // Closed and opened again, so that the second read starts at the beginning of the file as the
    // second click left it.
    profiel.close();
    ASSERT_TRUE(profiel.open(QIODevice::ReadOnly));
    const QString onlineTekst = QString::fromUtf8(profiel.readAll());
    EXPECT_TRUE(onlineTekst.contains(QRegularExpression("\\[PreferencesOnlineServices\\][^\\[]*PrivacyFilter=(1|True)")))
        << onlineTekst.toStdString();
    ins::PreferencesOnlineServices::PrivacyFilter = false;
}

// With setting 7 the start must leave a key that can be opened, holding 11000 under the program's
// name.
TEST_F(Startroutine, BrowseremulatieBijElkeStart) {
    nsInstellingen::PreferencesReport::IECompatibilityMode = 7;
    ASSERT_TRUE(venster.startProgramma(QString(), false, false));
    ClsRegister r;
    ASSERT_TRUE(r.openSleutel(nsBrowseremulatie::kSleutel, false));
    EXPECT_EQ(r.leesGetal("Kwendel.exe"), 11000);
}

// `ScreenTop` holds x and `ScreenLeft` holds y. The values 120 and 40 differ on purpose: reading
// them the plain way round would put the window at (40, 120). Anyone who swaps the names must do
// so in both loading and saving, or stored layouts turn over.
TEST_F(Startroutine, DeIndelingMetDeGekruisteSleutelsKomtTerugZoalsZeWas) {
    namespace ms = nsProgrammaSettings::MainScreen;
    ms::ScreenTop = 120; // the left edge
    ms::ScreenLeft = 40; // the top edge
    ms::ScreenWidth = 1400;
    ms::ScreenHeight = 950;
    ms::ScreenMaximized = false;
    // As the program runs them: the start routine (with its step of one pixel), then the showing.
    ASSERT_TRUE(venster.startProgramma(QString(), false, false));
    venster.show();
    EXPECT_EQ(venster.x(), 120);
    EXPECT_EQ(venster.y(), 40);
    EXPECT_EQ(venster.size(), QSize(1400, 950));
    // Saving straight after showing must give back the loaded numbers; a pixel left over from the
    // start routine's step would be stored and add up at each start.
    venster.bewaarVensterindeling();
    EXPECT_EQ(ms::ScreenTop, 120);
    EXPECT_EQ(ms::ScreenLeft, 40);
    EXPECT_EQ(ms::ScreenWidth, 1400);
    EXPECT_EQ(ms::ScreenHeight, 950);
    // Shown again, the window neither creeps nor shrinks.
    venster.hide();
    venster.show();
    venster.bewaarVensterindeling();
    // `ScreenTop` goes first because `QRect` takes x before y.
    EXPECT_EQ(QRect(ms::ScreenTop, ms::ScreenLeft, ms::ScreenWidth, ms::ScreenHeight), QRect(120, 40, 1400, 950));
    venster.hide();
}

// The first argument of `pasInstellingenToe` is the font size before the change; 12 against the
// new 14 calls for a restart. Cancelling the question must leave the tree open and start nothing,
// while answering no closes the tree and starts the program's own path.
TEST_F(Startroutine, EenNieuweLettergrootteHerstartNaDeVraag) {
    neemStartsOp();
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    // Marked as changed, the tree cannot be closed without a question, which is what gives the
    // user a chance to cancel the restart.
    venster.stamboom()->zetGewijzigd(1);
    nsInstellingen::PreferencesMain::FontSize = 14;
    // The answer has to be queued before the call, as the dialog takes it while
    // `pasInstellingenToe` is still running.
    dialoog.voegAntwoordToe(nsAntwoord::Annuleer);
    venster.pasInstellingenToe(12, false, false, true);
    EXPECT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(gestart.isEmpty());
    EXPECT_TRUE(venster.stamboom()->isOpen);

    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    venster.pasInstellingenToe(12, false, false, true);
    EXPECT_EQ(gestart, QStringList{ClsVersie::programmapad()});
    EXPECT_TRUE(!venster.stamboom() || !venster.stamboom()->isOpen);
    // The display name belongs to the application and outlives this window, so it is put back for
    // the tests that follow.
    QApplication::setApplicationDisplayName(nsKwendel::programmatitel);
    // Left in the queue, it would be handled by the next test that processes events.
    QCoreApplication::removePostedEvents(qApp); // the queued end of the program
}

TEST_F(Startroutine, AlleenDeKleurenGeeftGeenHerstart) {
    neemStartsOp();
    namespace scherm = nsInstellingen::PreferencesScreen;
    // Equal to the size passed below, so the font gives no reason to restart and only the colours
    // are applied.
    nsInstellingen::PreferencesMain::FontSize = 12;
    scherm::ColorPrimary = 0x00CCFFFF;
    scherm::ColorSecondary = 0x00FFEECC;
    scherm::ColorFrame = 0x00112233;
    scherm::ColorSelection = 0x00445566;
    auto *veld = new QLineEdit(venster.findChild<QWidget *>("pnlGeboorteTop"));
    auto *notitie = new QLineEdit(venster.findChild<QWidget *>("pnlGeboorteTop"));
    // Both fields have the same parent and type; this object name alone makes the second one take
    // the secondary colour instead of the primary.
    notitie->setObjectName("_BIRTNOTE");
    venster.pasInstellingenToe(12, false, false, false);
    EXPECT_TRUE(gestart.isEmpty());
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(veld->palette().color(QPalette::Base), alsKleur(0x00CCFFFF));
    EXPECT_EQ(notitie->palette().color(QPalette::Base), alsKleur(0x00FFEECC));
    EXPECT_EQ(venster.findChild<QWidget *>("pnlFeitFeit")->palette().color(QPalette::Window), alsKleur(0x00112233));
    EXPECT_EQ(venster.weergavekleur, alsKleur(0x00445566));
}

TEST_F(Startroutine, HetVersielabelEnDeDoneerknop) {
    const bool beta = nsKwendel::isBetaEditie;
    nsKwendel::isBetaEditie = true;
    nsProgrammaSettings::System::Dk = 0;
    venster.show();
    auto *label = venster.findChild<QAction *>("MenuVersieaanduiding");
    // The expected visibility is computed, since it depends on the version this build carries. The
    // beta flag forced on above decides the text but does not by itself make the label visible.
    EXPECT_EQ(label->isVisible(), ClsVersie::vanProgramma().isTestversie() || nsKwendel::isRcEditie);
    EXPECT_EQ(label->text(), "Testversie");
    EXPECT_FALSE(venster.findChild<QAction *>("MenuDoneer")->font().bold()); // the first week
    venster.hide();
    nsKwendel::isBetaEditie = beta;
}

// The title suffix depends on a second running instance, recognised by a locked file in the
// instance folder. A forked child plays that instance, and two pipes keep the steps in order: the
// child reports its lock, the parent checks the title, the child is released, and the parent
// checks again.
TEST_F(Startroutine, DeTitelsNoemenDeStamboomZolangEenTweedeExemplaarDraait) {
    ASSERT_TRUE(nsKwendel::meldInstantieAan());
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    int naarKind[2], naarOuder[2];
    ASSERT_EQ(::pipe(naarKind), 0);
    ASSERT_EQ(::pipe(naarOuder), 0);
    const QByteArray slot = QFile::encodeName(nsKwendel::instantiemap() + "kwendel-");
    const pid_t kind = ::fork();
    if (kind == 0) {
        // A second instance: its own lock file, held until the parent lets it go.
        const QByteArray naam = slot + QByteArray::number(::getpid()) + ".lock";
        // Opened after the fork, because a `flock` lock belongs to the open file: a descriptor
        // inherited from the parent would share its lock instead of conflicting with it.
        const int fd = ::open(naam.constData(), O_RDWR | O_CREAT, 0600);
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'j' : 'n';
        (void)!::write(naarOuder[1], &ok, 1);
        // Blocks until the parent writes a byte, which keeps the lock held during the first check.
        // The child then leaves through `_exit`, so it runs no destructors and none of the
        // remaining tests.
        char c;
        (void)!::read(naarKind[0], &c, 1);
        ::unlink(naam.constData());
        ::_exit(0);
    }
    char ok = 0;
    // Waits for the child's report; counting instances earlier could miss a lock not yet taken. An
    // `n` means that the child failed to get it.
    ASSERT_EQ(::read(naarOuder[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'j');
    venster.TimerControleerAantalKwendelsessiesTimer();
    EXPECT_EQ(nsKwendel::titelToevoeging,
              " - " + venster.stamboom()->stamboomnaam + " (" + venster.stamboom()->stamboommap + ")");
    (void)!::write(naarKind[1], "x", 1);
    ::waitpid(kind, nullptr, 0);
    // The next tick, at most 5 s later, takes the suffix away.
    EXPECT_EQ(venster.findChild<QTimer *>("TimerControleerAantalKwendelsessies")->interval(), 5000);
    EXPECT_TRUE(venster.findChild<QTimer *>("TimerControleerAantalKwendelsessies")->isActive());
    // The child has been waited for, so its file and lock are gone and this count finds a single
    // instance.
    venster.TimerControleerAantalKwendelsessiesTimer();
    EXPECT_TRUE(nsKwendel::titelToevoeging.isEmpty());
    for (int fd : {naarKind[0], naarKind[1], naarOuder[0], naarOuder[1]})
        ::close(fd);
}

TEST_F(Startroutine, DefinitieveVersieMeldingViaDeSite) {
    const ClsVersie eigen = ClsVersie::vanProgramma();
    // One minor version above the running program: 3.4 would be offered 3.5.0.0. Built from the
    // program's own version, the page stays newer after a version change.
    const QByteArray pagina =
        QStringLiteral("currentversion=%1.%2.0.0\n").arg(eigen.major).arg(eigen.minor + 1).toUtf8();
    nsTestWeb::LokaleHttpsServer server({{QStringLiteral("site/files/downloads/kwendel.html"), pagina}});
    if (!server.draait())
        GTEST_SKIP() << "openssl is not available";
    nsWebadressen::site = server.basis();
    nsWebadressen::siteCertificaten = server.certificaat();
    // Replaces the connection test, so the check goes on to the local server even on a machine
    // without a network.
    ClsWWWWrapper::zetVerbindingstest([] { return true; });
    const bool beta = nsKwendel::isBetaEditie, rc = nsKwendel::isRcEditie;
    const struct {
        bool beta, rc;
        const char *tekst;
    } gevallen[] = {{true, false, "Van deze testversie is inmiddels een definitieve versie uitgebracht."},
                    {false, true, "Van deze RC-versie is inmiddels een definitieve versie uitgebracht."},
                    {false, false, nullptr}};
    for (const auto &g : gevallen) {
        nsKwendel::isBetaEditie = g.beta;
        nsKwendel::isRcEditie = g.rc;
        // The list of dialogs grows over the cases; starting from this count looks only at what
        // the present start showed.
        const qsizetype voor = dialoog.getoond().size();
        ASSERT_TRUE(venster.startProgramma(QString(), false, false));
        QStringList info;
        for (qsizetype i = voor; i < dialoog.getoond().size(); ++i)
            if (dialoog.getoond()[i].soort != 2) // the version warning page is missing: no error either
                info << dialoog.getoond()[i].tekst;
        // A null text marks the case that is neither beta nor RC: the newer version on the site
        // must then go unmentioned.
        if (!g.tekst)
            EXPECT_TRUE(info.isEmpty()) << info.join('|').toStdString();
        else
            EXPECT_EQ(info, QStringList{QString::fromUtf8(g.tekst) +
                                        " Download de nieuwste versie van Kwendel van " + server.basis()});
    }
    nsKwendel::isBetaEditie = beta;
    nsKwendel::isRcEditie = rc;
    ClsWWWWrapper::zetVerbindingstest({});
    nsWebadressen::siteCertificaten.clear();
}

TEST_F(Startroutine, SupportEnDonatieOpenenHunPagina) {
    QStringList geopend;
    nsShell::Diensten d;
    d.open = [&](const QUrl &doel) {
        geopend << doel.toString();
        return true;
    };
    nsShell::zetDiensten(d);
    venster.findChild<QAction *>("MenuHelpOnlineSupport")->trigger();
    venster.findChild<QAction *>("MenuDoneer")->trigger();
    // With the first key flag set, the same donation item must open the test page instead; hence
    // two triggers of one item and three addresses in the expected list.
    nsToetsstatus::zetBron([] { return nsToetsstatus::Toetsen{true, false, false}; });
    venster.findChild<QAction *>("MenuDoneer")->trigger();
    EXPECT_EQ(geopend, (QStringList{nsWebadressen::forum, nsWebadressen::donatie, nsWebadressen::donatieTest}));
}

TEST_F(Startroutine, EenTaalwisselVultDeFeitenlijstOpnieuw) {
    // Only this test's language: the language files of earlier tests would come first.
    QDir(nsKwendelFolder::taalmap()).removeRecursively();
    QDir().mkpath(nsKwendelFolder::taalmap());
    QFile f(nsKwendelFolder::taalmap() + "Nederlands.ktr");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    // Kept to compare after the switch: a list filled without being emptied first would come out
    // longer.
    const quint32 feiten = venster.stamboom()->feitenlijst.aantal();
    venster.MenuTaalClick();
    weergave.oproepen.clear();
    // Set to another language so that choosing the menu's only item, Nederlands, is a real switch.
    nsProgrammaSettings::Main::Language = QStringLiteral("Engels");
    venster.findChild<QMenu *>("MenuTaal")->actions().first()->trigger();
    EXPECT_EQ(venster.stamboom()->feitenlijst.aantal(), feiten);
    EXPECT_EQ(nsProgrammaSettings::Main::Language, "Nederlands");
    EXPECT_TRUE(weergave.oproepen.contains("bouwVensterOp 1 1 0")) << weergave.oproepen.join('|').toStdString();
}

TEST_F(Startroutine, DeTaalBijDeStartAlleenMetZijnBestanden) {
    TFrmVensters vensters;
    QDir().mkpath(nsKwendelFolder::taalmap());
    QDir().mkpath(nsKwendelFolder::invoegtoepassingenmap() + "lib User");
    const auto schrijf = [](const QString &pad, const QByteArray &inhoud) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
    };
    // Each line pairs a source text with its translation. The two files translate different words,
    // so each expected word shows which of them was loaded.
    schrijf(nsKwendelFolder::taalmap() + "Nederlands.ktr", "\"Bestand\" \"Dossier\"\n");
    schrijf(nsKwendelFolder::invoegtoepassingenmap() + "lib User/Nederlands.utr", "\"Opslaan\" \"Bewaren\"\n");
    const struct {
        const char *taal;
        const char *bestand, *opslaan;
    } gevallen[] = {
        {"nederlands", "Bestand", "Opslaan"}, // this spelling loads nothing
        {"Nederlands", "Dossier", "Bewaren"}, // the program's and the user's file
    };
    for (const auto &g : gevallen) {
        // The translation table is shared by the whole program; without emptying it, words loaded
        // in one case would still be found in the next.
        ClsVertaaltabel::leeg();
        nsProgrammaSettings::Main::Language = QString::fromUtf8(g.taal);
        ASSERT_TRUE(venster.startProgramma(QString(), false, false));
        // An untranslated word comes back as it was given: the first case expects "Bestand"
        // itself, the second "Dossier" from the program's file.
        EXPECT_EQ(ClsVertaaltabel::vertaal("Bestand", true), QString::fromUtf8(g.bestand)) << g.taal;
        EXPECT_EQ(ClsVertaaltabel::vertaal("Opslaan", true), QString::fromUtf8(g.opslaan)) << g.taal;
    }
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();
    ClsVertaaltabel::leeg();
}

TEST_F(Startroutine, GewijzigdeTestvoorkeurenBijEenTestversie) {
    if (!ClsVersie::vanProgramma().isTestversie())
        GTEST_SKIP() << "only a test version derives its test flags again";
    namespace test = nsInstellingen::PreferencesTest;
    const bool beta = nsKwendel::isBetaEditie, rc = nsKwendel::isRcEditie;
    nsInstellingen::PreferencesMain::FontSize = 12;
    // The first four columns are set, the last four expected. In row two `xp` turns natural
    // sorting off and `monitor` turns the match monitor on. In rows three and four `simulatie` or
    // `rc` makes the program act as a non-beta: beta and extended logging go off, and the match
    // monitor stays off although `monitor` is set.
    const struct {
        bool rc, simulatie, xp, monitor;
        bool beta, loggen, natuurlijk, matchmonitor;
    } gevallen[] = {
        {false, false, false, false, true, true, true, false},
        {false, false, true, true, true, true, false, true},
        {false, true, false, true, false, false, true, false},
        {true, false, false, true, false, false, true, false},
    };
    for (const auto &g : gevallen) {
        nsKwendel::isRcEditie = g.rc;
        test::SimulatieProduction = g.simulatie;
        test::SimulateXP = g.xp;
        test::MyHeritageMonitor = g.monitor;
        // The old font size equals the current one, so the call derives the flags without asking
        // for a restart.
        venster.pasInstellingenToe(12, false, false, false);
        EXPECT_EQ(nsKwendel::isBetaEditie.load(), g.beta);
        EXPECT_EQ(uitgebreidLoggen.load(), g.loggen);
        EXPECT_EQ(nsStringTool::natuurlijkSorteren.load(), g.natuurlijk);
        EXPECT_EQ(nsProgrammaSettings::matchmonitorAan.load(), g.matchmonitor);
    }
    // These settings and the flags derived from them are program-wide; left as the last row set
    // them, they would change the sorting and logging of later tests.
    test::SimulatieProduction = test::SimulateXP = test::MyHeritageMonitor = false;
    nsKwendel::isBetaEditie = beta;
    nsKwendel::isRcEditie = rc;
    uitgebreidLoggen = false;
    nsStringTool::natuurlijkSorteren = true;
    nsProgrammaSettings::matchmonitorAan = false;
}
