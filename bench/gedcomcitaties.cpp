// One birth with 10 000 citations, each of its own source record: the import keeps the first as
// the birth's source and the others as note lines, the export writes each back as a SOUR line.
// Both read every citation once, so that the run stays well under a second (a note stored after
// each citation took 13 s and 1 GB for 4 000). The mixed form, a NOTE after every citation (as some
// programs write them), stores the birth's note once too: its time, peak and the tree's notes grow
// with the number of pairs, not with its square (2 000 pairs took 22 s, 955 MB and 306 MB of notes).
#include "Doel.h"
#include "Piekgeheugen.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomExport.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
constexpr int aantal = 10'000;

// The birth's citations, each of its own source record; in the mixed form each is followed by a
// note of its own: SOUR, NOTE, SOUR, NOTE ...
QString bestand(int citaties = aantal, bool gemengd = false) {
    QString t = u"0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Jan /Smit/\r\n1 BIRT\r\n2 DATE 1 MAY 1900\r\n"_qs;
    for (int i = 1; i <= citaties; ++i)
        t += (gemengd ? u"2 SOUR @S%1@\r\n2 NOTE Gezien in akte %1\r\n"_qs : u"2 SOUR @S%1@\r\n"_qs).arg(i);
    for (int i = 1; i <= citaties; ++i)
        t += u"0 @S%1@ SOUR\r\n1 TITL Akte %1 van de burgerlijke stand\r\n"_qs.arg(i);
    return t + u"0 TRLR\r\n"_qs;
}

// A new tree in memory mode in its own folder.
struct Boom {
    QTemporaryDir map{QDir::currentPath() + "/bench-citaties-XXXXXX"};
    std::unique_ptr<ClsDatabase> db;
    bool goed = false;
    Boom() {
        const QString pad = map.path() + "/Citaties.kwst";
        {
            ClsDatabase nieuw(pad, geheugenModus);
            nieuw.maakNieuweStamboom(QString());
        }
        db = std::make_unique<ClsDatabase>(pad, geheugenModus);
        goed = db->openStamboom(false);
    }
    ~Boom() {
        if (actieveDatabase.load() == db.get())
            actieveDatabase = nullptr;
        db->sluit();
    }
};

bool importeer(Boom &boom, const QString &tekst) {
    actieveDatabase = boom.db.get();
    QString kopie = tekst;
    kopie.detach();
    ClsGedcom gedcom(nullptr, [](const QString &, qint32) {}, nullptr);
    gedcom.zetParameters(reinterpret_cast<char16_t *>(kopie.data()), quint32(kopie.size()), 4, 0);
    gedcom.Execute();
    return boom.db->personenlijst.aantal() == 1;
}

// The seconds of one import of the text into a new tree, the tree made and closed outside them;
// "notities MB" is the size of the tree's note table afterwards. Negative when it failed.
double importeerInNieuweBoom(const QString &tekst, double *notitiesMB = nullptr) {
    Boom boom;
    if (!boom.goed)
        return -1;
    const auto begin = std::chrono::steady_clock::now();
    const bool gelukt = importeer(boom, tekst);
    const std::chrono::duration<double> duur = std::chrono::steady_clock::now() - begin;
    if (notitiesMB)
        *notitiesMB = double(boom.db->notities.bestandsgrootte()) / 1e6;
    return gelukt ? duur.count() : -1;
}

// Every iteration imports the text into a new tree, timed by itself. With a reference text, each iteration first
// imports that too, outside the time, and "verhouding" is the ratio of their times: the machine's
// speed jumps by half between states that last seconds, and the medians of two separate runs could
// come from different states, where two imports one after the other share one.
void meetImport(benchmark::State &state, const QString &tekst, const QString &referentie = {}) {
    double notitiesMB = 0;
    double verhouding = 0;
    for (auto _ : state) {
        const double referentietijd = referentie.isEmpty() ? 0 : importeerInNieuweBoom(referentie);
        const double tijd = importeerInNieuweBoom(tekst, &notitiesMB);
        if (tijd < 0 || referentietijd < 0) {
            state.SkipWithError("import mislukt");
            break;
        }
        state.SetIterationTime(tijd);
        if (referentietijd > 0)
            verhouding = tijd / referentietijd;
    }
    state.counters["piek MB"] = piekMB();
    state.counters["notities MB"] = notitiesMB;
    if (!referentie.isEmpty())
        state.counters["verhouding"] = verhouding;
}

void BM_CitatiesImporteren(benchmark::State &state) {
    meetImport(state, bestand());
}

// The mixed form; the larger size beside the smallest, 2 000 pairs.
void BM_GemengdeCitatiesImporteren(benchmark::State &state) {
    const int paren = int(state.range(0));
    meetImport(state, bestand(paren, true), paren > 2'000 ? bestand(2'000, true) : QString());
}

void BM_CitatiesExporteren(benchmark::State &state) {
    Boom boom;
    if (!boom.goed || !importeer(boom, bestand())) {
        state.SkipWithError("import mislukt");
        return;
    }
    nsInstellingen::PreferencesGedcom::CharacterSet = 3;
    nsInstellingen::PreferencesGedcom::ExportSource = true;
    nsInstellingen::PreferencesGedcom::ExportNoteBirth = true;
    const QString pad = boom.map.path() + "/uit.ged";
    qint64 grootte = 0;
    for (auto _ : state) {
        ClsGedcomExport uit;
        uit.personen.push_back(*boom.db->personenlijst[0]);
        uit.exporteer(pad, 2);
        grootte = QFileInfo(pad).size();
    }
    state.counters["MB"] = double(grootte) / 1e6;
    QFile geschreven(pad);
    if (geschreven.open(QIODevice::ReadOnly))
        state.counters["SOUR"] = double(geschreven.readAll().count("\r\n2 SOUR @S"));
}

KWENDEL_DOEL("BM_CitatiesImporteren", "tijd < 1 s; piek MB < 300 MB");
KWENDEL_DOEL("BM_CitatiesExporteren", "tijd < 1 s");
KWENDEL_DOEL("BM_GemengdeCitatiesImporteren/2000", "tijd < 1 s; notities MB < 5 MB");
// Its time within 6 times that of 2 000 pairs imported just before it, the median of 9 such pairs.
KWENDEL_DOEL("BM_GemengdeCitatiesImporteren/10000", "verhouding < 6; notities MB < 10 MB; piek MB < 400 MB");
BENCHMARK(BM_CitatiesImporteren)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_CitatiesExporteren)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// A growth row of runs of 12 and 60 ms: single runs move by more than the margin, so the larger
// size repeats, each time beside the smaller, and the median of their ratios counts.
BENCHMARK(BM_GemengdeCitatiesImporteren)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
} // namespace
