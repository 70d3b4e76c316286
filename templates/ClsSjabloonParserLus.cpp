// What every loop keyword shares: the check that a block walks elements, and the walk itself.
#include "templates/ClsSjabloonParser.h"

#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"

#include <algorithm>

namespace {
// The blocks whose body runs once per element.
constexpr qint32 kLusblokken[] = {42, 51, 66, 90, 102, 108, 110, 116, 118, 135, 137, 139, 177, 183, 201, 311, 544};
} // namespace

bool ClsSjabloonParser::isBinnenLoop(qint32 tokenId, ClsSjabloonBestandenRegelnummer &bestand,
                                     ClsSjabloonBlokContext &context) {
    const bool binnen = std::any_of(blokStapel.begin(), blokStapel.end(), [](const ClsSjabloonOpenBlok &b) {
        return std::find(std::begin(kLusblokken), std::end(kLusblokken), b.tokenId) != std::end(kLusblokken);
    });
    if (!binnen)
        meld(tokenNaam(tokenId) + QStringLiteral(" kan alleen bij het doorlopen van een set gebruikt worden."), 1,
             bestand, context, -1);
    return binnen;
}

void ClsSjabloonParser::doorloop(ClsTokenAanroep &a, qint32 aantal, const LusElement &element, qint32 blokWaarde) {
    if (aantal == 0) {
        slaBlokOver(a.sjabloon, a.context, true);
        return;
    }
    blokStapel.push_back({a.tokenId, QString(), blokWaarde});
    const quint32 positie = a.sjabloon.positie;
    const int regel = a.sjabloon.regel;
    for (qint32 n = 0; aantal < 0 || n < aantal; ++n) {
        a.sjabloon.positie = positie;
        a.sjabloon.regel = regel;
        ClsSjabloonBlokContext kind = a.context.kopieer();
        kind.eerste = n == 0;
        kind.laatste = n == aantal - 1;
        kind.elementNummer = n + 1;
        if (aantal > 0)
            kind.aantalElementen = aantal;
        ClsSjabloonPersoonData *persoon = a.persoon;
        if (element && !element(n, kind, persoon)) {
            slaBlokOver(a.sjabloon, a.context, true);
            break;
        }
        verwerkBlok(a.sjabloon, a.uitvoer, persoon, kind, false);
        // A cancel or the nesting bound stops the whole run, and a _RETU the whole function.
        if (verzoek->afgebroken.load() || diepteGemeld || terugkeren)
            break;
        if (stopLoop) {
            stopLoop = false;
            break;
        }
    }
    blokStapel.pop_back();
}
