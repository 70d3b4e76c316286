// The sorted identifier list: binary search by name, sorted insertion, access by index.
#include "templates/tokens/ClsSjabloonIdentifierLijst.h"

#include <QHash>
#include <string_view>

namespace {
// Ordinal order by UTF-16 code unit; a prefix sorts before the longer name.
std::u16string_view eenheden(QStringView tekst) {
    return {tekst.utf16(), static_cast<size_t>(tekst.size())};
}
} // namespace

ClsSjabloonIdentifierLijst::ClsSjabloonIdentifierLijst() {
    foutIdentifier.naam = QStringLiteral("error");
    foutIdentifier.id = -1;
}

qint32 ClsSjabloonIdentifierLijst::ondergrens(QStringView naam) const {
    const std::u16string_view gezocht = eenheden(naam);
    qint32 laag = 0, hoog = aantal();
    while (laag < hoog) {
        const qint32 midden = laag + (hoog - laag) / 2;
        if (eenheden(identifiers[midden].naam) < gezocht)
            laag = midden + 1;
        else
            hoog = midden;
    }
    return laag;
}

// The slot holding naam, or the empty slot where it would go. The table is never full.
qint32 ClsSjabloonIdentifierLijst::plekInTabel(QStringView naam) const {
    const size_t masker = tabel.size() - 1;
    for (size_t plek = qHash(naam) & masker;; plek = (plek + 1) & masker) {
        const qint32 index = tabel[plek];
        if (index < 0 || eenheden(identifiers[size_t(index)].naam) == eenheden(naam))
            return qint32(plek);
    }
}

// Room for twice the entries at least; each name points to its first entry, as zoek answers.
void ClsSjabloonIdentifierLijst::bouwTabel() {
    size_t grootte = 64;
    while (grootte < 2 * identifiers.size() + 2)
        grootte *= 2;
    tabel.assign(grootte, -1);
    for (qint32 i = 0; i < aantal(); ++i) {
        const qint32 plek = plekInTabel(identifiers[size_t(i)].naam);
        if (tabel[size_t(plek)] < 0)
            tabel[size_t(plek)] = i;
    }
}

qint32 ClsSjabloonIdentifierLijst::zoek(QStringView naam) const {
    if (tabel.empty())
        return -1;
    return tabel[size_t(plekInTabel(naam))];
}

bool ClsSjabloonIdentifierLijst::voegToe(const ClsSjabloonIdentifier &identifier) {
    const qint32 plek = ondergrens(identifier.naam);
    identifiers.insert(identifiers.begin() + plek, identifier);
    if (tabel.size() < 2 * identifiers.size() + 2) {
        bouwTabel();
        return true;
    }
    // The entries from plek on moved up by one; the new one goes in front of any of its name.
    for (qint32 &index : tabel)
        if (index >= plek)
            ++index;
    tabel[size_t(plekInTabel(identifier.naam))] = plek;
    return true;
}

