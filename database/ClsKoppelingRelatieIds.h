// The relation ids that links carry, so that a new relation id is never one a link already uses.
#pragma once

#include "storage/Indexbestanden.h"

#include <QtGlobal>
#include <mutex>
#include <set>

// Built from the link index on the first question after an open and kept in step by whoever adds
// links (noteer) and by the link store when it removes one (vergeet); an id whose last link went
// otherwise stays in the set, which only makes a draw skip it.
// Draws come from worker threads too, so every member takes the lock.
class ClsKoppelingRelatieIds {
public:
    // Whether a link carries the id; the first call after wis fills the set from the link index.
    bool bevat(quint32 relatieId, const ClsKoppelingIndexbestand &koppelingen);
    // A link with this relation id was added.
    void noteer(quint32 relatieId);
    // A link with this relation id was removed: the id leaves the set when no entry carries it now.
    void vergeet(quint32 relatieId, const ClsKoppelingIndexbestand &koppelingen);
    // Forgets everything (the tree was closed); the next question builds the set again.
    void wis();

private:
    std::mutex m_slot;
    std::set<quint32> m_ids;
    bool m_gebouwd = false;
};
