// The report wizard's site of the whole generated tree (names, dates and places), run as the user
// runs it: in the run window, shown modally offscreen, with its detail log and bar, from the call
// that shows it (and so starts the run) until the window offers OK after the last page. The site
// logs a dot per page, written with it in one call; the time of each dot gives the pages per second
// of the first and the last thousand pages, which must stay level however long the site grows.
#include "Doel.h"
#include "Wizardsite.h"

#include "reports/ui/TFrmRapport.h"

#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
// The run window as it is, noting when each dot of the log reaches it.
class Meetvenster : public TFrmRapport {
public:
    Meetvenster() : TFrmRapport(nullptr, {}, 2, nullptr) { klok.start(); }
    void voegLogregelToe(const QString &regel) override {
        noteer(regel);
        TFrmRapport::voegLogregelToe(regel);
    }
    void voegLogregelsToe(const QStringList &regels) override {
        for (const QString &regel : regels)
            noteer(regel);
        TFrmRapport::voegLogregelsToe(regels);
    }
    void verlengLaatsteLogregel(const QString &tekst) override {
        noteer(tekst);
        TFrmRapport::verlengLaatsteLogregel(tekst);
    }
    QElapsedTimer klok;
    std::vector<qint64> punten; // ns since the window was made

private:
    void noteer(const QString &tekst) {
        const qint64 nu = klok.nsecsElapsed();
        for (QChar c : tekst)
            if (c == u'.')
                punten.push_back(nu);
    }
};

// Pages per second over the thousand pages from `van`.
double perSeconde(const std::vector<qint64> &punten, std::size_t van) {
    return 1000.0 * 1e9 / double(std::max<qint64>(1, punten[van + 1000] - punten[van]));
}

void wizardsiteInHetVenster(benchmark::State &state) {
    const quint32 aantal = quint32(state.range(0));
    nsWizardsite::Omgeving site(QStringLiteral("wizardsitevenster"), aantal);
    if (site.fout) {
        state.SkipWithError(site.fout);
        return;
    }
    nsProgrammaSettings::ReportDialog::ShowDetails = true; // the log in sight, as a user follows it
    double begin = 0, eind = 0;
    std::size_t paginas = 0;
    for (auto _ : state) {
        QDir(site.keuzes.map).removeRecursively();
        auto *venster = new Meetvenster; // freed when it closes
        qint64 klaar = 0;
        std::vector<qint64> punten;
        eRapportStatus status = eRapportStatus::Voorbereid;
        // Once the window offers OK the run has ended: it closes, which ends its modal loop.
        QTimer kijker;
        QObject::connect(&kijker, &QTimer::timeout, [&] {
            if (venster->Afbreken->text() != QStringLiteral("OK"))
                return;
            klaar = venster->klok.nsecsElapsed();
            punten = std::move(venster->punten);
            status = venster->toestand();
            kijker.stop();
            venster->close();
        });
        kijker.start(5);
        // Ctrl held: the window waits with OK instead of opening the site in the preview.
        venster->genereer({site.boom.db.geefPersoon(1)}, site.sjabloon, true, false, {});
        state.SetIterationTime(double(klaar) / 1e9);
        paginas = punten.size();
        if (status != eRapportStatus::Klaar || paginas < aantal || paginas < 2001) {
            static std::string fout;
            fout = "the site did not end well: " + std::to_string(paginas) + " pages";
            state.SkipWithError(fout.c_str());
            break;
        }
        begin = perSeconde(punten, 0);
        eind = perSeconde(punten, paginas - 1001);
    }
    state.counters["paginas"] = double(paginas);
    state.counters["paginas per s begin"] = begin;
    state.counters["paginas per s eind"] = eind;
    state.counters["eind per begin"] = begin > 0 ? eind / begin : 0;
    nsProgrammaSettings::ReportDialog::ShowDetails = false;
}
} // namespace

// A user waits for a site of 100 000 pages as for the one of the wizard's own benchmark, plus the
// window; the last thousand pages go at least half as fast as the first.
KWENDEL_DOEL("wizardsiteInHetVenster/100000", "tijd < 15 s; eind per begin > 0.5");
KWENDEL_DOEL("wizardsiteInHetVenster/10000", "tijd < 2 s; eind per begin > 0.5");
BENCHMARK(wizardsiteInHetVenster)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
