// The stream and the record operations of a record file; the lifecycle is in ClsRecordbestandLevensloop.cpp.
#include "storage/ClsRecordbestand.h"

#include "storage/AlleenLezenModus.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsGeheugenStroom.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <QVarLengthArray>
#include <QtEndian>
#include <algorithm>
#include <mutex>

namespace {
using Slot = QVarLengthArray<quint8, 256>;

QString getal(quint32 n) {
    return QString::number(n);
}
} // namespace

// The extra 4 bytes are the status word: a record of 144 bytes gets slots of 148. The slot size is
// declared before the cache in the class, so it is already set when the cache is built from it.
ClsRecordbestand::ClsRecordbestand(const QString &alias, qint32 bestandsnummer, qint32 modus,
                                   quint32 opgeslagenGrootte)
    : ClsBestandbasis(alias, bestandsnummer, modus), m_slotgrootte(opgeslagenGrootte + 4),
      m_cache(m_slotgrootte) {
}

// The number is widened before the multiplication, which in 32 bits would wrap for large files.
// With slots of 148 bytes, slot 2 starts at 20 + 2 × 148 = 316.
qint64 ClsRecordbestand::slotpositie(quint32 n) const {
    return ClsFileheader::grootte + qint64(n) * m_slotgrootte;
}

void ClsRecordbestand::openStroom(qint16 toegang) {
    const bool inGeheugen = modus == geheugenModus;
    if (m_stroom && m_stroomInGeheugen == inGeheugen && (inGeheugen || m_toegang == toegang))
        return;
    // Only this object's own access switch keeps the cache (its writes forget what they touch); a
    // file that was closed, or held in the other mode, may have changed meanwhile.
    if (!m_stroom || m_stroomInGeheugen != inGeheugen)
        m_cache.leeg();
    // From here until a new stream is assigned there is none. If opening fails, m_stroom stays
    // null, so the next call tries again and starts with an empty cache.
    m_stroom.reset();
    if (inGeheugen) {
        // A failed load keeps no image, so that no empty image can ever be saved over the file.
        auto beeld = std::make_unique<ClsGeheugenStroom>();
        beeld->laadUitBestand(bestandsnaam);
        m_stroom = std::move(beeld);
        m_stroomInGeheugen = true;
        return;
    }
    const bool schrijven = toegang == 1;
    try {
        // The attributes come before the opening, since Windows refuses to open a read-only file
        // for writing. Back in reading mode the file is protected again, with the archive mark if
        // it is dirty.
        nsBestand::zetAttributen(bestandsnaam, schrijven    ? FILE_ATTRIBUTE_NORMAL
                                               : dirty == 1 ? FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY
                                                            : FILE_ATTRIBUTE_READONLY);
        m_stroom =
            nsBestandssysteem::openStroom(bestandsnaam, schrijven ? eToegang::Schrijven : eToegang::Lezen,
                                          eDelen::Lezers, eAanmaak::Bestaand);
    } catch (const EKwendelFout &) {
        const QString map = nsBestand::bovenliggendeMap(nsBestand::bovenliggendeMap(bestandsnaam));
        throw EKwendelFout(nsBestand::redenNietTeOpenen(bestandsnaam, alias, map), eFoutsoort::InvoerUitvoer);
    }
    m_stroomInGeheugen = false;
    m_toegang = toegang;
}

void ClsRecordbestand::reserveerSlots(quint32 aantal) {
    std::lock_guard slot(m_vergrendeling);
    if (!m_stroom || !m_stroomInGeheugen)
        return;
    auto &beeld = static_cast<ClsGeheugenStroom &>(*m_stroom).inhoud();
    // The size is that of the whole image, header included, once the extra slots are in. Only
    // capacity is reserved: the size of the image and the record count stay as they are.
    beeld.reserve(std::max<qint64>(beeld.size(), slotpositie(m_aantal.load() + aantal)));
}

quint32 ClsRecordbestand::telRecords() {
    // Counting only reads: the read-only mode does not stop it, so no cached count is ever 0 by refusal.
    std::lock_guard slot(m_vergrendeling);
    if (!nsBestandssysteem::bestaatBestand(bestandsnaam))
        return 0;
    openStroom(0);
    // The position at the end is the size. With slots of 148 bytes, a size of 514 gives (514 - 20)
    // / 148 = 3 records, and the remaining 50 bytes are ignored.
    const qint64 grootte = m_stroom->zoek(0, eZoekVanaf::Eind);
    if (grootte < 0)
        throw EKwendelFout(QStringLiteral("Kan grootte niet bepalen van ") + alias,
                           eFoutsoort::InvoerUitvoer);
    // Truncates toward zero, so a file shorter than its header counts 0.
    return static_cast<quint32>((grootte - ClsFileheader::grootte) / qint64(m_slotgrootte));
}

