// The hint popup.
#include "foundation/ui/TFrmHint.h"

#include "foundation/ui/nsStyle.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Shows a text in a frameless window cut to its size. toon stores the idle routine, fills and
// sizes the popup and shows it; FormActivate then brings it onto the screen and hands the routine
// to nsIdle.
TFrmHint *FrmHint = nullptr;

TFrmHint::TFrmHint(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmHint"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The black window shows as a one-pixel frame around the text.
    setStyleSheet(QStringLiteral("TFrmHint { background: black; }"));
    setAutoFillBackground(true);
    QFont letter(QStringLiteral("Tahoma"));
    letter.setPointSize(8);
    setFont(letter);
    auto *lijst = new QVBoxLayout(this);
    lijst->setContentsMargins(1, 1, 1, 1);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lijst->addWidget(Memo);
}

QSize TFrmHint::clientgrootte(const QString &tekst, qint32 lettergrootte) const {
    const QFontMetrics maat(font());
    // An empty text has no line; a last line break starts none either.
    QStringList regels = tekst.split(u'\n');
    // A text of two lines that ends in a line break splits into three parts; the empty last one
    // would add a blank line's height.
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    qint32 breedste = 0;
    for (const QString &r : regels)
        breedste = qMax(breedste, qint32(maat.horizontalAdvance(r)));
    const qint32 hoogte = 16 * qint32(regels.size());
    // Three lines with a widest of 120 give 130 by 48 at preference 10, and 156 by 57 at 12, as
    // the division rounds down.
    return {(breedste + 10) * lettergrootte / 10, hoogte * lettergrootte / 10};
}

void TFrmHint::toon(qint32 links, qint32 boven, const QString &tekst, const nsIdle::ClsIdleRoutine &idleRoutine) {
    // Stored before show, because activation reads it.
    m_herinnerdeIdleRoutine = idleRoutine;
    Memo->setPlainText(tekst);
    move(links, boven);
    setFixedSize(clientgrootte(tekst, nsStyle::letterGrootte()));
    show();
}

void TFrmHint::FormActivate() {
    maakZichtbaar();
    setFocus();
    nsIdle::zet(m_herinnerdeIdleRoutine);
}

void TFrmHint::zetAlleenLezen(QWidget *component) {
    // The base makes edits writable when the read-only mode is off, so the memo is set back
    // afterwards.
    ClsVensterbasis::zetAlleenLezen(component);
    Memo->setReadOnly(true);
}
