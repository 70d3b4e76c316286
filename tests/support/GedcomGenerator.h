// A deterministic GEDCOM file for tests and benchmarks: persons in families with events, facts,
// CONC/CONT notes, sources, media and names outside ASCII, in UTF-8 with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nsGedcomGenerator {
// About 350 bytes per person; the same count gives the same bytes.
inline QByteArray maak(int aantalPersonen) {
    quint32 toestand = 12345;
    const auto kies = [&](int n) {
        toestand = toestand * 1103515245u + 12345u;
        return int((toestand >> 16) % quint32(n));
    };
    static const QStringList voornamen = {u"Jòhannes"_qs, u"Zoë"_qs,   u"Ærnout"_qs,  u"Anna"_qs,
                                          u"Pieter"_qs,   u"Šimon"_qs, u"Grietje"_qs, u"Dirk"_qs};
    static const QStringList achternamen = {u"Müller"_qs, u"de Vries"_qs,   u"Dvořák"_qs,
                                            u"Jansen"_qs, u"Østergaard"_qs, u"van den Berg"_qs};
    static const QStringList plaatsen = {u"Amsterdam"_qs, u"Leeuwarden"_qs, u"Zürich"_qs, u"Den Haag"_qs};
    static const char *maanden[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Built as UTF-8 line by line: a UTF-16 copy of the whole file and its conversion made the
    // generator's own peak larger than that of the import it feeds.
    QByteArray t;
    t.reserve(qsizetype(aantalPersonen) * 360 + 1000);
    const auto regel = [&](const QString &s) {
        t += s.toUtf8();
        t += "\r\n";
    };
    const auto datum = [&] {
        return QString::number(1 + kies(28)) + u' ' + QLatin1String(maanden[kies(12)]) + u' ' +
               QString::number(1700 + kies(300));
    };
    regel(u"0 HEAD"_qs);
    regel(u"1 SOUR KWENDEL"_qs);
    regel(u"2 VERS 8.0"_qs);
    regel(u"1 GEDC"_qs);
    regel(u"2 VERS 5.5.1"_qs);
    regel(u"2 FORM LINEAGE-LINKED"_qs);
    regel(u"1 CHAR UTF-8"_qs);
    const int bronnen = aantalPersonen / 50 + 1;
    for (int i = 1; i <= aantalPersonen; ++i) {
        const int gezin = (i + 3) / 4;
        regel(u"0 @I%1@ INDI"_qs.arg(i));
        regel(u"1 NAME %1 /%2/"_qs.arg(voornamen[kies(voornamen.size())],
                                       achternamen[kies(achternamen.size())]));
        regel(u"1 SEX "_qs + (i % 2 ? u'M' : u'F'));
        regel(u"1 BIRT"_qs);
        regel(u"2 DATE "_qs + datum());
        regel(u"2 PLAC "_qs + plaatsen[kies(plaatsen.size())]);
        regel(u"2 SOUR @S%1@"_qs.arg(1 + kies(bronnen)));
        if (kies(2)) {
            regel(u"1 DEAT"_qs);
            regel(u"2 DATE ABT "_qs + QString::number(1750 + kies(270)));
        }
        regel(u"1 OCCU Timmerman"_qs);
        regel(u"2 DATE FROM %1 TO %2"_qs.arg(1800 + kies(50)).arg(1860 + kies(50)));
        regel(u"1 NOTE Een aantekening over deze persoon, die over meer dan één regel"_qs);
        regel(u"2 CONC  loopt en daarom wordt voortgezet"_qs);
        regel(u"2 CONT Tweede alinea met @@ apenstaart."_qs);
        if (i % 3 == 0) {
            regel(u"1 OBJE"_qs);
            regel(u"2 FILE foto%1.jpg"_qs.arg(i));
            regel(u"2 TITL Portret"_qs);
        }
        if (i % 4 == 1 || i % 4 == 2)
            regel(u"1 FAMS @F%1@"_qs.arg(gezin));
        else
            regel(u"1 FAMC @F%1@"_qs.arg(gezin));
    }
    for (int f = 1; 4 * f - 3 <= aantalPersonen; ++f) {
        regel(u"0 @F%1@ FAM"_qs.arg(f));
        regel(u"1 HUSB @I%1@"_qs.arg(4 * f - 3));
        if (4 * f - 2 <= aantalPersonen)
            regel(u"1 WIFE @I%1@"_qs.arg(4 * f - 2));
        for (int k = 4 * f - 1; k <= 4 * f && k <= aantalPersonen; ++k)
            regel(u"1 CHIL @I%1@"_qs.arg(k));
        regel(u"1 MARR"_qs);
        regel(u"2 DATE "_qs + datum());
    }
    for (int s = 1; s <= bronnen; ++s)
        regel(u"0 @S%1@ SOUR"_qs.arg(s) + u"\r\n1 TITL Doop-, trouw- en begraafboeken"_qs);
    regel(u"0 TRLR"_qs);
    return t;
}
} // namespace nsGedcomGenerator
