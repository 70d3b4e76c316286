// The program's real start as the user waits for it: from the exec of a fresh process to the main
// window shown with its first person drawn, with a tree of 100 000 persons on the command line:
// the tree a user has (the generator's GEDCOM imported: names, places, dates, facts, notes, sources
// and media) offscreen and on an X screen with a window manager (Xvfb and openbox of its own, as a
// user's desktop shows it), and the open benchmarks' tree of bare records offscreen beside it. The
// benchmark starts itself again as that process (the same
// libraries and start routine as the program's executable), so the loading of the libraries, the
// application object, every layer's install, the settings, the permanent windows, the open and the
// window's first paint are all inside the clock. The program's end after it is not timed.
#include "Doel.h"
#include "Hoofdvensterbench.h"
#include "Importrun.h"
#include "OpenenBoom.h"
#include "XScherm.h"

#include "app/nsProgrammastart.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsWebadressen.h"
#include "mainwindow/ClsKwendelApplicatie.h"
#include "mainwindow/ClsNaDeEersteTekening.h"
#include "mainwindow/TFrmPersoon.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {
// The started process reports its moments on this descriptor.
constexpr int kMeldkanaal = 3;
const char *const kKind = "--start-als-programma";

qint64 nuNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t); // one clock for both processes
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct Momenten {
    qint64 main = 0;      // main() reached: the libraries are loaded and their statics made
    qint64 getekend = 0;  // the first person drawn
};

// The started process: the program's own main with the tree on its command line; once the window
// stands drawn it reports, closes the tree and ends as the user's Ctrl+Q would.
int alsProgramma(int argc, char **argv, const char *stamboom) {
    Momenten m;
    m.main = nuNs();
    ClsKwendelApplicatie app(argc, argv);
    // The update check and the online services go to a closed loopback port, never outside.
    nsWebadressen::site = QStringLiteral("https://127.0.0.1:1");
    const bool test = ClsVersie::vanProgramma().isTestversie() && ClsVersie::vanProgramma().release == 0;
    nsProgrammastart::omgeving().rapporteurAan = [test] { return test; };
    ClsGescripteVraagDialoog dialoog;
    for (int i = 0; i < 6; ++i)
        dialoog.voegAntwoordToe(7);
    const QString regel = QStringLiteral("stamboom=\"%1\"").arg(QString::fromLocal8Bit(stamboom));
    bool getoond = false;
    const int code = nsProgrammastart::hoofdroutine(regel, [&] {
        FrmPersoon->show();
        // The program's own moment of "drawn": the loop's turn after the window's first paint,
        // before the work that waits for it (this step is asked for after the program's own, so it
        // comes first).
        new ClsNaDeEersteTekening(*FrmPersoon, [&] {
            m.getekend = nuNs();
            getoond = FrmPersoon->stamboom() && FrmPersoon->isVisible();
            nsInstellingen::PreferencesBackup::BackupOnExit = false;
            FrmPersoon->findChild<QAction *>(QStringLiteral("ActBestandAfsluiten"))->trigger();
            QCoreApplication::exit(0);
        });
        QApplication::exec();
    });
    if (code != 0 || !getoond)
        return 1;
    return write(kMeldkanaal, &m, sizeof m) == ssize_t(sizeof m) ? 0 : 1;
}

// The environment of the started program: this one's, with the X screen's display and platform
// when one is given.
std::vector<char *> omgevingVoor(const ClsXScherm *scherm, std::vector<QByteArray> &opslag) {
    std::vector<char *> envp;
    if (scherm) {
        opslag = {"DISPLAY=" + scherm->display, "QT_QPA_PLATFORM=xcb"};
        for (QByteArray &regel : opslag)
            envp.push_back(regel.data());
    }
    for (char **e = environ; *e; ++e)
        if (!scherm || (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0))
            envp.push_back(*e);
    envp.push_back(nullptr);
    return envp;
}

// Starts this executable as the program and waits for its end; false when it did not get as far
// as its first person drawn.
bool startProgramma(const QString &stamboom, const ClsXScherm *scherm, qint64 &begin, Momenten &m) {
    int kanaal[2];
    if (pipe(kanaal) != 0)
        return false;
    const QByteArray zelf = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray pad = QFile::encodeName(stamboom);
    char *argumenten[] = {const_cast<char *>(zelf.constData()), const_cast<char *>(kKind),
                          const_cast<char *>(pad.constData()), nullptr};
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, kanaal[1], kMeldkanaal);
    posix_spawn_file_actions_addclose(&acties, kanaal[0]);
    std::vector<QByteArray> opslag;
    std::vector<char *> envp = omgevingVoor(scherm, opslag);
    pid_t kind = 0;
    begin = nuNs();
    const int fout = posix_spawn(&kind, zelf.constData(), &acties, nullptr, argumenten, envp.data());
    posix_spawn_file_actions_destroy(&acties);
    close(kanaal[1]);
    ssize_t gelezen = 0;
    if (fout == 0) {
        auto *doel = reinterpret_cast<char *>(&m);
        for (ssize_t n; gelezen < ssize_t(sizeof m) && (n = read(kanaal[0], doel + gelezen, sizeof m - gelezen)) > 0;)
            gelezen += n;
    }
    close(kanaal[0]);
    int status = 0;
    const bool geeindigd = fout == 0 && waitpid(kind, &status, 0) == kind;
    return geeindigd && WIFEXITED(status) && WEXITSTATUS(status) == 0 && gelezen == ssize_t(sizeof m);
}

template <class Boom>
void starts(benchmark::State &state, const Boom &boom, const ClsXScherm *scherm = nullptr) {
    if (scherm && scherm->fout) {
        state.SkipWithError(scherm->fout);
        return;
    }
    for (auto _ : state) {
        qint64 begin = 0;
        Momenten m;
        if (!boom.gevuld || !startProgramma(boom.pad, scherm, begin, m)) {
            state.SkipWithError("start mislukt");
            break;
        }
        state.SetIterationTime(double(m.getekend - begin) / 1e9);
        // How much of it the loading of the libraries takes, before main() runs.
        state.counters["tot main ms"] = double(m.main - begin) / 1e6;
    }
}

void programmastartTotEerstePersoon(benchmark::State &state) {
    static nsOpenenBoom::OpgeslagenBoom boom(QStringLiteral("programmastart"));
    starts(state, boom);
}

nsImportrun::GeimporteerdeBoom &gevuldeBoom() {
    static nsImportrun::GeimporteerdeBoom boom(QStringLiteral("programmastart-gevuld"), int(nsOpenenBoom::personen));
    return boom;
}

void programmastartGevuldeBoom(benchmark::State &state) {
    starts(state, gevuldeBoom());
}

void programmastartGevuldeBoomOpXScherm(benchmark::State &state) {
    static ClsXScherm scherm;
    starts(state, gevuldeBoom(), &scherm);
}
} // namespace

KWENDEL_DOEL("programmastartTotEerstePersoon", "tijd < 0.5 s");
BENCHMARK(programmastartTotEerstePersoon)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);
KWENDEL_DOEL("programmastartGevuldeBoom", "tijd < 0.5 s");
BENCHMARK(programmastartGevuldeBoom)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);
KWENDEL_DOEL("programmastartGevuldeBoomOpXScherm", "tijd < 0.5 s");
BENCHMARK(programmastartGevuldeBoomOpXScherm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
    ->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], kKind) == 0)
        return alsProgramma(argc, argv, argv[2]);
    return nsHoofdvensterbench::draai(argc, argv);
}
