// The naming rules of the relationship table: names by the generations of A and B, explanations
// spelled from the path bits of A and B.
#include "genealogy/kinship/VerwantschapsTabel.h"

#include "database/ClsKincodeVerwantschap.h"

namespace {

// Builds the table rows from pairs of ancestor numbers: a is the common ancestor's number seen
// from person 1, b the same ancestor's number seen from person 2. The binary digits after the
// leading 1 are the path, 0 for a father and 1 for a mother, and their count is the generation.
// From the two generations and the sex naam picks the word, while uitleg spells the path out. The
// helpers index small arrays and shift by generation without range checks, so the loops in
// maakVerwantschapsTabel set the limits they rely on.
quint32 g(quint64 n) {
    return ClsKincodeVerwantschap::generatie(n);
}
// Bit i of the path after the leading 1 (i = 1 the nearest generation).
int bit(quint64 n, quint32 i) {
    // i must lie in 1..g(n): the subtraction is unsigned, so a larger i would wrap to a huge shift
    // count. For n = 11 (binary 1011) g is 3 and bits 1, 2 and 3 are 0, 1 and 1.
    return int((n >> (g(n) - i)) & 1);
}
// By sex 0 woman, 1 man, 2 undetermined.
QString bijGeslacht(qint32 geslacht, const char *man, const char *vrouw, const char *onbepaald) {
    return QString::fromUtf8(geslacht == 1 ? man : geslacht == 0 ? vrouw : onbepaald);
}
QString V(int x) {
    return x ? QStringLiteral("moeder") : QStringLiteral("vader");
}
QString Z(int x) {
    return x ? QStringLiteral("dochter") : QStringLiteral("zoon");
}
QString BZ(int x) {
    return x ? QStringLiteral("zus") : QStringLiteral("broer");
}

// The path to ancestor n seen from person 1, for generations 2 to 4.
QString P(quint64 n) {
    // Each step up drops the last digit and recurses: P(5) is "vaders moeder", P(11) "vaders
    // moeder haar moeder" and P(22) "vader van vaders moeder haar moeder". The possessive follows
    // the sex of the person before it, hence bit 2 and not bit 3.
    switch (g(n)) {
    case 2:
        return V(bit(n, 1)) + "s " + V(bit(n, 2));
    case 3:
        return P(n >> 1) + (bit(n, 2) ? " haar " : " zijn ") + V(bit(n, 3));
    case 4:
        return V(bit(n, 4)) + " van " + P(n >> 1);
    default:
        return {};
    }
}

QString naam(quint64 a, quint64 b, qint32 s, bool volledig) {
    static const char *const directe[][2] = {{"proband", "proband"},
                                             {"vader", "moeder"},
                                             {"grootvader", "grootmoeder"},
                                             {"overgrootvader", "overgrootmoeder"},
                                             {"betovergrootvader", "betovergrootmoeder"}};
    const quint32 ga = g(a), gb = g(b);
    // Must come before the ga == 0 branch, where gb - 1 would wrap for the pair 1, 1. The array
    // ends at generation 4, the highest that a <= 31 reaches.
    if (b == 1)
        return QString::fromUtf8(directe[ga][s == 1 ? 0 : 1]);
    if (ga == 0) {
        const char *const vormen[][3] = {{"zoon", "dochter", "kind"},
                                         {"kleinzoon", "kleindochter", "kleinkind"},
                                         {"achterkleinzoon", "achterkleindochter", "achterkleinkind"}};
        return bijGeslacht(s, vormen[gb - 1][0], vormen[gb - 1][1], vormen[gb - 1][2]);
    }
    if (gb == 1) {
        // The only name that depends on `volledig`; elsewhere just the explanation tells half from
        // full.
        if (ga == 1)
            return volledig ? bijGeslacht(s, "broer", "zus", "broer of zus")
                            : bijGeslacht(s, "[half] broer", "[half] zus", "[half] broer of -zus");
        if (ga == 2)
            return bijGeslacht(s, "oom", "tante", "oom of tante");
        if (ga == 3)
            return bijGeslacht(s, "oudoom", "oudtante", "oudoom of oudtante");
        return bijGeslacht(s, "overoudoom", "overoudtante", "overoudoom of overoudtante");
    }
    if (gb == 2 && ga <= 2)
        return bijGeslacht(s, "neef", "nicht", "neef of nicht");
    return bijGeslacht(s, "achterneef", "achternicht", "achterneef of achternicht");
}

QString uitleg(quint64 a, quint64 b, qint32 s, bool vol) {
    const quint32 ga = g(a), gb = g(b);
    if (b == 1)
        return a >= 4 ? P(a) : QString();
    const QString c = bijGeslacht(s, "zoon", "dochter", "kind");
    const QString zus = bijGeslacht(s, "broer", "zus", "broer of zus");
    const QString half = bijGeslacht(s, "halfbroer", "halfzus", "halfbroer of halfzus");
    // The last digit of a is the sex of the shared ancestor, even for a father. With a = 5 a half
    // brother becomes "vaders halfbroer van moederskant".
    const QString kant = (a % 2 == 0) ? QStringLiteral("vaderskant") : QStringLiteral("moederskant");
    const QString h = vol ? QString() : QStringLiteral("half");
    const QString Q = ga == 3 ? P(a >> 1) + (bit(a, 2) ? " haar " : " zijn ") : QString();
    // b is read from person 2 upwards: bit 1 is its parent, bit 2 its grandparent. Bit 2 does not
    // exist at gb 1, so it is not asked for there.
    const int b1 = bit(b, 1), b2 = gb >= 2 ? bit(b, 2) : 0;
    const QString broersZusters = b2 ? h + "zusters" : h + "broers";
    // The tens are ga and the units gb. For a = 11, b = 5, a woman and full kinship the key is 32:
    // Q is "vaders moeder haar ", b1 is 0, and the text is "dochter van vaders moeder haar broer".
    switch (ga * 10 + gb) {
    case 1:
        return {};
    case 2:
        return c + " van " + Z(b1);
    case 3:
        return c + " van " + Z(b2) + "s " + Z(b1);
    case 11:
        return vol ? QString() : bijGeslacht(s, "halfbroer", "halfzus", "halfbroer of -zus") + " van " + kant;
    case 12:
        return c + " van " + h + BZ(b1) + (vol ? QString() : " van " + kant);
    case 13:
        return c + " van " + broersZusters + " " + Z(b1);
    case 21:
        return V(bit(a, 1)) + "s " + (vol ? zus : half + " van " + kant);
    case 22:
        return c + " van " + V(bit(a, 1)) + "s " + h + BZ(b1);
    case 23:
        return c + " van " + V(bit(a, 1)) + "s " + h + (b2 ? "zuster haar" : "broer zijn") + " " + Z(b1);
    case 31:
        return Q + (vol ? zus : half);
    case 32:
        return c + " van " + Q + h + BZ(b1);
    case 33:
        return c + " van " + Q + broersZusters + " " + Z(b1);
    case 41:
        return (vol ? zus : half) + " van " + P(a >> 1);
    case 42:
        return c + " van de " + h + BZ(b1) + " van " + P(a >> 1);
    default:
        return {};
    }
}

void voegToe(std::vector<VerwantschapsBeschrijving> &tabel, quint64 a, quint64 b, qint32 geslacht) {
    for (const bool volledig : {false, true})
        tabel.push_back({a, b, geslacht, volledig, naam(a, b, geslacht, volledig), uitleg(a, b, geslacht, volledig)});
}

} // namespace

