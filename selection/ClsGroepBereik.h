// The relationship scope word of a group as the scope dialog shows it: each bit with its control
// and its remembered choice, the degree typed, and the scope read back from the choices.
#pragma once

#include <QString>
#include <vector>

namespace nsGroepBereik {
constexpr quint32 persoon = 0x1;
// The nine bits of which exactly one is set.
constexpr quint32 bereikBits = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x10000 | 0x20000 | 0x40000 | 0x80000;
// The eleven inclusions, which combine freely.
constexpr quint32 inclusieBits = 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 |
                                 0x8000;

struct ClsBereikBit {
    quint32 bit;
    const char *control; // the object name of its radio button or check box
    bool *onthouden;     // the remembered choice in the program settings
};
// The twenty bits in the dialog's order: the nine scopes, then the eleven inclusions.
const std::vector<ClsBereikBit> &bits();

// The remembered choices as a scope word, and the remembered degree.
quint32 onthoudenWoord();
qint32 onthoudenGraad();
// Remembers every bit of the word as its choice, and the degree.
void onthoud(quint32 woord, qint32 graad);

// The degree typed: digits only, so anything unreadable, empty or 0 gives 1.
qint32 graadUitTekst(const QString &tekst);
// The scope from the ticked controls: without the scope block only "persoon" with the inclusions.
quint32 woordUitKeuzes(quint32 aangevinkt, bool metSamenstelling);
} // namespace nsGroepBereik
