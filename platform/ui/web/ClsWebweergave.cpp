// The embedded browser over QtWebEngine.
#include "platform/ui/web/ClsWebweergave.h"

#include "platform/nsLokalePagina.h"
#include "platform/ui/web/nsGebruikersinvoer.h"
#include "platform/ui/web/nsKopEnVoet.h"
#include "platform/ui/web/nsPdfNaarPrinter.h"
#include "platform/ui/web/nsZonderPeerverbindingen.h"

#include <algorithm>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMutex>
#include <QPageLayout>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QSet>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <ctime>
#include <unistd.h>

// The page hands every navigation request to its view's check.
class ClsWebpagina : public QWebEnginePage {
public:
    explicit ClsWebpagina(ClsWebweergave *weergave) : QWebEnginePage(weergave), m_weergave(weergave) {}

protected:
    bool acceptNavigationRequest(const QUrl &adres, NavigationType soort, bool hoofdframe) override {
        return m_weergave->controleer(adres, soort, hoofdframe);
    }
    QWebEnginePage *createWindow(WebWindowType soort) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel niveau, const QString &tekst, qint32 regel,
                                  const QString &bron) override {
        if (!m_weergave->ontvangMelding(tekst))
            QWebEnginePage::javaScriptConsoleMessage(niveau, tekst, regel, bron);
    }

private:
    ClsWebweergave *m_weergave;
};