eLeesresultaat ClsRecordbestand::leesSlot(std::span<quint8> record, quint32 n) {
    std::lock_guard slot(m_vergrendeling);
    openStroom(0);
    // The bound is the cached count, not the file size, so a slot counts as present only once
    // voegSlotToe or a recount has raised that count.
    const quint32 aantal = m_aantal.load();
    if (n >= aantal) {
        if (uitgebreidLoggen)
            TFrmLog::Log(QStringLiteral("Recordnummer te hoog bij lezen uit ") + alias +
                         QStringLiteral(" (lees record ") + getal(n) + QStringLiteral(", aantal ") +
                         getal(aantal) + QStringLiteral(")"));
        return eLeesresultaat::TeHoog;
    }
    Slot buffer;
    const quint8 *bytes = nullptr;
    // An image in memory is read directly, as a cache would only hold a second copy of it.
    if (m_stroomInGeheugen) {
        buffer.resize(m_slotgrootte);
        if (m_stroom->zoek(slotpositie(n)) >= 0 &&
            m_stroom->lees(buffer.data(), m_slotgrootte) == m_slotgrootte)
            bytes = buffer.data();
    } else {
        // The result points into the cache, not into the local buffer. It is copied out below
        // while the lock is still held, before another call can change the cache.
        bytes = leesViaCache(n, aantal);
    }
    if (!bytes)
        return eLeesresultaat::Leesfout;
    // Skips the status word and fills the caller's span, which must have room for the whole
    // record. A deleted record is delivered too; only the result tells the difference.
    std::copy(bytes + 4, bytes + m_slotgrootte, record.begin());
    return qFromLittleEndian<quint32>(bytes) == statusLevend ? eLeesresultaat::Gelezen
                                                             : eLeesresultaat::Verwijderd;
}

const quint8 *ClsRecordbestand::leesViaCache(quint32 n, quint32 aantal) {
    if (const quint8 *bytes = m_cache.slot(n))
        return bytes;
    // One read for the block, cut at the count: slots past it are no records yet.
    const quint32 eerste = m_cache.blokbegin(n);
    // The subtraction cannot wrap, because the block starts at or before n and n is below the
    // count. If a block of 10 slots starts at 20 and the count is 25, 5 slots are read.
    QByteArray blok(qsizetype(qMin(m_cache.slotsPerBlok(), aantal - eerste)) * m_slotgrootte,
                    Qt::Uninitialized);
    if (m_stroom->zoek(slotpositie(eerste)) < 0)
        return nullptr;
    const qint64 gelezen = m_stroom->lees(blok.data(), blok.size());
    // A short read will do as long as slot n itself is complete: for slot 23 in a block from 20,
    // four whole slots must have arrived.
    if (gelezen < qint64(n - eerste + 1) * m_slotgrootte)
        return nullptr;
    // The buffer was allocated uninitialised, so the part that was not read is cut off before the
    // cache gets it.
    blok.truncate(qsizetype(gelezen));
    m_cache.leg(eerste, std::move(blok));
    return m_cache.slot(n);
}

void ClsRecordbestand::herlaadAantalRecords() {
    std::lock_guard slot(m_vergrendeling);
    // A recount follows a change made past the record operations (the pack).
    m_cache.leeg();
    // telRecords takes the same lock again, which works because the mutex is recursive.
    m_aantal.store(telRecords());
}

quint32 ClsRecordbestand::leesSlots(quint32 eerste, quint32 aantal, QByteArray &uit) {
    std::lock_guard slot(m_vergrendeling);
    openStroom(0);
    const quint32 telling = m_aantal.load();
    // The comparison comes first, since the unsigned subtraction would wrap for a start past the
    // count. With 25 records, a request for 10 from 20 gives 5, and one from 25 gives 0.
    const quint32 n = eerste < telling ? qMin(aantal, telling - eerste) : 0;
    uit.resize(qsizetype(n) * m_slotgrootte);
    if (n == 0 || m_stroom->zoek(slotpositie(eerste)) < 0) {
        uit.clear();
        return 0;
    }
    // A short read (the file shrank) still delivers the whole slots it holds.
    const qint64 gelezen = m_stroom->lees(uit.data(), uit.size());
    // A failed read (negative) gives 0, and a partial slot at the end is dropped by the division.
    const quint32 heel = gelezen > 0 ? quint32(gelezen / m_slotgrootte) : 0;
    uit.resize(qsizetype(heel) * m_slotgrootte);
    return heel;
}

