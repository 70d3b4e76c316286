// The repair checks on records, join entries and text tables: duplicate and orphaned persons,
// births, deaths, relations, matches, group joins and conditions, and the case of three text tables.
#include "maintenance/ClsThreadBestandreparatie.h"
#include "maintenance/nsPersoonsnummerTop.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "maintenance/nsIndexVergelijken.h"
#include "settings/nsLijstkolommen.h"
#include "storage/AlleenLezenModus.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {
QString getal(quint32 n) { return QString::number(n); }

// A person's last moment: its creation when that is later than its change, else its change.
std::pair<ClsDatum, ClsTijd> laatsteMoment(const ClsPersoon &p) {
    const ClsPersoonRecord &r = p.record;
    if (r.aanmaakDatum.vergelijk(r.wijzigDatum) > 0)
        return {r.aanmaakDatum, r.aanmaakTijd};
    return {r.wijzigDatum, r.wijzigTijd};
}
// Whether a's moment is later than b's: dates first, the times on equal dates.
bool isLater(const ClsPersoon &a, const ClsPersoon &b) {
    const auto [da, ta] = laatsteMoment(a);
    const auto [db, tb] = laatsteMoment(b);
    const qint16 datum = da.vergelijk(db);
    return datum != 0 ? datum > 0 : ta.vergelijk(tb) > 0;
}

// The user's sort columns, put back (and the list sorted by them) on every path.
class ClsSorteringTerug {
public:
    explicit ClsSorteringTerug(ClsDatabase &db) : m_db(db), m_kolommen(nsProgrammaSettings::PersonsList::ColumnSort) {}
    ~ClsSorteringTerug() {
        nsProgrammaSettings::PersonsList::ColumnSort = m_kolommen;
        try {
            m_db.sorteerPersonenlijst();
        } catch (...) {
            // A sort raises nothing of its own; the run's error is the one reported.
        }
    }

private:
    ClsDatabase &m_db;
    const nsProgrammaSettings::PersonenKolommen m_kolommen;
};
} // namespace

void ClsThreadBestandreparatie::controleerPersonen() {
    auto &lijst = m_db.personenlijst;
    begin("Personen", qint32(2 * lijst.aantal()));
    ClsSorteringTerug sortering(m_db);
    // The internal-number column alone: duplicates become neighbours.
    nsProgrammaSettings::PersonsList::ColumnSort.fill(0);
    nsProgrammaSettings::PersonsList::ColumnSort[0] = 16;
    m_db.sorteerPersonenlijst();
    log(QStringLiteral("Bestandsreparatie persoon: controleer op dubbelen"));
    quint32 dubbel = 0, verweesd = 0;
    for (quint32 i = 1; i < lijst.aantal() && !Terminated(); stap()) {
        ClsPersoon *nu = lijst[i];
        ClsPersoon *vorige = lijst[i - 1];
        if (nu->recordId() == vorige->recordId()) {
            // Only the one slot and its entry go: the births, links and facts under the shared
            // number belong to the person that stays.
            ClsPersoon *weg = isLater(*nu, *vorige) ? vorige : nu;
            if (nsAlleenLezen::weigertHuidigeThread() ||
                !m_db.personen.verwijderRecord(quint32(weg->recordnummer()), true))
                ++i;
            else {
                lijst.verwijderElement(weg, true);
                ++dubbel;
            }
        } else if (vorige->recordId() == 0) {
            const quint32 voor = lijst.aantal();
            const ClsPersoon kopie = *vorige; // the entry itself is freed on the way
            m_db.verwijderPersoonUitBestanden(kopie);
            if (lijst.aantal() == voor)
                ++i; // refused: the entry stays
            else
                ++verweesd;
        } else {
            ++i;
        }
    }
    log(QStringLiteral("Bestandsreparatie persoon: ") + getal(dubbel) + QStringLiteral(" dubbelen verwijderd en ") +
        getal(verweesd) + QStringLiteral(" verweesde records verwijderd"));
    quint32 geboorten = 0, overlijdens = 0;
    inGeheugenmodus([&] {
        // An index that misses a record, or names a deleted or foreign slot, would make the person
        // look as if it had none: the new empty record would hide the real one.
        meldOordeel(nsIndexVergelijken::geboorteIndex(m_db), "geboorte");
        meldOordeel(nsIndexVergelijken::overlijdenIndex(m_db), "overlijden");
        for (quint32 i = 0; i < lijst.aantal() && !Terminated(); ++i, stap()) {
            const quint32 id = lijst[i]->recordId();
            if (m_db.geboorteIndex.zoekPositie(ClsIndexRecord(id, 0)) < 0 &&
                m_db.voegGeboorteToe(ClsGeboorteRecord(id)))
                ++geboorten;
            if (m_db.overlijdenIndex.zoekPositie(ClsIndexRecord(id, 0)) < 0 &&
                m_db.voegOverlijdenToe(ClsOverlijdenRecord(id)))
                ++overlijdens;
        }
    });
    log(QStringLiteral("Bestandsreparatie persoon: ") + getal(geboorten) +
        QStringLiteral(" geboorterecords toegevoegd en ") + getal(overlijdens) +
        QStringLiteral(" overlijdensecords toegevoegd."));
    if (!Terminated())
        nsPersoonsnummerTop::verplaats(m_db, [this](quint32 oud, quint32 nieuw) {
            log(QStringLiteral("Bestandsreparatie persoon: intern nummer ") + getal(oud) +
                QStringLiteral(" vervangen door ") + getal(nieuw));
        });
}

