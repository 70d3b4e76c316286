// The window base: styling at construction, translation and registration while shown.
#include "foundation/ui/ClsVensterbasis.h"

#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsStyle.h"
#include "foundation/ui/nsVensterVertaling.h"
#include "platform/ui/Schermfuncties.h"
#include "platform/ui/nsWerkbalkoverloop.h"
#include "settings/nsInstellingen.h"
#include "storage/AlleenLezenModus.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QToolTip>
#include <QWindow>

// Gives every window built on it the same course through being shown, hidden, activated and typed
// in. The first show that the program itself asks for sets fonts, scales the window and applies
// the read-only mode, once; each such show then runs the form's own handling, translates the texts
// and registers the window with FrmVensters. Hiding takes the translation and the registration
// back. Activation pulls a lost window onto the screen and selects it in FrmVensters. That object
// may be absent, so each use of it is tested first.
ClsVensterbasis::ClsVensterbasis(QWidget *eigenaar) : TForm(eigenaar) {
}

namespace {

// The platform's screen fonts (hints, menus, messages) at nine tenths of the preference.
void zetSchermlettertypen() {
    // Whole-number division rounds down: a preference of 10 gives 9 points and 11 gives 9 too. A
    // preference of 1 or less gives nothing usable, and the fonts stay as they are.
    const qint32 grootte = nsStyle::letterGrootte() * 9 / 10;
    if (grootte <= 0)
        return;
    QFont lettertype = QApplication::font();
    lettertype.setPointSize(grootte);
    QToolTip::setFont(lettertype);
    QApplication::setFont(lettertype, "QMenu");
    QApplication::setFont(lettertype, "QMenuBar");
    QApplication::setFont(lettertype, "QMessageBox");
}

bool klasseIs(const QObject *object, const char *naam) {
    // Compares the exact class name, where qobject_cast would also accept derived classes. A
    // subclass with its own Q_OBJECT therefore does not match.
    return qstrcmp(object->metaObject()->className(), naam) == 0;
}

// Compound controls whose inner edit fields belong to them, not to the window.
bool isSamengesteld(const QObject *object) {
    // The edit field inside an editable combo box or a spin box can be a plain QLineEdit and would
    // match by name, so zetAlleenLezen must not descend into these.
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object) ||
           qobject_cast<const QAbstractItemView *>(object);
}

// An edit field that is read-only by its own design (a question's text, a log) stays so when the
// program's read-only mode is off: it must neither take typing nor show a blinking caret. Its own
// state is noted when the mode first reaches it.
template <typename Veld> void zetVeldAlleenLezen(Veld *veld, bool aan) {
    static const char *const kOntwerp = "kwOntwerpAlleenLezen";
    QVariant ontwerp = veld->property(kOntwerp);
    // Noted only once, before setReadOnly changes it; otherwise the mode's own read-only state
    // would be taken for the design. An ordinary field notes false and becomes editable again when
    // the mode goes off; a log notes true and stays closed. A design state set after this moment
    // is overruled by the noted one.
    if (!ontwerp.isValid()) {
        ontwerp = veld->isReadOnly();
        veld->setProperty(kOntwerp, ontwerp);
    }
    veld->setReadOnly(aan || ontwerp.toBool());
}

} // namespace

void ClsVensterbasis::opbouwGereed() {
    // Every program-made show comes here, but scaling multiplies the present sizes, so a second
    // pass would work on sizes already scaled.
    if (m_opgebouwd)
        return;
    m_opgebouwd = true;
    muisShift = muisCtrl = 0;
    muisX = muisY = 0;
    zetSchermlettertypen();
    // Sizes are designed for 10 points, so the scaling below starts from 10.
    ontwerpLettergrootte = 10;
    nsStyle::pasLettergrootteToe(this);
    schaalBesturingselementen();
    schaalVenster();
    zetAlleenLezen(this);
    // From here on the sizes belong to the preference, so schaalVenster called again with the same
    // preference finds s equal to van and changes nothing.
    ontwerpLettergrootte = nsStyle::letterGrootte();
    vernieuwLijstvensters();
}

