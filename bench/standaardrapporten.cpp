// The shipped Parenteel over the generated tree of 100 000 persons with names, dates and places, and
// the shipped Kwartierstaat over a full pedigree of 100 000 persons (person n has the parents 2n and
// 2n + 1, as the kwartier numbers go), all generations, each run from its file with the library;
// their graphic forms over the same trees, the chart of ancestors with ten generations.
// A report of seconds on this machine takes up to 1.7 times as long at its slower speed: each is
// judged by its ratio to the yardstick measured on both sides of it, the median of five (the
// reports read a tree of hundreds of MB, the yardstick far less, so that other programs' use of the
// memory and cache moves a single ratio by a tenth). The peak is of one run of the report alone:
// its tree and page stay while the yardstick's pass after it runs, which is no part of it.
#include "Doel.h"
#include "Gezinsboom.h"
#include "Maatstaf.h"
#include "Naamboom.h"
#include "Piekgeheugen.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendelFolder.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonRapport.h"
#include "tests/support/GeleverdeSjablonen.h"
#include "tests/support/StilleRapportThread.h"

#include <bit>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Answers the generations dialog with the number given (0: all); every other call does nothing.
class ClsAlleGeneraties : public ClsStilleRapportThread {
public:
    explicit ClsAlleGeneraties(qint32 generaties = 0) : generaties(generaties) {}
    void voegLogtekstToe(const QString &tekst) override { log += tekst; }
    bool schrijfTekstbestand(const QString &, const QString &tekst, qint32) override {
        pagina = tekst;
        return true;
    }
    bool toonDialoog(ClsSjabloonSetDialoogitems &dialoog) override {
        for (qint32 i = 0; i < dialoog.aantal(); ++i)
            dialoog.element(i)->getal = generaties;
        return true;
    }
    qint32 generaties;
    QString log, pagina;
};

// The shipped template folder in the program folder, where the library is looked up.
QString sjablonen() {
    static const QString doel = [] {
        const QString naar = nsKwendelFolder::programmamap() + QStringLiteral("Kwendel-sjablonen/");
        nsGeleverdeSjablonen::kopieer(naar);
        return naar;
    }();
    return doel;
}

// Person n (from 2 on) is a child of the couple 2n, 2n + 1 while both exist: a pedigree of about
// seventeen generations above person 1, every ancestor once.
bool vulKwartieren(ClsDatabase &db, quint32 aantal) {
    nsGezinsboom::Bouwer b{db, {}, {}};
    const quint32 achternaam = db.achternamen.schrijfTekstrecord(QStringLiteral("Voorouder"), true);
    b.vulPersoon = [&](ClsPersoonRecord &r) {
        r.achternaam = achternaam;
        r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1, 2000 - 25 * int(std::bit_width(r.id)));
    };
    for (quint32 p = 1; p <= aantal; ++p)
        b.persoon(qint16(p % 2 == 0 ? 1 : 0));
    for (quint32 n = 1; 2 * n + 1 <= aantal; ++n)
        b.kind(n, 2 * n, 2 * n + 1, b.paar(2 * n, 2 * n + 1));
    return b.sluitAf();
}

ClsDatabase *boom(benchmark::State &state, bool kwartieren) {
    static std::unique_ptr<nsGezinsboom::Omgeving> bomen[2];
    bomen[kwartieren ? 0 : 1].reset(); // one tree at a time, for the peak of each report
    auto &b = bomen[kwartieren ? 1 : 0];
    if (!b)
        b = std::make_unique<nsGezinsboom::Omgeving>("bench-standaardrapporten", [kwartieren](ClsDatabase &db) {
            return kwartieren ? vulKwartieren(db, nsGezinsboom::personen) : nsNaamboom::vul(db, nsGezinsboom::personen);
        });
    if (!b->gevuld) {
        state.SkipWithError("the tree could not be made");
        return nullptr;
    }
    actieveDatabase.store(&b->db);
    return &b->db;
}

