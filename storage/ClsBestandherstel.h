// The core of the file restore: deciding and packing record files, renumbering conditions and
// dropping broken joins, hosted by the restore and repair threads through injected interfaces.
#pragma once

#include "storage/ClsPackResultaat.h"
#include "storage/ClsRecordbestand.h"
#include "storage/IBestandherstel.h"

#include <QString>
#include <memory>
#include <span>

// Runs on the host's thread. In check-only mode (the background check after every open) it only
// decides whether a pack is advisable and changes nothing; the full restore packs, and runs only
// while the read-only mode reserves the member files for the host's thread.
class ClsBestandherstel {
public:
    // PackMinimum and PackFactor are taken from the program settings now.
    ClsBestandherstel(bool alleenControleren, IHerstelVoortgang &voortgang, IHerstelLog &log,
                      IHerstelStop &stop);

    // True: no pack needed. False: a pack is due, and packGeadviseerd is set. A file without deleted
    // records never needs one; in a full restore (or when forced) every other file does; in
    // check-only mode only one with more than PackMinimum deleted records that make at least
    // PackFactor percent of its slots. Logs "Bestandsherstel <alias>: geen pack, want ..." when no
    // pack is needed.
    bool geenPackNodig(bool forceer, ClsRecordbestand &bestand);

    // Writes a new file of the live slots as the "$$$" copy, swaps it in crash-safely (a crash at
    // any point leaves the old file or the new one for the next initialisation) and returns the
    // packed image. The header keeps its deleted-record counter until the caller resets it after
    // rebuilding. Raises EKwendelFout, with the file unchanged on disk, for a short file ("Onverwachte
    // eof tijdens herstel van "), a stop request during the copy ("Bestandsherstel is onderbroken: ")
    // and a failed swap ("Kan bestand niet hernoemen: ", "Kan .bak bestand niet verwijderen: ").
    std::unique_ptr<ClsPackResultaat> pack(ClsRecordbestand &bestand);

    // The check after an open: decides for each record file in turn (the restore's order) and stops
    // at the first that needs a pack, or at a stop request. Packs nothing. The result is
    // packGeadviseerd: then the user is advised to clean up the tree.
    bool controleerRecordbestanden(std::span<ClsRecordbestand *const> bestanden);

    const bool alleenControleren;
    bool packGeadviseerd = false;
    QString logtekst;
    qint32 voortgangMaximum = 0;
    qint32 voortgangPositie = 0;

protected:
    void schrijfLogtekst(const QString &tekst);
    void toonVoortgang();
    bool moetStoppen() const;

    IHerstelVoortgang &m_voortgang;
    IHerstelLog &m_log;
    IHerstelStop &m_stop;

private:
    QByteArray pakSlots(ClsRecordbestand &bestand, quint32 aantal);
    void wisselIn(ClsRecordbestand &bestand, const QByteArray &bytes);

    const qint32 m_packMinimum;
    const qint32 m_packFactor;
};
