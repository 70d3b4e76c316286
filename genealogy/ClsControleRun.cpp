// The run of the check wizard: order of the passes, progress, stop and the ending.
#include "genealogy/ClsControleRun.h"
#include "genealogy/ClsLusVoorfilter.h"
#include "genealogy/nsDubbelePersonen.h"

#include "database/ClsPersoonVergelijk.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSorteervelden.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <array>
#include <memory>

namespace Check = nsProgrammaSettings::Check;

namespace {
// The duplicate search's order: the person-list columns surname, first names, birth date and birth
// place, the id last.
constexpr std::array<qint32, 4> kDubbelKolommen{2, 3, 5, 6};
// Persons whose sort keys are read between two turns of the event loop.
constexpr std::size_t kBlok = 1000;
// How long the main thread waits for the worker before the events get their next turn.
constexpr int kWachtMs = 5;

QString id(quint32 waarde) { return QString::number(qint32(waarde)); }
} // namespace

ClsControleRun::ClsControleRun(ClsDatabase &db, IControleRunVenster *venster) : m_db(db), m_venster(venster) {}

std::vector<quint32> ClsControleRun::lijstIds() const {
    std::lock_guard slot(m_db.personenlijst.vergrendeling());
    const quint32 n = m_db.personenlijst.aantal();
    std::vector<quint32> ids;
    ids.reserve(n);
    for (quint32 i = 0; i < n; ++i)
        ids.push_back(m_db.personenlijst[i]->recordId());
    return ids;
}

void ClsControleRun::stap() {
    ++m_positie;
    if (m_venster)
        m_venster->zetPositie(std::min(m_positie, m_maximum));
}

bool ClsControleRun::volgendeBerichtStap() {
    if (!m_doorgaan)
        return false;
    if (m_venster)
        m_venster->verwerkBerichten();
    stap();
    return true;
}

void ClsControleRun::voegToe(const QString &logregel, quint32 persoon1, quint32 persoon2, const QString &tekst) {
    TFrmLog::Log(logregel);
    meldingen.push_back({persoon1, persoon2, 0, tekst});
}

void ClsControleRun::vraagMarkering() {
    if (!Check::Mark || Check::AgeLimit < 0 || Check::AgeLimit > 99)
        return;
    const QString tekst =
        vertaalAlsString("Hierdoor worden alle personen van %s jaar en ouder automatisch gemarkeerd als "
                         "overleden. Wilt u dit?")
            .replace("%s", QString::number(Check::AgeLimit));
    if (vraagMetVastAntwoord(9, 6, tekst) == nsAntwoord::Nee)
        Check::Mark = false;
}

ClsControleRun::eEinde ClsControleRun::voerUit() {
    ClsControlePersonen controle;
    TFrmLog::Log("CONTROLEER ALLE PERSONEN: START");
    const qint64 n = m_db.personenlijst.aantal();
    const qint64 l = m_db.koppelingen.aantal();
    m_maximum = n + (Check::Database ? l + 2 * n : 0) + (Check::Double ? n : 0) + (Check::Loop ? n : 0);
    m_positie = 0;
    if (m_venster) {
        m_venster->zetMaximum(m_maximum);
        m_venster->zetPositie(0);
    }
    vraagMarkering();
    // The person list keeps its configured order throughout: the passes that need another order
    // work it out on the side, so no sort holds the window and none is needed to put it back.
    m_doorgaan = true;
    personenPass(controle);
    dubbelPass(controle);
    lusPass(controle);
    if (Check::Database) {
        relatiecodesOudersPass();
        nietBiologischeKinderenPass();
        uniekeRelatiecodesPass();
        uniekeNummersPass();
        volgnummersKinderenPass();
    }
    if (!m_doorgaan) {
        TFrmLog::Log("Controle personen: onderbroken door gebruiker");
        TFrmLog::Log("CONTROLEER ALLE PERSONEN: EINDE");
        return eEinde::Onderbroken;
    }
    if (meldingen.empty()) {
        TFrmLog::Log("Controle personen: geen fouten of waarschuwingen");
        toonInformatie(vertaalAlsString("Er is geen resultaat gevonden."));
        return eEinde::GeenResultaat;
    }
    TFrmLog::Log("CONTROLEER ALLE PERSONEN: EINDE");
    return eEinde::Resultaat;
}

