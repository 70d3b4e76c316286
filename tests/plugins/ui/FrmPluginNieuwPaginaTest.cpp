// The plug-in manager's information pane in the real browser, with the package site on a local
// server: a page's script cannot switch the candidate or reach a relay, the user's "[PLUGIN]" link
// shows what it opened, a page named by a plain path shows without script, and a slow site does
// not hold the window.
#include "plugins/ui/TFrmPluginNieuw.h"
#include "support/Webweergave.h"

#include "plugins/ClsThreadPlugin.h"
#include "plugins/ui/TDlgWachtOpPlugin.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsWWWWrapper.h"
#include "platform/ui/web/ClsWebweergave.h"

#include "support/LokaleHttpServer.h"
#include "support/Paginainvoer.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <functional>

namespace {
using nsTestWeb::LokaleHttpServer;

const QByteArray kHtml = "Content-Type: text/html\r\n";

class FrmPluginNieuwPagina : public ::testing::Test {
protected:
    void SetUp() override {
        ClsThreadPlugin::zetMappen(map.pad("programma/"), map.pad("plug/"));
        QDir().mkpath(map.pad("plug"));
        ClsWWWWrapper::zetVerbindingstest([] { return true; });
        venster.show();
    }
    void TearDown() override {
        ClsWWWWrapper::zetVerbindingstest({});
        ClsThreadPlugin::zetMappen({}, {});
    }
    // A package on the server whose information page is `pagina`.
    void zetPakket(const char *naam, const QByteArray &pagina) {
        const QByteArray pad = QByteArray("/") + naam;
        server.zet(pad + ".kplg", {200, "pluginname=" + QByteArray(naam) + "\r\nversion=1\r\ninfo=" +
                                            server.adres(pad + ".html").toUtf8() + "\r\n"});
        server.zet(pad + ".html", {200, pagina, kHtml});
    }
    // Opens the candidate as the user does, and waits until its page shows `tekst`.
    void open(const QString &adres, const char *tekst) {
        venster.URL->setText(adres);
        venster.ButInformatie->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return venster.Browser->url().path().endsWith(".html") &&
                       venster.Browser->html(nsWachten::kEenVraagMs).contains(QLatin1String(tekst));
            }, nsWachten::kRuimMs));
    }
    // The mouse onto the page's link at `muis`, as the user's hand goes, then one click at `klik`;
    // waits for `gebeurd`.
    void klikOpLink(const std::function<bool()> &gebeurd, QPoint muis = {40, 40}, QPoint klik = {40, 40}) {
        ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster.Browser))) << "the page was never drawn";
        QWidget *invoer = weergaveVan(venster.Browser).focusProxy();
        QTest::mouseMove(invoer, muis - QPoint(10, 10));
        QTest::mouseMove(invoer, muis);
        // The browser names the link under the mouse a while after the move.
        ASSERT_FALSE(nsWachten::totGelijk([&] { return weergaveVan(venster.Browser).linkOnderMuis().isEmpty(); }, false))
            << "the browser never named the link under the mouse";
        QTest::mouseClick(invoer, Qt::LeftButton, {}, klik);
        nsWachten::tot(gebeurd);
    }
    bool gevraagd(const QByteArray &pad) const {
        for (const auto &v : server.verzoeken())
            if (v.pad == pad)
                return true;
        return false;
    }

    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    LokaleHttpServer server;
    std::vector<ClsPlugin> lijst;
    TFrmPluginNieuw venster{nullptr, &lijst, 2};
};
} // namespace

