// The text of a note being built, and the index of its lines.
#include "gedcom/ClsNotitieopbouw.h"

#include <QHash>

#include <utility>

namespace {
constexpr QStringView regeleinde(u"\r\n");

bool isRand(QChar c) {
    return c <= u' ';
}
} // namespace

ClsNotitieopbouw::ClsNotitieopbouw(QString tekst) : m_tekst(std::move(tekst)) {}

bool ClsNotitieopbouw::voegToe(QStringView prefix, QStringView deel) {
    const qsizetype oud = m_tekst.size();
    const qsizetype begin = oud == 0 ? 0 : oud + regeleinde.size();
    if (oud != 0)
        m_tekst += regeleinde;
    m_tekst += prefix;
    m_tekst += deel;
    qsizetype eind = m_tekst.size();
    while (eind > 0 && isRand(m_tekst[eind - 1]))
        --eind;
    m_tekst.truncate(eind);
    qsizetype voor = 0;
    while (voor < m_tekst.size() && isRand(m_tekst[voor]))
        ++voor;
    if (voor > 0) {
        // Only a text that began empty, or with a blank, loses its front: its lines move.
        m_tekst.remove(0, voor);
        m_regels.clear();
        if (m_geindexeerd)
            indexeer(0);
        return true;
    }
    if (m_tekst.size() == oud)
        return false;
    if (m_geindexeerd)
        indexeer(begin);
    return true;
}

void ClsNotitieopbouw::indexeer(qsizetype vanaf) const {
    const QStringView tekst(m_tekst);
    while (vanaf <= tekst.size()) {
        qsizetype eind = tekst.indexOf(regeleinde, vanaf);
        if (eind < 0)
            eind = tekst.size();
        if (eind > vanaf || eind < tekst.size())
            m_regels.emplace(qHash(tekst.sliced(vanaf, eind - vanaf)), vanaf);
        vanaf = eind + regeleinde.size();
    }
}

bool ClsNotitieopbouw::heeftRegels(QStringView regels) const {
    if (regels.isEmpty())
        return false;
    if (!std::exchange(m_geindexeerd, true))
        indexeer(0);
    const qsizetype eersteEinde = regels.indexOf(regeleinde);
    const QStringView eerste = eersteEinde < 0 ? regels : regels.sliced(0, eersteEinde);
    const QStringView tekst(m_tekst);
    const auto [van, tot] = m_regels.equal_range(qHash(eerste));
    for (auto plek = van; plek != tot; ++plek) {
        const qsizetype begin = plek->second;
        const qsizetype eind = begin + regels.size();
        if (eind <= tekst.size() && tekst.sliced(begin, regels.size()) == regels &&
            (eind == tekst.size() || tekst.sliced(eind).startsWith(regeleinde)))
            return true;
    }
    return false;
}
