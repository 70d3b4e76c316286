// The pre-pass alone over a template file, for the tests of its passes and checks.
#pragma once

#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonParser.h"

#include <utility>
#include <vector>

namespace {
// The pre-pass alone over "t.ksj" in a temporary folder, with the files given beside it.
struct Voorverwerking {
    explicit Voorverwerking(const QString &tekst,
                            const std::vector<std::pair<QString, QString>> &bestanden = {}) {
        for (const auto &[naam, inhoud] : bestanden)
            nsSjabloonProef::schrijf(map.pad(naam), inhoud);
        pad = map.pad("t.ksj");
        nsSjabloonProef::schrijf(pad, tekst);
    }
    bool draai() {
        ClsSjabloonBestandenRegelnummer meldingen(&thread, &leeg);
        meldingen.openBestand(0);
        ClsSjabloonBestandenRegelnummer sjabloon(&thread, &pad, ClsSjabloonBestandenRegelnummer::kAlsNieuwer);
        sjabloon.openBestand(1);
        parser.hoofdSjabloon = &sjabloon;
        ClsSjabloonBlokContext context;
        const bool ok = parser.voorverwerk(sjabloon, meldingen, context);
        tekst = sjabloon.inhoud();
        parser.hoofdSjabloon = nullptr;
        return ok;
    }
    std::vector<qint32> soorten() const {
        return {parser.bibliotheekSoorten.begin(), parser.bibliotheekSoorten.end()};
    }

    TijdelijkeMap map;
    QString pad, leeg, tekst;
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    ClsSjabloonParser parser{&thread, &verzoek, nullptr};
};
} // namespace
