// The embedded browser on real local pages: the check sees every navigation, Back and Forward
// follow the history, the document and the print.
#include "platform/ui/web/ClsWebweergave.h"

#include "support/ClsProgrammaKind.h"
#include "support/LokaleHttpServer.h"
#include "support/Paginainvoer.h"
#include "support/Pdftekst.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>

namespace {
// A page whose whole surface is one link, so that a click anywhere follows it.
QByteArray linkpagina(const char *doel, const char *tekst) {
    return QByteArray("<html><head><title>") + tekst + "</title></head><body style=\"margin:0\"><a href=\"" +
           doel + "\" style=\"display:block;width:100%;height:400px\">" + tekst + "</a></body></html>";
}

using nsBestandsinhoud::verplicht::schrijf;

// Records what reaches the desktop's own handlers for a scheme.
class Bureaublad : public QObject {
    Q_OBJECT
public:
    explicit Bureaublad(QStringList schemas) : m_schemas(std::move(schemas)) {
        for (const QString &schema : m_schemas)
            QDesktopServices::setUrlHandler(schema, this, "ontvang");
    }
    ~Bureaublad() override {
        for (const QString &schema : m_schemas)
            QDesktopServices::unsetUrlHandler(schema);
    }
    QStringList ontvangen;

public slots:
    void ontvang(const QUrl &adres) { ontvangen << adres.toString(); }

private:
    QStringList m_schemas;
};

class Webweergave : public ::testing::Test {
protected:
    Webweergave() {
        schrijf(map.pad("a.html"), linkpagina("b.html", "Pagina A"));
        schrijf(map.pad("b.html"), linkpagina("a.html", "Pagina B"));
        weergave.resize(400, 400);
        weergave.show();
        weergave.zetControle([this](const QUrl &adres, bool geklikt) {
            gevraagd.push_back({adres.toString(), geklikt});
            return toestaan;
        });
    }
    // One click on the page once it takes clicks.
    void klik() {
        QWidget *doel = weergave.focusProxy();
        ASSERT_NE(doel, nullptr);
        ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergave)) << "the page was never drawn";
        QTest::mouseClick(doel, Qt::LeftButton, {}, QPoint(50, 50));
    }
    // One click, then waits until the check has been asked `aantal` times; whether it was.
    bool klikEnWachtOpVragen(size_t aantal) {
        klik();
        return nsWachten::totGelijk([&] { return gevraagd.size() >= aantal; }, true);
    }

    TijdelijkeMap map;
    ClsWebweergave weergave;
    std::vector<std::pair<QString, bool>> gevraagd;
    bool toestaan = true;
};
} // namespace

TEST_F(Webweergave, DeEersteLaadbeurtEnEenKlikGaanLangsDeControle) {
    QSignalSpy status(&weergave, &ClsWebweergave::opdrachtstatus);
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    ASSERT_EQ(gevraagd.size(), 1u);
    EXPECT_EQ(gevraagd[0].first, QUrl::fromLocalFile(map.pad("a.html")).toString());
    EXPECT_FALSE(gevraagd[0].second);
    EXPECT_FALSE(weergave.kanTerug());
    EXPECT_TRUE(weergave.page()->profile()->isOffTheRecord());

    ASSERT_TRUE(klikEnWachtOpVragen(2));
    EXPECT_EQ(gevraagd[1].first, QUrl::fromLocalFile(map.pad("b.html")).toString());
    EXPECT_TRUE(gevraagd[1].second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return weergave.kanTerug(); }, nsWachten::kRuimMs));
    EXPECT_FALSE(weergave.kanVooruit());
    EXPECT_TRUE(weergave.html(nsWachten::kRuimMs).contains("Pagina B"));
    bool terugAan = false;
    for (const QList<QVariant> &s : status)
        if (s[0].toInt() == ClsWebweergave::Terug)
            terugAan = s[1].toBool();
    EXPECT_TRUE(terugAan);

    weergave.back();
    ASSERT_TRUE(QTest::qWaitFor([&] { return weergave.kanVooruit(); }, nsWachten::kRuimMs));
}

TEST_F(Webweergave, EenGeweigerdeKlikLaatDePaginaStaan) {
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    toestaan = false;
    ASSERT_TRUE(klikEnWachtOpVragen(2));
    QTest::qWait(200);
    EXPECT_EQ(weergave.url(), QUrl::fromLocalFile(map.pad("a.html")));
    EXPECT_FALSE(weergave.kanTerug());
}

