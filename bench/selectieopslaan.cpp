// Writing 50 000 persons of the 100 000-person tree, with their names, places, facts, links and
// relations, into a new tree (the target: under 20 s).
#include "Doel.h"
#include "Gezinsboom.h"

#include "database/nsBewaarSelectie.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
using namespace nsGezinsboom;

bool vulBoom(ClsDatabase &db) {
    std::vector<quint32> namen, plaatsen;
    // The 500 names and 500 places are shared out by remainder: person 1234 gets entry 234 of both
    // lists.
    for (int i = 0; i < 500; ++i) {
        namen.push_back(db.achternamen.schrijfTekstrecord(QStringLiteral("Achternaam %1").arg(i), true));
        plaatsen.push_back(db.plaatsen.schrijfTekstrecord(QStringLiteral("Plaats %1").arg(i), true));
    }
    const quint32 voornaam = db.voornamen.schrijfTekstrecord(QStringLiteral("Jan"), true);
    const bool goed = nsGezinsboom::vul(
        db, personen,
        [&](ClsPersoonRecord &r) {
            r.achternaam = namen[r.id % namen.size()];
            r.voornamen = voornaam;
            r.geboortePlaats = plaatsen[r.id % plaatsen.size()];
        },
        [&](ClsRelatieRecord &relatie, quint32 p) { relatie.relatiePlaats = plaatsen[p % plaatsen.size()]; });
    if (!goed)
        return false;
    std::vector<ClsFeitJoinRecord> joins;
    const quint32 beroep = db.beroepen.schrijfTekstrecord(QStringLiteral("Timmerman"), true);
    for (quint32 p = 1; p <= personen; ++p) {
        ClsFeitRecord f;
        f.id = p;
        f.soort = 1;
        f.beroep = beroep;
        // Facts are appended in id order and their record numbers count from 0, so fact 1 has
        // number 0. Changing the order of the loop would break that match.
        f.recordnummer = p - 1;
        if (!db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(f, true))
            return false;
        // Person and fact have the same id p, so only the second and fourth values tell the two
        // ends apart. Each link is stored in both directions, two records per fact.
        joins.emplace_back(p, 1, p, 4);
        joins.emplace_back(p, 4, p, 1);
    }
    // The facts list is filled only after the links have been written successfully.
    return db.feitenkoppelingen.voegRecordsToe(joins) && db.vulFeitenlijst();
}

void helftInNieuweStamboom(benchmark::State &state) {
    Omgeving o("bench-selectie", vulBoom);
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    std::vector<ClsPersoon> selectie;
    // Steps over the odd ids 1, 3, 5 and so on, which gives half of the tree: 50 000 persons.
    for (quint32 p = 1; p <= personen; p += 2)
        selectie.push_back(o.db.geefPersoon(p));
    const QString doel = o.tijdelijk.path() + "/Helft.kwst";
    for (auto _ : state) {
        // Only a result of 1 counts as saved; any other value marks the benchmark as failed.
        if (nsBewaarSelectie::bewaarSelectieInNieuwBestand(o.db, doel, {}, selectie) != 1)
            state.SkipWithError("niet bewaard");
        // Deleting the target is kept out of the measured time, and leaves the path free for a
        // next pass.
        state.PauseTiming();
        QFile::remove(doel);
        state.ResumeTiming();
    }
}
} // namespace

KWENDEL_DOEL("helftInNieuweStamboom", "tijd < 20 s");
// Wall-clock time is reported, so that waiting for the disk counts as well as processor time.
BENCHMARK(helftInNieuweStamboom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
