// The report catalogue on temporary template and plug-in folders: which entries the tree holds
// and in what order, the paths of the entries, their info pages and templates, and report links.
#include "reports/nsRapportcatalogus.h"

#include "RapportMappen.h"
#include "RapportTestbestanden.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendelFolder.h"
#include "reports/nsRapportHelper.h"
#include "support/QStringAfdruk.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace c = nsRapportcatalogus;
using c::ClsRapportknoop;

// The tree as "titel[soort]" for reports and "titel{...}" for roots and folders.
QString tekst(const std::vector<ClsRapportknoop> &knopen) {
    // Walks the tree depth first. A gewicht above 0 marks a root or folder, which prints its
    // children between braces, so an empty folder would show up as "titel{}" and could not pass
    // for a report.
    QStringList delen;
    for (const ClsRapportknoop &k : knopen)
        delen << (k.gewicht > 0 ? k.titel + u'{' + tekst(k.kinderen) + u'}'
                                : k.titel + u'[' + QString::number(k.soort) + u']');
    return delen.join(u' ');
}

// The paths are pasted straight behind basis, so it must end in a slash.
void maakAlle(Mappen &m, const QString &basis, std::initializer_list<const char *> paden) {
    for (const char *p : paden)
        m.maak(basis + QString::fromUtf8(p));
}

// Loads a language file with the number, so that pages get their language variant.
struct Taal {
    explicit Taal(int nummer) {
        const QString pad = map.pad("taal.txt");
        QFile f(pad);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("_LANG(") + QByteArray::number(nummer) + ")\n");
        // Closed before loading, so that the written line is really in the file when laad reads
        // it.
        f.close();
        ClsVertaaltabel::laad(pad, {});
    }
    // The translation table is shared by the whole process, so the number has to be put back for
    // the tests that follow. Emptying the table is followed by loading a file with number 0. The
    // temporary folder is still there at this point, because members are destroyed after the body
    // of the destructor.
    ~Taal() {
        ClsVertaaltabel::leeg();
        const QString pad = map.pad("leeg.txt");
        schrijfBestand(pad, "_LANG(0)\n");
        ClsVertaaltabel::laad(pad, {});
    }
    TijdelijkeMap map;
};
} // namespace

