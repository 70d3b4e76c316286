// The relationship names behind ClsPersoon::verwantschapAlsTekst.
#include "genealogy/kinship/nsVerwantschapStart.h"

#include "genealogy/kinship/ClsVerwantschapsBeschrijvingsLijst.h"

#include "database/nsDatabaseHaken.h"

// Hands the database layer a callback that asks the shared names list for a kinship name, and
// takes it away again with an empty function.
void nsVerwantschapStart::installeer() {
    nsDatabaseHaken::zetVerwantschapsnaam([](quint64 a, quint64 b, quint8 geslacht, bool volledig, qint32 vorm, bool lang) {
        const auto &namen = ClsVerwantschapsBeschrijvingsLijst::instantie();
        // Any nonzero `vorm` counts as true here, 1 and 2 alike.
        return lang ? namen.beschrijfVolledig(a, b, geslacht, volledig, vorm != 0)
                    : namen.beschrijfKort(a, b, geslacht, volledig, vorm != 0);
    });
}

void nsVerwantschapStart::verwijder() {
    nsDatabaseHaken::zetVerwantschapsnaam({});
}