// The page's script sends the window to another package, at once and later: refused, and the
// candidate, its address and "Installeer" stay those of the package the user opened.
TEST_F(FrmPluginNieuwPagina, EenScriptWisseltDeKandidaatNiet) {
    QSignalSpy geweigerd(venster.Browser, &IWebweergave::geweigerd);
    const QByteArray ander = "[PLUGIN]" + server.adres("/b.kplg").toUtf8();
    zetPakket("a", "<html><head><title>A</title></head><body>PAKKET A<script>"
                   "location.href = '" + ander + "';"
                   "setTimeout(function() { document.title = 'later'; location.href = '" + ander + "'; }, 300);"
                   "</script></body></html>");
    zetPakket("b", "<html><body>B</body></html>");
    open(server.adres("/a.kplg"), "PAKKET A");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int keer = 0;
            for (const auto &s : geweigerd)
                keer += s[0].toUrl().toString().contains("[PLUGIN]");
            return keer >= 2;
        }, nsWachten::kRuimMs));
    QApplication::processEvents(); // what a switch would have queued
    // The script ran (its title may reach the window a moment after the refusal).
    EXPECT_TRUE(QTest::qWaitFor([&] { return venster.Browser->title() == u"later"; }, nsWachten::kRuimMs))
        << venster.Browser->title().toStdString();
    EXPECT_EQ(venster.kandidaat, server.adres("/a.kplg"));
    EXPECT_EQ(venster.URL->text(), server.adres("/a.kplg"));
    EXPECT_EQ(venster.LabelPluginNaam->text(), "a");
    EXPECT_TRUE(venster.ButToevoegen->isEnabled());
    EXPECT_FALSE(gevraagd("/b.kplg"));
}

// The user's click on a "[PLUGIN]" link asks first, naming the package and its address (what the
// user saw of the link no look at the page can tell); after Yes it opens that package, and the
// window says which.
TEST_F(FrmPluginNieuwPagina, EenKlikOpEenPakketlinkToontHetNieuwePakket) {
    const QString ander = server.adres("/b.kplg");
    zetPakket("a", "<html><body style=\"margin:0\"><a href=\"[PLUGIN]" + ander.toUtf8() +
                       "\" style=\"display:block;width:100%;height:400px\">B</a></body></html>");
    zetPakket("b", "<html><body>B</body></html>");
    open(server.adres("/a.kplg"), "B</a>");
    vragen.voegAntwoordToe(6);
    klikOpLink([&] { return venster.kandidaat == ander; });
    ASSERT_EQ(venster.kandidaat, ander);
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_TRUE(vragen.getoond().first().tekst.contains(QStringLiteral("\r\nb\r\n") + ander))
        << vragen.getoond().first().tekst.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return venster.Browser->url() == QUrl(server.adres("/b.html")); }, nsWachten::kRuimMs));
    EXPECT_EQ(venster.URL->text(), ander);
    EXPECT_EQ(venster.LabelPluginNaam->text(), "b");
    EXPECT_TRUE(venster.ButToevoegen->isEnabled());
}

// The user clicks a package link, and the page's script sends the window to another package a
// moment later: the window asks first, and after No the candidate stays the one the user opened.
TEST_F(FrmPluginNieuwPagina, EenScriptNaEenKlikVraagtEerst) {
    const QString b = server.adres("/b.kplg"), c = server.adres("/c.kplg");
    zetPakket("a", "<html><body style=\"margin:0\"><a id=\"l\" href=\"[PLUGIN]" + b.toUtf8() +
                       "\" style=\"display:block;width:100%;height:400px\">B</a><script>"
                       "document.getElementById('l').addEventListener('click', function(e) { e.preventDefault();"
                       "  setTimeout(function() { document.title = 'weg'; location.href = '[PLUGIN]" + c.toUtf8() +
                       "'; }, 100); });</script></body></html>");
    zetPakket("b", "<html><body>B</body></html>");
    zetPakket("c", "<html><body>C</body></html>");
    open(server.adres("/a.kplg"), "B</a>");
    vragen.voegAntwoordToe(7);
    klikOpLink([&] { return !vragen.getoond().isEmpty(); });
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_TRUE(vragen.getoond().first().tekst.contains(c)) << vragen.getoond().first().tekst.toStdString();
    QApplication::processEvents();
    EXPECT_EQ(venster.kandidaat, server.adres("/a.kplg"));
    EXPECT_EQ(venster.URL->text(), server.adres("/a.kplg"));
    EXPECT_FALSE(gevraagd("/c.kplg"));
}

