// The validity rule of the access token.
#include "online/ClsMyHeritageAccessToken.h"

void ClsMyHeritageAccessToken::zetVervaltijd(const ClsDatumEnTijd &moment) {
    zetVervaltijd(moment, ClsDatumEnTijd());
}

void ClsMyHeritageAccessToken::zetVervaltijd(const ClsDatumEnTijd &moment, const ClsDatumEnTijd &nu) {
    vervaldatum = moment.datum;
    vervaltijd = moment.tijd;
    isGeldigOp(nu);
}

bool ClsMyHeritageAccessToken::isGeldig() {
    return isGeldigOp(ClsDatumEnTijd());
}

bool ClsMyHeritageAccessToken::isGeldigOp(const ClsDatumEnTijd &nu) {
    ClsDatumEnTijd grens(vervaldatum, vervaltijd);
    grens.telTijdOp(0, -margeMinuten, 0, 0); // leaves the empty date as it is
    geldig = ClsDatumEnTijd::vergelijk(grens, nu) > 0;
    return geldig;
}
