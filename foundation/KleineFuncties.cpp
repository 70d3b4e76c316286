// Small text and value functions: escapes, conversions, media kinds, picture fitting, numbers.
#include "foundation/KleineFuncties.h"

#include "platform/nsAnsi.h"

#include <QDateTime>
#include <atomic>
#include <cmath>
#include <limits>

namespace {
// Drops the fraction; sizes far beyond the int range are held at its ends.
qint32 alsGeheel(double waarde) {
    // Written as a negation so that NaN, for which every comparison is false, ends here too.
    // Converting NaN or a value outside the range to an integer is undefined in C++, so both tests
    // must come before the cast.
    if (!(waarde > std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (waarde >= std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(waarde);
}

// The last number given out; 0 means none yet, which makes nieuwVolgnummer start from the clock.
std::atomic<quint32> gVolgnummer{0};
} // namespace

QString alsHtmlAttribuutTekst(const QString &tekst) {
    QString uit;
    uit.reserve(tekst.size() + 16);
    for (QChar c : tekst) {
        switch (c.unicode()) {
        case u'\n':
            // Reading the attribute undoes one level of escaping, which leaves "<br/>" for the
            // HTML that is shown from its value.
            uit += u"&#60;br/&#62;";
            break;
        case u'\r':
            break;
        case u'"':
            uit += u"&#34;";
            break;
        case u'&':
            uit += u"&#38;";
            break;
        case u'<':
            uit += u"&#60;";
            break;
        case u'>':
            uit += u"&#62;";
            break;
        case 0x00A9:
            uit += u"&#169;";
            break;
        default:
            uit += c;
        }
    }
    return uit;
}

QString tekenAlsHtml(QChar teken) {
    switch (teken.unicode()) {
    case u'\n':
        return QStringLiteral("<br />");
    case u'\r':
        return QString();
    case u'"':
        return QStringLiteral("&quot;");
    case u'\'':
        return QStringLiteral("&rsquo;");
    case u'<':
        return QStringLiteral("&lt;");
    case u'>':
        return QStringLiteral("&gt;");
    case u'~':
        return QStringLiteral("&#126;");
    case 0x00B1:
        return QStringLiteral("&plusmn;");
    case 0x00AE:
        return QStringLiteral("&reg;");
    default:
        return QString(teken);
    }
}

QString alleenLettersEnCijfers(const QString &tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            uit += c;
    return uit;
}

QString waardeVanAttribuut(const QString &tekst, const QString &naam) {
    const qsizetype p = tekst.indexOf(naam);
    if (p < 0)
        return QString();
    qsizetype begin = p + naam.size();
    if (begin >= tekst.size() || tekst[begin] != u'=')
        return QString();
    ++begin;
    qsizetype einde = begin;
    if (begin < tekst.size() && tekst[begin] == u'"') {
        einde = tekst.indexOf(u'"', ++begin);
    } else {
        while (einde < tekst.size() && tekst[einde] != u' ' && tekst[einde] != u'"')
            ++einde;
    }
    // Only the quoted branch can give -1, when the closing quote is absent; the value then runs to
    // the end of the text.
    if (einde < 0)
        einde = tekst.size();
    return tekst.mid(begin, einde - begin);
}

QString alsTekstMetOpvulling(qint32 getal, char vul, qint32 breedte) {
    QString uit = QString::number(getal);
    // A number that is already wide enough is never cut: with fill "0" and width 3, 7 becomes
    // "007" and 12345 stays "12345".
    if (uit.size() < breedte)
        uit.prepend(QString(breedte - uit.size(), nsAnsi::vanAnsi(&vul, 1).front()));
    return uit;
}

QString kleurAlsHtml(quint32 kleur) {
    // Swaps the outer bytes and masks off the top one: 0x00123456 becomes 0x563412, shown as
    // "#563412". The fixed six digits keep leading zeros, so 0x0000FF00 gives "#00FF00".
    const quint32 rgb = ((kleur & 0xFF) << 16) | (kleur & 0xFF00) | ((kleur >> 16) & 0xFF);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

QByteArray alsAnsi(const QString &tekst) {
    return nsAnsi::naarAnsi(tekst);
}

qint32 mediasoortVanExtensie(const QString &extensie) {
    const QString e = extensie.toLower();
    // The whole text is compared, so "jpg" without its dot falls through to kMediaOverig.
    if (e == u".bmp" || e == u".gif" || e == u".jpg" || e == u".jpeg" || e == u".png" || e == u".tif")
        return kMediaAfbeelding;
    if (e == u".avi" || e == u".mpe")
        return kMediaVideo;
    if (e == u".wav")
        return kMediaGeluid;
    return kMediaOverig;
}

void schaalBinnenKader(qint32 w, qint32 h, qint32 maxW, qint32 maxH, qint32 &uitW, qint32 &uitH) {
    // Must come first: -1 is smaller than an ordinary frame and would otherwise pass the next test
    // as a picture that fits.
    if (w == -1 || h == -1) {
        uitW = maxW;
        uitH = maxH;
    } else if (w <= maxW && h <= maxH) {
        uitW = w;
        uitH = h;
    } else if (double(w) * maxH >= double(h) * maxW) {
        // The width limits: w / maxW >= h / maxH, without dividing by a zero frame.
        const qint32 t = h > 0 ? alsGeheel(double(w) * maxH / h) : 0; // the width at full height
        // A picture of 400 x 200 in a frame of 100 x 100 gives t = 200, so it is shown at 100 x
        // 50. The products are taken in double because two qint32 values multiplied can overflow.
        uitW = maxW;
        uitH = t > 0 ? alsGeheel(double(maxH) * maxW / t) : 0;
    } else {
        // The mirror case, where the height limits: 200 x 400 in 100 x 100 gives t = 200 and a
        // result of 50 x 100.
        const qint32 t = w > 0 ? alsGeheel(double(h) * maxW / w) : 0; // the height at full width
        uitW = t > 0 ? alsGeheel(double(maxW) * maxH / t) : 0;
        uitH = maxH;
    }
}

bool puntInRechthoek(QPoint punt, const QRect &r) {
    // QRect's right() is left() + width() - 1, so with left 10 and width 5 the x values 10 to 14
    // count. An empty rectangle has its right before its left and holds no point.
    return punt.x() >= r.left() && punt.x() <= r.right() && punt.y() >= r.top() && punt.y() <= r.bottom();
}

quint32 nieuwVolgnummer() {
    quint32 oud = gVolgnummer.load();
    quint32 nieuw;
    // When another thread was first, the failed exchange puts that thread's number in oud, and the
    // next round counts on from there, so no two callers get the same one. The clock is read only
    // while oud is 0: started at second 1000, the run gives 1001, then 1002, however much time has
    // passed.
    do {
        const quint32 basis = oud != 0 ? oud : static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
        nieuw = basis + 1;
    } while (!gVolgnummer.compare_exchange_weak(oud, nieuw));
    return nieuw;
}

qint32 alsGeheelGetal(const QString &tekst, eFoutsoort soort) {
    qsizetype k = 0;
    // Only the space character is skipped; a tab is refused below as a non-digit.
    while (k < tekst.size() && tekst[k] == u' ')
        ++k;
    const bool negatief = k < tekst.size() && tekst[k] == u'-';
    if (k < tekst.size() && (tekst[k] == u'-' || tekst[k] == u'+'))
        ++k;
    // Empty text, blanks alone or a sign without digits end here.
    if (k == tekst.size())
        geenGeldigeIntegerwaarde(tekst, soort);
    // Counted towards the negative end, which holds one value more than the positive one.
    qint64 waarde = 0;
    for (; k < tekst.size(); ++k) {
        const char16_t c = tekst[k].unicode();
        if (c < u'0' || c > u'9')
            geenGeldigeIntegerwaarde(tekst, soort);
        waarde = waarde * 10 + (c - u'0');
        // Testing after each digit keeps waarde at 2147483648 or less before the next
        // multiplication, so the 64-bit value cannot overflow however long the text is. That one
        // value above the positive maximum is let through for "-2147483648"; without a minus sign
        // the test after the loop refuses it.
        if (waarde > qint64(std::numeric_limits<qint32>::max()) + 1)
            geenGeldigeIntegerwaarde(tekst, soort);
    }
    if (!negatief && waarde > std::numeric_limits<qint32>::max())
        geenGeldigeIntegerwaarde(tekst, soort);
    return static_cast<qint32>(negatief ? -waarde : waarde);
}

void geenGeldigeIntegerwaarde(const QString &tekst, eFoutsoort soort) {
    throw EKwendelFout("'" + tekst + "' is geen geldige integerwaarde", soort);
}