void ClsVensterbasis::maakZichtbaar() {
    // With several screens, or none, the window is left where it is.
    const QList<QScreen *> schermen = QGuiApplication::screens();
    if (schermen.size() != 1)
        return;
    const QRect scherm = schermen.first()->geometry();
    const QRect venster = frameGeometry();
    // A window that is partly on the screen, or just touches its edge, counts as visible and is
    // not moved.
    const bool zichtbaar = venster.top() <= scherm.height() && venster.top() + venster.height() >= 0 &&
                           venster.left() <= scherm.width() && venster.left() + venster.width() >= 0;
    if (zichtbaar)
        return;
    const QRect ruimte = schermen.first()->availableGeometry();
    // Shifts the window no further than needed: 800 wide at left 2500 on an area from 0 to 1919
    // lands at 1120. The inner qMax keeps the upper bound from falling below the lower one when
    // the window is wider than the area; its left edge then stays in view.
    const int x =
        qBound(ruimte.left(), venster.left(), qMax(ruimte.left(), ruimte.right() + 1 - venster.width()));
    const int y =
        qBound(ruimte.top(), venster.top(), qMax(ruimte.top(), ruimte.bottom() + 1 - venster.height()));
    move(x, y);
}

void ClsVensterbasis::schaalBesturingselementen() {
    nsStyle::schaalPosities(this, ontwerpLettergrootte);
}

void ClsVensterbasis::schaalVenster() {
    // A window the user can size keeps its size.
    if (randstijl() == eRandstijl::Aanpasbaar)
        return;
    const qint32 van = ontwerpLettergrootte != 0 ? ontwerpLettergrootte : 10;
    const qint32 s = nsStyle::letterGrootte();
    if (s <= 0 || s == van)
        return;
    // Multiplying before dividing keeps the fraction: from 10 to 12 points, 400 by 300 becomes 480
    // by 360, where s / van alone would give 1.
    resize(width() * s / van, height() * s / van);
}

void ClsVensterbasis::zetAlleenLezen(QWidget *component) {
    if (!component)
        return;
    const bool aan = alleenLezenModus.load();
    for (QObject *kind : component->children()) {
        auto *widget = qobject_cast<QWidget *>(kind);
        // Dialogs owned by this window are among its children too; they are windows themselves and
        // are skipped here.
        if (!widget || widget->isWindow())
            continue;
        if (klasseIs(widget, "QLineEdit"))
            zetVeldAlleenLezen(static_cast<QLineEdit *>(widget), aan);
        else if (klasseIs(widget, "QPlainTextEdit"))
            zetVeldAlleenLezen(static_cast<QPlainTextEdit *>(widget), aan);
        else if (klasseIs(widget, "QTextEdit"))
            zetVeldAlleenLezen(static_cast<QTextEdit *>(widget), aan);
        else if (klasseIs(widget, "QLabel") || klasseIs(widget, "QCheckBox") ||
                 klasseIs(widget, "QRadioButton"))
            widget->setEnabled(!aan);
        else if (!isSamengesteld(widget))
            ClsVensterbasis::zetAlleenLezen(widget);
    }
}

void ClsVensterbasis::vernieuwLijstvensters() {
    for (eVenstersoort soort : {eVenstersoort::Personenlijst, eVenstersoort::Groep}) {
        auto *venster = qobject_cast<ClsVensterbasis *>(nsKwendel::openVensters.zoek(qint32(soort)));
        // A list window that is not open, or is no ClsVensterbasis, gives null and is passed over.
        if (!venster)
            continue;
        venster->vernieuwStatusbalk();
        venster->update();
    }
}

void ClsVensterbasis::vertaalVenster() {
    nsVensterVertaling::vertaalComponent(this);
}

void ClsVensterbasis::vertaalVensterTerug() {
    nsVensterVertaling::vertaalVensterTerug(this);
}

namespace {
// The frame around a window's client area; none before the window manager framed it.
QMargins frameRand(const QWidget *w) {
    const QRect frame = w->frameGeometry(), binnen = w->geometry();
    return {binnen.left() - frame.left(), binnen.top() - frame.top(), frame.right() - binnen.right(),
            frame.bottom() - binnen.bottom()};
}
} // namespace

