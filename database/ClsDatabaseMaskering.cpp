// The masked forms of a person that may not be published: nothing, the name only, or a placeholder.
#include "database/ClsDatabase.h"

#include "settings/nsInstellingen.h"

namespace {
namespace P = nsInstellingen::PreferencesPrivacy;

quint32 bits(std::initializer_list<ePersoonVlag> vlaggen) {
    quint32 masker = 0;
    for (ePersoonVlag v : vlaggen)
        masker |= 1u << quint8(v);
    return masker;
}

// An empty person with the id, the sex, the given flag bits of the original and, in the two
// registration-date fields, the birth (else baptism) and death (else burial) dates.
ClsPersoon kern(const ClsPersoonRecord &r, quint32 bewaardeVlaggen) {
    ClsPersoon m;
    m.record.id = r.id;
    m.record.geslacht = r.geslacht;
    m.record.aangifteGeboorteDatum = r.geboorteDatum.isLeeg() ? r.doopDatum : r.geboorteDatum;
    m.record.aangifteOverlijdenDatum = r.overlijdensDatum.isLeeg() ? r.begrafenisDatum : r.overlijdensDatum;
    m.record.vlaggen = (m.record.vlaggen & ~bewaardeVlaggen) | (r.vlaggen & bewaardeVlaggen);
    return m;
}

// The person becomes the masked form; bit 3, which an assignment keeps, goes too.
void vervang(ClsPersoon &persoon, const ClsPersoon &door) {
    persoon = door;
    persoon.record.zetVlag(ePersoonVlag::Ongebruikt3, false);
}
} // namespace

bool ClsDatabase::maskeerPersoon(ClsPersoon &persoon) {
    const ClsPersoonRecord &r = persoon.record;
    if (P::PublishNothing) {
        vervang(persoon, ClsPersoon());
        return false;
    }
    if (P::PublishName) {
        ClsPersoon m = kern(r, bits({ePersoonVlag::Prive, ePersoonVlag::PartnersHandmatig,
                                     ePersoonVlag::KinderenHandmatig, ePersoonVlag::Toestemming}));
        m.record.achternaam = r.achternaam;
        m.record.tussenvoegsel = r.tussenvoegsel;
        m.record.voornamen = r.voornamen;
        m.record.roepnaam = r.roepnaam;
        vervang(persoon, m);
        return true;
    }
    if (P::PublishText) {
        ClsPersoon m = kern(r, bits({ePersoonVlag::PartnersHandmatig, ePersoonVlag::KinderenHandmatig}));
        m.record.achternaam = achternaamNietPubliceren;
        vervang(persoon, m);
        return true;
    }
    return false;
}
