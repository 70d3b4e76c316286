// The attributes and events of a person that become facts (OCCU, RELI, EDUC, TITL, PROP, EVEN,
// IMMI, EMIG, NATU, _MENT), and the EVEN of a family: one fact for each partner.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomFeitvormen.h"
#include "gedcom/nsGedcomFeitwaarde.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

using nsGedcomTekst::vertaal;
namespace T = nsGedcomTag;

namespace {
// These four are the tag codes of the sort lines under OCCU, RELI, PROP and EDUC. verwerkTekstfeit
// and verwerkProp compare the code of a sub-line with them, so each has to equal the tagcode that
// the reader gives that line; otherwise the line ends up in the note as unsupported.
constexpr qint32 Occuas = 196;
constexpr qint32 Relias = 197;
constexpr qint32 Propas = 200;
constexpr qint32 Educas = 201;

bool isGelijk(const QString &a, const char16_t *b) {
    return nsStringTool::isGelijk(a, b, nsStringTool::kNegeerHoofdletters);
}

// Only the kind is set here; the other fields keep the record's defaults. leesFeit takes a date
// field of 0 as not yet filled.
ClsFeitRecord nieuwFeit(qint32 soort) {
    ClsFeitRecord feit;
    feit.soort = soort;
    return feit;
}
} // namespace

// Reads the sub-lines of the current line into feit. The callback eigen sees each one first and
// returns true for what it has dealt with; the rest goes through the general rules, and what those
// do not take is kept in the note as unsupported. The flags in regels switch the date and CAUS
// branches on and a null plaatsLabel switches PLAC off, so a line whose branch is off goes to the
// note as well.
void ClsGedcom::leesFeit(ClsFeitRecord &feit, const Feitregels &regels, const std::function<bool(qint32)> &eigen) {
    ClsDatabase *db = database();
    // Taken before the walk, because volgendOnderdeel puts the next line in huidigeRegel.
    const quint32 niveau = huidigeRegel.niveau;
    const QStringView ouderTag = regels.ouderTag ? QStringView(regels.ouderTag) : QStringView();
    OpenNotitie notitie(*this, feit.notitie);
    while (volgendOnderdeel(niveau)) {
        const qint32 code = huidigeRegel.tagcode;
        // The function may be empty: verwerkVerhuizing passes nullptr and leaves its lines to the
        // rules below.
        if (eigen && eigen(code))
            continue;
        if (regels.datum && code == T::Date) {
            // A fact keeps its first dates; a later line that says others stays in the note.
            const auto ander = [](quint32 veld, ClsDatum datum) {
                // A conflict needs a stored date and a new one that is not empty and differs.
                // After a first DATE with only a begin, a second with the same begin and an end is
                // no conflict: the begin matches, and einddatum is still 0 and gets filled below.
                // A second with another begin is one: the stored begin stays and the line goes to
                // the note.
                return veld != 0 && !datum.isLeeg() && datum.waarde() != veld;
            };
            const bool tweede =
                ander(feit.begindatum, huidigeRegel.datum1) || ander(feit.einddatum, huidigeRegel.datum2);
            if (feit.begindatum == 0)
                feit.begindatum = huidigeRegel.datum1.waarde();
            if (feit.einddatum == 0)
                feit.einddatum = huidigeRegel.datum2.waarde();
            feit.notitie = tweede ? bewaarTweedeDatum(feit.notitie, nsGedcomNotitieregels::feit)
                                  : meldOnleesbareDatum(feit.notitie);
        } else if (regels.datum && code == T::PrivateDate) {
            // Unlike DATE, this line replaces both dates, also those an earlier line gave.
            feit.begindatum = huidigeRegel.datum1.waarde();
            feit.einddatum = huidigeRegel.datum2.waarde();
            feit.notitie = meldOnleesbareDatum(feit.notitie);
        } else if (code == T::Note && db) {
            feit.notitie = voegRegelAanNotitieToe(feit.notitie, leesNotitie(), QString());
        } else if (code == T::Sour && db) {
            leesGebeurtenisbron(feit.bron, feit.notitie, nsGedcomNotitieregels::feit);
        } else if (regels.caus && code == T::Caus) {
            feit.notitie =
                voegRegelAanNotitieToe(feit.notitie, vertaal("Aanleiding") + u": "_qs + huidigeRegel.waarde, QString());
        } else if (regels.plaatsLabel && code == T::Plac) {
            // The place becomes a line of the note with its label in front: PLAC Leiden under IMMI
            // gives "Aankomstplaats: Leiden", with the label translated.
            feit.notitie = voegRegelAanNotitieToe(
                feit.notitie, vertaal(regels.plaatsLabel) + u": "_qs + huidigeRegel.waarde, QString());
        } else {
            feit.notitie = meldNietOndersteund(regels.ouderCode, ouderTag, feit.notitie);
        }
    }
}