void ClsRecordbestand::openVoorLezenNaFout(bool markeerDirty) {
    // Set before the reopening, because openStroom chooses the file attributes by dirty. The
    // failed write may already have changed part of the slot.
    zetDirty(markeerDirty);
    openStroom(0);
}

void ClsRecordbestand::schrijfSlotBytes(std::span<const quint8> record, quint32 n, const char *statusFout,
                                        const char *recordFout) {
    // The stream must already be open for writing. The status is always set to live, so this
    // serves new records and overwritten ones alike.
    Slot bytes(m_slotgrootte);
    qToLittleEndian<quint32>(statusLevend, bytes.data());
    std::copy(record.begin(), record.end(), bytes.begin() + 4);
    // One write: a short count still tells whether the status word or the record fell short.
    const qint64 geschreven =
        m_stroom->zoek(slotpositie(n)) < 0 ? -1 : m_stroom->schrijf(bytes.data(), m_slotgrootte);
    // A failed positioning (-1) ends here too; from 4 bytes on the status word is complete and the
    // second message applies.
    if (geschreven < 4)
        throw EKwendelFout(QString::fromUtf8(statusFout) + alias, eFoutsoort::InvoerUitvoer);
    if (geschreven < m_slotgrootte)
        throw EKwendelFout(QString::fromUtf8(recordFout) + alias, eFoutsoort::InvoerUitvoer);
}

bool ClsRecordbestand::schrijfSlot(std::span<const quint8> record, quint32 n, bool markeerDirty) {
    std::lock_guard slot(m_vergrendeling);
    if (nsAlleenLezen::weigertHuidigeThread())
        return false;
    const quint32 aantal = m_aantal.load();
    if (n >= aantal) {
        if (uitgebreidLoggen)
            TFrmLog::Log(QStringLiteral("Recordnummer te hoog bij schrijven naar ") + alias +
                         QStringLiteral(" (schrijf record ") + getal(n) + QStringLiteral(", aantal ") +
                         getal(aantal) + QStringLiteral(")"));
        return false;
    }
    // Done before the write, so that even a write that fails halfway leaves no old bytes in the
    // cache.
    m_cache.vergeet(n);
    // A deleted slot that becomes live again no longer counts among the deleted ones.
    const bool wasVerwijderd = isSlotVerwijderd(n);
    openStroom(1);
    if (uitgebreidLoggen)
        TFrmLog::Log(alias + QStringLiteral(": write #") + getal(n));
    try {
        schrijfSlotBytes(record, n, "Kan recordinformatie niet schrijven naar ",
                         "Kan record niet schrijven naar  ");
        // Only after the slot has been written in full, so a failed write leaves the counter
        // alone.
        if (wasVerwijderd)
            verlaagAantalVerwijderd();
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(fout.bericht());
        openVoorLezenNaFout(markeerDirty);
        throw;
    }
    zetDirty(markeerDirty);
    // verlaagAantalVerwijderd may leave the stream open for reading or for writing; this ends in
    // reading either way.
    openStroom(0);
    return true;
}

bool ClsRecordbestand::isSlotVerwijderd(quint32 n) {
    openStroom(0);
    quint8 status[4];
    // A status that cannot be read is left to the write, which reports the failure.
    return m_stroom->zoek(slotpositie(n)) >= 0 && m_stroom->lees(status, 4) == 4 &&
           qFromLittleEndian<quint32>(status) != statusLevend;
}

void ClsRecordbestand::verlaagAantalVerwijderd() {
    openStroom(0);
    ClsFileheader header;
    leesHeader(header);
    // Keeps the unsigned counter from wrapping to 4294967295 when it is already 0.
    if (header.aantalVerwijderd == 0)
        return;
    --header.aantalVerwijderd;
    openStroom(1);
    schrijfHeader(header);
}

