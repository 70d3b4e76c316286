// Writing selected persons into a new tree: the new tree in memory, the four copy phases (persons,
// facts, media, links) and the completion that writes it to disk once.
#include "database/nsBewaarSelectie.h"

#include "database/ClsBewaardeEigenschappen.h"
#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "database/ClsWeggelatenMateriaal.h"
#include "database/nsMateriaalPad.h"

#include "foundation/IVoortgang.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsRestbestanden.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "foundation/Vragen.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <array>
#include <limits>
#include <utility>

namespace {
// The record kinds given to the join tables: they tell what sort of record an id on either side of
// a join belongs to, so an owner's id means a person only when its kind is soortPersoon.
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortFeit = 4;
constexpr qint32 soortMateriaal = 5;
constexpr qint32 gebeurtenisPersoon = 81; // _PERS
// _MARR, _MARL, _MARC and _DIV: their event id is a relation id.
constexpr std::array<qint32, 4> relatiegebeurtenissen = {123, 130, 277, 278};

using Tabel = ClsBestandMetTekstrecords ClsDatabase::*;

// Whatever the program-wide state the new tree's open and close replace, it comes back on every path:
// the tree properties, the person-list order and the log file of the open tree.
class ClsProgrammastaat {
public:
    // Must run while the open tree's settings and log are still the current ones, so before the
    // new tree is made. The pause flag stays set for the whole life of this object.
    ClsProgrammastaat()
        : m_sorteer(nsProgrammaSettings::PersonsList::Sort), m_log(TFrmLog::isOpen() ? TFrmLog::bestandsnaam() : QString()) {
        ClsDatabase::groepenBijwerkenGepauzeerd = true;
    }
    // The flag goes to false whatever it was before, so two of these objects must not overlap.
    ~ClsProgrammastaat() {
        ClsDatabase::groepenBijwerkenGepauzeerd = false;
        // The log is opened again only if one was open at the start and none is open now; m_log is
        // empty when there was none.
        nsProgrammaSettings::PersonsList::Sort = m_sorteer;
        if (!m_log.isEmpty() && !TFrmLog::isOpen())
            TFrmLog::OpenLog(m_log);
    }

private:
    ClsBewaardeEigenschappen m_eigenschappen;
    qint32 m_sorteer;
    QString m_log;
};

// Copies the selection from one open tree into another. Person ids and relation ids stay the same,
// while text ids are translated, because each tree numbers its own texts. Call personen first: it
// fills the two permission lists that the other phases ask, and before that those lists refuse
// everybody.
class ClsKopie {
public:
    ClsKopie(ClsDatabase &oud, ClsDatabase &nieuw, std::vector<ClsPersoon> &selectie)
        : m_oud(oud), m_nieuw(nieuw), m_selectie(selectie) {
        // Sorts the list it was given, in place. m_ids and both permission lists share its
        // positions, so nothing may reorder it afterwards, and the binary search in plaats needs
        // the ascending ids.
        std::sort(m_selectie.begin(), m_selectie.end(),
                  [](const ClsPersoon &a, const ClsPersoon &b) { return a.recordId() < b.recordId(); });
        for (const ClsPersoon &p : m_selectie)
            m_ids.push_back(p.recordId());
        m_magGemaskeerd.assign(m_ids.size(), false);
        m_magVolledig.assign(m_ids.size(), false);
    }

