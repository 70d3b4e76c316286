// The search of a 100 000-person tree with one rule (a surname with about 1 000 hits, a birth date
// with about 50 000, every text field with none), the 50 000-row result window shown and scrolled,
// and the result saved as a group.
#include "Doel.h"
#include "Hoofdvensterbench.h"

#include "mainwindow/core/nsStamboomZoeken.h"
#include "windows/nsZoekresultaat.h"
#include "windows/ui/TFrmZoekresultaat.h"

#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {
using namespace nsGezinsboom;

std::unique_ptr<nsHoofdvensterbench::Venster> hoofd;
constexpr int kAchternamen = 100; // one surname in a hundred persons

// 100 different surnames, "Achternaam 0" .. "Achternaam 99"; birth years 1700 to 1950.
bool vulBoom(ClsDatabase &db) {
    std::vector<quint32> ids;
    for (int i = 0; i < kAchternamen; ++i)
        ids.push_back(db.achternamen.schrijfTekstrecord(
            QStringLiteral("Naam%1x").arg(i, 3, 10, QLatin1Char('0')), true));
    const quint32 voornaam = db.voornamen.schrijfTekstrecord(QStringLiteral("Jan"), true);
    return vul(
        db, personen,
        [&](ClsPersoonRecord &r) {
            r.achternaam = ids[r.id % ids.size()];
            r.voornamen = voornaam;
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + r.id % 12, 1700 + int(r.id / 400));
        },
        [](ClsRelatieRecord &, quint32) {});
}

// The tree shown in the main window, which the result window's Enter goes to.
ClsDatabase *boom(benchmark::State &state) {
    if (!hoofd) {
        hoofd = std::make_unique<nsHoofdvensterbench::Venster>("bench-zoeken", vulBoom);
        nsGenealogieHaken::gaNaarPersoon = [](quint32 id, bool) {
            hoofd->venster.gaNaarPersoon(id, 1, true);
        };
    }
    if (!hoofd->boom.gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return nullptr;
    }
    return &hoofd->boom.db;
}

ClsConditieRegel regel(int soort) {
    ClsConditieRegel r;
    switch (soort) {
    case 0:
        r.zetTekst(81, 3, -1991, QStringLiteral("Naam042x"), false, false, 0);
        break;
    case 1:
        r.zetGetal(-982, 35, -1993, qint32(ClsDatum::vanDagMaandJaar(1, 1, 1825).waarde()), false, false, 0);
        break;
    default:
        r.zetTekst(-980, -983, -1991, QStringLiteral("niemandstekst"), false, false, 0);
        break;
    }
    return r;
}

// The heap in use: the window's own allocations, whatever the process's pages hold already.
double heapMB() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The run without windows: judged, copied and sorted.
void zoek(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!db)
        return;
    const ClsConditieRegel r = regel(int(state.range(0)));
    size_t treffers = 0;
    for (auto _ : state)
        treffers = nsStamboomZoeken::zoek(*db, r).size();
    state.counters["treffers"] = double(treffers);
}
BENCHMARK(zoek)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("zoek/0/real_time", "tijd < 100 ms");
KWENDEL_DOEL("zoek/1/real_time", "tijd < 600 ms");
KWENDEL_DOEL("zoek/2/real_time", "tijd < 2.5 s");

std::vector<ClsPersoon> &vijftigduizend(ClsDatabase &db) {
    static std::vector<ClsPersoon> treffers = nsStamboomZoeken::zoek(db, regel(1));
    return treffers;
}

// From the dialog's OK to the window of 50 000 rows shown and painted (the run included), and the
// window's memory, given back on close.
void toonVenster(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!db)
        return;
    double extra = 0, over = 0;
    for (auto _ : state) {
        const std::vector<ClsPersoon> treffers = nsStamboomZoeken::zoek(*db, regel(1));
        const double voor = heapMB(); // the window's own copies from here; the hits go with the command
        auto *venster = new TFrmZoekresultaat(nullptr, QStringLiteral("Geboortedatum is kleiner dan 1825"));
        venster->zetRegel(regel(1));
        venster->zetPersonen(treffers);
        venster->show();
        benchmark::DoNotOptimize(venster->grab()); // painted, every shown row laid out
        state.PauseTiming();
        extra = heapMB() - voor;
        delete venster;
        QApplication::processEvents();
        over = heapMB() - voor;
        state.ResumeTiming();
    }
    state.counters["venster MB"] = extra;
    state.counters["na sluiten MB"] = over;
}
BENCHMARK(toonVenster)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
KWENDEL_DOEL("toonVenster/iterations:5/real_time", "tijd < 1 s; venster MB < 30 MB");

// One page down in the shown 50 000 rows, painted.
void bladeren(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!db)
        return;
    TFrmZoekresultaat venster(nullptr, QStringLiteral("Geboortedatum is kleiner dan 1825"));
    venster.zetPersonen(vijftigduizend(*db));
    venster.show();
    QScrollBar *balk = venster.GrdPersonen->verticalScrollBar();
    for (auto _ : state) {
        balk->setValue(
            balk->value() + balk->pageStep() >= balk->maximum() ? 0 : balk->value() + balk->pageStep());
        benchmark::DoNotOptimize(venster.GrdPersonen->viewport()->grab());
    }
    state.counters["rijen per bladzijde"] = double(balk->pageStep());
}
BENCHMARK(bladeren)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("bladeren/real_time", "tijd < 25 ms");

// Enter on a row: the main window goes to the person and is built for it.
void enterNaarHoofdvenster(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!db)
        return;
    TFrmZoekresultaat venster(nullptr, QStringLiteral("Geboortedatum is kleiner dan 1825"));
    venster.zetPersonen(vijftigduizend(*db));
    venster.show();
    int rij = 0;
    for (auto _ : state) {
        venster.GrdPersonen->setCurrentIndex(
            venster.GrdPersonen->model()->index(rij = (rij + 997) % 50'000, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(venster.GrdPersonen, &enter);
        state.PauseTiming();
        nsHoofdvensterbench::tussenTweeHandelingen();
        state.ResumeTiming();
    }
}
BENCHMARK(enterNaarHoofdvenster)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("enterNaarHoofdvenster/real_time", "tijd < 50 ms");

// The 50 000 hits saved as a new group with their rule; each iteration one more group.
void bewaarAlsGroep(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!db)
        return;
    const std::vector<ClsPersoon> &treffers = vijftigduizend(*db);
    for (auto _ : state) {
        nsZoekresultaat::ClsGroepOpslag opslag(*db);
        if (opslag.bewaar(regel(1), treffers) == 0)
            state.SkipWithError("groep niet bewaard");
    }
}
BENCHMARK(bewaarAlsGroep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
KWENDEL_DOEL("bewaarAlsGroep/iterations:3/real_time", "tijd < 1 s");
} // namespace

int main(int argc, char **argv) {
    return nsHoofdvensterbench::draai(argc, argv, [] {
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        hoofd.reset();
    });
}
