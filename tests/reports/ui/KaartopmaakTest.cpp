// The standard charts as the browser lays them out: on screen every box of a chart wider than the
// window lies within the area it scrolls over, none on another; on screen and on A4 paper a drawn
// line joins every box to its parent's (followed by its colour); on paper a pedigree chart of ten
// generations is scaled to the page width, every box whole on its page, its text readable, and a
// wider one goes in bands of generations; a line of 250 generations keeps its shape on screen.
#include "platform/ui/web/ClsWebweergave.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "reports/ClsThreadRapport.h"
#include "reports/Standaardsjablonen.h"
#include "reports/ui/Kaartverbindingen.h"
#include "reports/ui/Rapportafdruk.h"
#include "storage/ClsRelatieRecord.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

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
#include <QThread>
#include <QTest>
#include <QWebEnginePage>
#include <gtest/gtest.h>

#include <memory>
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
        const quint32 id = boom.persoon({naam, QStringLiteral("Lang")}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1, jaar);
            r.overlijdensDatum = ClsDatum::vanDagMaandJaar(1, 1, jaar + 60);
            r.zetVlag(ePersoonVlag::Overleden, true);
        });
        naamVan[id] = naam;
        return id;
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
    // A father line of couples from `jaar` on, a generation every `stap` years, each man the son
    // of the couple before him; their names oldest first. Gives the youngest man.
    quint32 vaderlijn(int generaties, int jaar, int stap, std::vector<QString> &mannen, std::vector<QString> &vrouwen) {
        quint32 vader = 0, moeder = 0;
        for (int i = 0; i < generaties; ++i) {
            const quint32 man = persoon(1, jaar + stap * i);
            if (vader)
                kind(vader, moeder, man);
            mannen.push_back(naamVan[man]);
            moeder = persoon(0, jaar + 1 + stap * i);
            vrouwen.push_back(naamVan[moeder]);
            vader = man;
        }
        return vader;
    }
    ClsTestStamboom boom;
    QStringList namen;
    std::map<quint32, QString> naamVan;
    int teller = 0;
};

// Where the chart ends on the page: the first generation heading when the page holds it, which
// stays with the paragraph below it, else the page's foot (empty).
QString kopOfVoet(QPdfDocument &document, int pagina) {
    const QString kop = QStringLiteral("Generatie I");
    return document.getAllText(pagina).text().contains(kop) ? kop : QString();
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, nsWachten::kRuimMs));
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

