// The match record's bytes, request id and settings word.
#include "storage/ClsMyHeritageMatchRecord.h"

#include "platform/nsAnsi.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace L = nsMatchrecordIndeling;

namespace {
// The length is bounded by the array: an id read from a file may fill all 36 bytes without a zero,
// and then the whole array counts. The view points into the record's own array, so it must not
// outlive that record.
QByteArrayView requestIdBytes(const std::array<char, ClsMyHeritageMatchRecord::requestIdGrootte> &r) {
    return QByteArrayView(r.data(), qsizetype(strnlen(r.data(), r.size())));
}

// Writes 16 bytes in the order leesTellers reads them; a change in one must be made in the other.
void zetTellers(quint8 *p, const ClsMatchTellers &t) {
    qToLittleEndian<qint32>(t.inAfwachting, p);
    qToLittleEndian<qint32>(t.bevestigd, p + 4);
    qToLittleEndian<qint32>(t.afgewezen, p + 8);
    qToLittleEndian<qint32>(t.score, p + 12);
}

// The values fill ClsMatchTellers by position, so reordering its fields would silently swap
// counters.
ClsMatchTellers leesTellers(const quint8 *p) {
    return {qFromLittleEndian<qint32>(p), qFromLittleEndian<qint32>(p + 4), qFromLittleEndian<qint32>(p + 8),
            qFromLittleEndian<qint32>(p + 12)};
}
} // namespace

void ClsMyHeritageMatchRecord::schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
    quint8 *p = doel.data();
    qToLittleEndian<quint32>(persoonId, p + L::persoonId);
    qToLittleEndian<qint32>(provider, p + L::provider);
    qToLittleEndian<quint32>(laatsteDatum.waarde(), p + L::laatsteDatum);
    qToLittleEndian<quint32>(laatsteTijd.waarde(), p + L::laatsteTijd);
    qToLittleEndian<quint32>(volgendeDatum.waarde(), p + L::volgendeDatum);
    qToLittleEndian<quint32>(volgendeTijd.waarde(), p + L::volgendeTijd);
    qToLittleEndian<quint32>(urlPrefix, p + L::urlPrefix);
    // Copies all 36 bytes, the ones after the terminating zero included, so a record that was only
    // read goes back to the file unchanged.
    std::copy(requestId.begin(), requestId.end(), p + L::requestId);
    qToLittleEndian<qint32>(matchConfidence, p + L::matchConfidence);
    qToLittleEndian<qint32>(aantal, p + L::aantal);
    zetTellers(p + L::recordMatches, recordMatches);
    zetTellers(p + L::smartMatches, smartMatches);
    zetTellers(p + L::alleMatches, alleMatches);
    qToLittleEndian<quint32>(instellingenWoord, p + L::instellingenWoord);
}

// Takes every value as it stands, without a range check. Dates and times are rebuilt from their
// stored words, the same words schrijfNaar takes from waarde().
void ClsMyHeritageMatchRecord::leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
    const quint8 *p = bron.data();
    persoonId = qFromLittleEndian<quint32>(p + L::persoonId);
    provider = qFromLittleEndian<qint32>(p + L::provider);
    laatsteDatum = ClsDatum::vanWaarde(qFromLittleEndian<quint32>(p + L::laatsteDatum));
    laatsteTijd = ClsTijd::vanWaarde(qFromLittleEndian<quint32>(p + L::laatsteTijd));
    volgendeDatum = ClsDatum::vanWaarde(qFromLittleEndian<quint32>(p + L::volgendeDatum));
    volgendeTijd = ClsTijd::vanWaarde(qFromLittleEndian<quint32>(p + L::volgendeTijd));
    urlPrefix = qFromLittleEndian<quint32>(p + L::urlPrefix);
    std::copy(p + L::requestId, p + L::requestId + requestIdGrootte, requestId.begin());
    matchConfidence = qFromLittleEndian<qint32>(p + L::matchConfidence);
    aantal = qFromLittleEndian<qint32>(p + L::aantal);
    recordMatches = leesTellers(p + L::recordMatches);
    smartMatches = leesTellers(p + L::smartMatches);
    alleMatches = leesTellers(p + L::alleMatches);
    instellingenWoord = qFromLittleEndian<quint32>(p + L::instellingenWoord);
}

QString ClsMyHeritageMatchRecord::requestIdAlsTekst() const {
    const QByteArrayView b = requestIdBytes(requestId);
    return nsAnsi::vanAnsi(b.data(), b.size());
}

void ClsMyHeritageMatchRecord::zetRequestId(const QString &tekst) {
    // Converts first and cuts afterwards, because the limit counts stored bytes: at most 35 of the
    // 36, which leaves room for the terminating zero.
    const QByteArray ansi = nsAnsi::naarAnsi(tekst).left(requestIdGrootte - 1);
    // Clears what a longer id left behind and supplies the terminating zero. Without it, "abc"
    // stored over "12345" would read back as "abc45".
    requestId.fill(0);
    std::copy(ansi.begin(), ansi.end(), requestId.begin());
}

// Each flag becomes one bit, and the masks keep a type or certainty that is too large, or
// negative, from spilling into its neighbours. The certainty is masked before it is shifted, so
// its parentheses are needed: << binds tighter than &.
quint32 ClsMyHeritageMatchRecord::maakInstellingenWoord(qint32 type, bool afgewezen, bool bevestigd,
                                                       bool inAfwachting, qint32 minimaleZekerheid) {
    return (quint32(type) & L::typeMasker) | quint32(afgewezen) << L::bitAfgewezen |
           quint32(bevestigd) << L::bitBevestigd | quint32(inAfwachting) << L::bitInAfwachting |
           (quint32(minimaleZekerheid) & L::zekerheidMasker) << L::zekerheidPositie;
}

// Written out because a default comparison would also compare the bytes after the request id's
// zero. Dates and times compare by their stored words, so two equal records write the same bytes,
// apart from that tail of the request id.
bool ClsMyHeritageMatchRecord::operator==(const ClsMyHeritageMatchRecord &b) const {
    return persoonId == b.persoonId && provider == b.provider && laatsteDatum.waarde() == b.laatsteDatum.waarde() &&
           laatsteTijd.waarde() == b.laatsteTijd.waarde() && volgendeDatum.waarde() == b.volgendeDatum.waarde() &&
           volgendeTijd.waarde() == b.volgendeTijd.waarde() && urlPrefix == b.urlPrefix &&
           requestIdBytes(requestId) == requestIdBytes(b.requestId) && matchConfidence == b.matchConfidence &&
           aantal == b.aantal && recordMatches == b.recordMatches && smartMatches == b.smartMatches &&
           alleMatches == b.alleMatches && instellingenWoord == b.instellingenWoord;
}
