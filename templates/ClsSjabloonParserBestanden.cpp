// Template texts run into names and folders, the run's one copy step into the output folder, and
// the copies between the template's folders and the output folder.
#include "templates/ClsSjabloonParser.h"

#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsMapgrens.h"
#include "foundation/nsSchrijfBinnen.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/nsSjabloonParserHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace {
// Whether two files hold the same bytes (both must exist).
bool zelfdeInhoud(const QString &a, const QString &b) {
    QFile x(a), y(b);
    if (x.size() != y.size() || !x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly))
        return false;
    while (!x.atEnd())
        if (x.read(1 << 16) != y.read(1 << 16))
            return false;
    return true;
}

// The name's extension with its dot, empty without one.
QString extensieVan(const QString &pad) {
    const QString naam = pad.mid(pad.lastIndexOf(u'/') + 1);
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt <= 0 ? QString() : naam.mid(punt);
}
} // namespace

QString ClsSjabloonParser::draaiTekst(const QString &tekst, ClsSjabloonPersoonData *persoon,
                                      const ClsSjabloonBlokContext &context) {
    QString bron = tekst;
    ClsSjabloonBestandenRegelnummer sjabloon(rapportThread, &bron, ClsSjabloonBestandenRegelnummer::kString);
    sjabloon.openBestand(1); // an empty text runs as an empty one
    QString resultaat;
    ClsSjabloonBestandenRegelnummer uit(rapportThread, &resultaat, ClsSjabloonBestandenRegelnummer::kString);
    ClsSjabloonBlokContext kind = context.kopieer();
    if (const int code = uit.openBestand(0); code != 1)
        meldNietGeopend(sjabloon, kind, QString(), code);
    verwerkBlok(sjabloon, uit, persoon, kind, false);
    return resultaat;
}

QString ClsSjabloonParser::voerTekstUit(const QString &patroon, ClsSjabloonPersoonData *persoon) {
    ClsSjabloonBlokContext vers;
    vers.aanroepSoort = ClsSjabloonBlokContext::kAanroepMetapad;
    QString naam = draaiTekst(patroon, persoon, vers);
    nsSjabloonParserHelper::bestandsnaamVeilig(naam);
    return naam;
}

QString ClsSjabloonParser::kopieerNaarUitvoer(const QString &bron, const QString &naam) {
    const QString echt = QFileInfo(bron).canonicalFilePath();
    if (echt.isEmpty() || naam.isEmpty())
        return naam; // nothing to copy; the name stands as it would
    const QString map = uitvoerMap.endsWith(u'/') ? uitvoerMap : uitvoerMap + u'/';
    const QString ext = extensieVan(naam);
    const QString stam = naam.left(naam.size() - ext.size());
    for (qint32 n = 1;; ++n) {
        const QString kandidaat = n == 1 ? naam : stam + u'_' + QString::number(n) + ext;
        const QString doel = map + kandidaat;
        const auto gevonden = kopieen.find(doel);
        if (gevonden != kopieen.end()) {
            if (gevonden->second == echt)
                return kandidaat;
            continue; // another file of this run has the name
        }
        kopieen.emplace(doel, echt);
        // An equal copy keeps its time, so that a rerun changes nothing; a stale one is replaced,
        // a link at the name too: the copy never writes through it.
        const QFileInfo daar(doel);
        if (!(daar.isFile() && !daar.isSymLink() && zelfdeInhoud(echt, doel)))
            nsSchrijfBinnen::kopieer(echt, doel, uitvoerMap, false);
        return kandidaat;
    }
}

