// Ancestor numbers as decimal digit texts: 1 the person, 2n the father and 2n + 1 the mother of n.
#include "templates/nsSjabloonParserHelper.h"

namespace nsSjabloonParserHelper {
namespace {
// Works from the last digit to the first, as on paper. The addend enters as the first carry, so 0
// gives 2n and 1 gives 2n + 1: "95" with 1 makes 11 and then 19, so "191".
QString verdubbel(const QString &nummer, qint32 opteller) {
    QString t = nummer;
    qint32 over = opteller;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        const qint32 w = over + 2 * (t[i].unicode() - u'0');
        t[i] = QChar(u'0' + w % 10);
        over = w / 10;
    }
    if (over > 0)
        t.prepend(QChar(u'0' + over));
    return t;
}
} // namespace

// Long division from the front: an odd digit hands 5 to the next one, so "13" becomes "06" and
// then "6". The last remainder is dropped, so 12 and 13 both lead back to 6.
QString halveerNummer(const QString &nummer) {
    QString t = nummer;
    bool rest = false;
    for (QChar &c : t) {
        const qint32 d = c.unicode() - u'0';
        c = QChar(u'0' + d / 2 + (rest ? 5 : 0));
        rest = d % 2 != 0;
    }
    qsizetype nullen = 0;
    // One digit stays, so "1" gives "0" and not an empty text.
    while (t.size() - nullen > 1 && t[nullen] == u'0')
        ++nullen;
    return t.mid(nullen);
}

QString verdubbelNummer(const QString &nummer) {
    return verdubbel(nummer, 0);
}

QString verdubbelNummerPlusEen(const QString &nummer) {
    return verdubbel(nummer, 1);
}

// The longer number is the larger one only because neither text has leading zeros.
qint32 vergelijkNummers(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = QString::compare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
} // namespace nsSjabloonParserHelper
