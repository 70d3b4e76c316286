// The selection vocabulary: every subject, field, operator and list value of a selection rule with
// its stored code, its Dutch name and the list of the next choice.
#pragma once

#include <QString>
#include <vector>

// One entry. `type` is the list from which the next choice is made once this entry is chosen:
// a subject names its field list, a field its operator or value list, an operator 0 (a value is
// typed) or 1 (no value), a list value 2 (it is the value); -1 ends the chain.
struct ClsSelectieRegelItem {
    qint32 lijst = 0;
    qint32 code = 0;
    QString naam;
    qint32 type = -1;
};

// The 303 entries in their fixed order: lists 3, 0, 1, 2, 4, 15, 16, 17, 5, 10, 12, 37, 38, then the
// field lists, then 42. Built on first use, constant afterwards and safe to read from any thread.
// The names stay Dutch whatever the user's language; windows translate them where they show them.
const std::vector<ClsSelectieRegelItem> &selectieRegelTabel();
