// The sorted identifier list: binary search by name, sorted insertion, access by index.
#include "templates/tokens/ClsSjabloonIdentifierLijst.h"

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

qint32 ClsSjabloonIdentifierLijst::zoek(QStringView naam) const {
    const qint32 plek = ondergrens(naam);
    if (plek < aantal() && eenheden(identifiers[plek].naam) == eenheden(naam))
        return plek;
    return -1;
}

bool ClsSjabloonIdentifierLijst::voegToe(const ClsSjabloonIdentifier &identifier) {
    identifiers.insert(identifiers.begin() + ondergrens(identifier.naam), identifier);
    return true;
}

ClsSjabloonIdentifier &ClsSjabloonIdentifierLijst::geef(qint32 index) {
    return index >= 0 && index < aantal() ? identifiers[index] : foutIdentifier;
}

const ClsSjabloonIdentifier &ClsSjabloonIdentifierLijst::geef(qint32 index) const {
    return index >= 0 && index < aantal() ? identifiers[index] : foutIdentifier;
}