    void personen(quint32 referentie);
    void feiten();
    void materiaal(const QString &oudeMap, const QString &nieuweMap, ClsWeggelatenMateriaal &weggelaten);
    void koppelingen();
    IVoortgang *voortgang = nullptr;

private:
    // The position of the id among the selected, or -1.
    qint64 plaats(quint32 id) const {
        // With ids 3, 8 and 12, id 8 gives 1; id 9 stops at 12, which differs, and gives -1.
        const auto p = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        return p != m_ids.end() && *p == id ? p - m_ids.begin() : -1;
    }
    // A person who was not selected gets the same false as a person who was refused, so callers
    // need no separate test for being selected.
    bool magGemaskeerd(quint32 id) const {
        const qint64 p = plaats(id);
        return p >= 0 && m_magGemaskeerd[size_t(p)];
    }
    bool magVolledig(quint32 id) const {
        const qint64 p = plaats(id);
        return p >= 0 && m_magVolledig[size_t(p)];
    }
    // The member pointer picks the same table in both trees, so a text cannot land in a table of
    // another sort. Id 0 means no text and stays 0.
    quint32 tekst(Tabel tabel, quint32 id, bool metSorteerAls = true) {
        return id == 0 ? 0 : nsBewaarSelectie::kopieerTekst(m_nieuw.*tabel, id, m_oud.*tabel, metSorteerAls);
    }
    // Called once for each record looked at, also when that record is skipped, so that the
    // progress keeps moving through a long run of refused records.
    void stap() {
        if (voortgang)
            voortgang->zetPositie(++m_positie);
    }
    void vertaalPersoon(ClsPersoonRecord &r);
    void vertaalFeit(ClsFeitRecord &f);
    void zetGebeurtenis(quint32 persoon, const ClsMateriaalJoinRecord &oud, ClsMateriaalJoinRecord &nieuw);

