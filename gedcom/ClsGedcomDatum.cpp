// Splitting a GEDCOM DATE value into the two dates of a line: ranges and periods by their words,
// dual years, calendar escapes; and the one date an event keeps of a line, with what the date
// cannot hold told and the line's text kept in the note.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"

#include <QCalendar>
#include <QDate>

#include <algorithm>
#include <vector>

namespace {
bool isWoordteken(QChar c) {
    return c.isLetterOrNumber();
}

// The positions of the first occurrence of each range word standing on its own (not inside a
// longer word, as TO inside OKTOBER), or -1. A word on its own is a whole run of word characters,
// so one pass over the runs finds them all.
struct Bereikwoorden {
    qsizetype van = -1, tot = -1, bet = -1, between = -1, en = -1;
};
Bereikwoorden zoekBereikwoorden(QStringView tekst) {
    Bereikwoorden w;
    for (qsizetype i = 0; i < tekst.size();) {
        if (!isWoordteken(tekst[i])) {
            ++i;
            continue;
        }
        qsizetype eind = i + 1;
        while (eind < tekst.size() && isWoordteken(tekst[eind]))
            ++eind;
        const QStringView woord = tekst.sliced(i, eind - i);
        const auto noteer = [&](qsizetype &plek, QStringView naam) {
            if (plek < 0 && woord == naam)
                plek = i;
        };
        noteer(w.van, u"FROM");
        noteer(w.tot, u"TO");
        noteer(w.bet, u"BET");
        noteer(w.between, u"BETWEEN");
        noteer(w.en, u"AND");
        i = eind;
    }
    return w;
}

bool isCijfer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A dual year ("1637/1638", "1699/00": the year by the old and by the new reckoning) becomes its
// later year, so that a date with day and month reads as well as the year alone. Two years that
// are no such pair ("1056/1060") are no date: false.
bool kiesLaatsteJaar(QString &tekst) {
    for (qsizetype streep = tekst.indexOf(u'/'); streep > 0; streep = tekst.indexOf(u'/', streep + 1)) {
        qsizetype begin = streep, eind = streep + 1;
        while (begin > 0 && isCijfer(tekst[begin - 1]))
            --begin;
        while (eind < tekst.size() && isCijfer(tekst[eind]))
            ++eind;
        const qsizetype lengte = eind - streep - 1;
        if (streep - begin < 3 || streep - begin > 4 || lengte < 1 || lengte > 4 ||
            (begin > 0 && tekst[begin - 1] == u'/') || (eind < tekst.size() && tekst[eind] == u'/'))
            continue;
        const int eerste = tekst.sliced(begin, streep - begin).toInt();
        int macht = 1;
        for (qsizetype i = 0; i < lengte; ++i)
            macht *= 10;
        int later = eerste - eerste % macht + tekst.sliced(streep + 1, lengte).toInt();
        if (later <= eerste)
            later += macht;
        if (later != eerste + 1)
            return false;
        tekst.replace(begin, eind - begin, QString::number(later));
        streep = begin;
    }
    return true;
}

// Where the calendar escapes of a value stood, as each date of a range may count by its own.
struct Kalenders {
    std::vector<qsizetype> juliaans, gregoriaans;
};

// The calendar escapes of the text (upper case) blanked out, each where it stood and noted by its
// calendar. Another calendar, or an escape without its end, makes the text no date: false.
bool zonderKalender(QString &tekst, Kalenders &kalenders) {
    for (qsizetype begin = tekst.indexOf(u"@#D"); begin >= 0; begin = tekst.indexOf(u"@#D", begin)) {
        const qsizetype eind = tekst.indexOf(u'@', begin + 3);
        if (eind < 0)
            return false;
        const QStringView kalender = QStringView(tekst).sliced(begin + 3, eind - begin - 3);
        if (kalender == u"JULIAN")
            kalenders.juliaans.push_back(begin);
        else if (kalender == u"GREGORIAN")
            kalenders.gregoriaans.push_back(begin);
        else
            return false;
        tekst.replace(begin, eind + 1 - begin, QString(eind + 1 - begin, u' '));
    }
    return true;
}

// "INT <date> (<phrase>)": the date its writer read from the phrase. The text keeps the date part
// alone; the handler keeps the whole text, phrase and all, in the note. False for other texts.
bool zonderInterpretatie(QString &tekst) {
    const QString bijgesneden = tekst.trimmed();
    if (!bijgesneden.startsWith(u"INT ") || !bijgesneden.contains(u'('))
        return false;
    tekst = bijgesneden.sliced(4, bijgesneden.indexOf(u'(') - 4);
    return true;
}

// Whether a whole day lies before the calendar switch: up to 4 October 1582 by the Julian
// calendar, up to 14 October 1582 by the Gregorian one.
bool voorDeOvergang(int jaar, int maand, int dag, int laatsteDagInOktober) {
    return jaar < 1582 || (jaar == 1582 && (maand < 10 || (maand == 10 && dag <= laatsteDagInOktober)));
}

// A whole day of the one calendar as the same day of the other, for a day that the program counts
// in the other (a Julian day after the switch, a Gregorian one before it); a date missing its day
// or month stays as written, as its month or year in the other calendar may differ.
ClsDatum omgerekend(ClsDatum datum, QCalendar::System van, QCalendar::System naar) {
    const int jaar = datum.jaar(), maand = datum.maand(), dag = datum.dag();
    const bool juliaans = van == QCalendar::System::Julian;
    if (datum.isLeeg() || datum.voorChristus() || jaar < 1 || jaar >= ClsDatum::OnbekendJaar || maand < 1 ||
        maand > 12 || dag < 1 || dag > 31 || voorDeOvergang(jaar, maand, dag, juliaans ? 4 : 14) == juliaans)
        return datum;
    const QDate dag_ = QDate(jaar, maand, dag, QCalendar(van));
    const QCalendar::YearMonthDay delen = QCalendar(naar).partsFromDate(dag_);
    if (!dag_.isValid() || !delen.isValid() || delen.year < 1 || delen.year >= ClsDatum::OnbekendJaar)
        return datum;
    ClsDatum omgezet = ClsDatum::vanDagMaandJaar(delen.day, delen.month, delen.year);
    omgezet.zetKwalificatie(datum.kwalificatie());
    return omgezet;
}

// One date of the value, from the text between `van` and `tot`; by the calendar of the escape that
// stands in the stretch of the value from `grens` to `tot` (its own text, or before it in the
// value): its day is read with that calendar's months and becomes the program's day.
struct Deellezer {
    QStringView tekst;
    const Kalenders &kalenders;
    bool *dagBestaatNiet;

