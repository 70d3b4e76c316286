// A template that writes 2 000 pages with _WRITBEGI into its own folder, then the same run in
// "ifNewer" over the unchanged pages, which must write nothing.
#include "Doel.h"
#include "Sjabloonrun.h"

#include "foundation/nsKwendelFolder.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonRapport.h"
#include "tests/support/StilleRapportThread.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {
// The counter goes up before it is tested, so the pages are numbered 1 to 2000; at 2001 the _BRK
// comes before _FILENAME and _WRITBEGI, so no further page is begun.
const QString kSjabloon = QStringLiteral(
    "_FILEMODE(\"html\",\"ifNewer\")\n"
    "_METAPATH(\"paginas\",\"g\")\n"
    "_VARDEF(i)\n"
    "_LOOPBEGI\n"
    "_VARADD(i,1)\n"
    "[?_VAROUT(i)>2000?]?_BEGI _BRK _END\n"
    "_FILENAME(\"p[:_VAROUT(i):]\")\n"
    "_WRITBEGI\n"
    "<html><head><title>Pagina [:_VAROUT(i):]</title></head><body><p>Persoon [:_VAROUT(i):]</p></body></html>\n"
    "_WRITEND\n"
    "_LOOPEND\n");

// Writes the report files on the calling thread, as the report thread's main-thread half does.
class Schrijver : public ClsStilleRapportThread {
public:
    // The request may start as null because the run that holds it takes this writer in its own
    // constructor; it must be set before the first page is written, since schrijfTekstbestand
    // dereferences it.
    explicit Schrijver(const ClsRapportOpdracht *v = nullptr) : verzoek(v) {}
    bool schrijfTekstbestand(const QString &pad, const QString &tekst, qint32 modus) override {
        nsSjabloonRapport::schrijfTekstbestand(this, *verzoek, pad, tekst, modus);
        return true;
    }
    const ClsRapportOpdracht *verzoek;
};

// Maps each file name in the folder to its last write time. A folder that doesn't exist gives an
// empty map, as on the first pass of the writing variant.
std::map<QString, QDateTime> tijden(const QString &map) {
    std::map<QString, QDateTime> r;
    for (const QFileInfo &f : QDir(map).entryInfoList(QDir::Files))
        r[f.fileName()] = f.lastModified();
    return r;
}

void BM_PaginasSchrijvenEnOngewijzigdOverslaan(benchmark::State &state) {
    QTemporaryDir tijdelijk;
    // The setting is shared by the whole process, so it is cleared at the end, when the temporary
    // folder it points to is about to be removed.
    nsKwendelFolder::instellingRapportuitvoer = tijdelijk.path();
    const QString map = tijdelijk.path() + QStringLiteral("/paginas");
    const bool opnieuw = state.range(0) == 1;
    ClsPersoon persoon;
    persoon.record.id = 1;
    // The state is null for the untimed preparatory run. Each call builds a new writer and run, so
    // nothing but the files on disk carries over from one run to the next.
    const auto draai = [&](benchmark::State *s) {
        Schrijver schrijver;
        ClsSjabloonRun run(kSjabloon, ClsSjabloonBestandenRegelnummer::kString, &schrijver);
        schrijver.verzoek = &run.verzoek;
        if (!run.voorverwerk() && s)
            s->SkipWithError("pre-pass errors");
        run.voerUit(persoon);
        return run.parser.aantalFouten();
    };
    if (opnieuw)
        draai(nullptr); // the pages of the first run, which the timed runs find unchanged
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the second pass would find the pages of the first and, under "ifNewer",
        // measure skipping instead of writing.
        if (!opnieuw)
            QDir(map).removeRecursively();
        const auto voor = tijden(map);
        state.ResumeTiming();
        const qint32 fouten = draai(&state);
        state.PauseTiming();
        const auto na = tijden(map);
        // Equal maps mean the same names with the same times: a page written again, added or
        // removed makes them differ. The times are compared only for argument 1, as argument 0
        // starts from an emptied folder.
        if (fouten != 0 || na.size() != 2000 || (opnieuw && na != voor))
            state.SkipWithError(opnieuw ? "a page was written again" : "not 2000 pages");
        state.ResumeTiming();
    }
    nsKwendelFolder::instellingRapportuitvoer.clear();
}
KWENDEL_DOEL("BM_PaginasSchrijvenEnOngewijzigdOverslaan", "ter vergelijking");
BENCHMARK(BM_PaginasSchrijvenEnOngewijzigdOverslaan)->Arg(0)->Arg(1)->ArgNames({"ifNewer"})->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
