/*
 * Computes MD5 digests with QCryptographicHash: piece by piece through voegToe and then resultaat,
 * or in one call with md5AlsHex, which uses no ClsMd5 object.
 */
#include "foundation/Md5.h"

#include <cstring>

void ClsMd5::voegToe(const unsigned char *data, std::size_t lengte) {
    m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(lengte)));
}

std::array<std::uint8_t, 16> ClsMd5::resultaat() {
    const QByteArray digest = m_hash.result();
    std::array<std::uint8_t, 16> uit{};
    // An MD5 digest is 16 bytes long, exactly the size of uit.
    std::memcpy(uit.data(), digest.constData(), uit.size());
    return uit;
}

QString md5AlsHex(const char *tekst) {
    const QByteArrayView bytes = tekst ? QByteArrayView(tekst, qsizetype(std::strlen(tekst))) : QByteArrayView();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
