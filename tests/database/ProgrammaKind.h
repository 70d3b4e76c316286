// This test program started again in one role of a crash or race test: it works on a tree as the
// program would, until it is killed or its work is done.
#pragma once

#include "support/ClsProgrammaKind.h"

class ProgrammaKind : public ClsProgrammaKind {
public:
    // The roles (each a test of its own, skipped in the normal run; see ProgrammaKind.cpp):
    // "houdopen"   opens the tree, adds person 42 without saving, signals, waits;
    // "bewaar"     opens the tree, adds person 42 with a birth-index entry, saves, signals, waits;
    // "uitpakken"  opens the tree and signals when the birth index has been created by the unpacking,
    //              before its bytes are written, and waits there;
    // "aanmaken"   creates the tree and signals at the same point of its creation, and waits there;
    // "bewaarlus"  opens the tree and saves in a loop, a new person before each save, until `stop`
    //              appears in its folder; ends with 0 when every save succeeded, counting them in "aantal";
    // "batchlus"   opens the tree and runs batches of edits from the number in its file "start" on, each
    //              saved and its number then appended to "bewaard", until it is killed.
    // "opensluitlus" opens and closes the tree in a loop until `stop` appears, signalling after the
    //              first close; ends with 0 when it opened the tree at least once.
    ProgrammaKind(const QString &rol, const QString &stamboom, const QString &map, qint32 modus = 1)
        : ClsProgrammaKind(QStringLiteral("ProgrammaKind.Rol"), rol, stamboom, map, modus) {}
};
