// Fixture packages for the plug-in tests: ZIP archives built in memory and a signing key.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QFile>
#include <openssl/evp.h>
#include <vector>
#include <zip.h>

namespace nsTestPakket {
// One archive entry. With `link` set, `inhoud` is the path the symbolic link points to, not file
// data.
struct Item {
    QByteArray naam, inhoud;
    bool link = false;
};

inline QByteArray maakZip(const std::vector<Item> &items) {
    QTemporaryDir map;
    const QByteArray pad = (map.path() + "/p.zip").toUtf8();
    int fout = 0;
    zip_t *z = zip_open(pad.constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    for (const Item &item : items) {
        // The final 0 leaves the bytes with the caller: libzip reads them only in zip_close, so
        // `items` must stay alive and unchanged until then.
        zip_source_t *bron = zip_source_buffer(z, item.inhoud.constData(), zip_uint64_t(item.inhoud.size()), 0);
        const zip_int64_t i = zip_file_add(z, item.naam.constData(), bron, ZIP_FL_ENC_RAW);
        // The Unix mode sits in the upper 16 bits of the attributes; 0120777 is a symbolic link
        // with all permissions.
        if (item.link)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    // Writes the archive to disk; before this call there is nothing to read back.
    zip_close(z);
    QFile f(QString::fromUtf8(pad));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct Sleutel {
    EVP_PKEY *pkey = nullptr;
    Sleutel() {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &pkey);
        EVP_PKEY_CTX_free(ctx);
    }
    ~Sleutel() { EVP_PKEY_free(pkey); }
    QString publiekHex() const {
        unsigned char buf[32];
        // In: the room in `buf`; out: the bytes written. A raw Ed25519 key is 32 bytes, so the hex
        // text has 64 characters.
        size_t n = sizeof buf;
        EVP_PKEY_get_raw_public_key(pkey, buf, &n);
        return QString::fromLatin1(QByteArray(reinterpret_cast<char *>(buf), int(n)).toHex());
    }
    QByteArray teken(const QByteArray &data) const {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        // No digest is given because Ed25519 hashes internally; it therefore signs in one
        // EVP_DigestSign call, giving 64 bytes.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, pkey);
        QByteArray sig(64, 0);
        size_t n = 64;
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &n,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
        EVP_MD_CTX_free(ctx);
        return sig;
    }
};
} // namespace nsTestPakket