// Stores the fact and then passes its id on to a media link. That link was made while the
// sub-lines were read, when the fact was not stored yet and had no id, so it carries event id 0
// until now. Without a person id nothing is stored.
void ClsGedcom::voegFeitMetMateriaalToe(quint32 persoonId, quint32 materiaalId, ClsFeitRecord &feit) {
    ClsDatabase *db = database();
    if (!db || persoonId == 0)
        return;
    db->voegFeitToe(persoonId, eigenaarPersoon, feit, false);
    if (materiaalId == 0 || feit.id == 0)
        return;
    // Only the fact's last media gets its id: the others keep event id 0.
    const ClsMateriaalJoinRecord sleutel(persoonId, eigenaarPersoon, materiaalId,
                                         qint32(eObjectsoort::Materiaal));
    // Only a link this fact made: one that another event holds stays with it.
    if (std::optional<ClsMateriaalJoinRecord> koppeling = db->zoekMateriaalkoppeling(sleutel);
        koppeling && koppeling->gebeurteniscode == 164 && koppeling->gebeurtenisId == 0) {
        // For a fact that got id 57 and media 12, the link with code 164 and event id 0 now gets
        // event id 57.
        koppeling->gebeurtenisId = qint32(feit.id);
        db->wijzigMateriaalkoppeling(*koppeling);
    }
}

// Takes a media line under a fact and returns true for it even when no media came of it, so that
// the line is not reported as unsupported too. The link is made with code 164 and event id 0, the
// pair that voegFeitMetMateriaalToe looks for later: a change here has to be made there as well.
bool ClsGedcom::leesFeitObje(qint32 code, ClsPersoon &persoon, ClsFeitRecord &feit, quint32 &materiaal,
                             qint32 ouderCode) {
    if (code != T::Obje && code != T::PrivateObje)
        return false;
    // Only an id other than 0 replaces the last one: media 12, then 15, then one that gives 0
    // leaves 15.
    if (const quint32 id = verwerkGebeurtenisObje(persoon, 164, 0, feit.notitie, ouderCode, {}))
        materiaal = id;
    return true;
}

// This handler and the next three differ only in their arguments: the kind of fact, the code named
// as parent of an unsupported sub-line, and the code of the sort line.
bool ClsGedcom::verwerkOccu(ClsPersoon &persoon, qint32) {
    return verwerkTekstfeit(persoon, nsFeitsoort::Beroep, 96, Occuas);
}
bool ClsGedcom::verwerkReli(ClsPersoon &persoon, qint32) {
    return verwerkTekstfeit(persoon, nsFeitsoort::Religie, 112, Relias);
}
bool ClsGedcom::verwerkEduc(ClsPersoon &persoon, qint32) {
    return verwerkTekstfeit(persoon, nsFeitsoort::Opleiding, 53, Educas);
}
bool ClsGedcom::verwerkTitl(ClsPersoon &persoon, qint32) {
    return verwerkTekstfeit(persoon, nsFeitsoort::Titel, T::Titl, T::Titlas);
}

