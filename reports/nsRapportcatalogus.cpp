// The report catalogue's tree, paths, info pages and report links.
#include "reports/nsRapportcatalogus.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsSnelkoppeling.h"
#include "reports/nsRapportHelper.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace nsRapportcatalogus {
namespace h = nsRapportHelper;
namespace {
// Lower case for the letters A to Z only, as the catalogue compares.
QString kleinAZ(QString tekst) {
    // Adds 32 to reach the small letter, so "A" (65) becomes "a" (97). Accented letters keep their
    // case, so "É" and "é" stay different when titles are compared.
    for (QChar &c : tekst)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return tekst;
}

QString ontdaan(const QString &titel) {
    // The suffix must go before the translation back, because it was attached after translating
    // and would keep the title from being recognised.
    return ClsVertaaltabel::vertaalTerug(QString(titel).remove(mapAchtervoegsel));
}

QString laatsteNaam(const QString &pad) {
    // Without a "/" lastIndexOf gives -1, so the cut starts at 0 and the whole text is the name.
    return pad.mid(pad.lastIndexOf(u'/') + 1);
}

bool hoortErbij(const QString &naam, qint32 modus) {
    if (modus != h::kTekst && modus != h::kGrafisch && modus != kModusMap &&
        naam.compare(QLatin1String("Informatie.klnk"), Qt::CaseInsensitive) == 0)
        return false;
    return h::hoortErbij(naam, modus);
}

// Whether the path, made real, lies inside one of the folders.
bool ligtIn(const QString &pad, std::initializer_list<QString> mappen) {
    // Resolves links and ".." parts, so the comparison is between real places. A path that does
    // not exist gives an empty text and counts as outside.
    const QString echt = QFileInfo(pad).canonicalFilePath();
    if (echt.isEmpty())
        return false;
    for (const QString &map : mappen) {
        const QString echteMap = QFileInfo(map).canonicalFilePath();
        // The added "/" keeps out the folder itself and neighbours whose names start the same.
        if (!echteMap.isEmpty() && echt.startsWith(echteMap + u'/'))
            return true;
    }
    return false;
}
} // namespace

void leesRapportenmap(ClsRapportknoop &knoop, const QString &map, qint32 modus) {
    // Reads in the order of the file system listing; sorting is left to bouwCatalogus, which does
    // the whole tree at once.
    const QFileInfoList inhoud = QDir(map).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : inhoud) {
        const QString naam = info.fileName();
        if (!hoortErbij(naam, modus))
            continue;
        if (info.isDir()) {
            // As in the report menu, a graphic folder adds no level: its contents hang directly
            // under the root node, and the template path gets the folder name back later.
            if (modus == h::kGrafisch) {
                leesRapportenmap(knoop, info.filePath(), kModusMap);
                continue;
            }
            // From here the name map means the new node and hides the folder parameter, so the
            // recursion takes its path from info. The node inherits the kind of its parent, which
            // later decides the root folder.
            ClsRapportknoop map{ClsVertaaltabel::vertaal(naam, true) + mapAchtervoegsel, knoop.soort, kGewichtMap, {}};
            leesRapportenmap(map, info.filePath(), kModusMap);
            if (!map.kinderen.empty())
                knoop.kinderen.push_back(std::move(map));
            continue;
        }
        const QString extensie = info.suffix().toLower();
        if (extensie != u"ksj" && extensie != u"lnk" && extensie != u"klnk")
            continue;
        const qint32 soort = extensie == u"lnk" ? h::kSnelkoppeling : extensie == u"klnk" ? h::kLink : knoop.soort;
        knoop.kinderen.push_back({ClsVertaaltabel::vertaal(info.completeBaseName(), true), soort, kGewichtRapport, {}});
    }
}

