// The embedded browser over QtWebEngine.
#include "platform/ui/web/ClsWebweergave.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <unistd.h>

// The page hands every navigation request to its view's check.
class ClsWebpagina : public QWebEnginePage {
public:
    explicit ClsWebpagina(ClsWebweergave *weergave) : QWebEnginePage(weergave), m_weergave(weergave) {}

protected:
    bool acceptNavigationRequest(const QUrl &adres, NavigationType soort, bool hoofdframe) override {
        return m_weergave->controleer(adres, hoofdframe && soort == NavigationTypeLinkClicked);
    }

private:
    ClsWebweergave *m_weergave;
};

namespace {
// Must run before Chromium starts, that is before the first page exists.
QWidget *zetZandbakVoorRoot(QWidget *ouder) {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return ouder;
}
} // namespace

ClsWebweergave::ClsWebweergave(QWidget *ouder) : QWebEngineView(zetZandbakVoorRoot(ouder)) {
    setPage(new ClsWebpagina(this));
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
    connect(this, &QWebEngineView::printFinished, this, [this](bool gelukt) {
        if (auto klaar = std::exchange(m_naAfdrukken, nullptr))
            klaar(gelukt);
    });
}

bool ClsWebweergave::controleer(const QUrl &adres, bool geklikt) {
    return !m_controle || m_controle(adres, geklikt);
}

void ClsWebweergave::laadBestand(const QString &pad) {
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
    m_naAfdrukken = std::move(klaar);
    print(printer);
}

void ClsWebweergave::wachtOpAfdrukken(int wachttijd) {
    if (!m_naAfdrukken)
        return;
    QEventLoop lus;
    connect(this, &QWebEngineView::printFinished, &lus, &QEventLoop::quit);
    QTimer::singleShot(wachttijd, &lus, &QEventLoop::quit);
    lus.exec();
}
