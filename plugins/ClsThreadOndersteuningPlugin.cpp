// Starting, stopping and waiting for the plug-in thread.
#include "plugins/ClsThreadOndersteuningPlugin.h"

#include "dates/nsThreadhouderLog.h"

namespace {
constexpr const char *kSoort = "auto-update";
}

ClsThreadOndersteuningPlugin::~ClsThreadOndersteuningPlugin() {
    if (thread && !gestopt)
        stop(false);
    for (auto &t : losgelaten) {
        t->breekAf();
        t->StopEnWacht();
    }
}

void ClsThreadOndersteuningPlugin::ruimAfgelopenOp() {
    std::erase_if(losgelaten, [](const std::unique_ptr<ClsThreadPlugin> &t) { return t->Finished(); });
}

void ClsThreadOndersteuningPlugin::start(std::vector<ClsPlugin> *lijst, eInvoegtoepassingTaak taak,
                                         std::function<void()> bijEinde, ClsPluginCallback *download,
                                         ClsPluginCallback *uitpakken, ClsPluginCallback *totaal) {
    if (!gestopt || thread) {
        nsThreadhouderLog::start(kSoort, thread.get(), true);
        return;
    }
    ruimAfgelopenOp();
    thread = std::make_unique<ClsThreadPlugin>(lijst, taak, download, totaal, uitpakken);
    if (bijEinde)
        thread->setOnTerminate(std::move(bijEinde));
    thread->zetLabel(label);
    gestopt = false;
    thread->Start();
    nsThreadhouderLog::start(kSoort, thread.get());
    starttijd.zetNu();
}

void ClsThreadOndersteuningPlugin::stop(bool normaal) {
    nsThreadhouderLog::stop(kSoort, thread.get(), starttijd, normaal, gestopt);
    if (normaal) {
        gestopt = true;
        if (thread)
            losgelaten.push_back(std::move(thread)); // still inside its own termination handler
        return;
    }
    ruimAfgelopenOp();
    if (gestopt)
        return;
    gestopt = true;
    if (!thread)
        return;
    thread->setOnTerminate({});
    thread->breekAf(); // a fetch in progress ends at once instead of after its time limit
    thread->StopEnWacht();
    thread.reset();
}

void ClsThreadOndersteuningPlugin::wachtOpEinde() {
    if (!thread)
        return;
    thread->setOnTerminate({});
    thread->WaitFor(); // serves the thread's log lines and bars meanwhile
    gestopt = true;
    thread.reset();
    nsThreadhouderLog::gewachtEinde(kSoort, starttijd);
}
