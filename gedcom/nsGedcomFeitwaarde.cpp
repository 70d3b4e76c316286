/*
 * Writes a fact's value as a labelled note line and finds such lines again, with their offsets in
 * the note. The value is looked for in the last line only, the kind in each line from the top.
 */
#include "gedcom/nsGedcomFeitwaarde.h"

#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTekst.h"

namespace {
// Translated, so a line is recognised only while the table gives the same text as when it was
// written.
QString label() {
    return nsGedcomTekst::vertaal("Waarde") + QStringLiteral(": ");
}
} // namespace

QString nsGedcomFeitwaarde::regel(const QString &waarde) {
    const QString l = label();
    return waarde.startsWith(l) ? waarde : l + waarde;
}

std::optional<nsGedcomFeitwaarde::Regel> nsGedcomFeitwaarde::uitNotitie(QStringView notitie, QStringView categorie) {
    const qsizetype regeleinde = notitie.lastIndexOf(u"\r\n");
    // In "abc\r\nWaarde: x" the break is at 3 and the line begins at 5.
    const qsizetype begin = regeleinde < 0 ? 0 : regeleinde + 2;
    const QStringView laatste = notitie.sliced(begin);
    const QString l = label();
    if (!laatste.startsWith(l))
        return std::nullopt;
    const QStringView waarde = laatste.sliced(l.size());
    // The import keeps no line for these, so a line like it is the user's own text.
    if (waarde.trimmed().isEmpty() || waarde == categorie)
        return std::nullopt;
    return Regel{begin, notitie.size(), waarde.toString()};
}

std::optional<nsGedcomFeitwaarde::Regel> nsGedcomFeitwaarde::soortUitNotitie(QStringView notitie) {
    const QString label = nsGedcomNotitieregels::soortregel(nsGedcomNotitieregels::feit, QStringView());
    for (qsizetype begin = 0; begin < notitie.size();) {
        qsizetype eind = notitie.indexOf(u"\r\n", begin);
        if (eind < 0)
            eind = notitie.size();
        const QStringView regel = notitie.sliced(begin, eind - begin);
        // A label with only blanks after it does not end the search; a later line may still hold
        // the kind.
        if (regel.startsWith(label) && !regel.sliced(label.size()).trimmed().isEmpty())
            return Regel{begin, eind, regel.sliced(label.size()).toString()};
        begin = eind + 2;
    }
    return std::nullopt;
}
