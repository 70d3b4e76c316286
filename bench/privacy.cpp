// The privacy decision, masking off, on a filtering thread, for every person of a tree of 100 000
// persons with partners, children, facts and witnesses, and a mix of persons with and without dates.
#include "Doel.h"
#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"
#include "tests/support/Koppelingrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 personen = 100'000;

using nsKoppelingrecord::link;

// Stores a link in both directions. `k` is a copy, so the first push keeps the link as given and
// the swap plus reversed role then make its mirror.
void beide(std::vector<ClsKoppelingRecord> &links, ClsKoppelingRecord k) {
    links.push_back(k);
    std::swap(k.persoon, k.anderePersoon);
    k.KoppelingRol = nsKoppelingRol::keerOm(k.KoppelingRol);
    links.push_back(k);
}

// Persons 2c + 1 and 2c + 2 are couple c; person p > 2 is a child of couple (p - 1) / 4. Birth years
// run from 1750 to 2000; every third person has no birth date, every third couple a relation date,
// every seventh person a fact and every eleventh witnessed the baptism of the next person.
bool vul(ClsDatabase &db) {
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    std::vector<ClsFeitJoinRecord> feitjoins;
    // The integer division p / 400 gives persons 1 to 399 the year 1750 and the last person 2000.
    // Of the persons without a birth date, the even ones (6, 12) get a baptism date, the odd ones
    // (3, 9) no date at all.
    for (quint32 p = 1; p <= personen; ++p) {
        ClsPersoonRecord r;
        r.id = p;
        r.geslacht = p % 2;
        if (p % 3 != 0)
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + p % 28, 1 + p % 12, 1750 + p / 400);
        else
            r.doopDatum = p % 2 ? ClsDatum() : ClsDatum::vanDagMaandJaar(1, 1, 1750 + p / 400);
        r.recordnummer = p - 1;
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true))
            return false;
        // A couple is made at its even partner, when both persons are stored: p = 6 gives relation
        // 3 between 5 and 6.
        if (p % 2 == 0) {
            const quint32 relatieId = p / 2;
            ClsRelatieRecord relatie(relatieId);
            relatie.persoon1 = p - 1;
            relatie.persoon2 = p;
            if (relatieId % 3 == 0)
                relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1770 + p / 400);
            ClsRelatieIndexRecord ingang(relatieId);
            ingang.persoon1 = p - 1;
            ingang.persoon2 = p;
            // Read before the append, so the count is the zero-based position the new record will
            // take.
            ingang.recordnummer = db.relaties.aantalRecords();
            if (!db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(relatie, true))
                return false;
            relatieIngangen.push_back(ingang);
            beide(links, link(p - 1, p, 1, 0, relatieId));
        }
        if (p > 2) {
            // Persons 5 to 8 give 1: parents 3 and 4, relation id 2, matching the p / 2 used for
            // the couple. Persons 3 and 4 give 0, parents 1 and 2. Parents always have lower
            // numbers than the child.
            const quint32 gezin = (p - 1) / 4;
            for (const quint32 ouder : {2 * gezin + 1, 2 * gezin + 2})
                beide(links, link(ouder, p, 3, 0, gezin + 1));
        }
        // The upper bound keeps the link from pointing past the last person if the count ever
        // becomes a multiple of 11.
        if (p % 11 == 0 && p < personen)
            beide(links, link(p, p + 1, 15, 1, 0));
        if (p % 7 == 0) {
            ClsFeitRecord feit;
            feit.id = p / 7;
            feit.soort = 0;
            feit.begindatum = ClsDatum::vanDagMaandJaar(1, 1, 1780 + p / 400).waarde();
            feit.recordnummer = db.feiten.aantalRecords();
            if (!db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, true))
                return false;
            // One row from person to fact and one back; 1 goes with the person's id, 4 with the
            // fact's.
            feitjoins.emplace_back(p, 1, feit.id, 4);
            feitjoins.emplace_back(feit.id, 4, p, 1);
        }
    }
    // The collected rows go in as batches before the lists are filled; the first failure ends the
    // chain.
    return db.relatieIndex.voegRecordsToe(relatieIngangen) && db.koppelingen.voegRecordsToe(links) &&
           db.feitenkoppelingen.voegRecordsToe(feitjoins) &&
           db.vulFeitenlijst() && db.vulPersonenlijst();
}

struct Omgeving {
    // Declared before `db`, which takes its path from it and so is also destroyed before the
    // directory is removed.
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-privacy-XXXXXX"};
    ClsDatabase db{tijdelijk.path() + "/Familie.kwst", geheugenModus};
    bool gevuld = false;
    Omgeving() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        // A separate object creates the tree on the same path; `db` then opens and fills it.
        ClsDatabase nieuw(db.stamboompad, geheugenModus);
        gevuld = nieuw.maakNieuweStamboom(QString()) && db.openStamboom(false) && vul(db);
        namespace P = nsInstellingen::PreferencesPrivacy;
        P::Active = true;
        P::YearsAfterBirth = 100;
        P::YearsAfterRelation = 75;
        P::YearsAfterDeath = 0;
        P::PublishNothing = true;
    }
    ~Omgeving() {
        if (db.isOpen)
            db.sluit();
    }
};
// Made on first use, closed by main while the application object still lives.
std::unique_ptr<Omgeving> omgeving;

void beslisVoorIedereen(benchmark::State &state) {
    // The library may call this function several times; the tree is built once, outside the timed
    // loop.
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>();
    Omgeving &o = *omgeving;
    // No return is needed: after this error the loop below runs zero times and the mode is still
    // put back.
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    nsKwendel::privacyModusPerThread.zetModus(0);
    for (auto _ : state) {
        size_t gepubliceerd = 0;
        for (quint32 p = 1; p <= personen; ++p) {
            // Fetching the person is part of the measured time.
            ClsPersoon persoon = o.db.geefPersoon(p);
            gepubliceerd += o.db.magPubliceren(persoon, false);
        }
        state.counters["gepubliceerd"] = double(gepubliceerd);
    }
    nsKwendel::privacyModusPerThread.zetModus(2);
}
} // namespace

KWENDEL_DOEL("beslisVoorIedereen", "tijd < 1 s");
BENCHMARK(beslisVoorIedereen)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Does nothing when a filter kept the benchmark from running and no tree was made.
    omgeving.reset();
    return 0;
}
