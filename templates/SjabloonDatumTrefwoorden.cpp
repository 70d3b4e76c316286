// The parts of the date being formatted, the interval between two dates, the clock and the
// record's own dates.
#include "foundation/nsKwendel.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
// The date comes from the context, not from the person's record, so the part keywords show
// whatever date was last put there, including the interval that verschil stores.
ClsDatum opmaakdatum(ClsTokenAanroep &a) {
    return ClsDatum::vanWaarde(a.context.datum);
}

qint32 dag(ClsTokenAanroep &a) {
    const int d = opmaakdatum(a).dag();
    // A day outside 1 to 31 comes out as 0, so a template can test for a missing day; maand does
    // the same outside 1 to 12.
    a.resultaat.getal = d >= 1 && d <= 31 ? d : 0;
    return 0;
}
qint32 weekdag(ClsTokenAanroep &a) {
    a.resultaat.getal = opmaakdatum(a).dagVanDeWeek();
    return 0;
}
qint32 week(ClsTokenAanroep &a) {
    a.resultaat.getal = opmaakdatum(a).weeknummer();
    return 0;
}
qint32 maand(ClsTokenAanroep &a) {
    const int m = opmaakdatum(a).maand();
    a.resultaat.getal = m >= 1 && m <= 12 ? m : 0;
    return 0;
}
qint32 jaar(ClsTokenAanroep &a) {
    const int j = opmaakdatum(a).jaar();
    // OnbekendJaar and everything above it come out as 0. There is no lower limit, so a lower
    // value passes unchanged.
    a.resultaat.getal = j < ClsDatum::OnbekendJaar ? j : 0;
    return 0;
}
// The template's own order of the qualifiers: exact, after, before, about.
qint32 kwalificatie(ClsTokenAanroep &a) {
    // Templates compare with these numbers, so they are fixed here apart from the enum's own
    // values: Na gives 1, Voor 2, Omstreeks 3, and whatever else comes in gives 0.
    switch (opmaakdatum(a).kwalificatie()) {
    case eDatumKwalificatie::Voor: a.resultaat.getal = 2; break;
    case eDatumKwalificatie::Omstreeks: a.resultaat.getal = 3; break;
    case eDatumKwalificatie::Na: a.resultaat.getal = 1; break;
    default: a.resultaat.getal = 0; break;
    }
    return 0;
}
qint32 voorChristus(ClsTokenAanroep &a) {
    a.resultaat.getal = opmaakdatum(a).voorChristus();
    return 0;
}

// The parameter is itself a keyword, evaluated on the spot for its date. The outcome replaces the
// date in the context and nothing goes into the result, so _D, _M and _Y can show the interval's
// parts afterwards.
qint32 verschil(ClsTokenAanroep &a) {
    // Without a keyword as first parameter the context's date stays as it was.
    if (a.resultaat.parameters.isEmpty() || !isTokenParameter(a.resultaat.parameters.front()))
        return -1;
    const ClsTokenResultaat ander = evalueerParameter(a, a.resultaat.parameters.front());
    ClsDatum d = opmaakdatum(a);
    d.verschilMet(ClsDatum::vanWaarde(ander.datum));
    a.context.datum = d.waarde();
    return -1;
}

// A self-test compares its output with an approved file, so the clock stays out of it.
qint32 vandaag(ClsTokenAanroep &a) {
    // In test mode the result's date is left as it came in, so the output does not change from day
    // to day.
    if (!nsKwendel::testmodusActief.load())
        a.resultaat.datum = ClsDatum::vandaag().waarde();
    return 0;
}
qint32 nu(ClsTokenAanroep &a) {
    if (!nsKwendel::testmodusActief.load())
        a.resultaat.tijd = ClsTijd::nu().waarde();
    return 0;
}
} // namespace

// The record's own dates need no function here: datumveld and tijdveld take the field as a
// template argument. Two keywords on one field differ only in that argument.
void registreerDatumEnTijd(Tabel &t) {
    t[trefwoordId(u"_D")] = dag;
    t[trefwoordId(u"_WD")] = weekdag;
    t[trefwoordId(u"_W")] = week;
    t[trefwoordId(u"_M")] = maand;
    t[trefwoordId(u"_Y")] = jaar;
    t[trefwoordId(u"_E")] = kwalificatie;
    t[trefwoordId(u"_S")] = voorChristus;
    t[trefwoordId(u"_DIFFDATE")] = verschil;
    t[trefwoordId(u"_CURRDATE")] = vandaag;
    t[trefwoordId(u"_CURRTIME")] = nu;
    t[trefwoordId(u"_CREADATE")] = datumveld<&ClsPersoonVelden::aanmaakDatum>;
    t[trefwoordId(u"_CREATIME")] = tijdveld<&ClsPersoonVelden::aanmaakTijd>;
    t[trefwoordId(u"_MODIDATE")] = datumveld<&ClsPersoonVelden::wijzigDatum>;
    t[trefwoordId(u"_MODITIME")] = tijdveld<&ClsPersoonVelden::wijzigTijd>;
}
} // namespace nsSjabloonTrefwoordFamilies