std::vector<ClsRapportknoop> bouwCatalogus() {
    std::vector<ClsRapportknoop> boom;
    const QString tpl = nsKwendelFolder::sjablonenmap();
    // The information entry appears only when both the page and its link exist.
    if (QFileInfo::exists(tpl + QStringLiteral("Informatie.html")) &&
        QFileInfo::exists(tpl + QStringLiteral("Informatie.klnk")))
        boom.push_back({QStringLiteral("Informatie"), h::kTekst, kGewichtRapport, {}});
    struct Wortel {
        const char *titel;
        qint32 soort, gewicht;
        QString map;
    };
    // The two standard roots read the same folder. The kind passed as mode lets hoortErbij divide
    // its entries between them by name.
    for (const Wortel &w : {Wortel{"Standaard tekstrapporten", h::kTekst, kGewichtTekst, tpl},
                            Wortel{"Standaard grafische rapporten", h::kGrafisch, kGewichtGrafisch, tpl},
                            Wortel{"Overige rapporten", h::kOverig, kGewichtOverig,
                                   nsKwendelFolder::invoegtoepassingenmap()}}) {
        ClsRapportknoop wortel{ClsVertaaltabel::vertaal(QString::fromUtf8(w.titel), true) + mapAchtervoegsel, w.soort,
                               w.gewicht, {}};
        leesRapportenmap(wortel, w.map, w.soort);
        if (!wortel.kinderen.empty())
            boom.push_back(std::move(wortel));
    }
    sorteer(boom);
    return boom;
}

int vergelijkRapportknopen(const ClsRapportknoop &a, const ClsRapportknoop &b) {
    // The heavier node comes first, hence -1 for the greater weight. Titles only decide between
    // nodes of equal weight.
    if (a.gewicht != b.gewicht)
        return a.gewicht > b.gewicht ? -1 : 1;
    return kleinAZ(a.titel).compare(kleinAZ(b.titel));
}

void sorteer(std::vector<ClsRapportknoop> &knopen) {
    // Stable, so titles that differ only in the case of A to Z keep the order in which they were
    // read.
    std::stable_sort(knopen.begin(), knopen.end(), [](const ClsRapportknoop &a, const ClsRapportknoop &b) {
        return vergelijkRapportknopen(a, b) < 0;
    });
    for (ClsRapportknoop &k : knopen)
        sorteer(k.kinderen);
}

QString relatiefPad(const std::vector<QString> &titels) {
    if (titels.empty())
        return {};
    QString pad = ontdaan(titels.front());
    // The titles run from the node up to its root, and the last one, the root, is left out: X, B,
    // root gives "B/X". A root on its own is still returned as its title, which is what kies
    // compares with to find the page of a root.
    for (size_t i = 1; i + 1 < titels.size() && !titels[i].isEmpty(); ++i)
        pad = ontdaan(titels[i]) + u'/' + pad;
    return pad.remove(u'&');
}

QString infopagina(const QString &basisbestand) {
    if (basisbestand.isEmpty())
        return {};
    const QString zonder = nsBestand::zonderExtensie(basisbestand);
    const QString variant = zonder + u'(' + QString::number(ClsVertaaltabel::taalnummer()) + QStringLiteral(").html");
    // The page for the current language is preferred: with language number 2, "Stam(2).html" comes
    // before "Stam.html". The fallback is returned without looking whether it exists, so kies
    // checks that itself.
    return QFileInfo::exists(variant) ? variant : zonder + QStringLiteral(".html");
}

