// The witness grids of the current person: witnesses of its birth, death and selected relation, and
// the events of others that it witnessed, each with a bracketed word for the event.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "genealogy/IPersoonGrid.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsLijstHelper.h"

#include <iterator>

namespace {

// Builds each witness cell as HTML text from separate pieces: icons, a translated word in
// brackets, a name, and for witnessed events a partner and a date. The word helpers return null
// for a combination they do not know, and haakjes turns that into nothing, so the cell then shows
// the person alone. The birth, death and relation grids work on lists already in the model, while
// the witnessed events read more from the database for each row. Each grid gets its row count
// before its cells, and at least one row even when the list is empty.
constexpr quint16 kCelRelatiegetuige = 0, kCelGeboortegetuige = 9, kCelOverlijdensgetuige = 10;
constexpr qint16 kRolPartner = 1;
constexpr qint16 kGetuigeVanHuwelijk = 13, kGetuigeVanPartnerschap = 14, kGetuigeVanGeboorte = 15,
                 kGetuigeVanOverlijden = 16, kGetuigeVanGeboorte2 = 17, kGetuigeVanOverlijden2 = 18;

// The position in the table is the stored value: 0 gives "crematie", 5 gives "resomatie", and 6 or
// more gives null. Reordering the words would change the meaning of stored data.
const char *lijkbezorgingswoord(quint8 soort) {
    static const char *const woorden[] = {"crematie", "begrafenis", "wetenschap",
                                          "vermist", "onbekende lijkbezorging", "resomatie"};
    return soort < std::size(woorden) ? woorden[soort] : nullptr;
}

// "[word] " with the word translated, or empty without a word.
QString haakjes(const char *woord) {
    return woord ? u'[' + vertaalAlsString(QString::fromUtf8(woord)) + QStringLiteral("] ") : QString();
}

// Kind 0 is the registration for births and deaths alike. For other kinds a death takes its word
// from the deceased, which is why that person is passed beside the witness entry.
const char *geboorteOfOverlijdenswoord(const ClsPersoonKoppeling &e, bool geboorte, const ClsPersoon &overledene) {
    if (e.koppeling.Koppelingsoort == 0)
        return "aangifte";
    return geboorte ? "doop" : lijkbezorgingswoord(overledene.record.lijkbezorging);
}

const char *relatiegetuigewoord(qint32 soort, quint16 vorm) {
    // Form 1 has no civil word: kind 0 then falls through to null and the cell gets no brackets.
    // Kinds 1 and 2 give their word whatever the form is.
    if (vorm != 1 && soort == 0)
        return "burgerlijk";
    if (soort == 2)
        return "ondertrouw";
    if (soort == 1)
        return "kerkelijk";
    return nullptr;
}

const char *getuigeVanWoord(const ClsPersoonKoppeling &e) {
    const qint32 soort = e.koppeling.Koppelingsoort;
    switch (e.rol()) {
    case kGetuigeVanHuwelijk: {
        static const char *const woorden[] = {"burgerlijk huwelijk", "kerkelijk huwelijk", "ondertrouw"};
        // The kind is signed, so both ends are checked: 2 gives "ondertrouw", while -1 and 3 give
        // null.
        return soort >= 0 && soort < qint32(std::size(woorden)) ? woorden[soort] : nullptr;
    }
    case kGetuigeVanPartnerschap:
        return "geregistreerd partner";
    case kGetuigeVanGeboorte:
    case kGetuigeVanGeboorte2:
        return soort != 0 ? "doop" : "geboorte-aangifte";
    case kGetuigeVanOverlijden:
    case kGetuigeVanOverlijden2:
        // Here the linked person is the deceased, not the witness, so the remains kind comes from
        // the entry itself.
        return soort != 0 ? lijkbezorgingswoord(e.persoon.record.lijkbezorging) : "overlijdensaangifte";
    default:
        return nullptr;
    }
}

// The colour ends with the name; the date and partner added by the callers stand outside it.
QString naamInKleur(ClsDatabase &db, const ClsPersoon &p) {
    return nsLijstHelper::fontKleurPersoon(alsLijstPersoon(p)) + db.naamVanPersoon(p, 1, false) +
           QStringLiteral("</FONT>");
}

// The comma belongs to the date part, so an empty date leaves no loose comma behind.
QString datumDeel(ClsDatum datum) {
    return datum.isLeeg() ? QString() : QStringLiteral(", ") + datum.alsHtml();
}

// The partner and the date of a witnessed marriage or partnership; empty when the partner link is
// missing or the partner is withheld.
QString partnerDeel(ClsDatabase &db, const ClsPersoonKoppeling &getuigenis) {
    const ClsPersoon &gekoppeld = getuigenis.persoon;
    ClsPersoonKoppelingen partners;
    // The witnessed entry holds only one of the two partners. The other is found by reading that
    // person's partner links and taking the one with the same relation id, as the person may have
    // had several partners.
    db.leesGekoppeldePersonen(gekoppeld.recordId(), kRolPartner,
                              gekoppeld.record.heeftVlag(ePersoonVlag::PartnersHandmatig) ? 1 : 0, partners);
    const ClsPersoonKoppeling *partner = nullptr;
    for (const ClsPersoonKoppeling &p : partners)
        if (p.koppeling.relatieId == getuigenis.koppeling.relatieId) {
            partner = &p;
            break;
        }
    if (!partner)
        return {};
    ClsPersoon ander = db.geefPersoon(partner->koppeling.anderePersoon);
    // The test may change the person it is given, so the id is looked at only afterwards.
    db.magPubliceren(ander, true);
    if (ander.recordId() == 0)
        return {};
    QString tekst = u' ' + vertaalAlsString(QStringLiteral("en")) + u' ' + naamInKleur(db, ander);
    ClsDatum datum = partner->begindatum;
    // The start date in the partner link serves for the other kinds. Only for kind 1 is the full
    // relation record read, because the church date stands there; an empty church date is not
    // replaced by the start date.
    if (getuigenis.koppeling.Koppelingsoort == 1) {
        ClsRelatieRecord relatie(0);
        relatie.persoon1 = partner->koppeling.persoon;
        relatie.persoon2 = partner->koppeling.anderePersoon;
        db.leesRelatie(partner->koppeling.relatieId, relatie, true);
        datum = relatie.kerkelijkDatum;
    }
    return tekst + datumDeel(datum);
}

} // namespace

