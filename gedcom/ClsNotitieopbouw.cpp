// The text of a note being built, and the index of its lines.
#include "gedcom/ClsNotitieopbouw.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {
constexpr QStringView regeleinde(u"\r\n");

// Everything up to U+0020 counts, so CR, LF and tab too; a no-break space (U+00A0) does not.
bool isRand(QChar c) {
    return c <= u' ';
}
} // namespace

ClsNotitieopbouw::ClsNotitieopbouw(QString tekst) : m_tekst(std::move(tekst)) {}

bool ClsNotitieopbouw::voegToe(QStringView prefix, QStringView deel) {
    const qsizetype oud = m_tekst.size();
    if (oud != 0)
        m_tekst += regeleinde;
    m_tekst += prefix;
    m_tekst += deel;
    qsizetype eind = m_tekst.size();
    // A blank part also loses the CR LF just put before it: "abc" plus a blank line is "abc"
    // again, and the result is false.
    while (eind > 0 && isRand(m_tekst[eind - 1]))
        --eind;
    m_tekst.truncate(eind);
    qsizetype voor = 0;
    while (voor < m_tekst.size() && isRand(m_tekst[voor]))
        ++voor;
    if (voor > 0 || oud == 0) {
        // Only a text that began empty, or with a blank, loses its front: its lines move.
        m_tekst.remove(0, voor);
        m_plaatsen.clear();
        m_bezet = 0;
        m_geindexeerdTot = 0;
        return voor > 0 || !m_tekst.isEmpty();
    }
    // The new lines begin after the old ones (a text read with blanks at its end has just lost them).
    m_geindexeerdTot = std::min(m_geindexeerdTot, m_tekst.size() + regeleinde.size());
    // Comparing sizes is enough: the front is unchanged here, so the text is either longer or the
    // old one cut short.
    return m_tekst.size() != oud;
}

// Does not look for an equal line: each repeat gets its own place, since the same line may be
// followed by different ones.
void ClsNotitieopbouw::neemOp(quint32 hash, quint32 begin) const {
    if (2 * (m_bezet + 1) > m_plaatsen.size()) {
        const size_t groter = std::max<size_t>(64, 2 * m_plaatsen.size());
        const std::vector<Plaats> oud = std::exchange(m_plaatsen, std::vector<Plaats>(groter));
        m_bezet = 0;
        // The recursion goes one deep: the new table has twice the places, so putting the old
        // lines back cannot make it grow again. The first table has 64 places, and the 33rd line
        // makes it 128.
        for (const Plaats &p : oud)
            if (p.beginPlusEen != 0)
                neemOp(p.hash, p.beginPlusEen - 1);
    }
    const size_t masker = m_plaatsen.size() - 1;
    size_t i = hash & masker;
    while (m_plaatsen[i].beginPlusEen != 0)
        i = (i + 1) & masker;
    m_plaatsen[i] = {hash, begin + 1};
    ++m_bezet;
}

void ClsNotitieopbouw::indexeer() const {
    const QStringView tekst(m_tekst);
    qsizetype vanaf = m_geindexeerdTot;
    while (vanaf <= tekst.size()) {
        qsizetype eind = tekst.indexOf(regeleinde, vanaf);
        if (eind < 0)
            eind = tekst.size();
        // An empty line counts when a CR LF follows it, but not the empty rest at the end of the
        // text. "ab\r\n\r\ncd" gives lines at 0, 4 and 6, and leaves the mark at 10.
        if (eind > vanaf || eind < tekst.size())
            neemOp(quint32(qHash(tekst.sliced(vanaf, eind - vanaf))), quint32(vanaf));
        vanaf = eind + regeleinde.size();
    }
    m_geindexeerdTot = vanaf;
}

bool ClsNotitieopbouw::heeftRegels(QStringView regels) const {
    if (regels.isEmpty())
        return false;
    // A mark beyond the text's size means that every line has been indexed.
    if (m_geindexeerdTot <= m_tekst.size())
        indexeer();
    // Without places the mask below would wrap around and the probe would read outside the table.
    if (m_plaatsen.empty())
        return false;
    const qsizetype eersteEinde = regels.indexOf(regeleinde);
    const QStringView eerste = eersteEinde < 0 ? regels : regels.sliced(0, eersteEinde);
    const QStringView tekst(m_tekst);
    // Only the first line is looked up by hash; the lines after it are compared straight in the
    // text.
    const auto hash = quint32(qHash(eerste));
    const size_t masker = m_plaatsen.size() - 1;
    for (size_t i = hash & masker; m_plaatsen[i].beginPlusEen != 0; i = (i + 1) & masker) {
        if (m_plaatsen[i].hash != hash)
            continue;
        const qsizetype begin = m_plaatsen[i].beginPlusEen - 1;
        const qsizetype eind = begin + regels.size();
        // The match must stop at a line end: "ab\r\nc" is not held by "ab\r\ncd". On a mismatch
        // the probe goes on, as a later equal first line may still fit.
        if (eind <= tekst.size() && tekst.sliced(begin, regels.size()) == regels &&
            (eind == tekst.size() || tekst.sliced(eind).startsWith(regeleinde)))
            return true;
    }
    return false;
}
