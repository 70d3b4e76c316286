// The groups window's set operations on the generated tree of 100 000 persons with two groups of
// 50 000 (overlapping by half): union, intersection and complement computed and put into display
// order; and recomputing a selection group that 50 000 persons satisfy, its batch store included.
#include "Doel.h"
#include "Gezinsboom.h"

#include "selection/ClsThreadPersonenInGroep.h"
#include "selection/nsGroepBewerkingen.h"
#include "selection/nsGroepenvenster.h"
#include "selection/nsSelectieStart.h"

#include <QCoreApplication>
#include <memory>

namespace {
using namespace nsGezinsboom;
using namespace nsGroepenvenster;

// Made by the first benchmark that asks for it and shared by the later ones. main resets it, since
// a global would otherwise be destroyed only after the application object in main is gone.
std::unique_ptr<Omgeving> omgeving;
quint32 groepA = 0, groepB = 0;

// Adds a group with the persons van up to and including tot as members and returns its id. The
// group goes in first because each member record carries that id. The members are collected and
// stored in one call; with van above tot the group stays empty.
quint32 groep(ClsDatabase &db, quint32 van, quint32 tot, qint32 soort) {
    ClsGroepRecord g;
    g.soortwoord = quint32(soort);
    db.voegGroepToe(g);
    std::vector<ClsGroepJoinRecord> leden;
    for (quint32 id = van; id <= tot; ++id)
        leden.emplace_back(id, 1, g.id, 6);
    if (!leden.empty())
        db.voegGroepskoppelingenToe(std::move(leden));
    return g.id;
}

// The surnames are stored first because a person record holds only the id of its name. Names go
// round by person id modulo 8: person 1 gets the second name, person 8 the first.
bool vulBoom(ClsDatabase &db) {
    std::vector<quint32> ids;
    for (const char *naam : {"Jansen", "de Vries", "van den Berg", "Bakker", "Visser", "Smit", "Meijer", "de Boer"})
        ids.push_back(db.achternamen.schrijfTekstrecord(QString::fromUtf8(naam), true));
    if (!vul(
            db, personen, [&](ClsPersoonRecord &r) { r.achternaam = ids[r.id % ids.size()]; },
            [](ClsRelatieRecord &, quint32) {}))
        return false;
    // Persons 25 001 to 50 000 are in both groups, so the union has 75 000 persons and the
    // intersection 25 000.
    groepA = groep(db, 1, 50'000, ClsGroepRecord::handmatigeGroep);
    groepB = groep(db, 25'001, 75'000, ClsGroepRecord::handmatigeGroep);
    return true;
}

// Returns null after marking the run as skipped, so callers must return at once. A tree that
// failed to fill is kept and not built again: later benchmarks are skipped too.
ClsDatabase *boom(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>("bench-groepenvenster", vulBoom);
    if (!omgeving->gevuld) {
        state.SkipWithError("boom niet gemaakt");
        return nullptr;
    }
    return &omgeving->db;
}

// What the window does for one click of a set button: the members read, combined, copied and sorted.
void bewerking(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!db)
        return;
    const auto soort = eBewerking(state.range(0));
    size_t aantal = 0;
    for (auto _ : state) {
        std::vector<std::vector<quint32>> leden = {nsGroepenvenster::leden(*db, groepA), nsGroepenvenster::leden(*db, groepB)};
        std::vector<quint32> alle;
        // Only the complement needs the ids of everyone; the other operations pass an empty list.
        // Collecting and sorting them counts in its time.
        if (soort == eBewerking::Complement) {
            const quint32 n = db->personenlijst.aantal();
            for (quint32 i = 0; i < n; ++i)
                alle.push_back(db->personenlijst[i]->recordId());
            std::sort(alle.begin(), alle.end());
        }
        std::vector<ClsPersoon> personen;
        // An id without a person in the list is left out, so the counter shows the persons found.
        for (quint32 id : bepaal(soort, leden, alle))
            if (const ClsPersoon *p = db->personenlijst.zoekOpId(id))
                personen.push_back(*p);
        ClsThreadPersonenInGroep thread(*db, 0, personen);
        thread.Start();
        // Waiting here puts the thread's work within the measured iteration.
        thread.WaitFor();
        aantal = personen.size();
    }
    state.counters["personen"] = double(aantal);
}

// The group's rule: the person's sex is 1 (every other person of the generated tree).
void herberekenSelectiegroep(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    if (!db)
        return;
    ClsGroepRecord g;
    g.soortwoord = ClsGroepRecord::selectiegroep;
    db->voegGroepToe(g);
    ClsConditieRegel regel;
    regel.zetGetal(81, 46, -2000, 1, false, false, 0);
    ClsConditieRecord conditie(g.id, regel);
    db->voegConditieRecordToe(conditie);
    // The group starts empty, so only the first iteration fills it from nothing.
    for (auto _ : state)
        nsGroepBewerkingen::herberekenGroep(*db, g.id);
    // 6 is the same kind that groep gives its member records.
    state.counters["leden"] = double(db->groepkoppelingen.aantalJoinrecords(g.id, 6));
}
} // namespace

KWENDEL_DOEL("bewerking", "tijd < 0.6 s");
BENCHMARK(bewerking)->Arg(int(eBewerking::Vereniging))->Arg(int(eBewerking::Doorsnede))->Arg(int(eBewerking::Complement))
    ->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("herberekenSelectiegroep", "tijd < 1 s");
BENCHMARK(herberekenSelectiegroep)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    nsSelectieStart::installeer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The tree goes before the selection code is removed and while app still exists.
    omgeving.reset();
    nsSelectieStart::verwijder();
    return 0;
}
