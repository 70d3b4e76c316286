// Reading the records of a record file one after another, a block of slots per read.
#pragma once

#include "storage/ClsBestandMetDatarecords.h"

#include <QByteArray>
#include <QtEndian>
#include <span>

// For one pass over a file that nothing changes meanwhile (filling a list at opening): in direct
// mode a read per record costs two system calls, a block of 64 kB serves hundreds of records.
template <Datarecord T> class ClsRecordlezer {
public:
    explicit ClsRecordlezer(ClsBestandMetDatarecords<T> &bestand)
        : m_bestand(bestand), m_blok(qMax<quint32>(1, blokbytes / bestand.recordlengte())) {}

    // As the file's leesRecord: the record for Gelezen and Verwijderd, else the file's own answer.
    eLeesresultaat leesRecord(T &record, quint32 n) {
        if (n < m_eerste || n - m_eerste >= m_aantal) {
            m_eerste = n;
            m_aantal = m_bestand.leesSlots(n, m_blok, m_slots);
            if (m_aantal == 0)
                return m_bestand.leesRecord(record, n); // beyond the count, or a read error
        }
        const quint32 lengte = m_bestand.recordlengte();
        const auto *slot = reinterpret_cast<const quint8 *>(m_slots.constData()) + size_t(n - m_eerste) * lengte;
        record.leesVan(std::span<const quint8, T::opgeslagenGrootte>(slot + 4, T::opgeslagenGrootte));
        return qFromLittleEndian<quint32>(slot) == ClsRecordbestand::statusLevend ? eLeesresultaat::Gelezen
                                                                                 : eLeesresultaat::Verwijderd;
    }

private:
    static constexpr quint32 blokbytes = 1 << 16;
    ClsBestandMetDatarecords<T> &m_bestand;
    const quint32 m_blok;
    QByteArray m_slots;
    quint32 m_eerste = 0;
    quint32 m_aantal = 0;
};
