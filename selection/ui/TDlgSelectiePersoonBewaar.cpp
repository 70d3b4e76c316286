// The composition's progress window.
#include "selection/ui/TDlgSelectiePersoonBewaar.h"
#include "selection/ui/TFrmGroep.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// Shows the progress of a running composition and lets the user stop it. The composition does its
// work on the same thread, so the window only repaints and notices clicks when toon or
// verwerkBerichten pumps the event queue. Stop does not end anything itself: it clears the flag
// behind `doorgaan`, which the composition has to check. A wait cursor is held while the window is
// open.
TDlgSelectiePersoonBewaar::TDlgSelectiePersoonBewaar(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("DlgSelectiePersoonBewaar");
    setRandstijl(eRandstijl::Dialoog);
    setWindowTitle("Selectie samenstellen");
    setClientGrootte(227, 138);
    auto *kader = new QFrame(this);
    kader->setFrameShape(QFrame::Box);
    kader->setFrameShadow(QFrame::Sunken);
    kader->setGeometry(8, 8, 211, 89);
    lblBestand = new QLabel("Selectie", kader);
    lblBestand->setObjectName("lblBestand");
    lblBestand->setGeometry(8, 6, 195, 15);
    pb = new QProgressBar(kader);
    pb->setObjectName("pb");
    pb->setGeometry(8, 22, 195, 16);
    pb->setTextVisible(false);
    lblTotaal = new QLabel("Totaal", kader);
    lblTotaal->setObjectName("lblTotaal");
    lblTotaal->setGeometry(8, 46, 195, 15);
    total = new QProgressBar(kader);
    total->setObjectName("total");
    total->setGeometry(8, 62, 195, 16);
    total->setTextVisible(false);
    butStop = new QPushButton("Stop", this);
    butStop->setObjectName("butStop");
    butStop->setGeometry(76, 105, 75, 25);
    connect(butStop, &QPushButton::clicked, this, &TDlgSelectiePersoonBewaar::butStopClick);
    setWindowModality(Qt::ApplicationModal);
    opbouwGereed();
}

TDlgSelectiePersoonBewaar::~TDlgSelectiePersoonBewaar() {
    herstelCursor();
}

void TDlgSelectiePersoonBewaar::toon() {
    show();
    m_sindsBerichten.start();
    QCoreApplication::processEvents();
}

void TDlgSelectiePersoonBewaar::verwerkBerichten() {
    // A call 30 ms after the previous pump returns at once; from 50 ms on the queue is handled.
    // Before toon has started the timer it is invalid, and the call always pumps.
    if (m_sindsBerichten.isValid() && m_sindsBerichten.elapsed() < 50)
        return;
    // Restarted before pumping, so a nested call made from an event handler falls within the 50 ms
    // and returns.
    m_sindsBerichten.start();
    QCoreApplication::processEvents();
}

void TDlgSelectiePersoonBewaar::zetFase(qint32 positie, qint32 maximum) {
    // The maximum is set first because the position is clamped to it: position 12 of 10 shows as
    // 10. A negative maximum becomes 0, which keeps the clamp range valid; Qt shows a bar with
    // range 0 to 0 as a busy indicator.
    pb->setMaximum(std::max(maximum, 0));
    pb->setValue(std::clamp(positie, 0, pb->maximum()));
}

void TDlgSelectiePersoonBewaar::zetTotaal(qint32 positie, qint32 maximum) {
    total->setMaximum(std::max(maximum, 0));
    total->setValue(std::clamp(positie, 0, total->maximum()));
}

void TDlgSelectiePersoonBewaar::FormShow() {
    // Override cursors form a stack in Qt, so the flag makes sure one showing pushes only one.
    if (!m_wachtcursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_wachtcursor = true;
    }
    butStop->setEnabled(true);
}

void TDlgSelectiePersoonBewaar::FormClose(eSluitActie &actie) {
    herstelCursor();
    // Stays until the composition that made it destroys it.
    actie = eSluitActie::Geen;
}

// Called from both FormClose and the destructor; the flag ensures that only the first of them pops
// the cursor.
void TDlgSelectiePersoonBewaar::herstelCursor() {
    if (m_wachtcursor)
        QApplication::restoreOverrideCursor();
    m_wachtcursor = false;
}

void TDlgSelectiePersoonBewaar::butStopClick() {
    if (doorgaan)
        *doorgaan = false;
    butStop->setText("Moment");
    butStop->setEnabled(false);
    // Lets the changed caption and the disabled button appear before the composition continues.
    QCoreApplication::processEvents();
}

void nsSelectieVensters::installeer() {
    // The composition creates its window through this factory and so needs no knowledge of the
    // widget class. The window gets no parent, and the unique_ptr makes the receiver its owner.
    nsSamenstelling::maakVenster = [] { return std::make_unique<TDlgSelectiePersoonBewaar>(); };
    nsGroepenvensters::installeer();
}
