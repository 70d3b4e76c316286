// The holder of the relatives thread: starts, stops and waits for it, and logs its start and stop
// while verbose logging is on.
#pragma once

#include "genealogy/kinship/ClsThreadVerwanten.h"

#include "dates/ClsTijd.h"

class ClsThreadOndersteuningVerwanten {
public:
    ClsThreadOndersteuningVerwanten() = default;
    // Stops a thread still running (its collection may go with the owner).
    ~ClsThreadOndersteuningVerwanten();
    ClsThreadOndersteuningVerwanten(const ClsThreadOndersteuningVerwanten &) = delete;
    ClsThreadOndersteuningVerwanten &operator=(const ClsThreadOndersteuningVerwanten &) = delete;

    // Starts a thread for the proband unless one runs (then only the log says so). The end closure
    // runs on the main thread after a normal end; it should call stop(true).
    void start(const ClsPersoon &proband, ClsVerwantenverzameling &verwanten, qint32 maxGeneraties,
               VerwantenVoortgang voortgang, std::function<void()> eind);
    // normaal: the end closure's reset after a normal end (the thread frees itself). Otherwise a
    // running thread is stopped between two ancestors, waited for and freed; its end closure does
    // not run.
    void stop(bool normaal);
    // Waits for the thread started just before and frees it (no end closure runs).
    void wachtOpEinde();

    bool isGestopt() const { return gestopt != 0; }

private:
    quint8 gestopt = 1;
    ClsThreadVerwanten *thread = nullptr;
    ClsTijd starttijd;
};
