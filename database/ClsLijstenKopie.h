// A copy of the tree's in-memory lists that the collection of used texts reads, taken on the main
// thread: a run on another thread collects from its copy while the main thread goes on changing the
// tree (the record, join and index files it reads as well guard themselves with their locks).
#pragma once

#include "storage/ClsFeitRecord.h"
#include "storage/ClsPersoonRecord.h"

#include <QtGlobal>
#include <array>
#include <functional>
#include <set>
#include <vector>

class ClsDatabase;

struct ClsLijstenKopie {
    std::vector<ClsPersoonRecord> personen;
    std::vector<ClsFeitRecord> feiten;
    // Per medium its path and its description.
    std::vector<std::array<quint32, 2>> materialen;
    // The texts the notes tree names: the main thread rewrites that file whole.
    std::set<quint32> aantekeningen;

    // On the main thread only.
    static ClsLijstenKopie van(ClsDatabase &db);

    // ClsDatabase::verzamelGebruikteTekstIds with the lists read from this copy: on any thread.
    bool verzamelGebruikteTekstIds(ClsDatabase &db, quint32 bestandsnummer, std::set<quint32> &ids,
                                   const std::function<bool()> &stoppen) const;
};
