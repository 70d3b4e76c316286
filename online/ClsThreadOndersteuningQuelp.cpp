// Starting, stopping and aborting the matching thread, with the holder's log lines.
#include "online/ClsThreadOndersteuningQuelp.h"

#include "dates/nsThreadhouderLog.h"

#include <memory>

// A forced end cuts a POST in progress short, also for a thread let go of.
ClsThreadOndersteuningQuelp::ClsThreadOndersteuningQuelp()
    : m_houder([](ClsThreadQuelp &t) { t.breekAf(); }) {
}

ClsThreadOndersteuningQuelp::~ClsThreadOndersteuningQuelp() {
    if (m_houder.loopt())
        stop(false);
}

void ClsThreadOndersteuningQuelp::start(const QString &url, const QByteArray &aanvraagtekst,
                                        const ClsQuelpStartgegevens &gegevens, Afhandeling bijEinde) {
    m_gegevens = gegevens;
    if (!m_houder.kanStarten()) {
        nsThreadhouderLog::start("quelp", m_houder.thread(), true);
        return;
    }
    auto t = std::make_unique<ClsThreadQuelp>(url, aanvraagtekst, gegevens.soortAanvraag,
                                              gegevens.accessToken, &m_rateLimiting);
    if (bijEinde)
        t->setOnTerminate([t = t.get(), bijEinde = std::move(bijEinde)] { bijEinde(*t); });
    nsThreadhouderLog::start("quelp", &m_houder.start(std::move(t)));
    starttijd.zetNu();
}

void ClsThreadOndersteuningQuelp::stop(bool normaal) {
    nsThreadhouderLog::stop("quelp", m_houder.thread(), starttijd, normaal, m_houder.isGestopt());
    if (normaal || afgebroken)
        m_houder.laatLos();
    else
        m_houder.stopGeforceerd(); // serves the thread's synchronised lines meanwhile
}

void ClsThreadOndersteuningQuelp::breekAf() {
    if (m_houder.isGestopt() || afgebroken)
        return;
    afgebroken = true;
    if (ClsThreadQuelp *t = m_houder.thread())
        t->breekAf(); // a POST in progress ends as a failed connection
    stop(false);
}