// A package page that moves itself after its document has come, whatever the browser says of its
// load: after the blank page that a typed address shows first, after a history entry or a fragment
// of its own made while it loads, or while a picture of it never ends. The page stays, and the
// other address is never asked for.
TEST_F(FrmPluginNieuwPagina, EenPaginaNaHaarLaadbeurtVerplaatstZichNiet) {
    LokaleHttpServer::Reactie hangen;
    hangen.gedrag = LokaleHttpServer::eGedrag::Hangen;
    server.zet("/hangt.png", hangen);
    server.zet("/weg.html", {200, "<html><body>WEG</body></html>", kHtml});
    const QByteArray weg = server.adres("/weg.html").toUtf8();
    const QByteArray verversing = "<meta http-equiv=\"refresh\" content=\"1;url=" + weg + "\">";
    const QByteArray later = "<script>setTimeout(function() { location.href = '" + weg + "'; }, 1000);</script>";
    const struct {
        const char *wat;
        QByteArray pagina;
    } gevallen[] = {
        {"een verversing na de lege pagina", "<html><head>" + verversing + "</head><body>PAKKET</body></html>"},
        {"een eigen geschiedenis tijdens het laden",
         "<html><head>" + verversing + "</head><body>PAKKET<script>history.pushState({}, '', 'ander.html');"
                                       "history.replaceState({}, '', 'nog.html');</script></body></html>"},
        {"een eigen fragment tijdens het laden",
         "<html><head>" + verversing + "</head><body>PAKKET<script>location.hash = 'deel';</script></body></html>"},
        {"een plaatje dat nooit komt", "<html><body>PAKKET<img src=\"/hangt.png\">" + later + "</body></html>"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.wat);
        QSignalSpy geweigerd(venster.Browser, &IWebweergave::geweigerd);
        zetPakket("a", g.pagina);
        open(server.adres("/a.kplg"), "PAKKET");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const auto &s : geweigerd)
                    if (s[0].toUrl() == QUrl(server.adres("/weg.html")))
                        return true;
                return false;
            },
            nsWachten::kRuimMs))
            << "the page never moved";
        EXPECT_EQ(venster.Browser->url().adjusted(QUrl::RemoveFragment | QUrl::RemoveFilename),
                  QUrl(server.adres("/")));
        EXPECT_TRUE(venster.Browser->html(nsWachten::kRuimMs).contains("PAKKET"));
        EXPECT_FALSE(gevraagd("/weg.html"));
        EXPECT_EQ(venster.kandidaat, server.adres("/a.kplg"));
    }
}

// A click on what the user sees as plain text: after the browser named a link under the mouse that
// has gone from there since (the press comes without a move), or through a link laid over the page
// that no one can see, in the ways a look at its styles took for drawn. The page's move to a
// package asks first; after No the candidate stays.
TEST_F(FrmPluginNieuwPagina, EenKlikNaastDeZichtbareLinkVraagtEerst) {
    const QByteArray b = server.adres("/b.kplg").toUtf8();
    const QByteArray vlak = "display:block;width:100%;height:400px;";
    // A picture of one transparent pixel.
    const QByteArray leeg = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
                            "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";
    const auto link = [&](const QByteArray &stijl, const QByteArray &inhoud = "B") {
        return "<a href=\"[PLUGIN]" + b + "\" style=\"" + vlak + stijl + "\">" + inhoud + "</a>";
    };
    const struct {
        const char *wat;
        QByteArray pagina;
        QPoint muis = {40, 40}, klik = {40, 40}; // where the mouse goes first, and where it presses
    } gevallen[] = {
        {"een link die de muis niet meer raakt",
         "<a href=\"[PLUGIN]" + b + "\" style=\"display:block;height:100px\">B</a><p style=\"height:300px\">WEG</p>"
         "<script>document.addEventListener('click', function(e) { if (e.target.localName != 'a') {"
         "  e.preventDefault(); location.href = '[PLUGIN]" + b + "'; } });</script>",
         QPoint(40, 40), QPoint(40, 200)},
        {"een onzichtbare link over de pagina",
         "<p style=\"height:300px\">OVER</p><a href=\"[PLUGIN]" + b + "\" style=\"position:fixed;left:0;top:0;"
         "width:100%;height:100%;opacity:0\">B</a>"},
        {"wit op wit", link("color:#fff;background:#fff")},
        {"een doorzichtig plaatje", link("", "<img src=\"" + leeg + "\" style=\"" + vlak + "\">")},
        {"een filter", link("filter:opacity(0)")},
        {"een doorzichtige tekstvulling", link("-webkit-text-fill-color:transparent")},
        {"tekst buiten beeld", link("text-indent:-9999px;overflow:hidden")},
        {"een masker", link("-webkit-mask-image:linear-gradient(transparent,transparent)")},
        {"een laag erover", link("") + "<div style=\"position:fixed;left:0;top:0;width:100%;height:100%;"
                                       "background:#fff;pointer-events:none\">TEKST</div>"},
    };
    zetPakket("b", "<html><body>B</body></html>");
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Each page names its case, so that the wait sees the new page, not the one before; a line of
        // text above the link is drawn, so that the page takes the click.
        zetPakket("a", "<html><head><title>" + QByteArray(g.wat) + "</title></head><body style=\"margin:0;"
                       "background:#fff\"><div>TEKST</div>" + g.pagina + "</body></html>");
        open(server.adres("/a.kplg"), g.wat);
        const qsizetype gevraagdVoor = vragen.getoond().size();
        vragen.voegAntwoordToe(7);
        klikOpLink([&] { return vragen.getoond().size() > gevraagdVoor || venster.kandidaat != server.adres("/a.kplg"); },
                   g.muis, g.klik);
        ASSERT_EQ(vragen.getoond().size(), gevraagdVoor + 1);
        EXPECT_TRUE(vragen.getoond().last().tekst.contains(QString::fromUtf8(b)));
        QApplication::processEvents();
        EXPECT_EQ(venster.kandidaat, server.adres("/a.kplg"));
        EXPECT_EQ(venster.URL->text(), server.adres("/a.kplg"));
        EXPECT_FALSE(gevraagd("/b.kplg"));
    }
}

