// The memory bounds of a template run.
#include "templates/ClsSjabloonRunbudget.h"

// Handles the moment a run passes a memory bound. The counters are raised first and lowered again
// when the sum is too high; overschrijd then records which bound it was and raises the cancel
// flag. From that record, melding makes the text for the user.
bool ClsSjabloonRunbudget::weiger(qint64 bytes) {
    // neemGeheugen has already added these bytes, so a refusal must take them off again.
    m_geheugen.fetch_sub(bytes, std::memory_order_relaxed);
    overschrijd(eOverschrijding::Geheugen);
    return false;
}

void ClsSjabloonRunbudget::overschrijd(eOverschrijding soort) {
    eOverschrijding geen = eOverschrijding::Geen;
    // Succeeds only while the value is still Geen, so a later bound never replaces the first.
    m_overschrijding.compare_exchange_strong(geen, soort, std::memory_order_relaxed);
    if (m_afbreekvlag)
        m_afbreekvlag->store(true);
}

bool ClsSjabloonRunbudget::Tekstruimte::zet(qsizetype eenheden) {
    if (!m_budget || eenheden == m_eenheden)
        return true;
    // Only the difference is booked: going from 100 to 150 takes 50, and a refusal keeps
    // m_eenheden at 100, which the destructor gives back.
    if (eenheden < m_eenheden)
        m_budget->geefTekstTerug(m_eenheden - eenheden);
    else if (!m_budget->neemTekst(eenheden - m_eenheden))
        return false;
    m_eenheden = eenheden;
    return true;
}

bool ClsSjabloonRunbudget::magMaken(qsizetype lengte) {
    const auto &b = s_huidig;
    if (!b)
        return true;
    if (lengte > kMaxTekst) {
        b->meldTekstTeGroot();
        return false;
    }
    // Only compares; no room is taken here.
    if (b->teksten() + lengte <= kMaxTekstenSamen)
        return true;
    b->overschrijd(eOverschrijding::Teksten);
    return false;
}

QString ClsSjabloonRunbudget::melding() const {
    switch (overschrijding()) {
    case eOverschrijding::Tekst:
        return QStringLiteral("De uitvoer van het sjabloon wordt groter dan %1 tekens in één tekst; de uitvoering "
                              "stopt en er wordt geen rapport getoond")
            .arg(kMaxTekst);
    case eOverschrijding::Geheugen:
        return QStringLiteral("De sets en variabelen van het sjabloon nemen samen meer dan %1 MB geheugen in; de "
                              "uitvoering stopt en er wordt geen rapport getoond")
            .arg(kMaxGeheugen / (1024 * 1024));
    case eOverschrijding::Teksten:
        return QStringLiteral("De teksten van het sjabloon worden samen groter dan %1 tekens; de uitvoering stopt en er "
                              "wordt geen rapport getoond")
            .arg(kMaxTekstenSamen);
    case eOverschrijding::Geen:
        break;
    }
    return {};
}
