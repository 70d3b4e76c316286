// The GEDCOM writer's facts of a person: one RESI, OCCU, RELI, EDUC, TITL, PROP, FACT or EVEN each.
#include "ClsGedcomExport.h"
#include "nsGedcomFeitvormen.h"
#include "nsGedcomNotitieregels.h"

#include "database/ClsDatabase.h"
#include "settings/nsVoorkeurenScherm.h"

namespace G = nsInstellingen::PreferencesGedcom;
using nsGedcomFeitvormen::Feitvorm;

void ClsGedcomExport::schrijfFeiten(const ClsPersoonRecord &r) {
    std::vector<ClsFeitRecord> feiten;
    db().leesFeiten(r.id, eigenaarPersoon, feiten);
    for (const ClsFeitRecord &f : feiten)
        schrijfFeit(f, r.id);
}

void ClsGedcomExport::schrijfFeit(const ClsFeitRecord &f, quint32 persoonId) {
    m_huidigeNotitie = 0;
    const Feitvorm *vorm = nsGedcomFeitvormen::vormVan(f.soort);
    if (!vorm || !*vorm->schakelaar)
        return;
    ClsDatabase &d = db();
    const ClsBestandMetTekstrecords &tabel = d.*vorm->tabel;
    const quint32 id = f.*vorm->veld;
    const QString waarde = tekst(tabel, id);
    const auto sorteerAls = [&](qint32 niveau) {
        if (!waarde.isEmpty())
            schrijfSorteerAls(niveau, QString::fromUtf16(vorm->sorteerTag), tabel, id);
    };
    if (f.soort == nsFeitsoort::Adres) {
        schrijfRegel(1, u"1 RESI ");
        schrijfWaarde(2, u"2 ADDR "_qs + waarde, true);
        const QString postcode = f.postcodeAlsTekst();
        const QString stad = tekst(d.plaatsen, f.plaats);
        if (!postcode.isEmpty()) {
            schrijfWaarde(3, u"3 CONT "_qs + postcode + (stad.isEmpty() ? QString() : u' ' + stad), true);
            sorteerAls(4);
            schrijfWaarde(3, u"3 POST "_qs + postcode, true);
        } else {
            sorteerAls(3);
        }
        if (!stad.isEmpty()) {
            schrijfWaarde(3, u"3 CITY "_qs + stad, true);
            schrijfSorteerAls(4, u"_PLAC"_qs, d.plaatsen, f.plaats);
        }
        const QString land = tekst(d.landen, f.land);
        if (!land.isEmpty()) {
            schrijfWaarde(3, u"3 CTRY "_qs + land, true);
            schrijfSorteerAls(4, u"_CTRY"_qs, d.landen, f.land);
        }
    } else if (f.soort == nsFeitsoort::Categorie) {
        if (waarde.isEmpty())
            return;
        if (G::ExportAs551) {
            // 5.5.1 wants a TYPE under every FACT; the category is what classifies this one, and
            // the reader takes a TYPE it does not know for the category, as it takes the FACT value.
            schrijfWaarde(1, u"1 FACT "_qs + waarde, true);
            schrijfWaarde(2, u"2 TYPE "_qs + waarde, true);
            sorteerAls(2);
        } else {
            schrijfRegel(1, u"1 EVEN");
            schrijfWaarde(2, u"2 TYPE "_qs + waarde, true);
            sorteerAls(3);
        }
    } else {
        const QString tag = vorm->tag        ? QString::fromUtf16(vorm->tag)
                            : G::ExportAs551 ? u"FACT"_qs
                                             : u"EVEN"_qs;
        schrijfWaarde(1, u"1 "_qs + tag + u' ' + waarde, true);
        if (vorm->typeGeschreven)
            schrijfRegel(2, u"2 TYPE "_qs + QString::fromUtf16(vorm->type));
        sorteerAls(vorm->typeGeschreven ? 3 : 2);
    }
    schrijfNotitieverwijzing(2, f.notitie);
    schrijfPeriode(2, ClsDatum::vanWaarde(f.begindatum), ClsDatum::vanWaarde(f.einddatum));
    schrijfBronverwijzing(f.bron);
    schrijfVerdereBronnen(f.notitie, nsGedcomNotitieregels::feit, f.bron);
    schrijfEigenGebeurtenisMateriaal(persoonId, 164, f.id);
}
