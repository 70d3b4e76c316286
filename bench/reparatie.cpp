// The check and repair of the 100 000-person tree of the family generator, with births, deaths and
// 2 000 media records with their files: once with nothing to repair, once with 1 000 scattered
// faults for the checks on persons, media links, links and parent-child relation ids.
#include "Doel.h"
#include "Gezinsboom.h"

#include "maintenance/ClsThreadBestandreparatie.h"
#include "settings/nsEigenschappen.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {
using nsGezinsboom::personen;
constexpr quint32 media = 2000;

bool vulBoom(ClsDatabase &db, const QString &map) {
    if (!nsGezinsboom::vul(db, personen, [](ClsPersoonRecord &) {}, [](ClsRelatieRecord &, quint32) {}))
        return false;
    if (!nsGezinsboom::voegGeboortenEnOverlijdensToe(db, personen))
        return false;
    nsEigenschappen::materiaalmap = map;
    QDir().mkpath(map + "/foto");
    for (quint32 m = 1; m <= media; ++m) {
        const QString naam = QStringLiteral("foto/m%1.jpg").arg(m);
        QFile(map + "/" + naam).open(QIODevice::WriteOnly);
        ClsMateriaalRecord r;
        r.id = r.pad = db.materiaalteksten.schrijfTekstrecord(naam, true);
        r.soort = 0;
        ClsMateriaalJoinRecord k;
        db.voegMateriaalToe(m, 1, r, k, false);
    }
    return true;
}

nsGezinsboom::Omgeving &omgeving() {
    static nsGezinsboom::Omgeving o("bench-reparatie",
                                    [](ClsDatabase &db) { return vulBoom(db, QDir::currentPath() + "/bench-reparatie-media"); });
    return o;
}

bool herstel(ClsDatabase &db) {
    ClsThreadBestandreparatie thread(db, nullptr);
    thread.Start();
    thread.WaitFor();
    return !thread.fout;
}

// 200 faults for each of the five checks, spread over the tree.
void beschadig(ClsDatabase &db) {
    for (quint32 i = 0; i < 200; ++i) {
        const quint32 p = 1 + i * (personen / 200);
        // Check 1: a person without birth record.
        const qint32 plek = db.geboorteIndex.zoekPositie(ClsIndexRecord(p, 0));
        db.geboortes.verwijderRecord(db.geboorteIndex.geefRecord(quint32(plek))->recordnummer, true);
        db.geboorteIndex.verwijderPosities(plek, plek, true);
        // Check 6: a media link out of order.
        std::vector<ClsMateriaalJoinRecord> rijen;
        db.materiaalkoppelingen.zoekJoinrecords(1 + i * (media / 200), 1, rijen);
        rijen[0].volgorde = 5;
        db.materiaalkoppelingen.wijzigJoinrecords(rijen);
        // Check 7: a link to a person who is gone.
        db.voegKoppelingToe(nsGezinsboom::link(p, personen + 1 + i, 1, 0), false, false, true);
        // Check 13: an adopted child on its parents' relation id; check 14: a child link whose
        // relation id is not its parents'.
        const quint32 kind = 3 + 4 * i * (personen / 1000);
        ClsKoppelingRecord adoptie = nsGezinsboom::link(kind, 2 * ((kind - 1) / 4) + 1, 2, (kind - 1) / 4 + 1);
        db.vervangKoppeling(adoptie, [](ClsKoppelingRecord &k) { k.Koppelingsoort = 1; });
        ClsKoppelingRecord los = nsGezinsboom::link(kind + 1, 2 * (kind / 4) + 1, 2, kind / 4 + 1);
        db.vervangKoppeling(los, [](ClsKoppelingRecord &k) { k.relatieId = 0; });
    }
}

void nietsTeHerstellen(benchmark::State &state) {
    auto &o = omgeving();
    if (!o.gevuld || !herstel(o.db)) // the tree as the generator makes it, brought to a sound state
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state)
        if (!herstel(o.db))
            state.SkipWithError("reparatie mislukt");
}

void duizendFouten(benchmark::State &state) {
    auto &o = omgeving();
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state) {
        state.PauseTiming();
        beschadig(o.db);
        state.ResumeTiming();
        if (!herstel(o.db))
            state.SkipWithError("reparatie mislukt");
    }
}
} // namespace

KWENDEL_DOEL("nietsTeHerstellen", "tijd < 5 s");
BENCHMARK(nietsTeHerstellen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
KWENDEL_DOEL("duizendFouten", "tijd < 10 s");
BENCHMARK(duizendFouten)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
