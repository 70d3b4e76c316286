// The holder through which every plug-in job is started, stopped and waited for, with its log lines.
#pragma once

#include "plugins/ClsThreadPlugin.h"

#include "dates/ClsTijd.h"
#include "platform/TThreadhouder.h"

#include <functional>
#include <vector>

// Main thread only. The holder owns its threads: one let go by a normal stop (from its termination
// handler, which still runs inside it) is freed once finished, at the next start or stop or with
// the holder, never inside that handler.
class ClsThreadOndersteuningPlugin {
public:
    ClsThreadOndersteuningPlugin();
    // Aborts a running thread (its handler no longer runs) and waits for those let go of.
    ~ClsThreadOndersteuningPlugin();
    ClsThreadOndersteuningPlugin(const ClsThreadOndersteuningPlugin &) = delete;
    ClsThreadOndersteuningPlugin &operator=(const ClsThreadOndersteuningPlugin &) = delete;

    bool isGestopt() const { return m_houder.isGestopt(); }
    // Starts the job unless a thread is still there (then only the "thread loopt nog" line). The
    // handler runs on the main thread at the job's end; it should call stop(true) first.
    void start(std::vector<ClsPlugin> *lijst, eInvoegtoepassingTaak taak, std::function<void()> bijEinde,
               ClsPluginCallback *download = nullptr, ClsPluginCallback *uitpakken = nullptr,
               ClsPluginCallback *totaal = nullptr);
    // normaal: from the termination handler, marks the holder idle. Otherwise an abort: the running
    // transfer is cut short, the handler does not run, and the thread is waited for and freed.
    void stop(bool normaal);
    // Right after a start: waits for the job's own end (without its handler) and frees the thread.
    void wachtOpEinde();

    // The caller's label for the package being installed, handed to every thread started.
    std::function<void(const QString &)> label;

private:
    ClsTijd starttijd;
    TThreadhouder<ClsThreadPlugin> m_houder;
};
