// Importing a generated GEDCOM file into a new tree in memory mode: the whole run (the three
// passes) for growing numbers of persons, so that a quadratic add shows in the time per person, and
// a family-heavy file (35 000 families more on 20 000 persons).
#include "Doel.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/ClsGedcom.h"

#include "tests/support/GedcomGenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Family-heavy: 35 000 families more, each marrying two persons drawn at random (a man and a woman)
// and giving them a child drawn at random, with a wedding date; so the relations' ids come in no order.
void voegGezinnenToe(QString &tekst, qint64 personen) {
    constexpr int extra = 35'000;
    quint32 toestand = 987654321;
    const auto kies = [&](qint64 n) {
        toestand = toestand * 1103515245u + 12345u;
        return 1 + qint64((toestand >> 8) % quint32(n));
    };
    QString gezinnen;
    gezinnen.reserve(extra * 90);
    const qint64 paren = personen / 2;
    for (int f = 1; f <= extra; ++f) {
        gezinnen += u"0 @FX%1@ FAM\r\n1 HUSB @I%2@\r\n1 WIFE @I%3@\r\n1 CHIL @I%4@\r\n1 MARR\r\n2 DATE %5\r\n"_qs
                        .arg(f)
                        .arg(2 * kies(paren) - 1)
                        .arg(2 * kies(paren))
                        .arg(kies(personen))
                        .arg(1700 + kies(300));
    }
    tekst.insert(tekst.lastIndexOf(u"0 TRLR"_qs), gezinnen);
}

// With a fact per person (range 1 = 1): the generator's occupations as FACT lines of a kind; range 1
// = 2: family-heavy.
void BM_Importeren(benchmark::State &state) {
    const qint64 aantal = state.range(0);
    QString tekst = QString::fromUtf8(nsGedcomGenerator::maak(int(aantal)));
    if (state.range(1) == 2)
        voegGezinnenToe(tekst, aantal);
    else if (state.range(1) == 1)
        tekst.replace(u"1 OCCU Timmerman"_qs, u"1 FACT Timmerman\r\n2 TYPE Functie"_qs);
    qint32 fouten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir map{QDir::currentPath() + "/bench-gedcom-XXXXXX"};
        const QString pad = map.path() + "/Import.kwst";
        {
            ClsDatabase nieuw(pad, geheugenModus);
            nieuw.maakNieuweStamboom(QString());
        }
        ClsDatabase db(pad, geheugenModus);
        if (!db.openStamboom(false)) {
            state.SkipWithError("openen mislukt");
            break;
        }
        actieveDatabase = &db;
        QString kopie = tekst;
        kopie.detach();
        ClsGedcom gedcom(
            nullptr, [&](const QString &, qint32 soort) { fouten += soort; }, nullptr);
        gedcom.zetParameters(reinterpret_cast<char16_t *>(kopie.data()), quint32(kopie.size()), 4, 0);
        state.ResumeTiming();
        gedcom.Execute();
        state.PauseTiming();
        if (db.personenlijst.aantal() != quint32(aantal))
            state.SkipWithError("personen ontbreken");
        state.counters["relaties"] = double(db.relatieIndex.aantal());
        state.counters["koppelingen"] = double(db.koppelingen.aantal());
        actieveDatabase = nullptr;
        db.sluit();
        state.ResumeTiming();
    }
    state.counters["per persoon"] = benchmark::Counter(
        double(aantal), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["foutregels"] = double(fouten);
}
// The figures are for comparison only.
KWENDEL_DOEL("BM_Importeren", "ter vergelijking");
BENCHMARK(BM_Importeren)
    ->Args({10'000, 0})
    ->Args({100'000, 0})
    ->Args({10'000, 1})
    ->Args({100'000, 1})
    ->Args({20'000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
} // namespace
