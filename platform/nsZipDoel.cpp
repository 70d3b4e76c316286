/*
 * Writes a new ZIP archive through a libzip source whose commands are all answered by one
 * callback. The target made for it carries the path, the descriptor and the last error from one
 * command to the next. During zip_close libzip begins the write, writes and seeks, then commits or
 * rolls back. Once the source exists it owns the target, which the free command deletes.
 */
#include "platform/nsZipDoel.h"

#include "platform/ClsDescriptor.h"
#include "platform/nsBestandssysteem.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

namespace {
struct Doel {
    QString pad;
    ClsDescriptor fd;
    zip_error_t fout;
};

// Reads errno, so it must directly follow the call that failed; branches without a failed system
// call set errno first.
zip_int64_t faal(Doel &d, int zipFout) {
    zip_error_set(&d.fout, zipFout, errno);
    return -1;
}

zip_int64_t zoekSchrijfplek(Doel &d, void *data, zip_uint64_t lengte) {
    // The macro checks the size of the arguments and records the error itself, hence the plain -1.
    const auto *args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, lengte, &d.fout);
    if (!args)
        return -1;
    if (::lseek(d.fd.fd(), off_t(args->offset), args->whence) < 0)
        return faal(d, ZIP_ER_SEEK);
    return 0;
}

// The archive is always new: nothing is read from the file, it is only written.
zip_int64_t bron(void *gebruiker, void *data, zip_uint64_t lengte, zip_source_cmd_t opdracht) {
    Doel &d = *static_cast<Doel *>(gebruiker);
    switch (opdracht) {
    case ZIP_SOURCE_SUPPORTS:
        // The -1 ends the argument list. Accepting empty files is named as supported so that
        // libzip asks, and gets 0 for no, instead of assuming yes.
        return ZIP_SOURCE_SUPPORTS_WRITABLE | zip_source_make_command_bitmap(ZIP_SOURCE_ACCEPT_EMPTY, -1);
    case ZIP_SOURCE_ACCEPT_EMPTY:
        return 0;
    case ZIP_SOURCE_STAT:
        errno = ENOENT;
        return faal(d, ZIP_ER_READ);  // no file yet: libzip starts a new archive
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_READ:
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_TELL:
        errno = EINVAL;
        return faal(d, ZIP_ER_OPNOTSUPP);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_BEGIN_WRITE:
        // O_NOFOLLOW makes the open fail when the path itself is a symbolic link.
        d.fd = ClsDescriptor::open(d.pad, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
        return d.fd.isOpen() ? 0 : faal(d, ZIP_ER_OPEN);
    case ZIP_SOURCE_WRITE:
        return d.fd.schrijfAlles(data, qint64(lengte)) ? zip_int64_t(lengte) : faal(d, ZIP_ER_WRITE);
    case ZIP_SOURCE_SEEK_WRITE:
        return zoekSchrijfplek(d, data, lengte);
    case ZIP_SOURCE_TELL_WRITE: {
        const off_t plek = ::lseek(d.fd.fd(), 0, SEEK_CUR);
        return plek < 0 ? faal(d, ZIP_ER_TELL) : zip_int64_t(plek);
    }
    case ZIP_SOURCE_COMMIT_WRITE:
        // Synced and closed: what the caller renames into place is on disk.
        if (!d.fd.synchroniseer())
            return faal(d, ZIP_ER_WRITE);
        d.fd.sluit();
        return 0;
    case ZIP_SOURCE_ROLLBACK_WRITE:
        d.fd.sluit();
        nsBestandssysteem::verwijder(d.pad);
        return 0;
    case ZIP_SOURCE_REMOVE:
        d.fd.sluit();
        // A file that is already absent counts as removed.
        if (nsBestandssysteem::bestaat(d.pad) && !nsBestandssysteem::verwijder(d.pad))
            return faal(d, ZIP_ER_REMOVE);
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&d.fout, data, lengte);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&d.fout);
        delete &d;
        return 0;
    default:
        errno = EINVAL;
        return faal(d, ZIP_ER_OPNOTSUPP);
    }
}
}  // namespace

zip *nsZipDoel::maak(const QString &pad, QString *reden) {
    auto *doel = new Doel{pad, {}, {}};
    zip_error_init(&doel->fout);
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t *src = zip_source_function_create(bron, doel, &fout);
    if (!src) {
        // No source has taken the target yet, so it is released here.
        zip_error_fini(&doel->fout);
        delete doel;
    }
    zip *archief = src ? zip_open_from_source(src, ZIP_CREATE | ZIP_TRUNCATE, &fout) : nullptr;
    // libzip takes over the source only when opening succeeds.
    if (!archief && src)
        zip_source_free(src);  // frees the target too
    if (!archief && reden)
        *reden = QString::fromUtf8(zip_error_strerror(&fout));
    zip_error_fini(&fout);
    return archief;
}
