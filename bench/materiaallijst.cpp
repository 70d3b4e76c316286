// The two media lists on a media folder of 20 000 files in 200 folders, 10 000 of them stored as
// media records: reading the unlinked files, re-sorting either list and scrolling a page.
#include "Doel.h"
#include "Gezinsboom.h"

#include "database/ActieveDatabase.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsStandaardKolommen.h"
#include "windows/ui/TCmpMateriaallijst.h"
#include "windows/ui/TCmpNietGekoppeldMateriaallijst.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
namespace ML = nsProgrammaSettings::MaterialList;
constexpr int mappen = 200;
constexpr int perMap = 100;

QString relatief(int map, int bestand) {
    // The multiplication scatters the numbers, so creation order is not name order and sorting has
    // work to do: file 12 becomes Foto95028 and file 13 becomes Foto2944 (102947 - 100003). As
    // 100003 is prime, no two files in a folder get the same name. The folder number is padded to
    // three digits, so Map007 sorts before Map010.
    return QStringLiteral("Map%1/Foto%2.jpg").arg(map, 3, 10, QLatin1Char('0')).arg(bestand * 7919 % 100003);
}

// Every other file becomes a media record (stored with '\' and in upper case, as old trees do).
std::unique_ptr<QTemporaryDir> mediamap;

// Writes the files on disk and the records for half of them. The folder is held by the global
// pointer because the lists still read it long after this function returns.
bool vul(ClsDatabase &db) {
    mediamap = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/bench-media-XXXXXX"));
    const QString map = mediamap->path() + u'/';
    for (int m = 0; m < mappen; ++m) {
        QDir().mkpath(map + QStringLiteral("Map%1").arg(m, 3, 10, QLatin1Char('0')));
        for (int b = 0; b < perMap; ++b) {
            QFile f(map + relatief(m, b));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            // Sizes run from 100 to 5099 bytes: file 40 of folder 1 is number 140, and 140 * 37 %
            // 5000 = 180 gives 280 bytes. The pattern repeats after 5000 files, so each size
            // occurs four times and the sort on size also meets equal keys.
            f.write(QByteArray(100 + (m * perMap + b) * 37 % 5000, 'x'));
            // Odd files stay on disk without a record; these are what the unlinked list has to
            // find.
            if (b % 2 != 0)
                continue;
            ClsMateriaalRecord r;
            // The number of the path's text record serves as the id of the media record too.
            r.id = r.pad = db.materiaalteksten.schrijfTekstrecord(relatief(m, b).replace(u'/', u'\\').toUpper(), true);
            r.publiceren = 1;
            db.voegMateriaalToe(0, 0, r, ClsMateriaalJoinRecord(), false);
        }
    }
    nsEigenschappen::materiaalmap = map;
    db.sorteerMateriaallijst();
    return true;
}

// The lists are declared after the tree, so they are also destroyed before it if the whole object
// is dropped at once.
struct Omgeving {
    std::unique_ptr<nsGezinsboom::Omgeving> boom;
    std::unique_ptr<TCmpMateriaallijst> gekoppeld;
    std::unique_ptr<TCmpNietGekoppeldMateriaallijst> los;
};
std::unique_ptr<Omgeving> omgeving;

// Builds the tree and both lists on the first call and returns the same objects afterwards. This
// can't be done in a static initialiser, because widgets need the QApplication that main creates.
Omgeving *geef(benchmark::State &state) {
    if (!omgeving) {
        // The column settings are filled before the lists are constructed, and the active database
        // is set before them as well.
        nsProgrammaSettings::zetStandaardKolommenMateriaal();
        ML::NietGekoppeldColumnOrder = {0, 1, 2, 3};
        ML::NietGekoppeldColumnVWidth = ML::NietGekoppeldColumnWidth = {85, 65, 125, 125};
        ML::NietGekoppeldColumnSort = {1, 2, 0, 0};
        omgeving = std::make_unique<Omgeving>();
        omgeving->boom = std::make_unique<nsGezinsboom::Omgeving>("bench-materiaallijst", vul);
        actieveDatabase.store(&omgeving->boom->db);
        // The assignments inside the braces hand ownership to the environment; the loop only
        // borrows the plain pointers to size and show both widgets.
        for (QWidget *w : {static_cast<QWidget *>((omgeving->gekoppeld = std::make_unique<TCmpMateriaallijst>(nullptr, false)).get()),
                           static_cast<QWidget *>((omgeving->los = std::make_unique<TCmpNietGekoppeldMateriaallijst>(nullptr, false)).get())}) {
            w->resize(800, 600);
            w->show();
        }
        omgeving->gekoppeld->vernieuwLijst();
        omgeving->los->leesBestandenIn();
        // Handles the pending show and layout events now, so that they don't land in the first
        // timed round.
        QApplication::processEvents();
    }
    if (!omgeving->boom->gevuld)
        state.SkipWithError("the tree could not be made");
    return omgeving.get();
}

