// The report wizard's site over the generated tree of 100 000 persons with names, dates and places:
// the description the wizard writes for its usual choices (the whole tree, one page per person, the
// name list, start and index pages), run by the report thread as the run window runs it, with the
// main thread serving the thread's calls in its event loop, until the last of the 100 003 pages is
// written; then a bare writer of the same files beside it.
#include "Doel.h"
#include "Piekgeheugen.h"
#include "Wizardsite.h"

#include "reports/ClsThreadRapport.h"
#include "reports/IRapportvenster.h"

#include "templates/ClsRapportOpdracht.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
// The run window's part that the thread reaches: the log and the bar, kept but not shown.
class Venster : public IRapportvenster {
public:
    qint32 aantalLogregels() const override { return qint32(regels.size()); }
    void voegLogregelToe(const QString &regel) override { regels << regel; }
    void verlengLaatsteLogregel(const QString &tekst) override { regels.last() += tekst; }
    void zetVoortgangMaximum(qint32 n) override {
        maximum = n;
        stand = 0;
    }
    void zetVoortgang(qint32 n) override { stand = n; }
    qint32 voortgang() const override { return stand; }
    qint32 voortgangMaximum() const override { return maximum; }
    bool toonDialoog(ClsSjabloonSetDialoogitems &) override { return true; }
    bool toonTabbladDialoog(ClsSjabloonSetDialoogTabbladen &, ClsSjabloonSetContainer &, const QString &,
                            const QString &) override {
        return true;
    }
    QStringList regels;
    qint32 maximum = 0, stand = 0;
};

qint64 telBestanden(const QString &map) {
    qint64 n = 0;
    for (QDirIterator it(map, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

// The files the site wrote (path below the output folder, bytes), for the bare writer after it.
struct Bestand {
    QByteArray pad, inhoud;
};
std::vector<Bestand> &geschreven() {
    static std::vector<Bestand> bestanden;
    return bestanden;
}

void onthoudBestanden(const QString &map) {
    geschreven().clear();
    const QDir basis(map);
    for (QDirIterator it(map, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString pad = it.next();
        QFile f(pad);
        if (f.open(QIODevice::ReadOnly))
            geschreven().push_back({QFile::encodeName(basis.relativeFilePath(pad)), f.readAll()});
    }
}

void BM_WizardsiteVanDeHeleBoom(benchmark::State &state) {
    nsWizardsite::Omgeving site(QStringLiteral("wizardsite"), nsGezinsboom::personen);
    if (site.fout) {
        state.SkipWithError(site.fout);
        return;
    }
    const QString &sjabloon = site.sjabloon;
    QTemporaryDir &uitvoer = site.uitvoer;
    nsGezinsboom::Omgeving &boom = site.boom;
    const QString runmap = uitvoer.path() + QStringLiteral("/run/");
    qint64 paginas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(uitvoer.path()).removeRecursively();
        QDir().mkpath(runmap);
        ClsRapportOpdracht verzoek;
        verzoek.sjabloonpad = sjabloon;
        verzoek.uitvoermap = runmap;
        verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
        verzoek.personen.push_back(boom.db.geefPersoon(1));
        Venster venster;
        auto thread = std::make_unique<ClsThreadRapport>(nullptr, &verzoek);
        thread->venster = &venster;
        thread->privacymodus = 2;
        bool klaar = false;
        thread->setOnTerminate([&klaar] { klaar = true; });
        state.ResumeTiming();
        thread->Start();
        while (!klaar)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        thread->WaitFor();
        state.PauseTiming();
        paginas = telBestanden(uitvoer.path());
        if (verzoek.status.load() != eRapportStatus::Klaar || paginas < nsGezinsboom::personen + 3) {
            static std::string fout;
            fout = ("the site was not written whole: " + QString::number(paginas) + " pages; " +
                    venster.regels.join(u'|').left(400))
                       .toStdString();
            state.SkipWithError(fout.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["paginas"] = double(paginas);
    state.counters["piek MB"] = piekMB();
    onthoudBestanden(uitvoer.path());
}

// The same files written by a bare program on the same disk in the same minutes: a new file per
// name, its bytes in one write, closed; what the site takes beyond it is the program's own work.
void BM_KaleSchrijverVanDezelfdeBestanden(benchmark::State &state) {
    const std::vector<Bestand> &bestanden = geschreven();
    if (bestanden.empty()) {
        state.SkipWithError("the site wrote no files");
        return;
    }
    QTemporaryDir map(QDir::currentPath() + QStringLiteral("/bench-kaleschrijver-XXXXXX"));
    const QByteArray basis = QFile::encodeName(map.path()) + '/';
    for (auto _ : state) {
        state.PauseTiming();
        QDir(map.path()).removeRecursively();
        for (const Bestand &b : bestanden)
            QDir().mkpath(QFileInfo(QString::fromLocal8Bit(basis + b.pad)).path());
        state.ResumeTiming();
        for (const Bestand &b : bestanden) {
            const int fd = ::open((basis + b.pad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 || ::write(fd, b.inhoud.constData(), size_t(b.inhoud.size())) != b.inhoud.size()) {
                state.SkipWithError("a file could not be written");
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            ::close(fd);
        }
    }
    state.counters["bestanden"] = double(bestanden.size());
    geschreven().clear();
}
} // namespace

// Both write 100 003 files to a shared disk, whose other writers stretch a single run now and then:
// each runs three times and their means are compared.
KWENDEL_DOEL("BM_WizardsiteVanDeHeleBoom", "tijd < 1.3 x BM_KaleSchrijverVanDezelfdeBestanden; piek MB < 350 MB");
BENCHMARK(BM_WizardsiteVanDeHeleBoom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
KWENDEL_DOEL("BM_KaleSchrijverVanDezelfdeBestanden", "ter vergelijking");
BENCHMARK(BM_KaleSchrijverVanDezelfdeBestanden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
