// The rules on the person's own record: texts by their text tables, dates, flag bits, sex and the
// privacy decision. Nothing beyond the person's record and one text is read.
#include "selection/ClsSelectie.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"

namespace {
constexpr qint32 privacyfilterVeld = -999;
constexpr qint32 geslachtVeld = 46;
constexpr qint32 uitzoekenTekstVeld = 259;
constexpr qint32 overlijdensplaatsVeld = 77;

// The person's text of the field and its table; null when the field is not a text of the record.
const ClsBestandMetTekstrecords *tekstVan(ClsDatabase &db, const ClsPersoonRecord &r, qint32 veld, quint32 &id) {
    switch (veld) {
    case 3: id = r.achternaam; return &db.achternamen;
    case 104: id = r.tussenvoegsel; return &db.tussenvoegsels;
    case 105: id = r.voornamen; return &db.voornamen;
    case 96: id = r.roepnaam; return &db.voornamen;
    case 106: id = r.code; return &db.codes;
    case 69: id = r.notitie; return &db.notities;
    case 70: id = r.geboorteNotitie; return &db.notities;
    case 72: id = r.overlijdensNotitie; return &db.notities;
    case 263: id = r.toestemmingNotitie; return &db.notities;
    case 38: id = r.geboortePlaats; return &db.plaatsen;
    case 18: id = r.doopPlaats; return &db.plaatsen;
    case 10: case 13: id = r.begrafenisPlaats; return &db.plaatsen;
    case 77: id = r.overlijdensPlaats; return &db.plaatsen;
    default: return nullptr;
    }
}

// The person's date of a date field; false when the field is none.
bool datumVan(const ClsPersoonRecord &r, qint32 veld, quint32 &datum) {
    switch (veld) {
    case 35: datum = r.geboorteDatum.waarde(); return true;
    case 17: datum = r.doopDatum.waarde(); return true;
    case 75: datum = r.overlijdensDatum.waarde(); return true;
    case 9: case 12: datum = r.begrafenisDatum.waarde(); return true;
    case -1000: datum = r.aanmaakDatum.waarde(); return true;
    case -997: datum = r.wijzigDatum.waarde(); return true;
    default: return false;
    }
}

constexpr quint32 bit(ePersoonVlag v) {
    return 1u << quint8(v);
}

// The flag bits of a yes/no field (the property is present when any of them is set); 0 for none.
quint32 vlagbitsVan(qint32 veld) {
    using V = ePersoonVlag;
    switch (veld) {
    case 459: return bit(V::Vet);
    case 460: return bit(V::Schuin);
    case 461: return bit(V::Onderstreept);
    case 252: return bit(V::UitzoekenGeboorte);
    case 253: return bit(V::UitzoekenRelatie);
    case 254: return bit(V::UitzoekenKinderen);
    case 255: return bit(V::UitzoekenOverlijden);
    case 251:
        return bit(V::UitzoekenGeboorte) | bit(V::UitzoekenRelatie) | bit(V::UitzoekenKinderen) |
               bit(V::UitzoekenOverlijden);
    case 256: return bit(V::Uitzoeken1) | bit(V::Uitzoeken2) | bit(V::Uitzoeken3);
    case 73: return bit(V::Overleden);
    case 84: return bit(V::Prive);
    case 107: return bit(V::LevenloosGeboren);
    case 61: return bit(V::Kinderloos);
    case 62: return bit(V::Ongehuwd);
    case 465: return bit(V::PartnersHandmatig);
    case 464: return bit(V::KinderenHandmatig);
    case 458: return bit(V::UitsluitenControle);
    case 262: return bit(V::Toestemming);
    case 462: return bit(V::Kleur);
    default: return 0;
    }
}
} // namespace

bool ClsSelectie::voldoetAanPrivacyfilter(const std::function<bool()> &magPubliceren, qint32 getal) {
    const ClsTijdelijkePrivacyModus filter(0);
    return qint32(magPubliceren() ? 1 : 0) == getal;
}

bool ClsSelectie::evalueerEigenVeld(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    const ClsPersoonRecord &r = persoon.record;
    const qint32 veld = regel.veld;
    const bool hlg = (regel.opties & 1) != 0, hw = (regel.opties & 2) != 0;
    quint32 id = 0;
    if (const ClsBestandMetTekstrecords *tabel = tekstVan(m_db, r, veld, id)) {
        const QString waarde = id == 0 ? QString() : tabel->geefTekst(id);
        // The death place is always searched by whole words and without regard to case.
        if (veld == overlijdensplaatsVeld)
            return vergelijkTekst(waarde, regel.tekstwaarde(), regel.operatorCode, false, true);
        return vergelijkTekst(waarde, regel.tekstwaarde(), regel.operatorCode, hlg, hw);
    }
    if (veld == uitzoekenTekstVeld) {
        const QString criterium = regel.tekstwaarde();
        for (const quint32 tekst : {r.uitzoeken1, r.uitzoeken2, r.uitzoeken3})
            if (vergelijkTekst(tekst == 0 ? QString() : m_db.uitzoeken.geefTekst(tekst), criterium, regel.operatorCode, hlg, hw))
                return true;
        return false;
    }
    if (quint32 datum = 0; datumVan(r, veld, datum))
        return vergelijkDatum(datum, regel);
    if (const quint32 bits = vlagbitsVan(veld))
        return regel.getal == ((r.vlaggen & bits) != 0 ? 1 : 0);
    if (veld == geslachtVeld)
        return qint32(r.geslacht) == regel.getal;
    if (veld == privacyfilterVeld) {
        // The verdict sets its reason on the person it judges: a copy, since the caller's stays as read.
        ClsPersoon getoetst = persoon;
        return voldoetAanPrivacyfilter([&] { return m_db.magPubliceren(getoetst, false); }, regel.getal);
    }
    return false;
}
