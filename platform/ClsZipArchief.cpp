/*
 * Builds a ZIP archive with libzip, either straight at its final path or through a temporary file
 * that replaces the target afterwards. voegBestandToe only registers files; libzip reads and
 * compresses them during zip_close in sluit, so the sources must stay in place until then.
 * Failures surface as EKwendelFout, while a cancelled sluit returns false.
 */
#include "platform/ClsZipArchief.h"

#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsZipDoel.h"

#include <QFile>
#include <zip.h>

namespace {
// The state pointer is the address of the archive object's own std::function, so that object must
// stay where it is while zip_close runs.
void meldVoortgang(zip_t *, double deel, void *doel) { (*static_cast<std::function<void(double)> *>(doel))(deel); }
int vraagAfbreken(zip_t *, void *doel) { return (*static_cast<std::function<bool()> *>(doel))() ? 1 : 0; }

}  // namespace

zip *nsZip::open(const QString &pad, int vlaggen, const QString &naam) {
    int fout = 0;
    zip *archief = zip_open(QFile::encodeName(pad).constData(), vlaggen, &fout);
    if (!archief) {
        zip_error_t z;
        zip_error_init_with_code(&z, fout);
        const QString reden = QString::fromUtf8(zip_error_strerror(&z));
        zip_error_fini(&z);
        throw EKwendelFout(QStringLiteral("ZIP-archief ") + naam + QStringLiteral(": ") + reden, eFoutsoort::InvoerUitvoer);
    }
    return archief;
}

ClsZipArchief::ClsZipArchief(const QString &pad, const QString &tijdelijkPad)
    : m_pad(pad), m_tijdelijkPad(tijdelijkPad) {
    if (tijdelijkPad.isEmpty()) {
        m_archief = nsZip::open(pad, ZIP_CREATE | ZIP_TRUNCATE, pad);
        return;
    }
    // Written through the program's file layer, synced when libzip commits it.
    QString reden;
    m_archief = nsZipDoel::maak(tijdelijkPad, &reden);
    if (!m_archief)
        faal(reden);
}

ClsZipArchief::~ClsZipArchief() {
    // Reached with an archive only when sluit did not run to its end; the pending entries are then
    // dropped without being written.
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
    // A successful add hands the source to the archive; only after a failed one is it still ours
    // to free.
    if (index < 0) {
        zip_source_free(bronnen);
        faal(QString::fromUtf8(zip_strerror(m_archief)));
    }
    // The fastest level: a tree's record files are long runs that the default level searches slowly
    // (seconds for a large tree) for hardly a smaller archive.
    if (zip_set_file_compression(m_archief, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) != 0)
        faal(QString::fromUtf8(zip_strerror(m_archief)));
}

bool ClsZipArchief::sluit() {
    if (!m_archief)
        return true;
    // Registered only when set, since calling an empty std::function would throw through libzip's
    // C code. The 0.01 limits progress calls to steps of about one percent.
    if (m_voortgang)
        zip_register_progress_callback_with_state(m_archief, 0.01, meldVoortgang, nullptr, &m_voortgang);
    if (m_afbreken)
        zip_register_cancel_callback_with_state(m_archief, vraagAfbreken, nullptr, &m_afbreken);
    if (zip_close(m_archief) != 0) {
        const bool afgebroken = zip_error_code_zip(zip_get_error(m_archief)) == ZIP_ER_CANCELLED;
        // Copied before the discard, which frees the archive that owns the error text. A failed
        // zip_close leaves the archive allocated, hence the discard; clearing the pointer keeps
        // the destructor from discarding it again.
        const QString reden = QString::fromUtf8(zip_strerror(m_archief));
        zip_discard(m_archief);
        m_archief = nullptr;
        if (afgebroken)
            return false;
        faal(reden);
    }
    m_archief = nullptr;
    if (m_tijdelijkPad.isEmpty())
        return true;
    // An archive without entries leaves no file: then there is nothing to put in place.
    if (!nsBestandssysteem::bestaatBestand(m_tijdelijkPad))
        return true;
    if (!nsBestandssysteem::vervang(m_tijdelijkPad, m_pad)) {
        // errno is turned into text first, because removing the temporary file may overwrite it.
        const QString reden = nsBestandssysteem::foutTekst(errno);
        nsBestandssysteem::verwijder(m_tijdelijkPad);
        faal(reden);
    }
    nsBestandssysteem::synchroniseerMap(m_pad);
    return true;
}