namespace {
// The size in points of the text of the chart's first box on the first page, measured against the
// same name below the chart, in the paragraphs' 11 pt: the height of its first occurrence below the
// first heading.
double puntgrootteInKaart(QPdfDocument &document) {
    static const QRegularExpression token(QStringLiteral("K\\d{4}"));
    const auto hoogte = [&](int pagina, qsizetype i, qsizetype n) {
        return document.getSelectionAtIndex(pagina, int(i), int(n)).boundingRectangle();
    };
    const QString eerste = document.getAllText(0).text();
    const QRegularExpressionMatch vak = token.match(eerste, eerste.indexOf(QStringLiteral("Gemaakt met Kwendel")));
    if (!vak.hasMatch())
        return 0.0;
    const double inKaart = hoogte(0, vak.capturedStart(), 5).height();
    qreal onder = -1; // the first heading's foot, once its page is reached
    for (int pagina = 0; pagina < document.pageCount(); ++pagina) {
        const QString tekst = document.getAllText(pagina).text();
        if (onder < 0) {
            const qsizetype kop = tekst.indexOf(QStringLiteral("Generatie I"));
            if (kop < 0)
                continue;
            onder = hoogte(pagina, kop, 11).bottom();
        }
        for (qsizetype i = tekst.indexOf(vak.captured()); i >= 0; i = tekst.indexOf(vak.captured(), i + 1))
            if (const QRectF r = hoogte(pagina, i, 5); r.top() > onder)
                return 11.0 * inKaart / r.height();
        onder = 0;
    }
    return 0.0;
}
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
        weergave.laadBestand(maakPagina(sjablonen, b.boom, QString::fromUtf8(g.rapport), g.start, map));
        ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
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
    weergave.laadBestand(maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Kwartierstaat (Grafisch)"),
                                    jongste, map));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    const QString pdf = map.pad("kaart.pdf");
    QSignalSpy klaar(weergave.page(), &QWebEnginePage::pdfPrintingFinished);
    weergave.page()->printToPdf(pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                 QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !klaar.isEmpty(); }, nsWachten::kRuimMs));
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
        const qsizetype kop = tekst.text().indexOf(QStringLiteral("Generatie I"));
        if (kop >= 0) {
            // On the page where the paragraphs begin, the boxes are those above their first heading
            // (the text need not come in that order).
            const qreal onder = document.getSelectionAtIndex(pagina, int(kop), 11).boundingRectangle().top();
            static const QRegularExpression naam(QStringLiteral("(K\\d{4})\\s*Lang"));
            for (auto it = naam.globalMatch(tekst.text()); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QRectF r = document.getSelectionAtIndex(pagina, int(m.capturedStart()), 5).boundingRectangle();
                const qsizetype gemaakt = tekst.text().indexOf(QStringLiteral("Gemaakt met Kwendel"));
                if (r.bottom() < onder &&
                    (pagina > 0 || gemaakt < 0 ||
                     r.top() > document.getSelectionAtIndex(pagina, int(gemaakt), 19).boundingRectangle().bottom()))
                    gevonden.insert(m.captured(1));
            }
            break;
        }
        // Below the line that says where the page was made (the text need not come in the order of
        // the page).
        const qsizetype gemaakt = tekst.text().indexOf(QStringLiteral("Gemaakt met Kwendel"));
        const qreal boven = pagina == 0 && gemaakt >= 0
                                ? document.getSelectionAtIndex(pagina, int(gemaakt), 19).boundingRectangle().bottom()
                                : 0.0;
        static const QRegularExpression naam(QStringLiteral("(K\\d{4})\\s*Lang"));
        for (auto it = naam.globalMatch(tekst.text()); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (document.getSelectionAtIndex(pagina, int(m.capturedStart()), 5).boundingRectangle().top() > boven)
                gevonden.insert(m.captured(1));
        }
    }
    QStringList ontbreekt;
    for (const QString &n : b.namen)
        if (!gevonden.count(n))
            ontbreekt << n;
    EXPECT_TRUE(ontbreekt.isEmpty()) << "no whole name on a page: " << ontbreekt.join(u' ').toStdString();
    EXPECT_GE(puntgrootteInKaart(document), 6.9)
        << "the chart's text readable";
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
    weergave.laadBestand(maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Parenteel (Grafisch)"), stam, map));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    const QJsonObject scherm = QJsonDocument::fromJson(voerScriptUit(weergave, kVakkenScript).toString().toUtf8()).object();
    EXPECT_GT(scherm[u"scrollbreedte"].toDouble(), 190 / 25.4 * 96) << "on screen the row is wider than A4";

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(map.pad("nageslacht.pdf"));
    bool klaar = false, gelukt = false;
    weergave.drukAf(&printer, [&](bool g) { klaar = true, gelukt = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, nsWachten::kRuimMs));
    ASSERT_TRUE(gelukt);
    QPdfDocument document;
    ASSERT_EQ(document.load(map.pad("nageslacht.pdf")), QPdfDocument::Error::None);
    QStringList namen{stamnaam};
    for (const auto &[kind, ouder] : ouderVan)
        namen << kind;
    const ClsKaartverbindingen kaart(document, 0, namen, QStringLiteral("Gemaakt met Kwendel"), kopOfVoet(document, 0));
    for (const QString &naam : namen)
        EXPECT_FALSE(kaart.vak(naam).isEmpty()) << "a box for " << naam.toStdString();
    EXPECT_EQ(kaart.verbondenMet(stamnaam), QString()) << "no line leads from the progenitor";
    for (const auto &[kind, ouder] : ouderVan)
        EXPECT_EQ(kaart.verbondenMet(kind), ouder) << "the line of " << kind.toStdString();
}

namespace {
// Every box of the chart on screen: its name token and its border box, in the view's pixels.
const char *const kSchermvakkenScript = R"(JSON.stringify([...document.querySelectorAll('div.kaart a.vak')].map(a => {
    const r = a.getBoundingClientRect();
    return [a.textContent.match(/K\d{4}/)[0], r.left, r.top, r.right, r.bottom];
})))";

