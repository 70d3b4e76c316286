// An INDI record into one person of the tree, and the FACT lines of a person into facts.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"
#include "settings/nsEigenschappen.h"

using nsGedcomTekst::vertaal;
namespace T = nsGedcomTag;

namespace {
constexpr qint32 codeIndi = 77;
constexpr qint32 eigenaarPersoon = 1;
constexpr quint8 geimporteerd = 2;

// The flag bit that a private tag sets, or -1.
qint32 vlagbitVan(qint32 tag) {
    if (tag >= T::InquBirt && tag <= T::InquVar3)
        return 4 + (tag - T::InquBirt);
    switch (tag) {
    case T::Bold:
        return 0;
    case T::Italic:
        return 1;
    case T::Underline:
        return 2;
    case T::Private:
    case T::Objection:
        return 12;
    case T::Nochild:
        return 15;
    case T::Nopartner:
        return 16;
    case T::Sortpartner:
        return 17;
    case T::Sortchild:
        return 18;
    case T::Nocheck:
        return 21;
    case T::Publish:
        return 23;
    default:
        return -1;
    }
}

// The kind and text table that a FACT's TYPE names, in the order they are tried.
struct Feitsoort {
    const char16_t *type;
    qint32 soort;
    ClsBestandMetTekstrecords ClsDatabase::*tabel;
};
const Feitsoort feitsoorten[] = {
    {u"functie", nsFeitsoort::Functie, &ClsDatabase::functies},
    {u"onderscheiding", nsFeitsoort::Onderscheiding, &ClsDatabase::onderscheidingen},
    {u"titel", nsFeitsoort::Titel, &ClsDatabase::titels},
    {u"predikaat", nsFeitsoort::Predikaat, &ClsDatabase::predikaten},
    {u"vermelding", nsFeitsoort::Vermelding, &ClsDatabase::vermeldingen},
};
} // namespace

bool ClsGedcom::verwerkIndi(qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsPersoon persoon;
    ClsPersoonRecord &r = persoon.record;
    // The record line's own number: two records under one cross-reference each keep theirs.
    r.id = huidigeRegel.nummer;
    r.invoersoort = geimporteerd;
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    qint32 objeVolgorde = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        const QString &waarde = huidigeRegel.waarde;
        if (const qint32 bit = vlagbitVan(code); bit >= 0) {
            r.vlaggen |= 1u << bit;
            continue;
        }
        switch (code) {
        case T::Chan: {
            const quint32 chanNiveau = huidigeRegel.niveau;
            while (volgendOnderdeel(chanNiveau)) {
                if (huidigeRegel.tagcode == T::Date || huidigeRegel.tagcode == T::PrivateDate)
                    r.wijzigDatum = ClsDatum::leesTekst(huidigeRegel.waarde, true);
                else if (huidigeRegel.tagcode == T::Time)
                    r.wijzigTijd.leesTekst(huidigeRegel.waarde);
                else
                    r.notitie = meldNietOndersteund(T::Chan, u"CHAN", r.notitie);
            }
            break;
        }
        case T::Fams:
        case T::Pedi:
        case T::PrivatePedi:
        case T::Rfn:
        case T::Rin:
            // Rebuilt from the family records and the tree itself.
            slaOnderdelenOver();
            break;
        case T::Note:
            r.notitie = voegNotitieToe(r.notitie, leesNotitie(), QString());
            break;
        case T::Sour:
            // A citation, read as one: its pointer names a source, whose cached id is a source id.
            r.notitie = voegRegelAanNotitieToe(r.notitie, db->bronnen.geefTekst(leesBron()), QString());
            break;
        case T::Patr:
            r.voornamen =
                bewaar(db->voornamen, (db->voornamen.geefTekst(r.voornamen) + u' ' + waarde).trimmed());
            break;
        case T::Refn:
            r.code = bewaar(db->codes, waarde);
            break;
        case T::Refnas:
            zetSorteerAls(db->codes, r.code, waarde);
            break;
        case T::Sex:
            r.geslacht = waarde.startsWith(u'M') ? 1 : waarde.startsWith(u'F') ? 0 : 2;
            break;
        case T::InquVar1Cat:
            r.uitzoeken1 = bewaar(db->uitzoeken, waarde);
            break;
        case T::InquVar2Cat:
            r.uitzoeken2 = bewaar(db->uitzoeken, waarde);
            break;
        case T::InquVar3Cat:
            r.uitzoeken3 = bewaar(db->uitzoeken, waarde);
            break;
        case T::Color:
            if (!waarde.isEmpty()) {
                qint32 kleur = 0;
                if (leesGeheelGetal(kleur, r.notitie)) {
                    r.kleur = kleur;
                    r.zetVlag(ePersoonVlag::Kleur, true);
                }
            }
            break;
        case T::Reference:
            if (nsEigenschappen::referentiepersoon == 0) {
                nsEigenschappen::referentiepersoon = qint32(r.id);
                db->gewijzigd = true;
            }
            break;
        case T::Addr:
            verwerkAddr(persoon);
            break;
        case T::Obje:
            verwerkObje(persoon, objeVolgorde++);
            break;
        default:
            // Also a relation's line inside a person (MARR, DIV ...): the person is no relation.
            r.notitie = meldNietOndersteund(codeIndi, r.notitie);
            break;
        }
    }
    if (r.aanmaakDatum.isLeeg()) {
        r.aanmaakDatum = ClsDatum::vandaag();
        r.aanmaakTijd = ClsTijd::nu();
    }
    db->voegPersoonToe(persoon);
    return true;
}

