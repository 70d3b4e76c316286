// The boxes of the start that come before the question dialog.
#include "app/ClsUitgesteldeMeldingen.h"

#include <utility>

// Catches boxes by being the installed dialog itself: toon queues them, stopMetOpvangen gives up
// the slot, and toonOpgevangen replays the queue through whichever dialog took it.
ClsUitgesteldeMeldingen::ClsUitgesteldeMeldingen() {
    if (!IVraagDialoog::geinstalleerd()) {
        IVraagDialoog::installeer(this);
        m_geinstalleerd = true;
    }
}

ClsUitgesteldeMeldingen::~ClsUitgesteldeMeldingen() {
    stopMetOpvangen();
}

void ClsUitgesteldeMeldingen::stopMetOpvangen() {
    // Another dialog may hold the slot by now; it must stay installed.
    if (m_geinstalleerd && IVraagDialoog::geinstalleerd() == this)
        IVraagDialoog::installeer(nullptr);
    m_geinstalleerd = false;
}

void ClsUitgesteldeMeldingen::toonOpgevangen() {
    // The list is emptied before showing, so a second call repeats nothing.
    const QList<ClsVraagopdracht> opgevangen = std::exchange(m_opgevangen, {});
    IVraagDialoog *dialoog = IVraagDialoog::geinstalleerd();
    for (const ClsVraagopdracht &opdracht : opgevangen) {
        // Replaying through this object would only queue the boxes again, so they go to the log.
        if (dialoog && dialoog != this)
            dialoog->toon(opdracht);
        else
            qWarning("%s: %s", qUtf8Printable(opdracht.titel), qUtf8Printable(opdracht.tekst));
    }
}

ClsVraagantwoord ClsUitgesteldeMeldingen::toon(const ClsVraagopdracht &opdracht) {
    ClsVraagantwoord antwoord;
    if (opdracht.soort == 0) {
        antwoord.modaalResultaat = opdracht.toonAnnuleer ? 2 : 7;
        return antwoord;
    }
    m_opgevangen.append(opdracht);
    antwoord.modaalResultaat = 7;
    return antwoord;
}
