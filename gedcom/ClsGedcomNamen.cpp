// The NAME structure of a person: first names, surname and particle, call name, their sort-as
// texts, and prefixes, suffixes and aliases as facts.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsTussenvoegsel.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

namespace T = nsGedcomTag;

namespace {
// Tildes and underscores stand for blanks in a name's parts.
QString metSpaties(QString tekst) {
    // "Jan~Piet" and "Jan_Piet" both become "Jan Piet".
    return tekst.replace(u'~', u' ').replace(u'_', u' ');
}
} // namespace

// Changes the capitals only when naamOmzetten is set; otherwise the text stays as written.
QString ClsGedcom::naamVorm(const QString &tekst) const {
    return naamOmzetten ? nsStringTool::naamHoofdletters(tekst) : tekst;
}

// Splits the NAME value first and then lets the lines below it refine the result, so a GIVN or
// SURN line replaces what the value gave. Each part is stored as a text id in the person's record;
// prefixes, suffixes and aliases become facts instead.
bool ClsGedcom::verwerkName(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    ClsPersoonRecord &r = persoon.record;
    // The first NAME that gives a surname wins whole; a later one is kept only as unsupported data.
    if (r.achternaam != 0 || !db)
        return nogNietIngelezen(persoon);
    // What follows the surname ("Jan /Smit/ jr.") is a suffix, kept as NSFX keeps one.
    QString achtervoegsel;
    if (!huidigeRegel.waarde.isEmpty()) {
        const QString waarde = metSpaties(huidigeRegel.waarde);
        // For "Jan /Smit/ jr." the slashes are at 4 and 9: the first 4 characters give "Jan", the
        // 4 from position 5 give "Smit", and the rest is the suffix "jr.".
        const qsizetype eerste = waarde.indexOf(u'/');
        const qsizetype tweede = eerste >= 0 ? waarde.indexOf(u'/', eerste + 1) : -1;
        if (eerste >= 0 && tweede >= 0) {
            r.voornamen = bewaar(db->voornamen, naamVorm(waarde.left(eerste).trimmed()));
            bewaarAchternaam(persoon, waarde.mid(eerste + 1, tweede - eerste - 1));
            achtervoegsel = waarde.mid(tweede + 1).trimmed();
        } else if (eerste > 0) {
            // With a single slash only the first names are taken. The surname stays open, so a
            // SURN line below or a later NAME can still give it.
            r.voornamen = bewaar(db->voornamen, naamVorm(waarde.left(eerste).trimmed()));
        } else {
            // Without slashes the whole value, such as "Jan Smit", is treated as the surname.
            bewaarAchternaam(persoon, waarde);
        }
    }
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        const QString waarde = huidigeRegel.waarde.trimmed();
        // Builds a fact of the given kind with its text stored in the table that belongs to that
        // kind; the caller may still add a note before handing it to the database.
        const auto maakFeit = [&](qint32 soort, ClsBestandMetTekstrecords &tabel, const QString &tekst) {
            ClsFeitRecord feit;
            feit.soort = soort;
            feit.waarde = bewaar(tabel, tekst);
            return feit;
        };
        switch (code) {
        case T::Givn:
            r.voornamen = bewaar(db->voornamen, naamVorm(waarde));
            break;
        case T::Nick:
        case T::Fore:
            r.roepnaam = bewaar(db->voornamen, naamVorm(waarde));
            break;
        case T::Surn:
            bewaarAchternaam(persoon, metSpaties(huidigeRegel.waarde));
            break;
        case T::Spfx:
            // Must be stored before the next call, which compares the particle in the record with
            // the start of the surname.
            r.tussenvoegsel = bewaar(db->tussenvoegsels, waarde);
            verwijderTussenvoegsel(persoon);
            break;
        case T::Npfx: {
            ClsFeitRecord feit = maakFeit(nsFeitsoort::Predikaat, db->predikaten, naamVorm(waarde));
            db->voegFeitToe(r.id, eigenaarPersoon, feit, false);
            break;
        }
        case T::Nsfx: {
            // The same suffix in the NAME value and an NSFX line is one title.
            if (waarde.compare(achtervoegsel, Qt::CaseInsensitive) == 0)
                achtervoegsel.clear();
            voegTitelToe(persoon, waarde);
            break;
        }
        case T::Alia: {
            // An alias has no field of its own: it becomes a category fact named Alias, with the
            // name itself in the note.
            ClsFeitRecord feit = maakFeit(nsFeitsoort::Categorie, db->categorieen, u"Alias"_qs);
            feit.notitie = bewaar(db->notities, naamVorm(waarde));
            db->voegFeitToe(r.id, eigenaarPersoon, feit, false);
            break;
        }
        case T::Surnas:
            // The sort-as texts are set on the part the record holds at this moment, so they
            // follow the name part they belong to.
            zetSorteerAls(db->achternamen, r.achternaam, naamVorm(waarde));
            break;
        case T::Namefiras:
            zetSorteerAls(db->voornamen, r.voornamen, naamVorm(waarde));
            break;
        case T::Nickas:
            zetSorteerAls(db->voornamen, r.roepnaam, naamVorm(waarde));
            break;
        case T::Nameprefas:
        case T::Spfxas:
            zetSorteerAls(db->tussenvoegsels, r.tussenvoegsel, waarde);
            break;
        default:
            r.notitie = meldNietOndersteund(T::Indi, r.notitie);
            break;
        }
    }
    // Only after all lines is it known whether an NSFX line repeated the suffix: "Jr." there
    // clears "jr." here, as case is ignored, and one title remains.
    if (!achtervoegsel.isEmpty())
        voegTitelToe(persoon, achtervoegsel);
    return true;
}

