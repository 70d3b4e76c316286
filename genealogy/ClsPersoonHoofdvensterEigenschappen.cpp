// The current person's yes/no flags and kinds by tag: the flag word, remains and sex, the selected
// relation's form, end and childless bit, and the selected media link's publish flag.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "templates/tokens/ClsSjabloonTokens.h"

#include <utility>

namespace {

using V = ePersoonVlag;

// Tags of the person's flag word that write mode sets to the value.
constexpr std::pair<qint32, V> vlagTags[] = {
    {459, V::Vet},           {460, V::Schuin},           {461, V::Onderstreept},      {252, V::UitzoekenGeboorte},
    {253, V::UitzoekenRelatie}, {254, V::UitzoekenKinderen}, {255, V::UitzoekenOverlijden}, {256, V::Uitzoeken1},
    {257, V::Uitzoeken2},    {258, V::Uitzoeken3},       {84, V::Prive},              {465, V::PartnersHandmatig},
    {464, V::KinderenHandmatig}, {458, V::UitsluitenControle}, {262, V::Toestemming},  {462, V::Kleur},
};

// Tags of the remains kind (first) and the sex byte (second) with their values.
constexpr std::pair<qint32, quint8> lijkbezorgingTags[] = {{14, 0}, {7, 1}, {112, 2}, {113, 3}, {468, 4}, {601, 5}};
constexpr std::pair<qint32, quint8> geslachtTags[] = {{63, 0}, {79, 1}, {490, 2}};

// Relation forms by tag.
constexpr std::pair<qint32, quint16> vormTags[] = {{123, 0}, {124, 1}, {125, 2}, {126, 3}, {128, 4}, {127, 5}};

constexpr qint32 kOverleden = 73;       // _DEAT
constexpr qint32 kLevenloos = 107;      // _STIL
constexpr qint32 kKinderloos = 61;      // _CHILLESS
constexpr qint32 kOngehuwd = 62;        // _RELALESS
constexpr qint32 kMatchGezocht = 499;   // _MHSRCH
constexpr qint32 kMatchZoekfout = 500;  // _MHSRCHERR
constexpr qint32 kUitgesproken = 281;   // _DIVSPOK
constexpr qint32 kGeregistreerd = 282;  // _DIVREG
constexpr qint32 kRelatieKinderloos = 600; // _RELACHILLESS
constexpr qint32 kPubliceren = 467;     // _PHOTPRIV

template <typename W, std::size_t N> const std::pair<qint32, W> *zoek(const std::pair<qint32, W> (&tabel)[N], qint32 id) {
    for (const auto &rij : tabel)
        if (rij.first == id)
            return &rij;
    return nullptr;
}

// Death data in the model: any of them keeps the deceased flag set.
bool heeftOverlijdensgegevens(const ClsPersoonRecord &p, const ClsOverlijdenRecord &o) {
    return !p.overlijdensDatum.isLeeg() || p.overlijdensPlaats != 0 || !p.begrafenisDatum.isLeeg() ||
           p.begrafenisPlaats != 0 || p.overlijdensNotitie != 0 || p.isLevenloosGeboren() ||
           o.overlijdensTijd != 0 || o.aangifteDatum != 0 || o.oorzaak != 0 || o.overlijdensBron != 0 ||
           o.begrafenisBron != 0 || o.aangifteBron != 0;
}

} // namespace

