// Checking an Ed25519 signature over a message that is read chunk by chunk, so that a large package
// is checked without being held in memory. The same verdict as a whole-message check (RFC 8032,
// without the cofactor): only the hash over R, the key and the message needs the message, and that
// hash is fed as the chunks come.
#pragma once

#include <QByteArray>
#include <functional>

namespace nsEd25519 {

// Hands the next chunk of the message into the buffer and returns its length: 0 at the end, -1 on
// a read error (the check then fails).
using Lezer = std::function<qint64(char *buffer, qint64 ruimte)>;

// True when the 64-byte signature is valid over the message for the 32-byte public key.
bool isGeldig(const QByteArray &publiekeSleutel, const QByteArray &handtekening, const Lezer &lees);

} // namespace nsEd25519
