// Which persons of the tree the pedigree-loop check could find a loop for, worked out for all
// persons at once, so that the whole-tree run walks the ancestors only of those.
#pragma once

#include "database/ClsDatabase.h"

#include <vector>

// The check finds a loop when a child of the person is among its biological ancestors: the persons
// its walk reaches through biological parent links, the person itself included. Over those links
// (between persons the publication test of this thread keeps) the persons are numbered so that
// every parent comes before its child; a person behind a circle gets no number. A numbered person's
// ancestors all have lower numbers, so a child with no number or a higher one is no ancestor.
// Valid while the tree and the privacy settings are not changed.
class ClsLusVoorfilter {
public:
    explicit ClsLusVoorfilter(ClsDatabase &db);

    // False only for a person for whom the check finds no loop.
    bool kanLusHebben(quint32 id) const;

private:
    // The position of the id among the listed persons; -1 when it is not listed.
    qint64 positie(quint32 id) const;

    std::vector<quint32> m_ids;  // the listed persons' ids, ascending, each once
    std::vector<bool> m_mogelijk; // by position
};