    ClsDatum operator()(qsizetype grens, qsizetype van, qsizetype tot) const {
        const auto staatIn = [&](const std::vector<qsizetype> &plekken) {
            return std::any_of(plekken.begin(), plekken.end(), [&](qsizetype plek) { return plek >= grens && plek < tot; });
        };
        const bool juliaans = staatIn(kalenders.juliaans);
        const bool gregoriaans = !juliaans && staatIn(kalenders.gregoriaans);
        const ClsDatum::eKalender kalender = juliaans      ? ClsDatum::eKalender::Juliaans
                                             : gregoriaans ? ClsDatum::eKalender::Gregoriaans
                                                           : ClsDatum::eKalender::Eigen;
        bool vervallen = false;
        const ClsDatum datum = ClsDatum::leesTekst(stuk(van, tot), false, kalender, &vervallen);
        if (vervallen && dagBestaatNiet)
            *dagBestaatNiet = true;
        using S = QCalendar::System;
        return juliaans      ? omgerekend(datum, S::Julian, S::Gregorian)
               : gregoriaans ? omgerekend(datum, S::Gregorian, S::Julian)
                             : datum;
    }
    // The text from `van` up to `tot` (both clamped to the text); empty when they cross.
    QStringView stuk(qsizetype van, qsizetype tot) const {
        van = std::clamp<qsizetype>(van, 0, tekst.size());
        tot = std::clamp<qsizetype>(tot, 0, tekst.size());
        return tot > van ? tekst.sliced(van, tot - van) : QStringView();
    }
};

} // namespace

void ClsGedcom::leesDatum(QStringView waarde, ClsDatum &datum1, ClsDatum &datum2) {
    leesDatum(waarde, datum1, datum2, nullptr);
}

