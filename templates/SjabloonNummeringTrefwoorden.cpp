// The numbers the descendant and ancestor walks gave a person, and the kin code and degrees of
// kinship between the current person and another.
#include "database/ClsVerwantschapsLijn.h"
#include "genealogy/kinship/nsVerwantschapsLijnen.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsSjabloonPersoonData.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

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

QString takkenTekst(const ClsSjabloonPersoonData &p) {
    if (p.takken[0] == 0)
        return {};
    QString t = QString::number(p.takken[0]);
    for (qint32 i = 1; i < p.takkenCapaciteit && p.takken[size_t(i)] != 0; ++i)
        t += u'.' + QString::number(p.takken[size_t(i)]);
    return t;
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
    t[234] = voorouderNummer;           // _ASCENUM
    t[235] = afstammingsnummer;         // _DESCNUM
    t[236] = generatie;                 // _GENENUM
    t[kKinCode] = t[kKinsDegrCivi] = t[446] = verwantschap; // _KINCODE, _KINSDEGRCIVI, _KINSDEGRCANO
}
} // namespace nsSjabloonTrefwoordFamilies
