// Re-evaluating the selection groups for one changed person in a tree with 200 selection groups of
// three conditions each (a fresh selection per group, as every change does), with and without
// a membership change.
#include "Doel.h"
#include "database/ClsDatabase.h"
#include "database/nsDatabaseHaken.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int groepen = 200;

// Loads the group's conditions as the real selection does, and answers by the group id's parity.
class ClsLadendeSelectie final : public nsDatabaseHaken::IGroepSelectie {
public:
    ClsLadendeSelectie(ClsDatabase &db, quint32 groepId) : m_groepId(groepId) { db.leesCondities(groepId, m_condities); }
    bool voldoet(const ClsPersoon &p) override { return (m_groepId + p.record.geslacht) % 2 == 0; }
    bool gebruiktRelatieveld() const override { return false; }

private:
    quint32 m_groepId;
    std::vector<ClsConditieRecord> m_condities;
};

void selectiegroepenBijwerken(benchmark::State &state) {
    QTemporaryDir map{QDir::currentPath() + "/bench-groepen-XXXXXX"};
    const QString pad = map.path() + "/Familie.kwst";
    ClsDatabase(pad, geheugenModus).maakNieuweStamboom(QString());
    ClsDatabase db(pad, geheugenModus);
    if (!db.openStamboom(false)) {
        state.SkipWithError("openen mislukt");
        return;
    }
    for (int i = 0; i < groepen; ++i) {
        ClsGroepRecord g;
        g.soortwoord = 1;
        db.voegGroepToe(g);
        for (qint32 veld : {3, 35, 60}) {
            ClsConditieRegel regel;
            regel.veld = veld;
            ClsConditieRecord c(g.id, regel);
            db.voegConditieRecordToe(c);
        }
    }
    nsDatabaseHaken::zetGroepselectie(
        [](ClsDatabase &d, quint32 id) { return std::make_unique<ClsLadendeSelectie>(d, id); });
    ClsPersoon persoon;
    persoon.record.id = 1;
    const bool wisselen = state.range(0) != 0;
    for (auto _ : state) {
        if (wisselen)
            persoon.record.geslacht ^= 1;
        benchmark::DoNotOptimize(db.werkSelectiegroepenBij(persoon, persoon));
    }
    nsDatabaseHaken::zetGroepselectie({});
    db.sluit();
}
} // namespace

// The figures are for comparison only.
KWENDEL_DOEL("selectiegroepenBijwerken", "ter vergelijking");
BENCHMARK(selectiegroepenBijwerken)->Arg(0)->Arg(1)->ArgName("wisselend")->Unit(benchmark::kMicrosecond);