// One run of the report for the person: pre-pass and run between two passes of the yardstick, the
// page's size and paragraphs counted.
void rapport(benchmark::State &state, const char *naam, bool kwartieren, qint32 generaties = 0) {
    ClsDatabase *db = boom(state, kwartieren);
    const quint32 persoon = 1;
    if (!db)
        return;
    const QString pad = sjablonen() + QString::fromUtf8(naam) + ".ksj";
    qint64 tekens = 0, alineas = 0;
    QTemporaryDir uitvoer;
    for (auto _ : state) {
        ClsAlleGeneraties thread(generaties);
        ClsRapportOpdracht verzoek;
        verzoek.sjabloonpad = pad;
        verzoek.uitvoermap = uitvoer.path();
        verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
        verzoek.personen.push_back(db->geefPersoon(persoon));
        double piek = 0;
        const nsMaatstaf::Gepaard meting = nsMaatstaf::gepaard(uitvoer.path(), [&] {
            const ClsPiekVanEenRun piekVanDezeRun;
            QElapsedTimer klok;
            klok.start();
            nsSjabloonRapport::voerUit(&thread, verzoek, nullptr);
            const double tijd = double(klok.nsecsElapsed()) / 1e9;
            piek = piekVanDezeRun.mb();
            return tijd;
        });
        if (verzoek.status.load() != eRapportStatus::Klaar || thread.log.contains(QStringLiteral("Fout - "))) {
            state.SkipWithError("the report did not run cleanly");
            return;
        }
        nsMaatstaf::meld(state, meting);
        state.counters["piek MB"] = piek;
        // KWENDEL_BENCH_PAGINA=<folder> keeps each page, so that two builds' output can be compared.
        if (const QString map = qEnvironmentVariable("KWENDEL_BENCH_PAGINA"); !map.isEmpty()) {
            QFile bestand(map + u'/' + QString::fromUtf8(naam) + QStringLiteral(".html"));
            if (bestand.open(QIODevice::WriteOnly))
                bestand.write(thread.pagina.toUtf8());
        }
        tekens = thread.pagina.size();
        alineas = thread.pagina.count(QStringLiteral("<div class=\"persoon\""));
    }
    state.counters["MB html"] = double(tekens) * 2 / 1e6;
    state.counters["personen"] = double(alineas);
}

void BM_Parenteel(benchmark::State &state) { rapport(state, "Kwendel-rapporten/Parenteel", false); }
void BM_Kwartierstaat(benchmark::State &state) { rapport(state, "Kwendel-rapporten/Kwartierstaat", true); }
void BM_ParenteelGrafisch(benchmark::State &state) { rapport(state, "Grafische rapporten/Parenteel (Grafisch)", false); }
void BM_KwartierstaatGrafisch(benchmark::State &state) {
    rapport(state, "Grafische rapporten/Kwartierstaat (Grafisch)", true, 10);
}
// 10 s, the bound these reports had as absolute times, is 20 yardsticks of 0.5 s.
KWENDEL_DOEL("BM_Parenteel", "per maatstaf < 20; piek MB < 500 MB");
KWENDEL_DOEL("BM_Kwartierstaat", "per maatstaf < 20; piek MB < 500 MB");
KWENDEL_DOEL("BM_ParenteelGrafisch", "per maatstaf < 20; piek MB < 500 MB");
KWENDEL_DOEL("BM_KwartierstaatGrafisch", "per maatstaf < 20; piek MB < 500 MB");
} // namespace

#define KWENDEL_RAPPORT(naam)                                                                                    \
    BENCHMARK(naam)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)               \
        ->ReportAggregatesOnly(true)
KWENDEL_RAPPORT(BM_Kwartierstaat);
KWENDEL_RAPPORT(BM_Parenteel);
KWENDEL_RAPPORT(BM_KwartierstaatGrafisch);
KWENDEL_RAPPORT(BM_ParenteelGrafisch);
BENCHMARK_MAIN();
