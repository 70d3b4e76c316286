// Exporting a tree whose one person has a note of 1, 2, 5 and 10 MB of words without a line break:
// the line writer cuts such a value into CONC lines in one pass, so the time grows with the note's
// length: well under a second per MB, and the 10 MB note less than 20 times the 1 MB one.
#include "Doel.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/ClsGedcomExport.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {
// A tree of one person whose note holds the given number of MB of words.
struct Boom {
    QTemporaryDir map{QDir::currentPath() + "/bench-langewaarde-XXXXXX"};
    std::unique_ptr<ClsDatabase> db;
    bool goed = false;
    explicit Boom(qsizetype megabytes) {
        const QString pad = map.path() + "/Notitie.kwst";
        {
            ClsDatabase nieuw(pad, geheugenModus);
            nieuw.maakNieuweStamboom(QString());
        }
        db = std::make_unique<ClsDatabase>(pad, geheugenModus);
        if (!db->openStamboom(false))
            return;
        QString notitie;
        notitie.reserve(megabytes * 1'000'000 + 16);
        while (notitie.size() < megabytes * 1'000'000)
            notitie += u"woord "_qs;
        ClsPersoonRecord r;
        r.id = 1;
        r.notitie = db->notities.bewaarTekstrecord(0, notitie.trimmed(), true);
        goed = r.notitie != 0 && db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true) &&
               db->vulPersonenlijst();
    }
    ~Boom() { db->sluit(); }
};

void BM_ExportLangeNotitie(benchmark::State &state) {
    static std::map<qsizetype, std::unique_ptr<Boom>> bomen;
    auto &boom = bomen[state.range(0)];
    if (!boom)
        boom = std::make_unique<Boom>(state.range(0));
    if (!boom->goed) {
        state.SkipWithError("boom maken mislukt");
        return;
    }
    actieveDatabase = boom->db.get();
    nsInstellingen::PreferencesGedcom::CharacterSet = 3;
    nsInstellingen::PreferencesGedcom::ExportNotePerson = true;
    const QString pad = boom->map.path() + "/uit.ged";
    qint64 grootte = 0;
    for (auto _ : state) {
        ClsGedcomExport uit;
        uit.personen.push_back(*boom->db->personenlijst[0]);
        uit.exporteer(pad, 2);
        grootte = QFileInfo(pad).size();
    }
    actieveDatabase = nullptr;
    state.counters["MB"] = double(grootte) / 1e6;
}
// Linear growth doubles the time from 1 to 2 MB and makes it ten times from 1 to 10 MB; a writer
// that searched the rest of the value at every cut took 4 and 100 times (1 MB 2.0 s, 2 MB 8.3 s).
KWENDEL_DOEL("BM_ExportLangeNotitie/1", "tijd < 200 ms");
KWENDEL_DOEL("BM_ExportLangeNotitie/2", "tijd < 3 x BM_ExportLangeNotitie/1");
KWENDEL_DOEL("BM_ExportLangeNotitie/5", "tijd < 10 x BM_ExportLangeNotitie/1");
KWENDEL_DOEL("BM_ExportLangeNotitie/10", "tijd < 2 s; tijd < 20 x BM_ExportLangeNotitie/1");
BENCHMARK(BM_ExportLangeNotitie)
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
} // namespace
