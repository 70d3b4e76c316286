// A FAM record into one relation of the tree and the partner and parent-child links between the
// persons it names; the relation form of a TYPE value and the certainties of a child's links.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomHuwelijk.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "foundation/nsStringTool.h"

using nsGedcomTekst::vertaal;
namespace T = nsGedcomTag;

namespace {
constexpr qint16 rolPartner = qint16(eKoppelingRol::Partner);
constexpr qint16 rolOuder = qint16(eKoppelingRol::Ouder);
constexpr qint16 rolKind = qint16(eKoppelingRol::Kind);
constexpr qint32 KwendelNorel = 147;

ClsKoppelingRecord koppeling(quint32 persoon, quint32 ander, quint32 relatie, qint16 rol, qint32 zekerheid,
                             qint32 sorteer) {
    ClsKoppelingRecord k;
    k.persoon = persoon;
    k.anderePersoon = ander;
    k.relatieId = relatie;
    k.KoppelingRol = rol;
    k.zekerheid = zekerheid;
    k.sorteerpositie = sorteer;
    return k;
}

// An event of the relation itself (wedding, banns, divorce, a PRO-GEN church wedding) or a TYPE.
bool zegtRelatievorm(const ClsGedcomHuidigeRegel &regel) {
    using H = eGedcomHandler;
    return regel.handler == H::Marr || regel.handler == H::Marb || regel.handler == H::Div ||
           regel.handler == H::OrdiProGen || regel.tagcode == T::Type;
}

bool gelijkeKoppeling(const ClsKoppelingRecord &a, const ClsKoppelingRecord &b) {
    const ClsKoppelingRecordVolledigVergelijk kleiner;
    return !kleiner(a, b) && !kleiner(b, a);
}
} // namespace

quint32 ClsGedcom::verwijzingsnummer() {
    if (huidigeRegel.pointer.isEmpty())
        return 0;
    // An undeclared pointer leaves an empty entry behind, as the look-up of any map would.
    return verwijzingen[huidigeRegel.pointer].nummer;
}

void ClsGedcom::voegKoppelingpaarToe(const ClsKoppelingRecord &heen, size_t familieBegin) {
    // A child listed twice in one family would put equal entries into the index.
    for (size_t i = familieBegin; i < nieuweKoppelingen.size(); ++i)
        if (gelijkeKoppeling(nieuweKoppelingen[i], heen))
            return;
    ClsKoppelingRecord terug = heen;
    terug.persoon = heen.anderePersoon;
    terug.anderePersoon = heen.persoon;
    terug.KoppelingRol = heen.KoppelingRol == rolKind ? rolOuder : heen.KoppelingRol == rolOuder ? rolKind
                                                                                                 : heen.KoppelingRol;
    nieuweKoppelingen.push_back(heen);
    nieuweKoppelingen.push_back(terug);
    volgendeKoppelingslot += 2;
    if (ClsDatabase *db = database())
        db->koppelingRelatieIds.noteer(heen.relatieId);
}

bool ClsGedcom::volgendOnderdeel(quint32 niveau, ClsRelatieRecord &relatie, qint32 &code) {
    return volgendOnderdeel(niveau, ClsGedcomDoel::van(relatie), code);
}

void ClsGedcom::meldFamilieregel(ClsRelatieRecord &relatie, qint32 ouderCode, QStringView ouderTag) {
    relatie.notitie = meldNietOndersteund(ouderCode, ouderTag, relatie.notitie);
}

