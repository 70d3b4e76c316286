// The INDI lines that change links or flags: witnesses (ASSO), adoptive and other parent links
// (FAMC with PEDI), the publication flags (_PRIVACY) and the record's creation (_NEW).
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTagcodes.h"

#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "foundation/nsStringTool.h"

namespace T = nsGedcomTag;

namespace {
// The first four go with a report of an unsupported line below ASSO, FAMC, _PRIVACY or _NEW; Rela
// is itself a line code, matched in the ASSO loop.
constexpr qint32 codeAsso = 14;
constexpr qint32 codeFamc = 61;
constexpr qint32 codePrivacy = 161;
constexpr qint32 codeNew = 183;
constexpr qint32 Rela = 111;

// Onbeslist holds until a TYPE or a known RELA has decided; an association that is still undecided
// at the end makes no link.
enum class eAssociatie : quint8 { Onbeslist, Persoon, Familie };

// One row ties a RELA text to a role and to the side it belongs on, a person or a family. The text
// must be in lower case, since the value is lowered before an exact comparison. Rows with the same
// role differ in koppelingsoort: "birth registration" gives Geboortegetuige with 0, "baptize" the
// same role with 1.
struct Getuigenis {
    const char16_t *rela;
    eAssociatie soort;
    eKoppelingRol rol;
    qint32 koppelingsoort;
};
using R = eKoppelingRol;
const Getuigenis getuigenissen[] = {
    {u"birth registration", eAssociatie::Persoon, R::Geboortegetuige, 0},
    {u"baptize", eAssociatie::Persoon, R::Geboortegetuige, 1},
    {u"death registration", eAssociatie::Persoon, R::Overlijdensgetuige, 0},
    {u"burial", eAssociatie::Persoon, R::Overlijdensgetuige, 1},
    {u"civil", eAssociatie::Familie, R::Huwelijksgetuige, 0},
    {u"religious", eAssociatie::Familie, R::Huwelijksgetuige, 1},
    {u"licence", eAssociatie::Familie, R::Huwelijksgetuige, 2},
    {u"registered", eAssociatie::Familie, R::Partnerschapsgetuige, 0},
};

const Getuigenis *getuigenisVan(const QString &rela) {
    for (const Getuigenis &g : getuigenissen)
        if (rela == QStringView(g.rela))
            return &g;
    return nullptr;
}

// The link kind of a pedigree value, or -1 for a value outside the table.
qint32 afstammingVan(const QString &waarde) {
    // Several words share a kind, so "foster" and "Pleeg" both give 2. Birth is 0, which is why an
    // unknown word needs -1.
    static const std::pair<const char16_t *, qint32> waarden[] = {
        {u"birth", 0},  {u"adopted", 1}, {u"adoptie", 1}, {u"foster", 2}, {u"pleeg", 2},
        {u"stief", 3},  {u"steph", 3},   {u"sealing", 4}, {u"legal", 4},  {u"wettig", 4},
    };
    for (const auto &[tekst, soort] : waarden)
        if (nsStringTool::isGelijk(waarde, tekst, nsStringTool::kNegeerHoofdletters))
            return soort;
    return -1;
}
} // namespace

