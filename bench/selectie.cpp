// The selection rules on a tree of 100 000 persons with names, dates and flags: four rules on the
// persons' own fields over every person, and the text test "bevat" with whole words on its own.
#include "Gezinsboom.h"

#include "selection/ClsSelectie.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
using namespace nsGezinsboom;

const char *const achternamen[] = {"Jansen", "de Vries", "van den Berg", "Bakker", "Janssen", "Visser",
                                   "Smit", "Meijer", "de Boer", "Mulder", "de Groot", "Bos", "Vos", "Peters",
                                   "Hendriks", "van Leeuwen", "Dekker", "Brouwer", "de Wit", "Dijkstra"};

bool vulBoom(ClsDatabase &db) {
    std::vector<quint32> ids;
    for (const char *naam : achternamen)
        ids.push_back(db.achternamen.schrijfTekstrecord(QString::fromUtf8(naam), true));
    return vul(
        db, personen,
        [&](ClsPersoonRecord &r) {
            r.achternaam = ids[r.id % ids.size()];
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + r.id % 12, 1700 + r.id / 400);
            r.zetVlag(ePersoonVlag::Overleden, r.id % 3 != 0);
        },
        [](ClsRelatieRecord &, quint32) {});
}

std::unique_ptr<Omgeving> omgeving;

ClsConditieRegel regel(qint32 onderwerp, qint32 veld, qint16 op, qint32 getal, const QString &tekst = {}) {
    ClsConditieRegel r;
    if (tekst.isEmpty())
        r.zetGetal(onderwerp, veld, op, getal, false, false, 0);
    else
        r.zetTekst(onderwerp, veld, op, tekst, false, false, 0);
    return r;
}

// Surname "bevat", birth date "is kleiner dan", sex and "Overleden" for every person: about half of
// them pass all four.
void vierEigenVelden(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>("bench-selectie", vulBoom);
    Omgeving &o = *omgeving;
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    ClsSelectie selectie(o.db);
    selectie.voegRegelToe(regel(81, 3, -1991, 0, QStringLiteral("jan de van bakker smit bos vos")));
    selectie.voegRegelToe(regel(-982, 35, -1993, qint32(ClsDatum::vanDagMaandJaar(1, 1, 1900).waarde())));
    selectie.voegRegelToe(regel(81, 46, -2000, 0));
    selectie.voegRegelToe(regel(73, 73, -2000, 1));
    size_t aantal = 0;
    for (auto _ : state) {
        aantal = 0;
        for (quint32 i = 0; i < o.db.personenlijst.aantal(); ++i)
            aantal += selectie.voldoet(*o.db.personenlijst[i]);
        benchmark::DoNotOptimize(aantal);
    }
    state.counters["voldoen"] = double(aantal);
}

// 1 000 000 tests "bevat" with whole words on values of 30 units, the words found late or not at all.
void bevatHeleWoorden(benchmark::State &state) {
    const QString waarden[] = {QStringLiteral("Johannes Hendrikus van Leeuwen"), QStringLiteral("Maria Petronella de Groot-Boss"),
                               QStringLiteral("Cornelis Adrianus Jansen-Smits"), QStringLiteral("Wilhelmina Geertruida  Dekkers")};
    const QString criterium = QStringLiteral("smit leeuwen");
    for (auto _ : state) {
        size_t aantal = 0;
        for (int i = 0; i < 1'000'000; ++i)
            aantal += ClsSelectie::vergelijkTekst(waarden[i & 3], criterium, -1991, false, true);
        benchmark::DoNotOptimize(aantal);
    }
}
} // namespace

BENCHMARK(vierEigenVelden)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bevatHeleWoorden)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