// The page of a window that a link asked for (target="_blank"), or a script where the settings let
// it: its first address goes to the view as a link of its own, and the page itself never shows
// anything. It goes as soon as that address came.
class ClsVensterVanger : public QWebEnginePage {
public:
    explicit ClsVensterVanger(ClsWebweergave *weergave)
        : QWebEnginePage(weergave->page()->profile(), weergave), m_weergave(weergave) {
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    }

protected:
    bool acceptNavigationRequest(const QUrl &adres, NavigationType soort, bool hoofdframe) override {
        if (hoofdframe && !m_gebruikt) {
            m_gebruikt = true;
            // After the browser's call: the view may load the address itself.
            QMetaObject::invokeMethod(
                m_weergave, [w = m_weergave, adres, soort] { w->openUitNieuwVenster(adres, soort); },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    ClsWebweergave *m_weergave;
    bool m_gebruikt = false;
};

QWebEnginePage *ClsWebpagina::createWindow(WebWindowType) {
    return new ClsVensterVanger(m_weergave);
}

namespace {
bool isWebadres(const QUrl &adres) {
    const QString schema = adres.scheme().toLower();
    return schema == u"http" || schema == u"https";
}

// Every local file the browser was let open, by any view: a pipe that took a file's place between
// the judgement and the browser's own open holds a browser thread, and with it the program's end,
// until it is let go (nsLokalePagina::laatWachtendeLezerLos).
QMutex g_geopendSlot;
QSet<QString> &geopendeBestanden() {
    static QSet<QString> bestanden;
    return bestanden;
}
void onthoudGeopend(const QString &pad) {
    QMutexLocker slot(&g_geopendSlot);
    geopendeBestanden().insert(pad);
}
void laatAlleLezersLos() {
    QMutexLocker slot(&g_geopendSlot);
    for (const QString &pad : std::as_const(geopendeBestanden()))
        nsLokalePagina::laatWachtendeLezerLos(pad);
}

std::function<void(const QString &)> g_naBeoordeling;
} // namespace

// What a local page may load: files below the allowed folders, data and blob addresses; nothing from
// the web. Navigations of the page itself went through the check already. The browser cannot keep
// a local page from other local files by itself without also refusing it its own pictures, so
// every local request comes here.
class ClsVerzoekfilter : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // `alleenTonen`: a folder whose files a page may show (pictures, style, scripts, fonts,
    // media) but not read through script or open in a frame: the folder of a file the user chose.
    void staToe(const QString &map, bool alleenTonen) {
        QMutexLocker slot(&m_slot);
        QStringList &lijst = alleenTonen ? m_tonen : m_mappen;
        if (!map.isEmpty() && !lijst.contains(map))
            lijst << map;
    }
    // Both sides judged by where their links lead, each time: a folder may be made after the view.
    bool ligtOnder(const QString &pad, bool alleenVolledig) {
        const QString echt = QFileInfo(pad).canonicalFilePath();
        if (echt.isEmpty())
            return false;
        QMutexLocker slot(&m_slot);
        const auto onder = [&](const QStringList &lijst) {
            return std::any_of(lijst.begin(), lijst.end(), [&](const QString &map) {
                const QString echteMap = QFileInfo(map).canonicalFilePath();
                return !echteMap.isEmpty() && echt.startsWith(echteMap + u'/');
            });
        };
        return onder(m_mappen) || (!alleenVolledig && onder(m_tonen));
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override {
        const QString bron = info.firstPartyUrl().scheme();
        if (bron == u"http" || bron == u"https")
            return; // a web page the user went to
        const QUrl doel = info.requestUrl();
        if (doel.scheme() == u"data" || doel.scheme() == u"blob")
            return;
        // The view's own page going to the web was judged as a navigation; while the page before
        // it is still blank, the browser may give that blank page as the request's first party.
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame && isWebadres(doel))
            return;
        if (doel.isLocalFile() && magLaden(doel.toLocalFile(), info.resourceType())) {
            onthoudGeopend(doel.toLocalFile());
            if (g_naBeoordeling)
                g_naBeoordeling(doel.toLocalFile());
            return;
        }
        info.block(true);
    }

private:
    bool magLaden(const QString &pad, QWebEngineUrlRequestInfo::ResourceType soort) {
        using I = QWebEngineUrlRequestInfo;
        // A pipe or a device would hold the browser's reader (and the program's end) or never end.
        const bool pagina = soort == I::ResourceTypeMainFrame || soort == I::ResourceTypeSubFrame;
        if (!nsLokalePagina::isToonbaar(pad, pagina ? ClsWebweergave::kMaxPagina : std::numeric_limits<qint64>::max()))
            return false;
        switch (soort) {
        case I::ResourceTypeMainFrame:
            return true;
        case I::ResourceTypeStylesheet:
        case I::ResourceTypeScript:
        case I::ResourceTypeImage:
        case I::ResourceTypeFontResource:
        case I::ResourceTypeMedia:
        case I::ResourceTypeFavicon:
            return ligtOnder(pad, false);
        default:
            return ligtOnder(pad, true);
        }
    }

    QMutex m_slot;
    QStringList m_mappen, m_tonen;
};

namespace {
// The engine's own switches, beside the page script that takes the interfaces away: WebRTC sends
// no UDP but through a proxy (and the views have none), WebTransport does not exist, in workers
// as well, where no page script of the view reaches.
constexpr const char *kBrowserschakelaars[] = {"--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
                                               "--disable-blink-features=WebTransport"};

// Must run before Chromium starts, that is before the first page exists.
QWidget *bereidBrowserVoor(QWidget *ouder) {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QByteArray vlaggen = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char *schakelaar : kBrowserschakelaars)
        if (!vlaggen.contains(schakelaar))
            vlaggen += (vlaggen.isEmpty() ? "" : " ") + QByteArray(schakelaar);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", vlaggen);
    return ouder;
}

// At the program's end the browser joins its threads: a thread that opens a pipe then (or did
// before) would hold the end for ever. Until the process is gone, a thread of its own lets go every
// reader at the files the views were let open, with system calls only.
void laatLezersLosTotHetEinde() {
    std::vector<std::string> paden;
    {
        QMutexLocker slot(&g_geopendSlot);
        for (const QString &pad : std::as_const(geopendeBestanden()))
            paden.push_back(QFile::encodeName(pad).toStdString());
    }
    if (paden.empty())
        return;
    std::thread([paden = std::move(paden)] {
        for (;;) {
            for (const std::string &pad : paden)
                nsLokalePagina::laatWachtendeLezerLos(pad.c_str());
            const struct timespec poos {0, 50 * 1000 * 1000};
            ::nanosleep(&poos, nullptr);
        }
    }).detach();
}

// Added after the browser's own end routine, so it runs before it.
void laatLezersLosBijEinde() {
    static const bool gezet = [] {
        qAddPostRoutine(laatLezersLosTotHetEinde);
        return true;
    }();
    Q_UNUSED(gezet);
}
} // namespace

ClsWebweergave::ClsWebweergave(QWidget *ouder, const QStringList &toegestaneMappen)
    : QWebEngineView(bereidBrowserVoor(ouder)) {
    auto *pagina = new ClsWebpagina(this);
    laatLezersLosBijEinde();
    QWebEngineSettings *s = pagina->settings();
    // Off, the browser refuses a local page even its own pictures; the filter below decides instead.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Page script is what could send a page out without a click (peer connections among other
    // routes); the program's own pages need none.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    // A link of a scheme the browser does not know (mailto:, ssh:, any other) comes to the check
    // only when the user made it; the check refuses it to the browser (controleer), so that the
    // browser never hands it to the desktop itself.
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    m_filter = new ClsVerzoekfilter(this);
    for (const QString &map : toegestaneMappen)
        m_filter->staToe(map, false);
    pagina->setUrlRequestInterceptor(m_filter);
    m_sleutel = nsGebruikersinvoer::nieuweSleutel();
    pagina->scripts().insert(nsGebruikersinvoer::script(m_sleutel));
    setPage(pagina);
    connect(this, &QWebEngineView::loadStarted, this, [this] {
        m_laadt = true;
        m_geladen = false;
        m_focusDoorGebruiker = false; // a page that puts the focus on a link of its own gets no Enter
        verbergStopmelding();
    });
    connect(pagina, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) { rendererGestopt(status); });
    connect(pagina, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        // A server answers only while its load runs: after it a page's refresh is its own move.
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && info.url() == m_webladingAdres)
            m_webladingLoopt = false;
    });
    connect(pagina, &QWebEnginePage::linkHovered, this, [this](const QString &link) { m_linkOnderMuis = link; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool gelukt) {
        m_laadt = false;
        m_geladen = gelukt;
        if (!gelukt)
            return;
        verbergStopmelding(); // the browser does not always start a load anew after its renderer ended
        // Without the input script no click or key counts as the user's (nsGebruikersinvoer::bron).
        page()->runJavaScript(nsGebruikersinvoer::bron(m_sleutel), QWebEngineScript::ApplicationWorld);
    });
    const struct {
        QWebEnginePage::WebAction actie;
        int opdracht;
    } opdrachten[] = {{QWebEnginePage::Back, Terug}, {QWebEnginePage::Forward, Vooruit}};
    for (const auto &o : opdrachten) {
        QAction *actie = pageAction(o.actie);
        connect(actie, &QAction::changed, this,
                [this, actie, opdracht = o.opdracht] { emit opdrachtstatus(opdracht, actie->isEnabled()); });
    }
}

