// Completion of typed text in edit fields and combo boxes.
#include "database/ui/nsAutomatischAanvullen.h"

#include "storage/nsAanvulling.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

void nsAutomatischAanvullen::vulEditAan(const ClsBestandMetTekstrecords &tabel, QLineEdit *veld) {
    if (!veld)
        return;
    // selectionStart() is -1 without a selection, so the caret position then serves as the start.
    const qsizetype begin = veld->hasSelectedText() ? veld->selectionStart() : veld->cursorPosition();
    const auto r = nsAanvulling::vulAan(tabel, veld->text(), begin, veld->selectedText().size());
    if (!r)
        return;
    // setText drops the selection and moves the caret to the end, so the selection is made after
    // it. It emits textChanged but not textEdited. With a completed text of 9 characters and
    // r->cursor 4, the call below is setSelection(9, -5): characters 4 to 9 are selected with the
    // caret at 4.
    veld->setText(r->tekst);
    // The caret stays where the user typed; the selection runs from there to the end.
    veld->setSelection(static_cast<int>(r->tekst.size()), static_cast<int>(r->cursor - r->tekst.size()));
}

void nsAutomatischAanvullen::vulEditAan(const ClsBestandMetTekstrecords &tabel, QTextEdit *veld) {
    if (!veld)
        return;
    // This cursor is a copy; moving it changes nothing in the field until setTextCursor. Without a
    // selection its start and end are both the caret position.
    QTextCursor c = veld->textCursor();
    const auto r = nsAanvulling::vulAan(tabel, veld->toPlainText(), c.selectionStart(),
                                        c.selectionEnd() - c.selectionStart());
    if (!r)
        return;
    veld->setPlainText(r->tekst);
    // Fetched anew because setPlainText replaced the document's content. The anchor goes to the
    // end and the caret back to r->cursor, the same backward selection as in the line edit.
    c = veld->textCursor();
    c.setPosition(static_cast<int>(r->tekst.size()));
    c.setPosition(static_cast<int>(r->cursor), QTextCursor::KeepAnchor);
    veld->setTextCursor(c);
}

void nsAutomatischAanvullen::vulComboAan(const ClsBestandMetTekstrecords &tabel, QComboBox *veld) {
    if (veld && veld->lineEdit())
        vulEditAan(tabel, veld->lineEdit());
}

void nsAutomatischAanvullen::vulAutomatischAan(const ClsBestandMetTekstrecords *tabel, QWidget *veld) {
    if (!tabel || !veld)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(veld))
        vulComboAan(*tabel, combo);
    else if (auto *edit = qobject_cast<QLineEdit *>(veld))
        vulEditAan(*tabel, edit);
    else if (auto *rijk = qobject_cast<QTextEdit *>(veld))
        vulEditAan(*tabel, rijk);
}
