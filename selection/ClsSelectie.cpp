// Loading a selection, walking its conditions and routing each rule to the evaluator of its field.
#include "selection/ClsSelectie.h"

#include "database/ClsDatabase.h"

#include <algorithm>

namespace {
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

// The fields of relations and their events, of media and of linked persons: their evaluators read
// the person's relations, media links and links.
bool isRelatieveld(qint32 veld) {
    return isEen(veld, {71, 89, 93, 95, 273, 600}) || (veld >= 278 && veld <= 284) || (veld >= 274 && veld <= 276) ||
           (veld >= 290 && veld <= 292) || (veld >= 297 && veld <= 299) || (veld >= 131 && veld <= 133);
}

bool isMateriaalveld(qint32 veld) {
    return isEen(veld, {21, 383, 593, -975});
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
    (void)positie; // moved only by the joint evaluators of facts, relations and media
    const qint32 veld = regel.veld;
    // Facts, all data, relations, media and linked persons are decided by evaluators that read those
    // records; until they are part of the program such a rule is not satisfied, and it never falls
    // through to a field of the person's own record that shares its code.
    if (isFeitonderwerp(regel.onderwerp) || veld == 149 || (veld >= -996 && veld <= -986))
        return false;
    if (regel.onderwerp == -980)
        return false;
    if (isGeboorteveld(veld))
        return evalueerGeboorte(persoon, regel);
    if (isOverlijdensveld(veld))
        return evalueerOverlijden(persoon, regel);
    if (isRelatieveld(veld) || isMateriaalveld(veld) || isKoppelingveld(veld))
        return false;
    if (veld >= 504 && veld <= 515)
        return evalueerOnlineZoekresultaat(persoon, regel);
    return evalueerEigenVeld(persoon, regel);
}
