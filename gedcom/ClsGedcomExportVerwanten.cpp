// The GEDCOM writer's INDI lines after the facts: private flags, witnesses (ASSO), the families
// the person forms or stems from (FAMS, FAMC) and the record's creation and change.
#include "ClsGedcomExport.h"

#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "dates/ClsTijd.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>

namespace G = nsInstellingen::PreferencesGedcom;

namespace {
using R = eKoppelingRol;
constexpr qint32 rol(R r) {
    return qint32(r);
}
} // namespace

// Sorts by record id because publicatie finds a person by binary search. The caches are emptied
// along with it: m_publiceerbaar runs parallel to the sorted positions, so its old answers would
// belong to other persons after a sort. The value -1 marks a person not decided yet. publicatie
// calls this itself when the two sizes differ; a change that keeps the number of persons equal
// does not trigger that.
void ClsGedcomExport::sorteerPersonen() {
    std::sort(personen.begin(), personen.end(),
              [](const ClsPersoon &a, const ClsPersoon &b) { return a.recordId() < b.recordId(); });
    m_publiceerbaar.assign(personen.size(), -1);
    m_eenzijdig.reset();
    m_gezinsfeiten.clear();
}

// Built in one pass over the relation index at the first request and kept until sorteerPersonen
// resets it. The result is a reference into that map, so it must not be held across such a reset.
const std::vector<quint32> &ClsGedcomExport::eenzijdigeRelaties(quint32 persoon) {
    if (!m_eenzijdig) {
        // A relation without partner links is reached through its index entry alone.
        m_eenzijdig.emplace();
        const ClsRelatieIndexbestand &index = db().relatieIndex;
        for (quint32 i = 0; i < index.aantal(); ++i) {
            const ClsRelatieIndexRecord &r = *index.geefRecord(i);
            // True when exactly one side is filled; relations with two partners or with none are
            // passed over. The sum below is then simply the one id that is there: persoon1 = 0 and
            // persoon2 = 57 give key 57.
            if ((r.persoon1 == 0) != (r.persoon2 == 0))
                (*m_eenzijdig)[r.persoon1 + r.persoon2].push_back(r.relatieId);
        }
    }
    // A shared empty list lets the look-up return a reference without adding an entry for a person
    // who has no such relation.
    static const std::vector<quint32> geen;
    const auto plek = m_eenzijdig->find(persoon);
    return plek == m_eenzijdig->end() ? geen : plek->second;
}

// Gives the family number under which a child hangs for one parent. schrijfGezinnen asks it from
// the parent's side and from the child's side, and both must get the same answer or FAMC would
// point to another family than the one holding the CHIL. Example: adoption links with ids 40 and
// 41 to two parents who are partners in relation 12 both yield 12. Without such a partner the
// link's own id stands.
quint32 ClsGedcomExport::gezinVanKind(quint32 ouder, quint32 kind, const ClsKoppelingRecord &link) {
    // Biological links carry their family's id already; the other kinds each have an id of their own.
    if (link.Koppelingsoort == 0)
        return link.relatieId;
    ClsDatabase &d = db();
    for (const ClsPersoonKoppeling &andere : d.geefGekoppeldePersonen(kind, rol(R::Ouder), 0)) {
        const ClsKoppelingRecord &k = andere.koppeling;
        // The second parent must have the same kind of link, so an adoptive parent is not paired
        // with a biological one, and must be in the export, since a partner who is left out gets
        // no place in the family.
        if (k.anderePersoon == ouder || k.Koppelingsoort != link.Koppelingsoort || !inExport(k.anderePersoon))
            continue;
        for (const ClsPersoonKoppeling &partner : d.geefGekoppeldePersonen(ouder, rol(R::Partner), 0))
            if (partner.koppeling.anderePersoon == k.anderePersoon)
                return partner.koppeling.relatieId;
    }
    return link.relatieId;
}

