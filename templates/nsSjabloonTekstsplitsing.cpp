// A text cut into the events of a set.
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonRunbudget.h"
#include "templates/nsSjabloonVerwanten.h"

#include <vector>

namespace nsSjabloonParserHelper {
namespace {
// The delimiters, each looked up in one step however many a template gives.
class Scheidingstekens {
public:
    explicit Scheidingstekens(const QString &tekens) : m_bits(tekens.isEmpty() ? 0 : 65536) {
        for (const QChar c : tekens)
            m_bits[c.unicode()] = true;
    }
    bool bevat(QChar c) const { return !m_bits.empty() && m_bits[c.unicode()]; }

private:
    std::vector<bool> m_bits;
};

// The 1-based place where the next segment ends, the delimiter or the limit included; 0 for the
// whole rest. The search stops before the last character, so a trailing delimiter stays.
qsizetype snijplaats(const QString &rest, qint32 breedte, qint32 grens, const Scheidingstekens &scheiding) {
    const qsizetype lengte = rest.size();
    const bool binnenGrens = grens >= 0 && grens < lengte;
    const qsizetype tot = binnenGrens ? grens : lengte;
    for (qsizetype p = qMax<qint32>(breedte, 1); p < tot; ++p)
        if (scheiding.bevat(rest[p - 1]))
            return p;
    return binnenGrens ? qMax<qsizetype>(tot, 1) : 0;
}
} // namespace

void splitsTekstInEvents(ClsSjabloonSetEvents &set, QString tekst, qint32 breedte, qint32 grens,
                         const QString &scheiding, bool metScheiding) {
    const Scheidingstekens tekens(scheiding);
    while (!tekst.isEmpty() && !ClsSjabloonRunbudget::isAfgebroken()) {
        QString deel;
        if (breedte > 0 && scheiding.isEmpty()) {
            deel = tekst.left(breedte);
            tekst.remove(0, breedte);
        } else if (const qsizetype p = snijplaats(tekst, breedte, grens, tekens); p > 0) {
            deel = tekst.left(metScheiding ? p : p - 1);
            tekst.remove(0, p);
        } else {
            deel = tekst;
            tekst.clear();
        }
        if (metScheiding || !deel.isEmpty())
            set.voegToe(ClsSjabloonEvent{ClsDatum(), deel});
    }
}
} // namespace nsSjabloonParserHelper