// The form of the kind says which text table and which field of the fact hold the value, so one
// body serves several kinds. soort has to be a kind that vormVan knows, as its result is used at
// once.
bool ClsGedcom::verwerkTekstfeit(ClsPersoon &persoon, qint32 soort, qint32 ouderCode, qint32 sorteerCode) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    const nsGedcomFeitvormen::Feitvorm &vorm = *nsGedcomFeitvormen::vormVan(soort);
    ClsBestandMetTekstrecords &tabel = db->*vorm.tabel;
    ClsFeitRecord feit = nieuwFeit(soort);
    // Stored before the sub-lines are read: the sort line needs the stored value, and the walk
    // replaces huidigeRegel.
    feit.*vorm.veld = bewaar(tabel, huidigeRegel.waarde);
    quint32 materiaal = 0;
    leesFeit(feit, {ouderCode, nullptr, true, true, "Plaats"}, [&](qint32 code) {
        if (leesFeitObje(code, persoon, feit, materiaal, ouderCode))
            return true;
        if (code == sorteerCode) {
            zetSorteerAls(tabel, feit.*vorm.veld, huidigeRegel.waarde);
            return true;
        }
        // The TYPE of a title is passed over: the tag alone says the kind.
        return soort == nsFeitsoort::Titel && code == T::Type;
    });
    voegFeitMetMateriaalToe(persoon.record.id, materiaal, feit);
    return true;
}

// A PROP starts as the kind Heerlijkheid and stays so only if a TYPE line names that type, in
// capitals or not. Otherwise it becomes a category fact for PROP, with the line's own value in the
// note.
bool ClsGedcom::verwerkProp(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsFeitRecord feit = nieuwFeit(nsFeitsoort::Heerlijkheid);
    // The value and the line number are copied because the walk replaces huidigeRegel, while both
    // are still needed during or after it.
    const QString waarde = huidigeRegel.waarde;
    const quint32 regelnummer = huidigeRegel.regelnummer;
    bool heerlijkheid = false;
    quint32 materiaal = 0;
    // Open over the value's line too, so that the note is stored once.
    OpenNotitie notitie(*this, feit.notitie);
    leesFeit(feit, {107, nullptr, true, true, "Plaats"}, [&](qint32 code) {
        if (leesFeitObje(code, persoon, feit, materiaal, 107))
            return true;
        if (code == T::Type) {
            if (isGelijk(huidigeRegel.waarde, nsGedcomFeitvormen::vormVan(nsFeitsoort::Heerlijkheid)->type)) {
                heerlijkheid = true;
                // What is stored is the value of the PROP line, not that of the TYPE line: the
                // TYPE only decides in which table it goes.
                feit.waarde = bewaar(db->heerlijkheden, waarde);
            } else if (!huidigeRegel.waarde.trimmed().isEmpty()) {
                // What kind of property the fact's category does not say: its note does.
                feit.notitie = bewaarSoort(feit.notitie, nsGedcomNotitieregels::feit);
            }
            return true;
        }
        if (code != Propas)
            return false;
        // The sort key belongs to an entry of heerlijkheden, and feit.waarde refers to one only
        // once the TYPE line has been read.
        if (heerlijkheid)
            zetSorteerAls(db->heerlijkheden, feit.waarde, huidigeRegel.waarde);
        return true;
    });
    if (!heerlijkheid) {
        // The kind is changed first, because bewaarFeitwaarde returns at once for a fact that is
        // not a category.
        feit.soort = nsFeitsoort::Categorie;
        feit.waarde = bewaar(db->categorieen, QString::fromUtf16(nsGedcomFeitvormen::categorieVanTag(u"PROP")));
        bewaarFeitwaarde(feit, waarde, regelnummer);
    }
    // Closed before the fact is stored, because the fact goes to the database with the note that
    // feit holds at that moment.
    notitie.sluit();
    voegFeitMetMateriaalToe(persoon.record.id, materiaal, feit);
    return true;
}

