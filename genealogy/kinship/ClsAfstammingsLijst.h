// The line of descent from a person up to the ancestor with one ancestor number, with every person
// on the way.
#pragma once

#include <QtGlobal>
#include <vector>

class ClsOudersGeheugen;

struct ClsAfstammingsLijst {
    // Builds the line at once over the open tree's biological parent links; with no start person or
    // no open tree it stays empty. Numbers of 63 generations or more are not supported (the line
    // holds the start person alone). `geheugen` may share the parent links of one computation.
    explicit ClsAfstammingsLijst(quint32 startpersoon = 0, quint64 doelnummer = 1, ClsOudersGeheugen *geheugen = nullptr);

    std::vector<quint32> personen; // the start person first, then up the line
    std::vector<quint64> nummers;  // their ancestor numbers seen from the start person
    quint32 startpersoon = 0;
    quint64 doelnummer = 1;
    std::vector<quint64> zekerheden; // the least certain link from the start person to each

    // The line reached the ancestor (a missing parent ends it early).
    bool isVolledig() const { return !nummers.empty() && nummers.back() == doelnummer; }
};
