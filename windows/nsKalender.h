// The calendar's persons by day: its entries, their order, the first row and the reason texts.
#pragma once

#include "windows/ClsKalenderPersoon.h"

#include <QString>
#include <vector>

// One recurring day of a person: a birth (or its substitute) or a death (or its substitute).
struct ClsKalenderRegel {
    quint32 datum = 0;   // packed date word
    quint32 persoon = 0; // record id
    qint32 soort = 0;    // 0..8, the reason (nsKalender::redenTekst)
    bool isVandaag = false;
    bool operator==(const ClsKalenderRegel &) const = default;
};

namespace nsKalender {

// Non-zero with day, month and year fields each non-zero ("?" and left-out codes count).
bool isBruikbaar(quint32 datum);
// The entries of the persons, in person order: a person is skipped whole when its birth (or
// substitute) compares before geborenNa, or its death (or substitute) before overledenNa (the
// empty date first; 0 skips nobody). Not sorted.
std::vector<ClsKalenderRegel> maakRegels(const std::vector<ClsKalenderPersoon> &personen, quint32 vandaag,
                                         quint32 geborenNa, quint32 overledenNa);
// Ascending by month, day, year (without the before-Christ bit), kind, person id.
void sorteer(std::vector<ClsKalenderRegel> &regels);
// maakRegels then sorteer.
std::vector<ClsKalenderRegel> vul(const std::vector<ClsKalenderPersoon> &personen, quint32 vandaag,
                                  quint32 geborenNa, quint32 overledenNa);
// The grid row to select after a fill (row r shows entry r - 1): with onthoudenRij -1 the row of
// the first entry on or after today's month and day, else onthoudenRij; never beyond the count.
qint32 teSelecterenRij(const std::vector<ClsKalenderRegel> &regels, quint32 vandaag, qint32 onthoudenRij);
// The translated reason of a kind 0..14; empty for any other.
QString redenTekst(qint32 soort);
// The year a person row moves the holiday tab to: birth (or substitute) for kinds 0 and 1, death
// (or substitute) for 2..8, today's year otherwise.
qint32 jaarVanRegel(const ClsKalenderPersoon &persoon, qint32 soort, qint32 jaarVandaag);

} // namespace nsKalender
