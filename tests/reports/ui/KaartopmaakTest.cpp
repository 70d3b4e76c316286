// The standard charts as the browser lays them out: on screen every box of a chart wider than the
// window lies within the area it scrolls over, none on another; on A4 paper a pedigree chart of
// ten generations is scaled to the page width, every box whole on its page, and every child of a
// descendant chart is joined to its own parent.
#include "platform/ui/web/ClsWebweergave.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "reports/Standaardsjablonen.h"
#include "reports/ui/Kaartverbindingen.h"
#include "storage/ClsRelatieRecord.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QWebEngineScript>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <gtest/gtest.h>

#include <set>

namespace {
ClsKoppelingRecord kindkoppeling(quint32 ouder, quint32 kind, quint32 relatie) {
    ClsKoppelingRecord k;
    k.persoon = ouder, k.anderePersoon = kind, k.KoppelingRol = 3, k.Koppelingsoort = 0, k.relatieId = relatie;
    return k;
}

// Persons whose first name is a token of their own ("K0001" …), so a box is found by it.
struct Kaartboom {
    quint32 persoon(quint8 geslacht, int jaar) {
        const QString naam = QStringLiteral("K%1").arg(++teller, 4, 10, QLatin1Char('0'));
        namen << naam;
        return boom.persoon({naam, QStringLiteral("Lang")}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1, jaar);
            r.overlijdensDatum = ClsDatum::vanDagMaandJaar(1, 1, jaar + 60);
            r.zetVlag(ePersoonVlag::Overleden, true);
        });
    }
    void kind(quint32 vader, quint32 moeder, quint32 k) {
        const quint32 relatie = boom.relatie(vader, moeder);
        boom.koppeling(kindkoppeling(vader, k, relatie));
        boom.koppeling(kindkoppeling(moeder, k, relatie));
    }
    // The parents of `p` and theirs, up to `generaties` generations counted from p.
    void voorouders(quint32 p, int jaar, int generaties) {
        if (generaties <= 1)
            return;
        const quint32 vader = persoon(1, jaar - 25), moeder = persoon(0, jaar - 24);
        kind(vader, moeder, p);
        voorouders(vader, jaar - 25, generaties - 1);
        voorouders(moeder, jaar - 24, generaties - 1);
    }
    ClsTestStamboom boom;
    QStringList namen;
    int teller = 0;
};

// The chart's page, made by the standard report for the person, in the folder.
QString maakPagina(const Sjablonen &s, Kaartboom &b, const QString &rapport, quint32 start, const TijdelijkeMap &map) {
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    verzoek.uitvoermap = map.pad("");
    verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    verzoek.personen.push_back(b.boom.db.geefPersoon(start));
    const ClsTijdelijkePrivacyModus filter(0);
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(s.rapport(rapport), b.boom, start, &thread, &verzoek);
    EXPECT_EQ(u.status, eRapportStatus::Klaar) << thread.logregels.join(u'\n').toStdString();
    return map.pad("kwendeltmp.html");
}

QVariant voerScriptUit(ClsWebweergave &w, const QString &script) {
    QVariant uitkomst;
    bool klaar = false;
    // The view runs no page script; the test's measuring script runs in a world of its own.
    w.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        uitkomst = v;
        klaar = true;
    });
    // Only a hang fails: a busy machine lays out a large chart slowly.
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 120000));
    return uitkomst;
}

// Every box of the chart in the coordinates of the area the chart scrolls over.
const char *const kVakkenScript = R"(JSON.stringify((() => {
    const k = document.querySelector('div.kaart'), o = k.getBoundingClientRect();
    return {breedte: k.clientWidth, scrollbreedte: k.scrollWidth,
            vakken: [...k.querySelectorAll('a.vak')].map(a => {
                const r = a.getBoundingClientRect();
                return [r.left - o.left + k.scrollLeft, r.right - o.left + k.scrollLeft, r.top, r.bottom];
            })};
})()))";

class Kaartopmaak : public ::testing::Test {
protected:
    Kaartopmaak() {
        weergave.resize(900, 700);
        weergave.show();
    }
    Sjablonen sjablonen;
    Kaartboom b;
    TijdelijkeMap map;
    ClsWebweergave weergave;
};
} // namespace

