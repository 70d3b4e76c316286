// The 21 columns of the person list: their ids, captions and header markup.
#pragma once

#include "settings/nsLijstkolommen.h"

#include <QString>

namespace nsPersonenlijstKolommen {

constexpr int aantal = nsProgrammaSettings::kPersonenKolommen;

// Column ids; they never change, only their place, width and the sort list do.
enum eKolom : qint32 {
    Tussenvoegsel = 0,
    Achternaam = 1,
    Voornaam = 2,
    Roepnaam = 3,
    Geboren = 4,
    PlaatsGeboren = 5,
    Leeg6 = 6,
    Overleden = 7,
    PlaatsOverleden = 8,
    Leeg9 = 9,
    Uitzoeken = 10,
    Geslacht = 11,
    Code = 12,
    Symbolen = 13,
    Gewijzigd = 14,
    Intern = 15,
    Relatie = 16,
    Generatie = 17,
    Match = 18,
    Ouders = 19,
    Voorletters = 20,
};

// The untranslated caption of the column; empty for 6 and 9 and for an unknown id.
QString titel(qint32 kolom);
// The header markup of the column: its translated caption, for a sort column bold and followed by
// " (" + its place in the sort list + ")".
QString kolomKop(qint32 kolom, const qint32 *sorteerlijst);
// Header markup of the column shown at a grid position, from the PersonsList settings.
QString kolomKopOpPositie(int positie);

} // namespace nsPersonenlijstKolommen
