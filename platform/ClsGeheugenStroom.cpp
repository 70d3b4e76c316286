/*
 * Keeps a file's contents in a byte array with one position shared by reading and writing. Reads
 * stop at the end, while writes enlarge the array as needed. Loading and saving go through streams
 * of the installed file system.
 */
#include "platform/ClsGeheugenStroom.h"

#include "platform/nsBestandssysteem.h"

#include <cerrno>
#include <cstring>

qint64 ClsGeheugenStroom::lees(void *doel, qint64 aantal) {
    if (aantal < 0) {
        errno = EINVAL;
        return -1;
    }
    // With 10 bytes and position 8, a request for 5 yields 2; at position 12 the remainder of -2
    // becomes 0.
    const qint64 n = qBound<qint64>(0, m_inhoud.size() - m_positie, aantal);
    if (n > 0)
        std::memcpy(doel, m_inhoud.constData() + m_positie, static_cast<size_t>(n));
    m_positie += n;
    return n;
}

qint64 ClsGeheugenStroom::schrijf(const void *bron, qint64 aantal) {
    if (aantal < 0) {
        errno = EINVAL;
        return -1;
    }
    if (aantal > 0)
        m_zoAlsGeladen = false;
    const qint64 oud = m_inhoud.size();
    // With 10 bytes and position 12, writing 3 makes the size 15 and zeroes bytes 10 and 11,
    // because resize leaves new bytes uninitialised.
    if (m_positie + aantal > oud) {
        m_inhoud.resize(m_positie + aantal);
        if (m_positie > oud)  // a seek past the end leaves zeros before the new bytes, as a file does
            std::memset(m_inhoud.data() + oud, 0, static_cast<size_t>(m_positie - oud));
    }
    if (aantal > 0)
        std::memcpy(m_inhoud.data() + m_positie, bron, static_cast<size_t>(aantal));
    m_positie += aantal;
    return aantal;
}

qint64 ClsGeheugenStroom::zoek(qint64 positie, eZoekVanaf vanaf) {
    const qint64 basis = vanaf == eZoekVanaf::Begin ? 0 : vanaf == eZoekVanaf::Huidig ? m_positie : m_inhoud.size();
    if (basis + positie < 0) {
        errno = EINVAL;
        return -1;
    }
    // A position past the end is allowed and enlarges nothing by itself.
    m_positie = basis + positie;
    return m_positie;
}

bool ClsGeheugenStroom::zetGrootte(qint64 grootte) {
    if (grootte < 0)
        return false;
    const qint64 oud = m_inhoud.size();
    if (grootte != oud)
        m_zoAlsGeladen = false;
    m_inhoud.resize(grootte);
    if (grootte > oud)
        std::memset(m_inhoud.data() + oud, 0, static_cast<size_t>(grootte - oud));
    return true;
}

void ClsGeheugenStroom::laadUitBestand(const QString &pad) {
    auto stroom = nsBestandssysteem::openStroom(pad, eToegang::Lezen, eDelen::Lezers);
    // Assigned only once the read has succeeded, so an exception leaves the old contents in place.
    m_inhoud = stroom->leesRest();
    m_positie = 0;
    m_zoAlsGeladen = true;
}

void ClsGeheugenStroom::bewaarInBestand(const QString &pad) const {
    auto stroom = nsBestandssysteem::openStroom(pad, eToegang::Schrijven, eDelen::Niemand, eAanmaak::Altijd);
    stroom->schrijfPrecies(m_inhoud);
}