bool ClsGedcom::verwerkFam(qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    const quint32 relatieId = huidigeRegel.nummer;
    const quint32 niveau = huidigeRegel.niveau;
    const qint32 eersteOnderdeel = volgendeRegelIndex;

    // First walk: the partners, wherever they stand in the record, and whether the record says
    // anything of the form of their relation.
    quint32 man = 0;
    quint32 vrouw = 0;
    qint32 partnerZekerheid = 0;
    bool vormGegeven = false;
    while (volgendOnderdeel(niveau)) {
        const qint32 tag = huidigeRegel.tagcode;
        if (huidigeRegel.niveau == niveau + 1 && zegtRelatievorm(huidigeRegel))
            vormGegeven = true;
        if ((tag != T::Husb && tag != T::Wife) || huidigeRegel.pointer.isEmpty())
            continue;
        quint32 &partner = tag == T::Husb ? man : vrouw;
        if (partner != 0) {
            afgebroken = true;
            Terminate();
            meld(vertaal(tag == T::Husb ? "Fout: Meer dan een HUSB in FAM-record"
                                        : "Fout: Meer dan een WIFE in FAM-record"),
                 1);
            meld(vertaal("Het importeren van de GEDCOM is gestopt op regel ") +
                     QString::number(huidigeRegel.regelnummer),
                 1);
            return false;
        }
        partner = verwijzingsnummer();
        partnerZekerheid = 0;
        if (volgendOnderdeel(niveau)) {
            if (huidigeRegel.tagcode == T::Quay && !huidigeRegel.waarde.isEmpty()) {
                // A value that is no number is reported and leaves the certainty 0.
                quint32 genegeerd = 0;
                if (!leesGeheelGetal(partnerZekerheid, genegeerd))
                    partnerZekerheid = 0;
            } else {
                volgendeRegelIndex = huidigeRegelIndex;
            }
        }
    }

    ClsRelatieRecord relatie(relatieId);
    const bool paar = man != 0 && vrouw != 0;
    // A couple without a marriage, banns, divorce or TYPE of its own is no marriage by what the file
    // says: its form is "not given", so that the export writes no marriage for it.
    if (paar && !vormGegeven)
        relatie.zetRelatievorm(eRelatievorm::Onbekend);
    const size_t familieBegin = nieuweKoppelingen.size();
    if (paar) {
        voegKoppelingpaarToe(koppeling(vrouw, man, relatieId, rolPartner, partnerZekerheid, volgendeKoppelingslot),
                             familieBegin);
        relatie.persoon1 = man;
        relatie.persoon2 = vrouw;
        db->voegRelatieToe(relatie, false);
    }

    // Second walk: events, children and the rest.
    volgendeRegelIndex = eersteOnderdeel;
    burgerlijkZonderGegevens = false;
    OpenNotitie notitie(*this, relatie.notitie);
    qint32 code = 0;
    bool heeftKinderen = false;
    while (volgendOnderdeel(niveau, relatie, code)) {
        if (Terminated())
            return false;
        if (huidigeRegel.handler == eGedcomHandler::Even) {
            verwerkFamEven(man, vrouw);
            continue;
        }
        switch (code) {
        case 0:
            // A line whose handler is written for persons: the relation is no person.
            meldFamilieregel(relatie, T::Fam, u"FAM");
            break;
        case T::Chil: {
            if (huidigeRegel.pointer.isEmpty())
                break;
            const quint32 kind = verwijzingsnummer();
            qint32 vader = 0;
            qint32 moeder = 0;
            leesKindZekerheid(vader, moeder, relatie.notitie);
            if (kind == 0)
                break;
            heeftKinderen = true;
            if (man != 0)
                voegKoppelingpaarToe(koppeling(man, kind, relatieId, rolKind, vader, qint32(kind)), familieBegin);
            if (vrouw != 0)
                voegKoppelingpaarToe(koppeling(vrouw, kind, relatieId, rolKind, moeder, qint32(kind)), familieBegin);
            break;
        }
        case T::Chan:
        case T::Refn:
        case T::Rfn:
            slaOnderdelenOver();
            break;
        case T::Husb:
        case T::Wife:
        case T::Quay:
        case KwendelNorel:
            break;
        case T::Type:
            // Only the family's own TYPE says the form of the relation; one under an event that
            // nothing reads (ENGA, CENS ...) belongs to that event and is kept with it.
            if (huidigeRegel.niveau == niveau + 1)
                leesRelatievorm(relatie, nsGedcomNotitieregels::relatie);
            else
                meldFamilieregel(relatie, T::Fam, u"FAM");
            break;
        case T::Note:
            relatie.notitie = voegRegelAanNotitieToe(relatie.notitie, leesNotitie(), QString());
            break;
        case T::Sour:
            // A citation, read as one: its pointer names a source; the relation keeps it in its note.
            relatie.notitie = voegCitatieAanNotitieToe(relatie.notitie);
            break;
        case T::Witn:
            relatie.notitie =
                voegRegelAanNotitieToe(relatie.notitie, u"Getuige: "_qs + huidigeRegel.waarde, QString());
            break;
        default:
            meldFamilieregel(relatie, T::Fam, u"FAM");
            break;
        }
    }
    // A civil wedding of which the file gives nothing, beside banns or a church wedding, which the
    // relation would show alone: its date becomes unknown, so that it stays one.
    if (burgerlijkZonderGegevens && relatie.relatieDatum.isLeeg() && relatie.relatiePlaats == 0 &&
        relatie.relatieBron == 0 &&
        (!relatie.kerkelijkDatum.isLeeg() || relatie.kerkelijkPlaats != 0 || relatie.kerkelijkBron != 0 ||
         !relatie.ondertrouwDatum.isLeeg() || relatie.ondertrouwPlaats != 0 || relatie.ondertrouwBron != 0))
        relatie.relatieDatum = nsGedcomHuwelijk::zonderDatum;
    // One partner without children keeps the relation: nothing else would reach its events and notes.
    if (!paar && !heeftKinderen) {
        relatie.persoon1 = man;
        relatie.persoon2 = vrouw;
    }
    notitie.sluit();
    db->schrijfRelatie(relatie, false);
    return true;
}