// After the user's click on plain text, the page's script sends the window to another site in five
// ways, one of them a form that posts what the page holds: each is refused, the site is never
// asked, and the page stays.
TEST_F(FrmPluginNieuwPagina, EenScriptNaEenKlikOpTekstGaatNergensHeen) {
    server.zet("/weg.html", {200, "<html><body>WEG</body></html>", kHtml});
    const QByteArray weg = server.adres("/weg.html").toUtf8();
    const struct {
        const char *wat;
        QByteArray script;
    } gevallen[] = {
        {"het adres", "location.href = '" + weg + "';"},
        {"vervangen", "location.replace('" + weg + "');"},
        {"een link die het script klikt", "var a = document.createElement('a'); a.href = '" + weg +
                                              "'; document.body.appendChild(a); a.click();"},
        {"een formulier", "var f = document.createElement('form'); f.method = 'post'; f.action = '" + weg +
                              "'; var v = document.createElement('input'); v.name = 'v'; v.value = 'GEHEIM';"
                              "f.appendChild(v); document.body.appendChild(f); f.submit();"},
        {"een venster op zijn plaats", "window.open('" + weg + "', '_self');"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.wat);
        QSignalSpy geweigerd(venster.Browser, &IWebweergave::geweigerd);
        // Once only: the script's own click on its link would call it again, and a page that moves
        // itself without end keeps the browser from loading the next case's page.
        zetPakket("a", "<html><head><title>" + QByteArray(g.wat) + "</title></head><body style=\"margin:0\">"
                       "<p style=\"height:400px\">TEKST</p><script>"
                       "document.addEventListener('click', function() { setTimeout(function() { " +
                           g.script + " }, 50); }, {once: true});</script></body></html>");
        open(server.adres("/a.kplg"), g.wat);
        ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster.Browser))) << "the page was never drawn";
        QTest::mouseClick(weergaveVan(venster.Browser).focusProxy(), Qt::LeftButton, {}, QPoint(40, 40));
        ASSERT_TRUE(nsWachten::tot([&] {
            for (const auto &s : geweigerd)
                if (s[0].toUrl() == QUrl(server.adres("/weg.html")))
                    return true;
            return false;
        })) << "the page never moved";
        QApplication::processEvents();
        EXPECT_FALSE(gevraagd("/weg.html"));
        EXPECT_EQ(venster.Browser->url(), QUrl(server.adres("/a.html")));
        EXPECT_TRUE(vragen.getoond().isEmpty());
    }
}