void ClsWebweergave::staScriptsToe() {
    // Switched on and off with every page the view goes to (controleer); the script that takes
    // peer connections away runs before any script of a page.
    m_scriptsVoorWeb = true;
    page()->scripts().insert(nsZonderPeerverbindingen::script());
}

void ClsWebweergave::zetControle(Controle controle) {
    if (!controle) {
        m_controle = nullptr;
        return;
    }
    m_controle = [controle = std::move(controle)](const QUrl &adres, const Navigatie &n) {
        return controle(adres, n.hoofdframe && n.doorGebruiker);
    };
}

bool ClsWebweergave::controleer(const QUrl &adres, QWebEnginePage::NavigationType soort, bool hoofdframe) {
    const bool link = soort == QWebEnginePage::NavigationTypeLinkClicked ||
                      soort == QWebEnginePage::NavigationTypeFormSubmitted;
    Navigatie navigatie;
    navigatie.hoofdframe = hoofdframe;
    // A click or key soon before is not enough (a script of the page may move it then, a key of the
    // page's own may follow a link): the navigation must go where that click or key was on.
    const bool naActie = link && hoofdframe && neemGebruikersactie();
    navigatie.doorGebruiker = naActie && isActiedoel(adres, soort);
    navigatie.naGebruikersactie = naActie && !navigatie.doorGebruiker;
    // Another scheme would go to the desktop's handler: the check opens it itself, if at all. The
    // program's links are local addresses of no file: a local file is judged once the check let
    // it through.
    const bool verder = magOpenen(adres, soort, navigatie) && (!m_controle || m_controle(adres, navigatie)) &&
                        !navigatie.naGebruikersactie && isBrowserschema(adres) &&
                        (!adres.isLocalFile() || isToonbaarBestand(adres.toLocalFile()));
    if (!verder) {
        emit geweigerd(adres);
        return false;
    }
    if (hoofdframe) {
        const bool web = isWebadres(adres);
        // A redirect belongs to the load it redirects; any other navigation starts a load of its own.
        if (soort != QWebEnginePage::NavigationTypeRedirect)
            m_webladingLoopt = web;
        m_webladingAdres = adres;
        if (m_scriptsVoorWeb)
            page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, web);
    }
    return true;
}

