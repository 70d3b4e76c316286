// The building steps of a template parameter value.
#include "templates/tokens/ClsSjabloonParameter.h"

ClsSjabloonParameter &ClsSjabloonParameter::alsTekst(const QString &tekst) {
    tekstWaarde = tekst;
    tokenIndex = 0;
    parameterSoort = kSoortTekst;
    return *this;
}

ClsSjabloonParameter &ClsSjabloonParameter::alsGetal(qint32 waarde) {
    getal = waarde;
    parameterSoort = kSoortGetal;
    return *this;
}

// Leaves the kind alone: a sub-expression's text carries index 1 and stays a string.
ClsSjabloonParameter &ClsSjabloonParameter::metTokenIndex(qint32 index) {
    tokenIndex = index;
    return *this;
}

ClsSjabloonParameter &ClsSjabloonParameter::metTokenId(qint32 id) {
    tokenId = id;
    parameterSoort = kSoortToken;
    return *this;
}
