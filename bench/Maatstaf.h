// A yardstick for the rows whose absolute time follows the machine rather than the program: a fixed
// amount of the program's usual kind of work (texts made, counted in a hash, compared and sorted, a
// page of HTML built from them and written to a file), done by bench code and Qt alone, so that no
// change in the program moves it. This machine switches between two speeds about 1.7x apart that
// last minutes; a row judged by its time divided by the yardstick's, measured right before and
// right after it, means the same in either. Such a row's factor is its old bound in seconds divided
// by the yardstick's seconds on the quiet machine at its faster speed (about 0.5 s).
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <numeric>
#include <vector>

namespace nsMaatstaf {
constexpr int kPersonen = 90'000;

struct Persoon {
    QString voornaam, achternaam, plaats;
    int jaar = 0, vader = 0;
};

// The seconds of one pass, its page written in `map`. What it allocated goes back to the system
// before it returns; but a run that still holds its memory when the pass after it begins has the
// pass's memory on top of its own, so such a run counts its peak by itself (ClsPiekVanEenRun).
inline double seconden(const QString &map) {
    QElapsedTimer klok;
    klok.start();
    {
        std::vector<Persoon> personen;
        personen.reserve(kPersonen);
        QHash<QString, int> naamgenoten;
        for (int i = 0; i < kPersonen; ++i) {
            Persoon p{QStringLiteral("Voornaam%1").arg(i % 997), QStringLiteral("Achternaam%1").arg((i * 7919) % 4001),
                      QStringLiteral("Plaats %1").arg(i % 211), 1600 + i % 400, i / 2};
            ++naamgenoten[p.achternaam];
            personen.push_back(std::move(p));
        }
        std::vector<int> volgorde(kPersonen);
        std::iota(volgorde.begin(), volgorde.end(), 0);
        std::sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
            const int c = QString::compare(personen[a].achternaam, personen[b].achternaam, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : QString::compare(personen[a].voornaam, personen[b].voornaam) < 0;
        });
        QString pagina;
        for (const int i : volgorde) {
            const Persoon &p = personen[i], &v = personen[p.vader];
            pagina += QStringLiteral("<div class=\"persoon\"><b>%1 %2</b> (%3), geboren in %4, kind van %5 %6; "
                                     "%7 naamgenoten</div>\n")
                          .arg(p.voornaam.toHtmlEscaped(), p.achternaam.toHtmlEscaped())
                          .arg(p.jaar)
                          .arg(p.plaats.toHtmlEscaped(), v.voornaam, v.achternaam)
                          .arg(naamgenoten.value(p.achternaam));
        }
        QFile uit(map + QStringLiteral("/maatstaf.html"));
        if (uit.open(QIODevice::WriteOnly))
            uit.write(pagina.toUtf8());
        uit.remove();
    }
    malloc_trim(0);
    return double(klok.nsecsElapsed()) / 1e9;
}

// A run between two passes of the yardstick: its seconds, the passes' mean and their ratio, so
// that a change of speed during a long run weighs on both sides alike. `run` gives its seconds,
// negative when it failed (then so is `tijd`).
struct Gepaard {
    double tijd = -1, maatstaf = 0, verhouding = 0;
};
template <class Run> Gepaard gepaard(const QString &map, Run &&run) {
    const double voor = seconden(map);
    const double tijd = run();
    if (tijd < 0)
        return {};
    const double maatstaf = (voor + seconden(map)) / 2;
    return {tijd, maatstaf, tijd / maatstaf};
}

// `werk` timed between two passes of the yardstick.
template <class Werk> Gepaard getimedGepaard(const QString &map, Werk &&werk) {
    return gepaard(map, [&] {
        QElapsedTimer klok;
        klok.start();
        werk();
        return double(klok.nsecsElapsed()) / 1e9;
    });
}

// The run's seconds as the iteration's time, the yardstick's and the ratio as the counters
// "maatstaf s" and "per maatstaf"; false when the run failed.
inline bool meld(benchmark::State &state, const Gepaard &meting) {
    if (meting.tijd < 0)
        return false;
    state.SetIterationTime(meting.tijd);
    state.counters["maatstaf s"] = meting.maatstaf;
    state.counters["per maatstaf"] = meting.verhouding;
    return true;
}
} // namespace nsMaatstaf