// A progenitor with forty children (two of them with children of their own) and a pedigree chart
// of ten generations: each chart is wider than the window, and scrolls over all of its boxes.
TEST_F(Kaartopmaak, ElkVakLigtBinnenHetScrollgebiedEnGeenOpEenAnder) {
    const quint32 stam = b.persoon(1, 1800), vrouw = b.persoon(0, 1802);
    for (int i = 0; i < 40; ++i) {
        const quint32 k = b.persoon(i % 2, 1830 + i / 4);
        b.kind(stam, vrouw, k);
        if (i == 0 || i == 39)
            for (int j = 0; j < 3; ++j)
                b.kind(i % 2 ? b.persoon(1, 1828) : k, i % 2 ? k : b.persoon(0, 1832), b.persoon(j % 2, 1860 + j));
    }
    const quint32 jongste = b.persoon(1, 1990);
    b.voorouders(jongste, 1990, 10);
    const struct {
        const char *rapport;
        quint32 start;
        size_t vakken;
    } gevallen[] = {
        {"Grafische rapporten/Parenteel (Grafisch)", stam, 1 + 40 + 6},
        {"Grafische rapporten/Kwartierstaat (Grafisch)", jongste, 1023},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.rapport);
        weergave.laadBestand(maakPagina(sjablonen, b, QString::fromUtf8(g.rapport), g.start, map));
        ASSERT_TRUE(weergave.wachtOpLaden());
        const QJsonObject kaart = QJsonDocument::fromJson(voerScriptUit(weergave, kVakkenScript).toString().toUtf8()).object();
        const double breedte = kaart[u"scrollbreedte"].toDouble();
        EXPECT_GT(breedte, kaart[u"breedte"].toDouble()) << "wider than the window";
        const QJsonArray vakken = kaart[u"vakken"].toArray();
        ASSERT_EQ(size_t(vakken.size()), g.vakken);
        for (qsizetype i = 0; i < vakken.size(); ++i) {
            const QJsonArray v = vakken[i].toArray();
            EXPECT_GE(v[0].toDouble(), 0.0) << "box " << i << " left of the scroll origin";
            EXPECT_LE(v[1].toDouble(), breedte + 0.5) << "box " << i << " beyond the scroll end";
            for (qsizetype j = 0; j < i; ++j) {
                const QJsonArray w = vakken[j].toArray();
                const bool overlapt = v[0].toDouble() < w[1].toDouble() - 0.5 && w[0].toDouble() < v[1].toDouble() - 0.5 &&
                                      v[2].toDouble() < w[3].toDouble() - 0.5 && w[2].toDouble() < v[3].toDouble() - 0.5;
                EXPECT_FALSE(overlapt) << "boxes " << j << " and " << i;
            }
        }
    }
}

