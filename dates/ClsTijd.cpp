// The packed time of day: the clock, reading and writing texts, elapsed time.
#include "dates/ClsTijd.h"

#include "foundation/KleineFuncties.h"
#include "foundation/nsStringTool.h"


#include <algorithm>
#include <ctime>

namespace {
// Two digits at least; a larger value from a stored word keeps all its digits.
void voegVeldToe(QString &tekst, int waarde) {
    // The usual two digits straight in: exports and lists write a time for every person.
    if (waarde >= 0 && waarde < 100) {
        tekst += QChar(u'0' + waarde / 10);
        tekst += QChar(u'0' + waarde % 10);
        return;
    }
    tekst += alsTekstMetOpvulling(waarde, '0', 2);
}
} // namespace

ClsTijd ClsTijd::nu() {
    // The local time of day changes with the second only, and working it out costs far more than
    // reading the clock: an import stamps every person it adds.
    struct timespec klok {};
    ::clock_gettime(CLOCK_REALTIME, &klok);
    thread_local std::time_t seconde = -1;
    thread_local std::tm lokaal{};
    if (klok.tv_sec != seconde) {
        ::localtime_r(&klok.tv_sec, &lokaal);
        seconde = klok.tv_sec;
    }
    ClsTijd r;
    r.zetUren(lokaal.tm_hour);
    r.zetMinuten(lokaal.tm_min);
    r.zetSeconden(std::min(lokaal.tm_sec, 59)); // a leap second counts as the last one
    r.zetHonderdsten(int(klok.tv_nsec / 10'000'000));
    return r;
}

void ClsTijd::leesTekst(QStringView tekst) {
    m_waarde = 0;
    QChar scheiding = u':';
    for (QChar c : tekst)
        if (c < u'0' || c > u'9') {
            scheiding = c;
            break;
        }
    const QList<QStringView> delen = tekst.split(scheiding);
    if (delen.isEmpty() || delen.size() > 4)
        return;
    bool allesLeeg = true;
    for (QStringView deel : delen)
        allesLeeg = allesLeeg && deel.isEmpty();
    if (allesLeeg)
        return;

    qint64 getallen[4] = {0, 0, 0, 0};
    qint64 som = 0;
    for (qsizetype i = 0; i < delen.size(); ++i) {
        const QString deel = delen[i].toString();
        if (!nsStringTool::isGeheelGetal(deel))
            return;
        // More digits than a 32-bit number holds cannot be a time.
        bool goed = true;
        getallen[i] = deel.isEmpty() ? 0 : deel.toInt(&goed);
        if (!goed)
            return;
        som += (i == 0 && getallen[i] == 24) ? 0 : getallen[i];
    }
    if (som == 0) {
        m_waarde = 1; // midnight, told apart from no time
        return;
    }
    if (getallen[0] > 23)
        return;
    zetUren(static_cast<int>(getallen[0]));
    const qint64 grens[4] = {24, 60, 60, 100};
    for (qsizetype i = 1; i < delen.size(); ++i) {
        if (getallen[i] >= grens[i]) {
            m_waarde = 0;
            return;
        }
        const int waarde = static_cast<int>(getallen[i]);
        if (i == 1)
            zetMinuten(waarde);
        else if (i == 2)
            zetSeconden(waarde);
        else
            zetHonderdsten(waarde);
    }
}

QString ClsTijd::alsTekst(int stijl) const {
    if (m_waarde == 0 || stijl < 0 || stijl > 4)
        return QString();
    QString tekst;
    tekst.reserve(11);
    voegVeldToe(tekst, uren());
    if (stijl == 0)
        return tekst;
    if (stijl != 4)
        tekst += u':';
    voegVeldToe(tekst, minuten());
    if (stijl == 1 || stijl == 4)
        return tekst;
    tekst += u':';
    voegVeldToe(tekst, seconden());
    if (stijl == 3) {
        tekst += u':';
        voegVeldToe(tekst, honderdsten());
    }
    return tekst;
}

qint16 ClsTijd::vergelijk(const ClsTijd &ander) const {
    const int velden[4][2] = {{uren(), ander.uren()},
                              {minuten(), ander.minuten()},
                              {seconden(), ander.seconden()},
                              {honderdsten(), ander.honderdsten()}};
    for (const auto &v : velden)
        if (v[0] != v[1])
            return v[0] > v[1] ? 1 : -1;
    return 0;
}

ClsTijd ClsTijd::verstrekenTijdTot(ClsTijd nu) const {
    int startHonderdsten = honderdsten(), startSeconden = seconden(), startMinuten = minuten();
    int startUren = uren();
    ClsTijd r;
    if (nu.honderdsten() < startHonderdsten) {
        r.zetHonderdsten(nu.honderdsten() + 100 - startHonderdsten);
        ++startSeconden;
    } else {
        r.zetHonderdsten(nu.honderdsten() - startHonderdsten);
    }
    if (nu.seconden() < startSeconden) {
        r.zetSeconden(nu.seconden() + 60 - startSeconden);
        ++startMinuten;
    } else {
        r.zetSeconden(nu.seconden() - startSeconden);
    }
    if (nu.minuten() < startMinuten) {
        r.zetMinuten(nu.minuten() + 60 - startMinuten);
        ++startUren;
    } else {
        r.zetMinuten(nu.minuten() - startMinuten);
    }
    r.zetUren(nu.uren() - startUren + (nu.uren() < startUren ? 24 : 0));
    return r;
}
