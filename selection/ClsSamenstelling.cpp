// The walks of a relationship scope and the storing of their members.
#include "selection/ClsSamenstelling.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/Vragen.h"
#include "genealogy/ClsVerwantenverzameling.h"
#include "genealogy/kinship/ClsThreadOndersteuningVerwanten.h"
#include "selection/ClsSelectie.h"
#include "storage/ClsBestandbasis.h"

#include <deque>
#include <vector>

namespace {
// Turns the relationship scopes of a selection into group members. stelSamen takes the conditions
// in order, has stelSamenVoorPersoon walk the family links into one map per scope, merges the maps
// and passes the result to bewaarInGroep. In such a map a person is false when merely reached and
// true once voegPersoonToe has applied the inclusions, which also ends a walk that comes back to
// that person. The scope word holds two kinds of bits: those named here add relatives around a
// person, while the bare masks further down choose the walk. The walks poll doorgaan between
// persons.
constexpr quint32 ouders = 0x40, broers = 0x80, partnersBroers = 0x1000, oudersPartnersBroers = 0x2000,
                  partners = 0x100, oudersPartners = 0x20, kinderen = 0x200, partnersKinderen = 0x400,
                  oudersPartnersKinderen = 0x800, getuigen = 0x4000, koppelingenInclusief = 0x8000;

// An entry that exists keeps its flag, so a relative who was already expanded does not fall back
// to false and get expanded again.
void voegToe(ClsLedenkaart &kaart, quint32 id) {
    kaart.try_emplace(id, false);
}

// Looks up with find because the index operator would insert the person asked about, who would
// then end up as a member.
bool isUitgebreid(const ClsLedenkaart &kaart, quint32 id) {
    const auto gevonden = kaart.find(id);
    return gevonden != kaart.end() && gevonden->second;
}
} // namespace

ClsSamenstelling::ClsSamenstelling(ClsDatabase &db, const ClsSelectie &selectie, quint32 startpersoon,
                                   ISamenstellingVenster *venster)
    : m_db(db), m_selectie(selectie), m_startpersoon(startpersoon), m_venster(venster) {
    // The window receives the address of this object's flag, so it must not use that pointer once
    // the composition is gone.
    if (m_venster)
        m_venster->doorgaan = &doorgaan;
}

void ClsSamenstelling::verwerk() {
    if (m_venster)
        m_venster->verwerkBerichten();
}

bool ClsSamenstelling::stelSamen() {
    const auto &condities = m_selectie.condities();
    // Without conditions nothing is shown or stored, and doorgaan keeps the value it had.
    if (condities.empty())
        return true;
    // Before the window shows, so that a Stop pressed at once counts.
    doorgaan = true;
    if (m_venster)
        m_venster->toon();
    // The mode covers the storing as well as the walks; the old one is put back only after
    // bewaarInGroep.
    const qint32 oudeModus = m_db.modus;
    m_db.zetModus(geheugenModus, true);
    m_totaal = 0;
    m_totaalMax = m_startpersoon != 0 ? 2 : qint32(condities.size()) + 1;
    if (m_venster)
        m_venster->zetTotaal(0, m_totaalMax);
    ClsLedenkaart resultaat;
    const ClsGroepRecord groep = m_db.leesGroep(condities.front().groepId);
    // If the group record is missing, the condition's own id goes on to bewaarInGroep, which finds
    // it missing too and makes a new group.
    const quint32 groepId = groep.id != 0 ? groep.id : condities.front().groepId;
    // The first condition is handled even if doorgaan is already false; later ones are skipped
    // after a stop.
    for (size_t i = 0; i < condities.size() && (i == 0 || doorgaan); ++i) {
        const ClsConditieRecord &c = condities[i];
        // Each scope starts with an empty map, because the expanded flag only holds for the
        // inclusion bits of that scope. With a shared map, a person expanded for parents under one
        // scope would be passed over by a next scope that asks for children.
        ClsLedenkaart kaart;
        // tweedeSleutel is the start person of the scope. With m_startpersoon 12, a scope around
        // 12 is walked and one around 30 is skipped; with 0 both are walked.
        if (c.soort == ClsConditieRecord::bereikSoort && (m_startpersoon == 0 || c.tweedeSleutel == m_startpersoon))
            stelSamenVoorPersoon(c.tweedeSleutel, c.persoon, kaart);
        for (const auto &[id, uitgebreid] : kaart)
            resultaat[id] = uitgebreid;
        if (m_startpersoon == 0 && m_venster)
            m_venster->zetTotaal(++m_totaal, m_totaalMax);
    }
    bewaarInGroep(groepId, resultaat);
    m_db.zetModus(oudeModus, true);
    return doorgaan;
}

