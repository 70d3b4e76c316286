// The header record: little-endian field access, the tree GUID and the classification.
#include "database/ClsDatabaseHeader.h"

#include <QUuid>
#include <QtEndian>
#include <algorithm>

// Holds the record as raw bytes and converts a field only when it is read or written, so the
// stored form does not depend on the host's byte order. leesVan and schrijfNaar copy the whole
// record, which is how bytes without a named field survive a round trip. classificeer judges a
// filled header by its magic word, its edition flags and the number of bytes read.
ClsDatabaseHeader::ClsDatabaseHeader() {
    schrijfU32(posNieuwRecord, 3);
}

quint32 ClsDatabaseHeader::leesU32(qsizetype pos) const {
    return qFromLittleEndian<quint32>(m_bytes.data() + pos);
}

// There is no bounds check: pos + 4 must stay within the record.
void ClsDatabaseHeader::schrijfU32(qsizetype pos, quint32 waarde) {
    qToLittleEndian<quint32>(waarde, m_bytes.data() + pos);
}

QString ClsDatabaseHeader::guidTekst() const {
    const quint8 *g = m_bytes.data() + posGuid;
    // Only Data1 to Data3 are swapped: stored bytes 44 33 22 11 read as Data1 11223344, while
    // Data4 is taken byte by byte.
    const QUuid uuid(qFromLittleEndian<quint32>(g), qFromLittleEndian<quint16>(g + 4),
                     qFromLittleEndian<quint16>(g + 6), g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15]);
    return uuid.toString(QUuid::WithBraces).toUpper();
}

void ClsDatabaseHeader::zetNieuweGuid() { zetGuid(QUuid::createUuid().toString()); }

bool ClsDatabaseHeader::zetGuid(const QString &tekst) {
    const QUuid uuid(tekst);
    // QUuid turns unparsable text into the null id, so an all-zero identifier is refused as well.
    if (uuid.isNull())
        return false;
    quint8 *g = m_bytes.data() + posGuid;
    qToLittleEndian<quint32>(uuid.data1, g);
    qToLittleEndian<quint16>(uuid.data2, g + 4);
    qToLittleEndian<quint16>(uuid.data3, g + 6);
    std::copy(std::begin(uuid.data4), std::end(uuid.data4), g + 8);
    return true;
}

bool ClsDatabaseHeader::heeftGeenGuid() const {
    return std::all_of(m_bytes.begin() + posGuid, m_bytes.begin() + posGuid + 8,
                       [](quint8 b) { return b == 0; });
}

void ClsDatabaseHeader::zetEditie(bool testversie, bool releaseCandidate) {
    // Both bits are cleared first, or the previous edition would linger: flags 3 with only
    // testversie set become 1.
    quint32 w = editievlaggen() & ~(vlagTestversie | vlagReleaseCandidate);
    if (testversie)
        w |= vlagTestversie;
    if (releaseCandidate)
        w |= vlagReleaseCandidate;
    zetEditievlaggen(w);
}

void ClsDatabaseHeader::schrijfNaar(std::span<quint8, grootte> doel) const {
    std::copy(m_bytes.begin(), m_bytes.end(), doel.begin());
}

void ClsDatabaseHeader::leesVan(std::span<const quint8, grootte> bron) {
    std::copy(bron.begin(), bron.end(), m_bytes.begin());
}

quint32 nsKopregel::classificeer(const ClsDatabaseHeader &kop, qint64 gelezen, bool testversie,
                                 bool releaseCandidate) {
    const quint32 magie = kop.magie();
    const quint32 vlaggen = kop.editievlaggen();
    quint32 bits = 0;
    // Every format word the program ever wrote lies in one of two small ranges; any other word (a
    // file of other bytes) is no tree, rather than an old or a newer one.
    const bool bekendWoord = (magie & 0xFFFFFF00u) == (ClsDatabaseHeader::magieStamboom & 0xFFFFFF00u) ||
                             (magie & 0xFFFFF000u) == (ClsDatabaseHeader::magieHuidig & 0xFFFFF000u);
    // A file cut off after its magic word can get this bit together with the format bits below.
    if (gelezen < ClsDatabaseHeader::grootte || magie < ClsDatabaseHeader::magieStamboom)
        bits |= teKortOfGeenStamboom;
    if (magie >= ClsDatabaseHeader::magieStamboom && magie < ClsDatabaseHeader::magieVersie7)
        bits |= nietConverteerbaar;
    if (testversie && !(vlaggen & ClsDatabaseHeader::vlagTestversie))
        bits |= eersteKeerTestversie;
    // The release bit is considered only when neither build flag is set.
    if (releaseCandidate) {
        if (!(vlaggen & ClsDatabaseHeader::vlagReleaseCandidate))
            bits |= eersteKeerRc;
    } else if (!testversie &&
               (vlaggen & (ClsDatabaseHeader::vlagTestversie | ClsDatabaseHeader::vlagReleaseCandidate))) {
        bits |= eersteKeerRelease;
    }
    if (magie < ClsDatabaseHeader::magieHuidig)
        bits |= ouderFormaat;
    if (magie > ClsDatabaseHeader::magieHuidig)
        bits |= nieuwereVersie;
    // Comes last because it withdraws format bits set above: 0xBE7C5000 first counts as newer,
    // then ends as no tree. The edition bits stay.
    if (!bekendWoord)
        bits = (bits & ~(nietConverteerbaar | ouderFormaat | nieuwereVersie)) | teKortOfGeenStamboom;
    return bits;
}
