// A privacy question that answers from a fixed value (6 Ja, 7 Nee, 2 Annuleer) and counts its askings.
#pragma once

#include "windows/nsPrivacyvraag.h"

class GescriptePrivacy : public IPrivacyDialoog {
public:
    qint32 antwoord = 7;
    int gevraagd = 0;
    qint32 vraag(const QString &) override {
        ++gevraagd;
        return antwoord;
    }
};