void ClsGedcom::leesDatum(QStringView waarde, ClsDatum &datum1, ClsDatum &datum2, bool *dagBestaatNiet) {
    datum1 = ClsDatum();
    datum2 = ClsDatum();
    if (dagBestaatNiet)
        *dagBestaatNiet = false;
    if (waarde.isEmpty())
        return;
    QString hoofd = waarde.toString().toUpper();
    Kalenders kalenders;
    // The dual years first: they change the text's length, and the escapes are found where they stand.
    if (!kiesLaatsteJaar(hoofd) || !zonderKalender(hoofd, kalenders))
        return;
    zonderInterpretatie(hoofd);
    const QStringView tekst(hoofd);
    const Deellezer lees{tekst, kalenders, dagBestaatNiet};
    const Bereikwoorden woorden = zoekBereikwoorden(tekst);
    const qsizetype van = woorden.van;
    const qsizetype tot = woorden.tot;
    qsizetype tussen = woorden.bet;
    qsizetype tussenLengte = 3;
    if (tussen < 0) {
        tussen = woorden.between;
        tussenLengte = 7;
    }
    const qsizetype en = woorden.en;
    const qsizetype eind = tekst.size();
    if (van >= 0 && tot >= 0) {
        // Each date runs from after its word to the other word (or the end); the parser trims.
        datum1 = van < tot ? lees(0, van + 4, tot) : lees(van, van + 4, eind);
        datum2 = van < tot ? lees(tot, tot + 2, eind) : lees(0, tot + 2, van);
    } else if (tussen >= 0 && en > tussen) {
        datum1 = lees(0, tussen + tussenLengte, en);
        datum2 = lees(en, en + 3, eind);
    } else if (tot >= 0) {
        datum2 = lees(0, 0, eind);
    } else if (van >= 0) {
        datum1 = lees(0, 0, eind);
    } else {
        datum1 = lees(0, 0, eind);
        datum2 = datum1;
    }
}

namespace {
// A Julian date that the program, which counts Julian only up to 4 October 1582, reads as a
// Gregorian one.
bool isJuliaansNaDeOvergang(QStringView waarde, ClsDatum datum) {
    if (!waarde.contains(u"@#DJULIAN@", Qt::CaseInsensitive) || datum.voorChristus())
        return false;
    const int jaar = datum.jaar(), maand = datum.maand(), dag = datum.dag();
    if (jaar != 1582)
        return jaar > 1582 && jaar < ClsDatum::OnbekendJaar;
    return maand > 10 || (maand == 10 && !(dag >= 1 && dag <= 4));
}

// A whole Gregorian day before the calendar switch, which the program counts by the Julian
// calendar: the date read is another day by number.
bool isGregoriaansVoorDeOvergang(QStringView waarde, ClsDatum datum) {
    return waarde.contains(u"@#DGREGORIAN@", Qt::CaseInsensitive) && !datum.voorChristus() &&
           datum.jaar() >= 1 && datum.maand() >= 1 && datum.maand() <= 12 && datum.dag() >= 1 && datum.dag() <= 31 &&
           voorDeOvergang(datum.jaar(), datum.maand(), datum.dag(), 4);
}

// "INT <date> (<phrase>)" that gave a date: the phrase is the text to keep.
bool isGeinterpreteerd(QStringView waarde) {
    // Asked of every date of a file: read in place, as zonderInterpretatie reads the upper-cased
    // copy (only i, ı and I become I; n and N, t and T the others).
    const QStringView t = waarde.trimmed();
    const auto is = [&t](qsizetype i, char16_t hoofdletter) { return QChar::toUpper(t[i].unicode()) == hoofdletter; };
    return t.size() >= 4 && is(0, u'I') && is(1, u'N') && is(2, u'T') && t[3] == u' ' && t.contains(u'(');
}

// A date of the line lost the day its text gives, as its month has no such day (30 FEB, 10 OCT
// 1582). Only a date without a day is read again.
bool noemtNietBestaandeDag(const ClsGedcomHuidigeRegel &regel) {
    const auto zonderDag = [](ClsDatum d) { return d.dag() == ClsDatum::GeenDag && d.maand() >= 1 && d.maand() <= 12; };
    if (!zonderDag(regel.datum1) && !zonderDag(regel.datum2))
        return false;
    ClsDatum van, tot;
    bool vervallen = false;
    ClsGedcom::leesDatum(regel.waarde, van, tot, &vervallen);
    return vervallen;
}

// What a date read from the line does not say of the line's text, as the start of its log line;
// nullptr when it says it all.
const char *nietGezegd(const ClsGedcomHuidigeRegel &regel, ClsDatum datum) {
    if (isJuliaansNaDeOvergang(regel.waarde, datum))
        return "Juliaanse datum ";
    if (isGregoriaansVoorDeOvergang(regel.waarde, datum))
        return "Gregoriaanse datum ";
    if (isGeinterpreteerd(regel.waarde))
        return "Geïnterpreteerde datum ";
    if (noemtNietBestaandeDag(regel))
        return "Datum met een dag die niet bestaat ";
    return nullptr;
}

// The one date an event keeps of the line's two: a range within one year (or month) becomes that
// year (or month), which holds it whole; a wider one the date after its start; a period to a date
// the date before it; a period from a date (or a range whose end reads as no date) its start.
ClsDatum eenDatum(ClsDatum van, ClsDatum tot) {
    if (van.isLeeg()) {
        if (tot.kwalificatie() == eDatumKwalificatie::Exact)
            tot.zetKwalificatie(eDatumKwalificatie::Voor);
        return tot;
    }
    if (tot.isLeeg() || van == tot)
        return van;
    if (van.jaar() == tot.jaar() && van.voorChristus() == tot.voorChristus()) {
        ClsDatum datum = ClsDatum::vanDagMaandJaar(
            ClsDatum::GeenDag, van.maand() == tot.maand() ? van.maand() : ClsDatum::GeenMaand, van.jaar());
        datum.zetVoorChristus(van.voorChristus());
        return datum;
    }
    if (van.kwalificatie() == eDatumKwalificatie::Exact)
        van.zetKwalificatie(eDatumKwalificatie::Na);
    return van;
}

// "<soort><the line's value> bewaard als <date> op regel <n>", a normal log line.
void meldBewaard(ClsGedcom &gedcom, const char *soort, ClsDatum datum) {
    gedcom.meld(nsGedcomTekst::vertaal(soort) + gedcom.huidigeRegel.waarde +
                    nsGedcomTekst::vertaal(" bewaard als ") +
                    datum.alsTekst(eDatumStijl::Woorden, false, true) + nsGedcomTekst::vertaal(" op regel ") +
                    QString::number(gedcom.huidigeRegel.regelnummer),
                0);
}
} // namespace

