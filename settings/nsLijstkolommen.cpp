/*
 * Reads or writes the column layouts of several lists, with the default values beside the keys.
 * The section functions name their section first and then pass arrays and defaults on; those with
 * a full layout share one template, which handles order, widths and sorting as one group. The
 * file-search widths are a plain list of six without such a group. The fixed column lists stand
 * apart: they are filled in memory and take no part in the walk.
 */
#include "settings/nsProgrammaSettings.h"
#include "settings/nsProgrammaSettingsSecties.h"

namespace ps = nsProgrammaSettings;

namespace {
// ColumnOrder0 .. N-1, then the pairs ColumnVWidth<n>, ColumnWidth<n>, then ColumnSort0 .. N-1.
template <std::size_t N> struct Kolommen { std::array<qint32, N> &order, &vbreedte, &breedte, &sortering; };
// A shorter list is allowed, because aggregate initialisation fills the rest with zeros: {4} for
// the material columns means 4 for ColumnSort0 and 0 for the others.
template <std::size_t N> struct Standaard { std::array<qint32, N> order, vbreedte, breedte, sortering; };

// `k` holds references, so a read fills the caller's arrays directly. The prefix goes before every
// key name: "NietGekoppeld" gives NietGekoppeldColumnOrder0, which keeps the second layout in the
// MaterialList section apart from the first.
template <std::size_t N>
void kolommen(ClsIniDoorloop &d, const QString &voorvoegsel, Kolommen<N> k, const Standaard<N> &s) {
    // One layout: an order of one instance with the widths of another could show a column twice.
    d.groep([&] {
        d.getallen(voorvoegsel + "ColumnOrder", k.order, s.order);
        for (std::size_t n = 0; n < N; ++n) {
            d.getal(voorvoegsel + "ColumnVWidth" + QString::number(n), k.vbreedte[n], s.vbreedte[n]);
            d.getal(voorvoegsel + "ColumnWidth" + QString::number(n), k.breedte[n], s.breedte[n]);
        }
        d.getallen(voorvoegsel + "ColumnSort", k.sortering, s.sortering);
    });
}
} // namespace

// std::copy does not test for room, so the targets need at least 3 and 6 entries. Columns 13, 16
// and 19 stand in both lists.
void ps::nsSecties::zetVasteKolomlijsten() {
    const qint32 nietSorteerbaar[] = {13, 16, 19};
    const qint32 nietDoorzoekbaar[] = {13, 16, 19, 17, 20, 11};
    std::copy(std::begin(nietSorteerbaar), std::end(nietSorteerbaar), nietSorteerbareKolommen.begin());
    std::copy(std::begin(nietDoorzoekbaar), std::end(nietDoorzoekbaar), nietDoorzoekbareKolommen.begin());
}

void ps::nsSecties::personsListKolommen(ClsIniDoorloop &d) {
    using namespace PersonsList;
    // Column 18 holds the online matches, hidden while the matching is switched off.
    const qint32 matches = isMatchingUitgeschakeld && isMatchingUitgeschakeld() ? 0 : 50;
    // `matches` sits at index 18 of both width lists and affects nothing but these defaults. As
    // long as no isMatchingUitgeschakeld function is set, it is 50.
    const Standaard<kPersonenKolommen> standaard{
        {13, 18, 15, 12, 11, 0, 17, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 14, 19, 20},
        {0, 125, 125, 0, 70, 110, 0, 70, 110, 0, 55, 0, 0, 100, 140, 0, 250, 0, matches, 250, 0},
        {55, 125, 125, 75, 70, 110, 60, 70, 110, 60, 55, 25, 100, 100, 140, 70, 250, 75, matches, 250, 75},
        {2, 3}};
    d.sectie("PersonsList");
    kolommen<kPersonenKolommen>(d, "", {ColumnOrder, ColumnVWidth, ColumnWidth, ColumnSort}, standaard);
}

void ps::nsSecties::materialList(ClsIniDoorloop &d) {
    using namespace MaterialList;
    d.sectie("MaterialList");
    d.waarheid("SortLock", SortLock, false);
    d.waarheid("Visible", Visible, false);
    kolommen<kMateriaalKolommen>(d, "", {ColumnOrder, ColumnVWidth, ColumnWidth, ColumnSort},
                                 {{3, 4, 2, 1, 5, 6, 0, 7, 8},
                                  {0, 65, 125, 130, 115, 80, 95, 80, 80},
                                  {85, 65, 125, 130, 115, 80, 95, 80, 80},
                                  {4}});
    d.waarheid("NietGekoppeldSortLock", NietGekoppeldSortLock, false);
    kolommen<kNietGekoppeldKolommen>(d, "NietGekoppeld",
                                     {NietGekoppeldColumnOrder, NietGekoppeldColumnVWidth,
                                      NietGekoppeldColumnWidth, NietGekoppeldColumnSort},
                                     {{0, 1, 2, 3}, {85, 65, 125, 125}, {85, 65, 125, 125}, {1, 2}});
}

void ps::nsSecties::factList(ClsIniDoorloop &d) {
    using namespace FactList;
    // No window uses these; each key is read back into the entry it was written from.
    d.sectie("FactList");
    d.waarheid("SortLock", SortLock, false);
    kolommen<kFeitKolommen>(d, "", {ColumnOrder, ColumnVWidth, ColumnWidth, ColumnSort},
                            {{1, 2, 3, 5, 4, 6, 0},
                             {0, 75, 75, 125, 100, 100, 0},
                             {55, 75, 75, 125, 100, 100, 0},
                             {0, 1, 2, 3, 4, 5, 6}});
}

void ps::nsSecties::fileSearchKolommen(ClsIniDoorloop &d) {
    d.sectie("FileSearch");
    d.getallen<6>("ColumnWidth", FileSearch::ColumnWidth, {90, 80, 50, 70, 100, 200});
}