// The browser calls the program's own load "typed", and a redirect both a server's answer and a
// page's refresh; a server answers only while a load from the web runs, and a page that moves
// itself then still goes only to the web, never to a local file or the program's links (those act
// only on the user's click).
bool ClsWebweergave::magOpenen(const QUrl &adres, QWebEnginePage::NavigationType soort, const Navigatie &n) {
    if (!n.hoofdframe || n.doorGebruiker || n.naGebruikersactie || soort == QWebEnginePage::NavigationTypeTyped)
        return true;
    // Only a move through the history itself is the user's Back, Forward or Reload: a refresh that
    // comes soon after one is the page's own.
    const bool geschiedenis = soort == QWebEnginePage::NavigationTypeBackForward ||
                              soort == QWebEnginePage::NavigationTypeReload;
    if (geschiedenis && neemGeschiedenisactie())
        return true;
    return soort == QWebEnginePage::NavigationTypeRedirect && m_webladingLoopt && isWebadres(adres);
}

void ClsWebweergave::openUitNieuwVenster(const QUrl &adres, QWebEnginePage::NavigationType soort) {
    // As a link of this view; what may open here is then loaded as the program's own.
    if (controleer(adres, soort, true))
        setUrl(adres);
}

bool ClsWebweergave::isToonbaarBestand(const QString &pad) {
    return nsLokalePagina::isToonbaar(pad, kMaxPagina);
}

void ClsWebweergave::zetNaBeoordeling(std::function<void(const QString &pad)> haak) {
    g_naBeoordeling = std::move(haak);
}

ClsWebweergave::~ClsWebweergave() {
    laatAlleLezersLos();
}

// A step only where there is one: otherwise nothing moves, and nothing may take the user's press.
void ClsWebweergave::back() {
    if (!kanTerug())
        return;
    m_geschiedenisactie.start();
    QWebEngineView::back();
}

void ClsWebweergave::forward() {
    if (!kanVooruit())
        return;
    m_geschiedenisactie.start();
    QWebEngineView::forward();
}

void ClsWebweergave::reload() {
    m_geschiedenisactie.start();
    QWebEngineView::reload();
}

// The browser's own menu is English and moves the history through actions the view cannot tell
// from a page's moves: a window gives the commands of its own instead, or none.
void ClsWebweergave::contextMenuEvent(QContextMenuEvent *e) {
    e->accept();
    if (!m_vulMenu)
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Paginamenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_vulMenu(*menu);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(e->globalPos());
}

bool ClsWebweergave::ontvangMelding(const QString &tekst) {
    const nsGebruikersinvoer::Melding m = nsGebruikersinvoer::lees(m_sleutel, tekst);
    switch (m.soort) {
    case nsGebruikersinvoer::eSoort::Geen:
        return false;
    case nsGebruikersinvoer::eSoort::Actie:
        m_actiedoel = m.adres;
        break;
    case nsGebruikersinvoer::eSoort::Document:
        // The page's own document is there: every server's redirect of its load has come, and what
        // moves the page from now on is the page itself.
        if (m_webladingLoopt && QUrl(m.adres).adjusted(QUrl::RemoveFragment) ==
                                    m_webladingAdres.adjusted(QUrl::RemoveFragment))
            m_webladingLoopt = false;
        break;
    }
    return true;
}

// The page can no longer be shown (a page too large for the browser's memory, a crash): the view
// says so, and a load that was awaited has ended.
void ClsWebweergave::rendererGestopt(QWebEnginePage::RenderProcessTerminationStatus status) {
    m_laadt = false;
    m_geladen = false;
    m_gestopt = true;
    m_webladingLoopt = false;
    if (!m_stopmelding.isEmpty()) {
        if (!m_melding) {
            // Made before it is given to the view, so that the view does not watch it as the browser's own.
            auto *melding = new QLabel;
            melding->setObjectName(QStringLiteral("Stopmelding"));
            melding->setWordWrap(true);
            melding->setAlignment(Qt::AlignCenter);
            melding->setMargin(20);
            melding->setAutoFillBackground(true);
            melding->setParent(this);
            m_melding = melding;
        }
        m_melding->setText(m_stopmelding);
        m_melding->setGeometry(rect());
        m_melding->raise();
        m_melding->show();
    }
    emit gestopt(status);
}

