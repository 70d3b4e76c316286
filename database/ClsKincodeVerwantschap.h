// The kin code of a relationship between the reference person and another person.
#pragma once

#include <QtGlobal>

// A and B are the ancestor numbers of the common ancestor seen from the reference person and from
// the person; A = 0 means no kin code. The meaning of `waarde` and `breedte` belongs to the
// relatives search that fills them; here they are only stored, copied and returned.
struct ClsKincodeVerwantschap {
    quint64 A = 0;
    quint64 B = 0;
    quint32 waarde = 0;
    quint8 volledig = 0; // the full-relationship flag
    quint32 breedte = 0; // the display width

    bool isLeeg() const { return A == 0; }
    bool operator==(const ClsKincodeVerwantschap &) const = default;
};