// Returns 1 for a person who may be published, 0 for one who may not and -1 for an id that is not
// in the list. The decision is made at the first question and then read from m_publiceerbaar.
qint8 ClsGedcomExport::publicatie(quint32 id) {
    // A caller that writes persons itself gets the list sorted at its first look-up.
    if (m_publiceerbaar.size() != personen.size())
        sorteerPersonen();
    const auto plek = std::lower_bound(personen.begin(), personen.end(), id,
                                       [](const ClsPersoon &p, quint32 i) { return p.recordId() < i; });
    if (plek == personen.end() || plek->recordId() != id)
        return -1;
    // A reference, so that the assignment below stores the decision in the cache itself.
    qint8 &besluit = m_publiceerbaar[size_t(plek - personen.begin())];
    if (besluit < 0) {
        ClsPersoon kopie = *plek;
        besluit = db().magPubliceren(kopie, false) ? 1 : 0;
    }
    return besluit;
}

bool ClsGedcomExport::inExport(quint32 id) {
    // The comparison with 1 matters: -1, an unknown id, would count as true if the number were
    // used as a condition.
    return publicatie(id) == 1;
}

void ClsGedcomExport::schrijfVlaggen(const ClsPersoonRecord &r) {
    if (!m_priveTags)
        return;
    const auto vlag = [&](ePersoonVlag v, const char16_t *regel) {
        if (r.heeftVlag(v))
            schrijfRegel(1, regel);
    };
    vlag(ePersoonVlag::Kinderloos, u"1 _NOCHILD");
    vlag(ePersoonVlag::Ongehuwd, u"1 _NOPARTNER");
    vlag(ePersoonVlag::KinderenHandmatig, u"1 _SORTCHILD");
    vlag(ePersoonVlag::PartnersHandmatig, u"1 _SORTPARTNER");
    // A setting of 0 means that no reference person is chosen.
    if (nsEigenschappen::referentiepersoon != 0 && quint32(nsEigenschappen::referentiepersoon) == r.id)
        schrijfRegel(1, u"1 _REFERENCE");
    const quint32 uitzoeken[] = {r.uitzoeken1, r.uitzoeken2, r.uitzoeken3};
    const ePersoonVlag uitzoekvlaggen[] = {ePersoonVlag::Uitzoeken1, ePersoonVlag::Uitzoeken2, ePersoonVlag::Uitzoeken3};
    // The number n runs from 1 because it becomes part of the tag. A category without text skips
    // its flag as well. With the text "Archive" in the second category and its flag set, the lines
    // are "1 _INQUVAR2" and "1 _INQUVAR2CAT Archive".
    for (int n = 1; n <= 3; ++n) {
        const QString t = tekst(db().uitzoeken, uitzoeken[n - 1]);
        if (t.isEmpty())
            continue;
        const QString tag = u"1 _INQUVAR"_qs + QString::number(n);
        if (r.heeftVlag(uitzoekvlaggen[n - 1]))
            schrijfRegel(1, tag);
        schrijfWaarde(1, tag + u"CAT "_qs + t, true);
    }
    vlag(ePersoonVlag::Vet, u"1 _BOLD");
    vlag(ePersoonVlag::Schuin, u"1 _ITALIC");
    vlag(ePersoonVlag::Onderstreept, u"1 _UNDERLINE");
    if (r.heeftVlag(ePersoonVlag::Kleur))
        schrijfWaarde(1, u"1 _COLOR "_qs + QString::number(r.kleur), true);
    vlag(ePersoonVlag::UitzoekenGeboorte, u"1 _INQUBIRT");
    vlag(ePersoonVlag::UitzoekenRelatie, u"1 _INQURELA");
    vlag(ePersoonVlag::UitzoekenKinderen, u"1 _INQUCHIL");
    vlag(ePersoonVlag::UitzoekenOverlijden, u"1 _INQUDEAT");
    vlag(ePersoonVlag::UitsluitenControle, u"1 _NOCHECK");
    // A consent note that has text is enough to open the _PRIVACY block, even when neither flag is
    // set; the level 2 lines below need that level 1 line above them.
    const bool notitie = G::ExportNotePublish && !tekst(db().notities, r.toestemmingNotitie).isEmpty();
    if (r.heeftVlag(ePersoonVlag::Prive) || r.heeftVlag(ePersoonVlag::Toestemming) || notitie) {
        schrijfRegel(1, u"1 _PRIVACY");
        if (r.heeftVlag(ePersoonVlag::Toestemming))
            schrijfRegel(2, u"2 _PUBLISH");
        if (r.heeftVlag(ePersoonVlag::Prive))
            schrijfRegel(2, u"2 _OBJECTION");
        if (G::ExportNotePublish)
            schrijfNotitieverwijzing(2, r.toestemmingNotitie);
    }
}

