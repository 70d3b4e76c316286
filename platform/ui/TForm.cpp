// Top-level windows with form events and modal showing.
#include "platform/ui/TForm.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>

// Runs a top-level window whose Qt events are passed on to overridable Form handlers, with modal
// showing built on a nested event loop. m_lus points at that loop while ShowModal runs, and the
// other methods read it to tell a modal showing from an ordinary one. A result set meanwhile is
// checked from a timer; sluitModaal then asks FormClose, hides the window and exits the loop,
// after which ShowModal clears m_lus and returns the result.
TForm::TForm(QWidget *eigenaar) : QWidget(eigenaar, Qt::Window) {
    pasVlaggenToe();
}

// The loop lives on ShowModal's stack. Exiting it here lets ShowModal return when the window is
// deleted while shown.
TForm::~TForm() {
    if (m_lus)
        m_lus->exit(0);
}

// A second call during a modal showing returns Geen at once and leaves the first showing as it is.
int TForm::ShowModal() {
    if (m_lus)
        return nsModaal::Geen;
    m_modaalResultaat = nsModaal::Geen;
    m_vrijgevenNaModaal = false;
    QEventLoop lus;
    m_lus = &lus;
    // The level the modal loop will have once it runs. Called from the main loop (level 1) this is
    // 2; a box opened by a click handler then runs at 3, which makes controleerModaal wait.
    m_lusNiveau = QThread::currentThread()->loopLevel() + 1;
    setWindowModality(Qt::ApplicationModal);
    show();
    // FormShow may already have set a result. It is handled before the loop starts, and exec is
    // skipped if that hid the window, since an exit given earlier does not stop a loop started
    // later.
    if (m_modaalResultaat != nsModaal::Geen)
        controleerModaal();
    QPointer<TForm> zelf(this);
    if (isVisible())
        lus.exec(QEventLoop::DialogExec);
    if (!zelf)
        return nsModaal::Annuleer; // deleted while shown, with its owner
    m_lus = nullptr;
    setWindowModality(Qt::NonModal);
    const int resultaat = m_modaalResultaat;
    // sluitModaal only notes the wish to delete, because this method is still running on the
    // object at that time.
    if (m_vrijgevenNaModaal)
        deleteLater();
    return resultaat;
}

// One check is pending at a time, and it reads the result as it stands when the timer fires. A
// handler that sets OK and then Geen therefore ends nothing.
void TForm::setModalResult(int resultaat) {
    m_modaalResultaat = resultaat;
    if (!m_lus || resultaat == nsModaal::Geen || m_controleGepland)
        return;
    // Checked after the current event, as a click handler may take the result back.
    planControle(0);
}

void TForm::planControle(int ms) {
    m_controleGepland = true;
    // With this window as the timer's context, the call is dropped if the window is deleted first.
    QTimer::singleShot(ms, this, [this] {
        m_controleGepland = false;
        controleerModaal();
    });
}

void TForm::controleerModaal() {
    if (!m_lus || m_modaalResultaat == nsModaal::Geen)
        return;
    // A loop above the window's own: the click's handler is still asking something in a box of its
    // own, and its answer may yet take the result back. Looked at again once that box has gone.
    if (QThread::currentThread()->loopLevel() > m_lusNiveau) {
        planControle(20);
        return;
    }
    sluitModaal();
}

// The end of a modal showing: FormClose may keep the window open.
void TForm::sluitModaal() {
    eSluitActie actie = eSluitActie::Verberg;
    FormClose(actie);
    // Clearing the result keeps the loop running and lets a later result be judged afresh. The
    // other actions, Minimaliseer included, hide the window here.
    if (actie == eSluitActie::Geen) {
        m_modaalResultaat = nsModaal::Geen;
        return;
    }
    m_vrijgevenNaModaal = actie == eSluitActie::Vrijgeven;
    hide();
    if (m_lus)
        m_lus->exit(0);
}

void TForm::koppelModaalResultaat(QAbstractButton *knop, int resultaat) {
    connect(knop, &QAbstractButton::clicked, this, [this, resultaat] { setModalResult(resultaat); });
}

