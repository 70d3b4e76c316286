// A typed key in the main window's surname field completing over a table of 50 000 surnames: the
// key release handler with its table choice, look-up and completion of the field.
#include "Doel.h"
#include "Hoofdvensterbench.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "mainwindow/core/nsVeldsoort.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
// Measures one direct call of the key release handler per iteration, on a line edit that holds the
// first four letters of a random stored name. The names go into a memory-mode table whose database
// becomes the active tree before the window is made. The iterations count how often the field
// grew, and that total decides whether the run stands.
constexpr int aantal = 50000;

// Distinct surnames of three syllables, stored in a shuffled order.
QStringList maakAchternamen() {
    static const char *const lettergrepen[40] = {
        "bak", "ber", "bos", "dam", "dek", "dijk", "ens", "gel", "graaf", "haan", "hof", "horst", "jan",
        "kamp", "ker", "kok", "lan", "man", "meer", "mol", "mul", "nij", "oos", "pol", "put", "rie",
        "rijk", "sen", "smit", "ter", "veen", "vel", "vis", "vos", "wal", "wijk", "win", "zand", "zee", "zon"};
    QStringList namen;
    for (int i = 0; i < aantal; ++i) {
        QString naam = QString::fromLatin1(lettergrepen[i % 40]);
        naam[0] = naam[0].toUpper();
        // Reads i as three base-40 digits, lowest first, so no combination repeats below 64 000.
        // For i = 1641 each digit is 1, giving "Berberber".
        naam += QString::fromLatin1(lettergrepen[(i / 40) % 40]) + QString::fromLatin1(lettergrepen[(i / 1600) % 40]);
        namen << naam;
    }
    // The fixed seed keeps the order the same between runs of one build.
    std::shuffle(namen.begin(), namen.end(), std::mt19937(7));
    return namen;
}

void BM_ToetsInAchternaamveldVultAan(benchmark::State &state) {
    QTemporaryDir map;
    ClsDatabase db(map.path() + "/Familie.kwst", geheugenModus);
    db.achternamen.initialiseer(map.path() + "/familie_an.kwl");
    const QStringList namen = maakAchternamen();
    for (const QString &naam : namen)
        db.achternamen.bewaarTekstrecord(0, naam, true);
    db.achternamen.automatischAanvullen = 1;
    actieveDatabase.store(&db);
    TFrmPersoon venster;
    auto *veld = new QLineEdit(&venster);
    veld->setObjectName(QStringLiteral("_SURN"));
    veld->setProperty(nsVeldsoort::eigenschap, QString(nsVeldsoort::Edit));
    veld->setProperty(nsVeldsoort::tag, 1);
    std::mt19937 toeval(11);
    qint64 aangevuld = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString &naam = namen[qsizetype(toeval() % aantal)];
        // The shortest name has nine letters, so four always leave something to complete.
        veld->setText(naam.left(4));
        veld->setCursorPosition(4);
        state.ResumeTiming();
        venster._CODEKeyUp(veld, Qt::Key_A, Qt::NoModifier);
        // Checks length only, since several names can share the four letters and another one may
        // be filled in.
        aangevuld += veld->text().size() > 4;
    }
    // Cleared while the database still exists, because `venster` and then `db` are destroyed on
    // return.
    actieveDatabase.store(nullptr);
    if (aangevuld != qint64(state.iterations()))
        state.SkipWithError("niet elke naam aangevuld");
}
KWENDEL_DOEL("BM_ToetsInAchternaamveldVultAan", "tijd < 1 ms");
BENCHMARK(BM_ToetsInAchternaamveldVultAan)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv) {
    return nsHoofdvensterbench::draai(argc, argv);
}
