// The header's source program and GEDCOM version, the submitter taken over into the user's own
// data, and the records that are passed over.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "settings/nsVoorkeurenScherm.h"

using nsGedcomTekst::vertaal;

namespace {
constexpr qint32 recordSubm = -6;

// The user preference that a sub-line of the submitter fills, or null.
QString *voorkeurVan(qint32 tag) {
    namespace U = nsInstellingen::PreferencesUser;
    switch (tag) {
    case nsGedcomTag::Name:
        return &U::Name;
    case nsGedcomTag::Addr:
        return &U::Street;
    case nsGedcomTag::Post:
        return &U::Zip;
    case nsGedcomTag::City:
        return &U::Place;
    case nsGedcomTag::Cont:
        return &U::County;
    case nsGedcomTag::Ctry:
        return &U::Land;
    case nsGedcomTag::Phon:
        return &U::Telephone;
    case nsGedcomTag::Fax:
    case nsGedcomTag::PrivateFax:
        return &U::Fax;
    case nsGedcomTag::Emai:
    case nsGedcomTag::PrivateEmai:
        return &U::Email;
    case nsGedcomTag::Www:
    case nsGedcomTag::PrivateWww:
        return &U::WWW;
    default:
        return nullptr;
    }
}
} // namespace

bool ClsGedcom::verwerkHeadSour(qint32) {
    const QString programma =
        huidigeRegel.waarde.isEmpty() ? vertaal("onbekend programma") : huidigeRegel.waarde;
    QString bericht = vertaal("GEDCOM gemaakt met ") + programma;
    const quint32 niveau = huidigeRegel.niveau;
    // The walk steps back, so that the header line after it (GEDC, CHAR ...) is still seen.
    while (volgendOnderdeel(niveau))
        if (huidigeRegel.tagcode == nsGedcomTag::Vers)
            bericht += u' ' + huidigeRegel.waarde;
    meld(bericht, 0);
    if (programma.toUpper() == u"PRO-GEN"_qs)
        for (ClsGedcomLine &regel : regels) {
            if (regel.tagcode == nsGedcomTag::Liv)
                regel.handler = eGedcomHandler::LivProGen;
            else if (regel.tagcode == nsGedcomTag::Ordi)
                regel.handler = eGedcomHandler::OrdiProGen;
        }
    return true;
}

bool ClsGedcom::verwerkHeadGedc(qint32) {
    const quint32 niveau = huidigeRegel.niveau;
    while (volgendOnderdeel(niveau))
        if (huidigeRegel.tagcode == nsGedcomTag::Vers)
            meld(vertaal("GEDCOM-versie ") + huidigeRegel.waarde, 0);
    return true;
}

bool ClsGedcom::verwerkSubm(qint32) {
    if (!importeerInstellingen)
        return slaOnderdelenOver();
    if (!huidigeRegel.pointer.isEmpty()) {
        // The record part gives 0, so the record is read again at every pointer to it.
        volgVerwijzing(recordSubm, false, [this] {
            verwerkSubm(0);
            return 0u;
        });
        return true;
    }
    const quint32 niveau = huidigeRegel.niveau;
    while (volgendOnderdeel(niveau))
        if (QString *voorkeur = voorkeurVan(huidigeRegel.tagcode))
            *voorkeur = huidigeRegel.waarde;
    return true;
}

bool ClsGedcom::verwerkSubn(qint32) {
    return slaOnderdelenOver();
}

bool ClsGedcom::verwerkRepo(qint32) {
    return slaOnderdelenOver();
}