    ClsDatabase &m_oud;
    ClsDatabase &m_nieuw;
    std::vector<ClsPersoon> &m_selectie;
    std::vector<quint32> m_ids;
    // Per selected person: passes the publication test with masking, and without it.
    std::vector<bool> m_magGemaskeerd, m_magVolledig;
    qint32 m_positie = 0;
};

// Replaces the text ids in the record by those of the new tree. Do this once per copy: a second
// pass would take new ids for old ones and fetch other texts.
void ClsKopie::vertaalPersoon(ClsPersoonRecord &r) {
    r.code = tekst(&ClsDatabase::codes, r.code);
    // This value is a marker and not a text id, so it is not looked up in the old table; the
    // replacement text from the privacy settings is stored as the surname.
    if (r.achternaam == achternaamNietPubliceren)
        r.achternaam = m_nieuw.achternamen.bewaarTekstrecord(
            0, nsInstellingen::PreferencesPrivacy::TextToPublish, true);
    else
        r.achternaam = tekst(&ClsDatabase::achternamen, r.achternaam);
    r.tussenvoegsel = tekst(&ClsDatabase::tussenvoegsels, r.tussenvoegsel);
    r.voornamen = tekst(&ClsDatabase::voornamen, r.voornamen);
    // The everyday name has no table of its own; it shares the one of the first names.
    r.roepnaam = tekst(&ClsDatabase::voornamen, r.roepnaam);
    for (quint32 *plaats : {&r.geboortePlaats, &r.doopPlaats, &r.overlijdensPlaats, &r.begrafenisPlaats})
        *plaats = tekst(&ClsDatabase::plaatsen, *plaats);
    for (quint32 *item : {&r.uitzoeken1, &r.uitzoeken2, &r.uitzoeken3})
        *item = tekst(&ClsDatabase::uitzoeken, *item);
    for (quint32 *notitie : {&r.notitie, &r.geboorteNotitie, &r.overlijdensNotitie, &r.toestemmingNotitie})
        *notitie = tekst(&ClsDatabase::notities, *notitie);
}

// Decides for each selected person whether they come along and copies them with their birth and
// death records. What it decides here steers the three later phases.
void ClsKopie::personen(quint32 referentie) {
    for (size_t i = 0; i < m_selectie.size(); ++i) {
        const ClsPersoon &persoon = m_selectie[i];
        ClsPersoon kopie = persoon;
        // Each test gets a copy of its own, so what one does to its person cannot influence the
        // other. The copy tested with masking is the one that is stored.
        ClsPersoon ongemaskeerd = persoon;
        m_magVolledig[i] = m_oud.magPubliceren(ongemaskeerd, false);
        // The id is compared as well: a copy that comes out of the test with another id counts as
        // refused, since links, facts and media find the person by the old id.
        m_magGemaskeerd[i] = m_oud.magPubliceren(kopie, true) && kopie.recordId() == persoon.recordId();
        if (!m_magGemaskeerd[i]) {
            // Keeps the rule that full permission implies masked permission, so a person with
            // facts or media is also a person in the new tree.
            m_magVolledig[i] = false;
            stap();
            continue;
        }
        const quint32 id = persoon.recordId();
        // The id can be used as it stands because persons keep their ids. It sits after the
        // permission test, so a refused person does not become the start person.
        if (id == quint32(referentie)) {
            // The properties are the new tree's now; the header's start person is the new tree's too.
            nsEigenschappen::referentiepersoon = qint32(id);
            m_nieuw.kopregel().zetHuidigePersoon(id);
        }
        vertaalPersoon(kopie.record);
        if (m_nieuw.voegPersoonToe(kopie) == 0) {
            // The person was not added, so both permissions are withdrawn; otherwise later phases
            // would attach facts, media and links to an id that the new tree does not have.
            m_magGemaskeerd[i] = m_magVolledig[i] = false;
            stap();
            continue;
        }
        ClsGeboorteRecord geboorte(id);
        m_oud.leesGeboorte(persoon, geboorte);
        for (quint32 *bron : {&geboorte.aangifteBron, &geboorte.geboorteBron, &geboorte.doopBron})
            *bron = tekst(&ClsDatabase::bronnen, *bron);
        m_nieuw.schrijfGeboorte(geboorte);
        ClsOverlijdenRecord overlijden(id);
        m_oud.leesOverlijden(persoon, overlijden);
        overlijden.oorzaak = tekst(&ClsDatabase::oorzakenOverlijden, overlijden.oorzaak);
        for (quint32 *bron : {&overlijden.overlijdensBron, &overlijden.begrafenisBron, &overlijden.aangifteBron})
            *bron = tekst(&ClsDatabase::bronnen, *bron);
        m_nieuw.schrijfOverlijden(overlijden);
        stap();
    }
}

// Works on a copy of the fact and, like vertaalPersoon, may run only once on it. Source and note
// are copied without their sort-as text, the other fields with it.
void ClsKopie::vertaalFeit(ClsFeitRecord &f) {
    f.bron = tekst(&ClsDatabase::bronnen, f.bron, false);
    f.notitie = tekst(&ClsDatabase::notities, f.notitie, false);
    // Every text field is translated into its own table: an id left as it was would name another
    // text in the new tree.
    f.plaats = tekst(&ClsDatabase::plaatsen, f.plaats);
    f.land = tekst(&ClsDatabase::landen, f.land);
    f.beroep = tekst(&ClsDatabase::beroepen, f.beroep);
    f.religie = tekst(&ClsDatabase::religies, f.religie);
    // The fact kind itself is the index, so the order must follow the numbers in nsFeitsoort. The
    // tables of occupations and religions are not reached through the test below, but they keep
    // the later tables in their places.
    static constexpr std::array<Tabel, 11> waardetabellen = {
        &ClsDatabase::straten,          &ClsDatabase::beroepen,     &ClsDatabase::religies,
        &ClsDatabase::categorieen,      &ClsDatabase::functies,     &ClsDatabase::heerlijkheden,
        &ClsDatabase::onderscheidingen, &ClsDatabase::opleidingen,  &ClsDatabase::predikaten,
        &ClsDatabase::titels,           &ClsDatabase::vermeldingen};
    // Occupation and religion keep their text in their own field; the others in the value field.
    using namespace nsFeitsoort;
    if (f.soort == Adres || (f.soort >= Categorie && f.soort <= Vermelding))
        f.waarde = tekst(waardetabellen[size_t(f.soort)], f.waarde);
}

// Walks through the facts of the open tree and not through the persons, so each fact is read once,
// however many owners it has.
void ClsKopie::feiten() {
    const quint32 aantal = m_oud.feiten.aantalRecords();
    std::vector<ClsFeitJoinRecord> eigenaren;
    for (quint32 n = 0; n < aantal; ++n) {
        ClsFeitRecord feit;
        const bool levend = m_oud.feiten.leesRecord(feit, n) == eLeesresultaat::Gelezen;
        if (levend && m_oud.feitenkoppelingen.zoekJoinrecords(feit.id, soortFeit, eigenaren))
            for (const ClsFeitJoinRecord &join : eigenaren) {
                // Facts need the permission without masking: a person who comes along only in
                // masked form gets none.
                if (join.soort2 != soortPersoon || !magVolledig(join.id2))
                    continue;
                // A fresh copy for each owner, since vertaalFeit overwrites the ids. A fact owned
                // by persons 3 and 8 is translated twice from the old record and added twice.
                ClsFeitRecord kopie = feit;
                vertaalFeit(kopie);
                m_nieuw.voegFeitToe(join.id2, soortPersoon, kopie, false);
            }
        stap();
    }
}

// Keeps the event of a media link, unless it points to a relation that does not come along; then
// the media hangs on the person instead.
void ClsKopie::zetGebeurtenis(quint32 persoon, const ClsMateriaalJoinRecord &oud, ClsMateriaalJoinRecord &nieuw) {
    nieuw.gebeurteniscode = oud.gebeurteniscode;
    nieuw.gebeurtenisId = oud.gebeurtenisId;
    if (std::find(relatiegebeurtenissen.begin(), relatiegebeurtenissen.end(), oud.gebeurteniscode) ==
        relatiegebeurtenissen.end())
        return;
    // Uses the same permission as koppelingen does for copying a relation. Take person 3 with code
    // 123 and relation 40: if the partner in relation 40 comes along, both values stay; if not,
    // the link becomes code 81 with id 3.
    for (const ClsPersoonKoppeling &partner :
         m_oud.geefGekoppeldePersonen(persoon, qint32(eKoppelingRol::Partner), 0))
        if (partner.koppeling.relatieId == quint32(oud.gebeurtenisId) && magGemaskeerd(partner.persoon.recordId()))
            return;
    nieuw.gebeurteniscode = gebeurtenisPersoon;
    nieuw.gebeurtenisId = qint32(persoon);
}

// Copies the media of persons with full permission: the record and its link for each such person,
// the file itself once.
void ClsKopie::materiaal(const QString &oudeMap, const QString &nieuweMap, ClsWeggelatenMateriaal &weggelaten) {
    const quint32 aantal = m_oud.materialen.aantalRecords();
    std::vector<ClsMateriaalJoinRecord> koppelingen;
    for (quint32 n = 0; n < aantal; ++n) {
        ClsMateriaalRecord record;
        const bool levend = m_oud.materialen.leesRecord(record, n) == eLeesresultaat::Gelezen;
        const QString opgeslagen = levend ? m_oud.materiaalteksten.geefTekst(record.pad) : QString();
        if (!opgeslagen.isEmpty() && m_oud.materiaalkoppelingen.zoekJoinrecords(record.id, soortMateriaal, koppelingen)) {
            // The open tree's folder, taken at the start: the program-wide one is the new tree's now.
            const nsMateriaalPad::ClsMateriaalBestand bestand = nsMateriaalPad::beoordeel(opgeslagen, oudeMap);
            // Belongs to one media record, so that a file linked to several persons is not copied
            // again for each of them.
            bool gekopieerd = false;
            for (const ClsMateriaalJoinRecord &link : koppelingen) {
                // Tested before the verdict on the file, so a file is reported as left out only if
                // a person who comes along uses it.
                if (link.soort2 != soortPersoon || !magVolledig(link.id2))
                    continue;
                if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Buiten)
                    weggelaten.laatWeg(opgeslagen);
                // The verdict holds for the file and not for the link, so the remaining links can
                // be dropped. It also means that a record is reported at most once.
                if (bestand.oordeel != nsMateriaalPad::eMateriaalOordeel::Binnen)
                    break;
                // The new tree names the file by its place below its own folder, where it is copied.
                ClsMateriaalRecord nieuw = record;
                // The record's id and its path are both the text id of the relative path in the
                // new tree; the old numbers mean nothing there.
                nieuw.id = nieuw.pad = m_nieuw.materiaalteksten.bewaarTekstrecord(0, bestand.relatief, true);
                // This id points into the open tree's texts and is not translated, so it is
                // cleared. The description held by the link is translated below.
                nieuw.omschrijving = 0;
                ClsMateriaalJoinRecord koppeling;
                koppeling.volgorde = link.volgorde;
                koppeling.publiceren = link.publiceren;
                koppeling.beschrijvingTekstId = qint32(
                    tekst(&ClsDatabase::materiaalteksten, quint32(link.beschrijvingTekstId), false));
                zetGebeurtenis(link.id2, link, koppeling);
                m_nieuw.voegMateriaalToe(link.id2, soortPersoon, nieuw, koppeling, false);
                // exchange returns the former value: false at the first link, which copies the
                // file, and true at the later ones.
                if (!std::exchange(gekopieerd, true)) {
                    const QString doel = nieuweMap + bestand.relatief;
                    // The relative path can contain subfolders, which must exist before the file
                    // is copied into them.
                    QDir().mkpath(nsBestand::mapUitPad(doel));
                    nsBestand::kopieerBestand(bestand.echt, doel, true);
                }
            }
        }
        stap();
    }
}

