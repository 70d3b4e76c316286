// The notes of a person, family or fact while its lines are read: kept in memory under a stand-in
// id, stored once when the walk ends.
#include "gedcom/ClsGedcom.h"

#include "gedcom/nsGedcomNotitieregels.h"

#include "database/ClsDatabase.h"
#include "storage/nsIdBereik.h"

#include <algorithm>
#include <utility>

ClsGedcom::OpenNotitie::OpenNotitie(ClsGedcom &gedcom, quint32 &veld) : m_gedcom(gedcom), m_veld(veld) {
    ClsDatabase *db = gedcom.database();
    if (!db || gedcom.inOpbouw(veld))
        return;
    // Stand-ins from just below the top of the range down, where the ids that texts are given
    // (the highest + 1) do not come: ids that no stored note and no other open one has.
    if (gedcom.m_eersteplaatshouder == 0) {
        quint32 id = nsIdBereik::top - 1;
        while (!db->notities.geefTekst(id).isNull())
            --id;
        gedcom.m_eersteplaatshouder = id;
    }
    quint32 plaatshouder = gedcom.m_eersteplaatshouder;
    while (gedcom.inOpbouw(plaatshouder))
        --plaatshouder;
    m_eigen = true;
    m_plaatshouder = plaatshouder;
    gedcom.m_notitiesInOpbouw.push_back({plaatshouder, veld, std::nullopt});
    veld = plaatshouder;
}

ClsGedcom::OpenNotitie::~OpenNotitie() {
    try {
        sluit();
    } catch (...) {
        // The record is not written after a failure: its field holds no stand-in.
        if (m_veld == m_plaatshouder)
            m_veld = 0;
    }
}

void ClsGedcom::OpenNotitie::sluit() {
    if (!std::exchange(m_eigen, false))
        return;
    auto &open = m_gedcom.m_notitiesInOpbouw;
    const auto plek = std::find_if(open.rbegin(), open.rend(),
                                   [&](const NotitieInOpbouw &n) { return n.plaatshouder == m_plaatshouder; });
    if (plek == open.rend())
        return;
    NotitieInOpbouw notitie = std::move(*plek);
    open.erase(std::next(plek).base());
    if (m_veld != m_plaatshouder)
        return;
    ClsDatabase *db = m_gedcom.database();
    if (notitie.achteraan && !notitie.achteraan->tekst().isEmpty()) {
        if (!notitie.opbouw)
            notitie.opbouw.emplace(notitie.origineel && db ? db->notities.geefTekst(notitie.origineel) : QString());
        notitie.opbouw->voegToe(QStringView(), notitie.achteraan->tekst());
    }
    m_veld = !notitie.opbouw ? notitie.origineel : db ? bewaar(db->notities, notitie.opbouw->tekst()) : 0;
}

ClsGedcom::NotitieInOpbouw *ClsGedcom::inOpbouw(quint32 notitie) {
    if (notitie == 0)
        return nullptr;
    for (NotitieInOpbouw &n : m_notitiesInOpbouw)
        if (n.plaatshouder == notitie)
            return &n;
    return nullptr;
}

const ClsGedcom::NotitieInOpbouw *ClsGedcom::inOpbouw(quint32 notitie) const {
    return const_cast<ClsGedcom *>(this)->inOpbouw(notitie);
}

bool ClsGedcom::notitieHeeftRegels(quint32 notitie, QStringView regels) const {
    const NotitieInOpbouw *n = inOpbouw(notitie);
    if (n && n->achteraan && n->achteraan->heeftRegels(regels))
        return true;
    if (n && n->opbouw)
        return n->opbouw->heeftRegels(regels);
    ClsDatabase *db = database();
    return db && nsGedcomNotitieregels::heeftRegels(db->notities.geefTekst(n ? n->origineel : notitie), regels);
}
