// The small pieces that every set keyword uses: the name, a value's text, a set by name, a date token.
#pragma once

#include "templates/ClsSjabloonParser.h"
#include "templates/ClsSjabloonSetContainer.h"

namespace nsSjabloonSetHulp {
inline QString naamVan(const QList<ClsSjabloonParameter> &lijst) {
    return lijst.isEmpty() ? QString() : lijst.front().tekstWaarde;
}
// A number is stored as its decimal text.
inline QString tekstVan(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortGetal ? QString::number(p.getal) : p.tekstWaarde;
}
inline bool isToken(const ClsSjabloonParameter &p) { return p.parameterSoort == ClsSjabloonParameter::kSoortToken; }
inline void fout(ClsTokenAanroep &a, const QString &tekst, qint32 soort = 1) {
    a.parser.meld(tekst, soort, a.sjabloon, a.context, -1);
}
// The set of that name in the context's set container, any kind.
inline ClsSjabloonSetBasis *setVan(ClsTokenAanroep &a, const QString &naam) {
    ClsSjabloonSetIdentifier entry;
    return a.context.sets && a.context.sets->zoek(naam, entry) == ClsSjabloonSetContainer::kGevonden ? entry.set
                                                                                                       : nullptr;
}
// The date a date token delivers, taken from its packed value as it is.
inline ClsDatum datumVan(ClsTokenAanroep &a, const ClsSjabloonParameter &p) {
    ClsTokenResultaat r;
    a.parser.verwerkToken(a.sjabloon, a.uitvoer, r, p.tokenIndex, p.tokenId, a.persoon, a.context, a.diepte + 1);
    return ClsDatum::vanWaarde(r.datum);
}
} // namespace nsSjabloonSetHulp
