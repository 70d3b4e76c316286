// The person list frame on the generated tree of 100 000 persons (3 000 surnames and one of 1 000
// persons, 50 000 relations, parents), 800 x 600 with the default columns: a refill that locates a
// person, a re-sort by header click, a quick search with its "Aantal" panel, and scroll steps.
#include "Doel.h"
#include "Gezinsboom.h"

#include "database/ActieveDatabase.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "settings/nsSorteervelden.h"
#include "settings/nsStandaardKolommen.h"
#include "windows/nsPersonenlijstAantallen.h"
#include "windows/nsPersonenlijstZoeken.h"
#include "windows/ui/TCmpPersonenlijst.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
namespace PL = nsProgrammaSettings::PersonsList;
constexpr quint32 achternamen = 3'000;
constexpr quint32 voornamen = 1'000;
constexpr quint32 plaatsen = 2'000;
constexpr quint32 jansens = 1'000; // every 100th person

// The texts are written first, because the person records hold only the ids that
// schrijfTekstrecord returns. The callbacks then fill in each person and relation while the shared
// builder makes the families.
bool vul(ClsDatabase &db) {
    std::vector<quint32> namen, voor, plaats;
    for (quint32 i = 0; i < achternamen; ++i)
        namen.push_back(db.achternamen.schrijfTekstrecord(QStringLiteral("Naam%1").arg(i * 7919 % 100003), true));
    const quint32 jansen = db.achternamen.schrijfTekstrecord(QStringLiteral("Jansen"), true);
    for (quint32 i = 0; i < voornamen; ++i)
        voor.push_back(db.voornamen.schrijfTekstrecord(QStringLiteral("Voornaam%1").arg(i * 104729 % 100003), true));
    for (quint32 i = 0; i < plaatsen; ++i)
        plaats.push_back(db.plaatsen.schrijfTekstrecord(QStringLiteral("Plaats%1").arg(i * 3571 % 100003), true));
    return nsGezinsboom::vul(
        db, nsGezinsboom::personen,
        [&](ClsPersoonRecord &r) {
            // Derived from the id alone, with 32-bit wrap-around, so a person gets the same data
            // on every run, whatever the order of the calls.
            const quint32 toeval = r.id * 2654435761u;
            // 100 000 / 1 000 = 100, so ids 100, 200 and so on up to 100 000 get this surname, and
            // all others get a scattered one.
            r.achternaam = r.id % (nsGezinsboom::personen / jansens) == 0 ? jansen : namen[(toeval >> 8) % achternamen];
            r.voornamen = voor[(toeval >> 4) % voornamen];
            // Each field takes its value from a different shift, so that surname, first name and
            // place do not simply rise and fall together.
            r.geboortePlaats = plaats[(toeval >> 12) % plaatsen];
            // The day stays within 1 to 28 and so exists in every month. Person 100 gets day 1 +
            // 16, month 1 + 4 and year 1700 + 100: 17 May 1800.
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + r.id % 12, 1700 + r.id % 250);
        },
        [](ClsRelatieRecord &relatie, quint32 p) { relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1720 + p % 200); });
}

// Members are destroyed in reverse order, so the frame goes before the tree it shows.
struct Omgeving {
    std::unique_ptr<nsGezinsboom::Omgeving> boom;
    std::unique_ptr<TCmpPersonenlijst> lijst;
};
std::unique_ptr<Omgeving> omgeving;

// Builds the tree and the frame on the first call and returns the same pair afterwards. The result
// is not null even when the tree failed; the callers rely on the skipped loop in that case.
Omgeving *geef(benchmark::State &state) {
    if (!omgeving) {
        // The column settings are global and are in place before the frame is made and filled.
        nsProgrammaSettings::zetStandaardKolommen();
        nsProgrammaSettings::nietSorteerbareKolommen = {13, 16, 19};
        nsProgrammaSettings::nietDoorzoekbareKolommen = {13, 16, 19, 17, 20, 11};
        nsProgrammaSettings::bepaalSorteervelden();
        omgeving = std::make_unique<Omgeving>();
        omgeving->boom = std::make_unique<nsGezinsboom::Omgeving>("bench-personenlijst", vul);
        // The frame gets no database passed to it, so the active one is set before the frame
        // exists.
        actieveDatabase.store(&omgeving->boom->db);
        omgeving->lijst = std::make_unique<TCmpPersonenlijst>(nullptr, false);
        omgeving->lijst->resize(800, 600);
        omgeving->lijst->show();
        omgeving->lijst->vernieuwLijst(ClsPersoon(), true);
        // Handles the events left over from showing and filling the frame here, so that the first
        // timed round does not pay for them.
        QApplication::processEvents();
    }
    // Checked on every call, not just after building, so that each benchmark on a failed tree is
    // skipped.
    if (!omgeving->boom->gevuld)
        state.SkipWithError("the tree could not be made");
    return omgeving.get();
}

