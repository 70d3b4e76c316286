// The end of a person's life span: the last day the tree shows the person alive.
#include "database/ClsDatabase.h"

namespace {
// The date moved one year back (towards the past also before Christ), then 91 days on.
ClsDatum jaarTerugEnKwartaal(ClsDatum d) {
    if (d.voorChristus())
        d.zetJaar(d.jaar() + 1);
    else
        d.zetJaar(d.jaar() - 1);
    d.telDagenOp(91);
    return d;
}

ClsDatum dagLater(ClsDatum d) {
    d.telDagenOp(1);
    return d;
}

// E becomes the day after `datum` when `datum` lies after it.
void schuifOp(ClsDatum &eind, const ClsDatum &datum) {
    if (datum.vergelijk(eind) > 0)
        eind = dagLater(datum);
}
} // namespace

ClsDatum ClsDatabase::einddatumLeven(const ClsPersoon &persoon) {
    const ClsPersoonRecord &r = persoon.record;
    if (!r.isOverleden())
        return ClsDatum::vandaag();
    if (!r.overlijdensDatum.isLeeg())
        return r.overlijdensDatum;
    if (!r.begrafenisDatum.isLeeg())
        return r.begrafenisDatum;

    ClsDatum eind;
    const ClsPersoonKoppelingen kinderen =
        geefGekoppeldePersonen(r.id, 3, r.heeftVlag(ePersoonVlag::KinderenHandmatig));
    if (!kinderen.empty()) {
        const ClsPersoonRecord &kind = kinderen.back().persoon.record;
        const ClsDatum geboren = kind.geboorteDatum.isLeeg() ? kind.doopDatum : kind.geboorteDatum;
        if (!geboren.isLeeg())
            eind = r.geslacht == 1 ? jaarTerugEnKwartaal(geboren) : geboren;
    }
    const ClsPersoonKoppelingen partners =
        geefGekoppeldePersonen(r.id, 1, r.heeftVlag(ePersoonVlag::PartnersHandmatig));
    if (!partners.empty())
        schuifOp(eind, partners.back().begindatum);
    std::vector<ClsFeitRecord> feiten;
    leesFeiten(r.id, 1, feiten, -1, false);
    for (const ClsFeitRecord &feit : feiten) {
        schuifOp(eind, ClsDatum::vanWaarde(feit.begindatum));
        schuifOp(eind, ClsDatum::vanWaarde(feit.einddatum));
    }
    for (const ClsPersoonKoppeling &k : geefGekoppeldePersonenMetRol(r.id, 1000))
        schuifOp(eind, datumVanGebeurtenis(k.persoon, k.rol(), k.koppeling.Koppelingsoort, k.koppeling.relatieId));
    return eind;
}
