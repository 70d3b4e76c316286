// The value of a fact whose kind keeps no text for it (a category): the import keeps it as the last
// line of the fact's note, and the writer gives it back as the value of the FACT or EVEN line.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace nsGedcomFeitwaarde {
// The note line of the value: "Waarde: " (translated) and the value; a value that begins with
// that label already is the line itself.
QString regel(const QString &waarde);

// Such a line at the end of a note: where it stands (from its start up to the note's end) and the
// value after its label.
struct Regel {
    qsizetype begin = 0;
    qsizetype eind = 0;
    QString waarde;
};
// The note's last line when it holds a value that is not blank and differs from the category (the
// only lines the import writes); none otherwise.
std::optional<Regel> uitNotitie(QStringView notitie, QStringView categorie);
// The note's first line "Soort: <kind>", as the reader keeps a TYPE that names no kind (the
// value is the kind); none when there is none.
std::optional<Regel> soortUitNotitie(QStringView notitie);
} // namespace nsGedcomFeitwaarde