void ClsGedcomExport::schrijfGetuigen(const ClsPersoonRecord &r) {
    ClsDatabase &d = db();
    // Most persons witness nothing: the raw links say so without building the sorted list.
    ClsKoppelingRecord sleutel;
    sleutel.persoon = r.id;
    const std::vector<ClsKoppelingRecord> links = d.koppelingen.geefReeks(sleutel);
    // The range test relies on the witness roles being numbered consecutively from
    // GetuigeVanHuwelijk to GetuigeVanOverlijden. A new witness role must fall between those two,
    // or it is dropped here and in the loop below.
    if (std::none_of(links.begin(), links.end(), [](const ClsKoppelingRecord &k) {
            return k.KoppelingRol >= rol(R::GetuigeVanHuwelijk) &&
                   k.KoppelingRol <= rol(R::GetuigeVanOverlijden);
        }))
        return;
    for (const ClsPersoonKoppeling &k :
         d.geefGekoppeldePersonenMetRol(r.id, nsKoppelingRol::alleGetuigeVanRollen)) {
        const qint16 getuigeVan = k.rol();
        const ClsKoppelingRecord &link = k.koppeling;
        if (getuigeVan < rol(R::GetuigeVanHuwelijk) || getuigeVan > rol(R::GetuigeVanOverlijden))
            continue;
        // Whatever ExportWitness says, a witnessed person or relation outside the file is left out,
        // so that every pointer names a record of the file.
        const quint32 getuigde = link.anderePersoon;
        if (!inExport(getuigde))
            continue;
        // Must be called directly after the ASSO line, since the level 2 QUAY belongs to the last
        // level 1 line written. Certainty 0 writes nothing.
        const auto zekerheid = [&] {
            if (m_priveTags && link.zekerheid != 0)
                schrijfRegel(2, u"2 _QUAY "_qs + QString::number(link.zekerheid));
        };
        if (getuigeVan == rol(R::GetuigeVanGeboorte) || getuigeVan == rol(R::GetuigeVanOverlijden)) {
            schrijfRegel(1, u"1 ASSO @I"_qs + QString::number(getuigde) + u'@');
            zekerheid();
            if (!G::ExportAs551)
                schrijfRegel(2, u"2 TYPE INDI");
            // Any nonzero kind turns a birth witness into one at the baptism and a death witness
            // into one at the burial.
            const bool doop = link.Koppelingsoort != 0;
            schrijfRegel(2, getuigeVan == rol(R::GetuigeVanGeboorte)
                                ? (doop ? u"2 RELA baptize" : u"2 RELA birth registration")
                                : (doop ? u"2 RELA burial" : u"2 RELA death registration"));
            continue;
        }
        // For a wedding or partnership the link names one partner and the relation. The other
        // partner is looked up through the same relation id; if there is none, or that person is
        // not exported, the witness line is left out.
        bool partnerInExport = false;
        for (const ClsPersoonKoppeling &p : d.geefGekoppeldePersonen(getuigde, rol(R::Partner), 0))
            if (p.koppeling.relatieId == link.relatieId)
                partnerInExport = inExport(p.koppeling.anderePersoon);
        if (!partnerInExport)
            continue;
        const QString familie = u" @F"_qs + QString::number(link.relatieId) + u'@';
        // GEDCOM 5.5.1 lets ASSO point to a person only, so the pointer to a family moves to the
        // private tag _ASSO, and disappears when private tags are off.
        if (G::ExportAs551) {
            if (!m_priveTags)
                continue;
            schrijfRegel(1, u"1 _ASSO"_qs + familie);
        } else {
            schrijfRegel(1, u"1 ASSO"_qs + familie);
        }
        zekerheid();
        schrijfRegel(2, u"2 TYPE FAM");
        static const char16_t *const soorten[] = {u"2 RELA civil", u"2 RELA religious", u"2 RELA licence"};
        if (getuigeVan == rol(R::GetuigeVanPartnerschap))
            schrijfRegel(2, u"2 RELA registered");
        else
            schrijfRegel(2, link.Koppelingsoort >= 0 && link.Koppelingsoort <= 2
                                ? soorten[link.Koppelingsoort]
                                : u"2 RELA");
    }
}