void TForm::setStandaardKnop(QPushButton *knop) {
    if (m_standaardKnop)
        m_standaardKnop->setDefault(false);
    m_standaardKnop = knop;
    if (knop)
        knop->setDefault(true);
}

void TForm::setAnnuleerKnop(QPushButton *knop) {
    m_annuleerKnop = knop;
}

void TForm::setRandstijl(eRandstijl stijl) {
    m_randstijl = stijl;
    pasVlaggenToe();
}

void TForm::setAltijdBovenaan(bool aan) {
    m_bovenaan = aan;
    // setWindowFlags hides a window that is shown, so the visibility is read beforehand and
    // restored afterwards.
    const bool zichtbaar = isVisible();
    pasVlaggenToe();
    if (zichtbaar)
        show();
}

bool TForm::altijdBovenaan() const {
    return m_bovenaan;
}

// The flags are rebuilt from both m_randstijl and m_bovenaan, so changing one setting keeps the
// other.
void TForm::pasVlaggenToe() {
    Qt::WindowFlags vlaggen = Qt::Window;
    switch (m_randstijl) {
    case eRandstijl::Aanpasbaar:
    case eRandstijl::Enkel:
        break;
    case eRandstijl::Dialoog:
        vlaggen = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case eRandstijl::Geen:
        vlaggen = Qt::Window | Qt::FramelessWindowHint;
        break;
    }
    if (m_bovenaan)
        vlaggen |= Qt::WindowStaysOnTopHint;
    setWindowFlags(vlaggen);
}

void TForm::showEvent(QShowEvent *gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. Only the program's own showing reaches FormShow; hideEvent follows the same rule.
    if (!gebeurtenis->spontaneous())
        FormShow();
}

void TForm::hideEvent(QHideEvent *gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    if (!gebeurtenis->spontaneous())
        FormHide();
}

void TForm::closeEvent(QCloseEvent *gebeurtenis) {
    if (m_lus) {
        // Closing a modal window is answering it with Annuleer.
        gebeurtenis->ignore();
        // Set before sluitModaal, so that FormClose can read the result. If it refuses to close,
        // sluitModaal resets the result to Geen.
        m_modaalResultaat = nsModaal::Annuleer;
        sluitModaal();
        return;
    }
    eSluitActie actie = eSluitActie::Verberg;
    FormClose(actie);
    switch (actie) {
    case eSluitActie::Geen:
        gebeurtenis->ignore();
        break;
    case eSluitActie::Verberg:
        gebeurtenis->accept();
        break;
    case eSluitActie::Vrijgeven:
        gebeurtenis->accept();
        deleteLater();
        break;
    case eSluitActie::Minimaliseer:
        gebeurtenis->ignore();
        showMinimized();
        break;
    }
}

void TForm::changeEvent(QEvent *gebeurtenis) {
    QWidget::changeEvent(gebeurtenis);
    if (gebeurtenis->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

void TForm::resizeEvent(QResizeEvent *gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    FormResize();
}

static bool kanKlikken(const QAbstractButton *knop) {
    return knop && knop->isVisible() && knop->isEnabled();
}

void TForm::keyPressEvent(QKeyEvent *gebeurtenis) {
    // Enter on the numeric keypad carries the keypad modifier, which must not count as a held key.
    const bool geenModifiers = (gebeurtenis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (geenModifiers && (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter)) {
        auto *gefocust = qobject_cast<QPushButton *>(focusWidget());
        // A focused push button goes before the default one. If neither can be clicked, the key
        // goes on to FormKeyDown.
        QPushButton *knop = kanKlikken(gefocust) ? gefocust : m_standaardKnop.data();
        if (kanKlikken(knop)) {
            knop->click();
            return;
        }
    }
    if (geenModifiers && gebeurtenis->key() == Qt::Key_Escape && kanKlikken(m_annuleerKnop)) {
        m_annuleerKnop->click();
        return;
    }
    // A handler that takes the key accepts it; others travel on to the parent.
    gebeurtenis->ignore();
    FormKeyDown(gebeurtenis);
    if (!gebeurtenis->isAccepted())
        QWidget::keyPressEvent(gebeurtenis);
}
