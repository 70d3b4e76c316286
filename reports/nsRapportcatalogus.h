// The report catalogue: the tree of reports read from the template and plug-in folders, the
// order of its entries, the relative path of an entry, its info page and template, and the
// report links of the info pages.
#pragma once

#include <QString>
#include <QUrl>
#include <vector>

namespace nsRapportcatalogus {
// Sort weights: the three roots, a folder, a report (and "Informatie").
constexpr qint32 kGewichtTekst = 4, kGewichtGrafisch = 3, kGewichtOverig = 2, kGewichtMap = 1, kGewichtRapport = 0;
// Listing modes besides the report kinds of nsRapportHelper: the inside of a folder.
constexpr qint32 kModusMap = 5;
// Appended to the caption of every root and folder.
inline const QString mapAchtervoegsel = QStringLiteral("...");

struct ClsRapportknoop {
    QString titel;
    qint32 soort = 0; // nsRapportHelper::kTekst ... kLink
    qint32 gewicht = 0;
    std::vector<ClsRapportknoop> kinderen;
};

// Adds the reports and folders of the folder below the node (modes kTekst, kGrafisch, kOverig, kModusMap).
void leesRapportenmap(ClsRapportknoop &knoop, const QString &map, qint32 modus);
// The whole catalogue, sorted: "Informatie" when both its files exist, then the roots that hold something.
std::vector<ClsRapportknoop> bouwCatalogus();
// Negative when a comes first: higher weight first, then the captions lower-cased (A to Z only), ordinal.
int vergelijkRapportknopen(const ClsRapportknoop &a, const ClsRapportknoop &b);
void sorteer(std::vector<ClsRapportknoop> &knopen);

// The path of a node relative to its root's folder, from the captions of the node and its
// ancestors (nearest first, the root last): untranslated, without the suffix and "&", "/" between.
QString relatiefPad(const std::vector<QString> &titels);

// What selecting a node gives: the tree's help context, the page to show and the template.
struct ClsKeuze {
    qint32 helpContext = 0;
    QString basisbestand;
    QString adres; // a local file, or noreportinfo.html with its query, or "about:blank"
    QString sjabloon;
};
ClsKeuze kies(const QString &pad, qint32 soort, qint32 gewicht);
// The info page of a base file: its language variant "(n).html", else the base with ".html".
QString infopagina(const QString &basisbestand);
// Whether "Toon rapport" is enabled: a template of nonzero size and a node without children.
bool kanStarten(const QString &sjabloon, bool heeftKinderen);

// A report link in an info page ("[REPORT]" in the address).
struct ClsRapportlink {
    bool isLink = false;  // the navigation names a report link: it is cancelled
    bool starten = false; // the template may be started
    QString sjabloon;     // the template, or the refused path
};
// Only a link clicked in a local page under the template or plug-in folder counts, and only a
// ".ksj" (a ".klnk" followed) whose real path lies inside one of those folders may start.
ClsRapportlink leesRapportlink(const QUrl &adres, const QUrl &pagina, bool geklikt);
} // namespace nsRapportcatalogus
