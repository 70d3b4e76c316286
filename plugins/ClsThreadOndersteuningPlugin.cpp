// Starting, stopping and waiting for the plug-in thread.
#include "plugins/ClsThreadOndersteuningPlugin.h"

#include "dates/nsThreadhouderLog.h"

#include <memory>

namespace {
constexpr const char *kSoort = "auto-update";
}

// A forced end cuts a fetch in progress short instead of waiting for its time limit.
ClsThreadOndersteuningPlugin::ClsThreadOndersteuningPlugin()
    : m_houder([](ClsThreadPlugin &t) { t.breekAf(); }) {
}

ClsThreadOndersteuningPlugin::~ClsThreadOndersteuningPlugin() {
    if (m_houder.loopt())
        stop(false);
}

void ClsThreadOndersteuningPlugin::start(std::vector<ClsPlugin> *lijst, eInvoegtoepassingTaak taak,
                                         std::function<void()> bijEinde, ClsPluginCallback *download,
                                         ClsPluginCallback *uitpakken, ClsPluginCallback *totaal) {
    if (!m_houder.kanStarten()) {
        nsThreadhouderLog::start(kSoort, m_houder.thread(), true);
        return;
    }
    auto t = std::make_unique<ClsThreadPlugin>(lijst, taak, download, totaal, uitpakken);
    if (bijEinde)
        t->setOnTerminate(std::move(bijEinde));
    t->zetLabel(label);
    nsThreadhouderLog::start(kSoort, &m_houder.start(std::move(t)));
    starttijd.zetNu();
}

void ClsThreadOndersteuningPlugin::stop(bool normaal) {
    nsThreadhouderLog::stop(kSoort, m_houder.thread(), starttijd, normaal, m_houder.isGestopt());
    if (normaal)
        m_houder.laatLos(); // still inside its own termination handler
    else
        m_houder.stopGeforceerd();
}

void ClsThreadOndersteuningPlugin::wachtOpEinde() {
    // Serves the thread's log lines and bars meanwhile.
    if (m_houder.wachtOpEinde())
        nsThreadhouderLog::gewachtEinde(kSoort, starttijd);
}
