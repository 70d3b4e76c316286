// The GEDCOM writer's facts of a person: one RESI, OCCU, RELI, EDUC, TITL, PROP, FACT or EVEN each;
// an event the partners share goes once under their FAM.
#include "ClsGedcomExport.h"
#include "nsGedcomFeitvormen.h"
#include "nsGedcomFeitwaarde.h"
#include "nsGedcomNotitieregels.h"

#include "database/ClsDatabase.h"
#include "settings/nsVoorkeurenScherm.h"

namespace G = nsInstellingen::PreferencesGedcom;
using nsGedcomFeitvormen::Feitvorm;

void ClsGedcomExport::schrijfFeiten(const ClsPersoonRecord &r) {
    std::vector<ClsFeitRecord> feiten;
    db().leesFeiten(r.id, eigenaarPersoon, feiten);
    for (const ClsFeitRecord &f : zonderGezinsfeiten(r.id, std::move(feiten)))
        schrijfFeit(f, r.id);
}

void ClsGedcomExport::schrijfFeit(const ClsFeitRecord &f, quint32 persoonId, bool gezin) {
    m_huidigeNotitie = 0;
    const Feitvorm *vorm = nsGedcomFeitvormen::vormVan(f.soort);
    if (!vorm || !*vorm->schakelaar)
        return;
    if (f.soort == nsFeitsoort::Categorie && tekst(db().categorieen, f.waarde).isEmpty())
        return;
    Regels eigen;
    schrijfFeitkop(f, gezin, eigen);
    const Latere latere[] = {{nsGedcomNotitieregels::feit, f.bron}};
    schrijfNotitieverwijzing(2, f.notitie, latere, eigen);
    schrijfPeriode(2, ClsDatum::vanWaarde(f.begindatum), ClsDatum::vanWaarde(f.einddatum));
    schrijfBronverwijzing(f.bron);
    schrijfVerdereBronnen(f.notitie, nsGedcomNotitieregels::feit, f.bron);
    if (!gezin)
        schrijfEigenGebeurtenisMateriaal(persoonId, 164, f.id);
}

void ClsGedcomExport::schrijfFeitkop(const ClsFeitRecord &f, bool gezin, Regels &eigen) {
    const Feitvorm *vorm = nsGedcomFeitvormen::vormVan(f.soort);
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
        // The category is the TYPE; the value that the import kept in the note's last line is the
        // line's own value again (so that a peer reads it where it belongs), and leaves the note.
        const std::optional<nsGedcomFeitwaarde::Regel> eigenWaarde =
            nsGedcomFeitwaarde::uitNotitie(notitietekst(f.notitie), waarde);
        if (eigenWaarde)
            eigen.emplace_back(eigenWaarde->begin, eigenWaarde->eind);
        // A category the reader made of a standard tag goes out under that tag again (a peer reads
        // PROP, IMMI ... as the event it is, date and all), a property with the kind its note
        // keeps as its TYPE. A family has none of these tags.
        const nsGedcomFeitvormen::Categorietag *standaard = gezin ? nullptr : nsGedcomFeitvormen::tagVanCategorie(waarde);
        if (standaard) {
            const QString kop = u"1 "_qs + QString::fromUtf16(standaard->tag);
            schrijfWaarde(1, eigenWaarde ? kop + u' ' + eigenWaarde->waarde : kop, true);
            if (const auto soort = standaard->soortAlsType ? nsGedcomFeitwaarde::soortUitNotitie(notitietekst(f.notitie))
                                                           : std::nullopt) {
                eigen.emplace_back(soort->begin, soort->eind);
                schrijfWaarde(2, u"2 TYPE "_qs + soort->waarde, true);
            }
        } else if (G::ExportAs551 && !gezin) {
            // 5.5.1 wants a TYPE under every FACT; the reader takes a TYPE it does not know for
            // the category. A family has no FACT.
            schrijfWaarde(1, u"1 FACT "_qs + (eigenWaarde ? eigenWaarde->waarde : waarde), true);
            schrijfWaarde(2, u"2 TYPE "_qs + waarde, true);
            sorteerAls(2);
        } else {
            schrijfWaarde(1, eigenWaarde ? u"1 EVEN "_qs + eigenWaarde->waarde : u"1 EVEN"_qs, true);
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
}