// Copies the links whose two persons both come along, masked or not, and the relation records
// behind partner links.
void ClsKopie::koppelingen() {
    const quint32 aantal = m_oud.koppelingen.aantal();
    for (quint32 i = 0; i < aantal; ++i) {
        const ClsKoppelingRecord k = *m_oud.koppelingen.geefRecord(i);
        if (magGemaskeerd(k.persoon) && magGemaskeerd(k.anderePersoon)) {
            m_nieuw.voegKoppelingToe(k, false, false, false);
            // The position test stores a relation once, even when more than one link carries its
            // id. Links of other roles bring no relation record along.
            if ((k.KoppelingRol == 0 || k.KoppelingRol == qint16(eKoppelingRol::Partner)) && k.relatieId != 0 &&
                m_nieuw.zoekRelatiePositie(k.relatieId) < 0) {
                ClsRelatieRecord r(k.relatieId);
                m_oud.leesRelatie(k.relatieId, r, true);
                for (quint32 *plaats : {&r.ondertrouwPlaats, &r.relatiePlaats, &r.kerkelijkPlaats, &r.scheidingPlaats})
                    *plaats = tekst(&ClsDatabase::plaatsen, *plaats);
                for (quint32 *bron : {&r.ondertrouwBron, &r.relatieBron, &r.kerkelijkBron, &r.scheidingBron})
                    *bron = tekst(&ClsDatabase::bronnen, *bron);
                r.scheidingReden = tekst(&ClsDatabase::redenenScheiding, r.scheidingReden);
                r.notitie = tekst(&ClsDatabase::notities, r.notitie);
                // A relation that names neither person is not stored.
                if (r.persoon1 != 0 || r.persoon2 != 0)
                    m_nieuw.voegRelatieToe(r, false);
            }
        }
        stap();
    }
}