void ClsThreadBestandreparatie::meldOordeel(const nsIndexVergelijken::ClsUitkomst &uit, const char *woord) {
    for (const QString &regel :
         nsIndexVergelijken::logregels(uit, QStringLiteral("Bestandsreparatie ") + QString::fromUtf8(woord) + QStringLiteral(": ")))
        log(regel);
}

template <typename I, typename C>
void ClsThreadBestandreparatie::verwijderIngangenVan(ClsBestandMetIndexrecords<I, C> &index,
                                                     const std::set<quint32> &plekken) {
    if (plekken.empty() || nsAlleenLezen::weigertHuidigeThread())
        return;
    quint32 weg = 0;
    index.wijzigRecords([&](std::vector<I> &records) {
        weg = quint32(std::erase_if(records, [&](const I &ingang) { return plekken.count(ingang.recordnummer) != 0; }));
    });
    if (weg != 0)
        index.schrijfIndex(false);
}

template <typename R, typename I, typename C>
quint32 ClsThreadBestandreparatie::verwijderVerweesd(ClsBestandMetDatarecords<R> &bestand,
                                                     ClsBestandMetIndexrecords<I, C> &index) {
    m_maxStap = qint32(bestand.aantalRecords());
    toonStapvoortgang(m_maxStap, m_positieStap);
    std::set<quint32> weg;
    R record;
    for (quint32 r = 0; r < bestand.aantalRecords() && !Terminated(); ++r) {
        if (bestand.leesRecord(record, r) != eLeesresultaat::Gelezen)
            continue;
        if (m_db.geefPersoon(record.persoonId).recordId() == 0 && bestand.verwijderRecord(r, true))
            weg.insert(r);
        stap();
    }
    // The entries go in the same step: an entry left naming a gone person would refuse the record of
    // the next person that gets its id.
    verwijderIngangenVan(index, weg);
    return quint32(weg.size());
}

void ClsThreadBestandreparatie::controleerGeboorten() {
    begin("Geboorte", 0);
    log(QStringLiteral("Bestandsreparatie geboorte: controleer op verweesde records"));
    const quint32 n = verwijderVerweesd(m_db.geboortes, m_db.geboorteIndex);
    log(QStringLiteral("Bestandsreparatie geboorte: ") + getal(n) + QStringLiteral(" verweesde records verwijderd"));
}

void ClsThreadBestandreparatie::controleerOverlijdens() {
    begin("Overlijden", 0);
    log(QStringLiteral("Bestandsreparatie overlijden: controleer op verweesde records"));
    const quint32 n = verwijderVerweesd(m_db.overlijdens, m_db.overlijdenIndex);
    log(QStringLiteral("Bestandsreparatie overlijden: ") + getal(n) + QStringLiteral(" verweesde records verwijderd"));
}

