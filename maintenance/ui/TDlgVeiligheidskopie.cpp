// The backup progress dialog.
#include "maintenance/ui/TDlgVeiligheidskopie.h"

#include "foundation/ClsVertaaltabel.h"
#include "maintenance/ClsThreadVeiligheidskopie.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using nsVeiligheidskopie::eUitkomst;

TDlgVeiligheidskopie::TDlgVeiligheidskopie(QWidget *eigenaar, bool wachten, ClsDatabase &db, const QString &archiefpad,
                                           bool stamboomWordtGesloten, FnKlaar klaar)
    : ClsVensterbasis(eigenaar), m_archiefpad(archiefpad), m_wachten(wachten), m_klaar(std::move(klaar)) {
    setObjectName("DlgVeiligheidskopie");
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(227, 107);
    setWindowTitle("Veiligheidskopie");
    Bevel2 = new QFrame(this);
    Bevel2->setObjectName("Bevel2");
    Bevel2->setFrameShape(QFrame::Box);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(9, 9, 209, 56);
    lblTotaal = new QLabel("Veiligheidskopie", this);
    lblTotaal->setObjectName("lblTotaal");
    lblTotaal->setGeometry(17, 14, 192, 17);
    pbTotaal = new QProgressBar(this);
    pbTotaal->setObjectName("pbTotaal");
    pbTotaal->setGeometry(17, 36, 192, 18);
    pbTotaal->setTextVisible(false);
    ButStop = new QPushButton("Stop", this);
    ButStop->setObjectName("ButStop");
    ButStop->setGeometry(76, 74, 75, 25);
    connect(ButStop, &QPushButton::clicked, this, [this] { ButStopClick(); });
    opbouwGereed();

    m_thread = std::make_unique<ClsThreadVeiligheidskopie>(db, archiefpad, stamboomWordtGesloten);
    pbTotaal->setRange(0, m_thread->maximum());
    m_thread->toonVoortgang = [this](qint32 maximum, qint32 positie) {
        if (!m_klaar)
            return;
        pbTotaal->setRange(0, maximum);
        pbTotaal->setValue(qMin(positie, maximum));
    };
    m_thread->meldGereed = [this] { meld(eUitkomst::Gereed, {}); };
    m_thread->meldFout = [this](const QString &fout) { meld(eUitkomst::Fout, fout); };
}

// Freed with its owner while the worker still runs: it is stopped, and nobody is told any more.
TDlgVeiligheidskopie::~TDlgVeiligheidskopie() {
    m_klaar = nullptr;
    m_thread->stop = true;
    m_thread->WaitFor();
}

void TDlgVeiligheidskopie::start() {
    m_thread->Start();
    if (m_wachten)
        m_thread->WaitFor();
}

void TDlgVeiligheidskopie::wacht() {
    m_thread->WaitFor();
}

void TDlgVeiligheidskopie::FormShow() {
    const QString titel = ClsVertaaltabel::vertaal(QStringLiteral("Veiligheidskopie"), true);
    setWindowTitle(titel);
    lblTotaal->setText(titel);
}

void TDlgVeiligheidskopie::FormClose(eSluitActie &actie) {
    actie = eSluitActie::Vrijgeven;
}

// The writer leaves nothing under the archive name when it is stopped, so there is nothing to delete.
void TDlgVeiligheidskopie::ButStopClick() {
    ButStop->setText(ClsVertaaltabel::vertaal(QStringLiteral("Moment"), true));
    ButStop->setEnabled(false);
    m_thread->stop = true;
    m_thread->WaitFor();
    meld(eUitkomst::Gestopt, {});
}

void TDlgVeiligheidskopie::meld(eUitkomst uitkomst, const QString &fout) {
    // The worker's last synchronised call runs while Stop waits: the first outcome counts.
    if (!m_klaar)
        return;
    FnKlaar klaar = std::move(m_klaar);
    m_klaar = nullptr;
    close();
    klaar(uitkomst, fout, m_thread->weggelaten());
}
