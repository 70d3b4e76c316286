// Throughput of packing a working folder of 200 MB into a container and of unpacking it again,
// beside a plain stream copy of the same bytes on the same disk.
#include "Doel.h"
#include "database/ClsOpslaan.h"

#include "foundation/nsStamboomBestand.h"
#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr qint64 totaal = 200LL * 1000 * 1000;

// A tree whose member sizes are the files' lengths on disk.
class Werkmap : public IPakDatabase {
public:
    explicit Werkmap(const QString &map) : map(map) {
        // Half of it in the person file, the rest spread over the others, as in a large tree.
        QDir().mkpath(map);
        for (int rij = 0; rij < nsBestand::aantalDeelbestanden; ++rij) {
            const qint64 grootte = rij == 39 ? totaal / 2 : totaal / 2 / (nsBestand::aantalDeelbestanden - 1);
            auto s = nsBestandssysteem::openStroom(pad(rij), eToegang::Schrijven, eDelen::Niemand,
                                                   eAanmaak::Altijd);
            QByteArray blok(1 << 20, 'k');
            for (qint64 over = grootte; over > 0; over -= blok.size())
                s->schrijfPrecies(blok.constData(), qMin<qint64>(over, blok.size()));
        }
    }
    QString pad(int rij) const {
        const auto &soort = nsBestand::deelbestandstabel()[rij];
        return rij == 0 ? nsBestand::eigenschappenbestand(map, "Familie")
                        : nsBestand::deelbestandsnaam(map, "Familie", QLatin1String(soort.achtervoegsel));
    }
    QString containerpad() const override { return {}; }
    quint32 deelbestandsgrootte(int rij) const override { return quint32(QFileInfo(pad(rij)).size()); }
    ClsDatabaseHeader &kopregel() override { return kop; }
    quint32 aantalPersonen() const override { return 0; }
    quint64 totaleBestandsgrootte() override {
        quint64 t = 0;
        for (int rij = 0; rij < nsBestand::aantalDeelbestanden; ++rij)
            t += quint64(QFileInfo(pad(rij)).size());
        return t;
    }
    void wisGewijzigdVlag() override {}
    QString naamVanStamboom() const override { return "Familie"; }
    QString extensieVanStamboom() const override { return ".kwst"; }

    QString map;
    ClsDatabaseHeader kop;
};

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-container-XXXXXX"};
    Werkmap werkmap{tijdelijk.path() + "/_0xBE7C4E21_Familie"};
    QString container = tijdelijk.path() + "/Familie.kwst";
    QString uit = tijdelijk.path() + "/uit";
};

Omgeving &omgeving() {
    static Omgeving o;
    return o;
}

void inpakken(benchmark::State &state) {
    Omgeving &o = omgeving();
    for (auto _ : state)
        if (!ClsOpslaan(&o.werkmap, true, o.werkmap.map, "Familie", o.container).Uitvoeren())
            state.SkipWithError("inpakken mislukt");
    state.SetBytesProcessed(state.iterations() * totaal);
}

void uitpakken(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!QFileInfo::exists(o.container))
        ClsOpslaan(&o.werkmap, true, o.werkmap.map, "Familie", o.container).Uitvoeren();
    QDir().mkpath(o.uit);
    Werkmap doel(o.uit);
    for (auto _ : state)
        if (!ClsOpslaan(&doel, false, o.container, "Kopie", o.uit).Uitvoeren())
            state.SkipWithError("uitpakken mislukt");
    state.SetBytesProcessed(state.iterations() * totaal);
}

// The yardstick: the same bytes copied stream to stream in blocks of 1 MiB, synced.
void kopieren(benchmark::State &state) {
    Omgeving &o = omgeving();
    const QString bron = o.werkmap.pad(39);
    const QString doel = o.tijdelijk.path() + "/kopie";
    for (auto _ : state) {
        auto in = nsBestandssysteem::openStroom(bron, eToegang::Lezen, eDelen::Lezers);
        auto uit =
            nsBestandssysteem::openStroom(doel, eToegang::Schrijven, eDelen::Niemand, eAanmaak::Altijd);
        for (int i = 0; i < 2; ++i) { // the person file is half of the total
            in->zoek(0);
            uit->kopieerVan(*in, -1, 1 << 20);
        }
        uit->synchroniseer();
    }
    state.SetBytesProcessed(state.iterations() * totaal);
}
} // namespace

KWENDEL_DOEL("kopieren", "ter vergelijking");
BENCHMARK(kopieren)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("inpakken", "bytes_per_second > 3e8 B/s");
BENCHMARK(inpakken)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("uitpakken", "bytes_per_second > 3e8 B/s");
BENCHMARK(uitpakken)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
