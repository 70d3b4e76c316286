// The current person's text and choice fields by tag: names, places, dates, times, sources, notes,
// weights, the sex word, the computed texts and the three choice values.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsGetalconversie.h"
#include "templates/tokens/ClsSjabloonTokens.h"


namespace {

QString T(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Decides which record veldwaarde saves after a change and which check guards the writing.
enum class eRecord { Persoon, Geboorte, Overlijden, Relatie };
// Decides how typed text becomes a stored word in alsWoord and how it becomes text again in
// alsTekst.
enum class eSoort { Tekst, Datum, Tijd, Getal };

// The records one field may lie in, as the model holds them.
struct Doel {
    // References to the records of the model itself, so a value written through a Plek is at once
    // in the model. The object is made for one call and must not outlive those records.
    ClsPersoonRecord &p;
    ClsGeboorteRecord &g;
    ClsOverlijdenRecord &o;
    ClsRelatieRecord &r;
};

// Where a field lies: a stored word (text id, packed date or time in a word), a date, or a number.
struct Plek {
    // Exactly one of the three pointers is set, by the constructor that fits the type of the
    // field. The functions zet and lees depend on it: they test the first two and then use the
    // number without a test.
    quint32 *woord = nullptr;
    ClsDatum *datum = nullptr;
    qint32 *getal = nullptr;
    Plek(quint32 *w) : woord(w) {}
    Plek(ClsDatum *d) : datum(d) {}
    Plek(qint32 *g) : getal(g) {}
};

using Tabel = ClsBestandMetTekstrecords ClsDatabase::*;

// One row holds all that veldwaarde needs for a field, so an ordinary field is added with a row
// alone.
struct Veld {
    qint32 id;
    eRecord record;
    eSoort soort;
    Tabel tabel;     // text fields only
    bool overleden;  // a non-zero value sets the deceased flag
    // Finds the place of the field in the records it is given. The lambdas in the table capture
    // nothing, which is what lets them convert to this plain function pointer.
    Plek (*plek)(Doel &);
};

// For rows that hold no text. The table member is followed only for S::Tekst, so a text row must
// name a real one.
constexpr Tabel geen = nullptr;
using R = eRecord;
using S = eSoort;
using D = ClsDatabase;

// clang-format off
const Veld velden[] = {
    {106, R::Persoon, S::Tekst, &D::codes, false, [](Doel &d) { return Plek(&d.p.code); }},
    {3, R::Persoon, S::Tekst, &D::achternamen, false, [](Doel &d) { return Plek(&d.p.achternaam); }},
    {104, R::Persoon, S::Tekst, &D::tussenvoegsels, false, [](Doel &d) { return Plek(&d.p.tussenvoegsel); }},
    {105, R::Persoon, S::Tekst, &D::voornamen, false, [](Doel &d) { return Plek(&d.p.voornamen); }},
    {96, R::Persoon, S::Tekst, &D::voornamen, false, [](Doel &d) { return Plek(&d.p.roepnaam); }},
    {35, R::Persoon, S::Datum, geen, false, [](Doel &d) { return Plek(&d.p.geboorteDatum); }},
    {38, R::Persoon, S::Tekst, &D::plaatsen, false, [](Doel &d) { return Plek(&d.p.geboortePlaats); }},
    {17, R::Persoon, S::Datum, geen, false, [](Doel &d) { return Plek(&d.p.doopDatum); }},
    {18, R::Persoon, S::Tekst, &D::plaatsen, false, [](Doel &d) { return Plek(&d.p.doopPlaats); }},
    {75, R::Persoon, S::Datum, geen, true, [](Doel &d) { return Plek(&d.p.overlijdensDatum); }},
    {77, R::Persoon, S::Tekst, &D::plaatsen, true, [](Doel &d) { return Plek(&d.p.overlijdensPlaats); }},
    {9, R::Persoon, S::Datum, geen, true, [](Doel &d) { return Plek(&d.p.begrafenisDatum); }},
    {10, R::Persoon, S::Tekst, &D::plaatsen, true, [](Doel &d) { return Plek(&d.p.begrafenisPlaats); }},
    {69, R::Persoon, S::Tekst, &D::notities, false, [](Doel &d) { return Plek(&d.p.notitie); }},
    {70, R::Persoon, S::Tekst, &D::notities, false, [](Doel &d) { return Plek(&d.p.geboorteNotitie); }},
    {72, R::Persoon, S::Tekst, &D::notities, true, [](Doel &d) { return Plek(&d.p.overlijdensNotitie); }},
    {263, R::Persoon, S::Tekst, &D::notities, false, [](Doel &d) { return Plek(&d.p.toestemmingNotitie); }},
    {259, R::Persoon, S::Tekst, &D::uitzoeken, false, [](Doel &d) { return Plek(&d.p.uitzoeken1); }},
    {260, R::Persoon, S::Tekst, &D::uitzoeken, false, [](Doel &d) { return Plek(&d.p.uitzoeken2); }},
    {261, R::Persoon, S::Tekst, &D::uitzoeken, false, [](Doel &d) { return Plek(&d.p.uitzoeken3); }},

    {2, R::Geboorte, S::Datum, geen, false, [](Doel &d) { return Plek(&d.g.aangifteDatum); }},
    {36, R::Geboorte, S::Getal, geen, false, [](Doel &d) { return Plek(&d.g.gewicht); }},
    {37, R::Geboorte, S::Getal, geen, false, [](Doel &d) { return Plek(&d.g.lengte); }},
    {39, R::Geboorte, S::Tijd, geen, false, [](Doel &d) { return Plek(&d.g.geboorteTijd); }},
    {1, R::Geboorte, S::Tekst, &D::bronnen, false, [](Doel &d) { return Plek(&d.g.aangifteBron); }},
    {34, R::Geboorte, S::Tekst, &D::bronnen, false, [](Doel &d) { return Plek(&d.g.geboorteBron); }},
    {16, R::Geboorte, S::Tekst, &D::bronnen, false, [](Doel &d) { return Plek(&d.g.doopBron); }},

    {78, R::Overlijden, S::Tijd, geen, true, [](Doel &d) { return Plek(&d.o.overlijdensTijd); }},
    {114, R::Overlijden, S::Datum, geen, true, [](Doel &d) { return Plek(&d.o.aangifteDatum); }},
    {76, R::Overlijden, S::Tekst, &D::oorzakenOverlijden, true, [](Doel &d) { return Plek(&d.o.oorzaak); }},
    {74, R::Overlijden, S::Tekst, &D::bronnen, true, [](Doel &d) { return Plek(&d.o.overlijdensBron); }},
    {8, R::Overlijden, S::Tekst, &D::bronnen, true, [](Doel &d) { return Plek(&d.o.begrafenisBron); }},
    {115, R::Overlijden, S::Tekst, &D::bronnen, true, [](Doel &d) { return Plek(&d.o.aangifteBron); }},

    {274, R::Relatie, S::Datum, geen, false, [](Doel &d) { return Plek(&d.r.ondertrouwDatum); }},
    {275, R::Relatie, S::Tekst, &D::plaatsen, false, [](Doel &d) { return Plek(&d.r.ondertrouwPlaats); }},
    {276, R::Relatie, S::Tekst, &D::bronnen, false, [](Doel &d) { return Plek(&d.r.ondertrouwBron); }},
    {89, R::Relatie, S::Datum, geen, false, [](Doel &d) { return Plek(&d.r.relatieDatum); }},
    {93, R::Relatie, S::Tekst, &D::plaatsen, false, [](Doel &d) { return Plek(&d.r.relatiePlaats); }},
    {273, R::Relatie, S::Tekst, &D::bronnen, false, [](Doel &d) { return Plek(&d.r.relatieBron); }},
    {131, R::Relatie, S::Datum, geen, false, [](Doel &d) { return Plek(&d.r.kerkelijkDatum); }},
    {132, R::Relatie, S::Tekst, &D::plaatsen, false, [](Doel &d) { return Plek(&d.r.kerkelijkPlaats); }},
    {133, R::Relatie, S::Tekst, &D::bronnen, false, [](Doel &d) { return Plek(&d.r.kerkelijkBron); }},
    {283, R::Relatie, S::Datum, geen, false, [](Doel &d) { return Plek(&d.r.scheidingDatum); }},
    {284, R::Relatie, S::Tekst, &D::plaatsen, false, [](Doel &d) { return Plek(&d.r.scheidingPlaats); }},
    {279, R::Relatie, S::Tekst, &D::redenenScheiding, false, [](Doel &d) { return Plek(&d.r.scheidingReden); }},
    {280, R::Relatie, S::Tekst, &D::bronnen, false, [](Doel &d) { return Plek(&d.r.scheidingBron); }},
    {71, R::Relatie, S::Tekst, &D::notities, false, [](Doel &d) { return Plek(&d.r.notitie); }},
};
// clang-format on

const Veld *zoekVeld(qint32 id) {
    // Ids must be unique in the table, as the first match wins. An unknown id gives null, for
    // which veldwaarde returns an empty text.
    for (const Veld &v : velden)
        if (v.id == id)
            return &v;
    return nullptr;
}

// The stored form of the typed value; a number that is no whole number raises.
quint32 alsWoord(ClsDatabase &db, const Veld &v, const QString &waarde) {
    switch (v.soort) {
    case S::Tekst:
        // The text goes into the table of the field and the word is the id of that text, not the
        // text itself.
        return (db.*v.tabel).bewaarTekstrecord(0, waarde, true);
    case S::Datum:
        return ClsDatum::leesTekst(waarde, true).waarde();
    case S::Tijd: {
        ClsTijd t;
        t.leesTekst(waarde);
        return t.waarde();
    }
    case S::Getal:
        // Empty input is stored as 0 and alsTekst shows 0 as empty, so clearing a number works
        // both ways. A negative number keeps its bits in the unsigned word and zet turns it back.
        return waarde.isEmpty() ? 0 : quint32(nsGetalconversie::alsGeheelGetal(waarde));
    }
    return 0;
}

// Counterpart of lees: both pass the value as one unsigned word, whatever type the field has, so
// the caller needs no case for each type.
void zet(const Plek &plek, quint32 woord) {
    if (plek.woord)
        *plek.woord = woord;
    else if (plek.datum)
        *plek.datum = ClsDatum::vanWaarde(woord);
    else
        *plek.getal = qint32(woord);
}

quint32 lees(const Plek &plek) {
    return plek.woord ? *plek.woord : plek.datum ? plek.datum->waarde() : quint32(*plek.getal);
}

QString alsTekst(ClsDatabase &db, const Veld &v, quint32 woord) {
    switch (v.soort) {
    case S::Tekst:
        return (db.*v.tabel).geefTekst(woord);
    case S::Datum:
        return ClsDatum::vanWaarde(woord).alsTekst(eDatumStijl::Numeriek, false, true);
    case S::Tijd:
        return ClsTijd::vanWaarde(woord).alsTekst(1);
    case S::Getal:
        // A number of 0 means not filled in and is shown as nothing: "3500" comes back as "3500",
        // an empty text as an empty text.
        return woord == 0 ? QString() : QString::number(qint32(woord));
    }
    return {};
}

constexpr qint32 kTitel = 21;       // _PHOTTITL
constexpr qint32 kGeslacht = 46;    // _SEX
constexpr qint32 kLeeftijd = 57;    // _AGE
constexpr qint32 kEigenId = 179;    // _CODEINTE
constexpr qint32 kReden = 463;      // _PRIVREAS
constexpr qint32 kAanvulling = 503; // _MHVLAD
constexpr qint32 kKleur = 462;      // _PERSCOLO
constexpr qint32 kMatches = 504;    // _MHALL
constexpr qint32 kGebeurtenis = 593; // _PHOTEVNT
// Unlike the ids above this one also has a row in the field table. It is named here because
// veldwaarde copies the birth time to the person record as well.
constexpr qint32 kGeboorteTijd = 39; // _BIRTTIME

} // namespace

// Stricter than the test for the other fields: zetten must be exactly 1, a relation must be
// selected and it must not be a shortened one. Saving a shortened record would put its reduced
// values over the full ones in the database.
bool ClsPersoonHoofdvenster::relatieSchrijfbaar(quint8 zetten) const {
    // For a negative index this becomes a very large number, but it is used only after the test on
    // the index itself.
    const auto i = std::size_t(geselecteerdePartnerIndex);
    return zetten == 1 && !persoonVerborgen && geselecteerdePartnerIndex >= 0 &&
           !(i < relatieIngekort.size() && relatieIngekort[i]);
}

// Reads each relation anew from the database and marks those whose record in the model differs
// from it. The result has one entry for each relation, in the same order, for relatieSchrijfbaar
// to look up.
std::vector<bool> ClsPersoonHoofdvenster::ingekorteRelaties(ClsDatabase &db, const ClsPersoonKoppelingen &partners,
                                                            const std::vector<ClsRelatieMetGetuigen> &relaties) {
    std::vector<bool> ingekort(relaties.size(), false);
    // Partner i gives the id of relation i. A relation beyond the end of the partners can't be
    // looked up and stays marked as not shortened.
    for (std::size_t i = 0; i < relaties.size() && i < partners.size(); ++i) {
        ClsRelatieRecord vol(0);
        // The fresh record starts with the two person ids of the record it will be compared with.
        vol.persoon1 = relaties[i].relatie.persoon1;
        vol.persoon2 = relaties[i].relatie.persoon2;
        db.leesRelatie(partners[i].koppeling.relatieId, vol, false);
        ingekort[i] = !relatieRecordsGelijk(vol, relaties[i].relatie);
    }
    return ingekort;
}

// Reads a field or, with zetten not 0, writes it first. A few tags are handled in the switch; the
// others are found in the field table and share one path: find the place, convert, store, save the
// record, read back.
QString ClsPersoonHoofdvenster::veldwaarde(quint8 zetten, const QString &tag, const QString &waarde) {
    // The database must be open here, as the pointer is followed without a test.
    ClsDatabase &db = *actieveDatabase.load();
    const qint32 id = ClsSjabloonTokens::zoekTokenId(tag);
    // For a hidden person a write turns into a plain read, without an error.
    const bool schrijven = zetten != 0 && !persoonVerborgen;
    switch (id) {
    case kTitel:
        return materiaalTitel(schrijven ? zetten : 0, waarde);
    case kGeslacht:
        if (schrijven) {
            // The word is compared in the current language: the word for woman gives 0, that for
            // man 1 and anything else 2. The return below uses the same codes.
            persoon.record.geslacht = waarde == T("Vrouw") ? 0 : waarde == T("Man") ? 1 : 2;
            // The saved copy and the changed person go in together, so bewaardePersoon must still
            // hold the state from before the change at this point.
            db.schrijfPersoon(bewaardePersoon, persoon, true);
        }
        return persoon.record.geslacht == 1 ? T("Man") : persoon.record.geslacht == 2 ? T("M/V") : T("Vrouw");
    case kLeeftijd:
        return ClsPersoonRecord::leeftijd(persoon.record, false);
    case kEigenId:
        return QString::number(persoon.recordId());
    case kReden: {
        // The temporary privacy mode lasts until the end of this block, so it covers both the
        // check and the reading of its reason.
        const ClsTijdelijkePrivacyModus filter(0);
        // The answer itself isn't used; the call is made for the reason that is read from the
        // person next.
        db.magPubliceren(persoon, false);
        return persoon.publicatieReden;
    }
    case kAanvulling:
        if (schrijven) {
            // Only the lowest eight bits are kept, as the field is one byte: 260 would be stored
            // as 4.
            persoon.record.aanvullingen = quint8(nsGetalconversie::alsGeheelGetal(waarde) & 0xFF);
            db.schrijfPersoon(bewaardePersoon, persoon, true);
        }
        return waarde;
    default:
        break;
    }
    const Veld *v = zoekVeld(id);
    if (!v)
        return {};
    const bool relatie = v->record == R::Relatie;
    // Must come before the record is picked below, where a negative index would point outside
    // relaties.
    if (relatie && geselecteerdePartnerIndex < 0)
        return {};
    // The empty relation only fills the reference for fields of the other records, whose rows in
    // the table don't touch it.
    ClsRelatieRecord &r = relatie ? relaties[std::size_t(geselecteerdePartnerIndex)].relatie : legeRelatie;
    Doel doel{persoon.record, geboorte, overlijden, r};
    const Plek plek = v->plek(doel);
    if (relatie ? relatieSchrijfbaar(zetten) : schrijven) {
        const quint32 woord = alsWoord(db, *v, waarde); // raises before anything changed
        zet(plek, woord);
        // The flag is only set here and never cleared: emptying the date of death leaves the
        // person marked as deceased.
        if (v->overleden && woord != 0)
            persoon.record.zetVlag(ePersoonVlag::Overleden, true);
        switch (v->record) {
        case R::Persoon:
            db.schrijfPersoon(bewaardePersoon, persoon, true);
            break;
        case R::Geboorte:
            db.schrijfGeboorte(geboorte);
            // The birth time is kept in two records. The one in the person must follow, and the
            // person is then saved as well.
            if (id == kGeboorteTijd) {
                persoon.record.geboorteTijd = ClsTijd::vanWaarde(geboorte.geboorteTijd);
                db.schrijfPersoon(bewaardePersoon, persoon, true);
            }
            break;
        case R::Overlijden:
            db.schrijfOverlijden(overlijden);
            // A death field may just have set the deceased flag in the person record, so that
            // record is saved too.
            db.schrijfPersoon(bewaardePersoon, persoon, true);
            break;
        case R::Relatie:
            db.schrijfRelatie(r, true);
            break;
        }
    }
    // Converts the stored word back to text, also after a write, so the caller gets the field as
    // it was understood, for example a typed date in the numeric style.
    return alsTekst(db, *v, lees(plek));
}

// The way in for an edit of one field: it writes and then makes the changed person the saved state
// for the next edit.
QString ClsPersoonHoofdvenster::zetVeldwaarde(const QString &tag, const QString &waarde) {
    const QString uit = veldwaarde(1, tag, waarde);
    // Only after the write, which still needs the old copy. If the conversion raises, this line
    // isn't reached and the copy stays as it was.
    bewaardePersoon = persoon;
    return uit;
}

// Works as veldwaarde does, for values that are numbers. An unknown tag gives 0.
qint32 ClsPersoonHoofdvenster::keuzewaarde(quint8 zetten, const QString &tag, qint32 waarde) {
    ClsDatabase &db = *actieveDatabase.load();
    const bool schrijven = zetten != 0 && !persoonVerborgen;
    switch (ClsSjabloonTokens::zoekTokenId(tag)) {
    case kKleur:
        if (schrijven) {
            persoon.record.kleur = waarde;
            db.schrijfPersoon(bewaardePersoon, persoon, true);
        }
        return persoon.record.kleur;
    case kMatches:
        if (schrijven) {
            persoon.record.aantalMatches = waarde;
            db.schrijfPersoon(bewaardePersoon, persoon, true);
        }
        return persoon.record.aantalMatches;
    case kGebeurtenis: {
        // Only an index of both choice lists: another value would read past their ends.
        const std::size_t n = std::min(fotoGebeurtenisCodes.size(), fotoGebeurtenisIds.size());
        // Nothing is written without a selected media row, as the link would otherwise be built
        // from the shared empty row.
        if (schrijven && waarde >= 0 && std::size_t(waarde) < n && &geselecteerdMateriaal() != &legeMateriaalRij) {
            ClsMateriaalJoinRecord k = materiaalKoppeling(geselecteerdMateriaal(), persoonId);
            // Code and id are taken at the same index, so the two lists must stay in the same
            // order.
            k.gebeurteniscode = fotoGebeurtenisCodes[std::size_t(waarde)];
            k.gebeurtenisId = fotoGebeurtenisIds[std::size_t(waarde)];
            db.materiaalkoppelingen.wijzigJoinrecord(k);
            // The groups are brought up to date after the link has been saved, so that they can
            // take the new event into account.
            db.werkGroepenBijVoorPersoon(persoon);
        }
        // Gives back the index it was given, also when it was refused, so the result doesn't tell
        // whether anything was stored.
        return waarde;
    }
    default:
        return 0;
    }
}

qint32 ClsPersoonHoofdvenster::zetKeuzewaarde(const QString &tag, qint32 waarde) {
    const qint32 uit = keuzewaarde(1, tag, waarde);
    // As in zetVeldwaarde, the copy is renewed only after the write that compares with it.
    bewaardePersoon = persoon;
    return uit;
}
