// Opening and closing a tree of 100 000 persons: unpacking, the lock, initialising the member files,
// loading the index files and lists, then closing and removing the working folder.
#include "Doel.h"
#include "OpenenBoom.h"

#include "database/ClsDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {
using nsOpenenBoom::personen;
using nsOpenenBoom::vul;

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-openen-XXXXXX"};
    QString pad = tijdelijk.path() + "/Familie.kwst";
    bool gevuld = vul(pad);
};

Omgeving &omgeving() {
    static Omgeving o;
    return o;
}

void openenEnSluiten(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state) {
        ClsDatabase db(o.pad, qint32(state.range(0)));
        if (!db.openStamboom(false) || db.personenlijst.aantal() != personen) {
            state.SkipWithError("openen mislukt");
            break;
        }
        db.sluit();
    }
}
} // namespace

// 0: memory mode, 1: direct mode.
KWENDEL_DOEL("openenEnSluiten", "tijd < 1 s");
BENCHMARK(openenEnSluiten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