void ClsThreadBestandreparatie::controleerMatches() {
    begin("Matches", 0);
    meldOordeel(nsIndexVergelijken::matchIndex(m_db), "match");
    verwijderVerweesd(m_db.myHeritageMatches, m_db.myHeritageMatchIndex);
}

void ClsThreadBestandreparatie::controleerMatchValues() {
    begin("Match values", 0);
    meldOordeel(nsIndexVergelijken::valueAddIndex(m_db), "value add");
    verwijderVerweesd(m_db.myHeritageValueAdds, m_db.myHeritageValueAddIndex);
}

void ClsThreadBestandreparatie::controleerRelaties() {
    // The relation records are the truth: an index that is cut, flipped or runs past the file is
    // rebuilt from them before the walk relies on its order.
    meldOordeel(nsIndexVergelijken::relatieIndex(m_db), "relatie");
    quint32 n = m_db.relatieIndex.aantal();
    begin("Relatie", qint32(2 * n));
    log(QStringLiteral("Bestandsreparatie relatie: controleer op dubbele identieke records"));
    quint32 gevonden = 0, verwijderd = 0;
    for (quint32 i = 1; i < n && !Terminated();) {
        m_positieStap = qint32(i);
        toonStapvoortgang(m_maxStap, m_positieStap);
        if (m_db.relatieIndex.geefRecord(i)->relatieId == m_db.relatieIndex.geefRecord(i - 1)->relatieId) {
            ++gevonden;
            if (m_db.kiesUitDubbeleRelaties(qint32(i - 1), qint32(i))) {
                ++verwijderd;
                --n;
                continue;
            }
        }
        ++i;
    }
    log(QStringLiteral("Bestandsreparatie relatie: ") + getal(gevonden) +
        QStringLiteral(" dubbele identieke records gevonden en ") + getal(verwijderd) + QStringLiteral(" verwijderd"));
    log(QStringLiteral("Bestandsreparatie relatie: controleer op verweesde records"));
    // Every slot is looked at, also those beyond the number of index entries.
    std::set<quint32> weg;
    ClsRelatieRecord relatie;
    const std::set<quint32> gekoppeld = relatieIdsInKoppelingen();
    for (quint32 r = 0; r < m_db.relaties.aantalRecords() && !Terminated(); ++r) {
        if (m_db.relaties.leesRecord(relatie, r) != eLeesresultaat::Gelezen)
            continue;
        m_positieStap = qint32(r);
        toonStapvoortgang(m_maxStap, m_positieStap);
        if (isVerweesdeRelatie(relatie, gekoppeld) && m_db.relaties.verwijderRecord(r, true))
            weg.insert(r);
    }
    verwijderIngangenVan(m_db.relatieIndex, weg);
    const quint32 verweesd = quint32(weg.size());
    log(QStringLiteral("Bestandsreparatie relatie: ") + getal(verweesd) + QStringLiteral(" verweesde records verwijderd"));
}

std::set<quint32> ClsThreadBestandreparatie::relatieIdsInKoppelingen() {
    std::set<quint32> ids;
    m_db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> r) {
        for (const ClsKoppelingRecord &k : r)
            if (k.relatieId != 0)
                ids.insert(k.relatieId);
        return 0;
    });
    return ids;
}

bool ClsThreadBestandreparatie::isVerweesdeRelatie(const ClsRelatieRecord &relatie, const std::set<quint32> &gekoppeld) {
    if (relatie.relatieId == 0)
        return true;
    // A partner left 0 is an unknown partner (a family with one parent), not a missing one.
    const auto ontbreekt = [&](quint32 p) { return p != 0 && m_db.geefPersoon(p).recordId() == 0; };
    if (ontbreekt(relatie.persoon1) || ontbreekt(relatie.persoon2))
        return true;
    // A relation that names no partner at all is sound only while a link (a child's) carries it.
    return relatie.persoon1 == 0 && relatie.persoon2 == 0 && !gekoppeld.count(relatie.relatieId);
}

