// The person display of the main window on the deep generated tree of 100 000 persons, opened by
// the window: switching to a busy person (8 partners, 40 children, 60 brothers and sisters, 30
// facts) as a double-click in a grid does, up to the window drawn, and leaving an edited field
// (store, reload, rebuild, drawn).
#include "Doel.h"
#include "Hoofdvensterbench.h"


#include "genealogy/ClsPersoonHoofdvenster.h"
#include "storage/Joinrecords.h"

#include <QLineEdit>
#include <memory>

namespace {
// Set by vulDiep while the tree is built, so it is valid only after omgeving() has been called.
quint32 drukkePersoon = 0;
bool geopend = false;

bool vulDiep(ClsDatabase &db) {
    nsGezinsboom::Bouwer b{db,
                           [](ClsPersoonRecord &r) {
                               // The year rises by one per 200 ids, so higher ids are born later:
                               // person 10 000 gets month 1 + 4 and year 1400 + 50, which is 1 May
                               // 1450.
                               r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1 + r.id % 12, 1400 + r.id / 200);
                           },
                           [](ClsRelatieRecord &relatie, quint32 p) {
                               relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1420 + p / 200);
                           }};
    std::vector<std::vector<nsGezinsboom::Paar>> paren;
    // The 200 persons held back leave room for the 111 added below: two parents, the busy person,
    // 60 siblings, 8 partners and 40 children.
    nsGezinsboom::bouwDiep(b, nsGezinsboom::personen - 200, &paren);
    // The couples per generation serve only as a check here that the tree is at least 13 levels
    // deep.
    if (paren.size() < 13 || paren[12].empty())
        return false;
    // Parents of its own, so that the brothers and sisters are exactly 60.
    const quint32 vader = b.persoon(1), moeder = b.persoon(0);
    const quint32 ouders = b.paar(vader, moeder);
    drukkePersoon = b.persoon(1);
    b.kind(drukkePersoon, vader, moeder, ouders);
    for (int i = 0; i < 60; ++i)
        b.kind(b.persoon(qint16(i % 2)), vader, moeder, ouders);
    // Eight couples with five children each make the 40 children, and each child is tied to the
    // relation of its own parents.
    for (int p = 0; p < 8; ++p) {
        const quint32 partner = b.persoon(0);
        const quint32 relatie = b.paar(drukkePersoon, partner);
        for (int k = 0; k < 5; ++k)
            b.kind(b.persoon(qint16(k % 2)), drukkePersoon, partner, relatie);
    }
    std::vector<ClsFeitJoinRecord> feiten;
    for (quint32 f = 1; f <= 30; ++f) {
        ClsFeitRecord feit;
        feit.id = f;
        // Spreads the facts over the values 0 to 10; facts 11 and 22 get 0.
        feit.soort = qint32(f % 11);
        // The count before the append is the position the new record will take, so it must be read
        // first.
        feit.recordnummer = db.feiten.aantalRecords();
        // Once something has failed, the short circuit keeps further facts from being written. The
        // loop itself runs on, and the failure stays in b.goed.
        b.goed = b.goed && db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, true);
        // Stored in both directions, so that the fact can be found from the person and the person
        // from the fact.
        feiten.emplace_back(drukkePersoon, 1, f, 4);
        feiten.emplace_back(f, 4, drukkePersoon, 1);
    }
    b.goed = b.goed && db.feitenkoppelingen.voegRecordsToe(feiten) &&
             db.vulFeitenlijst();
    return b.sluitAf();
}

using nsHoofdvensterbench::Venster;
std::unique_ptr<Venster> venster;
// Builds the window and opens the tree on the first call only. The outcome is kept in geopend, so
// a failed opening is reported by both benchmarks and not tried again.
Venster &omgeving() {
    if (!venster) {
        venster = std::make_unique<Venster>("bench-persoonvenster", vulDiep);
        geopend = venster->openInHetVenster();
    }
    return *venster;
}

void wisselNaarDrukkePersoon(benchmark::State &state) {
    Venster &v = omgeving();
    if (!geopend) {
        state.SkipWithError("stamboom niet gemaakt of niet geopend");
        return;
    }
    nsHoofdvensterbench::Verfteller verf;
    for (auto _ : state) {
        state.PauseTiming();
        // Going back to person 1 outside the measured time makes every timed switch a real change
        // of person.
        v.venster.gaNaarPersoon(1, 1, true);
        nsHoofdvensterbench::tussenTweeHandelingen();
        state.ResumeTiming();
        v.venster.gaNaarPersoon(drukkePersoon, 1, true);
        // The switch counts as finished only when the drawing has come to rest, so this wait
        // belongs to the measured time.
        nsHoofdvensterbench::tekenTotRust();
    }
    state.counters["partners"] = double(huidigPersoonModel->partners.size());
    state.counters["kinderen"] = double(huidigPersoonModel->kinderen.size());
    state.counters["broersZussen"] = double(huidigPersoonModel->broersEnZussen.size() - 1);
    state.counters["feiten"] = double(huidigPersoonModel->feiten.size());
    state.counters["geschilderd"] = double(verf.aantal) / double(state.iterations());
}

void veldVerlaten(benchmark::State &state) {
    Venster &v = omgeving();
    if (!geopend) {
        state.SkipWithError("stamboom niet gemaakt of niet geopend");
        return;
    }
    // Done once before the loop: all rounds edit the same field of the same person.
    v.venster.gaNaarPersoon(drukkePersoon, 1, true);
    auto *code = v.venster.findChild<QLineEdit *>(QStringLiteral("_CODE"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nsHoofdvensterbench::tussenTweeHandelingen();
        state.ResumeTiming();
        v.weergave->VeldEnter(code);
        // A new number in every round makes the text differ from the one stored the round before,
        // so that leaving the field has a change to store. The enter and exit calls around it
        // stand in for the focus moving in and out.
        code->setText(QString::number(++n));
        v.weergave->VeldExit(code);
        nsHoofdvensterbench::tekenTotRust();
    }
}
} // namespace

KWENDEL_DOEL("wisselNaarDrukkePersoon", "tijd < 30 ms");
// The median of five runs: one slow run under a loaded machine says little.
BENCHMARK(wisselNaarDrukkePersoon)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
KWENDEL_DOEL("veldVerlaten", "tijd < 30 ms");
BENCHMARK(veldVerlaten)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    // The window is static, so it is released through this callback and not left to the end of the
    // program.
    return nsHoofdvensterbench::draai(argc, argv, [] {
        venster.reset(); // the window goes before the application
    });
}