// Turns a column number into its place in the current column order, which is what the sort call
// takes. A column that is absent gives aantal, one past the last valid position.
int positieVan(const qint32 *volgorde, int aantal, qint32 kolom) {
    return int(std::find(volgorde, volgorde + aantal, kolom) - volgorde);
}

void nietGekoppeldInlezen(benchmark::State &state) {
    Omgeving *o = geef(state);
    for (auto _ : state)
        o->los->leesBestandenIn();
    state.SetLabel(std::to_string(o->los->bestanden().size()) + " files");
}
KWENDEL_DOEL("nietGekoppeldInlezen", "tijd < 1 s");
BENCHMARK(nietGekoppeldInlezen)->Unit(benchmark::kMillisecond);

// A header click on "Grootte", from the folder-then-name order.
void nietGekoppeldOpGrootte(benchmark::State &state) {
    Omgeving *o = geef(state);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous round left the list sorted on size, so the starting order is put back with
        // the clock paused; otherwise later rounds would start from a sorted list.
        ML::NietGekoppeldColumnSort = {1, 2, 0, 0};
        o->los->herstelStandaardKolommen();
        state.ResumeTiming();
        o->los->sorteerOpKolom(positieVan(ML::NietGekoppeldColumnOrder.data(), 4, 3));
    }
}
KWENDEL_DOEL("nietGekoppeldOpGrootte", "tijd < 0.5 s");
BENCHMARK(nietGekoppeldOpGrootte)->Unit(benchmark::kMillisecond);

// A header click on "Bestaand", from the name order.
void gekoppeldOpBestaand(benchmark::State &state) {
    Omgeving *o = geef(state);
    for (auto _ : state) {
        state.PauseTiming();
        // Restores the default columns and their order before each click, for the same reason as
        // in the benchmark above.
        nsProgrammaSettings::zetStandaardKolommenMateriaal();
        o->boom->db.sorteerMateriaallijst();
        state.ResumeTiming();
        o->gekoppeld->sorteerOpKolom(positieVan(ML::ColumnOrder.data(), 9, 6));
    }
}
KWENDEL_DOEL("gekoppeldOpBestaand", "tijd < 0.5 s");
BENCHMARK(gekoppeldOpBestaand)->Unit(benchmark::kMillisecond);

// One frame after a page of scrolling; 0 the linked list, 1 the unlinked files.
void scrollen(benchmark::State &state) {
    Omgeving *o = geef(state);
    ClsHtmlGrid *grid = state.range(0) == 0 ? o->gekoppeld->Grid : o->los->Grid;
    int waarde = 0;
    for (auto _ : state) {
        // Moves 30 further and wraps at the end: with a maximum of 100 the values are 30, 60, 90,
        // 20. The list must be longer than the page, since the maximum is the divisor.
        waarde = (waarde + 30) % grid->verticalScrollBar()->maximum();
        grid->verticalScrollBar()->setValue(waarde);
        // grab() paints the viewport at once into a pixmap, so the frame is timed without waiting
        // for the event loop.
        benchmark::DoNotOptimize(grid->viewport()->grab());
    }
}
KWENDEL_DOEL("scrollen", "tijd < 25 ms");
BENCHMARK(scrollen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
    // Must precede the QApplication, which picks its platform plugin when constructed. With the
    // offscreen platform no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Stays empty when a filter selects none of these benchmarks. Otherwise the widgets go first,
    // then the pointer to the active database, then the database itself, all while the
    // QApplication still exists.
    if (omgeving) {
        omgeving->gekoppeld.reset();
        omgeving->los.reset();
        actieveDatabase.store(nullptr);
        omgeving.reset();
        mediamap.reset();
    }
    return 0;
}
