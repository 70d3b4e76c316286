// Dutch month, weekday and holiday names, the holidays of a year and the date of Easter.
#include "dates/ClsDatum.h"
#include "dates/nsDatum.h"

#include "foundation/ClsVertaaltabel.h"

namespace {
// Gives the Dutch names of months, weekdays and holidays, finds the holiday code of a date and
// computes Easter. The name functions check the number against their table and pass the word found
// through vertaalWoord. feestdag tries the fixed days first, then gets Easter from paasdatum and
// tests the movable days as offsets from it. paasdatum counts in days from 1 March, which
// vanafEenMaart turns into month and day.
const QString maandnamen[] = {
    QStringLiteral("januari"), QStringLiteral("februari"), QStringLiteral("maart"),
    QStringLiteral("april"),   QStringLiteral("mei"),      QStringLiteral("juni"),
    QStringLiteral("juli"),    QStringLiteral("augustus"), QStringLiteral("september"),
    QStringLiteral("oktober"), QStringLiteral("november"), QStringLiteral("december"),
};
const QString dagnamen[] = {
    QStringLiteral("zondag"),   QStringLiteral("maandag"),   QStringLiteral("dinsdag"),
    QStringLiteral("woensdag"), QStringLiteral("donderdag"), QStringLiteral("vrijdag"),
    QStringLiteral("zaterdag"),
};
// By holiday code 2 to 10.
const QString feestdagnamen[] = {
    QStringLiteral("nieuwjaarsdag"), QStringLiteral("Eerste Kerstdag"), QStringLiteral("Tweede Kerstdag"),
    QStringLiteral("paaszondag"),    QStringLiteral("paasmaandag"),     QStringLiteral("Goede vrijdag"),
    QStringLiteral("Hemelvaart"),    QStringLiteral("pinksterzondag"),  QStringLiteral("pinkstermaandag"),
};

// A day number counted from 1 March (1 March is day 1) as month and day.
void vanafEenMaart(int n, int &maand, int &dag) {
    // March has 31 days and April 30, so 31 is 31 March, 32 is 1 April and 62 is 1 May.
    if (n >= 62) {
        maand = 5;
        dag = n - 61;
    } else if (n >= 32) {
        maand = 4;
        dag = n - 31;
    } else {
        maand = 3;
        dag = n;
    }
}

bool isGelijkeDag(ClsDatum paaszondag, qint32 verschuiving, int maand, int dag) {
    // The date came in by value, so the shift leaves the caller's Easter as it was for the next
    // offset. With Easter on 31 March, 39 gives 9 May.
    paaszondag.telDagenOp(verschuiving);
    return paaszondag.maand() == maand && paaszondag.dag() == dag;
}
} // namespace

namespace nsDatum {
QString naamVanMaand(int maand) {
    return naamVanMaand(maand, true);
}

QString naamVanMaand(int maand, bool vertalen) {
    if (maand >= 1 && maand <= 12)
        return vertaalWoord(maandnamen[maand - 1], vertalen);
    if (maand == ClsDatum::OnbekendeMaand)
        return vertaalWoord(QStringLiteral("?"), vertalen);
    return QStringLiteral("0");
}

QString naamVanDag(int weekdag) {
    return naamVanDag(weekdag, true);
}

QString naamVanDag(int weekdag, bool vertalen) {
    if (weekdag < 1 || weekdag > 7)
        return QString();
    return vertaalWoord(dagnamen[weekdag - 1], vertalen);
}

QString naamVanFeestdag(int code, bool vertalen) {
    // Code 1, 31 December, has a code but no name, so the table starts at 2.
    if (code < 2 || code > 10)
        return QString();
    return vertaalWoord(feestdagnamen[code - 2], vertalen);
}

int feestdag(ClsDatum datum) {
    // These years lie within the range of paasdatum, which therefore fills in both zeros below.
    if (datum.isLeeg() || datum.voorChristus() || datum.jaar() < 1583 || datum.jaar() > 4099)
        return 0;
    const int dag = datum.dag(), maand = datum.maand();
    if (maand == 1 && dag == 1)
        return 2;
    if (maand == 12 && dag == 25)
        return 3;
    if (maand == 12 && dag == 26)
        return 4;
    if (maand == 12 && dag == 31)
        return 1;
    int paasmaand = 0, paasdag = 0;
    paasdatum(datum.jaar(), paasmaand, paasdag);
    if (maand == paasmaand && dag == paasdag)
        return 5;
    const ClsDatum pasen = ClsDatum::vanDagMaandJaar(paasdag, paasmaand, datum.jaar());
    static constexpr struct {
        qint32 verschuiving;
        int code;
    } afgeleid[] = {{1, 6}, {-2, 7}, {39, 8}, {49, 9}, {50, 10}};
    for (const auto &f : afgeleid)
        if (isGelijkeDag(pasen, f.verschuiving, maand, dag))
            return f.code;
    return 0;
}

void paasdatum(int jaar, int &maand, int &dag) {
    if (jaar < 326 || jaar > 4099)
        return;
    const int g = jaar % 19, c = jaar / 100, k = jaar % 100;
    const int s = (k + k / 4) % 7;
    if (jaar <= 1582) {
        // For 1582: g = 5, s = 4, d = 20, e = 4, so day 46 from 1 March, 15 April.
        const int d = (225 - 11 * g) % 30;
        const int e = (20 - (40 - c) % 7 - s - (d + 2) % 7) % 7;
        vanafEenMaart(d + e + 22, maand, dag);
        return;
    }
    int d0 = 202 - 11 * g + (c - 15) / 2;
    // Century corrections of the moon for the centuries 21 to 40, as a table instead of formulas.
    constexpr quint64 eenLager = (1ull << 21) | (1ull << 24) | (1ull << 25) | (1ull << 27) | (1ull << 28) |
                                 (1ull << 29) | (1ull << 30) | (1ull << 31) | (1ull << 32) | (1ull << 34) |
                                 (1ull << 35) | (1ull << 38);
    constexpr quint64 tweeLager = (1ull << 33) | (1ull << 36) | (1ull << 37) | (1ull << 39) | (1ull << 40);
    // The year limit keeps c at 40 or below, within the 64 bits of the masks.
    if ((eenLager >> c) & 1u)
        d0 -= 1;
    else if ((tweeLager >> c) & 1u)
        d0 -= 2;
    const int d = d0 % 30;
    int m = d + 21;
    // Keeps Easter from falling after 25 April, or on it in the second case. In 1954 d is 28 and g
    // is 16: m = 48 leads to 18 April, where 49 would give 25 April.
    if (d == 29)
        m = d + 20;
    else if (d == 28 && g > 10)
        m = d + 20;
    const int r = (40 - c) % 4;
    const int t = r == 3 ? r + 1 : r;
    // The subtractions total at most 17, so the remainder is never negative. For 2024: s = 2, t =
    // 0, m = 25, so e = 5 and day 31, 31 March.
    const int e = (20 - s - t - (t > 1 ? 1 : 0) - (m - 19) % 7) % 7;
    vanafEenMaart(m + e + 1, maand, dag);
}
} // namespace nsDatum

QString nsDatum::vertaalWoord(const QString &woord, bool vertalen) {
    return ClsVertaaltabel::vertaal(woord, vertalen);
}