std::map<QString, QRect> schermvakken(ClsWebweergave &weergave) {
    std::map<QString, QRect> vakken;
    for (const QJsonValue v : QJsonDocument::fromJson(voerScriptUit(weergave, kSchermvakkenScript).toString().toUtf8()).array()) {
        const QJsonArray a = v.toArray();
        vakken[a[0].toString()] = QRect(QPoint(int(std::floor(a[1].toDouble())), int(std::floor(a[2].toDouble()))),
                                        QPoint(int(std::ceil(a[3].toDouble())) - 1, int(std::ceil(a[4].toDouble())) - 1));
    }
    return vakken;
}

// The view as it is drawn, once its picture shows the chart: the first frame may come after the
// load has ended.
QImage schermbeeld(ClsWebweergave &weergave, const std::map<QString, QRect> &vakken) {
    QImage beeld;
    const QRect eerste = vakken.begin()->second;
    const auto randGetekend = [&] {
        beeld = weergave.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int x = eerste.left() - 1; x <= eerste.left() + 2; ++x) {
            const QRgb c = beeld.valid(x, eerste.center().y()) ? beeld.pixel(x, eerste.center().y()) : 0;
            if (std::abs(qRed(c) - 0x88) < 40 && std::abs(qGreen(c) - 0x77) < 40 && std::abs(qBlue(c) - 0x55) < 40)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(randGetekend, nsWachten::kRuimMs)) << "the chart is never drawn";
    return beeld;
}

} // namespace

// A pedigree of four generations and a progenitor's descendants over three generations, in the
// shipped Kwartierstaat (Grafisch) and Parenteel (Grafisch), on screen and printed on A4: the line
// that leaves each box on the side of its parent (a pedigree's child stands on its left, a
// descendant's parent above it on screen and on its left on paper) leads to that box, through the
// lines it meets, and to no other on that side.
TEST_F(Kaartopmaak, ElkVakIsMetZijnOuderVerbondenOpSchermEnOpPapier) {
    weergave.resize(1400, 900);
    const quint32 jongste = b.persoon(1, 1990);
    const QString jongstenaam = b.namen.back();
    std::map<QString, QString> kindVan; // a pedigree box: its child's box
    std::function<void(quint32, const QString &, int, int)> voorouders = [&](quint32 p, const QString &naam, int jaar,
                                                                            int generaties) {
        if (generaties <= 1)
            return;
        const quint32 vader = b.persoon(1, jaar - 25);
        const QString vadernaam = b.namen.back();
        const quint32 moeder = b.persoon(0, jaar - 24);
        const QString moedernaam = b.namen.back();
        b.kind(vader, moeder, p);
        kindVan[vadernaam] = kindVan[moedernaam] = naam;
        voorouders(vader, vadernaam, jaar - 25, generaties - 1);
        voorouders(moeder, moedernaam, jaar - 24, generaties - 1);
    };
    voorouders(jongste, jongstenaam, 1990, 4);

    std::map<QString, QString> ouderVan; // a descendant's box: its parent's box
    // Children of `ouder` with a partner of their own, each a box under its parent's.
    const auto kinderen = [&](quint32 ouder, int aantal, int jaar) {
        const bool vader = b.boom.db.geefPersoon(ouder).record.geslacht == 1;
        const quint32 partner = b.persoon(vader ? 0 : 1, jaar - 28);
        std::vector<quint32> r;
        for (int i = 0; i < aantal; ++i) {
            r.push_back(b.persoon(i % 2 ? 0 : 1, jaar + i));
            b.kind(vader ? ouder : partner, vader ? partner : ouder, r.back());
            ouderVan[b.naamVan[r.back()]] = b.naamVan[ouder];
        }
        return r;
    };
    const quint32 stam = b.persoon(1, 1700);
    const QString stamnaam = b.naamVan[stam];
    const std::vector<quint32> kinderenVanStam = kinderen(stam, 2, 1730);
    kinderen(kinderenVanStam[0], 2, 1760);
    kinderen(kinderen(kinderenVanStam[1], 1, 1762)[0], 1, 1795);

    const struct {
        const char *rapport;
        quint32 start;
        QString wortel;
        const std::map<QString, QString> &verbindingen;
        ClsKaartverbindingen::eZijde opScherm;
    } gevallen[] = {
        {"Grafische rapporten/Kwartierstaat (Grafisch)", jongste, jongstenaam, kindVan, ClsKaartverbindingen::eZijde::Links},
        {"Grafische rapporten/Parenteel (Grafisch)", stam, stamnaam, ouderVan, ClsKaartverbindingen::eZijde::Boven},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.rapport);
        QStringList namen{g.wortel};
        for (const auto &[naam, naar] : g.verbindingen)
            namen << naam;
        weergave.laadBestand(maakPagina(sjablonen, b.boom, QString::fromUtf8(g.rapport), g.start, map));
        ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        {
            SCOPED_TRACE("on screen");
            const std::map<QString, QRect> vakken = schermvakken(weergave);
            ASSERT_EQ(vakken.size(), size_t(namen.size()));
            for (const auto &[naam, r] : vakken)
                ASSERT_TRUE(QRect(QPoint(0, 0), weergave.size()).contains(r)) << naam.toStdString() << " out of view";
            const ClsKaartverbindingen kaart(schermbeeld(weergave, vakken), vakken);
            EXPECT_EQ(kaart.verbondenMet(g.wortel, g.opScherm), QString()) << "no line leads on from the first box";
            for (const auto &[naam, naar] : g.verbindingen)
                EXPECT_EQ(kaart.verbondenMet(naam, g.opScherm), naar) << "the line of " << naam.toStdString();
        }
        {
            SCOPED_TRACE("on paper");
            const QString pdf = map.pad("kaart.pdf");
            QFile::remove(pdf);
            drukAfOpA4(weergave, pdf);
            QPdfDocument document;
            ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
            const ClsKaartverbindingen kaart(document, 0, namen, QStringLiteral("Gemaakt met Kwendel"),
                                             kopOfVoet(document, 0));
            for (const QString &naam : namen)
                EXPECT_FALSE(kaart.vak(naam).isEmpty()) << "a box for " << naam.toStdString();
            EXPECT_EQ(kaart.verbondenMet(g.wortel), QString()) << "no line leads on from the first box";
            for (const auto &[naam, naar] : g.verbindingen)
                EXPECT_EQ(kaart.verbondenMet(naam), naar) << "the line of " << naam.toStdString();
        }
    }
}

