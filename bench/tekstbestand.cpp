// Reading a 50 MB UTF-8 text file whole, with encoding detection (the target is 200 MB/s or more).
#include "Doel.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsTekstbestand.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// GEDCOM-like lines with Dutch accented names, about one byte in twenty outside ASCII.
QString maakBestand(const QTemporaryDir &map) {
    // The quotation marks are written as UTF-8 bytes, and the literal is split after the first
    // because a hex escape takes in every hex digit that follows: the D and e of "De" would become
    // part of it.
    const QByteArray regels[] = {
        "0 @I1234@ INDI\r\n",
        "1 NAME Geert /de Vries/\r\n",
        "2 GIVN Geert Jan\r\n",
        "1 BIRT\r\n2 DATE 12 MAR 1873\r\n2 PLAC Leeuwarden, Friesland\r\n",
        "1 NOTE Zoon van Hendrik en Aaltje, geboren in het huis aan de Voorstraat.\r\n",
        "1 NAME Zoë /Ruïz-Müller/\r\n",
        "2 PLAC Café \xE2\x80\x98"
        "De Gouden Leeuw\xE2\x80\x99"
        ", Dordrecht\r\n",
        "1 OCCU Scheepstimmerman, later ook koopman in granen en zaden\r\n",
    };
    QByteArray tekst;
    // The loop adds whole entries and stops at or just past 50 000 000 bytes; the spare 200 is
    // more than the longest entry, so the text is never moved while it grows.
    tekst.reserve(50 * 1000 * 1000 + 200);
    for (size_t i = 0; tekst.size() < 50 * 1000 * 1000; ++i)
        tekst += regels[i % std::size(regels)];
    const QString pad = map.filePath("bench.ged");
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(tekst) != tekst.size())
        qFatal("cannot write %s", qPrintable(pad));
    return pad;
}

void leesUtf8Bestand(benchmark::State &state) {
    QTemporaryDir map;
    const QString pad = maakBestand(map);
    const qint64 grootte = QFile(pad).size();
    for (auto _ : state) {
        quint32 aantal = 0;
        // Starts at another encoding than the expected one, so a reader that leaves it untouched
        // fails the test below.
        eCodering codering = eCodering::Ansi;
        char16_t *tekst = nsBestand::leesTekstbestand(pad, aantal, codering);
        if (codering != eCodering::Utf8 || !tekst)
            state.SkipWithError("not read as UTF-8");
        benchmark::DoNotOptimize(tekst);
        // The caller owns the buffer; without this every pass would keep another 50 MB text in
        // memory.
        nsGeheugen::geefVrij(tekst);
    }
    state.SetBytesProcessed(state.iterations() * grootte);
}
} // namespace

KWENDEL_DOEL("leesUtf8Bestand", "bytes_per_second > 2e8 B/s");
// At the target of 200 MB/s one read takes 0.25 s, so two seconds give about eight reads to
// average over.
BENCHMARK(leesUtf8Bestand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
