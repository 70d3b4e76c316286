#include "platform/ClsZipArchief.h"

#include "platform/EKwendelFout.h"

#include <QFile>
#include <zip.h>

ClsZipArchief::ClsZipArchief(const QString &pad) : m_pad(pad) {
    int fout = 0;
    m_archief = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    if (!m_archief) {
        zip_error_t z;
        zip_error_init_with_code(&z, fout);
        const QString reden = QString::fromUtf8(zip_error_strerror(&z));
        zip_error_fini(&z);
        faal(reden);
    }
}

ClsZipArchief::~ClsZipArchief() {
    if (m_archief)
        zip_discard(m_archief);
}

void ClsZipArchief::faal(const QString &reden) {
    throw EKwendelFout(QStringLiteral("ZIP-archief ") + m_pad + QStringLiteral(": ") + reden,
                       eFoutsoort::InvoerUitvoer);
}

void ClsZipArchief::voegBestandToe(const QString &bron, const QString &naam) {
    zip_source_t *bronnen = zip_source_file(m_archief, QFile::encodeName(bron).constData(), 0, -1);
    if (!bronnen)
        faal(QString::fromUtf8(zip_strerror(m_archief)));
    const zip_int64_t index = zip_file_add(m_archief, naam.toUtf8().constData(), bronnen, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(bronnen);
        faal(QString::fromUtf8(zip_strerror(m_archief)));
    }
    if (zip_set_file_compression(m_archief, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0)
        faal(QString::fromUtf8(zip_strerror(m_archief)));
}

void ClsZipArchief::sluit() {
    if (!m_archief)
        return;
    if (zip_close(m_archief) != 0) {
        const QString reden = QString::fromUtf8(zip_strerror(m_archief));
        zip_discard(m_archief);
        m_archief = nullptr;
        faal(reden);
    }
    m_archief = nullptr;
}