ClsKeuze kies(const QString &pad, qint32 soort, qint32 gewicht) {
    const QString tpl = nsKwendelFolder::sjablonenmap();
    const QString plug = nsKwendelFolder::invoegtoepassingenmap();
    ClsKeuze k;
    k.helpContext = soort == h::kTekst ? 30011000 : soort == h::kGrafisch ? 30012000 : 30013000;
    // The slot 0 has no influence here, as only recent entries use it. For links this is already
    // the target, so the information page is sought beside the target and not beside the link.
    k.sjabloon = h::sjabloonpadVanMenu(pad, soort, 0);
    // A folder keeps its page inside itself under its own name: "A/B" has "A/B/B.html".
    const QString eigenPagina = pad + u'/' + laatsteNaam(pad) + QStringLiteral(".html");
    if (gewicht == kGewichtRapport)
        k.basisbestand = k.sjabloon;
    else if (soort == h::kTekst)
        k.basisbestand = kleinAZ(pad) == u"standaard tekstrapporten" ? tpl + QStringLiteral("Standaard rapporten.html")
                                                                     : tpl + eigenPagina;
    else if (soort == h::kGrafisch)
        k.basisbestand = kleinAZ(pad) == u"standaard grafische rapporten"
                             ? tpl + QStringLiteral("Grafische rapporten.html")
                             : tpl + QStringLiteral("Grafische rapporten/") + eigenPagina;
    else
        k.basisbestand = plug + eigenPagina;
    // Tries the node's own page, then the general page with a query that tells standard from other
    // reports, and last a blank page, so adres is filled in every case.
    const QString pagina = infopagina(k.basisbestand);
    if (!pagina.isEmpty() && QFileInfo::exists(pagina))
        k.adres = pagina;
    else if (QFileInfo::exists(tpl + QStringLiteral("noreportinfo.html")))
        k.adres = tpl + QStringLiteral("noreportinfo.html") +
                  (soort == h::kTekst || soort == h::kGrafisch ? QStringLiteral("?info=kwendel")
                                                               : QStringLiteral("?info=eigen"));
    else
        k.adres = QStringLiteral("about:blank");
    return k;
}

bool kanStarten(const QString &sjabloon, bool heeftKinderen) {
    // A node with children is a folder, and an empty template file has nothing to run.
    return !heeftKinderen && nsBestand::bestandsgrootte(sjabloon) > 0;
}

ClsRapportlink leesRapportlink(const QUrl &adres, const QUrl &pagina, bool geklikt) {
    QString tekst = adres.toString();
    // The brackets may arrive percent-encoded, in either case of the hex letters. They are
    // restored first, or the marker would be missed.
    tekst.replace(QStringLiteral("%5B"), QStringLiteral("["), Qt::CaseInsensitive)
        .replace(QStringLiteral("%5D"), QStringLiteral("]"), Qt::CaseInsensitive);
    if (!tekst.contains(QStringLiteral("[REPORT]"), Qt::CaseInsensitive))
        return {};
    // From here the link is known as a report link, also when starting is refused, so the caller
    // can tell it from an ordinary link, which gives the default value.
    ClsRapportlink link{true, false, {}};
    const QString tpl = nsKwendelFolder::sjablonenmap(), plug = nsKwendelFolder::invoegtoepassingenmap();
    // Only the catalogue's own pages may start reports, and only when the user clicked.
    if (!geklikt || !pagina.isLocalFile() || !ligtIn(pagina.toLocalFile(), {tpl, plug}))
        return link;
    // What remains after the marker is the template's path, either as a file address or as plain
    // text.
    tekst.remove(QStringLiteral("[REPORT]"), Qt::CaseInsensitive);
    tekst.replace(QStringLiteral("%20"), QStringLiteral(" "));
    QString pad = tekst;
    if (tekst.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        pad = QUrl(tekst, QUrl::TolerantMode).toLocalFile();
    // The link is followed before the check below, so that the target is judged. Checking first
    // would only show where the link file lies, while its target could be elsewhere.
    if (QFileInfo(pad).suffix().toUpper() == u"KLNK")
        pad = nsBestand::volgSnelkoppeling(pad);
    link.sjabloon = pad;
    // The path is returned in any case, but starting needs both a template extension and an
    // existing file really inside one of the two folders.
    link.starten = QFileInfo(pad).suffix().toLower() == u"ksj" && ligtIn(pad, {tpl, plug});
    return link;
}
} // namespace nsRapportcatalogus
