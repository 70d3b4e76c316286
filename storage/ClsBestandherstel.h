// The core of the file restore: deciding and packing record files, renumbering conditions and
// dropping broken joins, hosted by the restore and repair threads through injected interfaces.
#pragma once

#include "storage/ClsPackResultaat.h"
#include "storage/IBestandherstel.h"
#include "storage/Indexbestanden.h"
#include "storage/Recordbestanden.h"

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

    // The condition step of a full restore: when the file needs a pack, packs it, rebuilds the
    // condition index from the packed file (group id, record number), writes every condition whose
    // own record number no longer matches its slot back with the right number, resets the deleted-
    // record counter and rewrites the index in key order (conditions of one group in record order).
    // Nothing in check-only mode. Raises EKwendelFout as pack does, and "Pack condities: onverwachte
    // eof." for a packed image that ends early.
    void herstelCondities(ClsBestandMetDatarecords<ClsConditieRecord> &bestand,
                          ClsSleutelIndexbestand &index);

    // The check of one link file in a full restore: every entry without its reverse entry, or with an
    // end whose object is gone (einden), is removed together with its reverse entry, with the line
    // "Bestandsherstel <alias>: record verwijderd"; the file is rewritten once at the end when
    // anything was removed. The array is put in join order first, so that the lookups find what
    // they look for; no entry is skipped, also when the end test removes entries of a missing group.
    template <Indexrecord T>
    void controleerKoppelingen(ClsBestandMetJoinrecords<T> &bestand, IHerstelEinden &einden);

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
    template <Indexrecord T> static T recordOp(const ClsBestandMetJoinrecords<T> &bestand, quint32 positie) {
        return bestand.leesRecords([&](std::span<const T> records) { return records[positie]; });
    }
    QByteArray pakSlots(ClsRecordbestand &bestand, quint32 aantal);
    void wisselIn(ClsRecordbestand &bestand, const QByteArray &bytes);

    const qint32 m_packMinimum;
    const qint32 m_packFactor;
};

template <Indexrecord T>
void ClsBestandherstel::controleerKoppelingen(ClsBestandMetJoinrecords<T> &bestand, IHerstelEinden &einden) {
    voortgangMaximum = qint32(bestand.aantal());
    voortgangPositie = 0;
    toonVoortgang();
    if (bestand.aantal() == 0)
        return;
    // Loading keeps the file's order; the reverse lookups and the removal search in join order.
    bestand.sorteer();
    bool verwijderd = false;
    quint32 positie = 0;
    while (positie < bestand.aantal()) {
        voortgangPositie = qint32(positie);
        toonVoortgang();
        const quint32 aantal = bestand.aantal();
        const T kopie = recordOp(bestand, positie);
        T omgekeerd = kopie;
        omgekeerd.draaiOm();
        const bool heel = bestand.zoekPositie(omgekeerd) >= 0 &&
                          einden.bestaatGekoppeldRecord(kopie.soort1, kopie.id1) &&
                          einden.bestaatGekoppeldRecord(kopie.soort2, kopie.id2);
        if (!heel) {
            schrijfLogtekst(QStringLiteral("Bestandsherstel ") + bestand.alias +
                            QStringLiteral(": record verwijderd"));
            bestand.verwijderIndexrecord(kopie);
            verwijderd = true;
        }
        // Whatever left the array moved later entries into this position: it is examined again.
        // When nothing left (a sound entry, or a removal that took nothing out) the walk moves on.
        if (bestand.aantal() == aantal)
            ++positie;
    }
    if (verwijderd)
        bestand.schrijfIndex(false);
}