// The user reaches a package link with Tab and follows it with Enter: a key says nothing of where
// the page put its link, so the window asks first; after Yes it opens the package.
TEST_F(FrmPluginNieuwPagina, EenPakketlinkMetEnterVraagtEerst) {
    const QString b = server.adres("/b.kplg");
    zetPakket("a", "<html><body><a href=\"[PLUGIN]" + b.toUtf8() + "\">B</a></body></html>");
    zetPakket("b", "<html><body>B</body></html>");
    open(server.adres("/a.kplg"), "B</a>");
    vragen.voegAntwoordToe(6);
    ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster.Browser))) << "the page never drew its link";
    QWidget *invoer = weergaveVan(venster.Browser).focusProxy();
    QTest::keyClick(invoer, Qt::Key_Tab);
    QTest::keyClick(invoer, Qt::Key_Return);
    ASSERT_EQ(nsWachten::totGelijk([&] { return vragen.getoond().size(); }, 1), 1) << "Enter on the link asked nothing";
    EXPECT_TRUE(vragen.getoond().first().tekst.contains(b)) << vragen.getoond().first().tekst.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return venster.kandidaat == b; }, nsWachten::kRuimMs));
    EXPECT_EQ(venster.URL->text(), b);
}

// A package page with an object of its own (about:blank, whose document runs no script of the
// view), a frame sent to a new document after its load, WebTransport and a worker: no context
// has the RTC names or WebTransport, and nothing reaches the local port.
TEST_F(FrmPluginNieuwPagina, EenObjectOfWebTransportBereiktGeenPoort) {
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
    const QByteArray poort = QByteArray::number(udp.localPort());
    const QByteArray script =
        "var uit = [];"
        "function probeer(w, naam) { var rtc = 'geen', wt = 'geen';"
        "  try { if (w && ('RTCPeerConnection' in w || 'webkitRTCPeerConnection' in w)) { rtc = 'naam';"
        "    var pc = new w.RTCPeerConnection({iceServers: [{urls: 'turn:127.0.0.1:" + poort + "?transport=udp',"
        "      username: 'GEHEIM', credential: 'x'}], iceTransportPolicy: 'relay'});"
        "    pc.createDataChannel('x'); pc.createOffer().then(function(o) { pc.setLocalDescription(o); }); } } catch (e) {}"
        "  try { if (w && 'WebTransport' in w) { wt = 'naam'; new w.WebTransport('https://127.0.0.1:" + poort + "/'); } }"
        "  catch (e) {}"
        "  uit.push(naam + ':' + rtc + '/' + wt); }"
        "function klaar() { if (uit.length == 6) document.title = uit.sort().join(','); }"
        "probeer(window, 'venster'); document.body.offsetHeight; probeer(window[0], 'object');"
        "var o = document.createElement('object'); o.data = 'about:blank'; document.body.appendChild(o);"
        "document.body.offsetHeight; probeer(window[window.length - 1], 'nieuw');"
        "var f = document.createElement('iframe'); f.src = 'about:blank?nieuw'; var keer = 0;"
        "f.addEventListener('load', function() { if (keer++ == 0) { probeer(window[window.length - 1], 'geladen');"
        "  klaar(); } });"
        "document.body.appendChild(f);"
        "setTimeout(function() { probeer(window[0], 'later'); klaar(); }, 300);"
        "var werker = new Worker(URL.createObjectURL(new Blob([\"var wt = 'geen';"
        "  try { if ('WebTransport' in self) { wt = 'naam'; new WebTransport('https://127.0.0.1:" + poort + "/'); } }"
        "  catch (e) {} postMessage(wt);\"])));"
        "werker.onmessage = function(e) { uit.push('werker:' + e.data); klaar(); };";
    zetPakket("a", "<html><head><title>A</title></head><body><object data=\"about:blank\" width=\"20\" "
                   "height=\"20\"></object><script>" + script + "</script></body></html>");
    open(server.adres("/a.kplg"), "<script");
    ASSERT_TRUE(QTest::qWaitFor([&] { return venster.Browser->title().contains(u','); }, nsWachten::kRuimMs))
        << venster.Browser->title().toStdString();
    EXPECT_EQ(venster.Browser->title().toStdString(),
              "geladen:geen/geen,later:geen/geen,nieuw:geen/geen,object:geen/geen,venster:geen/geen,werker:geen");
    // A relay or a QUIC server is asked within milliseconds: a second leaves room on a busy machine.
    QTest::qWait(1000);
    EXPECT_FALSE(udp.hasPendingDatagrams());
}