// The new tree made and opened in memory; null (its remains removed) when that failed.
std::unique_ptr<ClsDatabase> maakNieuweStamboom(const QString &doelpad, const QString &materiaalmap) {
    // Looked up before anything is created, so that the clean-up after a failure can tell what was
    // there before from what this attempt made.
    const bool bestandWasEr = nsBestandssysteem::bestaat(doelpad);
    const bool mapWasEr = nsBestandssysteem::bestaat(nsBestand::werkmap(doelpad));
    // The tree is filled in memory; bewaarSelectie switches it to direct mode just before saving.
    auto nieuw = std::make_unique<ClsDatabase>(doelpad, geheugenModus);
    bool gemaakt = false, open = false;
    try {
        gemaakt = nieuw->maakNieuweStamboom(materiaalmap);
        open = gemaakt && nieuw->openStamboom(true);
        if (open) {
            // These properties are program-wide, so from here they no longer describe the open
            // tree. What is needed of the old ones must have been read already.
            nsEigenschappen::zetStandaard();
            nsEigenschappen::materiaalmap = materiaalmap;
            nsEigenschappen::recenteMateriaalmap = materiaalmap;
            nsEigenschappen::bewaar(nieuw->basispad + QStringLiteral(".ini"));
        }
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
        // The exception can come after the tree was opened, for instance while the properties are
        // saved; this sends that case to the clean-up too.
        open = false;
    }
    if (open)
        return nieuw;
    try {
        nieuw->sluit();
    } catch (const EKwendelFout &) {
        // Its remains go below in any case.
    }
    // The object goes before its folder and file do, so that it no longer uses them when they are
    // removed.
    nieuw.reset();
    if (!mapWasEr)
        nsBestandssysteem::verwijderRecursief(nsBestand::werkmap(doelpad));
    // A file that was already there stays if creating the tree failed; it is removed if this
    // attempt got as far as making the tree.
    if (gemaakt || !bestandWasEr) {
        nsBestand::zetAttributen(doelpad, FILE_ATTRIBUTE_NORMAL);
        nsBestand::verwijderBestand(doelpad);
    }
    return nullptr;
}
} // namespace

