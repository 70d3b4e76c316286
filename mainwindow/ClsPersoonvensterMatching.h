// The online matching as the main window runs it: the request scheduling, owned here, and the
// main window as the scheduling sees it.
#pragma once

#include "online/ClsMatchPlanning.h"
#include "online/IMatchVenster.h"

#include <memory>

class ClsOnlineWeergave;
class QAction;
class TFrmPersoon;

class ClsPersoonvensterMatching : public IMatchVenster {
public:
    explicit ClsPersoonvensterMatching(TFrmPersoon &venster);
    ~ClsPersoonvensterMatching() override;

    ClsMatchPlanning &planning() { return m_planning; }
    // The result button and the tab "Online informatie".
    ClsOnlineWeergave &weergave() { return *m_weergave; }
    // The state from the online preferences, the abort mark cleared, the queue emptied when
    // matching is off, and the token server of the chosen route.
    void stelOnlineDienstenIn();
    // Returning from the browser: the persons whose matches page was opened are asked again, the
    // last one first.
    void DoActivate();
    // The monitor's status labels from the token, the state, the queue and the rate limits.
    void werkMyHeritageMonitorBij();
    // "Pauzeer matches" / "Start matches": between offline (Tag 0) and online (Tag 1).
    void MitPauzeerMatchesClick(QAction *item);
    // "Drop matches": a running request is stopped first, so that nothing it brings is stored.
    void MitDropMatchesClick();

    // --- IMatchVenster.
    ClsDatabase *stamboom() override;
    bool programmaSluit() const override;
    bool exportBezig() const override;
    quint32 huidigePersoon() const override;
    void werkMatchgegevensBij(quint32 persoonId) override;
    void gaNaarPersoon(quint32 persoonId) override;
    QObject *tabOnlineInformatie() override;

private:
    TFrmPersoon &m_venster;
    ClsMatchPlanning m_planning;
    ClsOnlineWeergave *m_weergave; // a child of the window
};
