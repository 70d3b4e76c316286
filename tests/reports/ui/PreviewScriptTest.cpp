// What a report page's own script and markup can make the preview do without the user: nothing
// outside the report folder, nothing on the web, no report links.
#include "PreviewFixture.h"

#include "foundation/Shellfuncties.h"
#include "support/Wachten.h"

namespace {
// Records every address handed to the desktop's browser.
class GescriptBuiten {
public:
    GescriptBuiten() {
        nsShell::Diensten diensten;
        diensten.open = [this](const QUrl &adres) {
            geopend << adres.toString();
            return true;
        };
        nsShell::zetDiensten(diensten);
    }
    ~GescriptBuiten() { nsShell::zetDiensten({}); }
    QStringList geopend;
};

QString bestandUrl(const QString &pad) {
    return QUrl::fromLocalFile(pad).toString();
}
} // namespace

TEST_F(PreviewFixture, EenScriptKlikEnEenEmbedDoenNiets) {
    GescriptBuiten buiten;
    schrijfBestand(rapport + "/nieuw.test", "nieuw");
    schrijfBestand(rapport + "/oud.approved", "oud");
    const QString overschrijf = "[Overwrite]" + rapport + "/nieuw.test|" + rapport + "/oud.approved";
    schrijfBestand(rapport + "/a.html",
                   "<html><body><a id=\"o\" href=\"" + overschrijf.toUtf8() +
                       "\">o</a><embed src=\"http://voorbeeld.invalid/embed\">"
                       "<iframe src=\"http://voorbeeld.invalid/frame\"></iframe><script>"
                       "document.getElementById('o').click();"
                       "setTimeout(function(){ location.href = 'http://voorbeeld.invalid/weg?x=1'; }, 300);"
                       "setTimeout(function(){ document.title = 'klaar'; }, 900);"
                       "</script></body></html>");
    TFrmPreview &preview = toon(rapport + "/a.html");
    // Page script does not run at all: the click, the address and the title it sets never come.
    wacht(1500);
    EXPECT_NE(preview.Browser->title(), u"klaar");
    EXPECT_TRUE(buiten.geopend.isEmpty()) << buiten.geopend.join(' ').toStdString();
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(leesBestand(rapport + "/oud.approved"), "oud");
    EXPECT_EQ(preview.Browser->url(), QUrl::fromLocalFile(rapport + "/a.html"));
}

namespace {
// A page that loads its own script and style sheet and tries to read `geheim` by fetch, by
// XMLHttpRequest and through a frame; its title becomes what it found.
QByteArray leespagina(const QByteArray &geheim) {
    return "<html><head><script src=\"eigen.js\"></script><link rel=\"stylesheet\" href=\"eigen.css\"></head><body>"
           "<iframe id=\"f\" src=\"" + geheim + "\"></iframe><script>"
           "var uit = {eigen: window.eigen || 'nee'}; uit.css = getComputedStyle(document.body).color;"
           "function klaar() { if (Object.keys(uit).length == 5) document.title = JSON.stringify(uit); }"
           "fetch('" + geheim + "').then(function(r){ return r.text(); })"
           "  .then(function(t){ uit.fetch = t; klaar(); }, function(){ uit.fetch = 'geweigerd'; klaar(); });"
           "var x = new XMLHttpRequest();"
           "try { x.open('GET', '" + geheim + "'); x.onload = function(){ uit.xhr = x.responseText; klaar(); };"
           "  x.onerror = function(){ uit.xhr = 'geweigerd'; klaar(); }; x.send(); }"
           "catch (e) { uit.xhr = 'geweigerd'; klaar(); }"
           "document.getElementById('f').onload = function() {"
           "  try { uit.frame = this.contentDocument.body.innerText; } catch (e) { uit.frame = 'geweigerd'; }"
           "  klaar(); };"
           "</script></body></html>";
}
} // namespace

// The preview runs no page script, so a page's script reads nothing: neither from the report folder
// nor from a folder the user opened a page in. (A view that does run scripts is held to its
// folders by the browser's filter; the browser's own test shows that.)
TEST_F(PreviewFixture, EenScriptLeestGeenBestandBuitenDeRapportmap) {
    schrijfBestand(elders.pad("geheim.txt"), "GEHEIM");
    const QByteArray geheim = bestandUrl(elders.pad("geheim.txt")).toUtf8();
    for (const QString &map : {rapport, elders.pad()}) {
        schrijfBestand(map + "/eigen.js", "window.eigen = 'ja';");
        schrijfBestand(map + "/eigen.css", "body { color: rgb(1, 2, 3); }");
        schrijfBestand(map + "/a.html", leespagina(geheim));
        delete venster;
        TFrmPreview &preview = toon(map + "/a.html");
        wacht(1500);
        EXPECT_FALSE(preview.Browser->title().startsWith(u'{')) << preview.Browser->title().toStdString();
        EXPECT_FALSE(preview.Browser->html(nsWachten::kRuimMs).contains("GEHEIM")) << map.toStdString();
    }
}
