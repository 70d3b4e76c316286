// Listing a group's members, or putting a list of persons into display order, on a thread of its
// own; the holder starts, stops and logs it. The thread works on copies of the persons, so a
// person deleted meanwhile never leaves it a dangling pointer.
#pragma once

#include "database/ClsPersoon.h"
#include "dates/ClsTijd.h"
#include "platform/TThread.h"
#include "platform/TThreadhouder.h"

#include <functional>
#include <vector>

class ClsDatabase;

class ClsThreadPersonenInGroep : public TThread {
public:
    // Suspended, named "Personen in groep". groep 0: only sorts `personen`. The list and the tree
    // must outlive the thread; the caller leaves the list alone until the thread has ended.
    ClsThreadPersonenInGroep(ClsDatabase &db, quint32 groep, std::vector<ClsPersoon> &personen);
    ~ClsThreadPersonenInGroep() override;

    bool moetStoppen() const { return Terminated(); }

protected:
    void Execute() override;

private:
    ClsDatabase &m_db;
    quint32 m_groep;
    std::vector<ClsPersoon> &m_personen;
};

class ClsThreadOndersteuningPersonenInGroep {
public:
    // Known to the forced stops of the whole program (another person, a deletion, closing the tree,
    // a switch of the member files' mode) while it lives.
    ClsThreadOndersteuningPersonenInGroep();
    ~ClsThreadOndersteuningPersonenInGroep();
    ClsThreadOndersteuningPersonenInGroep(const ClsThreadOndersteuningPersonenInGroep &) = delete;
    ClsThreadOndersteuningPersonenInGroep &operator=(const ClsThreadOndersteuningPersonenInGroep &) = delete;

    // Starts the thread unless one is held; `klaar` runs on the main thread after a normal end and
    // should call stop(true) first.
    void start(ClsDatabase &db, quint32 groep, std::vector<ClsPersoon> &personen, std::function<void()> klaar);
    // normaal: from the end handler. Otherwise forced: terminates, waits for and frees the thread.
    void stop(bool normaal);
    // Waits for the thread and frees it; its end handler does not run.
    void wachtOpEinde();

    bool isGestopt() const { return m_houder.isGestopt(); }

private:
    ClsTijd starttijd;
    TThreadhouder<ClsThreadPersonenInGroep> m_houder;
};

namespace nsGroepsleden {
// Forces a stop on every living holder.
void stopAlle();
} // namespace nsGroepsleden
