// What the keyword families share: the current person's record, stored texts and the evaluation
// of a keyword given as parameter.
#pragma once

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "templates/ClsSjabloonParser.h"
#include "templates/ClsSjabloonPersoonData.h"

namespace nsSjabloonTrefwoordFamilies {
inline const ClsPersoonRecord *record(ClsTokenAanroep &a) {
    return a.persoon ? &a.persoon->persoon.record : nullptr;
}

// The stored text of the id, unconverted; empty for id 0 or without a tree.
inline QString opgeslagenTekst(ClsBestandMetTekstrecords ClsDatabase::*tabel, quint32 id, bool sorteerAls = false) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || id == 0)
        return {};
    return (db->*tabel).geefTekst(id, nullptr, sorteerAls);
}

// The stored text converted for the output.
inline QString uitvoertekst(ClsTokenAanroep &a, ClsBestandMetTekstrecords ClsDatabase::*tabel, quint32 id,
                            bool sorteerAls = false) {
    return a.parser.tekstVoorUitvoer(opgeslagenTekst(tabel, id, sorteerAls));
}

// A keyword parameter evaluated with fresh slots, as the keyword itself would be.
inline ClsTokenResultaat evalueerParameter(ClsTokenAanroep &a, const ClsSjabloonParameter &p) {
    ClsTokenResultaat r;
    a.parser.verwerkToken(a.sjabloon, a.uitvoer, r, p.tokenIndex, p.tokenId, a.persoon, a.context, a.diepte);
    return r;
}

// A stored date or time of the current person into its slot.
template <ClsDatum ClsPersoonVelden::*Veld> qint32 datumveld(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.datum = (r->*Veld).waarde();
    return 0;
}
template <ClsTijd ClsPersoonVelden::*Veld> qint32 tijdveld(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tijd = (r->*Veld).waarde();
    return 0;
}

inline bool isTokenParameter(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortToken && p.tokenId > 0;
}
} // namespace nsSjabloonTrefwoordFamilies