// Shared by the EVEN of a person and that of a family. The caller has to test database() first, as
// it is used here right away. For a family persoon is null: its media lines then fall to the
// general rules as unsupported, and materiaal keeps the value the caller gave it.
ClsFeitRecord ClsGedcom::leesEvenFeit(ClsPersoon *persoon, quint32 &materiaal) {
    ClsDatabase *db = database();
    ClsFeitRecord feit = nieuwFeit(nsFeitsoort::Categorie);
    const QString waarde = huidigeRegel.waarde;
    const quint32 regelnummer = huidigeRegel.regelnummer;
    // Follows the kind of the fact: leesSoortregel points it at another text table when a TYPE
    // asks for one, and the sort lines after that work on the new table.
    ClsBestandMetTekstrecords *tabel = &db->categorieen;
    OpenNotitie notitie(*this, feit.notitie);
    leesFeit(feit, {T::Even, nullptr, true, true, "Plaats"}, [&](qint32 code) {
        if (persoon && leesFeitObje(code, *persoon, feit, materiaal, T::Even))
            return true;
        return leesSoortregel(code, waarde, feit, tabel);
    });
    // Without a category the fact would be nothing the user can find (nor the export write).
    if (feit.soort == nsFeitsoort::Categorie && feit.waarde == 0) {
        feit.waarde = bewaar(db->categorieen, u"EVEN"_qs);
        meld(vertaal("EVEN zonder TYPE bewaard als feit EVEN op regel ") + QString::number(regelnummer), 0);
    }
    bewaarFeitwaarde(feit, waarde, regelnummer);
    notitie.sluit();
    return feit;
}

// Keeps the line's own value in the note when the category does not already say it. The comparison
// is exact: EVEN Jubilee with category Jubilee adds nothing, while EVEN jubilee gets a note line
// and a message. A blank value is dropped.
void ClsGedcom::bewaarFeitwaarde(ClsFeitRecord &feit, const QString &waarde, quint32 regelnummer) {
    ClsDatabase *db = database();
    if (!db || feit.soort != nsFeitsoort::Categorie || waarde.trimmed().isEmpty() ||
        waarde == db->categorieen.geefTekst(feit.waarde))
        return;
    // A category keeps no text of the line's own value: the note does, where the user reads it.
    // Its last line, after any the writer gives back as lines of their own: it is one of them.
    feit.notitie = voegRegelAchteraanToe(feit.notitie, nsGedcomFeitwaarde::regel(waarde));
    meld(vertaal("Waarde ") + waarde + vertaal(" bewaard in de notitie op regel ") + QString::number(regelnummer), 0);
}

// Handles the TYPE and the two sort lines of an event; false leaves the line to leesFeit.
// kopwaarde is the value of the EVEN line itself, which huidigeRegel no longer holds.
bool ClsGedcom::leesSoortregel(qint32 code, const QString &kopwaarde, ClsFeitRecord &feit,
                               ClsBestandMetTekstrecords *&tabel) {
    ClsDatabase *db = database();
    const QString &w = huidigeRegel.waarde;
    if (code == T::Type) {
        // A TYPE that names a known kind turns the fact into that kind, with the EVEN line's value
        // as its text. EVEN Mayor with a TYPE that gives Functie stores Mayor in the table of that
        // kind; with an unknown TYPE Party the category becomes Party, and bewaarFeitwaarde later
        // puts Mayor in the note.
        if (const qint32 soort = nsGedcomFeitvormen::soortVanType(w); soort >= 0) {
            feit.soort = soort;
            tabel = &(db->*nsGedcomFeitvormen::vormVan(soort)->tabel);
            feit.waarde = bewaar(*tabel, kopwaarde);
        } else {
            feit.waarde = bewaar(db->categorieen, w);
        }
        return true;
    }
    if (code == T::Evenas) {
        using namespace nsFeitsoort;
        // Only these four kinds take the sort key; for another kind the line is passed over
        // without a message.
        if (feit.soort == Functie || feit.soort == Onderscheiding || feit.soort == Predikaat ||
            feit.soort == Vermelding)
            zetSorteerAls(*tabel, feit.waarde, w);
        return true;
    }
    if (code == T::Titlas) {
        // The fact's text is stored among the titles as well and gets its sort key there; the
        // fact's own value does not change.
        zetSorteerAls(db->titels, bewaar(db->titels, tabel->geefTekst(feit.waarde)), w);
        return true;
    }
    return false;
}

bool ClsGedcom::verwerkEvenAlsFeit(ClsPersoon &persoon) {
    if (!database() || persoon.record.id == 0)
        return slaOnderdelenOver();
    quint32 materiaal = 0;
    ClsFeitRecord feit = leesEvenFeit(&persoon, materiaal);
    voegFeitMetMateriaalToe(persoon.record.id, materiaal, feit);
    return true;
}

