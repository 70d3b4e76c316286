// The database's calls upwards: services of higher layers that the program start installs.
#pragma once

#include "database/eMatch.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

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
// Nothing is queued, and no request built, while the tree's `matchenAan` is off.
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

// The selection of one group as the group upkeep needs it: the group's rules, loaded when it is made.
class IGroepSelectie {
public:
    virtual ~IGroepSelectie() = default;
    // Whether the person satisfies every rule condition (true without conditions).
    virtual bool voldoet(const ClsPersoon &persoon) = 0;
    // Whether any rule condition tests a field that depends on other persons (a relation field).
    virtual bool gebruiktRelatieveld() const = 0;
};
// Makes the selection of the group. Installed by the selection rules; without it the group upkeep
// judges a selection group without conditions itself and sets one with conditions outdated.
using Groepselectie = std::function<std::unique_ptr<IGroepSelectie>(ClsDatabase &db, quint32 groepId)>;
void zetGroepselectie(Groepselectie functie);
const Groepselectie &groepselectie();

// The text test of the selection rules: whether the value satisfies the criterion under the operator
// code and the options case-sensitive and whole words. Installed by the selection rules; without it
// every group with a criterion text counts as touched by a changed text.
using VergelijkTekst = std::function<bool(const QString &waarde, const QString &criterium, qint32 operatorCode,
                                          bool hoofdlettergevoelig, bool heleWoorden)>;
void zetVergelijkTekst(VergelijkTekst functie);
const VergelijkTekst &vergelijkTekst();

// Forces a stop on every running group-member listing: before a person is deleted and before the
// member files change mode. Installed by the selection rules; without it nothing is stopped.
using StopGroepsleden = std::function<void()>;
void zetStopGroepsleden(StopGroepsleden functie);
const StopGroepsleden &stopGroepsleden();

} // namespace nsDatabaseHaken
