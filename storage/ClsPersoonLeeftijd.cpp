// The age texts of a person record: between two dates, at a date, and now or at death.
#include "storage/ClsPersoonRecord.h"

#include "dates/nsDatum.h"
#include "foundation/ClsVertaaltabel.h"

namespace {
QString t(const char *woord) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(woord), true);
}

// Any other qualifier gives an empty prefix, which leeftijdTussen treats as an exact difference.
QString voorvoegsel(eDatumKwalificatie k) {
    switch (k) {
    case eDatumKwalificatie::Voor:
        return QStringLiteral("<");
    case eDatumKwalificatie::Omstreeks:
        return QStringLiteral("±");
    case eDatumKwalificatie::Na:
        return QStringLiteral(">");
    default:
        return {};
    }
}
} // namespace

QString ClsPersoonRecord::leeftijdTussen(ClsDatum start, ClsDatum eind, bool nulAlsGetal) {
    // A start after today gives no age, even when the end lies later still.
    if (start.vergelijk(ClsDatum::vandaag()) > 0)
        return {};
    // An end before the start still counts as age 0 within one calendar year, as with June 1900 to
    // March 1900; across years there is no age.
    if (start.vergelijk(eind) > 0)
        return start.jaar() == eind.jaar() ? QStringLiteral("0") : QString();
    const ClsDatum d = nsDatum::verschil(start, eind);
    const int jaren = d.jaar(), maanden = d.maand(), dagen = d.dag();
    if (jaren >= ClsDatum::OnbekendJaar)
        return {};
    const QString p = voorvoegsel(d.kwalificatie());
    // With 45 years and month value 13 the text is "44 of 45", but "<45" when the prefix is "<";
    // with 3 months it is plain "45".
    if (jaren > 0) {
        // Without the months the age is one of two years, unless the qualifier already says so.
        if (p.isEmpty() && (maanden > 12 || (maanden == 0 && dagen >= 32)))
            return QString::number(jaren - 1) + u' ' + t("of") + u' ' + QString::number(jaren);
        return p + QString::number(jaren);
    }
    // From here on the age is below one year. The bare "0" leaves out any prefix.
    if (nulAlsGetal)
        return QStringLiteral("0");
    // Months go before days: 3 months give "3 maanden", month value 13 gives "0", 0 months with 12
    // days give "12 dagen", and day value 32 falls through to "0 maanden".
    if (maanden >= 1 && maanden <= 12)
        return p + QString::number(maanden) + u' ' + t(maanden == 1 ? "maand" : "maanden");
    if (maanden > 12)
        return p + u'0';
    if (dagen <= 31)
        return p + QString::number(dagen) + u' ' + t(dagen == 1 ? "dag" : "dagen");
    return p + u'0' + u' ' + t("maanden");
}

QString ClsPersoonRecord::leeftijdOpDatum(const ClsPersoonRecord &r, ClsDatum eind, bool ongeveer,
                                          bool nulAlsGetal) {
    if (r.geboorteDatum.isLeeg() && r.doopDatum.isLeeg())
        return {};
    // Baptism stands in for a missing birth date, and the age is then marked "~" below.
    const ClsDatum start = r.geboorteDatum.isLeeg() ? r.doopDatum : r.geboorteDatum;
    const QString tekst = leeftijdTussen(start, eind, nulAlsGetal);
    // An empty text stays empty, so "~" never stands alone. It goes before any other prefix, as in
    // "~<45".
    if (!tekst.isEmpty() && (ongeveer || r.geboorteDatum.isLeeg()))
        return u'~' + tekst;
    return tekst;
}

QString ClsPersoonRecord::leeftijd(const ClsPersoonRecord &r, bool nulAlsGetal) {
    // Comes before the date checks, so a stillborn child gets "0" even without any date.
    if (r.isLevenloosGeboren())
        return QStringLiteral("0");
    const bool overleden = r.isOverleden();
    // Without this return the age of a dead person would be counted to an empty date.
    if (overleden && r.overlijdensDatum.isLeeg() && r.begrafenisDatum.isLeeg())
        return {};
    ClsDatum eind = ClsDatum::vandaag();
    if (overleden)
        eind = r.overlijdensDatum.isLeeg() ? r.begrafenisDatum : r.overlijdensDatum;
    // An age counted to the burial is passed on as approximate, since the death date itself is not
    // known.
    return leeftijdOpDatum(r, eind, overleden && r.overlijdensDatum.isLeeg(), nulAlsGetal);
}
