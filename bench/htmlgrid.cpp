// How long the list grid takes to show one screen of person cells while scrolling 100 000 rows.
#include "Doel.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {
QString persoonCel(int rij) {
    return QStringLiteral(R"(<IMG src="idx:1"><IMG src="idx:4"> <FONT color="#3C0077">[kind]</font> )"
                          R"(Jan Berg (%1-%2)</font><IMG src="idx:7"><IMG src="idx:9">&nbsp;<FONT size="10" )"
                          R"(bgcolor="#00CF00" color="#000000">&nbsp;<a href="%1">3</a>&nbsp;</FONT>)")
        .arg(1800 + rij % 200)
        .arg(1860 + rij % 200);
}

void schermVolNaScrollen(benchmark::State &toestand) {
    ClsHtmlGrid grid;
    grid.resize(800, 600);
    grid.zetStandaardRijhoogte(20);
    grid.zetAfmetingen(3, 100000);
    grid.zetKolombreedte(0, 500);
    QPixmap icoon(12, 12);
    icoon.fill(Qt::blue);
    grid.zetAfbeeldingen(QList<QPixmap>(20, icoon));
    grid.zetBron([](int kolom, int rij) { return kolom == 0 ? persoonCel(rij) : QString::number(rij); });
    grid.show();
    int waarde = 0;
    const int stap = int(toestand.range(0));
    for (auto _ : toestand) {
        waarde = (waarde + stap) % grid.verticalScrollBar()->maximum();
        grid.verticalScrollBar()->setValue(waarde);
        benchmark::DoNotOptimize(grid.viewport()->grab());
    }
}
// A step of 3 rows (wheel scrolling: most rows already laid out) and of a whole page (all new).
KWENDEL_DOEL("schermVolNaScrollen/30", "tijd < 7 ms");
KWENDEL_DOEL("schermVolNaScrollen/3", "ter vergelijking");
BENCHMARK(schermVolNaScrollen)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
} // namespace
