// Deleting persons with every trace they leave in the member files and lists.
#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "database/nsDatabaseHaken.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "storage/AlleenLezenModus.h"
#include "storage/PersonenVerwijderenBezig.h"

#include <QtEndian>
#include <algorithm>
#include <exception>

namespace {
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortFeit = 4;
constexpr qint32 soortMateriaal = 5;
// The window kind of the groups window in the open-window registry.
constexpr qint32 groepenvenster = 14;

// The bulk-removal switch for the length of a deletion, and the progress window hidden at its end,
// also when an exception ends the deletion: left on, the switch would keep every later index write in
// memory only.
class ClsVerwijderenBezig {
public:
    explicit ClsVerwijderenBezig(IVoortgang *venster = nullptr) : m_venster(venster) {
        personenVerwijderenBezig.zetAan();
    }
    ~ClsVerwijderenBezig() {
        personenVerwijderenBezig.zetUit();
        if (m_venster)
            m_venster->verberg();
    }
    ClsVerwijderenBezig(const ClsVerwijderenBezig &) = delete;
    ClsVerwijderenBezig &operator=(const ClsVerwijderenBezig &) = delete;

private:
    IVoortgang *m_venster;
};

// Removes the entry of the link under its other person, without writing the index.
void verwijderOmgekeerde(ClsKoppelingIndexbestand &index, const ClsKoppelingRecord &k) {
    ClsKoppelingRecord omgekeerd = k;
    omgekeerd.persoon = k.anderePersoon;
    omgekeerd.anderePersoon = k.persoon;
    omgekeerd.KoppelingRol = nsKoppelingRol::keerOm(k.KoppelingRol);
    const qint32 positie = index.zoekPositie(omgekeerd);
    index.verwijderPosities(positie, positie, false);
}

// Removes the link under its person and its reverse under the other person, without writing the index.
void verwijderKoppelingPaar(ClsKoppelingIndexbestand &index, const ClsKoppelingRecord &k) {
    const qint32 positie = index.zoekPositie(k);
    if (index.verwijderPosities(positie, positie, false) != 0)
        verwijderOmgekeerde(index, k);
}

// Deletes the data record that the person's entry of the index names, and the entry.
template <typename R>
void verwijderViaIndex(ClsSleutelIndexbestand &index, ClsBestandMetDatarecords<R> &bestand, quint32 persoon) {
    const qint32 positie = index.zoekPositie(ClsIndexRecord(persoon, 0));
    if (positie < 0)
        return;
    bestand.verwijderRecord(index.geefRecord(quint32(positie))->recordnummer, false);
    index.verwijderPosities(positie, positie, true);
}

void verversGroepenvenster() {
    nsKwendel::openVensters.ververs(groepenvenster);
}

// A deletion touches many member files. In direct mode each would reach the disk on its own, and a
// kill between two would leave a relation naming a person that is gone or a fact no join names. So
// the deletion runs in memory and is saved at its end as one whole save, as in memory mode; an
// exception still switches back and saves what memory holds, which is consistent at every step.
class ClsInGeheugen {
public:
    explicit ClsInGeheugen(ClsDatabase &db) : m_db(db), m_direct(db.modus == directeModus) {
        if (m_direct)
            m_db.zetModus(geheugenModus, false);
    }
    ~ClsInGeheugen() noexcept(false) {
        const bool vanzelf = std::uncaught_exceptions() == 0;
        try {
            if (m_direct)
                m_db.zetModus(directeModus, true);
            else
                m_db.bewaarAlleBestanden();
        } catch (...) {
            // Thrown while another exception is on its way out it would end the program.
            if (vanzelf)
                throw;
        }
    }
    ClsInGeheugen(const ClsInGeheugen &) = delete;
    ClsInGeheugen &operator=(const ClsInGeheugen &) = delete;

private:
    ClsDatabase &m_db;
    bool m_direct;
};
} // namespace

bool ClsDatabase::verwijderPersoon(const ClsPersoon &persoon) {
    if (persoon.recordId() == 0)
        return false;
    TFrmLog::Log(QStringLiteral("Persoon verwijderen (") + QString::number(persoon.recordId()) + u')');
    {
        const ClsInGeheugen geheugen(*this);
        const ClsVerwijderenBezig bezig;
        bereidVerwijderenVoor(persoon);
        verwijderPersoonUitBestanden(persoon);
        sorteerPersonenlijstIndienNodig();
    }
    verversGroepenvenster();
    return true;
}

