// Exporting 100 000 persons, read into a tree from the generated GEDCOM file, as one GEDCOM file:
// with the privacy filter off (target: under 3 s) and on.
#include "Doel.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomExport.h"
#include "settings/nsVoorkeurenScherm.h"

#include "tests/support/GedcomGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int aantal = 100'000;

// The imported tree, made once for every run of the benchmark.
struct Boom {
    QTemporaryDir map{QDir::currentPath() + "/bench-gedcomexport-XXXXXX"};
    std::unique_ptr<ClsDatabase> db;
    bool goed = false;
    Boom() {
        const QString pad = map.path() + "/Export.kwst";
        {
            ClsDatabase nieuw(pad, geheugenModus);
            nieuw.maakNieuweStamboom(QString());
        }
        db = std::make_unique<ClsDatabase>(pad, geheugenModus);
        if (!db->openStamboom(false))
            return;
        actieveDatabase = db.get();
        QString tekst = QString::fromUtf8(nsGedcomGenerator::maak(aantal));
        ClsGedcom gedcom(nullptr, nullptr, nullptr);
        gedcom.zetParameters(reinterpret_cast<char16_t *>(tekst.data()), quint32(tekst.size()), 4, 0);
        gedcom.Execute();
        goed = db->personenlijst.aantal() == quint32(aantal);
    }
    ~Boom() {
        actieveDatabase = nullptr;
        db->sluit();
    }
};

void BM_Exporteren(benchmark::State &state) {
    static Boom boom;
    if (!boom.goed) {
        state.SkipWithError("importeren mislukt");
        return;
    }
    namespace P = nsInstellingen::PreferencesPrivacy;
    nsInstellingen::PreferencesGedcom::CharacterSet = 3;
    nsInstellingen::PreferencesGedcom::ExportNonStandardTags = true;
    nsInstellingen::PreferencesGedcom::ExportSource = true;
    nsInstellingen::PreferencesGedcom::ExportImage = true;
    // The filter counts on a thread in mode 0, as on the program's main thread with the filter on.
    const ClsTijdelijkePrivacyModus modus(0);
    P::Active = state.range(0) != 0;
    P::YearsAfterBirth = 100;
    P::YearsAfterDeath = 0;
    P::YearsAfterRelation = 75;
    P::PublishNothing = true;
    const QString pad = boom.map.path() + "/uit.ged";
    std::vector<ClsPersoon> personen;
    for (quint32 i = 0; i < boom.db->personenlijst.aantal(); ++i)
        personen.push_back(*boom.db->personenlijst[i]);
    qint64 grootte = 0;
    for (auto _ : state) {
        ClsGedcomExport uit;
        uit.personen = personen;
        uit.exporteer(pad, 2);
        grootte = QFileInfo(pad).size();
    }
    state.counters["MB"] = double(grootte) / 1e6;
}
KWENDEL_DOEL("BM_Exporteren/0", "tijd < 3 s");
KWENDEL_DOEL("BM_Exporteren/1", "ter vergelijking");
BENCHMARK(BM_Exporteren)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
