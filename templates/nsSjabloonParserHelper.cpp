// Date pictures.
#include "templates/nsSjabloonParserHelper.h"

#include "dates/ClsDatum.h"
#include "foundation/ClsVertaaltabel.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsSjabloonRunbudget.h"

namespace nsSjabloonParserHelper {
namespace {
const char16_t *const weekdagen[] = {u"zondag", u"maandag", u"dinsdag", u"woensdag",
                                     u"donderdag", u"vrijdag", u"zaterdag"};
const char16_t *const maanden[] = {u"januari", u"februari", u"maart",     u"april",   u"mei",      u"juni",
                                   u"juli",    u"augustus", u"september", u"oktober", u"november", u"december"};
const char16_t *const maandenKort[] = {u"jan.", u"febr.", u"maart", u"april", u"mei",  u"juni",
                                       u"juli", u"aug.",  u"sept.", u"okt.",  u"nov.", u"dec."};

// The length of the run of one letter at i, counted up to four: no pattern is longer, and a long
// run is read four at a time, not to its end from each of them.
qsizetype lengteVanReeks(const QString &p, qsizetype i) {
    qsizetype j = i;
    while (j < p.size() && j - i < 4 && p[j] == p[i])
        ++j;
    return j - i;
}

// The number with zeros in front to the width, as "%02d" and "%04d" write it, without the
// formatting library for the usual case of a number that is not negative.
QString nulgevuld(int getal, qsizetype breedte) {
    if (getal < 0)
        return QString::asprintf(breedte == 4 ? "%04d" : "%02d", getal);
    return QString::number(getal).rightJustified(breedte, u'0');
}
} // namespace

QString datumVolgensPatroon(quint32 waarde, const QString &patroon) {
    const ClsDatum datum = ClsDatum::vanWaarde(waarde);
    if (patroon.isEmpty()) {
        using namespace nsInstellingen::PreferencesReportText;
        return datum.alsTekst(NameOfMonth ? eDatumStijl::Woorden : eDatumStijl::Numeriek, NameOfDay, false);
    }
    if (waarde == 0)
        return {};
    const int dag = datum.dag(), maand = datum.maand(), jaar = datum.jaar();
    const bool dagBekend = dag < 32 && maand < 13;
    const bool maandBekend = maand < 13;
    const bool jaarBekend = jaar != ClsDatum::OnbekendJaar && jaar != ClsDatum::GeenJaar;
    const int weekdag = jaarBekend && !datum.voorChristus() ? datum.dagVanDeWeek() : 0;
    QString uit;
    ClsSjabloonRunbudget::Tekststap stap;
    qsizetype i = 0;
    while (i < patroon.size()) {
        if (!stap.magVerder(i, uit.size()))
            return {};
        const QChar c = patroon[i];
        if (c != u'D' && c != u'M' && c != u'Y') {
            uit.append(c);
            ++i;
            continue;
        }
        const qsizetype reeks = lengteVanReeks(patroon, i);
        if (c == u'D') {
            const qsizetype n = qMin<qsizetype>(reeks, 3); // a fourth D starts a new pattern
            i += n;
            if (!dagBekend)
                continue;
            if (n == 1)
                uit += QString::number(dag);
            else if (n == 2)
                uit += nulgevuld(dag, 2);
            else if (weekdag >= 1 && weekdag <= 7)
                uit += ClsVertaaltabel::vertaal(QString::fromUtf16(weekdagen[weekdag - 1]), true);
            continue;
        }
        if (c == u'M') {
            const qsizetype n = qMin<qsizetype>(reeks, 4);
            i += n;
            if (!maandBekend || maand < 1)
                continue;
            if (n == 1)
                uit += QString::number(maand);
            else if (n == 2)
                uit += nulgevuld(maand, 2);
            else if (n == 3)
                uit += ClsVertaaltabel::vertaal(QString::fromUtf16(maandenKort[maand - 1]), true);
            else
                uit += QString::fromUtf16(maanden[maand - 1]);
            continue;
        }
        // Y: YYYY, YY (YYY is YY and a single Y); a single Y copies itself and the letters after it.
        if (reeks >= 4 || reeks == 2 || reeks == 3) {
            const qsizetype n = reeks >= 4 ? 4 : 2;
            i += n;
            if (jaarBekend)
                uit += nulgevuld(n == 4 ? jaar : jaar % 100, n);
            continue;
        }
        uit.append(c);
        ++i;
        while (i < patroon.size() && patroon[i].isLetter())
            uit.append(patroon[i++]);
    }
    return uit;
}

} // namespace nsSjabloonParserHelper
