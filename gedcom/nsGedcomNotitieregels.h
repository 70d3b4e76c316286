// The lines that the import adds to an event's note for what the event's record cannot hold, and
// that the writer reads back: the date as the file wrote it, and every citation after the first.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace nsGedcomNotitieregels {
// The events as their lines name them ("Datum doop: ...", "Bron doop: ..."); a fact's lines name
// none, as the fact has a note of its own.
inline constexpr QStringView feit;
inline constexpr QStringView geboorte(u"geboorte");
inline constexpr QStringView doop(u"doop");
inline constexpr QStringView overlijden(u"overlijden");
inline constexpr QStringView begrafenis(u"begrafenis");
inline constexpr QStringView aangifteGeboorte(u"aangifte geboorte");
inline constexpr QStringView aangifteOverlijden(u"aangifte overlijden");
inline constexpr QStringView ondertrouw(u"ondertrouw");
inline constexpr QStringView huwelijk(u"huwelijk");
inline constexpr QStringView scheiding(u"scheiding");
inline constexpr QStringView relatie(u"relatie");

// "Datum <event>: " and the date's text as written.
QString datumregel(QStringView gebeurtenis, QStringView waarde);
// "Bron <event>: " and the source's text (which may hold line breaks).
QString bronregel(QStringView gebeurtenis, QStringView bron);
// "Soort <event>: " and a TYPE's text that names no kind the record keeps.
QString soortregel(QStringView gebeurtenis, QStringView soort);
// The event a media link's event code names (geboorte for 590 ...); a fact's (164) and an unknown
// code's none.
QStringView gebeurtenisVanCode(qint32 code);
// "Materiaal <event>: " and the path of a picture that another event of the owner holds already.
QString materiaalregel(QStringView gebeurtenis, QStringView pad);
// "Plaats <event>: " and the place of an event whose record keeps none (a registration).
QString plaatsregel(QStringView gebeurtenis, QStringView plaats);
// The note's first line with the label of plaatsregel: where it stands (from its label up to its
// line break) and the place after the label. eind 0: none.
struct Plaatsregel {
    qsizetype begin = 0;
    qsizetype eind = 0;
    QString plaats;
};
Plaatsregel plaatsUitNotitie(QStringView notitie, QStringView gebeurtenis);
// The note holds the text as whole lines: it begins at a line start and ends at a line end.
bool heeftRegels(QStringView notitie, QStringView regels);
// A citation line of a note: the source it names and where the line stands (its text from the
// label on, without the line break after it).
struct Bronregel {
    quint32 id = 0;
    qsizetype begin = 0;
    qsizetype eind = 0;
};
// The note's citation lines of the event that name a source, in their order: for each line that
// begins with the event's source label, the longest reading of its text (the rest of the line,
// with as many following lines as a source may hold, but never into the next citation line of
// the event) for which `bronId` gives an id. Linear in the note's length.
std::vector<Bronregel> bronregels(QStringView notitie, QStringView gebeurtenis,
                                  const std::function<quint32(const QString &)> &bronId);
// The note without the given lines (sorted, not overlapping), each with one line break beside it.
QString zonderRegels(QStringView notitie, const std::vector<std::pair<qsizetype, qsizetype>> &regels);
} // namespace nsGedcomNotitieregels