void ClsGedcom::voegTitelToe(ClsPersoon &persoon, const QString &titel) {
    ClsDatabase *db = database();
    ClsFeitRecord feit;
    feit.soort = nsFeitsoort::Titel;
    feit.waarde = bewaar(db->titels, naamVorm(titel));
    db->voegFeitToe(persoon.record.id, eigenaarPersoon, feit, false);
}

// Stores a surname, with its particle apart when voorvoegselApart is set. An empty part leaves the
// record's field alone, so a surname without particle does not erase one found earlier. With
// naamOmzetten the particle goes to lower case, "Van" to "van", while the surname follows
// naamVorm.
void ClsGedcom::bewaarAchternaam(ClsPersoon &persoon, const QString &tekst) {
    ClsDatabase *db = database();
    QString achternaam = tekst, tussenvoegsel;
    if (voorvoegselApart)
        ClsDatabase::splitsTussenvoegsel(tekst, achternaam, tussenvoegsel);
    if (!achternaam.isEmpty())
        persoon.record.achternaam = bewaar(db->achternamen, naamVorm(achternaam));
    if (!tussenvoegsel.isEmpty())
        persoon.record.tussenvoegsel =
            bewaar(db->tussenvoegsels, naamOmzetten ? tussenvoegsel.toLower() : tussenvoegsel);
}

void ClsGedcom::verwijderTussenvoegsel(ClsPersoon &persoon) {
    // The particle may also stand in the slashes (/van Dam/, /d'Este/): it is kept once.
    ClsDatabase *db = database();
    ClsPersoonRecord &r = persoon.record;
    // Both parts are needed for the comparison.
    if (r.tussenvoegsel == 0 || r.achternaam == 0)
        return;
    const QString achternaam = db->achternamen.geefTekst(r.achternaam);
    const qsizetype lengte =
        nsTussenvoegsel::lengteAanBegin(achternaam, db->tussenvoegsels.geefTekst(r.tussenvoegsel));
    // With particle "van", surname "van Dam" becomes "Dam". A surname that does not begin with the
    // particle (length 0), or that consists of nothing else, is left as it is, so the person never
    // loses the surname here.
    if (const QString rest = achternaam.mid(lengte).trimmed(); lengte > 0 && !rest.isEmpty())
        r.achternaam = bewaar(db->achternamen, rest);
}
