// The main of a benchmark of windows: offscreen, with a home folder of its own so no setting of the
// user is read or written.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir thuis;
    qputenv("KWENDEL_HOME", QFile::encodeName(thuis.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