void ClsWebweergave::verbergStopmelding() {
    m_gestopt = false;
    if (m_melding)
        m_melding->hide();
}

void ClsWebweergave::resizeEvent(QResizeEvent *e) {
    QWebEngineView::resizeEvent(e);
    if (m_melding)
        m_melding->setGeometry(rect());
}

bool ClsWebweergave::isBrowserschema(const QUrl &adres) {
    static const QStringList kSchemas = {QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                         QStringLiteral("about"), QStringLiteral("http"), QStringLiteral("https")};
    return kSchemas.contains(adres.scheme().toLower());
}

namespace {
constexpr qint64 kActieGeldig = 3000; // ms from the click to the request, on a busy machine as well

bool neem(QElapsedTimer &actie) {
    const bool geldig = actie.isValid() && actie.elapsed() < kActieGeldig;
    actie.invalidate();
    return geldig;
}
} // namespace

// Chromium says "link clicked" for a script's click too. A navigation counts as the user's only
// when a click or key press in the page came shortly before, and one action makes one navigation.
bool ClsWebweergave::neemGebruikersactie() {
    return neem(m_gebruikersactie);
}

bool ClsWebweergave::neemGeschiedenisactie() {
    return neem(m_geschiedenisactie);
}

// A form sent by its button or by Enter goes to its action with the values as the query (or as a
// body, without one).
bool ClsWebweergave::isActiedoel(const QUrl &adres, QWebEnginePage::NavigationType soort) {
    const QString doel = std::exchange(m_actiedoel, QString());
    if (doel.isEmpty())
        return false;
    if (soort == QWebEnginePage::NavigationTypeFormSubmitted)
        return QUrl(doel).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) ==
               adres.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    return QUrl(doel) == adres;
}

bool ClsWebweergave::event(QEvent *e) {
    // The browser draws and takes input in a child widget it makes (and may replace) by itself.
    if (e->type() == QEvent::ChildAdded)
        if (auto *kind = static_cast<QChildEvent *>(e)->child();
            kind && kind->isWidgetType() && kind->objectName() != u"Stopmelding")
            kind->installEventFilter(this);
    return QWebEngineView::event(e);
}

