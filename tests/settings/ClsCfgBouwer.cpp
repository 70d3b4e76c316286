/*
 * Keeps a 10900-byte image in memory and writes it to disk on request. The constructor zeroes the
 * image, then lays the filler over the ranges in the table. The setters check bounds but not that
 * table, so filling again after a setter wipes what it put in those ranges.
 */
#include "ClsCfgBouwer.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <stdexcept>

namespace {
// [begin, end) of the head, the tail and every range of the block that the import skips.
constexpr struct {
    qint64 begin, eind;
} kOngelezen[] = {
    {0, 24},        {300, 564},     {568, 572},     {580, 588},   {600, 1132},  {1208, 1212}, {1288, 1372},
    {1448, 1452},   {2233, 2493},   {3013, 3533},   {6133, 6672}, {6872, 6880}, {7192, 7196}, {7272, 7280},
    {7344, 7360},   {7412, 7452},   {7456, 7476},   {7488, 7492}, {8931, 8932}, {9197, 9200}, {9462, 9464},
    {9492, 9496},   {9501, 9504},   {9586, 9596},   {9620, 9628}, {9657, 9680}, {9748, 9764}, {10325, 10328},
    {10345, 10364}, {10380, 10644}, {10652, 10900},
};

// The end may equal the size: a 4-byte field at 10896 passes, one at 10897 throws.
void controleer(qint64 offset, qint64 breedte) {
    if (offset < 0 || offset + breedte > 10900)
        throw std::out_of_range("field outside the legacy file");
}
} // namespace

ClsCfgBouwer::ClsCfgBouwer(char vulling) : m_bytes(10900, '\0') {
    vulOngelezen(vulling);
}

ClsCfgBouwer &ClsCfgBouwer::vulOngelezen(char vulling) {
    for (const auto &r : kOngelezen)
        std::memset(m_bytes.data() + r.begin, vulling, static_cast<size_t>(r.eind - r.begin));
    return *this;
}

ClsCfgBouwer &ClsCfgBouwer::getal(qint64 offset, qint32 waarde) {
    controleer(offset, 4);
    qToLittleEndian(waarde, m_bytes.data() + offset);
    return *this;
}

ClsCfgBouwer &ClsCfgBouwer::getallen(qint64 offset, std::initializer_list<qint32> waarden) {
    // Each number is checked on its own, so a run past the end throws with the earlier ones
    // already stored.
    for (const qint32 w : waarden) {
        getal(offset, w);
        offset += 4;
    }
    return *this;
}

ClsCfgBouwer &ClsCfgBouwer::byte(qint64 offset, quint8 waarde) {
    controleer(offset, 1);
    m_bytes[offset] = static_cast<char>(waarde);
    return *this;
}

ClsCfgBouwer &ClsCfgBouwer::bit(qint64 woord, int bit, bool aan) {
    controleer(woord, 4);
    auto w = qFromLittleEndian<quint32>(m_bytes.constData() + woord);
    // The word's other bits survive: 5 with bit 1 set becomes 7. `bit` must lie in 0 to 31, since
    // a larger shift is undefined.
    w = aan ? w | (1u << bit) : w & ~(1u << bit);
    qToLittleEndian(w, m_bytes.data() + woord);
    return *this;
}

ClsCfgBouwer &ClsCfgBouwer::tekst(qint64 offset, qsizetype breedte, const QByteArray &ansi) {
    controleer(offset, breedte);
    if (ansi.size() > breedte)
        throw std::length_error("text longer than its field");
    // Clearing first keeps a shorter text from leaving the end of a longer one.
    std::memset(m_bytes.data() + offset, 0, static_cast<size_t>(breedte));
    std::memcpy(m_bytes.data() + offset, ansi.constData(), static_cast<size_t>(ansi.size()));
    return *this;
}

void ClsCfgBouwer::schrijf(const QString &pad, qint64 grootte) const {
    // Resizes a copy, so the builder keeps its full image for a later write.
    QByteArray uit = m_bytes;
    uit.resize(grootte, '\0');
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(uit) != uit.size())
        throw std::runtime_error("cannot write the legacy file");
}
