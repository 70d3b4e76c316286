// What packing and unpacking use of a tree: its header record, person count, sizes and flags.
#pragma once

#include "database/ClsDatabaseHeader.h"

#include "foundation/nsStamboomBestand.h"

// ClsDatabase implements it; tests pack and unpack through small stand-ins.
class IPakDatabase : public IStamboomDatabase {
public:
    // The header record written at the start of the container; unpacking reads into it.
    virtual ClsDatabaseHeader &kopregel() = 0;
    // The number of persons in the in-memory person list.
    virtual quint32 aantalPersonen() const = 0;
    // What the member files report as their sizes, plus the properties file's length on disk, summed
    // in 64 bits. Raises EKwendelFout when the properties file cannot be opened.
    virtual quint64 totaleBestandsgrootte() = 0;
    // Unpacking clears the tree's changed flag.
    virtual void wisGewijzigdVlag() = 0;
    // The tree's name and the extension of its file (with the dot), for the window's caption.
    virtual QString naamVanStamboom() const = 0;
    virtual QString extensieVanStamboom() const = 0;
};
