// The notes of a person, family or fact while its lines are read: kept in memory under a stand-in
// id, stored once when the walk ends.
#include "gedcom/ClsGedcom.h"

#include "gedcom/nsGedcomNotitieregels.h"

#include "database/ClsDatabase.h"
#include "storage/nsIdBereik.h"

#include <algorithm>

ClsGedcom::OpenNotitie::OpenNotitie(ClsGedcom &gedcom, quint32 &veld) : m_gedcom(gedcom), m_veld(veld) {
    ClsDatabase *db = gedcom.database();
    if (!db || gedcom.inOpbouw(veld))
        return;
    // Stand-ins from the top of the range down, which new ids never reach: one that no stored
    // note and no other open one has.
    quint32 plaatshouder = nsIdBereik::top - 1;
    while (gedcom.inOpbouw(plaatshouder) || !db->notities.geefTekst(plaatshouder).isNull())
        --plaatshouder;
    m_eigen = true;
    m_plaatshouder = plaatshouder;
    m_origineel = veld;
    gedcom.m_notitiesInOpbouw.push_back({plaatshouder, ClsNotitieopbouw(db->notities.geefTekst(veld))});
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
    const auto plek = std::find_if(open.begin(), open.end(),
                                   [&](const NotitieInOpbouw &n) { return n.plaatshouder == m_plaatshouder; });
    if (plek == open.end())
        return;
    const NotitieInOpbouw notitie = std::move(*plek);
    open.erase(plek);
    if (m_veld != m_plaatshouder)
        return;
    ClsDatabase *db = m_gedcom.database();
    m_veld = !notitie.gewijzigd ? m_origineel : db ? bewaar(db->notities, notitie.opbouw.tekst()) : 0;
}

ClsGedcom::NotitieInOpbouw *ClsGedcom::inOpbouw(quint32 notitie) {
    for (NotitieInOpbouw &n : m_notitiesInOpbouw)
        if (n.plaatshouder == notitie)
            return &n;
    return nullptr;
}

const ClsGedcom::NotitieInOpbouw *ClsGedcom::inOpbouw(quint32 notitie) const {
    return const_cast<ClsGedcom *>(this)->inOpbouw(notitie);
}

QString ClsGedcom::notitietekst(quint32 notitie) const {
    if (const NotitieInOpbouw *n = inOpbouw(notitie))
        return n->opbouw.tekst();
    ClsDatabase *db = database();
    return db ? db->notities.geefTekst(notitie) : QString();
}

bool ClsGedcom::notitieHeeftRegels(quint32 notitie, QStringView regels) const {
    if (const NotitieInOpbouw *n = inOpbouw(notitie))
        return n->opbouw.heeftRegels(regels);
    ClsDatabase *db = database();
    return db && nsGedcomNotitieregels::heeftRegels(db->notities.geefTekst(notitie), regels);
}
