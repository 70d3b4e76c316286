// Building a token dictionary, registering user functions and the program-wide id lookup.
#include "templates/tokens/ClsSjabloonTokens.h"

#include "templates/tokens/SjabloonTrefwoorden.h"

#include <algorithm>
#include <vector>

namespace {
ClsSjabloonIdentifier alsIdentifier(const SjabloonTrefwoord &rij) {
    ClsSjabloonIdentifier trefwoord;
    // The table lives as long as the program, so the names need no copy.
    trefwoord.naam = QString::fromRawData(reinterpret_cast<const QChar *>(rij.naam.data()),
                                          static_cast<qsizetype>(rij.naam.size()));
    trefwoord.id = rij.id;
    trefwoord.resultaattype = rij.resultaattype;
    trefwoord.vlaggen = rij.vlaggen;
    trefwoord.uitvoerformaat = rij.uitvoerformaat;
    trefwoord.soort = ClsSjabloonIdentifier::kSoortTrefwoord;
    return trefwoord;
}
} // namespace

ClsSjabloonTokens::ClsSjabloonTokens() {
    // Inserting the rows in name order makes every insertion an append; the names are unique,
    // so the result is the same for any order.
    const auto rijen = sjabloonTrefwoorden();
    std::vector<const SjabloonTrefwoord *> opNaam;
    opNaam.reserve(rijen.size());
    for (const SjabloonTrefwoord &rij : rijen)
        opNaam.push_back(&rij);
    std::sort(opNaam.begin(), opNaam.end(),
              [](const SjabloonTrefwoord *a, const SjabloonTrefwoord *b) { return a->naam < b->naam; });
    identifiers.reserve(rijen.size());
    for (const SjabloonTrefwoord *rij : opNaam)
        voegToe(alsIdentifier(*rij));
}

qint32 ClsSjabloonTokens::zoekTokenId(QStringView naam) {
    const ClsSjabloonTokens &tokens = sjabloonTokens();
    qint32 index = tokens.zoek(naam);
    // One extra trailing character is tolerated, never two.
    if (index < 0 && !naam.isEmpty())
        index = tokens.zoek(naam.chopped(1));
    return index < 0 ? 0 : tokens.geef(index).id;
}

void ClsSjabloonTokens::voegFunctieToe(const QString &naam, const Terugkeerpunt &plaats) {
    if (zoek(naam) >= 0)
        return;
    ClsSjabloonIdentifier functie;
    functie.naam = naam;
    functie.id = kFunctieId;
    functie.resultaattype = kTypeOngedefinieerd;
    functie.vlaggen = kVlagGeenParameterlijst;
    functie.uitvoerformaat = kFormaatTekst;
    functie.soort = ClsSjabloonIdentifier::kSoortFunctie;
    functie.positie = plaats.positie;
    functie.regel = plaats.regel;
    voegToe(functie);
}

const ClsSjabloonTokens &sjabloonTokens() {
    static const ClsSjabloonTokens tokens;
    return tokens;
}
