// The scope bits, their controls and their remembered choices.
#include "selection/ClsGroepBereik.h"

#include "settings/nsProgrammastatus.h"

namespace nsGroepBereik {
namespace gs = nsProgrammaSettings::GroupSelection;

// Translates between the group scope as one word of bits and the separate remembered choices in
// the program settings. A single table ties a bit to its control name and its setting, and both
// reading and remembering loop over it, so a new bit needs a row there and a place in one of the
// header's masks. The degree is kept beside the word as a number of its own.
const std::vector<ClsBereikBit> &bits() {
    // The rows hold addresses of the settings, not their values, so the table is built once and
    // still sees later changes.
    static const std::vector<ClsBereikBit> tabel = {
        {0x1, "RadPersoon", &gs::Person},
        {0x2, "RadVoorgeslacht", &gs::Ancestor},
        {0x4, "RadVoorEnNageslacht", &gs::AncestorAndDescendant},
        {0x8, "RadNageslacht", &gs::Descendant},
        {0x10, "RadVerwanten", &gs::Relationship},
        {0x10000, "RadStamreeks", &gs::Lineage},
        {0x20000, "RadMatrilineaireReeks", &gs::Matrilineal},
        {0x40000, "RadGenealogie", &gs::Genealogy},
        {0x80000, "RadNageslachtVrouwelijkeLijn", &gs::DescendantFemale},
        {0x40, "ChkOuders", &gs::Parent},
        {0x80, "ChkBroersEnZusters", &gs::Sibling},
        {0x1000, "ChkPartnersBroersEnZusters", &gs::SiblingPartner},
        {0x2000, "ChkOudersPartnersBroersEnZusters", &gs::SiblingParentPartner},
        {0x100, "ChkPartners", &gs::Partner},
        {0x20, "ChkOudersPartners", &gs::PartnerParent},
        {0x200, "ChkKinderen", &gs::Child},
        {0x400, "ChkPartnersKinderen", &gs::ChildPartner},
        {0x800, "ChkOudersPartnersKinderen", &gs::ChildPartnerParent},
        {0x4000, "ChkGetuigen", &gs::Witness},
        {0x8000, "ChkKoppelingenInclusief", &gs::Connections},
    };
    return tabel;
}

// With Person and Child remembered this gives 0x1 | 0x200 = 0x201.
quint32 onthoudenWoord() {
    quint32 woord = 0;
    for (const ClsBereikBit &b : bits())
        if (*b.onthouden)
            woord |= b.bit;
    return woord;
}

qint32 onthoudenGraad() {
    return gs::RelationshipGenerations;
}

// Bits missing from the word are written as false, so the former choices are replaced and not
// added to.
void onthoud(quint32 woord, qint32 graad) {
    for (const ClsBereikBit &b : bits())
        *b.onthouden = (woord & b.bit) != 0;
    gs::RelationshipGenerations = graad;
}

// "3" gives 3, while "-2", "abc" and a number too large for 32 bits give 1.
qint32 graadUitTekst(const QString &tekst) {
    bool gelezen = false;
    const qint32 graad = tekst.toInt(&gelezen);
    return gelezen && graad > 0 ? graad : 1;
}

// Ticks of 0x208 stay 0x208 with the scope block; without it the scope 0x8 gives way to 0x1 and
// the result is 0x201.
quint32 woordUitKeuzes(quint32 aangevinkt, bool metSamenstelling) {
    const quint32 bereik = metSamenstelling ? (aangevinkt & bereikBits) : persoon;
    return bereik | (aangevinkt & inclusieBits);
}
} // namespace nsGroepBereik
