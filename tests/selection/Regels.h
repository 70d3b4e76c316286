// Rules as the rule editor makes them, for the selection tests.
#pragma once

#include "storage/ClsConditieRecord.h"

namespace nsRegels {
// Options as in the rule: 1 case-sensitive, 2 whole words, 4 joint.
inline ClsConditieRegel tekstregel(qint32 onderwerp, qint32 veld, qint32 op, const QString &tekst, quint32 opties = 0) {
    ClsConditieRegel r;
    r.zetTekst(onderwerp, veld, op, tekst, opties & 1, opties & 2, (opties & 4) ? 1 : 0);
    return r;
}
inline ClsConditieRegel getalregel(qint32 onderwerp, qint32 veld, qint16 op, qint32 getal, quint32 opties = 0) {
    ClsConditieRegel r;
    r.zetGetal(onderwerp, veld, op, getal, opties & 1, opties & 2, (opties & 4) ? 1 : 0);
    return r;
}
} // namespace nsRegels
