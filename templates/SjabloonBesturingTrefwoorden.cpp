// The control keywords built so far: the bracket expressions "[&" and "[:", a function definition
// met in the flow, and _USES.
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
// The text up to the closing bracket run into the text slot; dropped when the block had no value.
qint32 haakexpressie(ClsTokenAanroep &a) {
    ClsSjabloonBlokContext kind = a.context.kopieer();
    const bool allesOfNiets = a.tokenId == ClsSjabloonParser::kHaakEnAan;
    if (!allesOfNiets)
        kind.blokModus = ClsSjabloonBlokContext::kEenWaarde;
    ClsSjabloonBestandenRegelnummer uit(a.parser.rapportThread, &a.resultaat.tekst,
                                        ClsSjabloonBestandenRegelnummer::kString);
    if (const int code = uit.openBestand(0); code != 1)
        a.parser.meldNietGeopend(a.sjabloon, a.context, QString(), code);
    const bool waarde = a.parser.verwerkBlok(a.sjabloon, uit, a.persoon, kind, allesOfNiets);
    a.resultaat.escape = false; // already output text
    if (!waarde) {
        a.resultaat.tekst.clear();
        return 0;
    }
    return 1;
}

// The text up to "?]" as a condition: 1 true, 0 false, nothing written.
qint32 vergelijking(ClsTokenAanroep &a) {
    ClsSjabloonBlokContext kind = a.context.kopieer();
    kind.aanroepSoort = ClsSjabloonBlokContext::kAanroepVoorwaarde;
    kind.blokModus = ClsSjabloonBlokContext::kVoorwaarde;
    kind.expressieDiepte = a.diepte + 1;
    QString expressie;
    ClsSjabloonBestandenRegelnummer uit(a.parser.rapportThread, &expressie, ClsSjabloonBestandenRegelnummer::kString);
    if (const int code = uit.openBestand(0); code != 1)
        a.parser.meldNietGeopend(a.sjabloon, a.context, QString(), code);
    a.parser.verwerkBlok(a.sjabloon, uit, a.persoon, kind, false);
    if (a.parser.debuggerActief && a.parser.rapportThread)
        a.parser.rapportThread->debuggerFlow(expressie + QStringLiteral("?]"));
    a.resultaat.escape = false;
    return ClsSjabloonParser::evalueerVergelijking(expressie) ? 1 : 0;
}

// A definition is run only through its calls: skipped here up to its _FUNCEND, writing nothing.
qint32 functieDefinitie(ClsTokenAanroep &a) {
    QString weg;
    ClsSjabloonBestandenRegelnummer afvoer(a.parser.rapportThread, &weg, ClsSjabloonBestandenRegelnummer::kString);
    afvoer.openBestand(0);
    a.parser.zoekBlokEinde(a.sjabloon, afvoer, a.context);
    a.sjabloon.slaLegeRestVanRegelOver();
    return -1;
}
// The kind of place where the pre-pass found the library, one queued entry per _USES.
qint32 bibliotheek(ClsTokenAanroep &a) {
    std::deque<qint32> &soorten = a.parser.bibliotheekSoorten;
    if (!soorten.empty()) {
        a.resultaat.getal = soorten.front();
        soorten.pop_front();
    }
    if (!a.resultaat.parameters.isEmpty())
        a.resultaat.parameters.removeFirst();
    return 0;
}
} // namespace

void registreerBesturing(Tabel &t) {
    t[ClsSjabloonParser::kHaakEnAan] = haakexpressie;
    t[ClsSjabloonParser::kHaakDubbelAan] = haakexpressie;
    t[ClsSjabloonParser::kHaakVraagAan] = vergelijking;
    t[ClsSjabloonParser::kFuncBegi] = functieDefinitie;
    t[ClsSjabloonParser::kUses] = bibliotheek;
}
} // namespace nsSjabloonTrefwoordFamilies
