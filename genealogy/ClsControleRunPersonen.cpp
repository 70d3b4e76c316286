// The person pass of the check run: each person's check, on a few threads while marking is off.
#include "genealogy/ClsControleRun.h"
#include "genealogy/nsControleDraden.h"

#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

namespace Check = nsProgrammaSettings::Check;

namespace {
// Persons a thread checks at a time; the main thread, checking one such block, keeps the events
// waiting no longer than that.
constexpr std::size_t kPersonenPerBlok = 128;
} // namespace

void ClsControleRun::personenPass(ClsControlePersonen &controle) {
    const std::vector<quint32> ids = lijstIds();
    // The log, the findings, the bar and the stop go person by person in the list's order, as
    // one thread would give them: only the checks themselves run ahead on the other threads.
    // The finding's log line is made with its check, so the reports only write.
    struct Uitkomst {
        ClsControlePersonen::PersoonUitkomst persoon;
        QString regel;
    };
    const auto beoordeel = [&](std::size_t i) {
        Uitkomst u{controle.beoordeelPersoon(ids[i]), {}};
        if (!u.persoon.tekst.isEmpty())
            u.regel = "Controle persoon [" + QString::number(qint32(ids[i])) + "]: " + u.persoon.tekst;
        return u;
    };
    // The lines go to the log a block at a time, in one write each; the last ones when the pass
    // ends, however it ends. A marking check logs its own line: then each person's at once.
    const bool markeren = Check::Mark;
    struct Logbuffer {
        QStringList regels;
        void schrijf() {
            TFrmLog::LogRegels(regels);
            regels.clear();
        }
        ~Logbuffer() { schrijf(); }
    } log;
    const auto meld = [&](std::size_t i, Uitkomst &&u) {
        if (m_venster)
            m_venster->verwerkBerichten();
        stap();
        if (!u.persoon.logregel.isEmpty())
            log.regels.append(std::move(u.persoon.logregel));
        if (!u.persoon.tekst.isEmpty()) {
            log.regels.append(std::move(u.regel));
            meldingen.push_back({ids[i], 0, 0, std::move(u.persoon.tekst)});
        }
        if (markeren || log.regels.size() >= qsizetype(kPersonenPerBlok))
            log.schrijf();
        return m_doorgaan;
    };
    // Marking writes the tree in the middle of a check: then one person after the other.
    if (markeren) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (!meld(i, beoordeel(i)))
                break;
        return;
    }
    nsControleDraden::inVolgorde<Uitkomst>(ids.size(), kPersonenPerBlok, beoordeel, meld, [this] { geefBeurt(); });
}
