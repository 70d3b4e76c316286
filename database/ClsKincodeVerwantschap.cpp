// The kin code's text form, consanguinity and order.
#include "database/ClsKincodeVerwantschap.h"

#include <bit>
#include <cmath>
#include <utility>

quint32 ClsKincodeVerwantschap::generatie(quint64 nummer) {
    // The position of the highest set bit: 5 is binary 101, so 63 - 61 = 2. Zero is taken apart,
    // because 63 - 64 would wrap around.
    return nummer == 0 ? 0 : quint32(63 - std::countl_zero(nummer));
}

namespace {
// B after the point, padded on the left with zeros to the width.
QString puntDeel(quint64 b, quint32 breedte) {
    return QLatin1Char('.') + QString::number(b).rightJustified(qsizetype(breedte), QLatin1Char('0'));
}

// Direct ancestors 4 and 5 become (4, 0) and (4, 1), which puts both ahead of (4, 2).
std::pair<quint64, quint64> sleutel(const ClsKincodeVerwantschap &k) {
    if (k.B == 1)
        return {k.A & ~quint64(1), k.A & 1};
    return {k.A, k.B};
}
} // namespace

QString ClsKincodeVerwantschap::alsTekst(bool volledigeVorm) const {
    QString tekst = A == 0 ? QString() : QString::number(A);
    if (B >= 2) {
        // The automatic width is at least two digits: 2 gives ".02", 123 gives ".123".
        const quint32 cijfers = quint32(QString::number(B).size());
        tekst += puntDeel(B, breedte != 0 ? breedte : std::max(cijfers, 2u));
    }
    if (volledigeVorm && volledig) {
        tekst += QLatin1Char(' ');
        if (A != 0)
            tekst += QString::number(A + 1);
        // Here width 0 means no padding, so (2, 2) ends in "3.3".
        if (B >= 2)
            tekst += puntDeel(B + 1, breedte);
    }
    return tekst;
}

double ClsKincodeVerwantschap::consanguiniteit() const {
    // Needed because generatie(0) is 0 and would count as the person itself. For (4, 5) the
    // exponent is 2 + 2, giving 0.0625.
    if (A == 0 || B == 0)
        return 0;
    return std::ldexp(1.0, -int(generatie(A) + generatie(B)));
}

bool ClsKincodeVerwantschap::operator<(const ClsKincodeVerwantschap &ander) const {
    const auto x = sleutel(*this), y = sleutel(ander);
    if (x != y)
        return x < y;
    return volledig < ander.volledig;
}
