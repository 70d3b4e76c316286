// Which stored record fields hold the ids of which text table: one table for re-pointing texts,
// finding their usages and collecting the ids in use.
#pragma once

#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

enum class eTekstveldBron : qint32 { Persoon, Geboorte, Relatie, Overlijden, Feit, Groep, Match };

// One field: the text table's file number, the record kind, the byte offset in the stored record,
// the fact kind it applies to (alleSoorten for every kind, else only facts of that kind), the field
// code of a usage (0: none listed) and the main window's tab a usage opens.
struct ClsTekstveld {
    quint32 tabel;
    eTekstveldBron bron;
    quint32 offset;
    qint32 feitsoort;
    qint32 code;
    const char *tab;
};

namespace nsTekstvelden {
constexpr qint32 alleSoorten = -1;

// Every field, grouped by table; within a table by record kind in the walk order persons, births,
// relations, deaths, facts, groups, matches, then in field order.
std::span<const ClsTekstveld> alleVelden();
// The fields of the table on records of that kind, in field order.
std::vector<ClsTekstveld> veldenVan(quint32 tabel, eTekstveldBron bron);
// Whether the field applies to a fact of that kind (always for a field outside facts).
inline bool geldtVoorSoort(const ClsTekstveld &veld, qint32 soort) {
    return veld.feitsoort == alleSoorten || veld.feitsoort == soort;
}
// The untranslated label of a usage's field code; empty for 0 and unknown codes.
QString label(qint32 code);
// The tab of the main window for a field code: the page name, with a relation sheet after a "/"
// ("TabPersHuwelijk/TabTHHKHuwelijk"); empty for none.
QString tab(qint32 code);
} // namespace nsTekstvelden
