// Linking persons in a large tree (100 000 persons, 5 000 surnames, 2 000 000 link entries, memory
// mode): one key in the relation dialog's surname field without the list refill (completion, the
// probe person, its place in the person list), linking one child, and "Bovenaan" on the 20th child.
#include "Doel.h"
#include "Gezinsboom.h"

#include "database/ActieveDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/IKoppelVenster.h"
#include "genealogy/IRelatieDialoog.h"
#include "genealogy/nsKoppelOpdrachten.h"
#include "windows/nsKoppelRegels.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr quint32 achternamen = 5'000;
// The twenty extra children are persons 50 001 to 50 020. They hang on this one parent under a
// single relation number, which both directions of each link carry.
constexpr quint32 ouder = 99'999, partner = 100'000, relatieVanOuder = 50'000;
constexpr quint32 kinderen = 20, eersteKind = 50'001;

bool vulBoom(ClsDatabase &db) {
    std::vector<quint32> namen;
    // The number is padded to four digits, Naam0000 to Naam4999, so the typed text "Naam312" is
    // the beginning of ten names, Naam3120 to Naam3129.
    for (quint32 i = 0; i < achternamen; ++i)
        namen.push_back(db.achternamen.bewaarTekstrecord(0, QStringLiteral("Naam%1").arg(i, 4, 10, QChar('0')), true));
    // Each surname is shared by 20 persons: person 12 345 gets Naam2345. The flag for children
    // ordered by hand is set for the one parent only, whose children get explicit positions below.
    const auto vulPersoon = [&](ClsPersoonRecord &r) {
        r.achternaam = namen[r.id % achternamen];
        r.zetVlag(ePersoonVlag::KinderenHandmatig, r.id == ouder);
    };
    if (!nsGezinsboom::vul(db, nsGezinsboom::personen, vulPersoon, [](ClsRelatieRecord &, quint32) {}))
        return false;
    // Witness links up to two million entries, and twenty children of one parent in the user's order.
    std::vector<ClsKoppelingRecord> links;
    // Counted after the family tree is filled, since its links are part of the two million. The
    // loop adds two entries a step and so overshoots by at most one; the twenty children come on
    // top with 40 more. The subtraction is unsigned and needs a family tree of fewer than two
    // million links.
    const quint32 nodig = 2'000'000 - db.koppelingen.aantal();
    for (quint32 i = 0; 2 * i < nodig; ++i) {
        const quint32 p = i % nsGezinsboom::personen + 1;
        // Each pass over all persons moves the witness on by 13, so a person gets another witness
        // each time: person 1 has witness 8 in pass 0 and 21 in pass 1. The pass number also goes
        // into Koppelingsoort.
        const quint32 getuige = (p * 7 + i / nsGezinsboom::personen * 13) % nsGezinsboom::personen + 1;
        ClsKoppelingRecord k = nsGezinsboom::link(p, getuige, 9, 0);
        k.Koppelingsoort = qint32(i / nsGezinsboom::personen);
        links.push_back(k);
        k = nsGezinsboom::link(getuige, p, 15, 0);
        k.Koppelingsoort = qint32(i / nsGezinsboom::personen);
        links.push_back(k);
    }
    // Both directions of a link get the same position, 1 to 20. Role 3 runs from parent to child
    // and role 2 back.
    for (quint32 i = 0; i < kinderen; ++i) {
        ClsKoppelingRecord k = nsGezinsboom::link(ouder, eersteKind + i, 3, relatieVanOuder);
        k.sorteerpositie = qint32(i + 1);
        links.push_back(k);
        k = nsGezinsboom::link(eersteKind + i, ouder, 2, relatieVanOuder);
        k.sorteerpositie = qint32(i + 1);
        links.push_back(k);
    }
    // All links go in with one call instead of two million separate insertions.
    return db.koppelingen.voegRecordsToe(links);
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;

// The tree is made by the first benchmark that asks for it and shared by the later ones, which see
// the changes made before them. After a failed fill SkipWithError keeps the timed loop from
// running, but the code around that loop still runs.
ClsDatabase *boom(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-koppelen", vulBoom);
        actieveDatabase.store(&omgeving->db);
    }
    if (!omgeving->gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    return &omgeving->db;
}

// The person window as the commands need it: the model reloads on every rebuild.
struct Venster : IKoppelVenster {
    ClsPersoonHoofdvenster model{ouder, true};
    // The commands reach the model through this global pointer, so only one Venster may exist at a
    // time. The destructor clears it before the member model is destroyed.
    Venster() { huidigPersoonModel = &model; }
    ~Venster() override { huidigPersoonModel = nullptr; }
    void ververs() override { model.laad(false); }
    void herberekenReferentiepersoon() override { model.laad(false); }
    void herstelIdle() override {}
    void gaNaarPersoon(quint32) override {}
    qint32 actievePagina() const override { return 0; }
    void activeerPagina(qint32) override {}
    void selecteerRij(const QString &, qint32) override {}
    qint32 huidigeRij(const QString &) const override { return 0; }
    void vulTabbladen() override {}
    void vulRelatietab() override {}
};

// A typed new child on "OK": added to the tree as the dialog does, then handed back.
struct Dialoog : IRelatieDialoog {
    ClsDatabase &db;
    ClsPersoonNieuw verzoek;
    // Registers itself as the dialog that the commands open, and the destructor takes it out
    // again; the object must therefore stay alive for the whole timed loop.
    explicit Dialoog(ClsDatabase &db) : db(db) { installeer(this); }
    ~Dialoog() override { installeer(nullptr); }
    void zetHelpContext(qint32) override {}
    void stelIn(const ClsPersoonNieuw &v) override { verzoek = v; }
    // Answers at once without waiting for a user. Adding the person falls within the measured
    // time, and the number it gets is written back into verzoek, so that leesInvoer hands over a
    // person who is already in the tree.
    qint32 toonModaal() override {
        verzoek.persoon.record.geslacht = 1;
        verzoek.persoon.record.id = db.voegPersoonToe(verzoek.persoon);
        return nsRelatieDialoog::OK;
    }
    bool leesInvoer(ClsPersoonNieuw &uit) override {
        uit = verzoek;
        return true;
    }
};

void toetsInAchternaam(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    nsKoppelRegels::ClsKoppelInvoer invoer;
    invoer.geslacht = 1;
    const QString getypt[] = {QStringLiteral("Naam3"), QStringLiteral("Naam31"), QStringLiteral("Naam312")};
    std::size_t i = 0;
    for (auto _ : state) {
        // Cycles through the three texts, as if the user typed on, so that the time is an average
        // over short and longer beginnings.
        invoer.naam = getypt[i++ % 3];
        const QString voorstel = db->achternamen.geefTekst(db->achternamen.zoekAanvulling(invoer.naam));
        const ClsPersoon probe = nsKoppelRegels::zoekpersoon(*db, invoer);
        benchmark::DoNotOptimize(voorstel);
        benchmark::DoNotOptimize(db->positieInPersonenlijst(probe));
    }
}

// The tree is not put back between rounds: each new child stays, so later rounds work on a
// slightly larger family. The fixed five iterations keep that growth small.
void kindKoppelen(benchmark::State &state) {
    ClsDatabase *db = boom(state);
    Venster venster;
    Dialoog dialoog(*db);
    venster.model.selecteerRelatie(kLijstPartners, 0, 0);
    for (auto _ : state)
        nsKoppelOpdrachten::KindNieuwClick(venster, 1);
}

void bovenaanTwintigsteKind(benchmark::State &state) {
    boom(state);
    Venster venster;
    // The index counts from zero, so 19 is the twentieth child. Each round takes whichever child
    // stands there at that moment, which after a move is another one than before.
    for (auto _ : state)
        nsKoppelOpdrachten::MitKindBovenaanClick(venster, qint32(kinderen) - 1);
    // Read after the loop, to show with the timing how large the index and the family really were.
    state.counters["koppelingen"] = double(omgeving->db.koppelingen.aantal());
    state.counters["kinderen"] = double(venster.model.kinderen.size());
}

} // namespace

KWENDEL_DOEL("toetsInAchternaam", "tijd < 2 ms");
BENCHMARK(toetsInAchternaam)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("kindKoppelen", "tijd < 1 s");
BENCHMARK(kindKoppelen)->Unit(benchmark::kMillisecond)->Iterations(5);
KWENDEL_DOEL("bovenaanTwintigsteKind", "tijd < 1 s");
BENCHMARK(bovenaanTwintigsteKind)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The global pointer is cleared before the tree is destroyed, so it never refers to a database
    // that is gone. The reset is explicit so that the tree closes while the QCoreApplication still
    // exists.
    actieveDatabase.store(nullptr);
    omgeving.reset();
    return 0;
}
