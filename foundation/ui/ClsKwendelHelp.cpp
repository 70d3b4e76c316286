// The help window over the folder of help pages.
#include "foundation/ui/ClsKwendelHelp.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendelFolder.h"
#include "settings/nsVensterindeling.h"

#include <QEvent>
#include <QFileInfo>
#include <QTextBrowser>
#include <memory>

namespace {

// The slot starts empty, is filled by help() and is emptied again by bewaarPositieEnSluit. After
// that the next help() makes a fresh object whose m_venster is null.
std::unique_ptr<ClsKwendelHelp> &helpobject() {
    static std::unique_ptr<ClsKwendelHelp> object;
    return object;
}

const char *const kContextEigenschap = "HelpContext";

// A window above the screen (negative top) leaves the remembered rectangle as it was.
void onthoudRechthoek(const QWidget &venster) {
    // The outer frame is recorded, title bar and borders included, so restoring it has to take the
    // frame off again (zetBuitenrechthoek).
    const QRect rechthoek = venster.frameGeometry();
    if (!venster.isVisible() || rechthoek.top() < 0)
        return;
    namespace H = nsProgrammaSettings::Help;
    H::ScreenLeft = rechthoek.left();
    H::ScreenTop = rechthoek.top();
    H::ScreenWidth = rechthoek.width();
    H::ScreenHeight = rechthoek.height();
}

// Places the window so that its outer frame is the rectangle, the one onthoudRechthoek records: the
// frame is known once the window is shown.
void zetBuitenrechthoek(QWidget &venster, const QRect &buiten) {
    // move() places the corner of the frame while resize() sets the area inside it, so only the
    // size loses the margins. With borders of 8 left, right and below and 31 above, an outer 640
    // by 480 gives an inner 624 by 441.
    const QRect kader = venster.frameGeometry(), binnen = venster.geometry();
    const QMargins rand(binnen.left() - kader.left(), binnen.top() - kader.top(), kader.right() - binnen.right(),
                        kader.bottom() - binnen.bottom());
    venster.move(buiten.topLeft());
    venster.resize((buiten - rand).size());
}

// Keeps the remembered rectangle up to date while the window is moved or sized.
class Rechthoekvolger : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        // The cast holds because toon installs this filter on the help window alone. Returning
        // false lets the window still handle the event itself.
        if (gebeurtenis->type() == QEvent::Move || gebeurtenis->type() == QEvent::Resize)
            onthoudRechthoek(*static_cast<QWidget *>(object));
        return false;
    }
};

} // namespace

ClsKwendelHelp &ClsKwendelHelp::help() {
    // The reference is valid only until the help is closed, which destroys the object; ask for it
    // again instead of keeping it.
    if (!helpobject())
        helpobject().reset(new ClsKwendelHelp());
    return *helpobject();
}

bool ClsKwendelHelp::bestaat() {
    return bool(helpobject());
}

void ClsKwendelHelp::sluitHelp() {
    // Tested first, so that closing help that was never opened does not make an object.
    if (helpobject())
        helpobject()->bewaarPositieEnSluit();
}

void ClsKwendelHelp::zetHelpContext(QWidget *control, qint32 context) {
    control->setProperty(kContextEigenschap, context);
}

qint32 ClsKwendelHelp::helpContext(const QWidget *control) {
    // A widget without the property gives an invalid QVariant, which toInt() turns into 0, so
    // "never set" and "set to 0" mean the same.
    return control ? control->property(kContextEigenschap).toInt() : 0;
}

QString ClsKwendelHelp::helpmap() {
    return nsKwendelFolder::geleverdeMap(QStringLiteral("help"));
}

void ClsKwendelHelp::toonHelpVoor(QWidget *control) {
    // parentWidget() also leads from a dialog to its owner, so a dialog without a context takes
    // the one of the window that owns it. An edit field without one in a group box with context
    // 120 gets the page of 120.
    for (QWidget *w = control; w; w = w->parentWidget())
        if (const qint32 context = helpContext(w)) {
            toonHelp(context);
            return;
        }
    toonHelp(0);
}

