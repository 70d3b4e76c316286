// The person list of a tree of 100 000 persons: filling and sorting it by the default columns
// (surname, first names), and the generations column text of every person.
#include "Doel.h"
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "settings/nsLijstkolommen.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// The three sizes also serve as bounds in the code below: the two name counts bound the modulo
// picks in maak(), and maak() reports success only if the finished list holds exactly this number
// of persons.
constexpr quint32 personen = 100'000;
constexpr quint32 achternamen = 5'000;
constexpr quint32 voornamen = 2'000;

// 5 000 surnames and 2 000 first names spread over the persons in a fixed pseudo-random way; every
// person but the first has a parent (person i / 2), so the generation walks have work to do.
struct Omgeving {
    // The order of these members matters. They are initialised from top to bottom, and klaar comes
    // last because maak() already uses pad and db. They are destroyed from bottom to top, so the
    // database goes before the temporary directory that holds its file.
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-personen-XXXXXX"};
    QString pad = tijdelijk.path() + "/Familie.kwst";
    std::unique_ptr<ClsDatabase> db;
    bool klaar = maak();

    bool maak() {
        nsProgrammaSettings::PersonsList::ColumnSort = {2, 3};
        {
            // The tree is created by an object of its own that is gone at the end of this block,
            // before a second object opens the same path.
            ClsDatabase nieuw(pad, geheugenModus);
            if (!nieuw.maakNieuweStamboom(QString()))
                return false;
        }
        db = std::make_unique<ClsDatabase>(pad, geheugenModus);
        if (!db->openStamboom(false))
            return false;
        std::vector<quint32> achternaamIds, voornaamIds;
        // The factor scatters the numbers, so the names are not written in sorted order: i = 1
        // gives 7919 and i = 13 gives 102947 % 100003 = 2944. No number occurs twice, because
        // 100003 is prime and i stays below it.
        for (quint32 i = 0; i < achternamen; ++i)
            achternaamIds.push_back(db->achternamen.schrijfTekstrecord(QString("Achternaam %1").arg(i * 7919 % 100003), true));
        for (quint32 i = 0; i < voornamen; ++i)
            voornaamIds.push_back(db->voornamen.schrijfTekstrecord(QString("Voornaam %1").arg(i * 104729 % 100003), true));
        quint32 toeval = 12345;
        std::vector<ClsKoppelingRecord> koppelingen;
        for (quint32 i = 0; i < personen; ++i) {
            // Unsigned arithmetic wraps at 32 bits, and the fixed start value gives the same tree
            // on every run. The low bits of such a sequence repeat quickly, which is why the picks
            // below shift them away first.
            toeval = toeval * 1103515245u + 12345u;
            ClsPersoonRecord r;
            r.id = i + 1;
            // Records are appended in order, so the record number is the zero-based position and
            // the id is one higher.
            r.recordnummer = i;
            r.achternaam = achternaamIds[(toeval >> 8) % achternamen];
            r.voornamen = voornaamIds[(toeval >> 4) % voornamen];
            db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true);
            // Person 1 is the root. Person 7 gets parent 3, as does person 6, and person 100 000
            // has 16 ancestors in a single line up to person 1.
            if (r.id >= 2) {
                ClsKoppelingRecord k;
                k.persoon = r.id;
                k.anderePersoon = r.id / 2;
                k.KoppelingRol = 2;
                koppelingen.push_back(k);
                // Each parent link is stored in both directions: child to parent with role 2, then
                // parent to child with role 3. push_back has copied the first record, so k can be
                // turned round and used again.
                std::swap(k.persoon, k.anderePersoon);
                k.KoppelingRol = 3;
                koppelingen.push_back(k);
            }
        }
        db->koppelingen.voegRecordsToe(koppelingen);
        return db->vulPersonenlijst() && db->personenlijst.aantal() == personen;
    }
};

// Made on first use and released before the program's exit, while the log can still write.
std::unique_ptr<Omgeving> &houder() {
    // Built once and kept for all benchmarks. main() empties it explicitly, so its release does
    // not wait for the destruction of statics.
    static std::unique_ptr<Omgeving> o;
    return o;
}

Omgeving &omgeving() {
    // A failed build is kept too and not tried again; klaar then stays false and each benchmark
    // reports the error.
    if (!houder())
        houder() = std::make_unique<Omgeving>();
    return *houder();
}

void vullenEnSorteren(benchmark::State &state) {
    Omgeving &o = omgeving();
    // No return is needed here: after an error set before the loop, the library runs the loop zero
    // times.
    if (!o.klaar)
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state)
        if (!o.db->vulPersonenlijst())
            state.SkipWithError("vullen mislukt");
}

void sorteren(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!o.klaar)
        state.SkipWithError("stamboom niet gemaakt");
    // Nothing changes the order between rounds, so each round sorts the list as the round before
    // left it.
    for (auto _ : state)
        o.db->sorteerPersonenlijst();
}

void generatieteksten(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!o.klaar)
        state.SkipWithError("stamboom niet gemaakt");
    const bool alles = state.range(0) != 0;
    for (auto _ : state) {
        // The lengths are added up and handed to DoNotOptimize, so that the compiler cannot drop
        // the building of the texts.
        qsizetype tekens = 0;
        for (quint32 i = 0; i < o.db->personenlijst.aantal(); ++i)
            tekens += o.db->generatiesAlsTekst(*o.db->personenlijst[i], alles).size();
        benchmark::DoNotOptimize(tekens);
    }
}
} // namespace

KWENDEL_DOEL("vullenEnSorteren", "tijd < 1 s");
BENCHMARK(vullenEnSorteren)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("sorteren", "ter vergelijking");
BENCHMARK(sorteren)->Unit(benchmark::kMillisecond)->UseRealTime();
// 0: the list column (4 generations), 1: all generations.
KWENDEL_DOEL("generatieteksten/0", "tijd < 0.5 s");
KWENDEL_DOEL("generatieteksten/1", "ter vergelijking");
BENCHMARK(generatieteksten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    nsKwendel::privacyModusPerThread.zetModus(2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Does nothing if the chosen benchmarks never built the tree.
    houder().reset();
    return 0;
}
