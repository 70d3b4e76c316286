// Loading a selection, walking its conditions and routing each rule to the evaluator of its field.
#include "selection/ClsSelectie.h"

#include "selection/SelectieTekst.h"

#include "database/ClsDatabase.h"

#include <algorithm>

namespace {
constexpr qint32 alleGegevens = -980;
constexpr qint32 aantalBestanden = -975;

bool isFeitonderwerp(qint32 onderwerp) {
    return onderwerp >= 165 && onderwerp <= 176 && onderwerp != 167;
}

bool isEen(qint32 veld, std::initializer_list<qint32> codes) {
    return std::find(codes.begin(), codes.end(), veld) != codes.end();
}

bool isGeboorteveld(qint32 veld) {
    return isEen(veld, {1, 2, 16, 34, 36, 37, 39});
}

bool isOverlijdensveld(qint32 veld) {
    return isEen(veld, {6, 8, 74, 76, 78, 114, 115});
}

bool isKoppelingveld(qint32 veld) {
    return isEen(veld, {27, 29, 32, 41, 50, 53, 54, 88, 101, 266, 270, 288, 470, -985, -984, -969, -968, -967});
}

// The fields whose outcome for a person changes when another person changes.
bool testRelatieveld(qint32 veld) {
    return isEen(veld, {71, 89, 93, 95, 273, -985, -984}) || (veld >= 278 && veld <= 284);
}
} // namespace

ClsSelectie::ClsSelectie(ClsDatabase &db) : m_db(db) {}

ClsSelectie::ClsSelectie(ClsDatabase &db, quint32 groepId) : m_db(db) {
    db.leesCondities(groepId, m_condities);
}

void ClsSelectie::voegRegelToe(const ClsConditieRegel &regel) {
    m_condities.emplace_back(0, regel);
}

bool ClsSelectie::voldoet(const ClsPersoon &persoon) {
    for (quint32 positie = 0; positie < m_condities.size(); ++positie) {
        if (m_condities[positie].soort == ClsConditieRecord::bereikSoort)
            continue;
        if (!evalueerConditie(persoon, m_condities[positie].regel, positie))
            return false;
    }
    return true;
}

bool ClsSelectie::gebruiktRelatieveld() const {
    // Every rule counts, not the first alone: the condition editor's saves reverse the stored order,
    // and a group whose relation rule came second would keep stale members unflagged.
    return std::any_of(m_condities.begin(), m_condities.end(), [](const ClsConditieRecord &c) {
        return c.soort != ClsConditieRecord::bereikSoort && testRelatieveld(c.regel.veld);
    });
}

bool ClsSelectie::evalueerConditie(const ClsPersoon &persoon, const ClsConditieRegel &regel, quint32 &positie) {
    const qint32 veld = regel.veld;
    const bool gezamenlijk = nsSelectieTekst::isGezamenlijk(regel);
    // A count of facts is decided on its own whatever the options: the joint walk compares no counts.
    if (isFeitAantalveld(veld))
        return evalueerFeiten(persoon, regel);
    if (isFeitonderwerp(regel.onderwerp))
        return gezamenlijk ? evalueerFeitenGezamenlijk(persoon, positie) : evalueerFeiten(persoon, regel);
    if (regel.onderwerp == alleGegevens)
        return evalueerAlleGegevens(persoon, regel);
    if (isGeboorteveld(veld))
        return evalueerGeboorte(persoon, regel);
    if (isOverlijdensveld(veld))
        return evalueerOverlijden(persoon, regel);
    if (isRelatieveld(veld))
        return gezamenlijk ? evalueerRelatiesGezamenlijk(persoon, positie) : evalueerRelaties(persoon, regel);
    if (isMateriaalveld(veld))
        return gezamenlijk ? evalueerMateriaalGezamenlijk(persoon, positie) : evalueerMateriaal(persoon, regel);
    if (veld == aantalBestanden)
        return evalueerMateriaal(persoon, regel);
    if (isKoppelingveld(veld))
        return evalueerKoppelingen(persoon, veld, regel.getal, regel.operatorCode);
    if (veld >= 504 && veld <= 515)
        return evalueerOnlineZoekresultaat(persoon, regel);
    return evalueerEigenVeld(persoon, regel);
}