// A renderer that the browser starts anew does not always run the view's scripts when a document
// is made: a page without its input script would take no click of the user's at all.
TEST_F(Webweergave, EenKlikTeltOokAlsHetScriptNietBijHetMakenVanDePaginaLiep) {
    for (const QWebEngineScript &s : weergave.page()->scripts().find(QStringLiteral("gebruikersinvoer")))
        ASSERT_TRUE(weergave.page()->scripts().remove(s));
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    ASSERT_TRUE(klikEnWachtOpVragen(2));
    EXPECT_EQ(gevraagd[1].first, QUrl::fromLocalFile(map.pad("b.html")).toString());
    EXPECT_TRUE(gevraagd[1].second);
}

TEST_F(Webweergave, HetDocumentIsDeBytesVanHetBestand) {
    EXPECT_TRUE(weergave.document().isEmpty());
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_EQ(weergave.document(), linkpagina("b.html", "Pagina A"));
}

TEST_F(Webweergave, EenOntbrekendBestandToontNiets) {
    weergave.laadBestand(map.pad("weg.html"));
    EXPECT_FALSE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_TRUE(weergave.document().isEmpty());
}

TEST_F(Webweergave, AfdrukkenInEenPdfMaaktEenBestand) {
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.pad("uit.pdf"));
    std::optional<bool> uitkomst;
    weergave.drukAf(&printer, [&](bool gelukt) { uitkomst = gelukt; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return uitkomst.has_value(); }, nsWachten::kRuimMs));
    EXPECT_TRUE(*uitkomst);
    EXPECT_GT(QFile(map.pad("uit.pdf")).size(), 0);
}

// A page script of the program's own views does not run; a view that lets scripts run does so for
// pages from the web only, and such a page still reads no local file.
TEST_F(Webweergave, ScriptsAlleenVoorWebpaginasEnDanZonderLokaleBestanden) {
    TijdelijkeMap elders;
    schrijf(elders.pad("geheim.txt"), "GEHEIM");
    const QByteArray geheim = QUrl::fromLocalFile(elders.pad("geheim.txt")).toEncoded();
    // An inline script has run by the end of the load; the reads answer later.
    const QByteArray script =
        "<script>document.title = 'script'; var uit = [];"
        "function klaar(w) { uit.push(w); if (uit.length == 2) document.title = uit.sort().join(','); }"
        "['" + geheim + "', 'eigen.txt'].forEach(function(a) { var x = new XMLHttpRequest();"
        "  try { x.open('GET', a); x.onload = function() { klaar(x.responseText); };"
        "    x.onerror = function() { klaar('geweigerd'); }; x.send(); } catch (e) { klaar('geweigerd'); } });"
        "</script>";
    const QByteArray pagina = "<html><head><title>Pagina</title>" + script + "</head><body></body></html>";
    schrijf(map.pad("eigen.txt"), "EIGEN");
    schrijf(map.pad("s.html"), pagina);
    weergave.laadBestand(map.pad("s.html"));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_EQ(weergave.title(), u"Pagina");

    ClsWebweergave metScripts;
    metScripts.staScriptsToe();
    metScripts.laadBestand(map.pad("s.html"));
    ASSERT_TRUE(metScripts.wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_EQ(metScripts.title(), u"Pagina");

    nsTestWeb::LokaleHttpServer server;
    const QByteArray html = "Content-Type: text/html\r\n";
    server.zet("/s.html", {200, pagina, html});
    server.zet("/eigen.txt", {200, "EIGEN"});
    metScripts.setUrl(QUrl(server.adres("/s.html")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return metScripts.title().contains(u','); }, nsWachten::kRuimMs))
        << metScripts.title().toStdString();
    EXPECT_EQ(metScripts.title(), u"EIGEN,geweigerd");
}

