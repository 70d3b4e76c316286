/*
 * Finds file names whose bytes do not survive decoding, makes readable text of them and renames
 * such files on disk. hernoem first has isLeesbaar judge the folder, then builds the new name with
 * leesbareNaam, which asks reeksLengte at each position whether a valid sequence starts there. The
 * old path stays raw bytes up to the system call, since its decoded form would no longer name the
 * file.
 */
#include "maintenance/nsOnleesbareNaam.h"

#include "foundation/ClsVertaaltabel.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace nsOnleesbareNaam {
namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// The length of the valid UTF-8 sequence that starts at `plek`, or 0.
int reeksLengte(const QByteArray &b, qsizetype plek) {
    // Where char is signed, a byte above 0x7F would be negative and fail the shifts and
    // comparisons below.
    const auto u = [&](qsizetype i) { return uchar(b[i]); };
    const uchar eerste = u(plek);
    // 0xC3 >> 5 is 6, so two bytes; a continuation byte such as 0x80 fits no case and gives 0.
    const int lengte = eerste < 0x80 ? 1 : (eerste >> 5) == 0x6 ? 2 : (eerste >> 4) == 0xE ? 3 : (eerste >> 3) == 0x1E ? 4 : 0;
    if (lengte == 0 || plek + lengte > b.size())
        return 0;
    for (int i = 1; i < lengte; ++i)
        if ((u(plek + i) & 0xC0) != 0x80)
            return 0;
    // Accepted before decoding, because below a U+FFFD in the result is the sign of invalid bytes.
    if (lengte == 3 && eerste == 0xEF && u(plek + 1) == 0xBF && u(plek + 2) == 0xBD)
        return 3; // a real U+FFFD
    // Overlong forms and surrogates are no valid UTF-8 either.
    const QString teken = QString::fromUtf8(b.constData() + plek, lengte);
    return teken.contains(QChar::ReplacementCharacter) ? 0 : lengte;
}
} // namespace

bool isLeesbaar(const QByteArray &naam) {
    return QFile::encodeName(QFile::decodeName(naam)) == naam;
}

QString leesbareNaam(const QByteArray &naam) {
    QString uit;
    for (qsizetype i = 0; i < naam.size();) {
        const int lengte = reeksLengte(naam, i);
        if (lengte > 0) {
            uit += QString::fromUtf8(naam.constData() + i, lengte);
            i += lengte;
            continue;
        }
        // In "Jos" + 0xE9 the last byte announces three bytes that are not there, so it becomes
        // "é". The values 0x80 to 0x9F are control characters and become "_".
        const QChar teken{uchar(naam[i])};
        uit += teken.category() == QChar::Other_Control ? QChar(u'_') : teken;
        ++i;
    }
    return uit;
}

QString hernoem(const QByteArray &pad, QString &fout) {
    const qsizetype streep = pad.lastIndexOf('/');
    // "/x" gives an empty folder, made whole by the '/' added below; a bare name comes back as
    // "./name".
    const QByteArray map = streep < 0 ? QByteArray(".") : pad.left(streep);
    if (!isLeesbaar(map)) {
        fout = v("De naam van de map van dit bestand is geen geldige tekst.");
        return {};
    }
    const QString nieuw = QFile::decodeName(map) + u'/' + leesbareNaam(pad.mid(streep + 1));
    // renameat2 with RENAME_NOREPLACE: a file of the new name is never replaced.
    if (renameat2(AT_FDCWD, pad.constData(), AT_FDCWD, QFile::encodeName(nieuw).constData(), RENAME_NOREPLACE) != 0) {
        fout = errno == EEXIST ? v("Er bestaat al een bestand met de naam ") + nieuw
                               : v("Het bestand kan niet hernoemd worden: ") + QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    return nieuw;
}
} // namespace nsOnleesbareNaam