std::vector<VerwantschapsBeschrijving> maakVerwantschapsTabel() {
    std::vector<VerwantschapsBeschrijving> tabel;
    // Exactly the number of rows added below: 4 for the person itself, 60 for the ancestors, 84
    // for the descendants and 876 for the collateral pairs.
    tabel.reserve(1024);
    // Person 2 is person 1 or one of its ancestors: the sex follows from A.
    voegToe(tabel, 1, 1, 1);
    voegToe(tabel, 1, 1, 0);
    for (quint64 a = 2; a <= 31; ++a)
        voegToe(tabel, a, 1, a % 2 == 0 ? 1 : 0);
    // Neither number tells the sex of person 2 here, so each pair is written for all three values.
    auto paar = [&](quint64 a, quint64 b) {
        for (const qint32 geslacht : {0, 1, 2})
            voegToe(tabel, a, b, geslacht);
    };
    for (quint64 b = 2; b <= 15; ++b)
        paar(1, b);
    // b steps by 2 from the parity of a, because both numbers end at the same ancestor and so must
    // agree on its sex. From a = 16 on b stops at 7, as uitleg has no case for generations 4 and 3
    // together.
    for (quint64 a = 2; a <= 31; ++a)
        for (quint64 b = 2 + a % 2; b <= (a <= 15 ? 15u : 7u); b += 2)
            paar(a, b);
    return tabel;
}