void ClsGedcom::leesKindZekerheid(qint32 &vader, qint32 &moeder, quint32 &notitie) {
    vader = 0;
    moeder = 0;
    const quint32 niveau = huidigeRegel.niveau;
    while (volgendOnderdeel(niveau)) {
        const qint32 tag = huidigeRegel.tagcode;
        if (tag != T::Quay && tag != T::QuayHusb && tag != T::QuayWife) {
            notitie = meldNietOndersteund(T::Chil, u"CHIL", notitie);
            continue;
        }
        if (huidigeRegel.waarde.isEmpty())
            continue;
        qint32 v = 0;
        if (!leesGeheelGetal(v, notitie))
            continue;
        if (tag == T::QuayHusb)
            vader = v;
        else if (tag == T::QuayWife)
            moeder = v;
        else if (v == 16 || v == 32 || v == 64 || v == 128)
            vader = v == 16 ? 0 : v == 32 ? 1 : v == 64 ? 2 : 3;
        else if (v == 2 || v == 4 || v == 8)
            moeder = v == 2 ? 1 : v == 4 ? 2 : 3;
        else if (v == 0)
            vader = moeder = 0;
        else if (v == 1)
            moeder = 0;
    }
}

qint32 ClsGedcom::leesRelatievorm(ClsRelatieRecord &relatie, QStringView gebeurtenis) {
    struct Vorm {
        const char16_t *waarde;
        qint32 resultaat;
        eRelatievorm vorm;
    };
    using V = eRelatievorm;
    // The usual words of both languages; a church wedding's words, the civil ones and the plain
    // word for a marriage say no more than the form.
    static const Vorm vormen[] = {
        {u"religious", 1, V::Huwelijk},
        {u"licence", 1, V::Huwelijk},
        {u"church marriage", 1, V::Huwelijk},
        {u"church", 1, V::Huwelijk},
        {u"church wedding", 1, V::Huwelijk},
        {u"religious marriage", 1, V::Huwelijk},
        {u"religious wedding", 1, V::Huwelijk},
        {u"kerk", 1, V::Huwelijk},
        {u"kerkelijk", 1, V::Huwelijk},
        {u"kerkelijk huwelijk", 1, V::Huwelijk},
        {u"kerkelijke huwelijk", 1, V::Huwelijk},
        {u"kerkelijk getrouwd", 1, V::Huwelijk},
        {u"kerkelijke inzegening", 1, V::Huwelijk},
        {u"inzegening", 1, V::Huwelijk},
        {u"religieus", 1, V::Huwelijk},
        {u"religieus huwelijk", 1, V::Huwelijk},
        {u"registered", 2, V::GeregistreerdPartnerschap},
        {u"partnership", 2, V::GeregistreerdPartnerschap},
        {u"partners", 3, V::Samenleven},
        {u"non-marrial", 3, V::Samenleven},
        {u"non-marital", 4, V::Overig},
        {u"unknown", 4, V::Overig},
        {u"none", 5, V::GeenRelatie},
        {u"not given", 6, V::Onbekend},
        {u"civil", 0, V::Huwelijk},
        {u"civil marriage", 0, V::Huwelijk},
        {u"civil wedding", 0, V::Huwelijk},
        {u"burgerlijk", 0, V::Huwelijk},
        {u"burgerlijk huwelijk", 0, V::Huwelijk},
        {u"marriage", 0, V::Huwelijk},
        {u"married", 0, V::Huwelijk},
        {u"wedding", 0, V::Huwelijk},
        {u"huwelijk", 0, V::Huwelijk},
        {u"getrouwd", 0, V::Huwelijk},
    };
    const QString waarde = huidigeRegel.waarde.trimmed();
    for (const Vorm &v : vormen)
        if (nsStringTool::isGelijk(waarde, v.waarde, nsStringTool::kNegeerHoofdletters)) {
            relatie.zetRelatievorm(v.vorm);
            return v.resultaat;
        }
    relatie.zetRelatievorm(eRelatievorm::Huwelijk);
    // Another word says more than the form: the note keeps it.
    if (!waarde.isEmpty())
        relatie.notitie = bewaarSoort(relatie.notitie, gebeurtenis);
    return 0;
}
