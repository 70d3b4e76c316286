// The embedded browser over QtWebEngine.
#include "platform/ui/web/ClsWebweergave.h"

#include "platform/ui/web/nsPdfNaarPrinter.h"

#include <algorithm>

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <unistd.h>

// The page hands every navigation request to its view's check.
class ClsWebpagina : public QWebEnginePage {
public:
    explicit ClsWebpagina(ClsWebweergave *weergave) : QWebEnginePage(weergave), m_weergave(weergave) {}

protected:
    bool acceptNavigationRequest(const QUrl &adres, NavigationType soort, bool hoofdframe) override {
        const bool link = soort == NavigationTypeLinkClicked || soort == NavigationTypeFormSubmitted;
        return m_weergave->controleer(adres, link, hoofdframe);
    }
    // Windows a page opens by itself are refused by the settings; this covers the rest.
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    ClsWebweergave *m_weergave;
};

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
        if (doel.isLocalFile() && magLaden(doel.toLocalFile(), info.resourceType()))
            return;
        info.block(true);
    }

private:
    bool magLaden(const QString &pad, QWebEngineUrlRequestInfo::ResourceType soort) {
        using I = QWebEngineUrlRequestInfo;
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
// Must run before Chromium starts, that is before the first page exists.
QWidget *zetZandbakVoorRoot(QWidget *ouder) {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return ouder;
}
} // namespace

ClsWebweergave::ClsWebweergave(QWidget *ouder, const QStringList &toegestaneMappen)
    : QWebEngineView(zetZandbakVoorRoot(ouder)) {
    auto *pagina = new ClsWebpagina(this);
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
    setPage(pagina);
    connect(this, &QWebEngineView::loadStarted, this, [this] {
        m_laadt = true;
        m_geladen = false;
    });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool gelukt) {
        m_laadt = false;
        m_geladen = gelukt;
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
    page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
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

bool ClsWebweergave::controleer(const QUrl &adres, bool link, bool hoofdframe) {
    Navigatie navigatie;
    navigatie.hoofdframe = hoofdframe;
    navigatie.doorGebruiker = link && hoofdframe && neemGebruikersactie();
    const bool verder = !m_controle || m_controle(adres, navigatie);
    // Another scheme would go to the desktop's handler: the check opens it itself, if at all.
    return verder && isBrowserschema(adres);
}

bool ClsWebweergave::isBrowserschema(const QUrl &adres) {
    static const QStringList kSchemas = {QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                         QStringLiteral("about"), QStringLiteral("http"), QStringLiteral("https")};
    return kSchemas.contains(adres.scheme().toLower());
}

// Chromium says "link clicked" for a script's click too. A navigation counts as the user's only
// when a click or key press in the page came shortly before, and one action makes one navigation.
bool ClsWebweergave::neemGebruikersactie() {
    constexpr qint64 kGeldig = 3000; // ms from the click to the request, on a busy machine as well
    const bool geldig = m_gebruikersactie.isValid() && m_gebruikersactie.elapsed() < kGeldig;
    m_gebruikersactie.invalidate();
    return geldig;
}

bool ClsWebweergave::event(QEvent *e) {
    // The browser draws and takes input in a child widget it makes (and may replace) by itself.
    if (e->type() == QEvent::ChildAdded)
        if (auto *kind = static_cast<QChildEvent *>(e)->child(); kind && kind->isWidgetType())
            kind->installEventFilter(this);
    return QWebEngineView::event(e);
}

bool ClsWebweergave::eventFilter(QObject *object, QEvent *e) {
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(e)->button() != Qt::RightButton)
            m_gebruikersactie.start();
        break;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            m_gebruikersactie.start();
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
        QFile bestand(adres.toLocalFile());
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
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
    QTimer::singleShot(wachttijd, &lus, &QEventLoop::quit);
    lus.exec();
    return m_geladen;
}

void ClsWebweergave::drukAf(QPrinter *printer, std::function<void(bool gelukt)> klaar) {
    // The browser's own print to a printer paints each page as a picture: made as a PDF, the text
    // stays text on paper and in a PDF file alike.
    m_naAfdrukken = std::move(klaar);
    const nsPdfNaarPrinter::ClsDoel doel = nsPdfNaarPrinter::van(*printer, title());
    QPointer<ClsWebweergave> zelf = this;
    page()->printToPdf(
        [zelf, doel](const QByteArray &pdf) {
            const bool gelukt = nsPdfNaarPrinter::stuur(pdf, doel);
            if (!zelf)
                return;
            if (auto klaar = std::exchange(zelf->m_naAfdrukken, nullptr))
                klaar(gelukt);
            emit zelf->afgedrukt(gelukt);
        },
        printer->pageLayout(), printer->pageRanges());
}

void ClsWebweergave::wachtOpAfdrukken(int wachttijd) {
    if (!m_naAfdrukken)
        return;
    QEventLoop lus;
    connect(this, &ClsWebweergave::afgedrukt, &lus, &QEventLoop::quit);
    QTimer::singleShot(wachttijd, &lus, &QEventLoop::quit);
    lus.exec();
}