// Collects RELA, TYPE and QUAY in whatever order they come and makes at most one link after the
// loop. A pointer to family 8 with RELA "civil" becomes a Huwelijksgetuige link of kind 0, with
// the family's first partner as persoon, 8 as relatieId and this record as anderePersoon. True is
// returned even when no link was made.
bool ClsGedcom::verwerkAsso(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db || huidigeRegel.pointer.isEmpty())
        return slaOnderdelenOver();
    // A copy, because reading the lines below moves huidigeRegel on, while the level ends the loop
    // and the whole line is needed again for a report.
    const ClsGedcomHuidigeRegel assoRegel = huidigeRegel;
    const quint32 doel = verwijzingsnummer();
    eAssociatie soort = eAssociatie::Onbeslist;
    QString rela;
    qint32 zekerheid = 0;
    // A reference, so that a note number returned in the loop is in the record at once.
    quint32 &notitie = persoon.record.notitie;
    qint32 code = 0;
    while (volgendOnderdeel(assoRegel.niveau, persoon, code)) {
        const QString &waarde = huidigeRegel.waarde;
        switch (code) {
        case Rela:
            if (waarde.isEmpty())
                break;
            rela = waarde.toLower();
            // RELA only fills in an undecided kind, whereas TYPE overwrites it, so TYPE wins in
            // either order.
            if (const Getuigenis *g = getuigenisVan(rela); g && soort == eAssociatie::Onbeslist)
                soort = g->soort;
            break;
        case T::Type:
            if (nsStringTool::isGelijk(waarde, u"INDI", nsStringTool::kNegeerHoofdletters))
                soort = eAssociatie::Persoon;
            else if (nsStringTool::isGelijk(waarde, u"FAM", nsStringTool::kNegeerHoofdletters))
                soort = eAssociatie::Familie;
            break;
        case T::Quay:
            if (!waarde.isEmpty())
                leesGeheelGetal(zekerheid, notitie);
            break;
        default:
            notitie = meldNietOndersteund(codeAsso, u"ASSO", notitie);
            break;
        }
    }
    // Looked up again because the kind may come from another line than the last RELA. TYPE FAM
    // with RELA "burial" gives Familie against a row for Persoon, and no link is made.
    const Getuigenis *g = getuigenisVan(rela);
    if (soort == eAssociatie::Onbeslist || !g || g->soort != soort)
        return true;
    ClsKoppelingRecord k;
    k.anderePersoon = persoon.record.id;
    k.KoppelingRol = qint16(g->rol);
    k.zekerheid = zekerheid;
    k.Koppelingsoort = g->koppelingsoort;
    if (soort == eAssociatie::Familie) {
        ClsRelatieRecord relatie(doel);
        db->herleesRelatie(relatie);
        k.persoon = relatie.persoon1;
        k.relatieId = doel;
    } else {
        k.persoon = doel;
    }
    if (k.persoon == 0 || k.anderePersoon == 0) {
        // A relation without a first partner, or an unknown pointer, would link person 0.
        const ClsGedcomHuidigeRegel laatste = huidigeRegel;
        // The report is made with the ASSO line as the current one; afterwards the line the loop
        // ended on is put back.
        huidigeRegel = assoRegel;
        notitie = meldNietOndersteund(T::Indi, notitie);
        huidigeRegel = laatste;
        return true;
    }
    db->voegKoppelingToe(k, false, false, true);
    return true;
}

// Finds the link of a person within one family and hands out a copy, which stays usable after the
// link is removed from the list. The walk relies on a person's links lying side by side: with
// links of persons 4, 7, 7 and 9, a search for 7 stops at 9.
bool ClsGedcom::zoekOuderKoppeling(quint32 persoonId, quint32 relatieId, ClsKoppelingRecord &koppeling) {
    ClsDatabase *db = database();
    if (!db)
        return false;
    ClsKoppelingRecord sleutel;
    sleutel.persoon = persoonId;
    const qint32 begin = db->koppelingen.zoekEerste(sleutel, ClsKoppelingRecordIdVergelijk());
    if (begin < 0)
        return false;
    for (quint32 i = quint32(begin); i < db->koppelingen.aantal(); ++i) {
        const ClsKoppelingRecord &k = *db->koppelingen.geefRecord(i);
        if (k.persoon != persoonId)
            break;
        if (k.relatieId == relatieId) {
            koppeling = k;
            return true;
        }
    }
    return false;
}

