// The file side of every index and join file: creation, crash-safe rewrite, recovery, loading.
#pragma once

#include "storage/ClsBestandbasis.h"

#include "platform/ClsStroom.h"

#include <QByteArray>
#include <QMutex>
#include <atomic>
#include <functional>
#include <memory>
#include <span>

// File layout, little endian: the 20-byte ClsFileheader (all zero), then the entries back to back,
// E bytes each; no count and no trailer. A file made by maakBestandAan is empty (0 bytes) until its
// first rewrite. The count is (size - 20) / E: a trailing fragment is no entry.
//
// The file is never patched: a rewrite writes the whole content as the "$$$" copy, makes it durable,
// moves the file aside as the "old" copy, puts the "$$$" copy in its place and deletes the "old" copy.
// So a crash leaves one whole version under the name or beside it, and initialiseer settles what is
// left: an "old" copy comes back when the file is missing or shorter than it (a rewrite stopped
// halfway), and goes otherwise; a "$$$" copy goes when the file is there and takes its place when not.
//
// Every file operation holds the file's own mutex; the entries' lock of the derived template is taken
// first wherever both are needed.
class ClsIndexbestand : public ClsBestandbasis {
public:
    bool maakBestandAan() override;
    quint32 bestandsgrootte() override;
    void zetModus(qint32 modus) override;
    // Settles the siblings a crashed rewrite left, creates the file empty when missing, makes it
    // read-only. Loads nothing and leaves the entries alone. Raises EKwendelFout when the file is
    // still missing or a sibling cannot be settled.
    void initialiseer(const QString &bestandsnaam) override;

    // Rewrites the whole file from the entries (see the derived template).
    virtual bool schrijfIndex(bool geforceerd) = 0;
    // Whether a rewrite was put off while persons were deleted and has not been made since.
    bool heeftUitgesteldeRewrite() const { return m_uitgesteld.load(); }
    // Makes the put-off rewrite; false when it fails (logged with "[FOUT]"), true when none was due.
    bool schrijfUitgesteld();

    // The file's bytes after its header as they stand on disk, a trailing fragment included; raises
    // EKwendelFout when the file cannot be read.
    QByteArray leesInhoud();
    // Those bytes as the last load found them, kept (onthoudInhoud, right after the load) for a
    // member that may hold the records of another member: only their record size tells which of
    // its entries are whole. Empty when none were kept; the next load forgets them.
    const QByteArray &inhoudBijLaden() const { return m_inhoudBijLaden; }
    void onthoudInhoud() { m_inhoudBijLaden = leesInhoud(); }
    void vergeetInhoud() { m_inhoudBijLaden.clear(); }

protected:
    ClsIndexbestand(const QString &alias, qint32 bestandsnummer, qint32 modus, quint32 recordgrootte);
    ~ClsIndexbestand();

    enum class eSchrijfbesluit { Geweigerd, Klaar, Schrijven };
    // Whether a rewrite is refused (read-only mode, another thread), needs no writing now (memory mode
    // and not forced, or put off while persons are deleted: then the file counts as dirty), or is due.
    eSchrijfbesluit besluitSchrijven(bool geforceerd);
    // The rewrite with the entries' bytes (n × E). True when the new content is in place; false, with a
    // "[FOUT]" line and the file unchanged, when the new file cannot be made or swapped in; raises
    // EKwendelFout, with the file unchanged, when the header or the entries cannot be written in full.
    bool schrijfBestand(std::span<const quint8> records);
    // The number of whole entries in the file (by its size; 0 for a missing file).
    quint32 aantalInBestand();
    // Reads the first `aantal` entries in blocks of whole entries, handing each block on in file order;
    // raises EKwendelFout when the file cannot be opened or holds fewer bytes than that.
    void leesBestand(quint32 aantal, const std::function<void(std::span<const quint8>)> &verwerk);
    // Releases a stream that is still held and makes the file read-only; false when none was held.
    bool sluitStroom();

private:
    bool mislukt(const QString &reden);
    bool ruimOp(const QString &kopie);
    void herstelZusterbestanden();
    void faalInitialisatie(const QString &tekst);

    const quint32 m_recordgrootte;
    QMutex m_bestandsslot;
    // Held only while the file is being read or rewritten.
    std::unique_ptr<ClsStroom> m_stroom;
    std::atomic<bool> m_uitgesteld{false};
    QByteArray m_inhoudBijLaden;
    std::atomic<bool> m_uitgesteldGeforceerd{false};
};