void ClsSamenstelling::stelSamenVoorPersoon(quint32 start, const ClsConditiePersoon &bereik, ClsLedenkaart &kaart) {
    const quint32 b = bereik.bereik;
    if (m_db.personenlijst.aantal() > 0) {
        // The first matching mask wins, so the order of these tests is a precedence: a scope word
        // of 0x3 gives only the start person, although the ancestor bit 0x2 is set too.
        if (b & 0x1)
            voegPersoonToe(start, b, kaart);
        else if (b & (0x2 | 0x10000 | 0x20000)) {
            // The start person is expanded before each line walk, because lijnstap begins with
            // that person's relatives and does not expand the start itself.
            voegPersoonToe(start, b, kaart);
            volgLijn(eLijn::Voorouders, start, b, kaart);
        } else if (b & 0x4) {
            voegPersoonToe(start, b, kaart);
            // Both walks share the map. The second can still leave from the expanded start person,
            // since lijnstap pushes the relatives of the start without testing its flag.
            volgLijn(eLijn::Nakomelingen, start, b, kaart);
            volgLijn(eLijn::Voorouders, start, b, kaart);
        } else if (b & (0x8 | 0x40000 | 0x80000)) {
            const quint8 geslacht = m_db.geefPersoon(start).record.geslacht;
            // A line of descendants through one sex requires the start person to fit it. With b =
            // 0x40000 and geslacht 0 nobody is added, not even the start person; the ancestor
            // walks make no such demand.
            if (!((b & 0x40000) && geslacht == 0) && !((b & 0x80000) && geslacht == 1)) {
                voegPersoonToe(start, b, kaart);
                volgLijn(eLijn::Nakomelingen, start, b, kaart);
            }
        } else if (b & 0x10)
            verwanten(start, bereik, kaart);
        // Runs after the walk because it takes the persons found so far as its starting points.
        if (b & koppelingenInclusief)
            sluiting(b, kaart);
    }
    if (m_venster)
        m_venster->zetTotaal(++m_totaal, m_totaalMax);
}

