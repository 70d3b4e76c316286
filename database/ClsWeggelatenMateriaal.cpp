// Media left out of a command: log lines and the end message.
#include "database/ClsWeggelatenMateriaal.h"

#include "foundation/TFrmLog.h"

void ClsWeggelatenMateriaal::laatWeg(const QString &pad) {
    if (m_gezien.contains(pad))
        return;
    m_gezien.insert(pad);
    m_paden.append(pad);
}

void ClsWeggelatenMateriaal::log() const {
    for (const QString &pad : m_paden)
        TFrmLog::Log(m_opdracht + QStringLiteral(": [FOUT] Materiaal buiten de materiaalmap overgeslagen: ") +
                     pad);
}

QString ClsWeggelatenMateriaal::melding() const {
    if (m_paden.isEmpty())
        return {};
    const QString aantal = m_paden.size() == 1
                               ? QStringLiteral("1 bestand buiten de materiaalmap is niet meegenomen")
                               : QString::number(m_paden.size()) +
                                     QStringLiteral(" bestanden buiten de materiaalmap zijn niet meegenomen");
    // The notice that a file lies outside the preferred folder offers the copy into it.
    return aantal +
           QStringLiteral(" (zie het logbestand). Voeg een bestand buiten de materiaalmap opnieuw toe "
                          "bij de persoon (Toevoegen afbeelding, video of geluid...): dan komt er een "
                          "kopie in de materiaalmap.");
}

void ClsWeggelatenMateriaal::wis() {
    m_paden.clear();
    m_gezien.clear();
}