void ClsGedcom::leesGebeurtenisdatum(ClsDatum &datum, quint32 &notitie, QStringView gebeurtenis) {
    const ClsDatum van = huidigeRegel.datum1, tot = huidigeRegel.datum2;
    if (van.isLeeg() && tot.isLeeg()) {
        notitie = meldOnleesbareDatum(notitie, gebeurtenis);
        return;
    }
    if (huidigeRegel.tagcode != nsGedcomTag::PrivateDate && !datum.isLeeg()) {
        // The event keeps its first date; a later one that says another stays in the note.
        if (eenDatum(van, tot) != datum)
            notitie = bewaarTweedeDatum(notitie, gebeurtenis);
        return;
    }
    datum = eenDatum(van, tot);
    // What the date cannot hold is told, and the line's own text stays in the note.
    if (van != tot)
        meldBewaard(*this, "Datumbereik ", datum);
    else if (const char *soort = nietGezegd(huidigeRegel, datum))
        meldBewaard(*this, soort, datum);
    else
        return;
    notitie = bewaarDatumtekst(notitie, gebeurtenis);
}

quint32 ClsGedcom::meldOnleesbareDatum(quint32 notitie, QStringView gebeurtenis) {
    const QString &waarde = huidigeRegel.waarde;
    if (huidigeRegel.datum1.isLeeg() && huidigeRegel.datum2.isLeeg()) {
        if (waarde.trimmed().isEmpty())
            return notitie;
        meld(nsGedcomTekst::vertaal("Onbekende datum ") + waarde + nsGedcomTekst::vertaal(" op regel ") +
                 QString::number(huidigeRegel.regelnummer),
             1);
    } else if (const ClsDatum datum =
                   huidigeRegel.datum1.isLeeg() ? huidigeRegel.datum2 : huidigeRegel.datum1;
               const char *soort = nietGezegd(huidigeRegel, datum)) {
        meldBewaard(*this, soort, datum);
    } else {
        return notitie;
    }
    return bewaarDatumtekst(notitie, gebeurtenis);
}

quint32 ClsGedcom::bewaarTweedeDatum(quint32 notitie, QStringView gebeurtenis) {
    meld(nsGedcomTekst::vertaal("Tweede datum ") + huidigeRegel.waarde +
             nsGedcomTekst::vertaal(" bewaard in de notitie op regel ") + QString::number(huidigeRegel.regelnummer),
         0);
    return bewaarDatumtekst(notitie, gebeurtenis);
}

quint32 ClsGedcom::bewaarDatumtekst(quint32 notitie, QStringView gebeurtenis) {
    ClsDatabase *db = database();
    const QString regel = nsGedcomNotitieregels::datumregel(gebeurtenis, huidigeRegel.waarde.trimmed());
    if (!db || notitieHeeftRegels(notitie, regel))
        return notitie;
    return voegRegelAanNotitieToe(notitie, regel, QString());
}
