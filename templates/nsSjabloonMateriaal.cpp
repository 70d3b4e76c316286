// Media named in stored texts: copied next to the report and referred to there by name.
#include "templates/nsSjabloonParserHelper.h"

#include "foundation/nsBestand.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsStringToolLinks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
using nsFundamentHaken::eTekstInstelling;

// The five placeholders with the folders they stand for.
std::array<std::pair<QString, QString>, 5> plaatshouders() {
    // Entry 0 is the media folder and entries 1 to 4 are the alias folders. The array is rebuilt
    // on each call, so the folder texts are read anew each time.
    std::array<std::pair<QString, QString>, 5> lijst;
    lijst[0] = {QStringLiteral("$MATERIAAL"), nsFundamentHaken::tekst(eTekstInstelling::Materiaalmap)};
    // The alias settings are reached by adding i to Alias1, so their four enum values must stay
    // consecutive: i = 2 pairs "$KWENDEL3" with Alias1 + 2.
    for (int i = 0; i < 4; ++i)
        lijst[size_t(i + 1)] = {QStringLiteral("$KWENDEL") + QString::number(i + 1),
                                nsFundamentHaken::tekst(eTekstInstelling(int(eTekstInstelling::Alias1) + i))};
    return lijst;
}

// Stored paths use "\"; here every separator is "/".
QString alsPad(QString pad) {
    return pad.replace(u'\\', u'/');
}

QString bestandsnaam(const QString &pad) {
    const QString p = alsPad(pad);
    // Without a separator lastIndexOf gives -1, so mid(0) returns the whole text; "foto\a.jpg"
    // gives "a.jpg".
    return p.mid(p.lastIndexOf(u'/') + 1);
}
} // namespace

namespace nsSjabloonParserHelper {

void verzamelMateriaal(const QString &tekst, const QString &plaatshouder, const QString &map, QStringList &paden) {
    qsizetype van = 0;
    for (;;) {
        const qsizetype plek = tekst.indexOf(plaatshouder, van);
        if (plek < 0)
            return;
        // The search resumes right after the placeholder, which also makes the loop end when no
        // quote follows.
        van = plek + plaatshouder.size();
        const qsizetype aanhalingsteken = tekst.indexOf(u'"', van);
        if (aanhalingsteken >= 0) {
            QString rest = alsPad(tekst.mid(van, aanhalingsteken - van));
            // Leading separators go because the folder gets exactly one below: folder "C:\media"
            // and reference "\foto\a.jpg" give "C:/media/foto/a.jpg".
            while (rest.startsWith(u'/'))
                rest.remove(0, 1);
            QString m = alsPad(map);
            if (!m.endsWith(u'/'))
                m += u'/';
            paden << m + rest;
        }
    }
}

void kopieerMateriaalUitTekst(const QString &tekst, const QString &uitvoermap) {
    if (tekst.isEmpty())
        return;
    QStringList paden;
    for (const auto &[plaatshouder, map] : plaatshouders())
        verzamelMateriaal(tekst, plaatshouder, map, paden);
    QString doel = alsPad(uitvoermap);
    if (!doel.endsWith(u'/'))
        doel += u'/';
    // Subfolders of the reference are dropped at the target, in line with the bare names that
    // verwijzingenNaarKopie writes.
    for (const QString &pad : paden)
        nsBestand::kopieerBestand(pad, doel + bestandsnaam(pad), true);
}

QString verwijzingenNaarKopie(const QString &tekst) {
    QString uit = tekst;
    for (const auto &[plaatshouder, map] : plaatshouders()) {
        qsizetype van = 0;
        for (;;) {
            const qsizetype plek = uit.indexOf(plaatshouder, van);
            if (plek < 0)
                break;
            const qsizetype aanhalingsteken = uit.indexOf(u'"', plek + plaatshouder.size());
            // No quote after this placeholder means none after a later one either, so the rest
            // stays unchanged.
            if (aanhalingsteken < 0)
                break;
            const QString naam = bestandsnaam(uit.mid(plek + plaatshouder.size(),
                                                      aanhalingsteken - plek - plaatshouder.size()));
            // The closing quote lies outside the replaced range and stays in the text.
            uit.replace(plek, aanhalingsteken - plek, naam);
            // Continuing after the inserted name keeps that name from being searched again.
            van = plek + naam.size();
        }
    }
    return uit;
}

void maakLinksVoorHtml(qint32 tokenId, QString &tekst, const QString &bestandsmodus) {
    static constexpr qint32 kMetLinks[] = {1, 8, 16, 34, 69, 70, 71, 72, 74, 115, 133, 143, 144, 263, 273, 276, 280};
    const QString modus = bestandsmodus.toUpper();
    if ((modus == u"HTML" || modus == u"HTM") &&
        std::find(std::begin(kMetLinks), std::end(kMetLinks), tokenId) != std::end(kMetLinks))
        nsStringTool::maakLinksKlikbaar(tekst);
}
} // namespace nsSjabloonParserHelper
