// The highest ids that entries of a damaged tree still name while their record is gone, so that a
// new person, fact or group passes above them and shows nothing of the record that went.
#pragma once

#include <QtGlobal>
#include <mutex>
#include <optional>

class ClsDatabase;

// Built on the first question after an open from the links, the join files, the relation, birth,
// death, condition and match indexes; a sound tree names nothing that is gone and gives 0s. The top
// itself is left out; ids in the top part of the range (nsIdBereik::isBovenaan) are kept apart, as
// new ids pass below them while the held ids do (nsIdBereik::basis).
// Names are only ever left behind by damage, never by an edit, so the values hold until the
// tree's files are loaded again (wis). New ids come from worker threads too: every member takes the
// lock.
class ClsVerwezenIds {
public:
    struct Hoogste {
        quint32 persoon = 0;
        quint32 feit = 0;
        quint32 groep = 0;
        // The same in the top part of the range.
        quint32 persoonBovenaan = 0;
        quint32 feitBovenaan = 0;
        quint32 groepBovenaan = 0;
    };
    Hoogste geef(const ClsDatabase &db);
    // The tree's files were loaded again (or closed): the next question looks again.
    void wis();

    // What the entries name and the records lack; a walk over the in-memory indexes.
    static Hoogste bepaal(const ClsDatabase &db);

private:
    std::mutex m_slot;
    std::optional<Hoogste> m_hoogste;
};
