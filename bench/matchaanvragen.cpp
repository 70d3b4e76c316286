// Match requests on the generated tree of 100 000 persons with surnames and two facts each: the
// request text and key of every person (and, for comparison, only the person models those requests
// build), and queueing one edit's family in direct mode, with stored results and with placeholders.
#include "Doel.h"
#include "Gezinsboom.h"

#include "online/ClsMyHeritageMatchApi.h"
#include "online/MatchWachtrij.h"

#include "database/ActieveDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/Joinrecords.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Couple 5000: person 10 001 with partner 10 002 and children 20 001-20 004, parents 5001 and 5002,
// whose other children are 10 002-10 004. The family is widened to 2 partners, 6 children and
// 4 siblings with persons from the far end of the tree.
constexpr quint32 persoon = 10'001;
constexpr quint32 extraPartner = 90'001, extraKind1 = 90'003, extraKind2 = 90'005, extraBroer = 90'007;

// Builds the tree in steps that depend on each other: first the texts, whose numbers the persons
// and facts refer to, then the persons, their facts, and last the extra links. Any failure returns
// false.
bool vul(ClsDatabase &db) {
    std::vector<quint32> achternamen, voornamen;
    for (int i = 0; i < 200; ++i) {
        achternamen.push_back(db.achternamen.schrijfTekstrecord(QStringLiteral("Achternaam%1").arg(i), true));
        voornamen.push_back(db.voornamen.schrijfTekstrecord(QStringLiteral("Voornaam%1").arg(i), true));
    }
    const quint32 beroep = db.beroepen.schrijfTekstrecord(QStringLiteral("Bakker"), true);
    const quint32 straat = db.straten.schrijfTekstrecord(QStringLiteral("Dorpsstraat 1"), true);
    const quint32 plaats = db.plaatsen.schrijfTekstrecord(QStringLiteral("Leiden"), true);
    // Each value follows from the person's number, so the tree is the same on every run. Person 10
    // 001 gets Achternaam1, Voornaam28 (10 001 / 7 = 1428, modulo 200) and 6 June 1901 as date of
    // birth. Days stop at 28, so each date exists.
    auto vulPersoon = [&](ClsPersoonRecord &r) {
        r.achternaam = achternamen[r.id % achternamen.size()];
        r.voornamen = voornamen[(r.id / 7) % voornamen.size()];
        r.geboorteDatum = ClsDatum::vanDagMaandJaar(int(r.id % 28) + 1, int(r.id % 12) + 1, 1800 + int(r.id % 150));
        r.geboortePlaats = plaats;
    };
    if (!nsGezinsboom::vul(db, nsGezinsboom::personen, vulPersoon, [](ClsRelatieRecord &, quint32) {}))
        return false;
    std::vector<ClsFeitJoinRecord> joins;
    quint32 id = 0;
    // Person p gets facts 2p - 1 and 2p, the first an occupation and the second an address; person
    // 10 001 has facts 20 001 and 20 002.
    for (quint32 p = 1; p <= nsGezinsboom::personen; ++p)
        for (qint32 soort : {nsFeitsoort::Beroep, nsFeitsoort::Adres}) {
            ClsFeitRecord feit;
            feit.id = ++id;
            feit.soort = soort;
            feit.beroep = beroep;
            feit.waarde = straat;
            feit.plaats = plaats;
            // Day and month are zero: the date has a year only.
            feit.begindatum = ClsDatum::vanDagMaandJaar(0, 0, 1900).waarde();
            // Taken from the current count just before each append, so it has to be read again for
            // every fact.
            feit.recordnummer = db.feiten.aantalRecords();
            if (!db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, true))
                return false;
            // Each connection is stored twice, from person to fact and from fact to person, so it
            // can be found from either side; type 1 goes with the person's number and type 4 with
            // the fact's. That makes 400 000 entries.
            joins.emplace_back(p, 1, id, 4);
            joins.emplace_back(id, 4, p, 1);
        }
    using nsGezinsboom::link;
    // Each link is given in both directions: role 1 both ways between partners, 3 from parent to
    // child and 2 from child to parent. The extra children use relation 5001 of the person's own
    // couple, the extra sibling 2501 of the parents.
    const std::vector<ClsKoppelingRecord> extra = {
        link(persoon, extraPartner, 1, 70'001), link(extraPartner, persoon, 1, 70'001),
        link(persoon, extraKind1, 3, 5001),     link(extraKind1, persoon, 2, 5001),
        link(persoon, extraKind2, 3, 5001),     link(extraKind2, persoon, 2, 5001),
        link(5001, extraBroer, 3, 2501),        link(extraBroer, 5001, 2, 2501),
    };
    // The fact list is filled last, when the facts and their connections are in; a failed addition
    // stops the chain before it.
    return db.koppelingen.voegRecordsToe(extra) && db.feitenkoppelingen.voegRecordsToe(joins) &&
           db.vulFeitenlijst();
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;