bool ClsPersoonHoofdvenster::eigenschap(quint8 zetten, const QString &tag, quint8 waarde) {
    const qint32 id = ClsSjabloonTokens::zoekTokenId(tag);
    if (id == kPubliceren)
        return eigenschapMateriaal(zetten, waarde);
    if (zoek(vormTags, id) || id == kUitgesproken || id == kGeregistreerd || id == kRelatieKinderloos)
        return eigenschapRelatie(zetten, id, waarde);

    ClsDatabase &db = *actieveDatabase.load();
    ClsPersoonRecord &r = persoon.record;
    const bool schrijven = zetten != 0 && !persoonVerborgen;
    const auto schrijf = [&] { db.schrijfPersoon(bewaardePersoon, persoon, true); };
    // A kind: the byte takes the tag's value, whatever waarde is.
    const auto soort = [&](quint8 &byte, quint8 waardeVanTag) {
        if (schrijven) {
            byte = waardeVanTag;
            schrijf();
        }
        return byte == waardeVanTag;
    };
    if (const auto *rij = zoek(lijkbezorgingTags, id))
        return soort(r.lijkbezorging, rij->second);
    if (const auto *rij = zoek(geslachtTags, id))
        return soort(r.geslacht, rij->second);
    V vlag;
    if (const auto *rij = zoek(vlagTags, id))
        vlag = rij->second;
    else if (id == kOverleden)
        vlag = V::Overleden;
    else if (id == kLevenloos)
        vlag = V::LevenloosGeboren;
    else if (id == kKinderloos)
        vlag = V::Kinderloos;
    else if (id == kOngehuwd)
        vlag = V::Ongehuwd;
    else if (id == kMatchGezocht)
        vlag = V::MatchGezocht;
    else if (id == kMatchZoekfout)
        vlag = V::MatchZoekfout;
    else
        return false;
    if (!schrijven)
        return r.heeftVlag(vlag);

    switch (id) {
    case kOverleden:
        // Cleared only when no death data are left.
        if (waarde == 0 && heeftOverlijdensgegevens(r, overlijden))
            return true;
        r.zetVlag(vlag, waarde != 0);
        break;
    case kLevenloos:
        r.zetVlag(vlag, waarde != 0);
        if (waarde != 0)
            r.zetVlag(V::Overleden, true);
        break;
    case kKinderloos:
    case kOngehuwd:
        // The menu items pass their state from before the click: a click toggles.
        r.zetVlag(vlag, !r.heeftVlag(vlag));
        break;
    case kMatchGezocht:
    case kMatchZoekfout:
        // Kept in the working copy only, stored with the person's next write.
        r.zetVlag(vlag, waarde != 0);
        return r.heeftVlag(vlag);
    default:
        r.zetVlag(vlag, waarde != 0);
    }
    schrijf();
    return r.heeftVlag(vlag);
}

bool ClsPersoonHoofdvenster::eigenschapRelatie(quint8 zetten, qint32 id, quint8 waarde) {
    if (geselecteerdePartnerIndex < 0)
        return false;
    ClsDatabase &db = *actieveDatabase.load();
    ClsPersoonKoppeling &partner = partners[std::size_t(geselecteerdePartnerIndex)];
    ClsRelatieRecord &r = relaties[std::size_t(geselecteerdePartnerIndex)].relatie;
    const auto *vorm = zoek(vormTags, id);
    if (relatieSchrijfbaar(zetten)) {
        if (vorm) {
            if (vorm->second == 0) {
                const ClsKoppelingRecord &k = partner.koppeling;
                const bool man = persoon.record.geslacht == 1;
                r.relatieId = k.relatieId;
                r.persoon1 = man ? k.persoon : k.anderePersoon;
                r.persoon2 = man ? k.anderePersoon : k.persoon;
            }
            if (vorm->second == 4) {
                // No relation: nothing of one stays, only the persons and the id.
                ClsRelatieRecord leeg(r.relatieId);
                leeg.persoon1 = r.persoon1;
                leeg.persoon2 = r.persoon2;
                r = leeg;
            }
            r.zetRelatievorm(vorm->second);
            partner.relatievorm = vorm->second;
        } else if (id == kUitgesproken || id == kGeregistreerd) {
            r.zetScheidingstype(waarde == 1 ? (id == kUitgesproken ? 1 : 2) : 0);
        } else if (waarde == 1 && db.relatieHeeftKinderen(partner.koppeling)) {
            // A common child under this relation: the couple is not childless.
            r.zetKinderloos(false);
        } else {
            r.zetKinderloos(waarde != 0);
        }
        db.schrijfRelatie(r, true);
    }
    if (vorm)
        return r.relatievorm() == vorm->second;
    if (id == kUitgesproken)
        return r.scheidingstype() == 1;
    if (id == kGeregistreerd)
        return r.scheidingstype() == 2;
    return r.kinderloos();
}

bool ClsPersoonHoofdvenster::zetEigenschap(const QString &tag, quint8 waarde) {
    const bool uit = eigenschap(1, tag, waarde);
    bewaardePersoon = persoon;
    return uit;
}
