// The NAME structure of a person: first names, surname and particle, call name, their sort-as
// texts, and prefixes, suffixes and aliases as facts.
#include "gedcom/ClsGedcom.h"

#include "gedcom/nsGedcomTagcodes.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

namespace T = nsGedcomTag;

namespace {
constexpr qint32 codeIndi = 77;
constexpr qint32 eigenaarPersoon = 1;
} // namespace

QString ClsGedcom::naamVorm(const QString &tekst) const {
    return naamOmzetten ? nsStringTool::naamHoofdletters(tekst) : tekst;
}

bool ClsGedcom::verwerkName(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    ClsPersoonRecord &r = persoon.record;
    // The first NAME that gives a surname wins whole; a later one is kept only as unsupported data.
    if (r.achternaam != 0 || !db)
        return nogNietIngelezen(persoon);
    QString achternaamTekst;
    if (!huidigeRegel.waarde.isEmpty()) {
        QString waarde = huidigeRegel.waarde;
        waarde.replace(u'~', u' ').replace(u'_', u' ');
        const qsizetype eerste = waarde.indexOf(u'/');
        const qsizetype tweede = eerste >= 0 ? waarde.indexOf(u'/', eerste + 1) : -1;
        if (eerste >= 0 && tweede >= 0) {
            r.voornamen = bewaar(db->voornamen, naamVorm(waarde.left(eerste).trimmed()));
            achternaamTekst = waarde.mid(eerste + 1, tweede - eerste - 1);
            bewaarAchternaam(persoon, achternaamTekst);
        } else if (eerste > 0) {
            r.voornamen = bewaar(db->voornamen, naamVorm(waarde.left(eerste).trimmed()));
        } else {
            achternaamTekst = waarde;
            bewaarAchternaam(persoon, achternaamTekst);
        }
    }
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        const QString waarde = huidigeRegel.waarde.trimmed();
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
            bewaarAchternaam(persoon, huidigeRegel.waarde);
            break;
        case T::Spfx:
            r.tussenvoegsel = bewaar(db->tussenvoegsels, waarde);
            verwijderTussenvoegsel(persoon, achternaamTekst);
            break;
        case T::Npfx: {
            ClsFeitRecord feit = maakFeit(nsFeitsoort::Predikaat, db->predikaten, naamVorm(waarde));
            db->voegFeitToe(r.id, eigenaarPersoon, feit, false);
            break;
        }
        case T::Nsfx: {
            ClsFeitRecord feit = maakFeit(nsFeitsoort::Titel, db->titels, naamVorm(waarde));
            db->voegFeitToe(r.id, eigenaarPersoon, feit, false);
            break;
        }
        case T::Alia: {
            ClsFeitRecord feit = maakFeit(nsFeitsoort::Categorie, db->categorieen, u"Alias"_qs);
            feit.notitie = bewaar(db->notities, naamVorm(waarde));
            db->voegFeitToe(r.id, eigenaarPersoon, feit, false);
            break;
        }
        case T::Surnas:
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
            r.notitie = meldNietOndersteund(codeIndi, r.notitie);
            break;
        }
    }
    return true;
}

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

void ClsGedcom::verwijderTussenvoegsel(ClsPersoon &persoon, const QString &achternaam) {
    ClsDatabase *db = database();
    if (persoon.record.tussenvoegsel == 0 || achternaam.isEmpty())
        return;
    const QString tussenvoegsel = db->tussenvoegsels.geefTekst(persoon.record.tussenvoegsel) + u' ';
    QString rest = achternaam;
    if (const qsizetype plek = rest.indexOf(tussenvoegsel); plek >= 0)
        rest.remove(plek, tussenvoegsel.size());
    persoon.record.achternaam = bewaar(db->achternamen, naamVorm(rest));
}
