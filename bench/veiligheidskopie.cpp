// Backups of the 100 000-person tree of the family generator with 2 000 media files (200 MB): the
// archive against `zip -r` of the same files, the restore's unpacking against `unzip`, and the
// closing backup of the tree alone. The archive and the unpacking are to stay within 1.3 times the
// tools; the runs stand side by side for that comparison.
#include "Doel.h"
#include "Gezinsboom.h"

#include "foundation/nsStamboomBestand.h"
#include "maintenance/ClsThreadVeiligheidskopie.h"
#include "maintenance/nsVeiligheidskopieTerugzetten.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {
constexpr quint32 media = 2000;
// A multiple of 4, because `vulBoom` fills its buffer with whole quint32 values: 102 400 / 4 = 25
// 600. Bytes left over would stay uninitialised.
constexpr qint64 mediagrootte = 100 * 1024;

// Ends in a slash, so callers append a relative name directly.
QString mediamap(const ClsDatabase &db) { return db.stamboommap + "media/"; }

// Stops with false at the first step that fails.
bool vulBoom(ClsDatabase &db) {
    if (!nsGezinsboom::vul(db, nsGezinsboom::personen, [](ClsPersoonRecord &) {}, [](ClsRelatieRecord &, quint32) {}))
        return false;
    QDir().mkpath(mediamap(db) + "foto");
    QByteArray bytes(mediagrootte, Qt::Uninitialized);
    for (quint32 m = 1; m <= media; ++m) {
        // New random bytes for each file: they hardly compress, and no two files are alike.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        const QString naam = QStringLiteral("foto/m%1.jpg").arg(m);
        QFile f(mediamap(db) + naam);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
        ClsMateriaalRecord r;
        // One text record, the path below the media folder, serves as both id and path.
        r.id = r.pad = db.materiaalteksten.schrijfTekstrecord(naam, true);
        db.voegMateriaalToe(m, 1, r, ClsMateriaalJoinRecord(), false);
    }
    // `zipVanDezelfdeBestanden` passes the log to zip by name, so it has to exist beside the tree.
    QFile log(nsBestand::logbestand(db.stamboompad));
    return db.bewaar() && log.open(QIODevice::WriteOnly) && log.write("log\r\n") > 0;
}

// Built on the first call and shared by all benchmarks here. Each calls it before its loop, which
// keeps the building out of the measured time.
nsGezinsboom::Omgeving &omgeving() {
    static nsGezinsboom::Omgeving o("bench-veiligheidskopie", vulBoom);
    return o;
}

// True only when the thread has called `meldGereed`; a thread that ends without doing so leaves
// `gereed` false.
bool maakKopie(ClsDatabase &db, const QString &archief, bool sluiten) {
    nsInstellingen::PreferencesBackup::Files = true;
    nsEigenschappen::materiaalmap = mediamap(db);
    bool gereed = false;
    ClsThreadVeiligheidskopie thread(db, archief, sluiten);
    thread.meldGereed = [&] { gereed = true; };
    thread.Start();
    thread.WaitFor();
    // Handles what is still queued for the main thread before `gereed` is read.
    QCoreApplication::processEvents();
    return gereed;
}

// Runs a tool inside `map`, so that relative names resolve there. It fails when the tool does not
// start, runs longer than ten minutes, crashes or returns a non-zero code.
bool draai(const QString &map, const QString &programma, const QStringList &argumenten) {
    QProcess p;
    p.setWorkingDirectory(map);
    p.start(programma, argumenten);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Leaves kopie.kwx behind, the input of both `terugzetten` and `unzipVanDezelfdeBestanden`.
void kopieMetMateriaal(benchmark::State &state) {
    auto &o = omgeving();
    const QString archief = o.db.stamboommap + "kopie.kwx";
    for (auto _ : state)
        if (!o.gevuld || !maakKopie(o.db, archief, false))
            state.SkipWithError("veiligheidskopie mislukt");
}

void zipVanDezelfdeBestanden(benchmark::State &state) {
    auto &o = omgeving();
    const QString naam = QFileInfo(o.db.stamboompad).fileName();
    for (auto _ : state) {
        // zip would update an existing archive instead of making a new one.
        QFile::remove(o.db.stamboommap + "zip.zip");
        if (!draai(o.db.stamboommap, "zip", {"-r", "-q", "zip.zip", "media", naam, nsBestand::stamboomnaam(naam) + ".log"}))
            state.SkipWithError("zip mislukt");
    }
}

void terugzetten(benchmark::State &state) {
    auto &o = omgeving();
    nsVeiligheidskopie::ClsTerugzetKeuze keuze;
    keuze.archiefpad = o.db.stamboommap + "kopie.kwx";
    keuze.stamboompad = o.db.stamboommap + "terug/Terug.kwst";
    keuze.materiaalmap = o.db.stamboommap + "terugmedia/";
    keuze.stamboom = keuze.materiaal = true;
    for (auto _ : state) {
        // Emptying and recreating the two target folders is not part of the restore, so the clock
        // stands still.
        state.PauseTiming();
        QDir(o.db.stamboommap + "terug").removeRecursively();
        QDir(keuze.materiaalmap).removeRecursively();
        QDir().mkpath(o.db.stamboommap + "terug");
        QDir().mkpath(keuze.materiaalmap);
        state.ResumeTiming();
        nsVeiligheidskopie::pakVeiligheidskopieUit(keuze);
    }
}

void unzipVanDezelfdeBestanden(benchmark::State &state) {
    auto &o = omgeving();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(o.db.stamboommap + "unzip").removeRecursively();
        state.ResumeTiming();
        // With -o unzip never stops to ask about overwriting; it makes the target folder itself.
        if (!draai(o.db.stamboommap, "unzip", {"-q", "-o", "kopie.kwx", "-d", "unzip"}))
            state.SkipWithError("unzip mislukt");
    }
}

// Differs from `kopieMetMateriaal` in passing `sluiten` as true and in using its own archive name,
// which leaves kopie.kwx alone.
void kopieBijSluiten(benchmark::State &state) {
    auto &o = omgeving();
    for (auto _ : state)
        if (!maakKopie(o.db, o.db.stamboommap + "sluiten.kwx", true))
            state.SkipWithError("veiligheidskopie mislukt");
}
} // namespace

KWENDEL_DOEL("kopieMetMateriaal", "tijd < 1.3 x zipVanDezelfdeBestanden");
// Registered first, since benchmarks run in this order and the unpacking needs its archive. Real
// time, because the work happens in another thread, or for the tools in another process, which the
// main thread's CPU time would miss.
BENCHMARK(kopieMetMateriaal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("zipVanDezelfdeBestanden", "ter vergelijking");
BENCHMARK(zipVanDezelfdeBestanden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("terugzetten", "tijd < 1.3 x unzipVanDezelfdeBestanden");
BENCHMARK(terugzetten)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("unzipVanDezelfdeBestanden", "ter vergelijking");
BENCHMARK(unzipVanDezelfdeBestanden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// The name as the library reports it, with suffixes from `Iterations(3)` and `UseRealTime()`;
// changing either on the next line changes it.
KWENDEL_DOEL("kopieBijSluiten/iterations:3/real_time", "tijd < 1.5 s");
BENCHMARK(kopieBijSluiten)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
