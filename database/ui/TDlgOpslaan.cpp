// The saving window.
#include "database/ui/TDlgOpslaan.h"

#include "database/ClsOpslaan.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

TDlgOpslaan::TDlgOpslaan(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("DlgOpslaan");
    setRandstijl(eRandstijl::Dialoog);
    // A tool window without system menu or close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setClientGrootte(228, 68);
    setWindowTitle("Opslaan");

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName("Bevel2");
    Bevel2->setFrameShape(QFrame::Box);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(9, 9, 209, 48);
    lblBestand = new QLabel("Bestand", this);
    lblBestand->setObjectName("lblBestand");
    lblBestand->setGeometry(17, 12, 192, 17);
    pbBestand = new QProgressBar(this);
    pbBestand->setObjectName("pbBestand");
    pbBestand->setGeometry(17, 31, 192, 18);
    pbBestand->setTextVisible(false);
    pbBestand->setStyleSheet("QProgressBar { border: 1px solid gray; border-radius: 0px; }"
                             "QProgressBar::chunk { background-color: rgb(6, 176, 37); }");
    pbBestand->setRange(0, ClsOpslaan::balkMaximum);
    opbouwGereed();
}

// May be called again for a next stage: title, text and maximum are replaced and the bar starts at
// 0. A maximum of 0 or less gives the range 0 to 0, which Qt draws as a busy indicator.
void TDlgOpslaan::toon(const QString &titel, const QString &tekst, qint32 maximum) {
    setWindowTitle(titel);
    lblBestand->setText(tekst);
    show();
    // Must follow show(): FormShow sets the range to ClsOpslaan::balkMaximum and would overwrite
    // the maximum asked for here.
    pbBestand->setRange(0, qMax(0, maximum));
    pbBestand->setValue(0);
    repaint();
}

void TDlgOpslaan::zetPositie(qint32 positie) {
    // Positions above the maximum are ignored: the bar stays full.
    if (positie <= pbBestand->maximum())
        pbBestand->setValue(qMax(pbBestand->minimum(), positie));
}

// Hides the window directly, since FormClose turns down a close.
void TDlgOpslaan::verberg() {
    hide();
}

void TDlgOpslaan::FormShow() {
    pbBestand->setRange(0, ClsOpslaan::balkMaximum);
    pbBestand->setValue(0);
}

// Unlike the conversion window there is no flag that lets a close through: the window leaves the
// screen through verberg or when it is destroyed.
void TDlgOpslaan::FormClose(eSluitActie &actie) {
    actie = eSluitActie::Geen;
}
