// The file restore of the open tree on a worker thread: in advice mode it only measures the member
// files against the pack thresholds; in full mode it packs them and rebuilds what refers to records
// by position.
#pragma once

#include "maintenance/ClsOnderhoudsthread.h"

#include "database/ClsLijstenKopie.h"

#include "storage/ClsBestandherstel.h"
#include "storage/Recordbestanden.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class ClsDatabase;
class ClsBestandMetTekstrecords;
namespace nsIndexVergelijken {
struct ClsUitkomst;
}

class ClsThreadBestandherstel final : public ClsOnderhoudsthread,
                                      private IHerstelVoortgang,
                                      private IHerstelLog,
                                      private IHerstelStop {
public:
    // Created suspended; the new thread becomes the one the read-only mode lets through. The owner
    // may be null (the advice run, the self-test).
    ClsThreadBestandherstel(ClsDatabase &db, bool alleenAdvies, IBestandherstelEigenaar *eigenaar);
    ~ClsThreadBestandherstel() override;

    const bool alleenAdvies;
    // Set by any step that finds a table at the pack thresholds.
    bool packAdvies() const { return m_kern.packGeadviseerd; }

    // Asked to stop, or the advice is known.
    bool moetStoppen() const;

    // For tests: called on the worker inside each walk of the text pass, where a test can hold the
    // worker while the main thread changes the tree.
    static inline std::function<void(ClsThreadBestandherstel &)> inDeTekstwalk;

protected:
    void Execute() override;

private:
    void voerStappenUit();

    // The steps, in the order of a run.
    void herstelPersonen();
    void herstelGeboorten();
    void herstelOverlijdens();
    void herstelRelaties();
    void herstelGroepen();
    void herstelCondities();
    void herstelKoppelingen();
    void herstelFeiten();
    void herstelMateriaal();
    void herstelMatches();
    void herstelMatchValues();
    void herstelTeksten();
    void herstelTekstbestand(ClsBestandMetTekstrecords &tabel);
    void packTekstbestand(ClsBestandMetTekstrecords &tabel);

    // The shared course of a record-file step: status, bar, decision and pack. The image, or null when
    // the step ends there.
    std::unique_ptr<ClsPackResultaat> begin(ClsRecordbestand &bestand, const char *status, const char *woord,
                                            qint32 factor, const char *slot = ".");
    // Whether the file was packed and its index rebuilt from the packed image.
    template <typename R, typename I, typename C, typename Maak, typename Na>
    bool indexStap(ClsBestandMetDatarecords<R> &bestand, ClsBestandMetIndexrecords<I, C> &index, const char *status,
                   const char *woord, const char *eof, qint32 factor, Maak maak, Na na);
    // Before a file is packed: its index is judged with its live records (full mode only).
    void vergelijkIndex(nsIndexVergelijken::ClsUitkomst (*vergelijk)(ClsDatabase &), const char *woord);
    // Deletes the live records that no join names (full mode only: the advice run writes nothing).
    template <typename R, typename J> void verwijderOngekoppeld(ClsBestandMetDatarecords<R> &bestand,
                                                                const J &joins, qint32 soort);

    // Reporting to the owner; the bar calls go out only when a bar moves.
    void schrijfLogtekst(const QString &tekst) override;
    void toonVoortgang(qint32 maximum, qint32 positie) override { toonStapvoortgang(maximum, positie); }
    bool isGestopt() const override { return Terminated(); }

    ClsDatabase &m_db;
    ClsBestandherstel m_kern;
    // The advice run reads the lists from its own copy, taken on the main thread when it is created:
    // the user may change the tree while it runs. The full run holds the tree (read-only mode) and
    // reads the lists themselves, which it rebuilds.
    std::optional<ClsLijstenKopie> m_lijsten;
};
