// The maintenance progress window: its controls, the thread it runs and Stop.
#include "maintenance/ui/TDlgBestandherstel.h"

#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ClsThreadBestandreparatie.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStamboomBestand.h"
#include "storage/AlleenLezenModus.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
// The new widget becomes a child of `ouder`, so Qt deletes it with its parent and the raw pointers
// kept in the window need no delete.
template <typename T> T *maak(QWidget *ouder, const char *naam, int x, int y, int b, int h) {
    auto *w = new T(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(x, y, b, h);
    return w;
}
QString v(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }
} // namespace

// The thread object is made here but runs only after start(), so no report can arrive before the
// controls exist. The bars have no text because the labels above them say what they measure.
TDlgBestandherstel::TDlgBestandherstel(QWidget *eigenaar, ClsDatabase &db, bool veiligheidskopieNa, quint8 soort,
                                       std::function<void()> gereed)
    : ClsVensterbasis(eigenaar), veiligheidskopieNa(veiligheidskopieNa), soort(soort), m_gereed(std::move(gereed)) {
    setObjectName(QStringLiteral("DlgBestandherstel"));
    zetVertaling(true, false);
    setRandstijl(eRandstijl::Dialoog);
    setAltijdBovenaan(true);
    setClientGrootte(244, 133);
    Bevel2 = maak<QFrame>(this, "Bevel2", 8, 8, 228, 84);
    Bevel2->setFrameShape(QFrame::StyledPanel);
    lblBestand = maak<QLabel>(this, "lblBestand", 16, 14, 212, 17);
    lblBestand->setText(QStringLiteral("Bestand"));
    pb = maak<QProgressBar>(this, "pb", 16, 32, 212, 14);
    lblTotaal = maak<QLabel>(this, "lblTotaal", 16, 50, 212, 17);
    lblTotaal->setText(QStringLiteral("Totaal"));
    total = maak<QProgressBar>(this, "total", 16, 68, 212, 14);
    for (QProgressBar *balk : {pb, total})
        balk->setTextVisible(false);
    butStop = maak<QPushButton>(this, "butStop", 84, 100, 75, 25);
    butStop->setText(QStringLiteral("Stop"));
    connect(butStop, &QPushButton::clicked, this, [this] { butStopClick(); });
    // Nothing else changes the tree from here on.
    alleenLezenModus = true;
    // Any kind other than soortBestandherstel gets the repair thread. Both threads receive this
    // window as the owner they report to, so it must outlive them.
    if (soort == soortBestandherstel)
        m_thread = std::make_unique<ClsThreadBestandherstel>(db, false, this);
    else
        m_thread = std::make_unique<ClsThreadBestandreparatie>(db, this);
    opbouwGereed();
}

// Ends the thread while the labels and bars it reports to still exist; the base class deletes
// those child widgets only after this body.
TDlgBestandherstel::~TDlgBestandherstel() {
    stopThread();
}

void TDlgBestandherstel::start() {
    total->setRange(0, nsBestand::aantalDeelbestanden);
    total->setValue(0);
    if (m_thread)
        m_thread->Start();
}

void TDlgBestandherstel::FormShow() {
    ClsVensterbasis::FormShow();
    butStop->setEnabled(true);
    setWindowTitle(soort == soortBestandherstel ? v("Bestand opschonen") : v("Bestandscontrole en -reparatie"));
}

// Terminate comes before WaitFor, or the wait would last until the whole job was done. The reset
// makes a second call return at once, as when the destructor runs after Stop.
void TDlgBestandherstel::stopThread() {
    if (!m_thread)
        return;
    m_thread->Terminate();
    m_thread->WaitFor();
    m_thread.reset();
}

// The button is disabled first so that no second click gets in while the stop is under way. The
// window closes only once the thread has gone.
void TDlgBestandherstel::butStopClick() {
    butStop->setText(v("Moment"));
    butStop->setEnabled(false);
    // A thread that ends during the stop must not report to the main window.
    m_gereed = nullptr;
    stopThread();
    close();
}

// Both ways of ending the window pass through here. The read-only mode is cleared before the owner
// is told to update itself, so that it sees the released state. A parent that is absent or no
// ClsVensterbasis is skipped.
void TDlgBestandherstel::FormClose(eSluitActie &actie) {
    actie = eSluitActie::Vrijgeven;
    toegestaneThreadId = 0;
    alleenLezenModus = false;
    if (auto *eigenaar = qobject_cast<ClsVensterbasis *>(parentWidget()))
        eigenaar->zetAlleenLezen(eigenaar);
}

void TDlgBestandherstel::zetStopAan(bool aan) { butStop->setEnabled(aan); }

void TDlgBestandherstel::toonStatus(const QString &tabel) { lblBestand->setText(tabel); }

void TDlgBestandherstel::toonVoortgangStap(qint32 maximum, qint32 positie) {
    // The range goes first, since QProgressBar ignores a value outside its current range. The
    // position is clamped too: 45 of 40 shows as 40.
    pb->setRange(0, maximum);
    pb->setValue(qBound(0, positie, maximum));
}

// Replaces the range that start() set, with the same order and clamping as the step bar.
void TDlgBestandherstel::toonVoortgangTotaal(qint32 maximum, qint32 positie) {
    total->setRange(0, maximum);
    total->setValue(qBound(0, positie, maximum));
}

// The result is stored before the completion is queued, so the caller can read `fout` and
// `foutmelding` from it. With this window as the timer's context, the queued call is dropped if
// the window is destroyed first.
void TDlgBestandherstel::meldKlaar(bool f, const QString &melding) {
    lblBestand->clear();
    butStop->setText(v("Gereed"));
    fout = f;
    foutmelding = melding;
    // After the thread's last synchronised call has returned: the completion may close and free this
    // window, whose thread must then be able to end.
    QTimer::singleShot(0, this, [this] {
        if (m_gereed)
            m_gereed();
    });
}
