// The report catalogue shown offscreen over 2 000 templates in 200 folders of the plug-in
// folder: every showing reads the folders and builds the sorted tree again.
#include "reports/ui/TFrmRapporten.h"

#include "Doel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/ui/web/ClsWebweergaveHouder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {
KWENDEL_DOEL("catalogusTonen", "tijd < 0.3 s");

void catalogusTonen(benchmark::State &toestand) {
    QTemporaryDir map;
    for (int m = 0; m < 200; ++m) {
        const QString folder = map.path() + QStringLiteral("/Pakket %1/").arg(m);
        QDir().mkpath(folder);
        for (int s = 0; s < 10; ++s) {
            QFile f(folder + QStringLiteral("Rapport %1.ksj").arg(9 - s));
            if (f.open(QIODevice::WriteOnly))
                f.write("x");
        }
    }
    nsKwendelFolder::instellingInvoegtoepassingen = map.path() + u'/';
    // The browser linked in, as the program has it from its module.
    IWebweergave::zetMaker(ClsWebweergaveHouder::maak);
    TFrmRapporten venster;
    for (auto _ : toestand) {
        venster.show();
        toestand.PauseTiming();
        // The plug-in packages form the last root; the standard reports of the home come before it.
        const int wortels = venster.TreeViewRapporten->topLevelItemCount();
        if (wortels < 1 || venster.TreeViewRapporten->topLevelItem(wortels - 1)->childCount() != 200) {
            toestand.SkipWithError("de catalogus is niet compleet");
            break;
        }
        venster.hide();
        toestand.ResumeTiming();
    }
}
BENCHMARK(catalogusTonen)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace
