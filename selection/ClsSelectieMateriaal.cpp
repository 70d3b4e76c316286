// The rules on a person's media links: one rule met by any link, the number of links, and a joint run
// met by one and the same link.
#include "selection/ClsSelectie.h"
#include "selection/GezamenlijkeRun.h"

#include "database/ClsDatabase.h"
#include "database/ClsMateriaalHoofdvenster.h"

namespace {
constexpr qint32 persoonEigenaar = 1;
constexpr qint32 aantalBestandenVeld = -975;
} // namespace

bool ClsSelectie::isMateriaalveld(qint32 veld) {
    // The codes with a case in materiaalVoldoet. The count, -975, is left out: it is about the
    // number of links and cannot be tested on one link.
    return veld == 21 || veld == 383 || veld == 593;
}

bool ClsSelectie::materiaalVoldoet(const ClsMateriaalHoofdvenster &rij, const ClsConditieRegel &regel) const {
    switch (regel.veld) {
    case 21: return nsSelectieTekst::tekstToets(nsSelectieTekst::tekstVan(m_db.materiaalteksten, rij.omschrijving), regel);
    case 383: return nsSelectieTekst::tekstToets(nsSelectieTekst::tekstVan(m_db.materiaalteksten, rij.pad), regel);
    // The event must equal the rule's number; the rule's operator is not used for this field.
    case 593: return rij.gebeurtenis == regel.getal;
    default: return false;
    }
}

bool ClsSelectie::evalueerMateriaal(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    m_db.leesMateriaalVanEigenaar(persoon.recordId(), persoonEigenaar, rijen);
    // Must come before the test per link, which has no case for -975 and would answer false. With
    // no links the count is 0 and can still satisfy a rule, while the other fields fail.
    if (regel.veld == aantalBestandenVeld)
        return vergelijkGetal(qint32(rijen.size()), regel.getal, regel.operatorCode);
    return std::any_of(rijen.begin(), rijen.end(), [&](const ClsMateriaalHoofdvenster &r) { return materiaalVoldoet(r, regel); });
}

bool ClsSelectie::evalueerMateriaalGezamenlijk(const ClsPersoon &persoon, quint32 &positie) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    // The links are read without looking at the rules: no kind is passed, unlike the facts, where
    // the first rule of a run decides what is read.
    m_db.leesMateriaalVanEigenaar(persoon.recordId(), persoonEigenaar, rijen);
    return nsGezamenlijkeRun::voldoet(m_condities, positie, rijen, true, &isMateriaalveld,
                                      [this](const ClsMateriaalHoofdvenster &r, const ClsConditieRegel &g) {
                                          return materiaalVoldoet(r, g);
                                      });
}
