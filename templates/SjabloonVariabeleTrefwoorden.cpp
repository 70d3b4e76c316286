// The _VAR keywords: named whole numbers that a run defines, changes, tests and prints.
#include "templates/ClsSjabloonParser.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <limits>

namespace {
constexpr qint32 kKleinste = std::numeric_limits<qint32>::min();

QString naamVan(const QList<ClsSjabloonParameter> &lijst) {
    return lijst.isEmpty() ? QString() : lijst.front().tekstWaarde;
}

// The variable named by the first parameter, or the report that it does not exist.
bool zoekVariabele(ClsTokenAanroep &a, qint32 &getal) {
    static const QString geenNaam;
    const QString &naam = a.resultaat.parameters.isEmpty() ? geenNaam : a.resultaat.parameters.constFirst().tekstWaarde;
    if (a.parser.variabelen.geef(naam, getal) == ClsSjabloonVariabelen::kGevonden)
        return true;
    a.parser.meld(QStringLiteral("Variabele '") + naam + QStringLiteral("' onbekend."), 1, a.sjabloon, a.context, -1);
    return false;
}

enum class eBewerking { Optellen, Aftrekken, Vermenigvuldigen, Delen, Rest, Minimum, Maximum };

// 32-bit two's complement, wrapping; the one quotient beyond the range wraps as well instead of
// trapping the processor.
qint32 reken(eBewerking b, qint32 l, qint32 r) {
    switch (b) {
    case eBewerking::Optellen:
        return qint32(quint32(l) + quint32(r));
    case eBewerking::Aftrekken:
        return qint32(quint32(l) - quint32(r));
    case eBewerking::Vermenigvuldigen:
        return qint32(quint32(l) * quint32(r));
    case eBewerking::Delen:
        return l == kKleinste && r == -1 ? kKleinste : l / r;
    case eBewerking::Rest:
        return r == -1 ? 0 : l % r;
    case eBewerking::Minimum:
        return std::min(l, r);
    case eBewerking::Maximum:
        return std::max(l, r);
    }
    return l;
}

template <eBewerking B>
qint32 rekenkundig(ClsTokenAanroep &a) {
    qint32 links = 0;
    if (!zoekVariabele(a, links))
        return 0;
    const auto &lijst = a.resultaat.parameters;
    qint32 rechts = 0;
    if (lijst.size() == 3) {
        links = a.parser.getalUitParameter(lijst[1], a.sjabloon, a.context);
        rechts = a.parser.getalUitParameter(lijst[2], a.sjabloon, a.context);
    } else if (lijst.size() >= 2) {
        rechts = a.parser.getalUitParameter(lijst[1], a.sjabloon, a.context);
    }
    if ((B == eBewerking::Delen || B == eBewerking::Rest) && rechts == 0) {
        // The variable keeps its number.
        a.parser.meld(QStringLiteral("Delen door 0"), 1, a.sjabloon, a.context, -1);
        return 0;
    }
    a.parser.variabelen.zet(naamVan(lijst), reken(B, links, rechts));
    return 0;
}

qint32 definieer(ClsTokenAanroep &a) {
    a.parser.variabelen.definieer(naamVan(a.resultaat.parameters));
    if (a.resultaat.parameters.size() >= 2)
        a.parser.zetVariabeleUitParameters(a.resultaat.parameters, a.sjabloon, a.context);
    return 0;
}

qint32 wijsToe(ClsTokenAanroep &a) {
    a.parser.zetVariabeleUitParameters(a.resultaat.parameters, a.sjabloon, a.context);
    return 0;
}

qint32 absoluut(ClsTokenAanroep &a) {
    qint32 getal = 0;
    if (!zoekVariabele(a, getal))
        return 0;
    const auto &lijst = a.resultaat.parameters;
    if (lijst.size() >= 2)
        getal = a.parser.getalUitParameter(lijst[1], a.sjabloon, a.context);
    a.parser.variabelen.zet(naamVan(lijst), getal == kKleinste ? getal : std::abs(getal));
    return 0;
}

// The number as the keyword's value; a second parameter then chooses a text. The name goes in
// any case, so that an unknown variable is not printed as its own name. Without a list (a
// reference inside _SETEXP escapes the pre-pass) only the unknown-variable message remains.
qint32 schrijfUit(ClsTokenAanroep &a) {
    qint32 getal = 0;
    if (zoekVariabele(a, getal))
        a.resultaat.getal = getal;
    // The list is mostly the name alone and shared with its remembered reading: let go rather than
    // copied without its first entry.
    QList<ClsSjabloonParameter> &lijst = a.resultaat.parameters;
    if (lijst.size() == 1)
        lijst = {};
    else if (!lijst.isEmpty())
        lijst.removeFirst();
    return 0;
}

qint32 bestaat(ClsTokenAanroep &a) {
    auto &lijst = a.resultaat.parameters;
    a.resultaat.getal = a.parser.variabelen.bestaat(naamVan(lijst)) ? 1 : 0;
    if (!lijst.isEmpty())
        lijst.removeFirst();
    return 0;
}

qint32 verwijder(ClsTokenAanroep &a) {
    const QString naam = naamVan(a.resultaat.parameters);
    if (a.parser.variabelen.verwijder(naam) == ClsSjabloonVariabelen::kAfwezig)
        a.parser.meld(QStringLiteral("Variabele '") + naam + QStringLiteral("' bestaat niet"), 3, a.sjabloon,
                      a.context, -1);
    return 0;
}

qint32 allesOpNul(ClsTokenAanroep &a) {
    a.parser.variabelen.zetAllesOpNul();
    return 0;
}
} // namespace

void ClsSjabloonParser::zetVariabeleUitParameters(const QList<ClsSjabloonParameter> &lijst,
                                                  ClsSjabloonBestandenRegelnummer &bestand,
                                                  ClsSjabloonBlokContext &context) {
    const QString naam = naamVan(lijst);
    if (!variabelen.bestaat(naam)) {
        meld(QStringLiteral("Variabele '") + naam + QStringLiteral("' onbekend."), 1, bestand, context, -1);
        return;
    }
    variabelen.zet(naam, lijst.size() >= 2 ? getalUitParameter(lijst[1], bestand, context) : 0);
}

namespace nsSjabloonTrefwoordFamilies {
void registreerVariabelen(Tabel &t) {
    t[trefwoordId(u"_VARDEF")] = definieer;
    t[trefwoordId(u"_VARADD")] = rekenkundig<eBewerking::Optellen>;
    t[trefwoordId(u"_VARSUB")] = rekenkundig<eBewerking::Aftrekken>;
    t[trefwoordId(u"_VARMUL")] = rekenkundig<eBewerking::Vermenigvuldigen>;
    t[trefwoordId(u"_VARDIV")] = rekenkundig<eBewerking::Delen>;
    t[trefwoordId(u"_VARMOD")] = rekenkundig<eBewerking::Rest>;
    t[trefwoordId(u"_VAROUT")] = schrijfUit;
    t[trefwoordId(u"_VARIN")] = wijsToe;
    t[trefwoordId(u"_VARDEL")] = verwijder;
    t[trefwoordId(u"_VARMIN")] = rekenkundig<eBewerking::Minimum>;
    t[trefwoordId(u"_VARMAX")] = rekenkundig<eBewerking::Maximum>;
    t[trefwoordId(u"_VARABS")] = absoluut;
    t[trefwoordId(u"_VAREXIS")] = bestaat;
    t[trefwoordId(u"_VARCLRALL")] = allesOpNul;
}
} // namespace nsSjabloonTrefwoordFamilies
