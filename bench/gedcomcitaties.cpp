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

// Every iteration imports the text into a new tree; "notities MB" is the size of the tree's note
// table afterwards.
void meetImport(benchmark::State &state, const QString &tekst) {
    double notitiesMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto boom = std::make_unique<Boom>();
        if (!boom->goed) {
            state.SkipWithError("boom maken mislukt");
            break;
        }
        state.ResumeTiming();
        const bool gelukt = importeer(*boom, tekst);
        state.PauseTiming();
        if (!gelukt)
            state.SkipWithError("persoon ontbreekt");
        notitiesMB = double(boom->db->notities.bestandsgrootte()) / 1e6;
        boom.reset();
        state.ResumeTiming();
    }
    state.counters["piek MB"] = piekMB();
    state.counters["notities MB"] = notitiesMB;
}

void BM_CitatiesImporteren(benchmark::State &state) {
    meetImport(state, bestand());
}

// The mixed form.
void BM_GemengdeCitatiesImporteren(benchmark::State &state) {
    meetImport(state, bestand(int(state.range(0)), true));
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
KWENDEL_DOEL("BM_GemengdeCitatiesImporteren/10000",
             "tijd < 6 x BM_GemengdeCitatiesImporteren/2000; notities MB < 10 MB; piek MB < 400 MB");
BENCHMARK(BM_CitatiesImporteren)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CitatiesExporteren)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// A growth row of runs of 14 and 95 ms: single runs move by more than the margin, so each size
// repeats and their medians are compared.
BENCHMARK(BM_GemengdeCitatiesImporteren)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
} // namespace
