// A family report on the generated tree with names, dates and places: every person filled into a
// set, sorted by surname and walked with partners and children into an HTML file; the fill and
// the descendant walk alone; progress while it runs and a cancel from another thread.
#include "Doel.h"
#include "Gezinsboom.h"
#include "Naamboom.h"
#include "Piekgeheugen.h"
#include "Sjabloonrun.h"

#include "database/ActieveDatabase.h"
#include "templates/IRapportThread.h"
#include "tests/support/StilleRapportThread.h"

#include <QFile>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace {
using Klok = std::chrono::steady_clock;

// The set is defined, filled and sorted before _SETBEGI walks it. The child loop sits inside the
// relation loop, so children are listed per partner.
constexpr char16_t kGezinsrapport[] =
    u"_FILEMODE(\"html\")_SETDEF(\"f\")_SETFILL(\"f\",_FAMIFILE)_SETSORT(\"f\",_SURN)<html><body><ul>\n"
    u"_SETBEGI(\"f\")<li><b>_NAME _SURN</b>[& * _BIRTDATE(\"DD-MM-YYYY\") te _BIRTPLAC&]_RELABEGI<br>x _NAME "
    u"_SURN[& (_RELASTAR(\"DD-MM-YYYY\"))&]:_CHILBEGI _NAME _SURN,_CHILEND _RELAEND</li>\n_SETEND</ul></body></html>\n";

// Only the longest gap between two progress steps is kept; every other call does nothing.
class ClsVoortgangsmeter : public ClsStilleRapportThread {
public:
    // Steps at 0, 40 and 300 ms leave a longest gap of 260 ms. The stretch after the last step is
    // not measured, because only a next step closes a gap.
    void stapVoortgang() override {
        const auto nu = Klok::now();
        langsteGat = std::max(langsteGat, nu - vorige);
        vorige = nu;
    }

    Klok::time_point vorige = Klok::now();
    Klok::duration langsteGat{};
};

// Trees by number of persons, kept between benchmarks so that each size is built once. The
// environments are held by pointer, so the addresses boom hands out stay valid while the map
// grows.
std::map<quint32, std::unique_ptr<nsGezinsboom::Omgeving>> bomen;

ClsDatabase *boom(benchmark::State &state, quint32 aantal) {
    auto &b = bomen[aantal];
    if (!b)
        b = std::make_unique<nsGezinsboom::Omgeving>("bench-gezinsrapport", [&](ClsDatabase &db) { return nsNaamboom::vul(db, aantal); });
    if (!b->gevuld) {
        state.SkipWithError("the tree could not be made");
        return nullptr;
    }
    // Done on every call and not just after building: a benchmark may ask for another size than
    // the previous one, and the active database has to follow.
    actieveDatabase.store(&b->db);
    return &b->db;
}

// One run of the template for person 1; the output file written afterwards when a path is given.
struct Run {
    // The parser keeps the address of this object's own meter, so a Run must stay where it was
    // constructed. The meter is declared before run and therefore outlives it on destruction.
    explicit Run(const QString &tekst) : run(tekst, ClsSjabloonBestandenRegelnummer::kString) {
        run.parser.rapportThread = &meter;
        goed = run.voorverwerk();
    }
    void voerUit(ClsDatabase &db) {
        // Restarts the clock, so that the time between construction and the run does not count as
        // a gap.
        meter.vorige = Klok::now();
        run.voerUit(db.geefPersoon(1));
    }
    ClsVoortgangsmeter meter;
    ClsSjabloonRun run;
    bool goed = false;
};