TEST(Rapportcatalogus, Boom) {
    struct Geval {
        const char *naam;
        // Paths to make below the template folder and the plug-in folder. The rows show what is
        // left out: names that start with a minus, the two lib folders in any case, empty folders,
        // and in the plug-in folder also the folder names that belong to the templates.
        std::initializer_list<const char *> sjablonen, plugins;
        // The expected tree also fixes the order: text, graphic and other reports, then
        // Informatie, and folders before reports within a parent. Names sort without regard to
        // case, with É after Z. Reports from the graphic folders hang directly under their root,
        // and a root without content is absent.
        const char *boom;
    };
    const Geval gevallen[] = {
        {"geen wortels", {}, {}, ""},
        {"alleen Informatie", {"Informatie.html", "Informatie.klnk"}, {}, "Informatie[0]"},
        {"Informatie zonder link", {"Informatie.html"}, {}, ""},
        {"min en lib",
         {"Kwendel-rapporten/a.ksj", "Kwendel-rapporten/-b.ksj", "-Oude Kwendel-rapporten/c.ksj",
          "Kwendel-rapporten/LIB kwendel/d.ksj", "Kwendel-rapporten/Lib User/e.ksj", "Kwendel-rapporten/Leeg/"},
         {"lib kwendel/x.ksj", "LIB USER/y.ksj", "-weg/z.ksj"},
         "Standaard tekstrapporten...{Kwendel-rapporten...{a[0]}}"},
        {"ZAV hoofdlettergevoelig",
         {"Mijn ZAV-rapporten/g.ksj", "zav-rapporten/h.ksj", "Kwendel-rapporten.ksj"}, {},
         "Standaard tekstrapporten...{Mijn ZAV-rapporten...{g[0]} Kwendel-rapporten[0]}"},
        {"grafisch plat",
         {"Grafische rapporten/Boom.ksj", "Grafische rapporten/Sub/Tak.ksj", "Oude Grafische rapporten/Oud.ksj"}, {},
         "Standaard grafische rapporten...{Sub...{Tak[1]} Boom[1] Oud[1]}"},
        {"plug-ins uitgesloten",
         {},
         {"Kwendel-rapporten/a.ksj", "ZAV-rapporten/b.ksj", "Grafische rapporten/c.ksj", "informatie.KLNK", "Eigen.ksj",
          "Link.klnk", "Snel.lnk", "Pakket/Diep/d.ksj"},
         "Overige rapporten...{Pakket...{Diep...{d[2]}} Eigen[2] Link[4] Snel[3]}"},
        {"extensies", {}, {"X.KSJ", "Y.ksjl", "Z.html"}, "Overige rapporten...{X[2]}"},
        {"volgorde", {}, {"Zeta.ksj", "Beta.ksj", "alpha.ksj", "Émile.ksj", "Map/q.ksj"},
         "Overige rapporten...{Map...{q[2]} alpha[2] Beta[2] Zeta[2] Émile[2]}"},
        {"wortels en Informatie",
         {"Informatie.html", "Informatie.klnk", "Kwendel-rapporten/a.ksj", "Grafische rapporten/b.ksj"}, {"c.ksj"},
         "Standaard tekstrapporten...{Kwendel-rapporten...{a[0]}} Standaard grafische rapporten...{b[1]} "
         "Overige rapporten...{c[2]} Informatie[0]"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // New folders for every case, so files of one row cannot show up in the tree of the next.
        Mappen m;
        maakAlle(m, m.sjablonen, g.sjablonen);
        maakAlle(m, m.plugins, g.plugins);
        EXPECT_EQ(tekst(c::bouwCatalogus()), QString::fromUtf8(g.boom));
        EXPECT_EQ(tekst(c::bouwCatalogus()), QString::fromUtf8(g.boom)); // built again: no twins
    }
}

TEST(Rapportcatalogus, RelatiefPad) {
    // The titles run from the entry up to its root, and the path runs the other way. The root's
    // title drops out unless it stands alone, and the closing dots are removed.
    EXPECT_EQ(c::relatiefPad({"Standaard tekstrapporten..."}), "Standaard tekstrapporten");
    EXPECT_EQ(c::relatiefPad({"X", "F...", "Standaard tekstrapporten..."}), "F/X");
    EXPECT_EQ(c::relatiefPad({"X", "Standaard grafische rapporten..."}), "X");
    // Each & disappears without a replacement, so "Jan & Piet" keeps two spaces.
    EXPECT_EQ(c::relatiefPad({"Jan & Piet", "A&B...", "Overige rapporten..."}), "AB/Jan  Piet");
    // An empty title ends the walk upwards: F... above it is no longer used, and only X is left.
    EXPECT_EQ(c::relatiefPad({"X", "", "F...", "Overige rapporten..."}), "X");
}

TEST(Rapportcatalogus, InfopaginaEnKnop) {
    Mappen m;
    maakAlle(m, m.sjablonen,
             {"Kwendel-rapporten/A.ksj", "Kwendel-rapporten/A(2).html", "Kwendel-rapporten/A.html",
              "Kwendel-rapporten/B.ksj", "Kwendel-rapporten/B.html", "Kwendel-rapporten/C.ksj",
              "Kwendel-rapporten/Kwendel-rapporten.html", "Kwendel-rapporten/Sub/Sub.html", "Standaard rapporten.html",
              "Grafische rapporten.html", "Grafische rapporten/G.ksj", "Grafische rapporten/F/F.html",
              "noreportinfo.html", "Kwendel-rapporten.ksj", "Informatie.html", "Informatie.ksj"});
    maakAlle(m, m.plugins, {"P.ksj", "Overige rapporten/Overige rapporten.html", "Pak/Pak.html"});
    // A template that exists but holds nothing. It still gets an info page, but its start button
    // must stay off.
    schrijfBestand(m.sjablonen + "Kwendel-rapporten/Leeg.ksj", {});
    const QString tpl = m.sjablonen, plug = m.plugins, geen = tpl + "noreportinfo.html";
    namespace h = nsRapportHelper;
    struct Geval {
        const char *pad;
        qint32 soort, gewicht, help;
        QString adres;
        bool knop;
    };
    // With language 2 loaded, A(2).html wins over A.html. B has no such variant and falls back to
    // B.html, and C has no page at all and gets the general one. The object must live until the
    // last lookup, because its destructor resets the language.
    const Taal taal(2);
    // In the gewicht column 4, 3 and 2 are the three roots, 1 is a folder and 0 a report. The
    // general page is told by its info part whether the report belongs to the program's templates
    // or to the plug-ins.
    const Geval gevallen[] = {
        {"Kwendel-rapporten/A", h::kTekst, 0, 30011000, tpl + "Kwendel-rapporten/A(2).html", true},
        {"Kwendel-rapporten/B", h::kTekst, 0, 30011000, tpl + "Kwendel-rapporten/B.html", true},
        {"Kwendel-rapporten/C", h::kTekst, 0, 30011000, geen + "?info=kwendel", true},
        {"Kwendel-rapporten/Leeg", h::kTekst, 0, 30011000, geen + "?info=kwendel", false},
        {"P", h::kOverig, 0, 30013000, geen + "?info=eigen", true},
        {"Standaard tekstrapporten", h::kTekst, 4, 30011000, tpl + "Standaard rapporten.html", false},
        {"Standaard grafische rapporten", h::kGrafisch, 3, 30012000, tpl + "Grafische rapporten.html", false},
        {"Overige rapporten", h::kOverig, 2, 30013000, plug + "Overige rapporten/Overige rapporten.html", false},
        {"Kwendel-rapporten", h::kTekst, 1, 30011000, tpl + "Kwendel-rapporten/Kwendel-rapporten.html", false},
        {"Kwendel-rapporten/Sub", h::kTekst, 1, 30011000, tpl + "Kwendel-rapporten/Sub/Sub.html", false},
        {"F", h::kGrafisch, 1, 30012000, tpl + "Grafische rapporten/F/F.html", false},
        {"G", h::kGrafisch, 0, 30012000, geen + "?info=kwendel", true},
        {"Pak", h::kOverig, 1, 30013000, plug + "Pak/Pak.html", false},
        {"Informatie", h::kTekst, 0, 30011000, tpl + "Informatie.html", true},
        // Links under the text root are looked up in the plug-in folder.
        {"Kwendel-rapporten/L", h::kSnelkoppeling, 0, 30013000, geen + "?info=eigen", false},
        {"Kwendel-rapporten/K", h::kLink, 0, 30013000, geen + "?info=eigen", false},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.pad);
        const c::ClsKeuze k = c::kies(QString::fromUtf8(g.pad), g.soort, g.gewicht);
        EXPECT_EQ(k.helpContext, g.help);
        EXPECT_EQ(k.adres, g.adres);
        // A folder never starts, even where a template of its path exists (Kwendel-rapporten.ksj).
        EXPECT_EQ(c::kanStarten(k.sjabloon, g.gewicht > 0), g.knop);
    }
    // With the general page gone as well nothing is left to show, and the address becomes
    // about:blank instead of a path to a file that does not exist.
    QFile::remove(geen);
    EXPECT_EQ(c::kies("P", h::kOverig, 0).adres, "about:blank");
}

