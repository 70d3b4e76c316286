// The database's calls upwards: services of higher layers that the program start installs.
#pragma once

#include "database/eMatch.h"

#include "storage/ClsMyHeritageMatchRecord.h"

#include <QString>
#include <functional>

class ClsDatabase;
class ClsPersoon;

// The database lies below the layers that know these services, so they reach it through functions
// installed once at start, before any worker thread runs; each says what holds without it.
namespace nsDatabaseHaken {

// The name of a relationship by the ancestor numbers A and B of its kin code, the person's sex,
// whether it is a full relationship and the form argument: short, or with its explanation (lang).
// Installed by the kinship layer; without it, a person's kinship text is its stored text.
using Verwantschapsnaam =
    std::function<QString(quint64 a, quint64 b, quint8 geslacht, bool volledig, qint32 vorm, bool lang)>;
void zetVerwantschapsnaam(Verwantschapsnaam functie);
const Verwantschapsnaam &verwantschapsnaam();

// The match request queue of the online matching, which keeps it inside the tree object. Installed
// by the online matching; without it nothing is queued, which is right while no matching runs.
// Queues the person and its close family (no result).
using MatchMetFamilie = std::function<void(ClsDatabase &db, quint32 persoon, eMatchAanleiding aanleiding, bool forceren)>;
// Queues one person: true when an entry was added.
using MatchPersoon = std::function<bool(ClsDatabase &db, quint32 persoon, eMatchAanleiding aanleiding,
                                        eMatchRelatie relatie, bool forceren)>;
// The 1-based position of the person's first entry, 0 when not queued.
using MatchPositie = std::function<qint32(ClsDatabase &db, quint32 persoon)>;
void zetMatchWachtrij(MatchMetFamilie metFamilie, MatchPersoon persoon, MatchPositie positie);
const MatchMetFamilie &plaatsInMatchWachtrijMetFamilie();
const MatchPersoon &plaatsInMatchWachtrij();
const MatchPositie &positieInMatchWachtrij();

// The main window forgets a person about to be deleted in its navigation histories. Installed by the
// main window; without it no history is touched.
using VerwijderUitGeschiedenis = std::function<void(const ClsPersoon &persoon)>;
void zetVerwijderUitGeschiedenis(VerwijderUitGeschiedenis functie);
const VerwijderUitGeschiedenis &verwijderUitGeschiedenis();

// The stored online match of a person: read it for a provider (person id 0 in the record when there
// is none), and delete it with its index entry and value-adds (false when none is stored). Installed
// by the online matching; without them no match is read or deleted.
using GeefMyHeritageMatch = std::function<ClsMyHeritageMatchRecord(ClsDatabase &db, quint32 persoon, qint32 provider)>;
using VerwijderMyHeritageMatch =
    std::function<bool(ClsDatabase &db, const ClsMyHeritageMatchRecord &match, bool markeerGewijzigd)>;
void zetMyHeritageMatch(GeefMyHeritageMatch geef, VerwijderMyHeritageMatch verwijder);
const GeefMyHeritageMatch &geefMyHeritageMatch();
const VerwijderMyHeritageMatch &verwijderMyHeritageMatch();

} // namespace nsDatabaseHaken
