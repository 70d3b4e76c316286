// The kin code of a relationship: the ancestor numbers of the common ancestor seen from the proband
// and from the relative, with its text form, consanguinity, equality and order.
#pragma once

#include <QString>
#include <QtGlobal>

// Ancestor numbers: 1 the person, 2n the father and 2n + 1 the mother of number n; 0 no number.
// A is the common ancestor seen from the proband, B seen from the relative; A = 0 is no kin code.
// `waarde` is the least certain link on the line (0 "Zeker" … 3 "Onbetrouwbaar"), the index of the
// certainty icon; `volledig` marks the mother-side code of a full relationship; `breedte` pads B in
// the text form (0 automatic).
struct ClsKincodeVerwantschap {
    quint64 A = 0;
    quint64 B = 0;
    quint32 waarde = 0;  // the certainty (zekerheid)
    quint8 volledig = 0; // the full-relationship flag
    quint32 breedte = 0; // the display width of B

    bool isLeeg() const { return A == 0; }

    // The generation of an ancestor number: the number of halvings that bring it down to 1 (0 for 0).
    static quint32 generatie(quint64 nummer);
    // "4.02"; with the full form and `volledig` the mate follows ("2.02 3.3"); empty for (0, 0).
    QString alsTekst(bool volledigeVorm) const;
    // 0.5 to the power generation(A) + generation(B); 0 for an empty code.
    double consanguiniteit() const;

    // Equal in A, B and `volledig`; the certainty and the width take no part.
    bool operator==(const ClsKincodeVerwantschap &ander) const {
        return A == ander.A && B == ander.B && volledig == ander.volledig;
    }
    // A direct ancestor (B = 1) sorts as (A rounded down to even, A mod 2), anyone else as (A, B);
    // then `volledig`. So 4, 5, 4.02, 4.03 … 5.02; the empty code first.
    bool operator<(const ClsKincodeVerwantschap &ander) const;
};
