// Completing a typed text from a text table.
#include "storage/nsAanvulling.h"

#include "storage/ClsBestandMetTekstrecords.h"

std::optional<nsAanvulling::Resultaat> nsAanvulling::vulAan(const ClsBestandMetTekstrecords &tabel,
                                                            const QString &tekst, qsizetype cursor,
                                                            qsizetype selectielengte) {
    // Completion only while the caret or the selection reaches the end of the text.
    if (tekst.isEmpty() || cursor + selectielengte < tekst.size())
        return std::nullopt;
    const quint32 id = tabel.zoekAanvulling(tekst);
    const QString voorstel = id == 0 ? QString() : tabel.geefTekst(id);
    if (voorstel.isEmpty() || voorstel.size() < tekst.size() ||
        voorstel.left(tekst.size()).toUpper() != tekst.toUpper())
        return std::nullopt;
    const QString nieuw = tabel.hoofdlettergevoelig() == 1 ? tekst.left(cursor) + voorstel.mid(cursor) : voorstel;
    return Resultaat{nieuw, cursor};
}