TEST(Rapportcatalogus, Rapportlink) {
    Mappen m;
    maakAlle(m, m.sjablonen, {"Kwendel-rapporten/Mijn rapport.ksj", "Kwendel-rapporten/info.html"});
    maakAlle(m, m.plugins, {"Eigen.ksj", "Snel.lnk", "Pak/info.html"});
    // The content of a .klnk file is a path taken from the plug-in folder, so this one leads to
    // Eigen.ksj. The next one climbs out of that folder and must not start anything.
    schrijfBestand(m.plugins + "Doel.klnk", "Eigen.ksj");
    schrijfBestand(m.plugins + "Weg.klnk", "../../../../../etc/passwd.ksj");
    TijdelijkeMap buiten;
    // A template that really exists, so the rows using it are refused for where it lies and not
    // because it is missing.
    m.maak(buiten.pad("Vreemd.ksj"));
    const QUrl pagina = QUrl::fromLocalFile(m.sjablonen + "Kwendel-rapporten/info.html");
    const QString tpl = m.sjablonen, plug = m.plugins;
    auto url = [](const QString &pad) { return QUrl::fromLocalFile(pad).toString(); };
    struct Geval {
        QString adres;
        QUrl pagina;
        bool geklikt;
        // isLink says that the address carries the [REPORT] mark, starten that the report may run.
        // A link with starten false is still a report link, one that is held back.
        bool isLink, starten;
        QString sjabloon;
    };
    // The mark is found in any case and at any place in the path, and what follows it is taken
    // from the folder before it. So "Pak/[REPORT]../Doel.klnk" leads to Doel.klnk in the plug-in
    // folder and through it to Eigen.ksj. An encoded space is decoded first.
    const Geval gevallen[] = {
        {url(tpl + "Kwendel-rapporten/gewoon.html"), pagina, true, false, false, {}},
        {"file://" + tpl + "Kwendel-rapporten/[report]Mijn%20rapport.ksj", pagina, true, true, true,
         tpl + "Kwendel-rapporten/Mijn rapport.ksj"},
        {"file://" + tpl + "[RePoRt]Kwendel-rapporten/Mijn rapport.ksj", pagina, true, true, true,
         tpl + "Kwendel-rapporten/Mijn rapport.ksj"},
        {"file://" + plug + "Pak/[REPORT]../Doel.klnk", QUrl::fromLocalFile(plug + "Pak/info.html"), true, true, true,
         plug + "Eigen.ksj"},
        // A shortcut is not followed, and no ".ksj": refused.
        {"file://" + plug + "[REPORT]Snel.lnk", pagina, true, true, false, plug + "Snel.lnk"},
        // Outside both folders, also through a link or "..".
        {"[REPORT]" + buiten.pad("Vreemd.ksj"), pagina, true, true, false, buiten.pad("Vreemd.ksj")},
        {"file://" + plug + "[REPORT]Weg.klnk", pagina, true, true, false, {}},
        {"file://" + tpl + "[REPORT]../../" + buiten.pad("Vreemd.ksj"), pagina, true, true, false, {}},
        // Not clicked, or from a page elsewhere: cancelled, nothing started.
        {"file://" + tpl + "[REPORT]Kwendel-rapporten/Mijn rapport.ksj", pagina, false, true, false, {}},
        {"file://" + tpl + "[REPORT]Kwendel-rapporten/Mijn rapport.ksj", QUrl("http://127.0.0.1/x.html"), true, true,
         false, {}},
        {"file://" + tpl + "[REPORT]Kwendel-rapporten/Mijn rapport.ksj", QUrl::fromLocalFile(buiten.pad("p.html")),
         true, true, false, {}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.adres.toStdString());
        const c::ClsRapportlink l = c::leesRapportlink(QUrl(g.adres), g.pagina, g.geklikt);
        EXPECT_EQ(l.isLink, g.isLink);
        EXPECT_EQ(l.starten, g.starten);
        // An empty sjabloon in a row means that the path is not checked, not that it has to be
        // empty. Both sides are cleaned because a path may still hold "..".
        if (!g.sjabloon.isEmpty())
            EXPECT_EQ(QDir::cleanPath(l.sjabloon), QDir::cleanPath(g.sjabloon));
    }
}
