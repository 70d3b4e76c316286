// The tree finder's search over a made tree of 20 000 folders holding 300 family trees and 100
// backups, each backup looked into: the whole search, and the longest wait between two updates of
// the window (a folder entered or a file found).
#include "Doel.h"
#include "maintenance/ClsThreadStamboomzoeker.h"
#include "platform/ClsZipArchief.h"

#include "tests/support/Bestandsinhoud.h"
#include "tests/support/Stamboomkop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {
void schrijfBoom(const QString &pad, quint32 personen) {
    nsBestandsinhoud::schrijf(pad, nsStamboomkop::maak(0xBE7C4400u, 8020000u, personen));
}

// 200 folders of 100 sub-folders; every 66th holds a tree and every 200th a backup of one.
QString maakBoom(const QTemporaryDir &basis) {
    const QString wortel = basis.filePath(QStringLiteral("Schijf"));
    const QString bron = basis.filePath(QStringLiteral("Bron.kwst"));
    schrijfBoom(bron, 1000);
    int nummer = 0, bomen = 0, kopieen = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 100; ++j, ++nummer) {
            const QString map = wortel + QStringLiteral("/map%1/sub%2").arg(i).arg(j);
            QDir().mkpath(map);
            if (nummer % 66 == 0 && bomen < 300) {
                schrijfBoom(map + QStringLiteral("/Familie%1.kwst").arg(bomen), quint32(bomen));
                ++bomen;
            }
            if (nummer % 200 == 7 && kopieen < 100) {
                ClsZipArchief zip(map + QStringLiteral("/Kopie%1.kwx").arg(kopieen));
                zip.voegBestandToe(bron, QStringLiteral("Familie.kwst"));
                zip.sluit();
                ++kopieen;
            }
        }
    return wortel;
}

// The made folders, once for every repetition.
struct Schijf {
    QTemporaryDir basis{QDir::currentPath() + QStringLiteral("/bench-zoeker-XXXXXX")};
    QTemporaryDir inspectie{QDir::currentPath() + QStringLiteral("/bench-inspectie-XXXXXX")};
    QString wortel = maakBoom(basis);
};

// A wait on the shared disk stretches one search now and then: each repetition counts its own
// longest gap, and the median of the repetitions is judged.
void zoekOverTwintigduizendMappen(benchmark::State &state) {
    static Schijf schijf;
    const QString &wortel = schijf.wortel;
    QTemporaryDir &inspectie = schijf.inspectie;
    qint64 gat = 0;
    int gevonden = 0;
    for (auto _ : state) {
        ClsStamboomzoekerKeuzes keuzes;
        keuzes.standaardlocatie = false;
        keuzes.mappen = {wortel};
        keuzes.inspectiemap = inspectie.path();
        ClsThreadStamboomzoeker zoeker(keuzes);
        QElapsedTimer klok;
        klok.start();
        const auto tik = [&] { gat = std::max(gat, klok.restart()); };
        zoeker.toonVoortgangstekst = [&](const QString &) { tik(); };
        zoeker.voegResultaatToe = [&](const ClsStamboomzoekerRij &) { tik(); };
        zoeker.Start();
        zoeker.WaitFor();
        gevonden = zoeker.aantalGevonden();
    }
    state.counters["langste gat ms"] = double(gat);
    state.counters["gevonden"] = gevonden;
}
KWENDEL_DOEL("zoekOverTwintigduizendMappen", "tijd < 5 s; langste gat ms < 500 ms");
BENCHMARK(zoekOverTwintigduizendMappen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
