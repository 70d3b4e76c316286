// The match request queue as the record operations see it: forwarded to the online matching's hooks.
#include "database/ClsDatabase.h"

#include "database/nsDatabaseHaken.h"

void ClsDatabase::plaatsInMatchWachtrijMetFamilie(quint32 persoon, eMatchAanleiding aanleiding,
                                                  bool forceren) {
    // With no hook set the request is dropped silently; the void return gives the caller no sign
    // of it.
    if (const auto &haak = nsDatabaseHaken::plaatsInMatchWachtrijMetFamilie())
        haak(*this, persoon, aanleiding, forceren);
}

bool ClsDatabase::plaatsInMatchWachtrij(quint32 persoon, eMatchAanleiding aanleiding, eMatchRelatie relatie,
                                        bool forceren) {
    const auto &haak = nsDatabaseHaken::plaatsInMatchWachtrij();
    // False also covers an unset hook, so a caller cannot tell that case from a hook that itself
    // answered false.
    return haak ? haak(*this, persoon, aanleiding, relatie, forceren) : false;
}

qint32 ClsDatabase::positieInMatchWachtrij(quint32 persoon) {
    const auto &haak = nsDatabaseHaken::positieInMatchWachtrij();
    // An unset hook gives 0, the same as a hook returning 0.
    return haak ? haak(*this, persoon) : 0;
}
