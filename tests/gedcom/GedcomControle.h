// A small checker of written GEDCOM files for the writer's tests: the faults a reader would trip on.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringConverter>
#include <QStringList>

namespace nsGedcomControle {
// Every fault found, one text each; empty for a sound file. UTF-8 with or without its mark.
inline QStringList fouten(const QByteArray &bestand) {
    QStringList fouten;
    QByteArray bytes = bestand.startsWith("\xEF\xBB\xBF") ? bestand.mid(3) : bestand;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString tekst = decoder(bytes);
    if (decoder.hasError())
        fouten << u"geen geldige UTF-8"_qs;
    if (!tekst.endsWith(u"\r\n"_qs))
        fouten << u"laatste regel zonder CR LF"_qs;
    QStringList regels = tekst.split(u"\r\n"_qs);
    regels.removeLast();
    QSet<QString> gedefinieerd, verwezen;
    int vorigNiveau = -1;
    bool vorigeHeeftWaarde = false;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString &r = regels[i];
        const QStringList delen = r.split(u' ');
        bool isGetal = false;
        const int niveau = delen.value(0).toInt(&isGetal);
        if (!isGetal || delen.size() < 2) {
            fouten << u"regel %1 onleesbaar: %2"_qs.arg(i + 1).arg(r);
            continue;
        }
        if (r.size() + 2 > 255)
            fouten << u"regel %1 langer dan 255"_qs.arg(i + 1);
        if (niveau > vorigNiveau + 1)
            fouten << u"regel %1 stijgt meer dan een niveau"_qs.arg(i + 1);
        const bool isDefinitie = niveau == 0 && delen[1].startsWith(u'@');
        const QString tag = isDefinitie ? delen.value(2) : delen[1];
        if (isDefinitie)
            gedefinieerd.insert(delen[1]);
        // A continuation sits one level below the last line that is no continuation itself.
        if ((tag == u"CONC" || tag == u"CONT") && (!vorigeHeeftWaarde || niveau != vorigNiveau + 1))
            fouten << u"regel %1: %2 niet onder een waarde"_qs.arg(i + 1).arg(tag);
        for (qsizetype d = isDefinitie ? 3 : 2; d < delen.size(); ++d)
            if (delen[d].size() > 2 && delen[d].startsWith(u'@') && delen[d].endsWith(u'@') &&
                !delen[d].startsWith(u"@@"_qs))
                verwezen.insert(delen[d]);
        if (tag != u"CONC" && tag != u"CONT") {
            vorigNiveau = niveau;
            // A NOTE record and a TEXT line may start their text on a CONC line.
            vorigeHeeftWaarde = delen.size() > (isDefinitie ? 3 : 2) || tag == u"NOTE" || tag == u"TEXT";
        }
    }
    if (regels.isEmpty() || regels.first() != u"0 HEAD")
        fouten << u"HEAD niet eerst"_qs;
    if (regels.isEmpty() || regels.last() != u"0 TRLR")
        fouten << u"TRLR niet laatst"_qs;
    if (!regels.contains(u"1 CHAR UTF-8"_qs))
        fouten << u"geen CHAR UTF-8"_qs;
    for (const QString &v : verwezen)
        if (!gedefinieerd.contains(v))
            fouten << u"verwijzing %1 zonder record"_qs.arg(v);
    return fouten;
}
} // namespace nsGedcomControle
