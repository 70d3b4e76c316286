// Converting a version-7 tree of 100 000 persons with 10 000 media records and 20 000 media links
// (each stored from both ends) in place: unpacking, backup archive, copying, the media conversion
// and packing. Target: under 5 s.
#include "Doel.h"
#include "database/ClsConversieNaar8.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "tests/database/Versie7Boom.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
constexpr quint32 personen = 100'000;
constexpr quint32 media = 10'000;
constexpr quint32 koppelingen = 20'000;

struct Koppeling {
    quint32 id1;
    qint32 soort1;
    quint32 id2;
    qint32 soort2;
    // Compares the fields in the order they are declared, so that order is the join order: id1,
    // soort1, id2, soort2. Moving a field changes the sorting of the generated file.
    auto operator<=>(const Koppeling &) const = default;
};

nsVersie7Boom::ClsInhoud inhoud() {
    nsVersie7Boom::ClsInhoud i;
    i.personen = personen;
    for (quint32 m = 1; m <= media; ++m) {
        i.materiaalteksten << QString("foto%1.jpg").arg(m);
        i.materiaal += nsVersie7Boom::materiaalslot(0, m, m, 0, 1, 0, 0, qint32(m - 1));
    }
    // Stored from both ends, in join order.
    std::vector<Koppeling> lijst;
    for (quint32 k = 0; k < koppelingen; ++k) {
        // Both ids wrap round to 1. Link 0 joins person 1 to medium 1 and link 10 000 joins person
        // 10 001 to that same medium, so each medium has two links and persons 1 to 20 000 have
        // one each. After sorting, the list begins with (1,1,1,5), (1,5,1,1), (1,5,10001,1).
        const quint32 persoon = k % personen + 1, materiaal = k % media + 1;
        lijst.push_back({persoon, 1, materiaal, 5});
        lijst.push_back({materiaal, 5, persoon, 1});
    }
    std::sort(lijst.begin(), lijst.end());
    for (const Koppeling &k : lijst)
        i.koppelingen += nsVersie7Boom::koppeling(k.id1, k.soort1, k.id2, k.soort2, 0, 0, 1);
    return i;
}

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-conversie-XXXXXX"};
    QString bron = tijdelijk.path() + "/bron/Familie.kwst";
    QString map = tijdelijk.path() + "/werk/";
    // Must stay the last member: it uses tijdelijk and bron, and the folder has to exist before
    // the tree is written into it.
    bool gemaakt = QDir().mkpath(tijdelijk.path() + "/bron") && nsVersie7Boom::maak(bron, inhoud());
};

Omgeving &omgeving() {
    static Omgeving o;
    return o;
}

void converteren(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!o.gemaakt)
        state.SkipWithError("stamboom niet gemaakt");
    ClsGescripteVraagDialoog vragen;
    for (auto _ : state) {
        state.PauseTiming();
        // The conversion changes the file in place, so each turn starts from an empty folder and a
        // fresh copy of bron, outside the measured time. On the first turn there is no folder yet,
        // which does no harm.
        QDir(o.map).removeRecursively();
        QDir().mkpath(o.map);
        const QString pad = o.map + "Familie.kwst";
        QFile::copy(o.bron, pad);
        state.ResumeTiming();
        ClsConversieNaar8 conversie;
        if (!conversie.converteer(pad)) {
            state.SkipWithError("conversie mislukt");
            // Reporting the error does not end a loop that is already running; the break does.
            break;
        }
    }
}
} // namespace

KWENDEL_DOEL("converteren", "tijd < 5 s");
BENCHMARK(converteren)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
