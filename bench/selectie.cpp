// The selection rules on a tree of 100 000 persons with names, dates, flags and four facts each (400 000
// fact links): rules on the persons' own fields and of each category over every person, the text test
// "bevat" with whole words on its own, and the group upkeep after one fact change.
#include "Doel.h"
#include "Gezinsboom.h"

#include "selection/ClsSelectie.h"
#include "selection/nsSelectieStart.h"


#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
using namespace nsGezinsboom;

std::unique_ptr<Omgeving> omgeving;

const char *const achternamen[] = {"Jansen", "de Vries", "van den Berg", "Bakker", "Janssen", "Visser",
                                   "Smit", "Meijer", "de Boer", "Mulder", "de Groot", "Bos", "Vos", "Peters",
                                   "Hendriks", "van Leeuwen", "Dekker", "Brouwer", "de Wit", "Dijkstra"};

ClsDatum jaar(quint32 id, int van) {
    return ClsDatum::vanDagMaandJaar(1 + id % 28, 1 + id % 12, van + int(id / 400));
}

// Every kind-1 fact an occupation (smith or weaver), every fact dated, every relation dated.
bool vulBoom(ClsDatabase &db) {
    std::vector<quint32> ids;
    for (const char *naam : achternamen)
        ids.push_back(db.achternamen.schrijfTekstrecord(QString::fromUtf8(naam), true));
    const quint32 beroepen[] = {db.beroepen.schrijfTekstrecord(QStringLiteral("smid"), true),
                                db.beroepen.schrijfTekstrecord(QStringLiteral("wever"), true)};
    return vul(
               db, personen,
               [&](ClsPersoonRecord &r) {
                   r.achternaam = ids[r.id % ids.size()];
                   r.geboorteDatum = jaar(r.id, 1700);
                   r.zetVlag(ePersoonVlag::Overleden, r.id % 3 != 0);
               },
               [](ClsRelatieRecord &r, quint32 p) { r.relatieDatum = jaar(p, 1720); }) &&
           voegFeitenToe(db, personen, [&](ClsFeitRecord &f, quint32 p) {
               f.begindatum = jaar(p, 1720 + 10 * f.soort).waarde();
               if (f.soort == 1)
                   f.beroep = beroepen[(p + f.id) % 2];
           });
}

ClsDatabase *boom(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>("bench-selectie", vulBoom);
    if (!omgeving->gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    return &omgeving->db;
}

ClsConditieRegel regel(qint32 onderwerp, qint32 veld, qint16 op, qint32 getal, const QString &tekst = {},
                       quint8 gezamenlijk = 0) {
    ClsConditieRegel r;
    if (tekst.isEmpty())
        r.zetGetal(onderwerp, veld, op, getal, false, false, gezamenlijk);
    else
        r.zetTekst(onderwerp, veld, op, tekst, false, false, gezamenlijk);
    return r;
}

qint32 datum(int j) {
    return qint32(ClsDatum::vanDagMaandJaar(1, 1, j).waarde());
}

// The rules of each benchmark of one category, in the order of the benchmark's argument.
std::vector<ClsConditieRegel> regelsVan(int categorie) {
    switch (categorie) {
    case 0: return {regel(165, 150, -1997, 0, QStringLiteral("smid"), 1), regel(165, 141, -1993, datum(1800), {}, 1)};
    case 1: return {regel(86, 89, -1993, datum(1800))};
    case 2: return {regel(39, 50, -1995, 2)};
    case 3: return {regel(14, -985, -1995, 3)};
    case 4: return {regel(20, 21, -1991, 0, QStringLiteral("kerk"))};
    case 5: return {regel(-980, -983, -1991, 0, QStringLiteral("niemandstekst"))};
    default:
        return {regel(81, 46, -2000, 1), regel(165, 150, -1997, 0, QStringLiteral("smid"), 1),
                regel(165, 141, -1993, datum(1800), {}, 1), regel(86, 89, -1993, datum(1800)), regel(39, 50, -1995, 2)};
    }
}

// One category's rules over every person; the time per person is the time divided by 100 000.
void categorie(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!omgeving->gevuld)
        return;
    ClsSelectie selectie(*db);
    for (const ClsConditieRegel &r : regelsVan(int(state.range(0))))
        selectie.voegRegelToe(r);
    size_t aantal = 0;
    for (auto _ : state) {
        aantal = 0;
        for (quint32 i = 0; i < db->personenlijst.aantal(); ++i)
            aantal += selectie.voldoet(*db->personenlijst[i]);
        benchmark::DoNotOptimize(aantal);
    }
    state.counters["voldoen"] = double(aantal);
}

// One fact changed with 50 selection groups of three rules (joint facts and a relation date): the
// upkeep evaluates every group for the fact's person.
void groepenNaFeitwijziging(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!omgeving->gevuld)
        return;
    nsSelectieStart::installeer();
    for (int g = 0; g < 50; ++g) {
        ClsGroepRecord groep;
        groep.soortwoord = quint32(ClsGroepRecord::selectiegroep);
        db->voegGroepToe(groep);
        for (const ClsConditieRegel &r : {regel(86, 89, -1993, datum(1800 + g)), regel(165, 141, -1993, datum(1800), {}, 1),
                                          regel(165, 150, -1997, 0, QStringLiteral("smid"), 1)}) {
            ClsConditieRecord c(groep.id, r);
            db->voegConditieRecordToe(c);
        }
    }
    std::vector<ClsFeitRecord> feiten;
    db->leesFeiten(5001, 1, feiten, 1);
    ClsFeitRecord feit = feiten.at(0);
    int beurt = 0;
    for (auto _ : state) {
        feit.begindatum = quint32(datum(1700 + 200 * (++beurt % 2)));
        benchmark::DoNotOptimize(db->wijzigFeit(feit));
    }
    nsSelectieStart::verwijder();
}

// Surname "bevat", birth date "is kleiner dan", sex and "Overleden" for every person: about half of
// them pass all four.
void vierEigenVelden(benchmark::State &state) {
    boom(state);
    Omgeving &o = *omgeving;
    if (!o.gevuld)
        return;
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

KWENDEL_DOEL("vierEigenVelden", "ter vergelijking");
BENCHMARK(vierEigenVelden)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("bevatHeleWoorden", "ter vergelijking");
BENCHMARK(bevatHeleWoorden)->Unit(benchmark::kMillisecond)->UseRealTime();
// 0 joint facts, 1 relation date, 2 children count, 3 generations "> 3", 4 media caption, 5 all text
// fields, 6 five rules mixed.
KWENDEL_DOEL("categorie", "ter vergelijking");
BENCHMARK(categorie)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("groepenNaFeitwijziging", "ter vergelijking");
BENCHMARK(groepenNaFeitwijziging)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
