// Installing a local plug-in package of 2 000 files and 50 MB, from its checks to the last step,
// and scanning a plug-in folder of 200 plug-ins.
#include "Doel.h"

#include "plugins/ClsThreadOndersteuningPlugin.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zip.h>

namespace {
constexpr int kBestanden = 2000;
constexpr qsizetype kPerBestand = 50 * 1024 * 1024 / kBestanden;

// Half of each file is random, so that the archive holds about 25 MB compressed, as a package
// of pictures and templates does.
void maakPakket(const QString &pad) {
    int fout = 0;
    zip_t *z = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    std::vector<QByteArray> inhoud(kBestanden);
    for (int i = 0; i < kBestanden; ++i) {
        inhoud[i] = QByteArray(kPerBestand, 'k');
        for (qsizetype b = 0; b < kPerBestand / 2; b += 4)
            *reinterpret_cast<quint32 *>(inhoud[i].data() + b) = QRandomGenerator::global()->generate();
        zip_source_t *bron = zip_source_buffer(z, inhoud[i].constData(), zip_uint64_t(inhoud[i].size()), 0);
        const QByteArray naam = QByteArray("sjablonen/map") + QByteArray::number(i / 100) + "/bestand" +
                                QByteArray::number(i) + ".html";
        zip_file_add(z, naam.constData(), bron, ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
}

void draai(std::vector<ClsPlugin> &lijst, eInvoegtoepassingTaak taak) {
    ClsThreadOndersteuningPlugin houder;
    houder.start(&lijst, taak, {});
    houder.wachtOpEinde();
}

KWENDEL_DOEL("BM_InstalleerLokaalPakket", "tijd < 2 s");
void BM_InstalleerLokaalPakket(benchmark::State &state) {
    QTemporaryDir map;
    const QString pakket = map.filePath("groot.zip");
    maakPakket(pakket);
    ClsThreadPlugin::zetMappen(map.filePath("programma"), map.filePath("plug"));
    for (auto _ : state) {
        ClsPlugin plugin("groot", map.filePath("plug/groot/"));
        plugin.download = pakket;
        std::vector<ClsPlugin> lijst = {plugin};
        draai(lijst, eInvoegtoepassingTaak::Installeer);
        if (lijst[0].nietGeinstalleerd)
            state.SkipWithError("niet geïnstalleerd");
    }
    ClsThreadPlugin::zetMappen({}, {});
}
BENCHMARK(BM_InstalleerLokaalPakket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

KWENDEL_DOEL("BM_Scan200Invoegtoepassingen", "tijd < 200 ms");
void BM_Scan200Invoegtoepassingen(benchmark::State &state) {
    QTemporaryDir map;
    for (int i = 0; i < 200; ++i) {
        const QString plug = map.filePath(QStringLiteral("plug/p%1/").arg(i));
        QDir().mkpath(plug + "sjablonen");
        QFile f(plug + QStringLiteral("p%1.kplg").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write("pluginname=P\r\nversion=1.2.3\r\nauthor=A\r\ncheckautoupdate=false\r\ninfo=https://a.nl/i\r\n");
    }
    ClsThreadPlugin::zetMappen(map.filePath("programma"), map.filePath("plug"));
    std::vector<ClsPlugin> lijst;
    for (auto _ : state) {
        draai(lijst, eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
        if (lijst.size() != 200)
            state.SkipWithError("niet 200");
    }
    ClsThreadPlugin::zetMappen({}, {});
}
BENCHMARK(BM_Scan200Invoegtoepassingen)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
