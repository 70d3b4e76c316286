// The maker's Ed25519 signature and the SHA-256 of a package, both read from the file as it streams.
#include "platform/nsPakketcontrole.h"

#include "platform/nsEd25519.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace {
// Returns false in every case, so that a check can store its reason and refuse in one statement; a
// null `reden` is accepted.
bool weiger(QString *reden, const QString &tekst) {
    if (reden)
        *reden = tekst;
    return false;
}

// The length is compared apart, since the pattern also matches an empty text.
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
    // Read chunk by chunk: a package is never held in memory whole.
    bool leesfout = false;
    // The reader passes on what read() returns: the bytes read, 0 at the end, negative on failure.
    // The failure is also remembered here, as the verdict alone could not tell an unreadable file
    // from a wrong signature.
    const bool geldig = nsEd25519::isGeldig(QByteArray::fromHex(sleutelHex.toLatin1()), handtekening,
                                            [&](char *buffer, qint64 ruimte) {
                                                const qint64 n = bestand.read(buffer, ruimte);
                                                leesfout = leesfout || n < 0;
                                                return n;
                                            });
    // Tested before the verdict, so that a failed read refuses the package whatever the verifier
    // made of the bytes it got.
    if (leesfout)
        return weiger(reden, QStringLiteral("het pakket kan niet worden gelezen"));
    // The reason is written only when the signature is not valid; on success `reden` stays
    // untouched.
    return geldig || weiger(reden, QStringLiteral("de handtekening klopt niet"));
}

bool nsPakketcontrole::heeftSha256(const QString &pad, const QString &hex, QString *reden) {
    if (!isHex(hex, 64))
        return weiger(reden, QStringLiteral("de beschrijving noemt geen SHA-256"));
    QFile bestand(pad);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!bestand.open(QIODevice::ReadOnly) || !hash.addData(&bestand))
        return weiger(reden, QStringLiteral("het pakket kan niet worden gelezen"));
    // toHex() writes lower-case digits, so the expected text is lowered before the two are
    // compared.
    return hash.result().toHex() == hex.toLower().toLatin1() ||
           weiger(reden, QStringLiteral("de SHA-256 van het pakket klopt niet"));
}
