// The rules on a person's facts: counts of a kind, one rule met by any fact, and a joint run met by
// one and the same fact.
#include "selection/ClsSelectie.h"
#include "selection/GezamenlijkeRun.h"

#include "database/ClsDatabase.h"
#include "storage/ClsFeitRecord.h"

using nsSelectieTekst::tekstToets;
using nsSelectieTekst::tekstVan;

namespace {
constexpr qint32 aantalFeitenVeld = 149;
constexpr qint32 persoonEigenaar = 1;

// The fact kind that a subject reads; the other facts (3) for every code without a kind of its own.
qint32 feitsoortVan(qint32 onderwerp) {
    using namespace nsFeitsoort;
    switch (onderwerp) {
    case 168: return Adres;
    case 165: return Beroep;
    case 166: return Religie;
    case 173: return Functie;
    case 174: return Heerlijkheid;
    case 170: return Onderscheiding;
    case 172: return Opleiding;
    case 171: return Predikaat;
    case 169: return Titel;
    case 175: return Vermelding;
    default: return Categorie;
    }
}
} // namespace

bool ClsSelectie::isFeitAantalveld(qint32 veld) {
    // Field 149 and the range -996 to -986 are answered with a number of facts. Within the range
    // the field code does not choose what is counted: evalueerFeiten takes the kind from the
    // rule's subject.
    return veld == aantalFeitenVeld || (veld >= -996 && veld <= -986);
}

bool ClsSelectie::isFeitveld(qint32 veld) {
    // These are the codes that have a case in feitVoldoet; 149 is absent because it is a count,
    // and 155 has no case there. The joint run gets this predicate too, so a new fact field has to
    // be added in both places.
    return (veld >= 141 && veld <= 148) || (veld >= 150 && veld <= 154) || (veld >= 156 && veld <= 159) || veld == 175;
}

// f.waarde is a text id that does not say which table it belongs to: field 145 looks it up among
// the streets, field 152 among the titles. The caller must pass facts of the kind that fits the
// field, because the kind is not looked at here.
bool ClsSelectie::feitVoldoet(const ClsFeitRecord &f, const ClsConditieRegel &regel) const {
    // The field alone decides which value is read, whatever the rule's subject.
    switch (regel.veld) {
    case 141: return vergelijkDatum(f.begindatum, regel);
    case 142: return vergelijkDatum(f.einddatum, regel);
    case 143: return tekstToets(tekstVan(m_db.bronnen, f.bron), regel);
    case 144: return tekstToets(tekstVan(m_db.notities, f.notitie), regel);
    case 145: return tekstToets(tekstVan(m_db.straten, f.waarde), regel);
    case 146: return nsSelectieTekst::postcodeToets(f.postcodeAlsTekst(), regel);
    case 147: return tekstToets(tekstVan(m_db.plaatsen, f.plaats), regel);
    case 148: return tekstToets(tekstVan(m_db.landen, f.land), regel);
    case 150: return tekstToets(tekstVan(m_db.beroepen, f.beroep), regel);
    case 151: return tekstToets(tekstVan(m_db.religies, f.religie), regel);
    case 152: return tekstToets(tekstVan(m_db.titels, f.waarde), regel);
    case 153: return tekstToets(tekstVan(m_db.onderscheidingen, f.waarde), regel);
    case 154: return tekstToets(tekstVan(m_db.predikaten, f.waarde), regel);
    case 156: return tekstToets(tekstVan(m_db.opleidingen, f.waarde), regel);
    case 157: return tekstToets(tekstVan(m_db.functies, f.waarde), regel);
    case 158: return tekstToets(tekstVan(m_db.heerlijkheden, f.waarde), regel);
    case 159: return tekstToets(tekstVan(m_db.categorieen, f.waarde), regel);
    case 175: return tekstToets(tekstVan(m_db.vermeldingen, f.waarde), regel);
    default: return false;
    }
}

bool ClsSelectie::evalueerFeiten(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    std::vector<ClsFeitRecord> feiten;
    const qint32 soort = regel.veld == aantalFeitenVeld ? -1 : feitsoortVan(regel.onderwerp);
    m_db.leesFeiten(persoon.recordId(), persoonEigenaar, feiten, soort, true);
    // Counts are settled first, since feitVoldoet answers false for a count field. A person
    // without facts has the number 0 here, which a rule can still ask for, whereas the test below
    // fails on an empty list whatever the operator.
    if (isFeitAantalveld(regel.veld))
        return vergelijkGetal(qint32(feiten.size()), regel.getal, regel.operatorCode);
    return std::any_of(feiten.begin(), feiten.end(), [&](const ClsFeitRecord &f) { return feitVoldoet(f, regel); });
}

bool ClsSelectie::evalueerFeitenGezamenlijk(const ClsPersoon &persoon, quint32 &positie) {
    // Guards the indexing of m_condities below; positie stays as it was.
    if (positie >= m_condities.size())
        return false;
    std::vector<ClsFeitRecord> feiten;
    // The rule at the start of the run picks the kind for the whole run, so the facts are read
    // once, before the joint test.
    m_db.leesFeiten(persoon.recordId(), persoonEigenaar, feiten, feitsoortVan(m_condities[positie].regel.onderwerp), true);
    return nsGezamenlijkeRun::voldoet(m_condities, positie, feiten, true, &isFeitveld,
                                      [this](const ClsFeitRecord &f, const ClsConditieRegel &r) { return feitVoldoet(f, r); });
}