// Stores the text of an id in another table and returns its id there, or 0 if there is none.
quint32 nsBewaarSelectie::kopieerTekst(ClsBestandMetTekstrecords &doel, quint32 id, const ClsBestandMetTekstrecords &bron,
                                       bool metSorteerAls) {
    if (id == 0)
        return 0;
    const QString tekst = bron.geefTekst(id);
    // Tests for null and not for empty: an empty text that does exist is still copied.
    if (tekst.isNull())
        return 0;
    const quint32 nieuw = doel.bewaarTekstrecord(0, tekst, true);
    if (!metSorteerAls || nieuw == 0)
        return nieuw;
    // The sort-as link is an id as well, so its text is copied first and the new ids are linked.
    // If 7 sorts as 9 and they become 2 and 3, then 2 sorts as 3. A sort-as of text 9 itself is
    // not followed.
    if (const quint32 sorteerAls = bron.geefSorteerAls(id); sorteerAls != 0) {
        const QString sorteertekst = bron.geefTekst(sorteerAls);
        if (!sorteertekst.isNull())
            doel.zetSorteerAls(nieuw, doel.bewaarTekstrecord(0, sorteertekst, true), true);
    }
    return nieuw;
}

namespace {
// The name the new tree is built under beside the target: a kill leaves the target as it was, and the
// next run into that folder removes what the killed one left.
QString bouwpad(const QString &doelpad) {
    // Built in the target's own folder, so that the final step can be a rename there and not a
    // copy between disks.
    return nsBestand::mapUitPad(doelpad) + nsBestand::stamboomnaam(doelpad) + nsRestbestanden::achtervoegsel() +
           QStringLiteral(".kwst");
}

void ruimRestenOp(const QString &doelpad) {
    for (const QString &pad : nsRestbestanden::ruimOp(nsBestand::mapUitPad(doelpad), false))
        TFrmLog::Log(QStringLiteral("Bestand opslaan: restbestand verwijderd: ") + pad);
}

// The built, saved and closed tree takes the target's place in one rename.
bool zetOpZijnPlaats(const QString &gebouwd, const QString &doelpad) {
    // Clears attributes such as read-only from an existing target, which could otherwise block the
    // replacement.
    nsBestand::zetAttributen(doelpad, FILE_ATTRIBUTE_NORMAL);
    const bool gelukt = nsBestandssysteem::vervang(gebouwd, doelpad);
    if (!gelukt)
        toonFout(QStringLiteral("Kan het bestand ") + doelpad + QStringLiteral(" niet schrijven: ") +
                 nsBestandssysteem::foutTekst(errno));
    // After a failed replacement this removes the built file; after a successful one the name is
    // already gone.
    nsBestandssysteem::verwijder(gebouwd);
    // Its log was the building one's; the target keeps its own.
    nsBestandssysteem::verwijder(nsBestand::logbestand(gebouwd));
    nsBestandssysteem::synchroniseerMap(doelpad);
    return gelukt;
}
} // namespace