// A dialog appears in the middle of the main window (of the screen without one) the first time.
void ClsVensterbasis::plaatsInHetMidden(const QWidget *op) {
    const QWidget *midden = op ? op : TFrmVensters::hoofdvenster();
    QRect doel;
    // Not framed yet, this window will get a frame like the other window's.
    QMargins rand = frameRand(this);
    // The main window cannot be centred on itself, and a hidden one is no guide; both cases fall
    // back to the screen.
    if (midden && midden != this && midden->isVisible()) {
        doel = midden->frameGeometry();
        if (rand.isNull())
            rand = frameRand(midden);
    } else if (const QScreen *scherm = QGuiApplication::primaryScreen()) {
        doel = scherm->availableGeometry();
    }
    if (doel.isValid()) {
        // The whole frame is centred, not just the client area. The rectangle passed on combines
        // the corner of the frame with the size of the client area.
        const QSize frame = size().grownBy(rand);
        zetVensterplaats(this, QRect(doel.center() - QPoint(frame.width() / 2, frame.height() / 2), size()));
    }
    // Dialogs stay above the window that was active when they appeared.
    if (QWidget *actief = QApplication::activeWindow(); actief && actief != this && actief->windowHandle()) {
        // Calling winId() makes the native window, without which windowHandle() can be null and no
        // transient parent can be set.
        if (!windowHandle())
            winId();
        if (windowHandle())
            windowHandle()->setTransientParent(actief->windowHandle());
    }
}

void ClsVensterbasis::showEvent(QShowEvent *gebeurtenis) {
    // A spontaneous show comes from the window system, such as restoring a minimised window; the
    // window is then already built, translated and registered.
    if (gebeurtenis->spontaneous()) {
        TForm::showEvent(gebeurtenis);
        return;
    }
    // Comes before the centring, which needs the scaled size.
    opbouwGereed();
    nsWerkbalkoverloop::installeerInVenster(this);
    // Only the first time, so that a dialog the user moved reappears where it was left.
    if (m_eersteKeer && randstijl() == eRandstijl::Dialoog)
        plaatsInHetMidden();
    m_eersteKeer = false;
    TForm::showEvent(gebeurtenis); // the window's own FormShow sets its texts first
    if (m_vertaalBijTonen)
        vertaalVenster();
    if (m_soort != eVenstersoort::Geen && FrmVensters)
        FrmVensters->meldVensterAan(this, m_soort);
}

void ClsVensterbasis::hideEvent(QHideEvent *gebeurtenis) {
    TForm::hideEvent(gebeurtenis);
    // Minimising leaves the window translated and registered, in step with the same test in
    // showEvent.
    if (gebeurtenis->spontaneous())
        return;
    if (m_vertaalBijTonen && m_terugBijVerbergen)
        vertaalVensterTerug();
    if (m_soort != eVenstersoort::Geen && FrmVensters)
        FrmVensters->meldVensterAf(this);
}

void ClsVensterbasis::changeEvent(QEvent *gebeurtenis) {
    TForm::changeEvent(gebeurtenis);
    // The event comes both on gaining and on losing activation; only gaining it goes on.
    if (gebeurtenis->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    maakZichtbaar();
    if (FrmVensters)
        FrmVensters->selecteerVenster(this);
}

void ClsVensterbasis::keyPressEvent(QKeyEvent *gebeurtenis) {
    // Without FrmVensters the key goes on to TForm, as does F9 with Shift, Ctrl or Alt.
    if (gebeurtenis->modifiers() == Qt::NoModifier && gebeurtenis->key() == Qt::Key_F9 && FrmVensters) {
        FrmVensters->toonVensterlijst();
        return;
    }
    if (gebeurtenis->modifiers() == Qt::NoModifier && gebeurtenis->key() == Qt::Key_F1 && toonHelp) {
        // Without a focused control the window itself is the subject of the help.
        QWidget *onderwerp = focusWidget();
        toonHelp(onderwerp ? onderwerp : this);
        return;
    }
    TForm::keyPressEvent(gebeurtenis);
}
