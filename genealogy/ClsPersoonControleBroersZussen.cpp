// The sibling rule of the per-person check: a brother or sister of the same first name alive together.
#include "genealogy/ClsPersoonControle.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleTeksten.h"

#include <mutex>
#include <vector>

namespace T = nsControleTeksten;

namespace {
// The first names, else the call name, from the first-name table.
QString naamtekst(ClsDatabase &db, const ClsPersoonRecord &r) {
    const quint32 id = r.voornamen != 0 ? r.voornamen : r.roepnaam;
    return id != 0 ? db.voornamen.geefTekst(id) : QString();
}

// Whether a child of one of the person's parents, other than the person, has the name: only then
// can the rule find anything. Read from the link index and the list, every parent and child as
// linked; a masked sibling keeps its name or loses it, so none is missed this way.
bool heeftNaamgenoot(ClsDatabase &db, quint32 id, const QString &naam) {
    const auto gekoppeld = [&](quint32 persoon, qint16 rol) {
        ClsKoppelingRecord sleutel;
        sleutel.persoon = persoon;
        std::vector<quint32> uit;
        for (const ClsKoppelingRecord &k : db.koppelingen.geefReeks(sleutel))
            if (k.KoppelingRol == rol)
                uit.push_back(k.anderePersoon);
        return uit;
    };
    for (const quint32 ouder : gekoppeld(id, 2))
        for (const quint32 kind : gekoppeld(ouder, 3)) {
            if (kind == id)
                continue;
            quint32 naamId = 0;
            {
                std::lock_guard slot(db.personenlijst.vergrendeling());
                if (const ClsPersoon *p = db.personenlijst.zoekOpId(kind))
                    naamId = p->record.voornamen != 0 ? p->record.voornamen : p->record.roepnaam;
            }
            if (naamId != 0 && db.voornamen.geefTekst(naamId) == naam)
                return true;
        }
    return false;
}

// "Before" and "after" dates as the nearest exact date, so that the order of two lives can be told.
ClsDatum exact(ClsDatum d) {
    d.maakVoorNaExact();
    return d;
}

// Whether the two lives overlapped as far as the known dates tell.
bool tegelijkInLeven(ClsDatum pb, ClsDatum pd, ClsDatum sb, ClsDatum sd) {
    const auto na = ClsControlePersonen::ligtNa;
    const bool p1 = !pb.isLeeg(), p2 = !pd.isLeeg(), s1 = !sb.isLeeg(), s2 = !sd.isLeeg();
    if (p1 && p2) {
        if (s1 && s2)
            return !na(pb, sd) && !na(sb, pd);
        if (s1)
            return !na(pb, sb) && !na(sb, pd);
        if (s2)
            return na(sd, pb) && na(pd, sd);
        return false;
    }
    if (!(s1 && s2))
        return false;
    if (p1)
        return !na(sb, pb) && !na(pb, sd);
    return !na(sb, pd) && na(pd, sb) && na(sd, pd);
}
} // namespace

void ClsPersoonControle::broersEnZussen() {
    const QString naam = naamtekst(db, persoon.record);
    const ClsDatum pb = exact(geboren), pd = exact(overleden);
    if ((pb.isLeeg() && pd.isLeeg()) || naam.isEmpty() || !heeftNaamgenoot(db, persoon.recordId(), naam))
        return;
    const ClsPersoonKoppelingen broersZussen = geefKinderenVanPersonen(db, ouderlijst(), 0);
    for (std::size_t i = 0; i < broersZussen.size(); ++i) {
        const ClsPersoon &entry = broersZussen[i].persoon;
        if (entry.recordId() == persoon.recordId())
            continue;
        const ClsDatum sb = exact(geboorteOfDoop(entry.record)),
                       sd = exact(overlijdenOfBegrafenis(entry.record));
        const QString zijnNaam = naamtekst(db, entry.record);
        if (zijnNaam.isEmpty() || zijnNaam != naam)
            continue;
        if (tegelijkInLeven(pb, pd, sb, sd))
            meld(T::broerOfZus, " " + QString::number(i + 1));
    }
}