// Adds the relatives that the inclusion bits ask for as unexpanded entries, then marks the person
// as expanded. It goes no further than these relatives; the callers decide who is expanded next.
// The result is false when the person was expanded before, in which case nothing changes.
bool ClsSamenstelling::voegPersoonToe(quint32 persoon, quint32 b, ClsLedenkaart &kaart) {
    verwerk();
    if (isUitgebreid(kaart, persoon))
        return false;
    // Roles in this method: 1 gives the partners, 2 the parents and 3 the children of the person
    // asked about.
    const auto lijst = [this](quint32 id, qint32 rol) { return m_db.geefGekoppeldePersonen(id, rol, 0); };
    const auto voegOudersToe = [&](quint32 id) {
        for (const ClsPersoonKoppeling &o : lijst(id, 2))
            voegToe(kaart, o.koppeling.anderePersoon);
    };
    if (b & ouders)
        voegOudersToe(persoon);
    // Siblings are the children of each parent, so half siblings count as well. A full sibling
    // turns up once through each parent, and the second time changes nothing in the map.
    if (b & broers)
        for (const ClsPersoonKoppeling &ouder : lijst(persoon, 2))
            for (const ClsPersoonKoppeling &kind : lijst(ouder.koppeling.anderePersoon, 3)) {
                const quint32 broer = kind.koppeling.anderePersoon;
                if (broer == persoon)
                    continue;
                voegToe(kaart, broer);
                if (b & partnersBroers)
                    for (const ClsPersoonKoppeling &partner : lijst(broer, 1)) {
                        voegToe(kaart, partner.koppeling.anderePersoon);
                        if (b & oudersPartnersBroers)
                            voegOudersToe(partner.koppeling.anderePersoon);
                    }
            }
    if (b & partners)
        for (const ClsPersoonKoppeling &partner : lijst(persoon, 1)) {
            voegToe(kaart, partner.koppeling.anderePersoon);
            if (b & oudersPartners)
                voegOudersToe(partner.koppeling.anderePersoon);
            // Witnesses of a relation are only looked up inside the partner loop, so they need the
            // partners bit besides the witness bit, and a link that has a relation record.
            if ((b & getuigen) && partner.koppeling.relatieId != 0) {
                ClsRelatieRecord relatie;
                m_db.leesRelatie(partner.koppeling.relatieId, relatie, false);
                const qint32 rol = relatie.relatievorm() == quint16(eRelatievorm::Huwelijk) ? 7 : 8;
                // The witnesses are asked for under persoon1 of the relation, which may be the
                // partner and not the person being expanded.
                for (const ClsPersoonKoppeling &g :
                     m_db.geefGekoppeldePersonenBijRelatie(relatie.persoon1, rol, partner.koppeling.relatieId))
                    voegToe(kaart, g.koppeling.anderePersoon);
            }
        }
    if (b & kinderen)
        for (const ClsPersoonKoppeling &kind : lijst(persoon, 3)) {
            voegToe(kaart, kind.koppeling.anderePersoon);
            // The bits for partners of children and for the parents of those partners work only
            // within their outer bit: 0x400 without 0x200 adds nobody.
            if (b & partnersKinderen)
                for (const ClsPersoonKoppeling &partner : lijst(kind.koppeling.anderePersoon, 1)) {
                    voegToe(kaart, partner.koppeling.anderePersoon);
                    if (b & oudersPartnersKinderen)
                        voegOudersToe(partner.koppeling.anderePersoon);
                }
        }
    // These witness roles hang on the person and not on a partner relation, hence relation id 0
    // and no need for the partners bit.
    if (b & getuigen)
        for (qint32 rol : {9, 10})
            for (const ClsPersoonKoppeling &g : m_db.geefGekoppeldePersonenBijRelatie(persoon, rol, 0))
                voegToe(kaart, g.koppeling.anderePersoon);
    kaart[persoon] = true;
    return true;
}

void ClsSamenstelling::volgLijn(eLijn lijn, quint32 persoon, quint32 b, ClsLedenkaart &kaart) {
    // The start person is expanded already: its chosen relatives are the first steps.
    lijnstap(lijn, persoon, b, kaart);
}

void ClsSamenstelling::lijnstap(eLijn lijn, quint32 start, quint32 b, ClsLedenkaart &kaart) {
    // The bit for everyone overrides the two per sex. Bit 0x4 counts for both directions, since
    // that scope walks descendants and ancestors alike.
    const bool alle = lijn == eLijn::Voorouders ? (b & (0x2 | 0x4)) != 0 : (b & (0x4 | 0x8)) != 0;
    const bool mannen = (b & (lijn == eLijn::Voorouders ? 0x10000u : 0x40000u)) != 0;
    const bool vrouwen = (b & (lijn == eLijn::Voorouders ? 0x20000u : 0x80000u)) != 0;
    const qint32 rol = lijn == eLijn::Voorouders ? 2 : 3;
    // The relatives of the start person are pushed as its step would take them; each popped person
    // is stepped as the recursion would: stop when stopped or expanded, expand, then its relatives.
    std::vector<quint32> stapel;
    const auto duwGekozen = [&](quint32 id) {
        const ClsPersoonKoppelingen familie = m_db.geefGekoppeldePersonen(id, rol, 0);
        // Pushed in reverse so that the first relative is popped first: for A and B the stack gets
        // B, then A, and the whole branch of A is done before B.
        for (auto f = familie.rbegin(); f != familie.rend(); ++f) {
            // The line follows only links of kind 0; relatives through other kinds can still enter
            // the map as inclusions, which are not filtered on it.
            if (f->koppeling.Koppelingsoort != 0)
                continue;
            const quint8 geslacht = f->persoon.record.geslacht;
            // Someone who does not fit the chosen sex is not pushed, so the line ends there and
            // that person's own relatives are not walked.
            if (alle || (mannen && geslacht == 1) || (vrouwen && geslacht == 0))
                stapel.push_back(f->koppeling.anderePersoon);
        }
    };
    duwGekozen(start);
    while (!stapel.empty()) {
        const quint32 p = stapel.back();
        stapel.pop_back();
        // A person can be on the stack twice, for instance an ancestor reached through two
        // branches; the second time the flag stops it. After a stop the rest of the stack is
        // merely emptied.
        if (!doorgaan || isUitgebreid(kaart, p))
            continue;
        voegPersoonToe(p, b, kaart);
        duwGekozen(p);
    }
}

