// The relation dialog's rules per role, its probe person, its check and its reading back.
#include "windows/nsKoppelRegels.h"

#include "database/ClsDatabase.h"

namespace nsKoppelRegels {

namespace {
// Holds the rules behind the relation dialog: what a role offers, and how typed entries become a
// person and back. inrichting is the single source for captions and kinds; titel, hoogsteSoort and
// soortVanKeuze derive their answers from it. Entries take three routes: invoerVanPersoon turns a
// person's ids into texts, zoekpersoon looks typed texts up for a temporary person, and
// leesPersoon stores them for the real one. isVolledig has to pass before leesPersoon is called.
const QString toevoegen = QStringLiteral("Getuige toevoegen");
const QString koppelen = QStringLiteral("Getuige koppelen");

// The witness roles share their captions and hide the stillborn box; only the kinds differ.
ClsRolInrichting getuige(QStringList soorten) {
    return {true, toevoegen, koppelen, std::move(soorten), false};
}
} // namespace

ClsRolInrichting inrichting(qint32 rol) {
    switch (rol) {
    case -1:
        // Both captions are the same, so the mode makes no difference for this role.
        return {true, "Persoon toevoegen", "Persoon toevoegen", {}, true};
    case 1:
        // The place in the list is the stored code, so "Samenleven" is 2. A kind inserted in the
        // middle would shift the meaning of codes already stored; a new one belongs at the end.
        return {true,
                "Partner toevoegen",
                "Partner koppelen",
                {"Huwelijk", "Geregistreerd partnerschap", "Samenleven", "Relatie", "Geen relatie",
                 "Onbekende relatievorm"},
                false};
    case 2:
        return {true,
                "Ouder toevoegen",
                "Ouder koppelen",
                {"Biologische ouder", "Adoptieouder", "Pleegouder", "Stiefouder", "Wettige ouder"},
                false};
    case 3:
        return {true,
                "Kind toevoegen",
                "Kind koppelen",
                {"Biologisch kind", "Adoptiekind", "Pleegkind", "Stiefkind", "Wettig kind"},
                true};
    case 7:
    case 13:
        return getuige({"Burgerlijk huwelijk", "Kerkelijk huwelijk", "Ondertrouw"});
    case 8:
    case 14:
        // These roles have captions but no kinds, so soortVanKeuze returns its fallback for them
        // whatever the index.
        return getuige({});
    case 9:
    case 11:
    case 15:
    case 17:
        return getuige({"Aangifte geboorte", "Doop"});
    case 10:
    case 12:
    case 16:
    case 18:
        return getuige({"Aangifte overlijden", "Lijkbezorging"});
    default:
        // Empty captions and eigenRij false tell the caller to keep what it has.
        return {};
    }
}

QString titel(qint32 rol, bool alleenToevoegen) {
    const ClsRolInrichting r = inrichting(rol);
    return alleenToevoegen ? r.titelToevoegen : r.titelKoppelen;
}

qint32 hoogsteSoort(qint32 rol) {
    // Reading back takes the items of the roles that list kinds; 8 and 14 list none.
    return qint32(inrichting(rol).soorten.size()) - 1;
}

// Role 2 lists five kinds, so index 0 to 4 is taken as it is, while 5, or -1 for no choice, gives
// `anders`.
qint32 soortVanKeuze(qint32 rol, qint32 index, qint32 anders) {
    return index >= 0 && index <= hoogsteSoort(rol) ? index : anders;
}

ClsKoppelInvoer invoerVanPersoon(ClsDatabase &db, const ClsPersoon &persoon) {
    const ClsPersoonRecord &r = persoon.record;
    const auto datum = [](const ClsDatum &d) { return d.alsTekst(eDatumStijl::Numeriek, false, true); };
    ClsKoppelInvoer uit;
    uit.code = db.codes.geefTekst(r.code);
    uit.naam = db.achternamen.geefTekst(r.achternaam);
    uit.tussenvoegsel = db.tussenvoegsels.geefTekst(r.tussenvoegsel);
    uit.voornaam = db.voornamen.geefTekst(r.voornamen);
    // Call names and first names share one table, here as well as in the search and when storing.
    uit.roepnaam = db.voornamen.geefTekst(r.roepnaam);
    uit.geborenDatum = datum(r.geboorteDatum);
    uit.geborenPlaats = db.plaatsen.geefTekst(r.geboortePlaats);
    uit.doopDatum = datum(r.doopDatum);
    uit.doopPlaats = db.plaatsen.geefTekst(r.doopPlaats);
    uit.overlijdenDatum = datum(r.overlijdensDatum);
    uit.overlijdenPlaats = db.plaatsen.geefTekst(r.overlijdensPlaats);
    uit.begravenDatum = datum(r.begrafenisDatum);
    uit.begravenPlaats = db.plaatsen.geefTekst(r.begrafenisPlaats);
    // The sex is still -1 here, so isVolledig refuses these entries until the caller has filled it
    // in.
    return uit;
}

ClsPersoon zoekpersoon(ClsDatabase &db, const ClsKoppelInvoer &invoer) {
    // The table is taken as const: looking up a half-typed name is a search, unlike the storing in
    // leesPersoon.
    const auto aanvulling = [](const ClsBestandMetTekstrecords &tabel, const QString &tekst) {
        return tabel.zoekAanvulling(tekst.trimmed());
    };
    // Dates are read in the same way as in leesPersoon, so the list is positioned on the date that
    // would be stored.
    const auto datum = [](const QString &tekst) { return ClsDatum::leesTekst(tekst.trimmed(), true); };
    ClsPersoon probe;
    ClsPersoonRecord &r = probe.record;
    const QString code = invoer.code.trimmed();
    if (!code.isEmpty()) {
        // A code must match exactly. A half-typed one gives 0 instead of the id of a neighbouring
        // code.
        const auto gevonden = db.codes.zoekTekst(code);
        r.code = gevonden.gevonden ? gevonden.id : 0;
    }
    r.achternaam = aanvulling(db.achternamen, invoer.naam);
    r.tussenvoegsel = aanvulling(db.tussenvoegsels, invoer.tussenvoegsel);
    r.voornamen = aanvulling(db.voornamen, invoer.voornaam);
    r.roepnaam = aanvulling(db.voornamen, invoer.roepnaam);
    r.geboortePlaats = aanvulling(db.plaatsen, invoer.geborenPlaats);
    r.doopPlaats = aanvulling(db.plaatsen, invoer.doopPlaats);
    r.overlijdensPlaats = aanvulling(db.plaatsen, invoer.overlijdenPlaats);
    r.begrafenisPlaats = aanvulling(db.plaatsen, invoer.begravenPlaats);
    r.geboorteDatum = datum(invoer.geborenDatum);
    r.doopDatum = datum(invoer.doopDatum);
    r.overlijdensDatum = datum(invoer.overlijdenDatum);
    r.begrafenisDatum = datum(invoer.begravenDatum);
    return probe;
}

bool isVolledig(const ClsKoppelInvoer &invoer) {
    // Trimming makes a field of blanks count as empty. A particle, code, date or place alone is
    // not enough.
    const bool naam = !invoer.naam.trimmed().isEmpty() || !invoer.roepnaam.trimmed().isEmpty() ||
                      !invoer.voornaam.trimmed().isEmpty();
    return naam && invoer.geslacht >= 0 && invoer.geslacht <= 2;
}

void leesPersoon(ClsDatabase &db, const ClsKoppelInvoer &invoer, ClsPersoon &persoon) {
    ClsPersoonRecord &r = persoon.record;
    // Only a person without an id gets a new one; an existing person keeps its own and is
    // overwritten field by field.
    if (r.id == 0)
        r.id = db.nieuwPersoonId();
    const auto tekst = [](ClsBestandMetTekstrecords &tabel, const QString &t) {
        // The returned id replaces the old one in the record, also for a field that has been
        // cleared.
        return tabel.bewaarTekstrecord(0, t.trimmed(), true);
    };
    r.code = tekst(db.codes, invoer.code);
    r.achternaam = tekst(db.achternamen, invoer.naam);
    r.tussenvoegsel = tekst(db.tussenvoegsels, invoer.tussenvoegsel);
    r.roepnaam = tekst(db.voornamen, invoer.roepnaam);
    r.voornamen = tekst(db.voornamen, invoer.voornaam);
    r.geboortePlaats = tekst(db.plaatsen, invoer.geborenPlaats);
    r.overlijdensPlaats = tekst(db.plaatsen, invoer.overlijdenPlaats);
    r.doopPlaats = tekst(db.plaatsen, invoer.doopPlaats);
    r.begrafenisPlaats = tekst(db.plaatsen, invoer.begravenPlaats);
    const auto datum = [](const QString &t) { return ClsDatum::leesTekst(t.trimmed(), true); };
    r.geboorteDatum = datum(invoer.geborenDatum);
    r.overlijdensDatum = datum(invoer.overlijdenDatum);
    r.doopDatum = datum(invoer.doopDatum);
    r.begrafenisDatum = datum(invoer.begravenDatum);
    // The typed text counts, not the date read from it, so a death date that cannot be read still
    // marks the person as deceased. Baptism entries play no part.
    const bool doodsgegevens =
        !invoer.overlijdenDatum.trimmed().isEmpty() || !invoer.overlijdenPlaats.trimmed().isEmpty() ||
        !invoer.begravenDatum.trimmed().isEmpty() || !invoer.begravenPlaats.trimmed().isEmpty();
    r.zetVlag(ePersoonVlag::LevenloosGeboren, invoer.levenloos);
    r.zetVlag(ePersoonVlag::Prive, false);
    // The flag is written both ways: a burial place alone sets it, and with both boxes off and the
    // four fields empty it is cleared, even if the person had it before.
    r.zetVlag(ePersoonVlag::Overleden, invoer.levenloos || invoer.ovl || doodsgegevens);
    r.kleur = qint32(0xFF000008u); // the system's window-text colour
    // Relies on the 0..2 that isVolledig checks; an unset sex of -1 would be stored as 255.
    r.geslacht = quint8(invoer.geslacht);
}

// The result points into db, so it must not be kept longer than that database.
ClsBestandMetTekstrecords *tabelVanTag(ClsDatabase &db, qint32 tag) {
    switch (tag) {
    case 1:
        return &db.achternamen;
    case 2:
        return &db.tussenvoegsels;
    case 3:
        return &db.voornamen;
    case 4:
        return &db.plaatsen;
    case 5:
        return &db.bronnen;
    case 10:
        return &db.codes;
    default:
        return nullptr;
    }
}

} // namespace nsKoppelRegels