// A line of ten generations, each a man with a son and a daughter: printed on A4, the Parenteel
// (Grafisch) of its progenitor draws all of them (the default generations) in text of 7 pt and up.
TEST_F(Kaartopmaak, NageslachtVanTienGeneratiesBlijftOpA4Leesbaar) {
    const quint32 stam = b.persoon(1, 1700);
    quint32 vader = stam;
    for (int g = 1; g < 10; ++g) {
        const quint32 moeder = b.persoon(0, 1700 + 25 * g - 27);
        const quint32 zoon = b.persoon(1, 1700 + 25 * g);
        b.kind(vader, moeder, zoon);
        b.kind(vader, moeder, b.persoon(0, 1702 + 25 * g));
        vader = zoon;
    }
    weergave.laadBestand(maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Parenteel (Grafisch)"), stam, map));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    drukAfOpA4(weergave, map.pad("nageslacht.pdf"));
    QPdfDocument document;
    ASSERT_EQ(document.load(map.pad("nageslacht.pdf")), QPdfDocument::Error::None);
    EXPECT_GE(puntgrootteInKaart(document), 6.9);
}

// A father line of 250 generations, each man the son of the couple before him: on screen the
// pedigree chart of the youngest ("0 = alle") keeps its shape to the oldest generation, each
// generation a column to the right of the one before with the man above his wife, and the
// Stamreeks (Grafisch) stands as one column, the oldest at the top.
TEST_F(Kaartopmaak, EenLijnVanTweehonderdVijftigGeneratiesHoudtZijnVorm) {
    constexpr int kGeneraties = 250;
    std::vector<QString> mannen, vrouwen; // oldest first
    const quint32 vader = b.vaderlijn(kGeneraties, 100, 12, mannen, vrouwen);
    {
        SCOPED_TRACE("Kwartierstaat (Grafisch)");
        weergave.laadBestand(
            maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Kwartierstaat (Grafisch)"), vader, map, 0));
        ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        const std::map<QString, QRect> vakken = schermvakken(weergave);
        ASSERT_EQ(vakken.size(), size_t(2 * kGeneraties - 1));
        for (int i = 0; i + 1 < kGeneraties; ++i) {
            SCOPED_TRACE(i);
            const QRect man = vakken.at(mannen[size_t(i)]), vrouw = vakken.at(vrouwen[size_t(i)]);
            const QRect zoon = vakken.at(mannen[size_t(i) + 1]);
            ASSERT_GT(man.left(), zoon.right()) << "a father right of his son";
            ASSERT_EQ(vrouw.left(), man.left()) << "husband and wife in one column";
            ASSERT_GT(vrouw.top(), man.bottom()) << "the wife below her husband";
        }
    }
    {
        SCOPED_TRACE("Stamreeks (Grafisch)");
        weergave.laadBestand(
            maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Stamreeks (Grafisch)"), vader, map, 0));
        ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        const std::map<QString, QRect> vakken = schermvakken(weergave);
        ASSERT_EQ(vakken.size(), size_t(kGeneraties));
        for (int i = 0; i + 1 < kGeneraties; ++i) {
            SCOPED_TRACE(i);
            const QRect man = vakken.at(mannen[size_t(i)]), zoon = vakken.at(mannen[size_t(i) + 1]);
            ASSERT_LT(man.bottom(), zoon.top()) << "a father above his son";
            ASSERT_EQ(man.center().x() / 4, zoon.center().x() / 4) << "one column";
        }
    }
}

// A father line of 25 generations, every man with his wife: the pedigree chart of the youngest
// ("0 = alle") printed on A4 goes in bands of ten generations, each band's first box repeating the
// last man of the band before; the text stays 7 pt and up, every box is on paper, and on the first
// page every box of the first band is joined to its child's.
TEST_F(Kaartopmaak, EenBredeStamboomGaatOpPapierInBandenVanGeneraties) {
    constexpr int kGeneraties = 25;
    std::vector<QString> mannen, vrouwen; // oldest first
    const quint32 vader = b.vaderlijn(kGeneraties, 1400, 25, mannen, vrouwen);
    vrouwen.pop_back(); // the youngest's wife is no ancestor
    weergave.laadBestand(
        maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Kwartierstaat (Grafisch)"), vader, map, 0));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    drukAfOpA4(weergave, map.pad("banden.pdf"));
    QPdfDocument document;
    ASSERT_EQ(document.load(map.pad("banden.pdf")), QPdfDocument::Error::None);
    EXPECT_GE(puntgrootteInKaart(document), 6.9);

    // The names in the chart's boxes, page after page, up to the paragraphs: on the page where these
    // begin, the names above their first heading (the text need not come in that order).
    QStringList kaart;
    static const QRegularExpression token(QStringLiteral("K\\d{4}"));
    for (int pagina = 0; pagina < document.pageCount(); ++pagina) {
        const QString tekst = document.getAllText(pagina).text();
        const qsizetype kop = tekst.indexOf(QStringLiteral("Generatie I"));
        const qreal onder = kop < 0 ? document.pagePointSize(pagina).height()
                                    : document.getSelectionAtIndex(pagina, int(kop), 11).boundingRectangle().top();
        // Below the line that says where the page was made: the text need not come in the order of the page.
        const qsizetype gemaakt = pagina == 0 ? tekst.indexOf(QStringLiteral("Gemaakt met Kwendel")) : -1;
        const qreal boven =
            gemaakt < 0 ? 0.0 : document.getSelectionAtIndex(pagina, int(gemaakt), 19).boundingRectangle().bottom();
        for (auto it = token.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QRectF r = document.getSelectionAtIndex(pagina, int(m.capturedStart()), 5).boundingRectangle();
            if (r.top() > boven && r.bottom() < onder)
                kaart << m.captured();
        }
        if (kop >= 0)
            break;
    }
    // The youngest is generation 1; the men of generations 10 and 19 head the next bands.
    const QString tiende = mannen[size_t(kGeneraties - 10)], negentiende = mannen[size_t(kGeneraties - 19)];
    for (const QString &n : mannen)
        EXPECT_EQ(kaart.count(n), n == tiende || n == negentiende ? 2 : 1) << n.toStdString();
    for (const QString &n : vrouwen)
        EXPECT_EQ(kaart.count(n), 1) << n.toStdString();

    // The first band's boxes; its last man is left out, his name standing at the head of the
    // next band on the same page too.
    QStringList namen;
    std::map<QString, QString> kindVan;
    for (int g = 1; g <= 10; ++g) {
        const size_t i = size_t(kGeneraties - g);
        if (g < 10)
            namen << mannen[i];
        if (g > 1)
            namen << vrouwen[i], kindVan[vrouwen[i]] = mannen[i + 1];
        if (g > 1 && g < 10)
            kindVan[mannen[i]] = mannen[i + 1];
    }
    const ClsKaartverbindingen verbindingen(document, 0, namen, QStringLiteral("Gemaakt met Kwendel"), QString());
    EXPECT_EQ(verbindingen.verbondenMet(namen.first()), QString()) << "no line leads on from the first box";
    for (const auto &[naam, naar] : kindVan)
        EXPECT_EQ(verbindingen.verbondenMet(naam), naar) << "the line of " << naam.toStdString();
}

namespace {
// The chart's part of each page's text, up to the paragraphs: the first page's after the line that
// says where it was made, the page where the paragraphs begin up to the first heading's line.
struct Kaartpagina {
    int pagina;
    QString boven, onder; // the texts around the chart on the page, for ClsKaartverbindingen
};

std::vector<Kaartpagina> kaartpaginas(QPdfDocument &document) {
    std::vector<Kaartpagina> r;
    for (int pagina = 0; pagina < document.pageCount(); ++pagina) {
        const bool kop = document.getAllText(pagina).text().contains(QStringLiteral("Generatie I"));
        r.push_back({pagina, pagina == 0 ? QStringLiteral("Gemaakt met Kwendel") : QString(),
                     kop ? QStringLiteral("Generatie I") : QString()});
        if (kop)
            break;
    }
    return r;
}

// The height in points of the line that says where the page was made, on the first page.
double hoogteVanDeOnderregel(QPdfDocument &document) {
    const QString tekst = document.getAllText(0).text();
    const qsizetype i = tekst.indexOf(QStringLiteral("Gemaakt met Kwendel"));
    return i < 0 ? 0.0 : document.getSelectionAtIndex(0, int(i), 11).boundingRectangle().height();
}
} // namespace

// A line of 25 generations, each a man with a son and a daughter: printed on A4, the Parenteel
// (Grafisch) of its progenitor ("0 = alle") draws every box in text of 7 pt and up, no name or year
// broken inside a word, each box joined by its line to its parent's (the chart goes indented, each
// child below its parent and a step to the right).
TEST_F(Kaartopmaak, EenDiepNageslachtBreektOpA4GeenWoord) {
    const quint32 stam = b.persoon(1, 1400);
    std::map<QString, QString> ouderVan;
    quint32 vader = stam;
    for (int g = 1; g < 25; ++g) {
        const quint32 moeder = b.persoon(0, 1400 + 25 * g - 27);
        const quint32 zoon = b.persoon(1, 1400 + 25 * g), dochter = b.persoon(0, 1402 + 25 * g);
        b.kind(vader, moeder, zoon);
        b.kind(vader, moeder, dochter);
        ouderVan[b.naamVan[zoon]] = ouderVan[b.naamVan[dochter]] = b.naamVan[vader];
        vader = zoon;
    }
    weergave.laadBestand(maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Parenteel (Grafisch)"), stam, map, 0));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    drukAfOpA4(weergave, map.pad("diep.pdf"));
    QPdfDocument document;
    ASSERT_EQ(document.load(map.pad("diep.pdf")), QPdfDocument::Error::None);
    EXPECT_GE(puntgrootteInKaart(document), 6.9);

    std::set<QString> heel; // the boxes whose name and years stand whole, words apart only
    size_t verbonden = 0;
    for (const Kaartpagina &k : kaartpaginas(document)) {
        // The text need not come in the order of the page: a box is found by its place.
        const QString tekst = document.getAllText(k.pagina).text();
        const auto plaats = [&](qsizetype i, qsizetype n) {
            return document.getSelectionAtIndex(k.pagina, int(i), int(n)).boundingRectangle();
        };
        const qreal van = k.boven.isEmpty() ? 0.0 : plaats(tekst.indexOf(k.boven), k.boven.size()).bottom();
        const qreal tot = k.onder.isEmpty() ? document.pagePointSize(k.pagina).height()
                                            : plaats(tekst.indexOf(k.onder), k.onder.size()).top();
        static const QRegularExpression vak(QStringLiteral("(K\\d{4})\\s*Lang\\s*\\(\\d{4}-\\d{4}\\)"));
        for (auto it = vak.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (const QRectF r = plaats(m.capturedStart(), 5); r.top() > van && r.bottom() < tot)
                heel.insert(m.captured(1));
        }
        const ClsKaartverbindingen kaart(document, k.pagina, b.namen, k.boven, k.onder);
        for (const auto &[kind, ouder] : ouderVan) {
            if (kaart.vak(kind).isEmpty() || kaart.vak(ouder).isEmpty())
                continue; // the parent on the page before
            ++verbonden;
            EXPECT_EQ(kaart.verbondenMet(kind, ClsKaartverbindingen::eZijde::Ingesprongen), ouder)
                << "the line of " << kind.toStdString() << " on page " << k.pagina;
        }
    }
    QStringList gebroken; // the progenitor and his descendants; their wives have no box
    for (const QString &n : b.namen)
        if ((n == b.naamVan[stam] || ouderVan.count(n)) && !heel.count(n))
            gebroken << n;
    EXPECT_TRUE(gebroken.isEmpty()) << "not whole in the chart: " << gebroken.join(u' ').toStdString();
    EXPECT_GE(verbonden, ouderVan.size() - 2) << "parent and child on one page";
}

// A progenitor with thirty children: on screen the chart is far wider than the window, and when
// the page opens the progenitor's box is in view, the line over the children reaching it.
TEST_F(Kaartopmaak, EenBredeNageslachtkaartToontDeStamvaderMeteen) {
    const quint32 stam = b.persoon(1, 1700), vrouw = b.persoon(0, 1702);
    const QString stamnaam = b.naamVan[stam];
    QStringList kinderen;
    for (int i = 0; i < 30; ++i) {
        const quint32 k = b.persoon(i % 2, 1725 + i / 2);
        b.kind(stam, vrouw, k);
        kinderen << b.naamVan[k];
    }
    weergave.laadBestand(maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/Parenteel (Grafisch)"), stam, map));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    const QJsonObject kaart = QJsonDocument::fromJson(voerScriptUit(weergave, kVakkenScript).toString().toUtf8()).object();
    EXPECT_GT(kaart[u"scrollbreedte"].toDouble(), 3 * weergave.width()) << "far wider than the window";
    const std::map<QString, QRect> vakken = schermvakken(weergave);
    ASSERT_TRUE(QRect(QPoint(0, 0), weergave.size()).contains(vakken.at(stamnaam))) << "the progenitor out of view";
    const ClsKaartverbindingen lijnen(schermbeeld(weergave, vakken), vakken);
    int inBeeld = 0;
    for (const QString &k : kinderen)
        if (QRect(QPoint(0, 0), weergave.size()).contains(vakken.at(k))) {
            ++inBeeld;
            EXPECT_EQ(lijnen.verbondenMet(k, ClsKaartverbindingen::eZijde::Boven), stamnaam) << k.toStdString();
        }
    EXPECT_GE(inBeeld, 2);
}

// A father line of 250 generations, whose kwartier numbers run to 75 digits: printed on A4, the
// Kwartierstaat of the youngest prints at full size in every form (a number wider than the page
// made the print shrink the whole page), as a page with short numbers does.
TEST_F(Kaartopmaak, TweehonderdVijftigGeneratiesPrintenOpVolleGrootte) {
    std::vector<QString> mannen, vrouwen;
    const quint32 jongste = b.vaderlijn(250, 100, 12, mannen, vrouwen);
    const auto onderregel = [&](const QString &rapport, qint32 generaties) {
        weergave.laadBestand(maakPagina(sjablonen, b.boom, rapport, jongste, map, generaties));
        EXPECT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        const QString pdf = map.pad("volle.pdf");
        QFile::remove(pdf);
        drukAfOpA4(weergave, pdf);
        QPdfDocument document;
        EXPECT_EQ(document.load(pdf), QPdfDocument::Error::None);
        return hoogteVanDeOnderregel(document);
    };
    const double kort = onderregel(QStringLiteral("Kwendel-rapporten/Kwartierstaat"), 2);
    ASSERT_GT(kort, 0.0);
    for (const char *rapport : {"Kwendel-rapporten/Kwartierstaat", "ZAV-rapporten/Kwartierstaat (ZAV)",
                                "Grafische rapporten/Kwartierstaat (Grafisch)"}) {
        SCOPED_TRACE(rapport);
        EXPECT_NEAR(onderregel(QString::fromUtf8(rapport), 0) / kort, 1.0, 0.02);
    }
}