void ClsDatabase::verwijderPersonen(const std::vector<ClsPersoon> &personen) {
    {
        IVoortgang *venster = IVoortgang::geinstalleerd();
        const ClsInGeheugen geheugen(*this);
        const ClsVerwijderenBezig bezig(venster);
        if (venster)
            venster->toon(QStringLiteral("Personen verwijderen"), QString(), qint32(personen.size()));
        qint32 positie = 0;
        for (const ClsPersoon &kopie : personen) {
            if (kopie.recordId() == 0)
                continue;
            bereidVerwijderenVoor(kopie);
            verwijderPersoonUitBestanden(kopie);
            if (venster)
                venster->zetPositie(++positie);
        }
        sorteerPersonenlijstIndienNodig();
    }
    verversGroepenvenster();
}

void ClsDatabase::bereidVerwijderenVoor(const ClsPersoon &persoon) {
    if (const auto &stop = nsDatabaseHaken::stopGroepsleden())
        stop();
    const quint32 id = persoon.recordId();
    const ClsPersoonKoppelingen ouders = geefGekoppeldePersonen(id, qint32(eKoppelingRol::Ouder), 0);
    for (const ClsPersoonKoppeling &kind : geefKinderenVanPersonen(*this, ouders, 0))
        if (kind.persoon.recordId() != id && kind.koppeling.Koppelingsoort == 0)
            plaatsInMatchWachtrij(kind.persoon.recordId(), eMatchAanleiding::GewijzigdeGegevens,
                                  eMatchRelatie::BroerZus, false);
    if (const auto &geschiedenis = nsDatabaseHaken::verwijderUitGeschiedenis())
        geschiedenis(persoon);
}

