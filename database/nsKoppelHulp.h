// Small helpers shared by the operations that link and unlink parents, children and partners.
#pragma once

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"

namespace nsKoppelHulp {

// A person as the linking code reads it: a copy of the listed person (id 0 when not listed),
// masked when it may not be published.
inline ClsPersoon lees(ClsDatabase &db, quint32 id) {
    ClsPersoon p = db.geefPersoon(id);
    db.magPubliceren(p, true);
    return p;
}

// The name in questions: first names of form 3, surname last.
inline QString naam(const ClsDatabase &db, const ClsPersoon &p) {
    return db.naamVanPersoon(p, 3, false);
}

// One fixed part of a question, translated on its own.
inline QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// The link of a parent to a child (role 3); reserved fields 0.
inline ClsKoppelingRecord ouderKind(quint32 ouder, quint32 kind, quint32 relatieId, qint32 soort,
                                    qint32 zekerheid, qint32 volgorde) {
    ClsKoppelingRecord k;
    k.persoon = ouder;
    k.anderePersoon = kind;
    k.relatieId = relatieId;
    k.KoppelingRol = 3;
    k.zekerheid = zekerheid;
    k.Koppelingsoort = soort;
    k.sorteerpositie = volgorde;
    return k;
}

// A partner link (role 1, certainty and kind 0).
inline ClsKoppelingRecord partnerKoppeling(quint32 persoon, quint32 partner, quint32 relatieId,
                                           qint32 volgorde) {
    ClsKoppelingRecord k;
    k.persoon = persoon;
    k.anderePersoon = partner;
    k.relatieId = relatieId;
    k.KoppelingRol = 1;
    k.sorteerpositie = volgorde;
    return k;
}

// The person's partners, in the user's order when the person asks for it.
inline ClsPersoonKoppelingen partners(ClsDatabase &db, const ClsPersoon &p) {
    return db.geefGekoppeldePersonen(p.recordId(), 1, p.record.heeftVlag(ePersoonVlag::PartnersHandmatig));
}
inline ClsPersoonKoppelingen kinderen(ClsDatabase &db, const ClsPersoon &p) {
    return db.geefGekoppeldePersonen(p.recordId(), 3, p.record.heeftVlag(ePersoonVlag::KinderenHandmatig));
}

// The first entry of the list whose linked person is the id, or null.
inline const ClsPersoonKoppeling *zoek(const ClsPersoonKoppelingen &lijst, quint32 id) {
    for (const ClsPersoonKoppeling &k : lijst)
        if (k.koppeling.anderePersoon == id)
            return &k;
    return nullptr;
}

// The family that two persons take when they become a couple: the one their child's link carries,
// unless it is the relation of another couple (an imported stepfamily), which no second couple
// may share: then a new id.
inline quint32 gezinVoorNieuwPaar(ClsDatabase &db, quint32 relatieId, quint32 a, quint32 b) {
    if (db.zoekRelatiePositie(relatieId) < 0)
        return relatieId;
    ClsRelatieRecord r(relatieId);
    db.leesRelatie(relatieId, r, false);
    const bool ditPaar = (r.persoon1 == a && r.persoon2 == b) || (r.persoon1 == b && r.persoon2 == a);
    return ditPaar ? relatieId : db.nieuwRelatieId();
}

// A new relation of form 5 of the two persons, the man first.
inline bool voegOnbekendeRelatieToe(ClsDatabase &db, quint32 relatieId, const ClsPersoon &eerste,
                                    quint32 ander) {
    ClsRelatieRecord r(relatieId);
    r.persoon1 = eerste.record.geslacht == 1 ? eerste.recordId() : ander;
    r.persoon2 = eerste.record.geslacht == 1 ? ander : eerste.recordId();
    r.zetRelatievorm(eRelatievorm::Onbekend);
    return db.voegRelatieToe(r, true);
}

} // namespace nsKoppelHulp
