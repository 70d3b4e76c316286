// The numbers the descendant and ancestor walks gave a person, and the kin code and degrees of
// kinship between the current person and another.
#include "database/ClsVerwantschapsLijn.h"
#include "genealogy/kinship/nsVerwantschapsLijnen.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsSjabloonPersoonData.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <array>

namespace nsSjabloonTrefwoordFamilies {
namespace {
constexpr qint32 kFema = 63, kMale = 79, kDescSubn = 240, kDescOrde = 241, kDescRoma = 242;
constexpr qint32 kKinCode = 444, kKinsDegrCivi = 445;

bool isToken(const ClsSjabloonParameter &p) { return p.parameterSoort == ClsSjabloonParameter::kSoortToken; }

qint32 voorouderNummer(ClsTokenAanroep &a) {
    QList<ClsSjabloonParameter> &lijst = a.resultaat.parameters;
    qint32 lijn = 0;
    if (!lijst.isEmpty() && isToken(lijst.front()))
        lijn = lijst.takeFirst().tokenId;
    if (a.persoon)
        a.resultaat.tekst = lijn == kFema   ? a.persoon->nummerTekstVrouw
                            : lijn == kMale ? a.persoon->nummerTekstMan
                                            : a.persoon->nummerTekst;
    return 0;
}

// Written digit by digit into one buffer: this number is asked for every person of a descendant
// report, and building it from number strings cost an allocation per generation.
QString takkenTekst(const ClsSjabloonPersoonData &p) {
    if (p.takken[0] == 0)
        return {};
    std::array<char16_t, 6 * 100> buffer; // at most five digits and a point per branch
    qsizetype lengte = 0;
    for (qint32 i = 0; i < p.takkenCapaciteit && size_t(i) < p.takken.size() && p.takken[size_t(i)] != 0; ++i) {
        if (i > 0)
            buffer[size_t(lengte++)] = u'.';
        char16_t cijfers[5];
        qsizetype n = 0;
        for (quint32 w = p.takken[size_t(i)]; w != 0; w /= 10)
            cijfers[n++] = char16_t(u'0' + w % 10);
        while (n > 0)
            buffer[size_t(lengte++)] = cijfers[--n];
    }
    return QString(reinterpret_cast<const QChar *>(buffer.data()), lengte);
}

qint32 afstammingsnummer(ClsTokenAanroep &a) {
    namespace Ra = nsInstellingen::PreferencesReport;
    QList<ClsSjabloonParameter> lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    if (lijst.isEmpty() || !isToken(lijst.front())) {
        ClsSjabloonParameter vorm;
        vorm.parameterSoort = ClsSjabloonParameter::kSoortToken;
        vorm.tokenId = Ra::NumberingSub ? kDescSubn : Ra::NumberingConsecutive ? kDescOrde : kDescRoma;
        lijst.prepend(vorm);
    }
    if (!a.persoon)
        return 0;
    const ClsSjabloonPersoonData &p = *a.persoon;
    switch (lijst.front().tokenId) {
    case kDescOrde:
        if (p.sorteerVolgnummer != 0)
            a.resultaat.tekst = QString::number(quint32(p.sorteerVolgnummer));
        break;
    case kDescSubn: a.resultaat.tekst = takkenTekst(p); break;
    default: {
        const bool eigenScheiding = lijst.size() == 2 && lijst[1].parameterSoort == ClsSjabloonParameter::kSoortTekst;
        a.resultaat.tekst = a.parser.romeinsGetal(p.generatie, p.nummerInGeneratie,
                                                  eigenScheiding ? lijst[1].tekstWaarde : QStringLiteral("-"), false);
    }
    }
    return 0;
}

qint32 generatie(ClsTokenAanroep &a) {
    if (a.persoon)
        a.resultaat.getal = a.persoon->generatie;
    return 0;
}

// Takes a person's number off the front of the list; false after reporting what it was not.
bool neemNummer(ClsTokenAanroep &a, qint32 &nummer) {
    QList<ClsSjabloonParameter> &lijst = a.resultaat.parameters;
    const QString probleem = a.parser.getalUitEersteParameter(lijst, nummer);
    lijst.removeFirst();
    if (probleem.isEmpty())
        return true;
    a.parser.meld(probleem, 1, a.sjabloon, a.context, -1);
    return false;
}

// The kin code or a degree of the nearest line to the person the parameters name; nothing without one.
qint32 verwantschap(ClsTokenAanroep &a) {
    if (a.resultaat.parameters.isEmpty() || !a.persoon)
        return 0;
    qint32 persoonA = qint32(a.persoon->persoon.recordId()), persoonB = 0;
    if (a.resultaat.parameters.size() >= 2 && !neemNummer(a, persoonA))
        return -1;
    if (!neemNummer(a, persoonB))
        return -1;
    const ClsVerwantschapsLijn lijnen = maakVerwantschapsLijn(quint32(persoonA), quint32(persoonB), 6, true);
    if (lijnen.lijnen.empty())
        return 0;
    if (a.tokenId == kKinCode)
        a.resultaat.tekst = lijnen.kincodeAlsTekst(0, false);
    else
        a.resultaat.getal = a.tokenId == kKinsDegrCivi ? ClsSjabloonParser::burgerlijkeGraad(lijnen, 0)
                                                       : ClsSjabloonParser::canoniekeGraad(lijnen, 0);
    return 0;
}
} // namespace

void registreerNummering(Tabel &t) {
    t[trefwoordId(u"_ASCENUM")] = voorouderNummer;
    t[trefwoordId(u"_DESCNUM")] = afstammingsnummer;
    t[trefwoordId(u"_GENENUM")] = generatie;
    t[kKinCode] = t[kKinsDegrCivi] = t[trefwoordId(u"_KINSDEGRCANO")] = verwantschap;
}
} // namespace nsSjabloonTrefwoordFamilies