namespace {
// The facts the person alone had go with the joins; a shared fact loses only this person's joins.
void verwijderFeiten(ClsDatabase &db, quint32 id) {
    std::vector<ClsFeitJoinRecord> joins;
    db.feitenkoppelingen.zoekJoinrecords(id, soortPersoon, joins);
    for (const ClsFeitJoinRecord &join : joins) {
        db.feitenkoppelingen.verwijderIndexrecord(join);
        const quint32 feitId = join.soort1 == soortFeit ? join.id1 : join.id2;
        if (db.feitenkoppelingen.aantalJoinrecords(feitId, soortFeit) != 0)
            continue;
        // A join whose fact is not listed leaves every fact record alone.
        const ClsFeitRecord *feit = db.feitenlijst.zoekOpId(feitId);
        if (!feit)
            continue;
        const quint32 slot = feit->recordnummer;
        db.feitenlijst.verwijder(*feit, db.feitVolgorde(), true);
        db.feiten.verwijderRecord(slot, false);
    }
    if (!joins.empty())
        db.feitenkoppelingen.schrijfIndex(false);
}

void verwijderMateriaal(ClsDatabase &db, quint32 id) {
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(id, soortPersoon, joins);
    for (const ClsMateriaalJoinRecord &join : joins) {
        db.materiaalkoppelingen.verwijderIndexrecord(join);
        db.verwijderOngekoppeldMateriaal(join.soort1 == soortMateriaal ? join.id1 : join.id2);
    }
    if (!joins.empty())
        db.materiaalkoppelingen.schrijfIndex(false);
}

// The scope conditions built around the person go; every other condition of their groups stays.
void verwijderCondities(ClsDatabase &db, quint32 id) {
    std::vector<quint32> groepen;
    for (quint32 i = 0; i < db.conditieIndex.aantal(); ++i) {
        const quint32 groep = db.conditieIndex.geefRecord(i)->sleutel;
        if (groepen.empty() || groepen.back() != groep)
            groepen.push_back(groep);
    }
    std::vector<ClsConditieRecord> condities;
    for (const quint32 groep : groepen) {
        db.leesCondities(groep, condities);
        for (const ClsConditieRecord &c : condities)
            if (c.soort == ClsConditieRecord::bereikSoort && c.tweedeSleutel == id)
                db.verwijderConditie(groep, c.recordnummer);
    }
}

// The marriage and partnership witnesses of every relation of the person, on both sides.
void verwijderGetuigen(ClsDatabase &db, quint32 id) {
    for (const ClsPersoonKoppeling &k : db.geefAlleKoppelingen(id)) {
        if (k.rol() != qint16(eKoppelingRol::Partner))
            continue;
        const quint32 relatie = k.koppeling.relatieId, partner = k.koppeling.anderePersoon;
        for (const quint32 wie : {id, partner})
            for (const eKoppelingRol rol : {eKoppelingRol::Huwelijksgetuige, eKoppelingRol::Partnerschapsgetuige})
                for (const ClsPersoonKoppeling &getuige : db.geefGekoppeldePersonenBijRelatie(wie, qint32(rol), relatie))
                    verwijderKoppelingPaar(db.koppelingen, getuige.koppeling);
    }
}

// The partner's links to the children of a relation that went with the person name it no more.
void losVanRelatie(ClsDatabase &db, quint32 partner, quint32 relatieId) {
    if (relatieId == 0 || partner == 0)
        return;
    ClsKoppelingRecord sleutel;
    sleutel.persoon = partner;
    for (const ClsKoppelingRecord &k : db.koppelingen.geefReeks(sleutel, ClsKoppelingRecordIdVergelijk{}))
        if (k.KoppelingRol == qint16(eKoppelingRol::Kind) && k.relatieId == relatieId)
            db.wijzigRelatieIdOuderKind(k, 0);
}

// Takes out of the link array, in one pass from the first position that goes, the range [van, tot)
// and for each key the first entry equal to it in the full order that no earlier equal key took, as
// removals one after another would; a key without such an entry takes nothing. The keys' entries lie
// outside the range.
void haalKoppelingenWeg(std::vector<ClsKoppelingRecord> &records, std::vector<ClsKoppelingRecord> sleutels,
                        size_t van, size_t tot) {
    const ClsKoppelingRecordVolledigVergelijk volgorde;
    std::sort(sleutels.begin(), sleutels.end(), volgorde);
    std::vector<size_t> posities;
    size_t volgende = 0; // where the next equal key looks
    for (size_t i = 0; i < sleutels.size(); ++i) {
        const ClsKoppelingRecord &k = sleutels[i];
        const bool alsVorige = i > 0 && !volgorde(sleutels[i - 1], k);
        size_t p = alsVorige ? volgende
                             : size_t(std::lower_bound(records.begin(), records.end(), k, volgorde) - records.begin());
        if (p < records.size() && !volgorde(k, records[p])) {
            posities.push_back(p);
            ++p;
        }
        volgende = p;
    }
    // The stretches that go, ascending; what lies between them moves up in blocks.
    std::vector<std::pair<size_t, size_t>> weg;
    for (const size_t p : posities)
        weg.emplace_back(p, p + 1);
    if (van < tot)
        weg.emplace_back(van, tot);
    if (weg.empty())
        return;
    std::sort(weg.begin(), weg.end());
    size_t doel = weg[0].first;
    for (size_t i = 0; i < weg.size(); ++i) {
        const size_t eind = i + 1 < weg.size() ? weg[i + 1].first : records.size();
        std::move(records.begin() + qsizetype(weg[i].second), records.begin() + qsizetype(eind),
                  records.begin() + qsizetype(doel));
        doel += eind - weg[i].second;
    }
    records.resize(doel);
}

// The reverse entries of a person's links that are to go, taken out together: each removal shifts
// the large link array, so they wait and go in one pass, with the person's own range at the end.
// They go first wherever something may read the links before that: the deletion of a relation
// (the group upkeep of the partner) and a match request (built from the relative's links).
class ClsWachtendeOmgekeerden {
public:
    explicit ClsWachtendeOmgekeerden(ClsKoppelingIndexbestand &index) : m_index(index) {}
    void voegToe(const ClsKoppelingRecord &k) { m_wachtend.push_back(nsKoppelingRol::omgekeerd(k)); }
    void haalWeg() { haalWegMet(0, 0); }
    // With the range [van, tot) of the index: false when the index refused.
    bool haalWegMet(size_t van, size_t tot) {
        if (nsAlleenLezen::weigertHuidigeThread()) {
            m_wachtend.clear();
            return false;
        }
        if (m_wachtend.empty() && van == tot)
            return true;
        m_index.wijzigRecords(
            [&](std::vector<ClsKoppelingRecord> &records) { haalKoppelingenWeg(records, m_wachtend, van, tot); });
        m_wachtend.clear();
        return true;
    }

private:
    ClsKoppelingIndexbestand &m_index;
    std::vector<ClsKoppelingRecord> m_wachtend;
};

// Every remaining link, queuing partners and biological parents and children for a match request and
// deleting the relation of each partner link. The person's own entries lie together and go as one
// range with their reverse entries, so that the large link array is shifted once or twice per
// person, not twice per link.
void verwijderKoppelingen(ClsDatabase &db, quint32 id) {
    ClsKoppelingRecord sleutel;
    sleutel.persoon = id;
    std::vector<std::pair<quint32, quint32>> gezinnen; // partner and the relation that went
    // The online matching queues nothing for a tree whose matching is off.
    const bool wachtrijLeest = db.matchenAan && nsDatabaseHaken::plaatsInMatchWachtrij();
    ClsWachtendeOmgekeerden omgekeerden(db.koppelingen);
    for (;;) {
        const std::vector<ClsKoppelingRecord> eigen = db.koppelingen.geefReeks(sleutel, ClsKoppelingRecordIdVergelijk{});
        if (eigen.empty())
            break;
        for (const ClsKoppelingRecord &e : eigen) {
            const qint16 rol = e.KoppelingRol;
            const bool aanvragen = rol == 1 || ((rol == 2 || rol == 3) && e.Koppelingsoort == 0);
            if ((aanvragen && wachtrijLeest) || rol == 1)
                omgekeerden.haalWeg();
            if (aanvragen)
                db.plaatsInMatchWachtrij(e.anderePersoon, eMatchAanleiding::GewijzigdeGegevens, eMatchRelatie(rol),
                                         false);
            if (rol == 1) {
                db.verwijderRelatie(id, e.anderePersoon, e.relatieId);
                gezinnen.emplace_back(e.anderePersoon, e.relatieId);
            }
            if (e.anderePersoon != id)
                omgekeerden.voegToe(e);
        }
        const qint32 eerste = db.koppelingen.zoekEerste(sleutel, ClsKoppelingRecordIdVergelijk{});
        const qint32 aantal = qint32(db.koppelingen.geefReeks(sleutel, ClsKoppelingRecordIdVergelijk{}).size());
        if (aantal == 0) {
            omgekeerden.haalWeg();
            break;
        }
        // A refused removal would find the same entries again for ever.
        if (!omgekeerden.haalWegMet(size_t(eerste), size_t(eerste + aantal))) {
            TFrmLog::Log(QStringLiteral("Persoon verwijderen (") + QString::number(id) +
                         QStringLiteral("): [FOUT] koppeling niet verwijderd"));
            break;
        }
    }
    // Only once the person's own links are gone: a partner's link to the person is not rewritten.
    for (const auto &[partner, relatieId] : gezinnen)
        if (partner != id)
            losVanRelatie(db, partner, relatieId);
    db.koppelingen.schrijfIndex(false);
}

} // namespace

void ClsDatabase::verwijderPersoonUitBestanden(const ClsPersoon &persoon) {
    const quint32 id = persoon.recordId();
    personen.verwijderRecord(quint32(persoon.recordnummer()), true);
    verwijderUitPersonenlijst(persoon, true);
    verwijderViaIndex(geboorteIndex, geboortes, id);
    verwijderViaIndex(overlijdenIndex, overlijdens, id);
    verwijderFeiten(*this, id);
    verwijderMateriaal(*this, id);
    verwijderCondities(*this, id);
    groepkoppelingen.verwijderJoinrecordsVan(id, soortPersoon);
    verwijderGetuigen(*this, id);
    verwijderKoppelingen(*this, id);
    ClsMyHeritageMatchRecord match;
    match.persoonId = id;
    match.provider = 1;
    verwijderMyHeritageMatch(match, true);
}