// A page of the package site asks a TURN relay on local ports for an allocation, directly and
// from fresh frames: it finds no peer connection anywhere, and nothing reaches the ports.
TEST_F(FrmPluginNieuwPagina, EenPaginaBereiktGeenRelais) {
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost, 0));
    const QByteArray relais =
        "function relais(w, naam) { try { ["
        "  'turn:127.0.0.1:" + QByteArray::number(udp.localPort()) + "?transport=udp',"
        "  'turn:127.0.0.1:" + QByteArray::number(tcp.serverPort()) + "?transport=tcp'].forEach(function(u) {"
        "    var pc = new w.RTCPeerConnection({iceServers: [{urls: u, username: 'GEHEIM', credential: 'x'}],"
        "                                      iceTransportPolicy: 'relay'});"
        "    pc.createDataChannel('x'); pc.createOffer().then(function(o) { pc.setLocalDescription(o); }); });"
        "  uit.push(naam + ':gemaakt'); } catch (e) { uit.push(naam + ':geen'); }"
        "  if (uit.length == 4) document.title = uit.sort().join(','); }";
    zetPakket("a", "<html><head><title>A</title><script>var uit = []; " + relais +
                       "</script></head><body><iframe></iframe>"
                       "<iframe srcdoc=\"<script>parent.relais(window, 'srcdoc')</script>\"></iframe><script>"
                       "relais(window, 'venster'); relais(window[0], 'frame');"
                       "var f = document.createElement('iframe'); document.body.appendChild(f);"
                       "relais(f.contentWindow, 'nieuw');"
                       "</script></body></html>");
    open(server.adres("/a.kplg"), "<iframe");
    ASSERT_TRUE(QTest::qWaitFor([&] { return venster.Browser->title().contains(u','); }, nsWachten::kRuimMs))
        << venster.Browser->title().toStdString();
    EXPECT_EQ(venster.Browser->title(), u"frame:geen,nieuw:geen,srcdoc:geen,venster:geen");
    // A relay is asked within milliseconds of the offer: a second leaves room on a busy machine.
    QTest::qWait(1000);
    EXPECT_FALSE(udp.hasPendingDatagrams());
    EXPECT_FALSE(tcp.hasPendingConnections());
}

// A descriptor may name its page by a plain local path: it shows, and runs no script.
TEST_F(FrmPluginNieuwPagina, EenInfopaginaAlsPadToontZonderScript) {
    QFile pagina(map.pad("info.html"));
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><head><title>Info</title><script>document.title = 'script';</script></head>"
                 "<body>INFO</body></html>");
    pagina.close();
    QFile pakket(map.pad("kaart.kplg"));
    ASSERT_TRUE(pakket.open(QIODevice::WriteOnly));
    pakket.write("pluginname=Kaart\r\nversion=1\r\ninfo=" + map.pad("info.html").toUtf8() + "\r\n");
    pakket.close();
    open(map.pad("kaart.kplg"), "INFO");
    EXPECT_EQ(venster.Browser->url(), QUrl::fromLocalFile(map.pad("info.html")));
    EXPECT_EQ(venster.Browser->title(), u"Info");
    EXPECT_TRUE(venster.Browser->html(nsWachten::kRuimMs).contains("INFO"));
}

// A package address that does not answer is fetched under the wait dialog: the window keeps
// working meanwhile, and Annuleer ends the wait at once with nothing to install.
TEST_F(FrmPluginNieuwPagina, EenTraagAdresHoudtHetVensterNietVast) {
    LokaleHttpServer::Reactie hangen;
    hangen.gedrag = LokaleHttpServer::eGedrag::Hangen;
    server.zet("/traag.kplg", hangen);
    int tikken = 0;
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] {
        ++tikken;
        auto *wacht = qobject_cast<TDlgWachtOpPlugin *>(QApplication::activeModalWidget());
        if (wacht && tikken >= 5 && server.aantalVerzoeken() > 0)
            wacht->ButAnnuleer->click();
    });
    klok.start(20);
    QElapsedTimer duur;
    duur.start();
    venster.URL->setText(server.adres("/traag.kplg"));
    venster.ButInformatie->click();
    klok.stop();
    EXPECT_LT(duur.elapsed(), 30000); // the fetch's own limit is 60 s
    EXPECT_GE(tikken, 5);
    EXPECT_EQ(venster.kandidaat, server.adres("/traag.kplg"));
    EXPECT_FALSE(venster.ButToevoegen->isEnabled());
    EXPECT_TRUE(vragen.getoond().isEmpty());
}