void ClsPersoonHoofdvenster::vulGeboorteOfOverlijdensgetuigenGrid(IPersoonGrid &grid, bool geboorte) {
    const ClsPersoonKoppelingen &lijst = geboorte ? geboortegetuigen : overlijdensgetuigen;
    grid.zetAantalRijen(qMax(1, int(lijst.size())));
    // The row number equals the position in the list, so a selected row can be traced back to its
    // entry.
    for (std::size_t i = 0; i < lijst.size(); ++i)
        grid.zetCel(0, int(i),
                    persoonCel(lijst[i], geboorte ? kCelGeboortegetuige : kCelOverlijdensgetuige,
                               haakjes(geboorteOfOverlijdenswoord(lijst[i], geboorte, persoon))));
}

void ClsPersoonHoofdvenster::vulRelatiegetuigenGrid(IPersoonGrid &grid) {
    if (partners.empty()) {
        grid.zetAantalRijen(1);
        return;
    }
    // Must come before the cast below: an index of -1 would turn into a huge unsigned number. It
    // can change the selected partner of the model, not just of this grid.
    herstelPartnerIndexVoorGrid();
    if (std::size_t(geselecteerdePartnerIndex) >= relaties.size()) {
        grid.zetAantalRijen(1); // a model whose lists were changed by hand: no relation to show
        return;
    }
    const ClsRelatieMetGetuigen &relatie = relaties[std::size_t(geselecteerdePartnerIndex)];
    grid.zetAantalRijen(qMax(1, int(relatie.getuigen.size())));
    // All witnesses in the list share the form of their relation; only the kind differs for each
    // of them.
    const quint16 vorm = relatie.relatie.relatievorm();
    for (std::size_t i = 0; i < relatie.getuigen.size(); ++i) {
        const ClsPersoonKoppeling &getuige = relatie.getuigen[i];
        grid.zetCel(0, int(i),
                    persoonCel(getuige, kCelRelatiegetuige,
                               haakjes(relatiegetuigewoord(getuige.koppeling.Koppelingsoort, vorm))));
    }
}

void ClsPersoonHoofdvenster::vulGetuigeVanGrid(IPersoonGrid &grid) {
    grid.zetAantalRijen(qMax(1, int(getuigeVan.size())));
    for (std::size_t i = 0; i < getuigeVan.size(); ++i) {
        const ClsPersoonKoppeling &e = getuigeVan[i];
        const nsLijstHelper::Persoon gekoppeld = alsLijstPersoon(e.persoon);
        // This cell is put together here instead of by persoonCel, because its text describes an
        // event and not just a person. The person icons come last, after the partner and date.
        grid.zetCel(0, int(i),
                    nsLijstHelper::koppelingIconen(gekoppeld, alsLijstKoppeling(e.koppeling)) +
                        haakjes(getuigeVanWoord(e)) + getuigenisTekst(e) + nsLijstHelper::persoonsIconen(gekoppeld, true));
    }
}

QString ClsPersoonHoofdvenster::getuigenisTekst(const ClsPersoonKoppeling &getuigenis) const {
    const ClsPersoon &gekoppeld = getuigenis.persoon;
    ClsDatabase *db = actieveDatabase.load();
    // Record id 0 stands for a withheld person. Without an open tree the same word is shown, since
    // the name and the dates need the database.
    if (gekoppeld.recordId() == 0 || !db)
        return vertaalAlsString(QStringLiteral("Onbekend"));
    QString tekst = naamInKleur(*db, gekoppeld);
    const qint32 soort = getuigenis.koppeling.Koppelingsoort;
    // Roles 17 and 18 end in the default branch and give the name alone, although getuigeVanWoord
    // has a word for them.
    switch (getuigenis.rol()) {
    case kGetuigeVanGeboorte:
        // The registration date stands in the birth record, which has to be read here; the baptism
        // date is already in the person record. Any other kind adds no date.
        if (soort == 0) {
            ClsGeboorteRecord geboorte;
            db->leesGeboorte(gekoppeld, geboorte);
            tekst += datumDeel(ClsDatum::vanWaarde(geboorte.aangifteDatum));
        } else if (soort == 1) {
            tekst += datumDeel(gekoppeld.record.doopDatum);
        }
        break;
    case kGetuigeVanOverlijden:
        // Works as for a birth: kind 0 needs the death record for its registration date, kind 1
        // takes the burial date from the person.
        if (soort == 0) {
            ClsOverlijdenRecord overlijden;
            db->leesOverlijden(gekoppeld, overlijden);
            tekst += datumDeel(ClsDatum::vanWaarde(overlijden.aangifteDatum));
        } else if (soort == 1) {
            tekst += datumDeel(gekoppeld.record.begrafenisDatum);
        }
        break;
    case kGetuigeVanHuwelijk:
    case kGetuigeVanPartnerschap:
        // May add nothing when the partner cannot be shown; the name then stands without a date
        // too.
        tekst += partnerDeel(*db, getuigenis);
        break;
    default:
        break;
    }
    return tekst;
}