void ClsSamenstelling::verwanten(quint32 start, const ClsConditiePersoon &bereik, ClsLedenkaart &kaart) {
    voegPersoonToe(start, bereik.bereik, kaart);
    ClsVerwantenverzameling verzameling;
    initVerwantenverzameling(verzameling);
    {
        ClsThreadOndersteuningVerwanten houder;
        // The helper thread's work needs this tree as the active database. The previous one
        // returns only after wachtOpEinde, so that it is not swapped while the thread still runs.
        ClsDatabase *vorige = actieveDatabase.exchange(&m_db);
        houder.start(m_db.geefPersoon(start), verzameling, bereik.graad, {}, {});
        houder.wachtOpEinde();
        actieveDatabase.store(vorige);
    }
    // The collected ids are read once the thread has ended. If the start person is among them, the
    // flag set above makes that call do nothing.
    for (quint32 id : verzameling.ids)
        voegPersoonToe(id, bereik.bereik, kaart);
    ruimVerwantenverzamelingOp(verzameling);
}

// Applies the inclusions to everyone in the map and to everyone that adds, until nobody new
// appears. With the partners bit and a map holding 5 unexpanded, 5 brings in partner 8, 8 is
// queued and yields 5 again, which is known, and the queue is empty.
void ClsSamenstelling::sluiting(quint32 b, ClsLedenkaart &kaart) {
    const qint32 maximum = qint32(m_db.personenlijst.aantal());
    qint32 positie = 0;
    if (m_venster)
        m_venster->zetFase(0, maximum);
    std::deque<quint32> wachtrij;
    for (const auto &[id, uitgebreid] : kaart) {
        if (!doorgaan)
            break;
        wachtrij.push_back(id);
    }
    while (!wachtrij.empty() && doorgaan) {
        if (m_venster)
            m_venster->zetFase(++positie, maximum);
        const quint32 id = wachtrij.front();
        wachtrij.pop_front();
        if (isUitgebreid(kaart, id))
            continue;
        // A map of its own shows whom this one person brings in; the comparison with the full map
        // then tells who is new.
        ClsLedenkaart vers;
        voegPersoonToe(id, b, vers);
        // Must precede the loop: vers contains the person itself too. An id is queued only on
        // first insertion, so it passes through the queue once at most.
        kaart[id] = true;
        for (const auto &[nieuw, uitgebreid] : vers)
            if (kaart.try_emplace(nieuw, false).second)
                wachtrij.push_back(nieuw);
    }
    if (m_venster)
        m_venster->zetFase(maximum, maximum);
}

void ClsSamenstelling::bewaarInGroep(quint32 groepId, const ClsLedenkaart &kaart) {
    if (m_venster)
        m_venster->zetFase(0, qint32(kaart.size()));
    verwerk();
    if (m_db.leesGroep(groepId).id == 0) {
        // The memberships go under the id the group gets anew, not the one that was missing.
        ClsGroepRecord nieuw;
        nieuw.soortwoord = quint32(ClsGroepRecord::handmatigeGroep);
        // When the group cannot be added, the user gets the message and none of the members found
        // is stored.
        if (!m_db.voegGroepToe(nieuw)) {
            toonFout(QStringLiteral("Groepselectie niet bewaard"));
            return;
        }
        groepId = nieuw.id;
    }
    std::vector<ClsGroepJoinRecord> koppelingen;
    koppelingen.reserve(kaart.size());
    qint32 positie = 0;
    for (const auto &[id, uitgebreid] : kaart) {
        // Expanded or merely reached makes no difference here: each id in the map becomes one
        // membership.
        koppelingen.emplace_back(id, 1, groepId, 6);
        if (m_venster)
            m_venster->zetFase(++positie, qint32(kaart.size()));
    }
    m_db.voegGroepskoppelingenToe(std::move(koppelingen));
}
