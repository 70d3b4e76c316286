// A family the GEDCOM writer collects from the persons' links, written as a FAM record after them.
#pragma once

#include "storage/ClsFeitRecord.h"

#include <QtGlobal>
#include <vector>

// A child of the family with the certainty of its father's and mother's link (0: none).
struct GedcomKind {
    quint32 kindId = 0;
    qint32 zekerheidVader = 0;
    qint32 zekerheidMoeder = 0;
};

struct GedcomFamilie {
    quint32 relatieId = 0;
    quint32 manId = 0;                // 0: slot free
    quint32 vrouwId = 0;              // 0: slot free
    qint32 zekerheid = 0;             // of the partner link written last
    std::vector<GedcomKind> kinderen; // in the order added
    std::vector<ClsFeitRecord> feiten; // the events both partners hold, written once under the FAM
};
