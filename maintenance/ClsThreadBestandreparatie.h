// The file check and repair of the open tree on a worker thread: fourteen checks one after another,
// each mending what cannot be right in one part of the member files.
#pragma once

#include "maintenance/ClsOnderhoudsthread.h"

#include <QString>
#include <functional>
#include <set>

#include "storage/Indexbestanden.h"
#include "storage/Recordbestanden.h"

class ClsDatabase;
class ClsBestandMetTekstrecords;
namespace nsIndexVergelijken {
struct ClsUitkomst;
}

class ClsThreadBestandreparatie final : public ClsOnderhoudsthread {
public:
    // Created suspended; once it runs it is the thread the read-only mode lets through. The owner may
    // be null (the self-test): then it reports nothing but its log lines.
    ClsThreadBestandreparatie(ClsDatabase &db, IBestandherstelEigenaar *eigenaar);
    ~ClsThreadBestandreparatie() override;

    // The checks, in the order of a run (public so that each can be tried on its own tree).
    void controleerPersonen();
    void controleerGeboorten();
    void controleerRelaties();
    void controleerOverlijdens();
    void controleerMateriaal();
    void controleerMateriaalkoppelingen();
    void controleerKoppelingen();
    void controleerMatches();
    void controleerMatchValues();
    void controleerGroepkoppelingen();
    void controleerCondities();
    void controleerHoofdlettergevoeligheid();
    void controleerNietBiologischeOuderKindrelaties();
    void controleerBiologischeOuderKindrelaties();

    // The file's path below the media folder (as "\folder\name"), found depth first in name order
    // from `map` (relative to the media folder, "/" separated); empty when absent or when stopped.
    QString zoekBestandInMap(const QString &basis, const QString &map, const QString &naam) const;

protected:
    void Execute() override;

private:
    void voerChecksUit();
    // The common start of a check: its caption and its bar at 0 of `maximum`.
    void begin(const char *titel, qint32 maximum);
    void stap();
    void log(const QString &regel);
    // Runs the work with the whole database in memory mode, so that many changes do not rewrite a
    // file each; the old mode comes back (saving first) on every path.
    void inGeheugenmodus(const std::function<void()> &werk);
    // The record-file check of births, deaths, matches and value-adds: a live record whose person
    // is gone gets the deleted status and its entries leave the index; the count.
    template <typename R, typename I, typename C>
    quint32 verwijderVerweesd(ClsBestandMetDatarecords<R> &bestand, ClsBestandMetIndexrecords<I, C> &index);
    // Logs what the judgement of an index with the live records of its file did.
    void meldOordeel(const nsIndexVergelijken::ClsUitkomst &uit, const char *woord);
    // Takes out (and writes) the entries that name one of the slots.
    template <typename I, typename C>
    void verwijderIngangenVan(ClsBestandMetIndexrecords<I, C> &index, const std::set<quint32> &plekken);
    // Beside check 12 (ClsThreadBestandreparatieTeksten.cpp): every torn text table is packed to
    // what its load accepted, a text at the top of the id range moves below it with what names it,
    // and every text id a record holds that its table lacks is cleared.
    void herstelTeksttabellen();
    void wisLozeTekstverwijzingen(ClsBestandMetTekstrecords &tabel);
    // Check 3's judgement of one relation record: its id is 0, a partner it names is not listed, or
    // it names no partner and no link carries its id (`gekoppeld`).
    bool isVerweesdeRelatie(const ClsRelatieRecord &relatie, const std::set<quint32> &gekoppeld);
    std::set<quint32> relatieIdsInKoppelingen();
    // The child link (as stored) gets a relation id of its own, in both directions; false when the database refused.
    bool geefEigenRelatieId(ClsKoppelingRecord kind);

    ClsDatabase &m_db;
    qint32 m_maxStap = 0;
    qint32 m_positieStap = 0;
};