void ClsSjabloonParser::kopieerSjabloonbestand(ClsTokenAanroep &a) {
    const bool terug = a.tokenId == 385;
    const QString naam = terug ? QStringLiteral("_FILECOPYBACK") : QStringLiteral("_FILECOPY");
    const QList<ClsSjabloonParameter> p = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    const auto fout = [&](const QString &tekst) { meld(tekst, 1, a.sjabloon, a.context, -1); };
    if (p.size() != 2)
        return fout(naam + QStringLiteral(" moet twee parameters hebben"));
    if (p[0].parameterSoort != ClsSjabloonParameter::kSoortTekst || p[1].parameterSoort != ClsSjabloonParameter::kSoortTekst)
        return fout(naam + QStringLiteral(" moet twee stringparameters hebben"));
    if (!nsBestand::isVeiligRelatiefPad(p[0].tekstWaarde) || !nsBestand::isVeiligRelatiefPad(p[1].tekstWaarde))
        return fout(tokenNaam(a.tokenId) + QStringLiteral(": alleen relatieve paden toegestaan"));
    zorgVoorUitvoermap();
    wachtOpPaginas();
    const QString uitmap = uitvoerMap.endsWith(u'/') ? uitvoerMap : uitvoerMap + u'/';
    const QString sjabloonmap = QFileInfo(verzoek->sjabloonpad).absolutePath() + u'/';
    const QString eerste = nsBestand::naarBackslashes(p[0].tekstWaarde.trimmed());
    const QString tweede = nsBestand::naarBackslashes(p[1].tekstWaarde.trimmed());
    // Each source candidate with the folder it must lie in.
    struct Bron {
        QString map, pad;
    };
    std::vector<Bron> bronnen;
    QString doel;
    if (terug) {
        bronnen.push_back({uitmap, uitmap + tweede});
        doel = sjabloonmap + eerste;
    } else {
        QStringList mappen{sjabloonmap};
        if (!verzoek->pluginBibliotheekmap.isEmpty())
            mappen << QDir::cleanPath(verzoek->pluginBibliotheekmap) + u'/';
        mappen << nsKwendelFolder::invoegtoepassingenmap() + QStringLiteral("lib User/")
               << nsKwendelFolder::sjablonenmap() + QStringLiteral("lib Kwendel/");
        for (const QString &map : std::as_const(mappen))
            bronnen.push_back({map, map + eerste});
        doel = uitmap + tweede;
    }
    const QString bronExt = extensieVan(bronnen.front().pad), doelExt = extensieVan(doel);
    if (!bronExt.isEmpty() && !doelExt.isEmpty() && bronExt != doelExt)
        return fout(naam + QStringLiteral(": bestandsextenties niet gelijk"));
    const QString ext = bronExt.isEmpty() ? doelExt : bronExt;
    if (doelExt.isEmpty())
        doel += ext;
    if (bronExt.isEmpty())
        for (Bron &b : bronnen)
            b.pad += ext;
    const auto bron = std::find_if(bronnen.begin(), bronnen.end(), [](const Bron &b) { return QFileInfo(b.pad).isFile(); });
    if (bron == bronnen.end())
        return fout(naam + QStringLiteral(": bestand ") + bronnen.front().pad + QStringLiteral(" bestaat niet"));
    // Links already in either folder are judged by where they lead: a source outside its folder is
    // not copied, the template's link to a file elsewhere no more than the output's.
    if (!nsMapgrens::ligtBinnen(bron->pad, bron->map))
        return fout(naam + (terug ? QStringLiteral(": het bestand ligt buiten de uitvoermap")
                                  : QStringLiteral(": het bestand ligt buiten de sjabloonmap")));
    if (!nsMapgrens::ligtBinnen(doel, terug ? sjabloonmap : uitmap))
        return fout(naam + (terug ? QStringLiteral(": het doel ligt buiten de sjabloonmap")
                                  : QStringLiteral(": het doel ligt buiten de uitvoermap")));
    if (!QDir().mkpath(QFileInfo(doel).absolutePath()))
        return fout(naam + QStringLiteral(": kan de doelmap niet maken"));
    if (!nsBestand::kopieerBestand(bron->pad, doel, false))
        return fout(naam + QStringLiteral(": het kopiëren van het bestand is niet gelukt"));
}
