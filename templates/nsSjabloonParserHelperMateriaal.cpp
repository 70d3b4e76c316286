// Media that stored texts refer to through the tree's folder placeholders, and links in HTML.
#include "templates/nsSjabloonParserHelper.h"

#include "database/ClsWeggelatenMateriaal.h"
#include "database/nsMateriaalPad.h"
#include "foundation/nsSchrijfBinnen.h"
#include "foundation/nsStringToolLinks.h"
#include "settings/nsEigenschappen.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <iterator>

namespace nsSjabloonParserHelper {
// Works on a shrinking view, so the text itself is not copied while searching. References are
// appended in text order and duplicates are kept.
void verzamelMateriaal(const QString &tekst, const QString &plaatshouder, const QString &map, QStringList &lijst) {
    QStringView rest(tekst);
    for (;;) {
        const qsizetype plek = rest.indexOf(plaatshouder);
        if (plek < 0)
            return;
        rest = rest.mid(plek + plaatshouder.size());
        const qsizetype aanhalingsteken = rest.indexOf(u'"');
        // Without a closing quote nothing is added; the view has already moved past the
        // placeholder, so the loop still ends.
        if (aanhalingsteken >= 0) {
            QString verwijzing = rest.left(aanhalingsteken).toString();
            verwijzing.replace(u'\\', u'/');
            while (verwijzing.startsWith(u'/'))
                verwijzing.remove(0, 1);
            // Each path begins with the folder and exactly one added or existing "/".
            // kopieerMateriaalUitTekst relies on this when it cuts that prefix off again. Folder
            // "/media" and reference "\foto\a.jpg" give "/media/foto/a.jpg".
            lijst << (map.endsWith(u'/') ? map : map + u'/') + verwijzing;
        }
    }
}

void kopieerMateriaalUitTekst(const QString &tekst, const QString &uitvoermap, const Kopieerstap &stap,
                              QHash<QString, QString> *namen, ClsWeggelatenMateriaal *weggelaten) {
    if (tekst.isEmpty())
        return;
    const QString doelmap = uitvoermap.endsWith(u'/') ? uitvoermap : uitvoermap + u'/';
    // Paired by index with the placeholders below, so both lists must keep the same order and
    // length.
    const QString mappen[] = {nsEigenschappen::materiaalmap, nsEigenschappen::aliasmappen[0],
                              nsEigenschappen::aliasmappen[1], nsEigenschappen::aliasmappen[2],
                              nsEigenschappen::aliasmappen[3]};
    static const char16_t *const plaatshouders[] = {u"$MATERIAAL", u"$KWENDEL1", u"$KWENDEL2", u"$KWENDEL3",
                                                    u"$KWENDEL4"};
    for (size_t i = 0; i < std::size(plaatshouders); ++i) {
        const QString map = nsEigenschappen::alsPad(mappen[i]);
        // With an empty folder a reference would turn into a path from the root, "/foto/a.jpg", so
        // the placeholder is skipped.
        if (map.isEmpty())
            continue;
        QStringList paden;
        verzamelMateriaal(tekst, QString::fromUtf16(plaatshouders[i]), map, paden);
        // A reference may be published with the report: nothing outside its folder is copied.
        const qsizetype voorvoegsel = (map.endsWith(u'/') ? map : map + u'/').size();
        for (const QString &pad : paden) {
            const nsMateriaalPad::ClsMateriaalBestand bestand = nsMateriaalPad::beoordeelBestand(pad, map);
            // Only the verdict Buiten is recorded as left out; any other verdict than Binnen is
            // passed over silently by the next test.
            if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Buiten && weggelaten)
                weggelaten->laatWeg(pad);
            if (bestand.oordeel != nsMateriaalPad::eMateriaalOordeel::Binnen)
                continue;
            // The name comes from the path as referred to, not from bestand.echt, so that it
            // equals the bare name verwijzingenNaarKopie falls back on.
            const QString naam = QFileInfo(pad).fileName();
            // With a step, the step runs even when namen is null; only storing the answer depends
            // on it. The key is the placeholder directly followed by the path below the folder:
            // with "/media" the prefix is 7 long, so "/media/foto/a.jpg" is stored under
            // "$MATERIAALfoto/a.jpg".
            if (!stap)
                nsSchrijfBinnen::kopieer(bestand.echt, doelmap + naam, uitvoermap, true);
            else if (const QString kopie = stap(bestand.echt, naam); namen)
                namen->insert(QString::fromUtf16(plaatshouders[i]) + pad.mid(voorvoegsel), kopie);
        }
    }
}

QString verwijzingenNaarKopie(const QString &tekst, const QHash<QString, QString> *namen) {
    static const char16_t *const plaatshouders[] = {u"$MATERIAAL", u"$KWENDEL1", u"$KWENDEL2", u"$KWENDEL3",
                                                    u"$KWENDEL4"};
    QString uit = tekst;
    for (const char16_t *p : plaatshouders) {
        const QString plaatshouder = QString::fromUtf16(p);
        qsizetype van = 0;
        for (;;) {
            const qsizetype plek = uit.indexOf(plaatshouder, van);
            if (plek < 0)
                break;
            const qsizetype aanhalingsteken = uit.indexOf(u'"', plek + plaatshouder.size());
            // A later occurrence would have no closing quote either, so this placeholder is
            // finished.
            if (aanhalingsteken < 0)
                break;
            QString verwijzing = uit.mid(plek + plaatshouder.size(), aanhalingsteken - plek - plaatshouder.size());
            verwijzing.replace(u'\\', u'/');
            QString naam = verwijzing.mid(verwijzing.lastIndexOf(u'/') + 1);
            // The key must be formed just as kopieerMateriaalUitTekst stores it: "/" as separator,
            // no leading separators, the placeholder in front. A reference that was not copied has
            // no entry and keeps its bare file name.
            if (namen) {
                QString sleutel = verwijzing;
                while (sleutel.startsWith(u'/'))
                    sleutel.remove(0, 1);
                naam = namen->value(plaatshouder + sleutel, naam);
            }
            uit.replace(plek, aanhalingsteken - plek, naam);
            // The inserted name is not searched again, so a name containing the placeholder cannot
            // keep the loop going.
            van = plek + naam.size();
        }
    }
    return uit;
}

void maakLinksVoorHtml(qint32 tokenId, QString &tekst, const QString &bestandsmodus) {
    // Keep the ids ascending: kHoogste takes the last one as the highest and sizes the table with
    // it.
    static constexpr qint32 kMetLinks[] = {1, 8, 16, 34, 69, 70, 71, 72, 74, 115, 133, 143, 144, 263, 273, 276, 280};
    // Runs after every keyword: the id first, in a table, and the mode without an upper-cased copy.
    static constexpr qint32 kHoogste = kMetLinks[std::size(kMetLinks) - 1];
    // Filled at compile time with 281 entries, for ids 0 to 280, so the test at run time is one
    // array read.
    static constexpr auto kHeeftLinks = [] {
        std::array<bool, kHoogste + 1> t{};
        for (const qint32 id : kMetLinks)
            t[size_t(id)] = true;
        return t;
    }();
    // The range tests come first because a negative or higher id would index outside the table.
    if (tokenId < 0 || tokenId > kHoogste || !kHeeftLinks[size_t(tokenId)])
        return;
    if (isBestandssoort(bestandsmodus, u"HTML") || isBestandssoort(bestandsmodus, u"HTM"))
        nsStringTool::maakLinksKlikbaar(tekst);
}
} // namespace nsSjabloonParserHelper