// Changes the kind of parent links that already exist and creates none for a family where the
// person has no link.
bool ClsGedcom::verwerkFamc(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db || huidigeRegel.pointer.isEmpty())
        return slaOnderdelenOver();
    const quint32 familie = verwijzingsnummer();
    const quint32 niveau = huidigeRegel.niveau;
    qint32 soort = 0;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        if (code != T::Pedi && code != T::PrivatePedi) {
            persoon.record.notitie = meldNietOndersteund(codeFamc, u"FAMC", persoon.record.notitie);
            continue;
        }
        // A value outside the table keeps the kind of the line before.
        if (const qint32 gelezen = afstammingVan(huidigeRegel.waarde); gelezen >= 0)
            soort = gelezen;
        // Kind 0 is birth and leaves the links alone, so only kinds 1 to 4 go on.
        if (soort == 0 || familie == 0 || persoon.record.id == 0)
            continue;
        // A family of one parent holds no couple that the kind could be told apart from: the link
        // keeps the family, and with it the family's note and events.
        ClsRelatieRecord gezin(familie);
        db->herleesRelatie(gezin);
        const bool eenOuder = gezin.relatieId == familie && gezin.persoon1 == 0 && gezin.persoon2 == 0;
        ClsKoppelingRecord k;
        while (zoekOuderKoppeling(persoon.record.id, familie, k)) {
            if (eenOuder && k.Koppelingsoort == soort)
                break; // kept in the family, so found again
            // Both the removal and the recovery need the values from before k is changed.
            const ClsKoppelingRecord oud = k;
            // A link that could not be removed would be found again by every next search, so the
            // loop has to stop.
            if (!db->verwijderKoppeling(oud, false))
                break;
            // The new number takes the link out of this family, so the next search finds the other
            // parent's link. With two parents, two passes each give their link a number of its own
            // and the third search ends the loop.
            if (!eenOuder)
                k.relatieId = db->nieuwRelatieId();
            k.Koppelingsoort = soort;
            if (!db->voegKoppelingToe(k, false, false, true)) {
                // The link is not lost: the old one comes back in both directions.
                db->voegKoppelingToe(oud, false, false, true);
                // The restored link has the family's number again, and another search would find
                // it without end.
                break;
            }
        }
    }
    return true;
}

// Flags are only set here, never cleared, and both may be set on one person. They need no
// database; the note does.
bool ClsGedcom::verwerkPrivacy(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    ClsPersoonRecord &r = persoon.record;
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        switch (code) {
        case T::Private:
        case T::Objection:
            r.zetVlag(ePersoonVlag::Prive, true);
            break;
        case T::Publish:
            r.zetVlag(ePersoonVlag::Toestemming, true);
            break;
        case T::Note:
            if (db)
                r.toestemmingNotitie = voegRegelAanNotitieToe(r.toestemmingNotitie, leesNotitie(), QString());
            break;
        default:
            r.notitie = meldNietOndersteund(codePrivacy, u"_PRIVACY", r.notitie);
            break;
        }
    }
    return true;
}

// The private date always replaces the creation date, while DATE fills it only when it is still 0,
// so the private date wins in either order.
bool ClsGedcom::verwerkNew(ClsPersoon &persoon, qint32) {
    ClsPersoonRecord &r = persoon.record;
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        switch (code) {
        case T::Date:
            if (r.aanmaakDatum.waarde() == 0)
                r.aanmaakDatum = ClsDatum::leesTekst(huidigeRegel.waarde, true);
            break;
        case T::PrivateDate:
            r.aanmaakDatum = ClsDatum::leesTekst(huidigeRegel.waarde, true);
            break;
        case T::Time:
            r.aanmaakTijd.leesTekst(huidigeRegel.waarde);
            break;
        case T::Type:
            // Only the low byte is kept, so 258 is stored as 2. An empty value or a failed read
            // leaves invoersoort as it was.
            if (qint32 soort = 0; !huidigeRegel.waarde.isEmpty() && leesGeheelGetal(soort, r.notitie))
                r.invoersoort = quint8(soort & 0xFF);
            break;
        default:
            r.notitie = meldNietOndersteund(codeNew, u"_NEW", r.notitie);
            break;
        }
    }
    return true;
}