void BM_Gezinsrapport(benchmark::State &state) {
    ClsDatabase *db = boom(state, quint32(state.range(0)));
    if (!db)
        return;
    QTemporaryDir map;
    qint64 grootte = 0;
    double gat = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh Run for each pass, with its pre-pass outside the measured time. The run itself,
        // the conversion to UTF-8 and the writing of the file are all measured.
        Run r{QString::fromUtf16(kGezinsrapport)};
        if (!r.goed)
            state.SkipWithError("pre-pass errors");
        state.ResumeTiming();
        r.voerUit(*db);
        QFile bestand(map.filePath(QStringLiteral("gezinnen.html")));
        bestand.open(QIODevice::WriteOnly);
        grootte = bestand.write(r.run.uit.toUtf8());
        bestand.close();
        // Keeps the worst gap over all passes, in milliseconds.
        gat = std::max(gat, std::chrono::duration<double, std::milli>(r.meter.langsteGat).count());
    }
    state.counters["MB html"] = double(grootte) / 1e6;
    state.counters["langste gat ms"] = gat;
    state.counters["piek MB"] = piekMB();
}
KWENDEL_DOEL("BM_Gezinsrapport/100000", "tijd < 10 s; piek MB < 500 MB; langste gat ms < 1000 ms");

// Shared by the two benchmarks below, which differ only in what fills the set. Their templates
// hold no other text or line breaks, so the whole output should be one number.
void deel(benchmark::State &state, const char16_t *tekst) {
    ClsDatabase *db = boom(state, 100'000);
    if (!db)
        return;
    QString uitvoer;
    for (auto _ : state) {
        state.PauseTiming();
        Run r{QString::fromUtf16(tekst)};
        state.ResumeTiming();
        r.voerUit(*db);
        uitvoer = r.run.uit;
    }
    state.counters["personen"] = uitvoer.toDouble();
}
void BM_VulMetDeHeleBoom(benchmark::State &state) { deel(state, u"_SETDEF(\"f\")_SETFILL(\"f\",_FAMIFILE)_SETAMOU(\"f\")"); }
void BM_Nageslacht(benchmark::State &state) { deel(state, u"_SETDEF(\"f\")_SETFILL(\"f\",_DESC)_SETAMOU(\"f\")"); }
KWENDEL_DOEL("BM_VulMetDeHeleBoom", "tijd < 1 s");
KWENDEL_DOEL("BM_Nageslacht", "tijd < 2 s");

// A cancel set from another thread while the report runs: how long until the run has stopped.
void BM_AfbrekenTijdensHetRapport(benchmark::State &state) {
    ClsDatabase *db = boom(state, 100'000);
    if (!db)
        return;
    double langste = 0;
    for (auto _ : state) {
        // Three moments, so that the cancel meets the report at different stages. Each needs its
        // own Run, because the cancel flag of the previous one stays set.
        for (const int na : {200, 900, 2500}) {
            Run r{QString::fromUtf16(kGezinsrapport)};
            std::atomic<Klok::time_point> afgebroken{};
            std::thread stopper([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(na));
                // The moment is noted before the flag is set, so the measured time can't come out
                // too short.
                afgebroken = Klok::now();
                r.run.verzoek.afgebroken = true;
            });
            r.voerUit(*db);
            const auto klaar = Klok::now();
            // The join has to come before the load, which would otherwise be able to read a moment
            // not yet stored, and before r goes out of scope, since the thread uses it.
            stopper.join();
            // A cancel at 900 ms and a return at 925 ms count as 25 ms. If the run ends before the
            // cancel, the difference is negative and the maximum ignores it.
            langste = std::max(langste, std::chrono::duration<double, std::milli>(klaar - afgebroken.load()).count());
        }
    }
    state.counters["langste ms"] = langste;
}
KWENDEL_DOEL("BM_AfbrekenTijdensHetRapport", "langste ms < 60 ms");
} // namespace

KWENDEL_DOEL("BM_Gezinsrapport/10000", "ter vergelijking");
BENCHMARK(BM_Gezinsrapport)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_VulMetDeHeleBoom)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Nageslacht)->Unit(benchmark::kMillisecond)->Iterations(3);
// The time reported here includes the waits before each cancel; the figure to judge is the counter
// "langste ms".
BENCHMARK(BM_AfbrekenTijdensHetRapport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
