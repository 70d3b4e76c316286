// The holder of the relatives thread: starts, stops and waits for it, and logs its start and stop
// while verbose logging is on.
#pragma once

#include "genealogy/kinship/ClsThreadVerwanten.h"

#include "dates/ClsTijd.h"
#include "platform/TThreadhouder.h"

class ClsThreadOndersteuningVerwanten {
public:
    ClsThreadOndersteuningVerwanten() = default;
    // Waits for the threads it let go and for one still running (its collection may go with the owner).
    ~ClsThreadOndersteuningVerwanten();
    ClsThreadOndersteuningVerwanten(const ClsThreadOndersteuningVerwanten &) = delete;
    ClsThreadOndersteuningVerwanten &operator=(const ClsThreadOndersteuningVerwanten &) = delete;

    // Starts a thread for the proband unless one runs (then only the log says so). The end closure
    // runs on the main thread after a normal end; it should call stop(true).
    void start(const ClsPersoon &proband, ClsVerwantenverzameling &verwanten, qint32 maxGeneraties,
               VerwantenVoortgang voortgang, std::function<void()> eind);
    // normaal: the end closure's reset after a normal end (freed here once finished). Otherwise a
    // running thread is asked to stop between two ancestors and let go without waiting: from then on
    // none of its steps touches the collection or reports, its end closure does not run, and it is
    // freed once it has ended (at a later start or stop, at the latest by the destructor).
    void stop(bool normaal);
    // Waits for the thread started just before and frees it (no end closure runs).
    void wachtOpEinde();

    bool isGestopt() const { return m_houder.isGestopt(); }

private:
    ClsTijd starttijd;
    TThreadhouder<ClsThreadVerwanten> m_houder;
};
