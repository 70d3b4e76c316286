// The facts tab's commands on the generated tree of 100 000 persons with four facts each (400 000
// fact links): adding a fact to a person and its ten relatives (all choices on), changing it at all
// of them, and one rewrite of the fact join file, the part of each add that grows with the tree.
#include "Doel.h"
#include "Gezinsboom.h"

#include "windows/ClsFeitOpdrachten.h"

#include "database/ActieveDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "storage/Joinrecords.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Couple 5000 with partner 10 002 and children 20 001-20 004; its parents are couple 2500 (5001 and
// 5002), whose children 10 002-10 004 are its brothers and sisters: ten relatives in the groups, nine
// persons (the generated partner is also a brother or sister), each given the fact once.
constexpr quint32 persoon = 10'001;

bool vul(ClsDatabase &db) {
    if (!nsGezinsboom::vul(db, nsGezinsboom::personen, [](ClsPersoonRecord &) {}, [](ClsRelatieRecord &, quint32) {}))
        return false;
    return nsGezinsboom::voegFeitenToe(db, nsGezinsboom::personen, [](ClsFeitRecord &, quint32) {});
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;
std::unique_ptr<ClsPersoonHoofdvenster> model;

ClsDatabase *geefBoom(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-feiten", vul);
        actieveDatabase.store(&omgeving->db);
        model = std::make_unique<ClsPersoonHoofdvenster>(persoon, false);
        huidigPersoonModel = model.get();
    }
    if (!omgeving->gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return nullptr;
    }
    return &omgeving->db;
}

// Answers every showing with OK and reads back an occupation with all four group choices.
class VasteDialoog : public IFeitDialoog {
public:
    explicit VasteDialoog(quint32 beroep) : m_beroep(beroep) {}
    void toonFeit(ClsFeitDialoogRecord &) override {}
    int toonModaal() override { return 1; }
    void leesFeit(ClsFeitDialoogRecord &r) override {
        r.soort = nsFeitsoort::Beroep;
        r.beroep = m_beroep;
        r.ookOuders = r.ookGezin = r.ookAllePartners = r.ookAlleKinderen = true;
    }
    void zetLabelToevoegen(const QString &) override {}
    void zetCategorietekst(const QString &) override {}
    bool labelToevoegenIngeschakeld() const override { return true; }
    void beperkTotKeuzes() override {}

private:
    quint32 m_beroep;
};

quint32 verwanten(ClsDatabase &db, const ClsPersoonHoofdvenster &m) {
    ClsFeitDialoogRecord alle;
    alle.ookOuders = alle.ookGezin = alle.ookAllePartners = alle.ookAlleKinderen = true;
    return quint32(ClsFeitVerwanten(db, m).gekozenPersonen(alle).size());
}

void feitToevoegenBijVerwanten(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const quint32 beroep = db->beroepen.bewaarTekstrecord(0, QStringLiteral("Smid"), true);
    ClsFeitOpdrachten o(*db, *model, [beroep] { return std::make_unique<VasteDialoog>(beroep); });
    for (auto _ : state)
        o.voegToe();
    state.counters["verwanten"] = verwanten(*db, *model);
}
KWENDEL_DOEL("feitToevoegenBijVerwanten", "tijd < 600 ms");
BENCHMARK(feitToevoegenBijVerwanten)->Unit(benchmark::kMillisecond)->Iterations(5);

void feitWijzigenBijVerwanten(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const quint32 teksten[2] = {db->beroepen.bewaarTekstrecord(0, QStringLiteral("Bakker"), true),
                                db->beroepen.bewaarTekstrecord(0, QStringLiteral("Smid"), true)};
    int beurt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The row of the fact the add benchmark gave the person and the relatives.
        const quint32 nieuw = teksten[beurt % 2];
        ClsFeitOpdrachten o(*db, *model, [nieuw] { return std::make_unique<VasteDialoog>(nieuw); });
        o.geselecteerdeRij = 0;
        for (size_t i = 0; i < model->feiten.size(); ++i)
            if (model->feiten[i].beroep == teksten[(beurt + 1) % 2])
                o.geselecteerdeRij = qint32(i + 1);
        ++beurt;
        state.ResumeTiming();
        o.wijzig();
        if (o.geselecteerdeRij == 0) {
            state.SkipWithError("geen feit om te wijzigen");
            break;
        }
    }
    // The persons that hold the last text given: the person and its relatives.
    std::vector<ClsFeitRecord> feiten;
    qint32 gewijzigd = 0;
    for (quint32 p : {persoon, 5001u, 5002u, 10'002u, 10'003u, 10'004u, 20'001u, 20'002u, 20'003u, 20'004u}) {
        db->leesFeiten(p, 1, feiten);
        gewijzigd += std::any_of(feiten.begin(), feiten.end(),
                                 [&](const ClsFeitRecord &f) { return f.beroep == teksten[(beurt + 1) % 2]; });
    }
    state.counters["gewijzigd"] = gewijzigd;
}
KWENDEL_DOEL("feitWijzigenBijVerwanten", "tijd < 600 ms");
BENCHMARK(feitWijzigenBijVerwanten)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each fact added writes the join file twice (its two entries); the removal writes nothing.
void joinbestandHerschrijven(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const ClsFeitJoinRecord join(persoon, 1, 9'999'999, 4);
    for (auto _ : state) {
        db->feitenkoppelingen.voegToe(join);
        state.PauseTiming();
        const qint32 positie = db->feitenkoppelingen.zoekPositie(join);
        db->feitenkoppelingen.verwijderPosities(positie, positie, false);
        state.ResumeTiming();
    }
}
KWENDEL_DOEL("joinbestandHerschrijven", "ter vergelijking");
BENCHMARK(joinbestandHerschrijven)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace

BENCHMARK_MAIN();