bool ClsRecordbestand::voegSlotToe(std::span<const quint8> record, bool markeerDirty) {
    std::lock_guard slot(m_vergrendeling);
    if (nsAlleenLezen::weigertHuidigeThread())
        return false;
    // The new slot may belong to a block that was cached when the count was lower, and thus cut
    // short before it. Forgetting the block makes the next read fetch it again with the new slot.
    m_cache.vergeet(m_aantal.load());
    openStroom(1);
    if (uitgebreidLoggen)
        TFrmLog::Log(alias + QStringLiteral(": voegNieuwRecordToeAanHetEindeVanHetDatabestand"));
    try {
        // At the slot after the last whole one, not at the end of the stream: a fragment that a
        // failed append left behind is overwritten instead of shifting every later record.
        schrijfSlotBytes(record, m_aantal.load(), "Kan recordinformatie niet toevoegen aan ",
                         "Kan record niet toevoegen aan ");
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(fout.bericht());
        openVoorLezenNaFout(markeerDirty);
        throw;
    }
    // Raised only after a complete write, so aantalRecords, which takes no lock, does not count a
    // half-written slot. After a failure the next append uses the same position.
    m_aantal.fetch_add(1);
    zetDirty(markeerDirty);
    openStroom(0);
    return true;
}

void ClsRecordbestand::leesHeader(ClsFileheader &header) {
    std::array<quint8, ClsFileheader::grootte> bytes{};
    // The stream must be open for reading. A header that comes back short is reported as damage,
    // whereas a failed write of it is an input/output error.
    if (m_stroom->zoek(0) < 0 || m_stroom->lees(bytes.data(), bytes.size()) != ClsFileheader::grootte)
        throw EKwendelFout(QStringLiteral("Kan fileheader niet lezen in ") + alias, eFoutsoort::Beschadigd);
    header.leesVan(bytes);
}

void ClsRecordbestand::schrijfHeader(const ClsFileheader &header) {
    std::array<quint8, ClsFileheader::grootte> bytes{};
    header.schrijfNaar(bytes);
    if (m_stroom->zoek(0) < 0 || m_stroom->schrijf(bytes.data(), bytes.size()) != ClsFileheader::grootte)
        throw EKwendelFout(QStringLiteral("Kan fileheader niet schrijven in ") + alias,
                           eFoutsoort::InvoerUitvoer);
}

bool ClsRecordbestand::verwijderRecord(quint32 n, bool markeerDirty) {
    std::lock_guard slot(m_vergrendeling);
    if (nsAlleenLezen::weigertHuidigeThread())
        return false;
    if (n >= m_aantal.load())
        return false;
    m_cache.vergeet(n);
    openStroom(1);
    if (uitgebreidLoggen)
        TFrmLog::Log(alias + QStringLiteral(": delete #") + getal(n));
    // Returns the stream to reading and adds the alias to the message if that fails. Inside the
    // catch block below, such an error replaces the first one, which has been logged by then.
    const auto heropen = [&] {
        try {
            openStroom(0);
        } catch (const EKwendelFout &fout) {
            const QString tekst = fout.bericht() + QStringLiteral(" in ") + alias;
            TFrmLog::Log(tekst);
            throw EKwendelFout(tekst, fout.soort());
        }
    };
    try {
        quint8 status[4];
        qToLittleEndian<quint32>(statusVerwijderd, status);
        // Only the status word is overwritten. The record bytes stay, the count does not change
        // and the other records keep their numbers.
        if (m_stroom->zoek(slotpositie(n)) < 0 || m_stroom->schrijf(status, 4) != 4)
            throw EKwendelFout(QStringLiteral("Kan record niet verwijderen in ") + alias,
                               eFoutsoort::InvoerUitvoer);
        // The header is read with read access and written with write access, so the stream changes
        // twice; in memory mode both calls return at once.
        openStroom(0);
        ClsFileheader header;
        leesHeader(header);
        ++header.aantalVerwijderd;
        openStroom(1);
        schrijfHeader(header);
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(fout.bericht());
        // Also after a failure, because the status word may have been written before the header
        // went wrong.
        zetDirty(markeerDirty);
        heropen();
        throw EKwendelFout(fout.bericht() + QStringLiteral(" in ") + alias, fout.soort());
    }
    zetDirty(markeerDirty);
    heropen();
    return true;
}

quint32 ClsRecordbestand::aantalVerwijderdeRecords() {
    std::lock_guard slot(m_vergrendeling);
    openStroom(0);
    ClsFileheader header;
    // Read from the stream on each call; the object keeps no copy of this counter, unlike the
    // record count.
    leesHeader(header);
    return header.aantalVerwijderd;
}

void ClsRecordbestand::zetAantalVerwijderdeRecords(quint32 waarde) {
    std::lock_guard slot(m_vergrendeling);
    // It writes the file, so the read-only mode applies to it as to every other change.
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    openStroom(0);
    ClsFileheader header;
    // The header is written back as a whole, so it is read first and only the counter is replaced.
    leesHeader(header);
    header.aantalVerwijderd = waarde;
    openStroom(1);
    schrijfHeader(header);
    openStroom(0);
}