// Printed on A4, the pedigree chart of ten generations (1023 boxes) fits the page width: all text
// of the pages lies within the page, and every person's box is there, its name whole.
TEST_F(Kaartopmaak, StamboomVanTienGeneratiesPastOpDeBreedteVanA4) {
    const quint32 jongste = b.persoon(1, 1990);
    b.voorouders(jongste, 1990, 10);
    weergave.laadBestand(maakPagina(sjablonen, b, QStringLiteral("Grafische rapporten/Kwartierstaat (Grafisch)"),
                                    jongste, map));
    ASSERT_TRUE(weergave.wachtOpLaden());
    const QString pdf = map.pad("kaart.pdf");
    QSignalSpy klaar(weergave.page(), &QWebEnginePage::pdfPrintingFinished);
    weergave.page()->printToPdf(pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                 QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !klaar.isEmpty(); }, 240000));
    ASSERT_TRUE(klaar.first().at(1).toBool());

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_GT(document.pageCount(), 0);
    // A box's name, whole on its page.
    static const QRegularExpression vak(QStringLiteral("(K\\d{4})Lang"));
    std::set<QString> gevonden;
    for (int pagina = 0; pagina < document.pageCount(); ++pagina) {
        SCOPED_TRACE(pagina);
        const QSizeF maat = document.pagePointSize(pagina);
        const QPdfSelection tekst = document.getAllText(pagina);
        // The letters of the small print may come one per line: the names are read without spaces.
        const QString inhoud = tekst.text().remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QPolygonF &stuk : tekst.bounds()) {
            const QRectF r = stuk.boundingRect();
            EXPECT_GE(r.left(), 0.0);
            EXPECT_LE(r.right(), maat.width());
        }
        // The chart comes before the paragraphs: its names are the first of each person.
        // The title above the chart names the person too.
        const QString kaart = inhoud.section(QStringLiteral("GeneratieI"), 0, 0);
        for (auto it = vak.globalMatch(pagina == 0 ? kaart.section(QStringLiteral("GemaaktmetKwendel"), 1) : kaart);
             it.hasNext();)
            gevonden.insert(it.next().captured(1));
        if (inhoud.contains(QStringLiteral("GeneratieI")))
            break;
    }
    QStringList ontbreekt;
    for (const QString &n : b.namen)
        if (!gevonden.count(n))
            ontbreekt << n;
    EXPECT_TRUE(ontbreekt.isEmpty()) << "no whole name on a page: " << ontbreekt.join(u' ').toStdString();
}

// A progenitor with fifteen children, a row far wider than A4, two of them with children of their
// own: printed through the preview's print path on A4, the line from every child's box leads to
// its own parent's box, none to a sibling's.
TEST_F(Kaartopmaak, NageslachtOpA4VerbindtElkKindMetZijnOuder) {
    std::map<QString, QString> ouderVan; // a drawn child's name token, its parent's
    const quint32 stam = b.persoon(1, 1738), vrouw = b.persoon(0, 1744);
    const QString stamnaam = b.namen.first();
    for (int i = 0; i < 15; ++i) {
        const quint32 k = b.persoon(i % 2 ? 0 : 1, 1762 + i);
        const QString kind = b.namen.back();
        b.kind(stam, vrouw, k);
        ouderVan[kind] = stamnaam;
        for (int j = 0; j < (i == 0 ? 2 : i == 5 ? 1 : 0); ++j) {
            const quint32 partner = b.persoon(i % 2 ? 1 : 0, 1765);
            const quint32 kleinkind = b.persoon(j % 2, 1790 + j);
            b.kind(i % 2 ? partner : k, i % 2 ? k : partner, kleinkind);
            ouderVan[b.namen.back()] = kind;
        }
    }
    weergave.laadBestand(maakPagina(sjablonen, b, QStringLiteral("Grafische rapporten/Parenteel (Grafisch)"), stam, map));
    ASSERT_TRUE(weergave.wachtOpLaden());
    const QJsonObject scherm = QJsonDocument::fromJson(voerScriptUit(weergave, kVakkenScript).toString().toUtf8()).object();
    EXPECT_GT(scherm[u"scrollbreedte"].toDouble(), 190 / 25.4 * 96) << "on screen the row is wider than A4";

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(map.pad("nageslacht.pdf"));
    bool klaar = false, gelukt = false;
    weergave.drukAf(&printer, [&](bool g) { klaar = true, gelukt = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, 240000));
    ASSERT_TRUE(gelukt);
    QPdfDocument document;
    ASSERT_EQ(document.load(map.pad("nageslacht.pdf")), QPdfDocument::Error::None);
    QStringList namen{stamnaam};
    for (const auto &[kind, ouder] : ouderVan)
        namen << kind;
    const ClsKaartverbindingen kaart(document, 0, namen, QStringLiteral("Gemaakt met Kwendel"),
                                     QStringLiteral("Generatie I"));
    for (const QString &naam : namen)
        EXPECT_FALSE(kaart.vak(naam).isEmpty()) << "a box for " << naam.toStdString();
    EXPECT_EQ(kaart.verbondenMet(stamnaam), QString()) << "no line leads from the progenitor";
    for (const auto &[kind, ouder] : ouderVan)
        EXPECT_EQ(kaart.verbondenMet(kind), ouder) << "the line of " << kind.toStdString();
}
