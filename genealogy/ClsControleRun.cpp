// The run of the check wizard: order of the passes, progress, stop and the ending.
#include "genealogy/ClsControleRun.h"
#include "genealogy/nsDubbelePersonen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsProgrammastatus.h"

#include <algorithm>
#include <array>

namespace Check = nsProgrammaSettings::Check;
namespace PersonsList = nsProgrammaSettings::PersonsList;

namespace {
constexpr int kBewaardeKolommen = 20;

// Keeps the first 20 person-list sort columns and puts them back, with the list sorted again, on every
// exit (the 21st is never touched).
class ClsBewaardeSortering {
public:
    ClsBewaardeSortering(ClsDatabase &db, bool actief) : m_db(db), m_actief(actief) {
        std::copy_n(PersonsList::ColumnSort.begin(), kBewaardeKolommen, m_kolommen.begin());
    }
    ~ClsBewaardeSortering() {
        if (!m_actief)
            return;
        std::copy_n(m_kolommen.begin(), kBewaardeKolommen, PersonsList::ColumnSort.begin());
        m_db.sorteerPersonenlijst();
    }
    ClsBewaardeSortering(const ClsBewaardeSortering &) = delete;
    ClsBewaardeSortering &operator=(const ClsBewaardeSortering &) = delete;

private:
    ClsDatabase &m_db;
    bool m_actief;
    std::array<qint32, kBewaardeKolommen> m_kolommen{};
};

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
    {
        ClsBewaardeSortering sortering(m_db, Check::Database || Check::Double);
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

void ClsControleRun::personenPass(ClsControlePersonen &controle) {
    for (quint32 p : lijstIds()) {
        if (m_venster)
            m_venster->verwerkBerichten();
        stap();
        const QString tekst = controle.controleerPersoon(p);
        if (!tekst.isEmpty())
            voegToe("Controle persoon [" + id(p) + "]: " + tekst, p, 0, tekst);
        if (!m_doorgaan)
            break;
    }
}

void ClsControleRun::dubbelPass(ClsControlePersonen &controle) {
    if (!Check::Double)
        return;
    std::fill_n(PersonsList::ColumnSort.begin(), kBewaardeKolommen, 0);
    const std::array<qint32, 4> volgorde{2, 3, 5, 6};
    std::copy(volgorde.begin(), volgorde.end(), PersonsList::ColumnSort.begin());
    m_db.sorteerPersonenlijst();
    // The sort of a large list takes a good part of the time the window may stand still: the
    // messages that came meanwhile go through before the search reads the names. After that they
    // go through before each outer position, as in the person pass: the stop button and the bar
    // stay alive on a large tree.
    if (m_venster)
        m_venster->verwerkBerichten();
    const auto doorgaan = [this] {
        if (m_doorgaan && m_venster)
            m_venster->verwerkBerichten();
        return m_doorgaan;
    };
    for (const ClsControleMelding &m : nsDubbelePersonen::zoek(controle, m_db, lijstIds(),
                                                               Check::MinimalSimilarity * 0.01, doorgaan,
                                                               [this] { stap(); }))
        meldingen.push_back(m);
}

void ClsControleRun::lusPass(ClsControlePersonen &controle) {
    if (!Check::Loop)
        return;
    for (quint32 p : lijstIds()) {
        if (!volgendeBerichtStap())
            break;
        if (std::find(controle.lusPersonen.begin(), controle.lusPersonen.end(), p) != controle.lusPersonen.end())
            continue;
        const QString tekst = controle.controleerKwartierlus(p);
        if (!tekst.isEmpty())
            voegToe("Controle persoon [" + id(p) + "]" + tekst, p, 0, tekst);
    }
}