// Returns null when the tree could not be made, and each benchmark must then return before using
// it. The tree is built once and shared.
ClsDatabase *geefBoom(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-aanvragen", vul);
        // The person models below are made from a number alone, without a database argument, so
        // the active database has to be set before the first of them.
        actieveDatabase.store(&omgeving->db);
        namespace OS = nsInstellingen::PreferencesOnlineServices;
        // These settings are global to the process: set once with the tree, they hold for all
        // benchmarks that follow.
        OS::UseOnlineServices = OS::UseMyHeritage = OS::PrivacyFilter = true;
        nsOnlineStatus::matchtoestand = 0;
        omgeving->db.matchenAan = true;
    }
    if (!omgeving->gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return nullptr;
    }
    return &omgeving->db;
}

void BM_AanvraagVanIederePersoon(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    qint64 tekens = 0;
    for (auto _ : state)
        for (quint32 p = 1; p <= nsGezinsboom::personen; ++p) {
            // A new interface object and a new person model for each person, so the cost of
            // building them is part of the figure.
            const QString json = ClsMyHeritageMatchApi(*db).maakMatchAanvraag(ClsPersoonHoofdvenster(p, false));
            // Adding up the lengths uses both the text and its key, so neither can be optimised
            // away.
            tekens += nsMatchWachtrij::aanvraagSleutel(json).size() + json.size();
        }
    benchmark::DoNotOptimize(tekens);
    // Time divided by the number of requests: a round of 25 s comes out as 25 / 100 000 = 250 µs.
    state.counters["per_aanvraag_us"] =
        benchmark::Counter(double(state.iterations()) * nsGezinsboom::personen,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
KWENDEL_DOEL("BM_AanvraagVanIederePersoon", "ter vergelijking");
BENCHMARK(BM_AanvraagVanIederePersoon)->Unit(benchmark::kSecond)->Iterations(1);

// Only the one person model each request above builds.
void BM_PersoonmodelVanIederePersoon(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    for (auto _ : state)
        for (quint32 p = 1; p <= nsGezinsboom::personen; ++p)
            benchmark::DoNotOptimize(ClsPersoonHoofdvenster(p, false).persoon.recordId());
}
KWENDEL_DOEL("BM_PersoonmodelVanIederePersoon", "ter vergelijking");
BENCHMARK(BM_PersoonmodelVanIederePersoon)->Unit(benchmark::kSecond)->Iterations(1);

// The person, then partners, parents and children by roles 1, 2 and 3, and finally the children of
// the parents, which gives the siblings. Nothing here filters out a number that turns up twice.
std::vector<quint32> familie(ClsDatabase &db) {
    std::vector<quint32> ids{persoon};
    for (qint32 rol : {1, 2, 3})
        for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(persoon, rol, 0))
            ids.push_back(k.persoon.recordId());
    for (const ClsPersoonKoppeling &k : geefKinderenVanPersonen(db, db.geefGekoppeldePersonen(persoon, 2, 0), 0))
        ids.push_back(k.persoon.recordId());
    return ids;
}

// Argument 0: every person has a stored result; 1: every one gets a placeholder.
void BM_FamilieInDeWachtrijDirect(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    // The mode belongs to the shared tree, so it is set back to memory mode at the end for any
    // benchmark that runs later.
    db->zetModus(directeModus, true);
    const bool plaatshouders = state.range(0) == 1;
    const std::vector<quint32> ids = familie(*db);
    // One queueing before the clock starts, so that the first timed round already finds whatever
    // such a call leaves behind, just like the rounds after it.
    nsMatchWachtrij::plaatsMetFamilie(*db, persoon, eMatchAanleiding::GewijzigdeGegevens, false);
    for (auto _ : state) {
        state.PauseTiming();
        // The queue is emptied each round, otherwise a later round would meet the entries of the
        // one before it. This and the removal of the results happen with the clock stopped.
        db->matchWachtrij.clear();
        // Without this removal the results would still be there in the next round, and argument 1
        // would measure the same as argument 0.
        if (plaatshouders)
            for (quint32 id : ids)
                db->verwijderMyHeritageMatch(db->geefMyHeritageMatch(id, 1), false);
        state.ResumeTiming();
        nsMatchWachtrij::plaatsMetFamilie(*db, persoon, eMatchAanleiding::GewijzigdeGegevens, false);
    }
    // The length of the queue after the last round, which shows how many persons one edit puts in
    // it.
    state.counters["wachtrij"] = double(db->matchWachtrij.size());
    db->zetModus(geheugenModus, false);
}
KWENDEL_DOEL("BM_FamilieInDeWachtrijDirect", "ter vergelijking");
BENCHMARK(BM_FamilieInDeWachtrijDirect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
