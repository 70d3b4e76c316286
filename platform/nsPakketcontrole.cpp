// Ed25519 from libcrypto, SHA-256 from Qt.
#include "platform/nsPakketcontrole.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <openssl/evp.h>

namespace {
bool weiger(QString *reden, const QString &tekst) {
    if (reden)
        *reden = tekst;
    return false;
}

bool isHex(const QString &tekst, int lengte) {
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    return tekst.size() == lengte && hex.match(tekst).hasMatch();
}
} // namespace

bool nsPakketcontrole::isGetekend(const QString &pad, const QByteArray &handtekening, const QString &sleutelHex,
                                  QString *reden) {
    if (!isHex(sleutelHex, 64))
        return weiger(reden, QStringLiteral("er is geen sleutel voor de handtekening ingesteld"));
    if (handtekening.size() != 64)
        return weiger(reden, QStringLiteral("de handtekening ontbreekt of is onleesbaar"));
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return weiger(reden, QStringLiteral("het pakket kan niet worden gelezen"));
    const QByteArray inhoud = bestand.readAll(); // Ed25519 signs the whole message, not a hash
    const QByteArray sleutel = QByteArray::fromHex(sleutelHex.toLatin1());
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(sleutel.constData()), size_t(sleutel.size())),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool geldig =
        pkey && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(handtekening.constData()),
                         size_t(handtekening.size()), reinterpret_cast<const unsigned char *>(inhoud.constData()),
                         size_t(inhoud.size())) == 1;
    return geldig || weiger(reden, QStringLiteral("de handtekening klopt niet"));
}

bool nsPakketcontrole::heeftSha256(const QString &pad, const QString &hex, QString *reden) {
    if (!isHex(hex, 64))
        return weiger(reden, QStringLiteral("de beschrijving noemt geen SHA-256"));
    QFile bestand(pad);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!bestand.open(QIODevice::ReadOnly) || !hash.addData(&bestand))
        return weiger(reden, QStringLiteral("het pakket kan niet worden gelezen"));
    return hash.result().toHex() == hex.toLower().toLatin1() ||
           weiger(reden, QStringLiteral("de SHA-256 van het pakket klopt niet"));
}