void ClsThreadBestandreparatie::controleerGroepkoppelingen() {
    auto &joins = m_db.groepkoppelingen;
    // The groups' own index first: check 11 and the memberships look groups up in it. Built from
    // whole groups only (the pieces went before the checks), so that no key stands twice.
    meldOordeel(nsIndexVergelijken::groepIndex(m_db), "groep");
    begin("Groepkoppelingen", qint32(joins.aantal()));
    log(QStringLiteral("Bestandsreparatie groepkoppeling: verwijder dubbele regels."));
    // A loaded join file keeps the order of its file; out of order, its lookups miss memberships
    // and repeats are no neighbours.
    if (!nsAlleenLezen::weigertHuidigeThread()) {
        bool gesorteerd = true;
        joins.wijzigRecords([&](std::vector<ClsGroepJoinRecord> &records) {
            gesorteerd = std::is_sorted(records.begin(), records.end(), ClsJoinRecordVergelijk{});
            if (!gesorteerd)
                std::stable_sort(records.begin(), records.end(), ClsJoinRecordVergelijk{});
        });
        if (!gesorteerd) {
            joins.schrijfIndex(false);
            log(QStringLiteral("Bestandsreparatie groepkoppeling: index opnieuw gesorteerd"));
        }
    }
    const auto gelijk = [&](quint32 a, quint32 b) {
        const ClsGroepJoinRecord &x = *joins.geefRecord(a), &y = *joins.geefRecord(b);
        return x.id1 == y.id1 && x.soort1 == y.soort1 && x.id2 == y.id2 && x.soort2 == y.soort2;
    };
    quint32 verwijderd = 0;
    for (quint32 i = 1; i < joins.aantal() && !Terminated(); stap()) {
        if (!gelijk(i, i - 1)) {
            ++i;
            continue;
        }
        quint32 j = i + 1;
        while (j < joins.aantal() && gelijk(j, i))
            ++j;
        if (joins.verwijderPosities(qint32(i), qint32(j), true) == 0) {
            ++i; // refused
            continue;
        }
        verwijderd += j - i;
        m_positieStap += qint32(j - i);
    }
    log(QStringLiteral("Bestandsreparatie Groepkoppeling: ") + getal(verwijderd) +
        QStringLiteral(" dubbele koppelingen verwijderd"));
}

void ClsThreadBestandreparatie::controleerCondities() {
    auto &bestand = m_db.condities;
    begin("Condities", qint32(bestand.aantalRecords()));
    quint32 verwijderd = 0;
    ClsConditieRecord conditie;
    for (quint32 r = 0; r < bestand.aantalRecords() && !Terminated(); ++r) {
        stap();
        if (bestand.leesRecord(conditie, r) != eLeesresultaat::Gelezen || m_db.bestaatGroep(conditie.groepId))
            continue;
        toonStatus(vertaalAlsString(QStringLiteral("Condities")) + QStringLiteral("; ") +
                   vertaalAlsString(QStringLiteral("balk kan geruime tijd vast staan")));
        const quint32 geindexeerd = quint32(m_db.conditieIndex.geefReeks(ClsIndexRecord(conditie.groepId, 0)).size());
        if (m_db.verwijderConditiesVanGroep(conditie.groepId))
            verwijderd += geindexeerd;
        // A condition that its index does not name would be met here for ever.
        if (bestand.leesRecord(conditie, r) == eLeesresultaat::Gelezen && bestand.verwijderRecord(r, true))
            ++verwijderd;
    }
    log(QStringLiteral("Bestandsreparatie Condities: ") + getal(verwijderd) + QStringLiteral(" condities verwijderd"));
}

void ClsThreadBestandreparatie::controleerHoofdlettergevoeligheid() {
    begin("Hoofdlettergevoeligheid", 3);
    for (ClsBestandMetTekstrecords *tabel : {&m_db.achternamen, &m_db.codes, &m_db.tussenvoegsels}) {
        QString paar;
        if (tabel->hoofdlettergevoelig() != 1 && tabel->zoekHoofdletterdubbel(paar))
            tabel->zetHoofdlettergevoelig(1);
        if (Terminated())
            return;
        stap();
    }
    herstelTeksttabellen();
}
