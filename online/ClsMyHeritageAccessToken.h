// The bearer token with which the program calls the matching service directly, and its expiry.
#pragma once

#include "dates/ClsDatumEnTijd.h"

#include <QString>

// A plain value, copied field by field. Kept in memory only: never stored, logged or shown.
class ClsMyHeritageAccessToken {
public:
    // Valid until 30 minutes before the expiry, so that a token is never used close to its end.
    static constexpr qint16 margeMinuten = 30;

    // Empty and not valid.
    ClsMyHeritageAccessToken() = default;

    // Stores the expiry and evaluates validity, against the clock or the moment given.
    void zetVervaltijd(const ClsDatumEnTijd &moment);
    void zetVervaltijd(const ClsDatumEnTijd &moment, const ClsDatumEnTijd &nu);
    // Evaluates validity now (or at `nu`), keeps the outcome in `geldig` and returns it. An equal
    // moment is not valid; an empty token never is.
    bool isGeldig();
    bool isGeldigOp(const ClsDatumEnTijd &nu);

    QString token;
    ClsDatum vervaldatum;
    ClsTijd vervaltijd;
    // Attempts in a row that gave no usable token; at 6 no more are made.
    qint32 aantalPogingen = 0;
    bool geldig = false;
};