void ClsKwendelHelp::toonHelp(qint32 context) {
    const QString map = helpmap();
    const QString pagina = map + QString::number(context) + QStringLiteral(".html");
    const QString standaard = map + QStringLiteral("index.html");
    // Context 0 goes straight to the default topic, even if a page "0.html" exists.
    if (context != 0 && QFileInfo(pagina).isFile()) {
        toon(pagina);
        return;
    }
    if (QFileInfo(standaard).isFile()) {
        toon(standaard);
        return;
    }
    // With the folder present the message names index.html; without it, the folder itself.
    const QString ontbreekt =
        QFileInfo(map).isDir() ? QFileInfo(standaard).fileName() : QStringLiteral("help");
    const QString programma = QFileInfo(ClsVersie::programmapad()).fileName();
    toonFout(
        vertaalAlsString(QStringLiteral("Het bestand ") + ontbreekt + QStringLiteral(" is niet gevonden.")) +
        QStringLiteral("\r\n") +
        vertaalAlsString(QStringLiteral("Dit bestand moet in dezelfde map staan als ") + programma +
                         QStringLiteral(".")));
}

void ClsKwendelHelp::toon(const QString &pagina) {
    namespace H = nsProgrammaSettings::Help;
    // m_venster is a QPointer: when the user closes the window, WA_DeleteOnClose deletes it and
    // the pointer becomes null, so the next call builds a new window while the help object lives
    // on.
    if (!m_venster) {
        m_venster = new QTextBrowser();
        m_venster->setObjectName(QStringLiteral("frmHelp"));
        m_venster->setAttribute(Qt::WA_DeleteOnClose);
        m_venster->setWindowTitle(vertaalAlsString(QStringLiteral("Kwendel - Help")));
        // The browser then follows no link by itself but still emits anchorClicked, which leaves
        // the choice to the handler below.
        m_venster->setOpenLinks(false);
        m_venster->setSearchPaths({helpmap()});
        QObject::connect(m_venster, &QTextBrowser::anchorClicked, m_venster, [this](const QUrl &doel) {
            // Links are relative to the page shown: "120.html" clicked in index.html becomes the
            // full path of 120.html in the same folder.
            const QUrl volledig = m_venster->source().resolved(doel);
            // Pages of the help stay in the window; everything else goes to its own program.
            if (volledig.isLocalFile() && volledig.toLocalFile().startsWith(helpmap()))
                m_venster->setSource(volledig);
            else
                openMetStandaardprogramma(volledig.toString());
        });
        // The filter is a child of the window and is deleted with it.
        m_venster->installEventFilter(new Rechthoekvolger(m_venster));
        // A rectangle that cannot be used is replaced by 640 by 480 in the top left corner. A
        // negative left is accepted, since a screen may lie to the left of the main one.
        if (H::ScreenTop < 0 || H::ScreenWidth <= 0 || H::ScreenHeight <= 0) {
            H::ScreenLeft = 0;
            H::ScreenTop = 0;
            H::ScreenWidth = 640;
            H::ScreenHeight = 480;
        }
    }
    // Taken before showing: the window's own first place would be recorded over it.
    const bool nieuw = !m_venster->isVisible();
    const QRect rechthoek(H::ScreenLeft, H::ScreenTop, H::ScreenWidth, H::ScreenHeight);
    m_venster->setSource(QUrl::fromLocalFile(pagina));
    // Also brings back a minimised window. That one still counts as visible, so nieuw is false and
    // it keeps its own place.
    m_venster->showNormal();
    if (nieuw)
        zetBuitenrechthoek(*m_venster, rechthoek);
    m_venster->raise();
}

void ClsKwendelHelp::bewaarPositieEnSluit() {
    if (m_venster) {
        // Must come before the delete, as the geometry goes with the window. If the user closed it
        // earlier, the rectangle last recorded by the filter stands.
        onthoudRechthoek(*m_venster);
        delete m_venster;
    }
    helpobject().reset(); // this object goes with it: nothing may follow
}