// Translates a column number into its place in the current column order, which is what
// sorteerOpKolom is given. A column that is not in the order yields the number of columns.
int positieVan(qint32 kolom) {
    return int(std::find(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), kolom) - PL::ColumnOrder.begin());
}

void vullenMetZoeken(benchmark::State &state) {
    Omgeving *o = geef(state);
    ClsDatabase &db = o->boom->db;
    quint32 i = 0;
    for (auto _ : state) {
        // Steps through the list in jumps of 7919 rows, wrapping at the end: 7919, 15838, and in
        // the 13th round 102947 % 100000 = 2947. The person is copied, because the refill replaces
        // the list it was read from.
        const ClsPersoon persoon = *db.personenlijst[(i += 7919) % db.personenlijst.aantal()];
        o->lijst->vernieuwLijst(persoon, true);
    }
}
KWENDEL_DOEL("vullenMetZoeken", "tijd < 10 ms");
BENCHMARK(vullenMetZoeken)->Unit(benchmark::kMillisecond);

// A header click on the column (surname 1, birth date 4, birth place 5), from the record-id order.
void sorterenOpKolom(benchmark::State &state) {
    Omgeving *o = geef(state);
    for (auto _ : state) {
        // Without this untimed click, the second round would click on the column that the list is
        // already sorted by, and would measure something else.
        state.PauseTiming();
        o->lijst->sorteerOpKolom(positieVan(15));
        state.ResumeTiming();
        o->lijst->sorteerOpKolom(positieVan(qint32(state.range(0))));
    }
    // Leaves the list sorted by surname instead of by the last column measured.
    o->lijst->sorteerOpKolom(positieVan(1));
}
KWENDEL_DOEL("sorterenOpKolom", "tijd < 300 ms");
BENCHMARK(sorterenOpKolom)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// The delayed search's work for a surname that 1 000 persons share, with the "Aantal" panel.
void snelZoekenMetAantal(benchmark::State &state) {
    Omgeving *o = geef(state);
    // Clears what earlier header clicks left in the sort settings. The values here are one higher
    // than the column numbers in the search input: surname is column 1 there and 2 here.
    PL::ColumnSort.fill(0);
    PL::ColumnSort[0] = 2;
    PL::ColumnSort[1] = 3;
    o->boom->db.sorteerPersonenlijst();
    const std::vector<nsPersonenlijstZoeken::Invoer> invoer = {{1, QStringLiteral("Jansen")}, {2, QString()}};
    QString tekst;
    for (auto _ : state) {
        const qint32 rij = nsPersonenlijstZoeken::zoekRij(o->boom->db, invoer);
        // The search returns a list index, while the grid calls take a number one higher: index 0
        // is grid row 1. The count text below takes the index itself.
        o->lijst->zetHuidigeRij(rij + 1);
        o->lijst->zetBovensteRij(rij + 1);
        tekst = nsPersonenlijstAantallen::aantalTekst(o->boom->db, rij, 1);
        o->lijst->StatusBar->zetPaneel(3, tekst);
    }
    // Puts the last text in the benchmark's output, so that a reader can see what the search
    // counted.
    state.SetLabel(tekst.toStdString());
}
KWENDEL_DOEL("snelZoekenMetAantal", "tijd < 5 ms");
BENCHMARK(snelZoekenMetAantal)->Unit(benchmark::kMillisecond);

// One frame after a scroll step of 3 rows (a wheel turn) or of a page.
void scrollen(benchmark::State &state) {
    Omgeving *o = geef(state);
    ClsHtmlGrid *grid = o->lijst->Grid;
    int waarde = 0;
    const int stap = int(state.range(0));
    for (auto _ : state) {
        // Starts again near the top when the end is reached: with a maximum of 1000 and steps of
        // 30, 990 is followed by 20.
        waarde = (waarde + stap) % grid->verticalScrollBar()->maximum();
        grid->verticalScrollBar()->setValue(waarde);
        // Setting the scroll bar only asks for a repaint later; grab() draws the viewport at once,
        // so that the drawing falls inside the measured time.
        benchmark::DoNotOptimize(grid->viewport()->grab());
    }
}
KWENDEL_DOEL("scrollen/3", "tijd < 10 ms");
KWENDEL_DOEL("scrollen/30", "tijd < 25 ms");
BENCHMARK(scrollen)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    // With this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The frame goes first, then the pointer to the active database, then the database itself, so
    // that neither outlives what it refers to. All this happens while the application object still
    // exists, which widgets require.
    if (omgeving) {
        omgeving->lijst.reset();
        actieveDatabase.store(nullptr);
        omgeving.reset();
    }
    return 0;
}
