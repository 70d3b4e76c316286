// Month lengths of the real calendar, the order of two dates and the interval between them.
#include "dates/nsDatum.h"

#include <cstdlib>

namespace {
constexpr int dagenPerMaand[15] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0, 0};

eDatumKwalificatie kwalificatieVanInterval(eDatumKwalificatie van, eDatumKwalificatie tot, bool &onbekend) {
    using K = eDatumKwalificatie;
    onbekend = false;
    switch (van) {
    case K::Voor:
        onbekend = tot == K::Voor;
        return K::Na;
    case K::Na:
        onbekend = tot == K::Na;
        return K::Voor;
    case K::Omstreeks:
        return tot != K::Exact ? tot : K::Omstreeks;
    default:
        return tot;
    }
}

int signedJaar(const ClsDatum &d) {
    return d.voorChristus() ? -d.jaar() : d.jaar();
}

// The interval from a to b, a taken as the earlier. jaren is left signed, so that the caller can
// see that b actually lies before a.
ClsDatum intervalVanTot(ClsDatum a, ClsDatum b, int &jaren) {
    // A year field 0 stands for 1 BC.
    if (a.jaar() == 0)
        a = ClsDatum::vanWaarde((a.waarde() & ~0xFFFFu) | 3u);
    if (b.jaar() == 0)
        b = ClsDatum::vanWaarde((b.waarde() & ~0xFFFFu) | 3u);

    bool onbekend = false;
    const eDatumKwalificatie kwalificatie =
        kwalificatieVanInterval(a.kwalificatie(), b.kwalificatie(), onbekend);
    if (onbekend) {
        jaren = 0;
        ClsDatum r;
        r.zetJaar(ClsDatum::OnbekendJaar);
        return r;
    }

    if (a.jaar() > 16380 || b.jaar() > 16380)
        jaren = ClsDatum::GeenJaar;
    else
        // Signed years: before Christ the larger number is the earlier year; there is no year 0.
        jaren = signedJaar(b) - signedJaar(a) - (a.voorChristus() != b.voorChristus() ? 1 : 0);

    const bool maandenBekend = a.maand() <= 12 && b.maand() <= 12;
    int maanden = ClsDatum::GeenMaand;
    if (maandenBekend) {
        maanden = b.maand() - a.maand();
        if (maanden < 0) {
            --jaren;
            maanden += 12;
        }
    }
    int dagen = ClsDatum::GeenDag;
    if (maandenBekend && a.dag() <= 31 && b.dag() <= 31) {
        dagen = b.dag() - a.dag();
        if (dagen < 0) {
            dagen += nsDatum::dagenInMaand(a.maand(), a.jaar(), a.voorChristus());
            if (--maanden < 0) {
                maanden = 11;
                --jaren;
            }
        }
    }

    ClsDatum r;
    r.zetKwalificatie(kwalificatie);
    r.zetMaand(maanden);
    r.zetDag(dagen);
    r.zetJaar(std::abs(jaren));
    return r;
}
} // namespace

namespace nsDatum {
int dagenInMaand(unsigned maand, int jaar, bool voorChristus) {
    if (maand > 14)
        return 0;
    if (maand == 10 && jaar == 1582)
        return 21; // 5 to 14 October 1582 never existed
    if (maand != 2)
        return dagenPerMaand[maand];
    const int y = voorChristus ? -jaar : jaar;
    if (y < 0)
        return (-y) % 4 == 1 ? 29 : 28; // 1 BC, 5 BC ... were leap years
    if (y % 4 != 0)
        return 28;
    if (y < 1582)
        return 29;
    return (y % 100 == 0 && y % 400 != 0) ? 28 : 29;
}

bool bestaatDag(int dag, unsigned maand, int jaar, bool voorChristus) {
    if (maand == 10 && jaar == 1582 && !voorChristus)
        return (dag >= 1 && dag <= 4) || (dag >= 15 && dag <= 31);
    return dag >= 1 && dag <= dagenInMaand(maand, jaar, voorChristus);
}

void ordenDatums(ClsDatum &eerste, ClsDatum &tweede) {
    if (eerste.vergelijk(tweede) > 0)
        std::swap(eerste, tweede);
}

ClsDatum verschil(ClsDatum a, ClsDatum b) {
    ordenDatums(a, b);
    int jaren = 0;
    const ClsDatum r = intervalVanTot(a, b, jaren);
    // Within one year before Christ the date order runs months and days backwards; the
    // interval is taken in real time, so the later of the two in the order is then the start.
    if (jaren < 0) {
        int omgekeerd = 0;
        const ClsDatum andersom = intervalVanTot(b, a, omgekeerd);
        if (omgekeerd >= 0)
            return andersom;
    }
    return r;
}
} // namespace nsDatum

void ClsDatum::verschilMet(const ClsDatum &ander) {
    *this = nsDatum::verschil(*this, ander);
}
