// The matching monitor window.
#include "online/ui/TFrmMyHeritageMonitor.h"

#include "online/nsMatchMonitor.h"

#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsMemoBewerkmenu.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/nsIdle.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Shows the matching's state in labels above a running log, and keeps requests going while the
// window is active. The constructor builds the widgets, toonStatus refreshes the labels from one
// data record, and voegLogregelToe adds to the log. installeer makes the single window and points
// the log hooks of nsMatchMonitor at it; the hooks reach it through the global pointer, which
// verwijder sets back to null.
TFrmMyHeritageMonitor *FrmMyHeritageMonitor = nullptr;

namespace {
QLabel *waarde(QWidget *ouder, const char *naam, const char *tekst) {
    auto *l = new QLabel(QString::fromUtf8(tekst), ouder);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
}

QLabel *kop(QWidget *ouder, const char *naam, const char *tekst) {
    QLabel *l = waarde(ouder, naam, tekst);
    QFont vet = l->font();
    vet.setBold(true);
    l->setFont(vet);
    return l;
}
} // namespace

TFrmMyHeritageMonitor::TFrmMyHeritageMonitor(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmMyHeritageMonitor"));
    setWindowTitle(QStringLiteral("MyHeritage Monitor"));
    resize(726, 461);
    auto *panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(177);
    auto *raster = new QGridLayout(panel1);
    // Takes the column first and the row second, the reverse of QGridLayout::addWidget: groep(2,
    // 0, …) lands in the top row, third column. The labels are made as children of panel1 and move
    // to the group box here, which then owns them.
    auto groep = [&](int kolom, int rij, std::initializer_list<QWidget *> inhoud) {
        auto *g = new QGroupBox(panel1);
        auto *vak = new QVBoxLayout(g);
        for (QWidget *w : inhoud) {
            w->setParent(g);
            vak->addWidget(w);
        }
        raster->addWidget(g, rij, kolom);
    };
    // Labels that change later are kept in members for toonStatus; the captions are only reachable
    // by object name.
    LblStatus = waarde(panel1, "LblStatus", "Status");
    groep(0, 0, {kop(panel1, "LblLblStatusMyHeritage", "Status MyHeritage"), LblStatus});
    LblWindowsSeconds = waarde(panel1, "LblWindowsSeconds", "0");
    LblMaxPerWindow = waarde(panel1, "LblMaxPerWindow", "0");
    LblLeftWindow = waarde(panel1, "LblLeftWindow", "0");
    groep(1, 0, {kop(panel1, "LblRateLimiting", "Rate limiting"), waarde(panel1, "LblLblWIndowsSeconds", "Time window (sec):"),
                 LblWindowsSeconds, waarde(panel1, "LblLblMaxPerWindow", "Max requests per window:"), LblMaxPerWindow,
                 waarde(panel1, "LblLblLeftWindow", "Max requests left in window:"), LblLeftWindow});
    LblStatusQuelp = waarde(panel1, "LblStatusQuelp", "Status");
    groep(2, 0, {kop(panel1, "LblLbl", "Status Quelp"), LblStatusQuelp});
    LblAccessToken = waarde(panel1, "LblAccessToken", "00:00:00");
    groep(0, 1, {kop(panel1, "LblLblAccessToken", "Lifetime access token"), LblAccessToken});
    LblStatusRequestQueue = waarde(panel1, "LblStatusRequestQueue", "Status");
    groep(1, 1, {kop(panel1, "LblLblStatusRequestQueue", "Status request queue"), LblStatusRequestQueue});
    LblQueued = waarde(panel1, "LblQueued", "0");
    groep(2, 1, {kop(panel1, "LblLblQueuedRequests", "Queued requests"), LblQueued});

    auto *panel2 = new QWidget(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto *onder = new QVBoxLayout(panel2);
    onder->addWidget(kop(panel2, "Label2", "Log"));
    MemoLog = new QPlainTextEdit(panel2);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont letter(QStringLiteral("Courier New"));
    letter.setStyleHint(QFont::Monospace);
    MemoLog->setFont(letter);
    onder->addWidget(MemoLog);
    EditMenu = nsMemoBewerkmenu::maak(this, MemoLog);

    auto *vak = new QVBoxLayout(this);
    vak->setContentsMargins(0, 0, 0, 0);
    vak->addWidget(panel1);
    // The stretch factor gives the log all extra height, since panel1 is fixed at 177 pixels.
    vak->addWidget(panel2, 1);
    opbouwGereed();
}

void TFrmMyHeritageMonitor::toonStatus(const ClsMyHeritageMonitorData &data) {
    const ClsMonitorStatusTeksten t = nsMatchMonitor::statusTeksten(data);
    // An empty status text leaves the last one standing; the other labels are overwritten even
    // with an empty text.
    if (!t.status.isEmpty())
        LblStatus->setText(t.status);
    LblStatusQuelp->setText(t.statusQuelp);
    LblStatusRequestQueue->setText(t.wachtrij);
    LblQueued->setText(t.aantal);
    LblWindowsSeconds->setText(t.window);
    LblMaxPerWindow->setText(t.limit);
    LblLeftWindow->setText(t.remaining);
    LblAccessToken->setText(t.accessToken);
}

void TFrmMyHeritageMonitor::voegLogregelToe(const QString &tekst, bool metTijd) {
    // The time is taken when the line is added, not when the event it reports took place.
    const QString regel = nsMatchMonitor::monitorregel(tekst, metTijd, ClsTijd::nu());
    // appendPlainText would add a blank line for an empty text, so such a line is dropped.
    if (!regel.isEmpty())
        MemoLog->appendPlainText(regel);
}

// Leaves klaar as the caller set it, and does nothing while no matching hook is installed.
void TFrmMyHeritageMonitor::IdleHandler(bool &klaar) {
    (void)klaar;
    if (nsGenealogieHaken::startVolgendeMatchAanvraag)
        nsGenealogieHaken::startVolgendeMatchAanvraag();
}

void TFrmMyHeritageMonitor::FormActivate() {
    maakZichtbaar();
    // The handler holds a bare this, so it must not be called after the window is gone;
    // FormDeactivate takes it away again.
    nsIdle::zetHandler([this](bool &klaar) { IdleHandler(klaar); }, this);
}

void TFrmMyHeritageMonitor::FormDeactivate() { nsIdle::wisHandler(); }

void TFrmMyHeritageMonitor::FormShow() {
    if (FrmVensters)
        FrmVensters->meldVensterAan(this, eVenstersoort::MyHeritageMonitor);
}

void TFrmMyHeritageMonitor::FormHide() {
    if (FrmVensters)
        FrmVensters->meldVensterAf(this);
}

// A second call keeps the existing window, with its log, and merely sets the two hooks again.
void TFrmMyHeritageMonitor::installeer() {
    if (!FrmMyHeritageMonitor)
        FrmMyHeritageMonitor = new TFrmMyHeritageMonitor;
    nsMatchMonitor::voegLogregelToe = [](const QString &r) {
        if (FrmMyHeritageMonitor)
            FrmMyHeritageMonitor->voegLogregelToe(r, true);
    };
    nsMatchMonitor::voegRegelZonderTijdToe = [](const QString &r) {
        if (FrmMyHeritageMonitor)
            FrmMyHeritageMonitor->voegLogregelToe(r, false);
    };
}

void TFrmMyHeritageMonitor::verwijder() {
    // The hooks go first, so that a line written while the window is being destroyed finds no
    // adder instead of a half-deleted log.
    nsMatchMonitor::voegLogregelToe = nullptr;
    nsMatchMonitor::voegRegelZonderTijdToe = nullptr;
    delete FrmMyHeritageMonitor;
    // Delete leaves the pointer's value behind; null makes the tests on it work and lets
    // installeer build a new window.
    FrmMyHeritageMonitor = nullptr;
}
