// The progress window.
#include "foundation/ui/TFrmVoortgangsbalk.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

// Shows the progress of long work in a small window that paints itself directly, without waiting
// for the event loop. A caller starts with toon, which sets texts and range, then moves the bar
// with zetPositie and ends with verberg.
TFrmVoortgangsbalk *FrmVoortgangsbalk = nullptr;

TFrmVoortgangsbalk::TFrmVoortgangsbalk(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("FrmVoortgangsbalk");
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(228, 66);
    setWindowTitle("FrmVoortgangsbalk");
    // Texts set by callers stay as they were set when the window hides.
    zetVertaling(true, false);

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName("Bevel2");
    Bevel2->setFrameShape(QFrame::Box);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(9, 9, 209, 48);
    Label = new QLabel("Bestand", this);
    Label->setObjectName("Label");
    Label->setGeometry(17, 12, 192, 17);
    pbTotaal = new QProgressBar(this);
    pbTotaal->setObjectName("pbTotaal");
    pbTotaal->setGeometry(17, 31, 192, 18);
    pbTotaal->setTextVisible(false);
    pbTotaal->setValue(50);

    opbouwGereed();
    if (!FrmVoortgangsbalk)
        FrmVoortgangsbalk = this;
}

TFrmVoortgangsbalk::~TFrmVoortgangsbalk() {
    if (FrmVoortgangsbalk == this)
        FrmVoortgangsbalk = nullptr;
    // Withdraws itself as the installed progress display, so that later reports do not reach a
    // destroyed window.
    if (IVoortgang::geinstalleerd() == this)
        IVoortgang::installeer(nullptr);
}

void TFrmVoortgangsbalk::zetMaximum(qint32 maximum) {
    // A negative maximum becomes 0, and a range of 0 to 0 makes Qt show a busy bar.
    pbTotaal->setRange(0, qMax(0, maximum));
}

void TFrmVoortgangsbalk::toon(const QString &titel, const QString &tekst, qint32 maximum) {
    setWindowTitle(titel);
    Label->setText(tekst);
    pbTotaal->setRange(0, qMax(0, maximum));
    pbTotaal->setValue(0);
    show();
    repaint();
}

void TFrmVoortgangsbalk::zetPositie(qint32 positie) {
    // QProgressBar ignores a value outside its range; clamping makes 250 of 200 fill the bar
    // instead.
    pbTotaal->setValue(qBound(pbTotaal->minimum(), positie, pbTotaal->maximum()));
    // Painted at once: the work that reports progress keeps the event loop busy.
    pbTotaal->repaint();
}

void TFrmVoortgangsbalk::verberg() {
    hide();
}

void TFrmVoortgangsbalk::FormClose(eSluitActie &actie) {
    // Refuses the close request; verberg uses hide() and so does not pass through here.
    actie = eSluitActie::Geen;
}
