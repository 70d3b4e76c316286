#include "settings/nsSorteervelden.h"

void nsProgrammaSettings::bepaalSorteervelden() {
    sorteervelden.remove(0, sorteervelden.size()); // keeps the capacity
    for (const qint32 kolom : PersonsList::ColumnSort) {
        if (kolom == 0)
            break;
        // operator[] adds an unknown column with code 0. Unsigned, so that the lowest value wraps
        // instead of overflowing.
        const auto index = static_cast<qint32>(static_cast<quint32>(kolom) - 1u);
        sorteervelden.append(sorteerveldPerKolom[index]);
    }
}
