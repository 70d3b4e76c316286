// The whole-tree check as the user runs it: the check tree of 100 000 persons, and the imported
// tree of 100 000 a user has, opened in the main window, the log file open, and the run reporting
// to the check wizard shown beside it (its progress bar, and window messages let through while it
// works), then its findings in the result window, until that window stands drawn. Meanwhile a
// timer on the main thread measures the longest time the run keeps it from its events (a window
// that does not answer, a bar that stands still).
#include "Controleboom.h"
#include "Doel.h"
#include "Hoofdvensterbench.h"
#include "Importrun.h"
#include "Maatstaf.h"

#include "genealogy/ClsControleRun.h"
#include "genealogy/ui/TDlgWizardControle.h"
#include "genealogy/ui/TFrmControle.h"

#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace Check = nsProgrammaSettings::Check;

namespace {
// The longest gap between two turns of a timer that asks for one every millisecond.
class Gatmeter {
public:
    Gatmeter() {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_langste = std::max(m_langste, m_klok.restart());
        });
        m_klok.start();
        m_timer.start();
    }
    // The longest gap, the one up to now included, in ms.
    qint64 langste() const { return std::max(m_langste, m_klok.elapsed()); }

private:
    qint64 m_langste = 0;
    QTimer m_timer;
    QElapsedTimer m_klok;
};

using nsHoofdvensterbench::Venster;
std::unique_ptr<Venster> venster, geimporteerdVenster;
bool geopend = false, geimporteerdGeopend = false;

// The whole run in the window of `v`, every check on.
void draaiInHetVenster(benchmark::State &state, Venster &v) {
    for (bool *s : {&Check::NoRelation, &Check::Double, &Check::Loop, &Check::Database, &Check::Age,
                    &Check::Gender, &Check::Stillborn, &Check::DateOrder, &Check::Person, &Check::Partner,
                    &Check::Child, &Check::Parent, &Check::Fact, &Check::Excluded, &Check::DoubleMaterial})
        *s = true;
    Check::Mark = false; // the tree stays as it is
    Check::MinimalSimilarity = 85;
    Check::AgeLimit = 100;
    QTemporaryDir map;
    for (auto _ : state) {
        TDlgWizardControle wizard(&v.venster);
        wizard.show();
        nsHoofdvensterbench::tussenTweeHandelingen();
        // From the run's start until its findings stand drawn, and the run and their window ended.
        const nsMaatstaf::Gepaard meting = nsMaatstaf::gepaard(map.path(), [&] {
            QElapsedTimer klok;
            klok.start();
            auto resultaat = std::make_unique<TFrmControle>();
            resultaat->setAttribute(Qt::WA_DeleteOnClose, false);
            {
                ClsControleRun run(*v.venster.stamboom(), &wizard);
                auto gat = std::make_unique<Gatmeter>();
                benchmark::DoNotOptimize(run.voerUit());
                state.counters["langste blokkade ms"] = double(gat->langste());
                gat.reset();
                wizard.close();
                state.counters["meldingen"] = double(run.meldingen.size());
                // The findings in their window, as the wizard shows them at the end of the run.
                resultaat->zetMeldingen(std::move(run.meldingen));
                resultaat->show();
                nsHoofdvensterbench::tekenTotRust();
            }
            double tijd = double(klok.nsecsElapsed()) / 1e9;
            resultaat->close();
            nsHoofdvensterbench::tekenTotRust();
            klok.restart();
            resultaat.reset();
            return tijd + double(klok.nsecsElapsed()) / 1e9;
        });
        nsMaatstaf::meld(state, meting);
    }
}

void heleRunInHetVenster(benchmark::State &state) {
    if (!venster) {
        venster = std::make_unique<Venster>("bench-controlevenster", nsControleboom::vul);
        geopend = venster->openInHetVenster();
        TFrmLog::OpenLog(venster->boom.tijdelijk.path() + QStringLiteral("/Kwendel.log"));
    }
    if (!geopend) {
        state.SkipWithError("stamboom niet gemaakt of niet geopend");
        return;
    }
    draaiInHetVenster(state, *venster);
}

// The same over the tree a user has: the generator's GEDCOM of 100 000 persons imported (names,
// places, dates, facts, notes, sources and media).
void heleRunOpDeGeimporteerdeBoom(benchmark::State &state) {
    static nsImportrun::GeimporteerdeBoom boom(QStringLiteral("controlevenster-gevuld"), int(nsControleboom::personen));
    if (!geimporteerdVenster) {
        geimporteerdVenster = std::make_unique<Venster>("bench-controlevenster-leeg", [](ClsDatabase &) { return true; });
        geimporteerdGeopend = boom.gevuld && geimporteerdVenster->openInHetVenster(boom.pad);
        if (!venster) // run alone: a log of its own
            TFrmLog::OpenLog(geimporteerdVenster->boom.tijdelijk.path() + QStringLiteral("/Kwendel.log"));
    }
    if (!geimporteerdGeopend) {
        state.SkipWithError("stamboom niet geimporteerd of niet geopend");
        return;
    }
    draaiInHetVenster(state, *geimporteerdVenster);
}
} // namespace

// A run of one to three seconds takes up to 1.7 times as long when this machine is at its slower
// speed, for minutes at a time: each is judged by its ratio to the yardstick measured on both sides
// of it, the median of three. 1.5 s and 3 s, their bounds as absolute times, are 3 and 6 yardsticks
// of 0.5 s.
KWENDEL_DOEL("heleRunInHetVenster", "per maatstaf < 3; langste blokkade ms < 200 ms");
BENCHMARK(heleRunInHetVenster)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);
KWENDEL_DOEL("heleRunOpDeGeimporteerdeBoom", "per maatstaf < 6; langste blokkade ms < 200 ms");
BENCHMARK(heleRunOpDeGeimporteerdeBoom)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    return nsHoofdvensterbench::draai(argc, argv, [] {
        TFrmLog::SluitLog();
        venster.reset(); // the windows go before the application
        geimporteerdVenster.reset();
    });
}
