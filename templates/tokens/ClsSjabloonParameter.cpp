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

ClsSjabloonParameter &ClsSjabloonParameter::metTokenIndex(qint32 index) {
    tokenIndex = index;
    parameterSoort = kSoortToken;
    return *this;
}

ClsSjabloonParameter &ClsSjabloonParameter::metTokenId(qint32 id) {
    tokenId = id;
    parameterSoort = kSoortToken;
    return *this;
}
