// The person summary popup filled and shown for a busy person of a 100 000-person tree: both
// parents, 5 partners and 20 children (4 with each partner).
#include "Doel.h"
#include "Gezinsboom.h"

#include "windows/ui/TFrmSamenvatting.h"

#include "database/ActieveDatabase.h"
#include "settings/nsVoorkeurenRapport.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Set by vul and read by toonPopup; it stays 0 when vul gives up before adding this person.
quint32 drukkePersoon = 0;

bool vul(ClsDatabase &db) {
    nsGezinsboom::Bouwer b{db,
                           [](ClsPersoonRecord &r) {
                               // Integer division puts 200 consecutive ids in one year: id 100 000
                               // is born in 1400 + 500 = 1900. For the same number, the relation
                               // date below falls in a year 20 later.
                               r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1 + r.id % 12, 1400 + r.id / 200);
                           },
                           [](ClsRelatieRecord &relatie, quint32 p) {
                               relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1420 + p / 200);
                           }};
    std::vector<std::vector<nsGezinsboom::Paar>> paren;
    nsGezinsboom::bouwDiep(b, nsGezinsboom::personen, &paren);
    // Index 12 needs 13 entries and back() needs a pair in it, so both are tested before either is
    // used.
    if (paren.size() < 13 || paren[12].empty())
        return false;
    const nsGezinsboom::Paar &ouders = paren[12].back();
    drukkePersoon = b.persoon(1);
    b.kind(drukkePersoon, ouders.a, ouders.b, ouders.relatieId);
    for (int p = 0; p < 5; ++p) {
        const quint32 partner = b.persoon(0);
        const quint32 relatie = b.paar(drukkePersoon, partner);
        // k % 2 alternates 0 and 1, so each partner's four children are two of each value; all
        // four share one relation.
        for (int k = 0; k < 4; ++k)
            b.kind(b.persoon(qint16(k % 2)), drukkePersoon, partner, relatie);
    }
    return b.sluitAf();
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;

void toonPopup(benchmark::State &state) {
    // Google Benchmark may call this function several times while it settles the iteration count;
    // the tree is built in the first call only.
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-samenvatting", vul);
        actieveDatabase.store(&omgeving->db);
    }
    if (!omgeving->gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return;
    }
    nsInstellingen::PreferencesMain::FontSize = 12;
    TFrmSamenvatting popup(nullptr);
    for (auto _ : state) {
        popup.toon(drukkePersoon, QPoint(10, 10));
        // repaint() paints at once instead of queueing the work for an event loop, which does not
        // run here.
        popup.repaint();
    }
    state.counters["regels"] = double(popup.regels().size());
}
KWENDEL_DOEL("toonPopup", "tijd < 10 ms");
BENCHMARK(toonPopup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    omgeving.reset();
    benchmark::Shutdown();
    return 0;
}
