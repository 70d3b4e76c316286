// How long the preview takes to show a generated report of table rows offscreen: from the new
// window until the browser has loaded the page (10 000 rows are about 1 MB).
#include "Doel.h"
#include "reports/ui/TFrmPreview.h"

#include "platform/ui/web/ClsWebweergaveHouder.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
QString schrijfRapport(const QString &map, int rijen) {
    const QString pad = map + QStringLiteral("/rapport%1.html").arg(rijen);
    QFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly))
        return {};
    uit.write("<html><head><meta charset=\"utf-8\"><title>Parenteel</title></head><body><table>");
    for (int i = 0; i < rijen; ++i)
        uit.write(QStringLiteral("<tr><td>%1</td><td><a href=\"[JUMP]%1\">Jan Jansen van Berg</a></td>"
                                 "<td>12-01-1850</td><td>Amsterdam</td></tr>\n")
                      .arg(i)
                      .toUtf8());
    uit.write("</table></body></html>");
    return pad;
}

void rapportTonen(benchmark::State &toestand) {
    // The browser linked in, as the program has it from its module.
    IWebweergave::zetMaker(ClsWebweergaveHouder::maak);
    QTemporaryDir map;
    const QString pad = schrijfRapport(map.path(), int(toestand.range(0)));
    for (auto _ : toestand) {
        TFrmPreview preview;
        preview.laadBestand(pad, QStringLiteral("html"), 0, false, false);
        preview.show();
        if (!preview.Browser->wachtOpLaden(60000))
            toestand.SkipWithError("de pagina laadde niet");
    }
    toestand.counters["bytes"] = double(QFile(pad).size());
}
KWENDEL_DOEL("rapportTonen", "ter vergelijking");
BENCHMARK(rapportTonen)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
// The tenfold report, for the figure only: one run.
BENCHMARK(rapportTonen)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
