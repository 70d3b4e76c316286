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
    using Uitkomst = ClsControlePersonen::PersoonUitkomst;
    const auto meld = [&](std::size_t i, Uitkomst &&uitkomst) {
        const quint32 p = ids[i];
        if (m_venster)
            m_venster->verwerkBerichten();
        stap();
        if (!uitkomst.logregel.isEmpty())
            TFrmLog::Log(uitkomst.logregel);
        if (!uitkomst.tekst.isEmpty())
            voegToe("Controle persoon [" + QString::number(qint32(p)) + "]: " + uitkomst.tekst, p, 0, uitkomst.tekst);
        return m_doorgaan;
    };
    // Marking writes the tree in the middle of a check: then one person after the other.
    if (Check::Mark) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (!meld(i, controle.beoordeelPersoon(ids[i])))
                break;
        return;
    }
    nsControleDraden::inVolgorde<Uitkomst>(
        ids.size(), kPersonenPerBlok, [&](std::size_t i) { return controle.beoordeelPersoon(ids[i]); }, meld,
        [this] {
            if (m_venster)
                m_venster->verwerkBerichten();
        });
}