// Writes the person's FAMS and FAMC lines and meanwhile fills the shared families map, which
// gathers partners and children per relation as person after person passes. Partner links go
// first, so that the later steps see which slots are taken and do not repeat a FAMS.
void ClsGedcomExport::schrijfGezinnen(const ClsPersoonRecord &r) {
    ClsDatabase &d = db();
    const auto gezin = [&](quint32 relatieId) -> GedcomFamilie & {
        GedcomFamilie &f = families[relatieId];
        f.relatieId = relatieId;
        return f;
    };
    const auto fams = [&](quint32 relatieId) {
        schrijfRegel(1, u"1 FAMS @F"_qs + QString::number(relatieId) + u'@');
    };
    const qint16 partnersHandmatig = r.heeftVlag(ePersoonVlag::PartnersHandmatig) ? 1 : 0;
    for (const ClsPersoonKoppeling &k : d.geefGekoppeldePersonen(r.id, rol(R::Partner), partnersHandmatig)) {
        if (!inExport(k.koppeling.anderePersoon))
            continue;
        GedcomFamilie &f = gezin(k.koppeling.relatieId);
        // A man prefers the husband's slot, anyone else the wife's; when it is taken the other one
        // is used. Two women 5 and 9, handled in that order, end up as vrouwId = 5 and manId = 9.
        quint32 &eerst = r.geslacht == 1 ? f.manId : f.vrouwId;
        quint32 &anders = r.geslacht == 1 ? f.vrouwId : f.manId;
        (eerst == 0 ? eerst : anders) = r.id;
        f.zekerheid = k.koppeling.zekerheid;
        fams(k.koppeling.relatieId);
    }
    // A relation without a second partner: its events and note go into a FAM of this partner alone.
    for (const quint32 relatieId : eenzijdigeRelaties(r.id)) {
        GedcomFamilie &f = gezin(relatieId);
        if (f.manId == r.id || f.vrouwId == r.id)
            continue;
        (r.geslacht == 1 ? f.manId : f.vrouwId) = r.id;
        fams(relatieId);
    }
    const qint16 kinderenHandmatig = r.heeftVlag(ePersoonVlag::KinderenHandmatig) ? 1 : 0;
    for (const ClsPersoonKoppeling &k : d.geefGekoppeldePersonen(r.id, rol(R::Kind), kinderenHandmatig)) {
        const quint32 kind = k.koppeling.anderePersoon;
        if (!inExport(kind))
            continue;
        const quint32 relatieId = gezinVanKind(r.id, kind, k.koppeling);
        GedcomFamilie &f = gezin(relatieId);
        // A parent of unknown sex takes a free slot too (the wife's first), so that the child's FAMC
        // names a family that is written.
        if (f.manId != r.id && f.vrouwId != r.id) {
            // Unlike the partner loop, a man or a person with sex 0 has one slot to try here;
            // other values fall back on the husband's. With no slot free the parent gets no FAMS,
            // but the child is still recorded in the family.
            quint32 *slot = r.geslacht == 1   ? (f.manId == 0 ? &f.manId : nullptr)
                            : r.geslacht == 0 ? (f.vrouwId == 0 ? &f.vrouwId : nullptr)
                            : f.vrouwId == 0  ? &f.vrouwId
                            : f.manId == 0    ? &f.manId
                                              : nullptr;
            if (slot) {
                *slot = r.id;
                fams(relatieId);
            }
        }
        // Both parents list the same child. The second one finds the entry made by the first and
        // adds just the certainty of its own side.
        auto bestaand = std::find_if(f.kinderen.begin(), f.kinderen.end(),
                                     [&](const GedcomKind &c) { return c.kindId == kind; });
        if (bestaand == f.kinderen.end()) {
            f.kinderen.push_back({kind, 0, 0});
            // Fetched again because push_back may move the elements and invalidate the iterator.
            bestaand = f.kinderen.end() - 1;
        }
        (r.geslacht == 1 ? bestaand->zekerheidVader : bestaand->zekerheidMoeder) = k.koppeling.zekerheid;
    }
    // Two parents usually lead to one family: links to father and mother that both give relation
    // 12 must produce a single FAMC @F12@. The PEDI line follows the first parent met.
    std::vector<quint32> gezien;
    for (const ClsPersoonKoppeling &k : d.geefGekoppeldePersonen(r.id, rol(R::Ouder), 0)) {
        if (!inExport(k.koppeling.anderePersoon))
            continue;
        const quint32 relatieId = gezinVanKind(k.koppeling.anderePersoon, r.id, k.koppeling);
        if (std::find(gezien.begin(), gezien.end(), relatieId) != gezien.end())
            continue;
        gezien.push_back(relatieId);
        schrijfRegel(1, u"1 FAMC @F"_qs + QString::number(relatieId) + u'@');
        static const char16_t *const afstamming[] = {nullptr, u"2 PEDI adopted", u"2 PEDI foster",
                                                     u"2 _PEDI steph", u"2 _PEDI legal"};
        const qint32 soort = k.koppeling.Koppelingsoort;
        // Kind 0, a biological link, gets no PEDI, and the bounds also keep the index inside the
        // table. Step and legal parents use _PEDI because the standard tag has no such values.
        if (soort >= 1 && soort <= 4)
            schrijfRegel(2, afstamming[soort]);
    }
}