bool ClsGedcom::verwerkFact(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsFeitRecord feit;
    feit.soort = nsFeitsoort::Categorie;
    const QString feitwaarde = huidigeRegel.waarde;
    feit.waarde = bewaar(db->categorieen, feitwaarde);
    ClsBestandMetTekstrecords *tabel = &db->categorieen;
    const quint32 niveau = huidigeRegel.niveau;
    while (volgendOnderdeel(niveau)) {
        const QString &waarde = huidigeRegel.waarde;
        switch (huidigeRegel.tagcode) {
        case T::Type: {
            const Feitsoort *gevonden = nullptr;
            for (const Feitsoort &s : feitsoorten)
                if (nsStringTool::isGelijk(waarde, s.type, nsStringTool::kNegeerHoofdletters)) {
                    gevonden = &s;
                    break;
                }
            if (gevonden) {
                feit.soort = gevonden->soort;
                tabel = &(db->*gevonden->tabel);
                feit.waarde = bewaar(*tabel, feitwaarde);
            } else {
                feit.waarde = bewaar(db->categorieen, waarde);
            }
            break;
        }
        case T::Date:
            if (feit.begindatum == 0)
                feit.begindatum = huidigeRegel.datum1.waarde();
            if (feit.einddatum == 0)
                feit.einddatum = huidigeRegel.datum2.waarde();
            feit.notitie = meldOnleesbareDatum(feit.notitie);
            break;
        case T::PrivateDate:
            feit.begindatum = huidigeRegel.datum1.waarde();
            feit.einddatum = huidigeRegel.datum2.waarde();
            feit.notitie = meldOnleesbareDatum(feit.notitie);
            break;
        case T::Caus:
            feit.notitie =
                voegRegelAanNotitieToe(feit.notitie, vertaal("Aanleiding") + u": "_qs + waarde, QString());
            break;
        case T::Plac:
            feit.notitie =
                voegRegelAanNotitieToe(feit.notitie, vertaal("Plaats") + u": "_qs + waarde, QString());
            break;
        case T::Note:
            feit.notitie = voegNotitieToe(feit.notitie, leesNotitie(), QString());
            break;
        case T::Sour:
            leesGebeurtenisbron(feit.bron, feit.notitie, nsGedcomNotitieregels::feit);
            break;
        case T::Evenas:
            if (feit.soort == nsFeitsoort::Functie || feit.soort == nsFeitsoort::Onderscheiding ||
                feit.soort == nsFeitsoort::Predikaat || feit.soort == nsFeitsoort::Vermelding)
                zetSorteerAls(*tabel, feit.waarde, waarde);
            break;
        case T::Titlas: {
            zetSorteerAls(db->titels, bewaar(db->titels, tabel->geefTekst(feit.waarde)), waarde);
            break;
        }
        default:
            // Media of a fact are not imported yet; they go with the other unsupported lines.
            feit.notitie = meldNietOndersteund(T::Fact, feit.notitie);
            break;
        }
    }
    if (persoon.record.id != 0)
        db->voegFeitToe(persoon.record.id, eigenaarPersoon, feit, false);
    return true;
}
