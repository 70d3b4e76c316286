// The text edit dialog: a multi-line memo, OK and Annuleer; Ctrl+Enter is OK, Enter a new line.
#include "windows/ui/TFrmTekstEdit.h"

#include "foundation/ui/nsStyle.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Builds a modal text editor whose result leaves through the modal result, while the edited text
// stays in the memo for the caller to read. The caller fills it with zetTekst, shows it, and reads
// tekst afterwards. Buttons and keys end in the same two results: the buttons are coupled here,
// and eventFilter adds the keys the memo would otherwise take. The title line is measured again
// whenever its text or the layout may have changed, because its width depends on both.
TFrmTekstEdit::TFrmTekstEdit(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmTekstEdit"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(459, 364);
    lblTekst = new QLabel(this);
    lblTekst->setObjectName(QStringLiteral("lblTekst"));
    QFont vet = lblTekst->font();
    vet.setBold(true);
    lblTekst->setFont(vet);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    edtTekst = new QPlainTextEdit(this);
    edtTekst->setObjectName(QStringLiteral("edtTekst"));
    edtTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Enter belongs to the memo; only Ctrl+Enter and Esc close the dialog.
    edtTekst->installEventFilter(this);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Annuleer"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    koppelModaalResultaat(Button1, nsModaal::OK);
    koppelModaalResultaat(Button2, nsModaal::Annuleer);
    setAnnuleerKnop(Button2);
    opbouwGereed();
}

void TFrmTekstEdit::zetTekst(const QString &titel, const QString &tekst) {
    setWindowTitle(titel);
    lblTekst->setText(titel);
    pasTitelregelAan();
    // Plain text keeps any markup characters literal, and setting it also clears the undo history,
    // so undo cannot bring back an earlier text.
    edtTekst->setPlainText(tekst);
}

void TFrmTekstEdit::pasTitelregelAan() {
    // The design width holds no more than a few letters: the line widens to its text, at most to
    // the frame's width.
    const int nodig = lblTekst->fontMetrics().horizontalAdvance(lblTekst->text());
    // The room runs from the label's left edge to the frame's right edge. At scale 1 and width 459
    // the frame ends at 8 + 443 = 451, so a label at 8 gets at most 443.
    const int ruimte = Bevel1->x() + Bevel1->width() - lblTekst->x();
    lblTekst->resize(qMax(lblTekst->width(), qMin(nodig, ruimte)), lblTekst->height());
}

QString TFrmTekstEdit::tekst() const { return edtTekst->toPlainText(); }

void TFrmTekstEdit::schaalBesturingselementen() {
    const double f = nsStyle::schaalFactor();
    const auto T = [f](double x) { return qint32(f * x); };
    const qint32 h = T(nsStyle::vasteGrootte());
    QFont letter = font();
    // QFont accepts only positive pixel sizes, hence the sign change.
    letter.setPixelSize(-nsStyle::letterHoogte());
    setFont(letter);
    setClientGrootte(T(459), T(364));
    // The width is read after the resize, since everything below is placed from the right edge. At
    // scale 1, W = 459 puts Annuleer at 368 and OK at 285, which leaves 8 pixels between them.
    const qint32 W = width(), a = T(256), b = T(75), c = T(25), l = T(45);
    nsStyle::zetGrenzen(lblTekst, 8, 8, h, l);
    nsStyle::zetGrenzen(Bevel1, 8, h + 16, a, W - 16);
    nsStyle::zetGrenzen(edtTekst, 16, h + 24, a - 16, W - 32);
    nsStyle::zetGrenzen(Button2, W - 16 - b, a + h + 32, c, b);
    nsStyle::zetGrenzen(Button1, W - 2 * b - 24, a + h + 32, c, b);
    pasTitelregelAan();
}

void TFrmTekstEdit::FormShow() {
    if (QWidget *eigenaar = parentWidget())
        move(eigenaar->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    pasTitelregelAan(); // the translated text
    edtTekst->setFocus();
}

bool TFrmTekstEdit::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (object == edtTekst && gebeurtenis->type() == QEvent::KeyPress) {
        const auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
        // Return is the main key and Enter the one on the keypad. The Ctrl test below looks at one
        // bit, so the extra keypad modifier does not spoil the match.
        const bool enter = toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter;
        if (enter && (toets->modifiers() & Qt::ControlModifier)) {
            setModalResult(nsModaal::OK);
            return true;
        }
        if (toets->key() == Qt::Key_Escape) {
            setModalResult(nsModaal::Annuleer);
            return true;
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}