// A link of a scheme the browser does not show itself never reaches the desktop by the browser,
// not even when the check lets it pass: the check opens such an address itself.
TEST_F(Webweergave, EenOnbekendSchemaGaatNooitVanzelfNaarHetBureaublad) {
    Bureaublad bureaublad({"mailto", "ssh", "kwendeltest-onbekend"});
    for (const char *adres : {"mailto:iemand@voorbeeld.invalid", "ssh://voorbeeld.invalid/", "kwendeltest-onbekend:x"}) {
        SCOPED_TRACE(adres);
        schrijf(map.pad("l.html"), linkpagina(adres, "Link"));
        gevraagd.clear();
        weergave.laadBestand(map.pad("l.html"));
        ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        ASSERT_TRUE(klikEnWachtOpVragen(2));
        QTest::qWait(500);
        EXPECT_EQ(gevraagd[1].first, QString::fromLatin1(adres));
        EXPECT_TRUE(gevraagd[1].second);
        EXPECT_TRUE(bureaublad.ontvangen.isEmpty()) << bureaublad.ontvangen.join(' ').toStdString();
        EXPECT_EQ(weergave.url(), QUrl::fromLocalFile(map.pad("l.html")));
    }
}

// A print keeps the page's text as text, on the printer's page size and orientation.
TEST_F(Webweergave, EenAfdrukIsEenPdfMetTekst) {
    schrijf(map.pad("k.html"), "<html><body><h1>Kwartierstaat van Jan Jansen</h1><p>geboren te Utrecht</p></body></html>");
    weergave.laadBestand(map.pad("k.html"));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.pad("k.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    std::optional<bool> uitkomst;
    weergave.drukAf(&printer, [&](bool gelukt) { uitkomst = gelukt; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return uitkomst.has_value(); }, nsWachten::kRuimMs));
    EXPECT_TRUE(*uitkomst);
    QFile pdf(map.pad("k.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Text keeps its fonts; a picture of the page would hold none.
    EXPECT_TRUE(bytes.contains("/Font"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
    // A5 across: 595 by 420 points.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595") || bytes.contains("/MediaBox [0 0 594")) << "MediaBox";
    const QString tekst = pdfTekst(map.pad("k.pdf"));
    if (tekst.isEmpty())
        return; // no pdftotext here: the fonts above show the text
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kwartierstaat van Jan Jansen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("geboren te Utrecht"))) << tekst.toStdString();
}

// A page from the web that moves itself by a refresh once its load has ended, or right after the
// user's Back (the mouse's button, on a page without history): both are the page's own moves, and
// it stays.
TEST_F(Webweergave, EenVerversingNaDeLaadbeurtOfNaTerugBlijftStaan) {
    nsTestWeb::LokaleHttpServer server;
    const QByteArray html = "Content-Type: text/html\r\n";
    server.zet("/b.html", {200, "<html><body>ANDER</body></html>", html});
    const QByteArray verversing = "var m = document.createElement('meta'); m.httpEquiv = 'refresh';"
                                  "m.content = '0;url=b.html'; document.head.appendChild(m);";
    const struct {
        const char *wat;
        QByteArray script;
        bool terug; // the user presses the mouse's Back button
    } gevallen[] = {
        {"na de laadbeurt", "window.addEventListener('load', function() { setTimeout(function() {" + verversing +
                                "}, 300); });", false},
        {"na Terug", "document.addEventListener('mouseup', function(e) { if (e.button == 3) {" + verversing +
                         "} });", true},
    };
    ClsWebweergave metScripts;
    metScripts.resize(400, 400);
    metScripts.show();
    metScripts.staScriptsToe();
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.wat);
        server.zet("/a.html", {200, "<html><head><title>A</title></head><body style=\"margin:0\">"
                                    "<p style=\"height:400px\">EIGEN</p><script>" + g.script + "</script></body></html>",
                               html});
        QSignalSpy geweigerd(&metScripts, &ClsWebweergave::geweigerd);
        QSignalSpy geladen(&metScripts, &QWebEngineView::loadFinished);
        metScripts.setUrl(QUrl(server.adres("/a.html")));
        ASSERT_TRUE(geladen.wait(nsWachten::kRuimMs) || !geladen.isEmpty());
        ASSERT_FALSE(metScripts.kanTerug());
        if (g.terug) {
            ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(metScripts));
            QTest::mouseClick(metScripts.focusProxy(), Qt::BackButton, {}, QPoint(50, 50));
        }
        ASSERT_FALSE(nsWachten::totGelijk([&] { return geweigerd.isEmpty(); }, false)) << "the page moved, or never asked";
        EXPECT_EQ(geweigerd.first().first().toUrl(), QUrl(server.adres("/b.html")));
        EXPECT_EQ(metScripts.url(), QUrl(server.adres("/a.html")));
        EXPECT_TRUE(metScripts.html(nsWachten::kRuimMs).contains("EIGEN"));
    }
}

