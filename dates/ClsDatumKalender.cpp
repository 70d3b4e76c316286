// Calendar arithmetic of the packed date: weekdays, week numbers, adding days and the exact
// bound of a date before or after.
#include "dates/ClsDatum.h"
#include "dates/nsDatum.h"

#include <tuple>

namespace {
// The Julian calendar runs up to 4 October 1582; 5 to 14 October count as Julian too.
bool isJuliaans(int jaar, int maand, int dag) {
    return jaar < 1582 || (jaar == 1582 && (maand < 10 || (maand == 10 && dag < 15)));
}

// Signed years run from -1 (1 BC) straight to 1, so stepping a year must jump over 0.
int volgendJaar(int y) {
    return y == -1 ? 1 : y + 1;
}
int vorigJaar(int y) {
    return y == 1 ? -1 : y - 1;
}

struct Dag {
    int jaar, maand, dag;
    bool operator>=(const Dag &o) const {
        return std::tie(jaar, maand, dag) >= std::tie(o.jaar, o.maand, o.dag);
    }
};

// The Monday on or before 4 January of year z.
Dag eersteMaandag(int z) {
    // Weekday numbers start at 1 for Sunday. When 4 January is a Sunday (1), the Monday before it
    // is 29 December, the earliest day this can return; a Monday (2) is the day itself.
    switch (ClsDatum::weekdagVan(z, 1, 4, z <= 1582)) {
    case 1:
        return {z - 1, 12, 29};
    case 2:
        return {z, 1, 4};
    case 3:
        return {z, 1, 3};
    case 4:
        return {z, 1, 2};
    case 5:
        return {z, 1, 1};
    case 6:
        return {z - 1, 12, 31};
    default:
        return {z - 1, 12, 30};
    }
}

// Position of a day within its month, counting from 0; in October 1582 the ten missing days
// are skipped (a day 5 to 14 counts as the 4th).
int dagInMaand(const Dag &d) {
    if (d.jaar == 1582 && d.maand == 10 && d.dag > 4)
        return (d.dag >= 15 ? d.dag - 10 : 4) - 1;
    return d.dag - 1;
}

// Days from van to tot (van on or before tot), month by month.
int dagenTussen(Dag van, const Dag &tot) {
    // This start value may be negative; the month lengths added below correct it. From 30 December
    // 2019 to 5 January 2020: 4 - 29 = -25, plus 31 for December gives 6.
    int dagen = dagInMaand(tot) - dagInMaand(van);
    while (van.jaar < tot.jaar || (van.jaar == tot.jaar && van.maand < tot.maand)) {
        dagen += nsDatum::dagenInMaand(van.maand, van.jaar, false);
        if (++van.maand > 12) {
            van.maand = 1;
            ++van.jaar;
        }
    }
    return dagen;
}

// Adding days counts October 1582 as its 21 real days: 4 October is followed by 15 October.
bool isOktober1582(int jaar, int maand) {
    return jaar == 1582 && maand == 10;
}
qint64 naarTelpositie(int jaar, int maand, qint64 dag) {
    if (!isOktober1582(jaar, maand) || dag <= 4)
        return dag;
    return dag >= 15 ? dag - 10 : 4; // 5 to 14 October never existed: taken as the 4th
}
// Inverse of naarTelpositie: position 5 in October 1582 becomes the 15th again.
qint64 vanTelpositie(int jaar, int maand, qint64 positie) {
    return isOktober1582(jaar, maand) && positie >= 5 ? positie + 10 : positie;
}

ClsDatum uitJaarMaandDag(int jaar, int maand, int dag) {
    ClsDatum d = ClsDatum::vanDagMaandJaar(dag, maand, jaar < 0 ? -jaar : jaar);
    d.zetVoorChristus(jaar < 0);
    return d;
}
} // namespace

// Zeller's congruence. Gives 1 for Sunday up to 7 for Saturday, or -1 for a day, month or year out
// of range. The upper day bound is 31 for every month, so 31 April is not refused.
int ClsDatum::weekdagVan(int jaar, int maand, int dag, bool juliaans) {
    if (dag < 1 || dag > 31 || maand < 1 || maand > 12 || jaar < 0)
        return -1;
    int c = jaar / 100, k = jaar % 100, m = maand;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year. For 1 January 2021, m = 13, k = 20 and c = 20, so h = 62 -
    // 35 = 27 and the result is 6, a Friday.
    if (m <= 2) {
        m += 12;
        if (k == 0) {
            k = 99;
            --c;
        } else {
            --k;
        }
    }
    int h = dag + k + (26 * (m + 1)) / 10 + k / 4;
    h += juliaans ? 5 - c : c / 4 - 2 * c;
    // The century term can make h negative and % keeps that sign, hence the second step to reach 0
    // to 6.
    const int r = ((h % 7) + 7) % 7;
    return r == 0 ? 7 : r;
}

// 0 means the date is incomplete, -1 that it lies before Christ; weeknummer uses the same two
// codes.
int ClsDatum::dagVanDeWeek() const {
    if (!isVolledig())
        return 0;
    if (voorChristus())
        return -1;
    return weekdagVan(jaar(), maand(), dag(), isJuliaans(jaar(), maand(), dag()));
}

int ClsDatum::weeknummer() const {
    if (!isVolledig())
        return 0;
    if (voorChristus())
        return -1;
    return weeknummerVan(jaar(), maand(), dag());
}

