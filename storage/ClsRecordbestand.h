// A member file of fixed-size slots, handled as bytes: the engine under every typed record file.
#pragma once

#include "storage/ClsBestandbasis.h"
#include "storage/ClsFileheader.h"
#include "storage/ClsSlotcache.h"

#include "platform/ClsStroom.h"

#include <QRecursiveMutex>
#include <atomic>
#include <memory>
#include <span>

// The result of reading a record; callers accept the record only on Gelezen.
enum class eLeesresultaat : qint32 {
    Verwijderd = 0, // slot read in full, status word not 0; the record bytes are delivered
    Gelezen = 1,    // slot read in full, status word 0
    TeHoog = 2,     // record number not below the cached count; nothing read
    Leesfout = 3,   // positioning or reading failed or came back short
};

// File layout, little endian: the 20-byte ClsFileheader, then slot n at 20 + n × L: a status word
// (4 bytes: 0 live, anything else deleted), then the S bytes of the stored record; L = S + 4.
// The record count is the number of whole slots; a trailing fragment is not counted.
//
// Memory mode keeps the whole file in one memory stream, written back only by bewaar; direct mode
// keeps one file stream open (deny-write) and reopens it only when the access changes, leaving it
// open for reading between operations. Every record operation holds the file's recursive lock.
// In direct mode single-record reads go through a bounded cache of slot blocks. It stays coherent
// because nothing else writes the file while its stream is open (the stream denies other writers):
// this object's own writes forget the block they touch before writing, and the cache is emptied
// whenever the stream is (re)opened after being closed, the file is closed, initialised or
// recounted, or the raw stream is handed out.
// While the read-only mode is on, the operations that change the file refuse every thread but the
// permitted one (false, or nothing), without logging; reading and counting stay open to all.
// Overwriting a deleted slot makes it live and lowers the header's deleted-record counter.
class ClsRecordbestand : public ClsBestandbasis {
public:
    static constexpr quint32 statusLevend = 0;
    static constexpr quint32 statusVerwijderd = 1;

    bool maakBestandAan() override;
    quint32 bestandsgrootte() override;
    void sluit() override;
    void bewaar() override;
    void zetModus(qint32 modus) override;
    void zetModusNaBewaren(qint32 modus) override;
    void initialiseer(const QString &bestandsnaam) override;

    // Opens the stream for reading (0) or writing (1); in memory mode loads the image once and then
    // serves both. The caller holds the lock, or is the worker the read-only mode admits.
    void openStroom(qint16 toegang);
    // The slot size L.
    quint32 recordlengte() const { return m_slotgrootte; }
    // The cached count of slots, deleted ones included; without the lock.
    quint32 aantalRecords() const { return m_aantal.load(); }
    // The count of whole slots in the file; 0 for a missing file.
    quint32 telRecords();
    void herlaadAantalRecords();
    // Marks the slot deleted and raises the header's deleted-record counter (again for a slot that
    // was deleted already); false for a number at or beyond the count, or when refused.
    bool verwijderRecord(quint32 n, bool markeerDirty);
    // Room for `aantal` more slots in an image held in memory, so that appends of a known number
    // do not grow it step by step (each step a copy); nothing when the file is not held in memory.
    void reserveerSlots(quint32 aantal);
    // The header's deleted-record counter.
    quint32 aantalVerwijderdeRecords();
    // Sets the counter (the restore, after packing); does not mark the file dirty.
    void zetAantalVerwijderdeRecords(quint32 waarde);

    // Reads the whole slots eerste, eerste + 1, … (at most aantal, none beyond the count) in one go
    // into uit, status words included; the number read, 0 past the end or on a read error.
    quint32 leesSlots(quint32 eerste, quint32 aantal, QByteArray &uit);

    // The open stream (for the pack of the file restore), or nullptr; and the lock it needs. Whoever
    // takes the stream may change the file through it, so the cache is emptied.
    ClsStroom *stroom() {
        m_cache.leeg();
        return m_stroom.get();
    }
    QRecursiveMutex &vergrendeling() { return m_vergrendeling; }

protected:
    ClsRecordbestand(const QString &alias, qint32 bestandsnummer, qint32 modus, quint32 opgeslagenGrootte);
    ~ClsRecordbestand();

    // The byte-level record operations behind the typed ones; the spans hold exactly S bytes.
    eLeesresultaat leesSlot(std::span<quint8> record, quint32 n);
    bool schrijfSlot(std::span<const quint8> record, quint32 n, bool markeerDirty);
    bool voegSlotToe(std::span<const quint8> record, bool markeerDirty);

private:
    qint64 slotpositie(quint32 n) const;
    // Slot n (below the count aantal) through the cache, reading its block on a miss; nullptr when
    // the read fails or comes back short.
    const quint8 *leesViaCache(quint32 n, quint32 aantal);
    // The attributes a closed file gets, by the destructor as by sluit.
    quint32 sluitattributen() const;
    void schrijfSlotBytes(std::span<const quint8> record, quint32 n, const char *statusFout,
                          const char *recordFout);
    void openVoorLezenNaFout(bool markeerDirty);
    bool isSlotVerwijderd(quint32 n);
    void verlaagAantalVerwijderd();
    void leesHeader(ClsFileheader &header);
    void schrijfHeader(const ClsFileheader &header);
    void bewaarVeilig();
    void herstelZusterbestanden();
    void snijOnvolledigRecordAf();
    void faalInitialisatie(const QString &tekst);

    const quint32 m_slotgrootte;
    std::unique_ptr<ClsStroom> m_stroom;
    bool m_stroomInGeheugen = false;
    qint16 m_toegang = 0;
    QRecursiveMutex m_vergrendeling;
    std::atomic<quint32> m_aantal{0};
    ClsSlotcache m_cache;
};
