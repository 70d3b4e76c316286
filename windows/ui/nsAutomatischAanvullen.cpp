// Completion of a typed text from a text table.
#include "windows/ui/nsAutomatischAanvullen.h"

#include "storage/ClsBestandMetTekstrecords.h"

#include <QLineEdit>

// Looks up a completion and writes it back only if it really lengthens the typed text.
void nsAutomatischAanvullen::vulAutomatischAan(const ClsBestandMetTekstrecords &tabel, QLineEdit *veld) {
    const QString getypt = veld->text();
    if (getypt.isEmpty() || veld->cursorPosition() != getypt.size() || veld->hasSelectedText())
        return;
    const quint32 id = tabel.zoekAanvulling(getypt);
    const QString gevonden = id == 0 ? QString() : tabel.geefTekst(id);
    if (gevonden.size() <= getypt.size() || !gevonden.startsWith(getypt, Qt::CaseInsensitive))
        return;
    // The typed letters keep their own case: "jans" with "Janssen" found becomes "janssen", with
    // "sen" selected.
    veld->setText(getypt + gevonden.mid(getypt.size()));
    veld->setSelection(getypt.size(), gevonden.size() - getypt.size());
}