bool ClsControleRun::geefBeurt() {
    if (m_doorgaan && m_venster)
        m_venster->verwerkBerichten();
    return m_doorgaan;
}

std::vector<quint32> ClsControleRun::dubbelVolgorde() {
    QList<qint32> sleutels;
    for (const qint32 kolom : kDubbelKolommen)
        sleutels.append(nsProgrammaSettings::sorteerveldPerKolom.at(kolom - 1));
    const ClsPersoonVergelijk volgorde(1, sleutels, m_db);
    std::vector<ClsPersoon> personen;
    {
        std::lock_guard slot(m_db.personenlijst.vergrendeling());
        const quint32 n = m_db.personenlijst.aantal();
        personen.reserve(n);
        for (quint32 i = 0; i < n; ++i)
            personen.push_back(*m_db.personenlijst[i]);
    }
    // The keys read the tree's texts: here, a block at a time between the events. Ranking the
    // texts and sorting is pure work on these copies, done by a worker meanwhile.
    std::vector<std::vector<ClsPersoonVergelijk::Waarde>> waarden;
    std::vector<quint32> ids;
    waarden.reserve(personen.size());
    ids.reserve(personen.size());
    for (std::size_t i = 0; i < personen.size(); ++i) {
        if (i % kBlok == 0 && !geefBeurt())
            return {};
        waarden.push_back(volgorde.waarden(personen[i]));
        ids.push_back(personen[i].recordId());
    }
    std::vector<quint32> rang;
    std::unique_ptr<QThread> werker(QThread::create([&] {
        volgorde.rangschik(waarden);
        rang = volgorde.volgorde(waarden, ids);
    }));
    werker->start();
    // After a stop the worker is only waited for: no further events.
    while (!werker->wait(QDeadlineTimer(kWachtMs)))
        geefBeurt();
    if (!m_doorgaan)
        return {};
    std::vector<quint32> uit;
    uit.reserve(rang.size());
    for (const quint32 r : rang)
        uit.push_back(ids[r]);
    return uit;
}

void ClsControleRun::dubbelPass(ClsControlePersonen &controle) {
    if (!Check::Double)
        return;
    // The messages go through before each outer position, as in the person pass: the stop button
    // and the bar stay alive on a large tree.
    const std::vector<quint32> volgorde = dubbelVolgorde();
    for (const ClsControleMelding &m : nsDubbelePersonen::zoek(controle, m_db, volgorde,
                                                               Check::MinimalSimilarity * 0.01,
                                                               [this] { return geefBeurt(); }, [this] { stap(); },
                                                               [this] { geefBeurt(); }))
        meldingen.push_back(m);
}

void ClsControleRun::lusPass(ClsControlePersonen &controle) {
    if (!Check::Loop)
        return;
    const std::vector<quint32> ids = lijstIds();
    if (ids.empty() || !m_doorgaan)
        return;
    // Most persons cannot be on a loop: the tree tells at once which can, and only those are walked.
    const ClsLusVoorfilter filter(m_db);
    for (quint32 p : ids) {
        if (!volgendeBerichtStap())
            break;
        if (!filter.kanLusHebben(p) ||
            std::find(controle.lusPersonen.begin(), controle.lusPersonen.end(), p) != controle.lusPersonen.end())
            continue;
        const QString tekst = controle.controleerKwartierlus(p);
        if (!tekst.isEmpty())
            voegToe("Controle persoon [" + id(p) + "]" + tekst, p, 0, tekst);
    }
}
