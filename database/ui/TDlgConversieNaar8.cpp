// The conversion window.
#include "database/ui/TDlgConversieNaar8.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace {
QProgressBar *maakBalk(QWidget *ouder, const char *naam, int y) {
    auto *balk = new QProgressBar(ouder);
    balk->setObjectName(naam);
    balk->setGeometry(16, y, 233, 18);
    balk->setTextVisible(false);
    // A range of 0 to 0 makes Qt draw a busy indicator, so a new bar shows activity without a
    // position until zetBalk gives it a maximum above 0.
    balk->setRange(0, 0);
    balk->setStyleSheet("QProgressBar { border: 1px solid gray; border-radius: 0px; }"
                        "QProgressBar::chunk { background-color: rgb(6, 176, 37); }");
    return balk;
}

QLabel *maakLabel(QWidget *ouder, const char *naam, const QString &tekst, int x, int y, int breedte) {
    auto *label = new QLabel(tekst, ouder);
    label->setObjectName(naam);
    label->setGeometry(x, y, breedte, 16);
    return label;
}
} // namespace

TDlgConversieNaar8::TDlgConversieNaar8(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("DlgConversieNaar8");
    setRandstijl(eRandstijl::Dialoog);
    // No border icons: the conversion ends the window, not the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setClientGrootte(268, 177);
    setWindowTitle("Conversie");

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 249, 113);
    lblBestand = maakLabel(this, "lblBestand", "Bestand", 16, 16, 233);
    LblLog = maakLabel(this, "LblLog", QString(), 8, 136, 249);
    lblTotaal = maakLabel(this, "lblTotaal", "Totaal", 16, 69, 233);
    ProgressBestand = maakBalk(this, "ProgressBestand", 35);
    ProgressTotaal = maakBalk(this, "ProgressTotaal", 88);
    opbouwGereed();
}

void TDlgConversieNaar8::toon() {
    show();
    // Paints at once instead of waiting for the event loop, which the running conversion may not
    // reach for a while.
    repaint();
}

void TDlgConversieNaar8::zetBestandlabel(const QString &tekst) {
    lblBestand->setText(tekst);
}

void TDlgConversieNaar8::zetStaplabel(const QString &tekst) {
    LblLog->setText(tekst);
    // The window has no modal loop of its own, so the new text is painted by running the pending
    // events here. zetBestandlabel does not do this: its text may only appear at the next step
    // label. A close request handled here still meets the refusal in FormClose.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The range is set first because the position is bounded by the bar's new maximum: position 12
// with maximum 10 shows 10, and -3 shows 0. A maximum of 0 or less brings back the busy indicator.
void TDlgConversieNaar8::zetBalk(eBalk balk, qint32 positie, qint32 maximum) {
    QProgressBar *b = balk == eBalk::Bestand ? ProgressBestand : ProgressTotaal;
    b->setRange(0, qMax(0, maximum));
    b->setValue(qBound(0, positie, b->maximum()));
}

void TDlgConversieNaar8::sluit() {
    // FormClose refuses a close while this flag is false, so it is true only around close(). It is
    // written again afterwards, so the object must outlive the call.
    m_sluiten = true;
    close();
    m_sluiten = false;
}

void TDlgConversieNaar8::FormClose(eSluitActie &actie) {
    if (!m_sluiten)
        actie = eSluitActie::Geen;
}
