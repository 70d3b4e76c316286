// An INDI record into one person of the tree, and the FACT lines of a person into facts.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTagcodes.h"

#include "database/ClsDatabase.h"
#include "settings/nsEigenschappen.h"

#include <optional>

namespace T = nsGedcomTag;

namespace {
constexpr quint8 geimporteerd = 2;

// The flag that a private tag sets, if any.
std::optional<ePersoonVlag> vlagVan(qint32 tag) {
    using V = ePersoonVlag;
    if (tag >= T::InquBirt && tag <= T::InquVar3) // the seven research flags, in their order
        return V(quint8(V::UitzoekenGeboorte) + (tag - T::InquBirt));
    switch (tag) {
    case T::Bold:
        return V::Vet;
    case T::Italic:
        return V::Schuin;
    case T::Underline:
        return V::Onderstreept;
    case T::Private:
    case T::Objection:
        return V::Prive;
    case T::Nochild:
        return V::Kinderloos;
    case T::Nopartner:
        return V::Ongehuwd;
    case T::Sortpartner:
        return V::PartnersHandmatig;
    case T::Sortchild:
        return V::KinderenHandmatig;
    case T::Nocheck:
        return V::UitsluitenControle;
    case T::Publish:
        return V::Toestemming;
    default:
        return std::nullopt;
    }
}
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
    OpenNotitie notitie(*this, r.notitie), geboorteNotitie(*this, r.geboorteNotitie),
        overlijdensNotitie(*this, r.overlijdensNotitie), toestemmingNotitie(*this, r.toestemmingNotitie);
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    qint32 objeVolgorde = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        const QString &waarde = huidigeRegel.waarde;
        if (const std::optional<ePersoonVlag> vlag = vlagVan(code)) {
            r.zetVlag(*vlag, true);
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
            // The writer marks the death note of a person not marked deceased, which it writes as
            // a note of the person: a peer keeps it without reading a death into it.
            if (!huidigeRegel.pointer.isEmpty() && size_t(volgendeRegelIndex) < regels.size() &&
                regels[size_t(volgendeRegelIndex)].tagcode == T::Deatnote &&
                this->niveau(size_t(volgendeRegelIndex)) == huidigeRegel.niveau + 1) {
                r.overlijdensNotitie = voegRegelAanNotitieToe(r.overlijdensNotitie, leesNotitie(), QString());
                volgendOnderdeel(huidigeRegel.niveau);
            } else {
                r.notitie = voegRegelAanNotitieToe(r.notitie, leesNotitie(), QString());
            }
            break;
        case T::Sour:
            // A citation, read as one: its pointer names a source, whose cached id is a source id.
            r.notitie = voegCitatieAanNotitieToe(r.notitie);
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
            r.notitie = meldNietOndersteund(T::Indi, r.notitie);
            break;
        }
    }
    if (r.aanmaakDatum.isLeeg()) {
        r.aanmaakDatum = ClsDatum::vandaag();
        r.aanmaakTijd = ClsTijd::nu();
    }
    for (OpenNotitie *open : {&notitie, &geboorteNotitie, &overlijdensNotitie, &toestemmingNotitie})
        open->sluit();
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
    const quint32 regelnummer = huidigeRegel.regelnummer;
    feit.waarde = bewaar(db->categorieen, feitwaarde);
    ClsBestandMetTekstrecords *tabel = &db->categorieen;
    // Open over the value's line too, so that the note is stored once.
    OpenNotitie notitie(*this, feit.notitie);
    // Media of a fact are not imported yet; they go with the other unsupported lines.
    leesFeit(feit, {T::Fact, nullptr, true, true, "Plaats"},
             [&](qint32 code) { return leesSoortregel(code, feitwaarde, feit, tabel); });
    bewaarFeitwaarde(feit, feitwaarde, regelnummer);
    notitie.sluit();
    if (persoon.record.id != 0)
        db->voegFeitToe(persoon.record.id, eigenaarPersoon, feit, false);
    return true;
}
