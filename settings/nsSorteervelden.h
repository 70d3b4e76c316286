// The person list's sort columns as person sort-field codes, the first code first.
#pragma once

#include "settings/nsLijstkolommen.h"

#include <map>

namespace nsProgrammaSettings {
// Person-list data column (0-based) to its sort-field code; starts with the 21 columns of
// kolomVeldcodes. A column looked up without a code is added with code 0.
inline std::map<qint32, qint32> sorteerveldPerKolom = [] {
    std::map<qint32, qint32> tabel;
    for (qint32 kolom = 0; kolom < kPersonenKolommen; ++kolom)
        tabel[kolom] = kolomVeldcodes[kolom];
    return tabel;
}();

// Rebuilds `sorteervelden` from PersonsList::ColumnSort up to its first 0: one code per entry.
void bepaalSorteervelden();
} // namespace nsProgrammaSettings
