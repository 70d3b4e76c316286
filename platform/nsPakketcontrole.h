// Checking a downloaded package before it is opened: the maker's Ed25519 signature over the whole
// file, or the SHA-256 that the package's own descriptor names.
#pragma once

#include <QByteArray>
#include <QString>

namespace nsPakketcontrole {
// True when `handtekening` (64 raw bytes) is a valid Ed25519 signature of the file's bytes under
// `sleutelHex` (the 32-byte public key as 64 hexadecimal digits). A key that is no such text (the
// placeholder before the maker sets one) refuses every file. On false `reden` says why, in Dutch.
bool isGetekend(const QString &pad, const QByteArray &handtekening, const QString &sleutelHex, QString *reden);
// True when the file's SHA-256 equals `hex` (64 hexadecimal digits, any case).
bool heeftSha256(const QString &pad, const QString &hex, QString *reden);
} // namespace nsPakketcontrole