void ClsGedcomExport::schrijfAanmaakEnWijziging(const ClsPersoonRecord &r) {
    if (m_priveTags) {
        // With neither date known a bare _NEW of type 3 is written. With just a change date there
        // is no _NEW at all, and CHAN below tells the rest.
        if (r.aanmaakDatum.isLeeg() && r.wijzigDatum.isLeeg()) {
            schrijfRegel(1, u"1 _NEW");
            schrijfRegel(2, u"2 TYPE 3");
        } else if (!r.aanmaakDatum.isLeeg()) {
            schrijfRegel(1, u"1 _NEW");
            schrijfRegel(2, u"2 TYPE "_qs + QString::number(r.invoersoort));
            schrijfDatum(2, r.aanmaakDatum);
            const QString tijd = r.aanmaakTijd.alsTekst(2);
            if (!tijd.isEmpty())
                schrijfRegel(3, u"3 TIME "_qs + tijd);
        }
    }
    // CHAN is a standard tag and so does not depend on m_priveTags. The time is a level 3 line
    // because it hangs under the date written just before it.
    if (!r.wijzigDatum.isLeeg()) {
        schrijfRegel(1, u"1 CHAN");
        schrijfDatum(2, r.wijzigDatum);
        const QString tijd = r.wijzigTijd.alsTekst(2);
        if (!tijd.isEmpty())
            schrijfRegel(3, u"3 TIME "_qs + tijd);
    }
}