bool ClsWebweergave::eventFilter(QObject *object, QEvent *e) {
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        switch (static_cast<QMouseEvent *>(e)->button()) {
        case Qt::RightButton:
            break;
        case Qt::BackButton:
            if (kanTerug()) // the browser moves back or forward on these itself
                m_geschiedenisactie.start();
            break;
        case Qt::ForwardButton:
            if (kanVooruit())
                m_geschiedenisactie.start();
            break;
        default:
            // What this click is on, the page script says after it.
            m_gebruikersactie.start();
            m_actiedoel.clear();
            m_focusDoorGebruiker = true;
            break;
        }
        break;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            m_focusDoorGebruiker = true;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Only on what the user put the focus on: a page may give it to a link or a form field
            // of its own when it loads, and one Enter meant for the window would follow it.
            if (m_focusDoorGebruiker) {
                m_gebruikersactie.start();
                m_actiedoel.clear();
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return QWebEngineView::eventFilter(object, e);
}

void ClsWebweergave::staToe(const QString &map) {
    m_filter->staToe(map, true);
}

void ClsWebweergave::laadBestand(const QString &pad) {
    m_filter->staToe(QFileInfo(pad).absolutePath(), true);
    if (QWidget *invoer = focusProxy())
        invoer->installEventFilter(this);
    m_laadt = true;
    m_geladen = false;
    setUrl(QUrl::fromLocalFile(pad));
}

bool ClsWebweergave::kanTerug() const {
    return pageAction(QWebEnginePage::Back)->isEnabled();
}

bool ClsWebweergave::kanVooruit() const {
    return pageAction(QWebEnginePage::Forward)->isEnabled();
}

QByteArray ClsWebweergave::document() {
    const QUrl adres = url();
    if (adres.isEmpty())
        return {};
    if (adres.isLocalFile()) {
        // The file may have changed since it was shown: a pipe would never end, a device never stop,
        // and a file of /proc says it is empty but has no end.
        return nsLokalePagina::lees(adres.toLocalFile(), kMaxPagina).value_or(QByteArray());
    }
    return html().toUtf8();
}

QString ClsWebweergave::html(int wachttijd) {
    // The answer may come after the wait has given up: it then lands in the shared text only.
    struct Antwoord {
        QString tekst;
        bool klaar = false;
    };
    auto antwoord = std::make_shared<Antwoord>();
    QEventLoop lus;
    QPointer<QEventLoop> wachter = &lus;
    page()->toHtml([antwoord, wachter](const QString &h) {
        antwoord->tekst = h;
        antwoord->klaar = true;
        if (wachter)
            wachter->quit();
    });
    QTimer::singleShot(wachttijd, &lus, &QEventLoop::quit);
    if (!antwoord->klaar)
        lus.exec();
    return antwoord->tekst;
}

bool ClsWebweergave::wachtOpLaden(int wachttijd) {
    if (!m_laadt)
        return m_geladen;
    QEventLoop lus;
    connect(this, &QWebEngineView::loadFinished, &lus, &QEventLoop::quit);
    connect(this, &ClsWebweergave::gestopt, &lus, &QEventLoop::quit);
    QTimer::singleShot(wachttijd, &lus, &QEventLoop::quit);
    lus.exec();
    return m_geladen;
}

void ClsWebweergave::drukAf(QPrinter *printer, std::function<void(bool gelukt)> klaar) {
    // The browser's own print to a printer paints each page as a picture: made as a PDF, the text
    // stays text on paper and in a PDF file alike.
    m_naAfdrukken = std::move(klaar);
    m_afdrukGeannuleerd = std::make_shared<std::atomic<bool>>(false);
    const nsPdfNaarPrinter::ClsDoel doel = nsPdfNaarPrinter::van(*printer, title());
    const QPageLayout opmaak = m_kopEnVoet ? nsKopEnVoet::metRuimte(printer->pageLayout()) : printer->pageLayout();
    const bool kopEnVoet = m_kopEnVoet;
    const QString titel = title();
    const std::shared_ptr<std::atomic<bool>> geannuleerd = m_afdrukGeannuleerd;
    QPointer<ClsWebweergave> zelf = this;
    page()->printToPdf(
        [zelf, doel, opmaak, kopEnVoet, titel, geannuleerd](const QByteArray &pdf) {
            // Stamped and sent beside the event loop: a book of hundreds of pages takes a while.
            QThread *draad = QThread::create([zelf, doel, opmaak, kopEnVoet, titel, geannuleerd, pdf] {
                QString fout;
                bool gelukt = false;
                if (!*geannuleerd) {
                    const QByteArray uit = kopEnVoet && !pdf.isEmpty() ? nsKopEnVoet::stempel(pdf, titel, opmaak, &fout) : pdf;
                    if (fout.isEmpty())
                        gelukt = nsPdfNaarPrinter::stuur(uit, doel, &fout);
                }
                QMetaObject::invokeMethod(
                    qApp,
                    [zelf, gelukt, fout, geannuleerd] {
                        if (!zelf)
                            return;
                        const bool verstuurd = gelukt && !*geannuleerd;
                        zelf->m_afdrukfout = *geannuleerd ? QString() : fout;
                        if (auto klaar = std::exchange(zelf->m_naAfdrukken, nullptr))
                            klaar(verstuurd);
                        emit zelf->afgedrukt(verstuurd);
                    },
                    Qt::QueuedConnection);
            });
            QObject::connect(draad, &QThread::finished, draad, &QObject::deleteLater);
            draad->start();
        },
        opmaak, printer->pageRanges());
}

void ClsWebweergave::annuleerAfdrukken() {
    if (m_afdrukGeannuleerd)
        *m_afdrukGeannuleerd = true;
}

void ClsWebweergave::wachtOpAfdrukken(int wachttijd) {
    if (!m_naAfdrukken)
        return;
    QEventLoop lus;
    connect(this, &ClsWebweergave::afgedrukt, &lus, &QEventLoop::quit);
    QTimer::singleShot(wachttijd, &lus, &QEventLoop::quit);
    lus.exec();
}
