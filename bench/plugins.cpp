// Installing a local plug-in package of 2 000 files and 50 MB, from its checks to the last step,
// judged against a bare unpacking of the same package beside it, and scanning a plug-in folder of 200 plug-ins.
#include "Doel.h"

#include "plugins/ClsThreadOndersteuningPlugin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zip.h>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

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

// The package, made once for every repetition.
struct Pakket {
    QTemporaryDir map;
    QString pad = map.filePath("groot.zip");
    Pakket() { maakPakket(pad); }
};
Pakket &pakket() {
    static Pakket p;
    return p;
}

// The package unpacked the bare way: the copy of the run before removed, every entry read and
// written to a new file with plain calls, then one sync of the file system, as the install syncs
// its files at the end. False when it could not.
bool pakKaalUit(const QString &pakketpad, const QString &doel) {
    QDir(doel).removeRecursively();
    int fout = 0;
    zip_t *z = zip_open(QFile::encodeName(pakketpad).constData(), ZIP_RDONLY, &fout);
    if (!z)
        return false;
    bool gelukt = true;
    std::vector<char> buffer(1 << 16);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        const QString pad = doel + u'/' + QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
        QDir().mkpath(QFileInfo(pad).path());
        zip_file_t *in = zip_fopen_index(z, zip_uint64_t(i), 0);
        const int fd = ::open(QFile::encodeName(pad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        gelukt = gelukt && in && fd >= 0;
        for (zip_int64_t n; in && fd >= 0 && (n = zip_fread(in, buffer.data(), buffer.size())) > 0;)
            gelukt = gelukt && ::write(fd, buffer.data(), size_t(n)) == n;
        if (in)
            zip_fclose(in);
        if (fd >= 0)
            ::close(fd);
    }
    zip_close(z);
    const int map = ::open(QFile::encodeName(doel).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    gelukt = gelukt && map >= 0 && ::syncfs(map) == 0;
    if (map >= 0)
        ::close(map);
    return gelukt;
}

// The install's time depends on the disk (it writes 50 MB and syncs the file system, whose other
// writers a shared disk has): each repetition unpacks the package the bare way and installs it
// right after, and the install is judged by its ratio to that, "verhouding" (the median of the
// repetitions); "kaal ms" is the bare unpacking's time.
KWENDEL_DOEL("BM_InstalleerLokaalPakket", "verhouding < 3");
void BM_InstalleerLokaalPakket(benchmark::State &state) {
    Pakket &p = pakket();
    ClsThreadPlugin::zetMappen(p.map.filePath("programma"), p.map.filePath("plug"));
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        if (!pakKaalUit(p.pad, p.map.filePath("kaal"))) {
            state.SkipWithError("kaal uitpakken mislukt");
            break;
        }
        const double kaal = double(klok.nsecsElapsed()) / 1e9;
        klok.restart();
        ClsPlugin plugin("groot", p.map.filePath("plug/groot/"));
        plugin.download = p.pad;
        std::vector<ClsPlugin> lijst = {plugin};
        draai(lijst, eInvoegtoepassingTaak::Installeer);
        const double installatie = double(klok.nsecsElapsed()) / 1e9;
        if (lijst[0].nietGeinstalleerd)
            state.SkipWithError("niet geïnstalleerd");
        state.SetIterationTime(installatie);
        state.counters["kaal ms"] = kaal * 1e3;
        state.counters["verhouding"] = installatie / kaal;
    }
    ClsThreadPlugin::zetMappen({}, {});
}
BENCHMARK(BM_InstalleerLokaalPakket)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