int ClsDatum::weeknummerVan(int jaar, int maand, int dag) {
    if (jaar <= 0)
        return -1;
    const Dag datum{jaar, maand, dag};
    Dag referentie;
    // From 29 December on, a day may already belong to week 1 of the next year: 30 December 2019
    // is itself the Monday that opens week 1 of 2020.
    if (datum >= Dag{jaar, 12, 29}) {
        const Dag volgende = eersteMaandag(jaar + 1);
        referentie = datum >= volgende ? volgende : eersteMaandag(jaar);
    } else {
        // Days before the first Monday belong to the last week of the previous year. 1 January
        // 2021 lies 368 days after 30 December 2019, and 368 / 7 + 1 gives week 53.
        const Dag deze = eersteMaandag(jaar);
        referentie = datum >= deze ? deze : eersteMaandag(jaar - 1);
    }
    return dagenTussen(referentie, datum) / 7 + 1;
}

quint32 ClsDatum::telDagenOp(qint32 aantal) {
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    if (aantal < 0)
        return telDagenTerug(static_cast<quint32>(-static_cast<qint64>(aantal)));
    return telDagenVooruit(static_cast<quint32>(aantal));
}

quint32 ClsDatum::telDagenVooruit(quint32 aantal) {
    int y = getekendJaar();
    // Year 0 has no place in the signed count: going forward it starts as 1, going back as -1.
    if (y == 0)
        y = 1;
    int m = maand();
    while (m > 12) {
        m -= 12;
        y = volgendJaar(y);
    }
    qint64 d = naarTelpositie(y, m, dag()) + static_cast<qint64>(aantal);
    // The length taken off is that of the month being left, so it must be read before m moves on.
    // 30 January plus 5 gives 35, less 31 is 4 February.
    for (int lengte; d > (lengte = nsDatum::dagenInMaand(m, y, false));) {
        d -= lengte;
        if (++m == 13) {
            m = 1;
            y = volgendJaar(y);
        }
    }
    *this = uitJaarMaandDag(y, m, static_cast<int>(vanTelpositie(y, m, d)));
    return waarde();
}

quint32 ClsDatum::telDagenTerug(quint32 aantal) {
    int y = getekendJaar();
    if (y == 0)
        y = -1;
    int m = maand();
    if (m == 0) {
        m = 12;
        y = vorigJaar(y);
    }
    qint64 d = naarTelpositie(y, m, dag()) - static_cast<qint64>(aantal);
    // Going back, the month moves first and then its own length is added: 1 March 2020 minus 1
    // gives 0, plus 29 is 29 February.
    while (d <= 0) {
        if (--m == 0) {
            m = 12;
            y = vorigJaar(y);
        }
        d += nsDatum::dagenInMaand(m, y, false);
    }
    *this = uitJaarMaandDag(y, m, static_cast<int>(vanTelpositie(y, m, d)));
    return waarde();
}

// Turns "before" or "after" into an exact date by moving the finest known part one step: before
// 1900 becomes 1899, after March 1900 becomes April 1900. Other qualifiers, and dates without a
// known year, stay untouched.
void ClsDatum::maakVoorNaExact() {
    const eDatumKwalificatie k = kwalificatie();
    if ((k != eDatumKwalificatie::Voor && k != eDatumKwalificatie::Na) || jaar() == OnbekendJaar ||
        jaar() == GeenJaar)
        return;
    const bool maandBekend = maand() <= 12;
    const bool dagBekend = maandBekend && dag() <= 31;
    if (k == eDatumKwalificatie::Voor) {
        if (!maandBekend) {
            naarVorigJaar();
        } else if (!dagBekend) {
            naarVorigeMaand();
        } else if (dag() >= 2) {
            zetDag(dag() - 1);
        } else {
            // The month must change first, since the new day is the length of the month arrived
            // at.
            naarVorigeMaand();
            zetDag(nsDatum::dagenInMaand(maand(), jaar(), false));
        }
    } else {
        if (!maandBekend) {
            naarVolgendJaar();
        } else if (!dagBekend) {
            naarVolgendeMaand();
        } else if (dag() + 1 <= nsDatum::dagenInMaand(maand(), jaar(), false)) {
            zetDag(dag() + 1);
        } else {
            naarVolgendeMaand();
            zetDag(1);
        }
    }
    zetKwalificatie(eDatumKwalificatie::Exact);
}

// The year is stored without sign beside a before-Christ flag, so an earlier year before Christ
// has a higher number: 44 BC goes to 45 BC.
void ClsDatum::naarVorigJaar() {
    if (voorChristus()) {
        zetJaar(jaar() + 1);
    } else if (jaar() == 0) {
        zetJaar(1);
        zetVoorChristus(true);
    } else {
        zetJaar(jaar() - 1);
    }
}

// Before Christ the number counts down; after 1 BC the flag is cleared and the year 1 follows.
void ClsDatum::naarVolgendJaar() {
    if (!voorChristus()) {
        zetJaar(jaar() + 1);
    } else if (jaar() <= 1) {
        zetJaar(1);
        zetVoorChristus(false);
    } else {
        zetJaar(jaar() - 1);
    }
}

void ClsDatum::naarVorigeMaand() {
    if (maand() <= 1) {
        zetMaand(12);
        naarVorigJaar();
    } else {
        zetMaand(maand() - 1);
    }
}

void ClsDatum::naarVolgendeMaand() {
    if (maand() >= 12) {
        zetMaand(1);
        naarVolgendJaar();
    } else {
        zetMaand(maand() + 1);
    }
}
