// The frame of the browser's view, and the module's maker.
#include "platform/ui/web/ClsWebweergaveHouder.h"

#include "platform/ui/web/ClsWebweergave.h"

#include <QQuickWindow>
#include <QVBoxLayout>

// The view is made as a child of this frame, so Qt deletes it together with the frame. The
// forwarding methods below rely on that and use m_weergave without a null check.
ClsWebweergaveHouder::ClsWebweergaveHouder(QWidget *ouder, const QStringList &toegestaneMappen)
    : IWebweergave(ouder), m_weergave(new ClsWebweergave(this, toegestaneMappen)) {
    auto *indeling = new QVBoxLayout(this);
    // A layout starts with the style's own margins, which would leave an empty border around the
    // page.
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(m_weergave);
    // Focus given to the frame goes on to the view; without this, keys would stop at the frame and
    // not reach the page.
    setFocusProxy(m_weergave);
    connect(m_weergave, &ClsWebweergave::opdrachtstatus, this, &IWebweergave::opdrachtstatus);
    connect(m_weergave, &QWebEngineView::titleChanged, this, &IWebweergave::titelGewijzigd);
    connect(m_weergave, &QWebEngineView::loadFinished, this, &IWebweergave::geladen);
    connect(m_weergave, &ClsWebweergave::geweigerd, this, &IWebweergave::geweigerd);
    // The termination status is dropped here, so users of IWebweergave need no web engine type to
    // handle the signal.
    connect(m_weergave, &ClsWebweergave::gestopt, this, [this] { emit gestopt(); });
}

// The new frame belongs to `ouder`; with a null parent the caller must delete it.
IWebweergave *ClsWebweergaveHouder::maak(QWidget *ouder, const QStringList &toegestaneMappen) {
    // What the browser library does for itself when it is loaded before the application object:
    // its widgets draw through OpenGL.
    static const bool gezet = [] {
        // Runs at the first call only, as the initialiser of a static. Qt wants the graphics API
        // chosen before the first QQuickWindow exists, so this comes before the view is made. With
        // Direct3D 11 both comparisons hold and OpenGL is set; with Vulkan the second fails and
        // the choice stays.
        const QSGRendererInterface::GraphicsApi api = QQuickWindow::graphicsApi();
        if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Vulkan)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        // The value itself means nothing: it only gives the static something to be initialised
        // with.
        return true;
    }();
    Q_UNUSED(gezet);
    return new ClsWebweergaveHouder(ouder, toegestaneMappen);
}

void ClsWebweergaveHouder::staScriptsToe() { m_weergave->staScriptsToe(); }
void ClsWebweergaveHouder::zetControle(Controle controle) { m_weergave->zetControle(std::move(controle)); }
void ClsWebweergaveHouder::zetVolledigeControle(VolledigeControle controle) {
    m_weergave->zetVolledigeControle(std::move(controle));
}
void ClsWebweergaveHouder::laadBestand(const QString &pad) { m_weergave->laadBestand(pad); }
void ClsWebweergaveHouder::setUrl(const QUrl &adres) { m_weergave->setUrl(adres); }
void ClsWebweergaveHouder::staToe(const QString &map) { m_weergave->staToe(map); }
QUrl ClsWebweergaveHouder::url() const { return m_weergave->url(); }
QString ClsWebweergaveHouder::title() const { return m_weergave->title(); }
// back() and forward() must be called through the ClsWebweergave type: QWebEngineView's own are
// not virtual, so a call through a base pointer would bypass the view's record of the user's step.
void ClsWebweergaveHouder::back() { m_weergave->back(); }
void ClsWebweergaveHouder::forward() { m_weergave->forward(); }
QByteArray ClsWebweergaveHouder::document() { return m_weergave->document(); }
QString ClsWebweergaveHouder::html(int wachttijd) { return m_weergave->html(wachttijd); }
bool ClsWebweergaveHouder::wachtOpLaden(int wachttijd) { return m_weergave->wachtOpLaden(wachttijd); }
void ClsWebweergaveHouder::zetMenu(std::function<void(QMenu &menu)> vul) { m_weergave->zetMenu(std::move(vul)); }
void ClsWebweergaveHouder::zetStopmelding(const QString &tekst) { m_weergave->zetStopmelding(tekst); }
bool ClsWebweergaveHouder::isGestopt() const { return m_weergave->isGestopt(); }
void ClsWebweergaveHouder::drukAf(QPrinter *printer, std::function<void(bool gelukt)> klaar) {
    m_weergave->drukAf(printer, std::move(klaar));
}
void ClsWebweergaveHouder::wachtOpAfdrukken(int wachttijd) { m_weergave->wachtOpAfdrukken(wachttijd); }
void ClsWebweergaveHouder::annuleerAfdrukken() { m_weergave->annuleerAfdrukken(); }
void ClsWebweergaveHouder::zetKopEnVoet(bool aan) { m_weergave->zetKopEnVoet(aan); }
QString ClsWebweergaveHouder::afdrukfout() const { return m_weergave->afdrukfout(); }

