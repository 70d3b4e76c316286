// The scripted question dialog.
#include "foundation/ClsGescripteVraagDialoog.h"

// The initializer reads the installed dialog before the body replaces it, so m_vorige holds the
// one to put back.
ClsGescripteVraagDialoog::ClsGescripteVraagDialoog() : m_vorige(IVraagDialoog::geinstalleerd()) {
    IVraagDialoog::installeer(this);
}

ClsGescripteVraagDialoog::~ClsGescripteVraagDialoog() {
    // If another dialog was installed in the meantime, it stays in place.
    if (IVraagDialoog::geinstalleerd() == this)
        IVraagDialoog::installeer(m_vorige);
}

void ClsGescripteVraagDialoog::voegAntwoordToe(qint32 modaalResultaat, bool onthouden) {
    m_antwoorden.append({modaalResultaat, onthouden});
}

ClsVraagantwoord ClsGescripteVraagDialoog::toon(const ClsVraagopdracht &opdracht) {
    m_getoond.append(opdracht);
    // Any kind other than 0 gets 7 without taking from the queue.
    if (opdracht.soort != 0)
        return {7, false};
    if (m_antwoorden.isEmpty()) {
        ++m_onbeantwoord;
        return {2, false};
    }
    return m_antwoorden.takeFirst();
}
