// Starting, stopping and aborting the matching thread, with the holder's log lines.
#include "online/ClsThreadOndersteuningQuelp.h"

#include "dates/nsThreadhouderLog.h"

#include <algorithm>


ClsThreadOndersteuningQuelp::~ClsThreadOndersteuningQuelp() {
    if (thread && !gestopt)
        stop(false);
    // The holder goes with its owner: what still runs is cut short and its handler no longer runs.
    for (auto &t : losgelaten) {
        t->breekAf();
        t->StopEnWacht();
    }
    losgelaten.clear();
}

void ClsThreadOndersteuningQuelp::ruimAfgelopenOp() {
    std::erase_if(losgelaten, [](const std::unique_ptr<ClsThreadQuelp> &t) { return t->Finished(); });
}

void ClsThreadOndersteuningQuelp::start(const QString &url, const QByteArray &aanvraagtekst,
                                        const ClsQuelpStartgegevens &gegevens, Afhandeling bijEinde) {
    m_gegevens = gegevens;
    if (!gestopt || thread) {
        nsThreadhouderLog::start("quelp", thread.get(), true);
        return;
    }
    ruimAfgelopenOp();
    thread = std::make_unique<ClsThreadQuelp>(url, aanvraagtekst, gegevens.soortAanvraag, gegevens.accessToken,
                                              &m_rateLimiting);
    ClsThreadQuelp *t = thread.get();
    if (bijEinde)
        t->setOnTerminate([t, bijEinde = std::move(bijEinde)] { bijEinde(*t); });
    gestopt = false;
    t->Start();
    nsThreadhouderLog::start("quelp", t);
    starttijd.zetNu();
}

void ClsThreadOndersteuningQuelp::stop(bool normaal) {
    nsThreadhouderLog::stop("quelp", thread.get(), starttijd, normaal, gestopt);
    if (normaal || afgebroken) {
        gestopt = true;
        if (thread)
            losgelaten.push_back(std::move(thread));
        return;
    }
    ruimAfgelopenOp();
    if (gestopt)
        return;
    gestopt = true;
    if (!thread)
        return;
    thread->breekAf();
    thread->StopEnWacht(); // serves the thread's synchronised lines meanwhile
    thread.reset();
}

void ClsThreadOndersteuningQuelp::breekAf() {
    if (gestopt || afgebroken)
        return;
    afgebroken = true;
    if (thread)
        thread->breekAf(); // a POST in progress ends as a failed connection
    stop(false);
}
