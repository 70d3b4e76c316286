// Opening the open benchmarks' tree of 100 000 persons in the main window, offscreen, up to the
// first person shown and the window drawn; beside it the database open alone, so
// that the difference is the window's own steps after it. Then a family tree of 100 000 persons with
// a reference person ten generations deep: its open and "Maak referentiepersoon".
#include "Doel.h"
#include "Hoofdvensterbench.h"
#include "OpenenBoom.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "database/ClsDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsEigenschappen.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
nsOpenenBoom::OpgeslagenBoom &omgeving() {
    static nsOpenenBoom::OpgeslagenBoom o(QStringLiteral("hoofdvenster"));
    return o;
}

using Weergave = nsHoofdvensterbench::StilleWeergave;

void openenInHetHoofdvenster(benchmark::State &state) {
    nsOpenenBoom::OpgeslagenBoom &o = omgeving();
    // The window as the program shows it: its person display, shown, drawn before the clock stops.
    TFrmPersoon venster;
    ClsHuidigePersoonVeldModel model;
    venster.zetWeergave(new ClsPersoonvenster(venster));
    venster.zetVeldModel(&model);
    venster.resize(1200, 800);
    venster.show();
    nsHoofdvensterbench::tussenTweeHandelingen();
    for (auto _ : state) {
        venster.openStamboom(o.pad, false);
        nsHoofdvensterbench::tekenTotRust();
        if (!huidigPersoonModel || !venster.stamboom()) {
            state.SkipWithError("openen mislukt");
            break;
        }
        state.PauseTiming();
        venster.sluitStamboom(true);
        nsHoofdvensterbench::tussenTweeHandelingen();
        state.ResumeTiming();
    }
}

// Person 1000 of the generated family tree: ten generations of ancestors above it and most of the
// tree's younger half below it.
constexpr quint32 referentie = 1000;

struct Familieomgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-referentie-XXXXXX"};
    QString pad = tijdelijk.path() + "/Familie.kwst";
    bool gevuld = maak();
    bool maak() {
        {
            ClsDatabase nieuw(pad, geheugenModus);
            if (!nieuw.maakNieuweStamboom(QString()))
                return false;
            ClsDatabase db(pad, geheugenModus);
            if (!db.openStamboom(false) ||
                !nsGezinsboom::vul(
                    db, nsGezinsboom::personen, [](ClsPersoonRecord &) {},
                    [](ClsRelatieRecord &, quint32) {}) ||
                !db.bewaar())
                return false;
        }
        // The reference person goes into the tree's properties through the window itself.
        TFrmPersoon venster;
        Weergave weergave;
        venster.zetWeergave(&weergave);
        venster.openStamboom(pad, false);
        venster.gaNaarPersoon(referentie, 1, false);
        venster.MenuPersoonMaakReferentiepersoonClick();
        const bool goed = venster.bewaarStamboom();
        venster.sluitStamboom(true);
        return goed;
    }
};
Familieomgeving &familie() {
    static Familieomgeving o;
    return o;
}

void openenMetReferentiepersoon(benchmark::State &state) {
    Familieomgeving &o = familie();
    TFrmPersoon venster;
    Weergave weergave;
    venster.zetWeergave(&weergave);
    for (auto _ : state) {
        venster.openStamboom(o.pad, false);
        if (!o.gevuld || nsEigenschappen::referentiepersoon != qint32(referentie) ||
            venster.stamboom()->geefPersoon(1).nummer >= 0) {
            state.SkipWithError("openen mislukt");
            break;
        }
        state.PauseTiming();
        venster.sluitStamboom(true);
        state.ResumeTiming();
    }
}

void maakReferentiepersoon(benchmark::State &state) {
    Familieomgeving &o = familie();
    TFrmPersoon venster;
    Weergave weergave;
    venster.zetWeergave(&weergave);
    venster.openStamboom(o.pad, false);
    venster.gaNaarPersoon(referentie, 1, false);
    for (auto _ : state)
        venster.MenuPersoonMaakReferentiepersoonClick();
    if (!o.gevuld || venster.stamboom()->geefPersoon(referentie).nummer != -1)
        state.SkipWithError("nummering mislukt");
    venster.sluitStamboom(true);
}

void databaseAlleen(benchmark::State &state) {
    nsOpenenBoom::OpgeslagenBoom &o = omgeving();
    for (auto _ : state) {
        ClsDatabase db(o.pad, 1);
        if (!db.openStamboom(false)) {
            state.SkipWithError("openen mislukt");
            break;
        }
        state.PauseTiming();
        db.sluit();
        state.ResumeTiming();
    }
}
} // namespace

KWENDEL_DOEL("openenInHetHoofdvenster", "tijd < 0.5 s");
BENCHMARK(openenInHetHoofdvenster)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("databaseAlleen", "ter vergelijking");
BENCHMARK(databaseAlleen)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("openenMetReferentiepersoon", "tijd < 1.5 s");
BENCHMARK(openenMetReferentiepersoon)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("maakReferentiepersoon", "tijd < 0.5 s");
BENCHMARK(maakReferentiepersoon)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    return nsHoofdvensterbench::draai(argc, argv);
}