// The event is read once and then stored for each known partner. With both ids 0 its lines are
// still read, but no fact is made.
bool ClsGedcom::verwerkFamEven(quint32 man, quint32 vrouw) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    quint32 geen = 0;
    const ClsFeitRecord feit = leesEvenFeit(nullptr, geen);
    for (const quint32 partner : {man, vrouw})
        if (partner != 0) {
            // Each partner gets a fresh copy, because voegFeitToe fills in the id of the record it
            // is given: the first partner's id would otherwise go along into the second one's
            // fact.
            ClsFeitRecord kopie = feit;
            db->voegFeitToe(partner, eigenaarPersoon, kopie, false);
        }
    return true;
}

bool ClsGedcom::verwerkImmi(ClsPersoon &persoon, qint32) {
    return verwerkVerhuizing(persoon, 76, nsGedcomFeitvormen::categorieVanTag(u"IMMI"), "Aankomstplaats");
}
bool ClsGedcom::verwerkEmig(ClsPersoon &persoon, qint32) {
    return verwerkVerhuizing(persoon, 55, nsGedcomFeitvormen::categorieVanTag(u"EMIG"), "Vertrekplaats");
}
bool ClsGedcom::verwerkNatu(ClsPersoon &persoon, qint32) {
    return verwerkVerhuizing(persoon, 88, nsGedcomFeitvormen::categorieVanTag(u"NATU"), "Plaats");
}

// The tag fixes the category here, so there is no callback for sub-lines and the CAUS flag is off:
// TYPE, CAUS and media lines go to the note as unsupported.
bool ClsGedcom::verwerkVerhuizing(ClsPersoon &persoon, qint32 ouderCode, const char16_t *categorie,
                                  const char *plaatsLabel) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsFeitRecord feit = nieuwFeit(nsFeitsoort::Categorie);
    feit.waarde = bewaar(db->categorieen, QString::fromUtf16(categorie));
    const QString waarde = huidigeRegel.waarde;
    const quint32 regelnummer = huidigeRegel.regelnummer;
    OpenNotitie notitie(*this, feit.notitie);
    leesFeit(feit, {ouderCode, nullptr, true, false, plaatsLabel}, nullptr);
    // The category keeps no text of the line's own value, which a file may give all the same.
    bewaarFeitwaarde(feit, waarde, regelnummer);
    notitie.sluit();
    if (persoon.record.id != 0)
        db->voegFeitToe(persoon.record.id, eigenaarPersoon, feit, false);
    return true;
}

bool ClsGedcom::verwerkMent(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    // The mention's own text is its value, where the person window, the reports and the export read
    // it; a TYPE gives it only when the line has none, and is otherwise kept in the note.
    ClsFeitRecord feit = nieuwFeit(nsFeitsoort::Vermelding);
    feit.waarde = bewaar(db->vermeldingen, huidigeRegel.waarde);
    // Fixed before the walk: under a line without a value, a second TYPE therefore replaces the
    // first as the value instead of going to the note.
    const bool eigenWaarde = feit.waarde != 0;
    leesFeit(feit, {184, nullptr, true, true, "Plaats"}, [&](qint32 code) {
        if (code == T::Type && !eigenWaarde)
            feit.waarde = bewaar(db->vermeldingen, huidigeRegel.waarde);
        else if (code == T::Type && !huidigeRegel.waarde.trimmed().isEmpty() &&
                 huidigeRegel.waarde.trimmed() != db->vermeldingen.geefTekst(feit.waarde))
            feit.notitie = bewaarSoort(feit.notitie, nsGedcomNotitieregels::feit);
        else if (code == T::Evenas)
            zetSorteerAls(db->vermeldingen, feit.waarde, huidigeRegel.waarde);
        // Both tags count as dealt with in each case, also a TYPE that only repeats the mention's
        // text and so adds nothing.
        return code == T::Type || code == T::Evenas;
    });
    if (persoon.record.id != 0)
        db->voegFeitToe(persoon.record.id, eigenaarPersoon, feit, false);
    return true;
}