// A right click in the page shows the commands a window gave the view, and without them no menu:
// never the browser's own.
TEST_F(Webweergave, EenRechterklikToontAlleenDeOpdrachtenVanHetVenster) {
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden());
    weergave.zetMenu([](QMenu &menu) { menu.addAction(QStringLiteral("Opdracht")); });
    ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergave));
    QTest::mouseClick(weergave.focusProxy(), Qt::RightButton, {}, QPoint(50, 50));
    QMenu *menu = nullptr;
    nsWachten::tot([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); });
    ASSERT_NE(menu, nullptr) << "the right click showed no menu";
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), u"Opdracht");
    menu->close();
    QApplication::processEvents();
    weergave.zetMenu({});
    QTest::mouseClick(weergave.focusProxy(), Qt::RightButton, {}, QPoint(50, 50));
    QTest::qWait(1000); // a menu comes within milliseconds
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The renderer of the page ends: the view says so over the page, a wait for the load ends, and the
// next load shows its page again.
TEST_F(Webweergave, EenGestopteWeergaveZegtHet) {
    QSignalSpy gestopt(&weergave, &ClsWebweergave::gestopt);
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden());
    const qint64 renderer = weergave.page()->renderProcessPid();
    ASSERT_GT(renderer, 0);
    // Killed while a load is awaited: the wait ends with it.
    weergave.laadBestand(map.pad("b.html"));
    ASSERT_EQ(::kill(pid_t(renderer), SIGKILL), 0);
    EXPECT_FALSE(weergave.wachtOpLaden());
    ASSERT_TRUE(!gestopt.isEmpty() || gestopt.wait(nsWachten::kRuimMs));
    EXPECT_TRUE(weergave.isGestopt());
    auto *melding = weergave.findChild<QLabel *>(QStringLiteral("Stopmelding"));
    ASSERT_NE(melding, nullptr);
    EXPECT_TRUE(melding->isVisible());
    EXPECT_EQ(melding->text(), u"De pagina kan hier niet meer worden getoond: de weergave ervan is onverwacht gestopt.");
    // The end of the load the renderer took with it may still come: the page is waited for itself.
    weergave.laadBestand(map.pad("a.html"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return weergave.html(nsWachten::kEenVraagMs).contains("Pagina A"); }, nsWachten::kRuimMs));
    EXPECT_FALSE(weergave.isGestopt());
    EXPECT_FALSE(melding->isVisible());
}

// The child of the test below: a view whose page is exchanged for a named pipe after the view
// judged it and before the browser opens it. The browser's reader then waits on the pipe.
TEST(WebweergaveKind, PaginaWordtEenPijp) {
    if (nsProgrammaKind::rol() != u"pijp")
        GTEST_SKIP() << "only as the child of EenPaginaDieEenPijpWordtHoudtHetEindeNietTegen";
    const QString pagina = nsProgrammaKind::inMap("a.html");
    schrijf(pagina, "<html><body>A</body></html>");
    std::atomic<bool> gewisseld = false;
    ClsWebweergave::zetNaBeoordeling([&](const QString &pad) {
        if (pad != pagina || gewisseld.exchange(true))
            return;
        QFile::remove(pad);
        ::mkfifo(QFile::encodeName(pad).constData(), 0600);
    });
    {
        ClsWebweergave weergave;
        weergave.show();
        weergave.laadBestand(pagina);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gewisseld.load(); }, nsWachten::kRuimMs));
        nsProgrammaKind::sein();
    }
    ClsWebweergave::zetNaBeoordeling({});
}

// A page exchanged for a named pipe while it loads, by another process: the program still ends.
TEST(WebweergaveEinde, EenPaginaDieEenPijpWordtHoudtHetEindeNietTegen) {
    TijdelijkeMap map;
    ClsProgrammaKind kind("WebweergaveKind.PaginaWordtEenPijp", "pijp", QString(), map.pad("kind"));
    ASSERT_TRUE(kind.wachtOpSein());
    // Starting and ending the browser takes seconds on a busy machine; the limit only ends a hang.
    EXPECT_EQ(kind.wachtOpEinde(), 0);
}

#include "WebweergaveTest.moc"
#include "support/Wachten.h"