namespace {
// Builds the tree under a temporary name, fills it, saves and closes it, and then puts it in the
// target's place. Returns 1 if the target was replaced and 0 otherwise.
qint32 bewaarSelectie(ClsDatabase &open, const QString &doelpad, const QString &materiaalmap,
                      std::vector<ClsPersoon> selectie, ClsWeggelatenMateriaal &weggelaten) {
    // Declared first and so destroyed last: on each return the new tree is closed before the open
    // tree's settings and log come back.
    const ClsProgrammastaat staat;
    // Both values must be read before maakNieuweStamboom, which overwrites the program-wide
    // properties.
    const QString oudeMap = nsMateriaalPad::materiaalmap();
    const quint32 referentie = quint32(nsEigenschappen::referentiepersoon);

    ruimRestenOp(doelpad);
    // A kill from here on leaves the tree being built in a folder that may never be chosen again.
    const nsRestbestanden::ClsNotitie notitie(nsKwendelFolder::programmamap(), nsBestand::mapUitPad(doelpad));
    const QString gebouwd = bouwpad(doelpad);
    std::unique_ptr<ClsDatabase> nieuw = maakNieuweStamboom(gebouwd, materiaalmap);
    if (!nieuw)
        return 0;
    QString nieuweMap = nsEigenschappen::alsPad(materiaalmap);
    // The relative media path is appended directly to this folder, so the slash has to be there.
    if (!nieuweMap.isEmpty() && !nieuweMap.endsWith(u'/'))
        nieuweMap += u'/';
    // Without a media folder, or when it cannot be made, the media phase is skipped and the rest
    // is still copied.
    const bool metMateriaal = !nieuweMap.isEmpty() && QDir().mkpath(nieuweMap);

    IVoortgang *voortgang = IVoortgang::geinstalleerd();
    if (voortgang) {
        // Added up in 64 bits and then capped, because the progress window takes a 32-bit maximum.
        const qint64 maximum = qint64(open.personenlijst.aantal()) + open.feiten.aantalRecords() +
                               open.materialen.aantalRecords() + open.koppelingen.aantal() + selectie.size();
        voortgang->toon(QStringLiteral("Bestand opslaan"), QStringLiteral("Bestand opslaan"),
                        qint32(std::min<qint64>(maximum, std::numeric_limits<qint32>::max())));
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    ClsKopie kopie(open, *nieuw, selectie);
    kopie.voortgang = voortgang;
    kopie.personen(referentie);
    kopie.feiten();
    if (metMateriaal)
        kopie.materiaal(oudeMap, nieuweMap, weggelaten);
    kopie.koppelingen();
    if (voortgang)
        voortgang->verberg();

    // The copy phases worked in memory; the switch must come before bewaar, which puts the result
    // on disk.
    nieuw->zetModus(directeModus, true);
    const bool bewaard = nieuw->bewaar();
    nieuw.reset(); // closes it: the header with its start person, then the working folder goes
    if (!bewaard) {
        nsBestandssysteem::verwijder(gebouwd);
        nsBestandssysteem::verwijder(nsBestand::logbestand(gebouwd));
        return 0;
    }
    // Reached only with the new tree closed, so the file that is renamed is complete and no longer
    // in use by it.
    return zetOpZijnPlaats(gebouwd, doelpad) ? 1 : 0;
}

// What was left out goes into the open tree's log, also when the group window's split closed it for
// the time of the split, and the user is told.
void meldWeggelaten(const ClsDatabase &open, const ClsWeggelatenMateriaal &weggelaten) {
    if (weggelaten.aantal() == 0)
        return;
    // Remembered so that a log opened here is closed again, while one that was already open stays
    // open.
    const bool dicht = !TFrmLog::isOpen();
    if (dicht)
        TFrmLog::OpenLog(nsBestand::logbestand(open.stamboompad));
    weggelaten.log();
    if (dicht)
        TFrmLog::SluitLog();
    toonInformatie(weggelaten.melding());
}
} // namespace

qint32 nsBewaarSelectie::bewaarSelectieInNieuwBestand(ClsDatabase &open, const QString &doelpad,
                                                      const QString &materiaalmap, std::vector<ClsPersoon> selectie) {
    ClsWeggelatenMateriaal weggelaten(QStringLiteral("Bewaar selectie"));
    // When this returns, the saved program state has been restored, so the report below goes to
    // the open tree's log and not to that of the new tree.
    const qint32 uitkomst = bewaarSelectie(open, doelpad, materiaalmap, std::move(selectie), weggelaten);
    // Nothing is reported after a failure, since there is then no new tree in which media could be
    // missing.
    if (uitkomst == 1)
        meldWeggelaten(open, weggelaten);
    return uitkomst;
}
