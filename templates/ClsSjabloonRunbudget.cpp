// The memory bounds of a template run.
#include "templates/ClsSjabloonRunbudget.h"

bool ClsSjabloonRunbudget::weiger(qint64 bytes) {
    m_geheugen.fetch_sub(bytes, std::memory_order_relaxed);
    overschrijd(eOverschrijding::Geheugen);
    return false;
}

void ClsSjabloonRunbudget::overschrijd(eOverschrijding soort) {
    eOverschrijding geen = eOverschrijding::Geen;
    m_overschrijding.compare_exchange_strong(geen, soort, std::memory_order_relaxed);
    if (m_afbreekvlag)
        m_afbreekvlag->store(true);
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
    case eOverschrijding::Geen:
        break;
    }
    return {};
}
