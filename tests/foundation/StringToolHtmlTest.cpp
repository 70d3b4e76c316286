// The HTML encoding of texts, and the filtering of markup that a hostile note brings along.
#include "support/QStringAfdruk.h"
#include "foundation/nsHtmlZuivering.h"
#include "foundation/nsStringTool.h"

#include <gtest/gtest.h>

using nsStringTool::alsHtml;

namespace {
struct HtmlGeval {
    QString invoer;
    qint32 spatiemodus;
    bool nt;
    bool ankers;
    QString verwacht;
};
} // namespace

TEST(StringToolHtml, Codering) {
    const HtmlGeval gevallen[] = {
        {"a<b>&c", 0, false, false, "a&lt;b&gt;&amp;c"},
        {"regel 1\r\nregel 2", 0, false, false, "regel 1<br />regel 2"},
        {"a\rb\nc", 0, false, false, "ab<br />c"},
        {"Den Haag", 1, false, false, "Den%20Haag"},
        {"Den Haag", 2, false, false, "Den+Haag"},
        {"Den Haag", 3, false, false, "Den-Haag"},
        {"Den Haag", 0, false, false, "Den Haag"},
        {"Den Haag", 7, false, false, "Den Haag"},
        {"\"&amp;\"", 0, false, false, "&quot;&amp;amp;&quot;"},
        {QString::fromUtf16(u"© é ë ß"), 0, false, false, QString::fromUtf16(u"&copy; é ë ß")},
        {"", 0, true, true, ""},
        {QString(), 0, true, true, ""},
        // Verbatim sections, in their own case, and the text after them encoded again.
        {"x<NT><b>vet</b></NT>a b&", 1, true, false, "x<NT><b>vet</b></NT>a%20b&amp;"},
        {"x<NT><b>vet</b></NT>", 0, false, false, "x&lt;NT&gt;&lt;b&gt;vet&lt;/b&gt;&lt;/NT&gt;"},
        {"<nt>a<nt>b</nt>c</nt>", 0, true, false, "<nt>a<nt>b</nt>c&lt;/nt&gt;"},
        {"<nt>zonder einde", 0, true, true, "&lt;nt&gt;zonder einde"},
        // Anchors, also with a less-than sign in the link text.
        {"<a href=\"http://x.nl\">a < b</a> & c", 0, false, true,
         "<a href=\"http://x.nl\">a < b</a> &amp; c"},
        {"<A HREF=\"https://x.nl\">x</A>", 0, false, true, "<A HREF=\"https://x.nl\">x</A>"},
        {"<a href=\"http://x.nl\">x</a>", 0, true, false,
         "&lt;a href=&quot;http://x.nl&quot;&gt;x&lt;/a&gt;"},
        {"<a  href=\"x\">x</a>", 0, false, true,
         "&lt;a  href=&quot;x&quot;&gt;x&lt;/a&gt;"}, // one space only
        // The verbatim test comes first at every position.
        {"<nt><a href=\"mailto:a@b.nl\">a@b.nl</a></nt>", 0, true, true,
         "<nt><a href=\"mailto:a@b.nl\">a@b.nl</a></nt>"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(alsHtml(g.invoer, g.spatiemodus, g.nt, g.ankers), g.verwacht) << g.invoer.toStdString();
}

// A note from an imported file that tries to run script through its kept sections: the text
// stays, everything a browser would run goes.
TEST(StringToolHtml, VijandigeAantekening) {
    const std::pair<QString, QString> gevallen[] = {
        {"<nt>Zie <script>alert(1)</script>hier</nt>", "<nt>Zie hier</nt>"},
        {"<nt><SCRIPT src=x.js></SCRIPT >tekst</nt>", "<nt>tekst</nt>"},
        {"<nt><script>nooit gesloten</nt>na", "<nt></nt>na"},
        {"<nt><style>body{display:none}</style>zichtbaar</nt>", "<nt>zichtbaar</nt>"},
        {"<nt><img src=\"foto.jpg\" onerror=\"alert(1)\" alt=\"Opa\"></nt>",
         "<nt><img src=\"foto.jpg\" alt=\"Opa\"></nt>"},
        {"<nt><b ONMOUSEOVER=alert(1)>vet</b></nt>", "<nt><b>vet</b></nt>"},
        {"<nt><img/src=x/onerror=alert(1)></nt>", "<nt><img/src=x/onerror=alert(1)></nt>"}, // one value
        {"<nt><img src=x onerror=alert(1)//></nt>", "<nt><img src=x></nt>"},
        {"<a href=\"javascript:alert(1)\">Klik</a>", "<a>Klik</a>"},
        {"<a href=\" JaVaScRiPt:alert(1)\">Klik</a>", "<a>Klik</a>"},
        {"<a href=\"jav&#x09;ascript:alert(1)\">Klik</a>", "<a>Klik</a>"},
        {"<a href=\"&#106;avascript&colon;alert(1)\">Klik</a>", "<a>Klik</a>"},
        {"<a href=\"&#0000106avascript:alert(1)\">Klik</a>", "<a>Klik</a>"},
        {"<a href='vbscript:msgbox'>Klik</a>", "<a>Klik</a>"},
        {"<a href=data:text/html,x title=t>Klik</a>", "<a title=t>Klik</a>"},
        {"<nt><iframe srcdoc=\"&lt;script&gt;alert(1)&lt;/script&gt;\"></iframe>x</nt>", "<nt>x</nt>"},
        {"<nt><svg><a xlink:href=\"javascript:alert(1)\">x</a></svg></nt>", "<nt><a>x</a></nt>"},
        {"<nt><svg><set attributeName=href to=javascript:alert(1) /></svg></nt>", "<nt></nt>"},
        {"<nt><img srcset=\"a.jpg 1x, javascript:alert(1) 2x\" src=b.jpg></nt>", "<nt><img src=b.jpg></nt>"},
        // Dropping markup must not join its neighbours into a new tag.
        {"<nt><<script></script>script>alert(1)</nt>", "<nt>&lt;script>alert(1)</nt>"},
        {"<nt>a<!-- x --><!---->b<!-->c</nt>", "<nt>abc</nt>"},
        // What a browser reads as plain text up to an end tag may not hide live markup here.
        {"<nt><title><a title=\"</title><img src=x onerror=alert(1)>\">x</a></title></nt>",
         "<nt><a title=\"</title><img src=x onerror=alert(1)>\">x</a></nt>"},
        {"<nt><svg><![CDATA[ > <a title=\"]]><img src=x onerror=alert(1)>\"> ]]></svg></nt>",
         "<nt><img src=x>\"> ]]></nt>"},
        // A tag that never ends would swallow the text after the section: the rest becomes text.
        {"<nt><img src=\"x</nt> en <nt>\" onerror=\"alert(1)\"></nt>",
         "<nt>&lt;img src=\"x</nt> en <nt>\" onerror=\"alert(1)\"></nt>"},
        {"<nt>a <!-- nooit gesloten</nt>", "<nt>a &lt;!-- nooit gesloten</nt>"},
        {"<nt>a <</nt>", "<nt>a &lt;</nt>"},
    };
    for (const auto &[invoer, verwacht] : gevallen)
        EXPECT_EQ(alsHtml(invoer, 0, true, true), verwacht) << invoer.toStdString();
}

// A note from someone else's file that lays a link over the whole report, so that every click on
// the printed page follows it: the link stays, as large as its text, and nothing of the note can
// place or size an element, embed a page, style the page, send a form or draw a picture of its own.
TEST(StringToolHtml, AantekeningLegtNietsOverDePagina) {
    const std::pair<QString, QString> gevallen[] = {
        {"<nt><a href=\"http://x.nl\" style=\"position:fixed;left:0;top:0;width:100%;height:100%\">Zie</a></nt>",
         "<nt><a href=\"http://x.nl\">Zie</a></nt>"},
        {"<nt><a href=\"[JUMP]42\" STYLE='position:absolute;inset:0' title=t>Opa</a></nt>",
         "<nt><a href=\"[JUMP]42\" title=t>Opa</a></nt>"},
        {"<nt><a href=file:///etc/passwd><img src=foto.jpg width=5000 height=5000 border=900 alt=Opa></a></nt>",
         "<nt><a href=file:///etc/passwd><img src=foto.jpg alt=Opa></a></nt>"},
        {"<nt><a href=\"http://x.nl\"><table cellpadding=3000 cellspacing=9 width=100%><tr><td height=900>x</td>"
         "</tr></table><hr size=4000><font size=7 color=red>y</font></a></nt>",
         "<nt><a href=\"http://x.nl\"><table><tr><td>x</td></tr></table><hr><font color=red>y</font></a></nt>"},
        {"<nt><img srcset=\"a.jpg 100w\" sizes=\"9000px\" hspace=50 vspace=50 src=a.jpg></nt>",
         "<nt><img srcset=\"a.jpg 100w\" src=a.jpg></nt>"},
        {"<nt><form action=\"http://x.nl/\" method=post><input type=image src=knop.png><button formaction=\"[JUMP]7\">"
         "Verstuur</button><select name=s><option>een</option></select></form></nt>",
         "<nt>Verstuur<option>een</option></nt>"},
        {"<nt><svg width=\"100%\" height=\"100%\"><a href=\"http://x.nl\"><rect width=\"100%\" height=\"100%\"/>"
         "</a></svg></nt>",
         "<nt><a href=\"http://x.nl\"><rect></a></nt>"},
        {"<nt><math href=\"http://x.nl\"><mi>x</mi></math></nt>", "<nt><mi>x</mi></nt>"},
        {"<nt><object data=\"http://x.nl/pagina.html\"></object><embed src=\"http://x.nl/a.swf\">"
         "<link rel=stylesheet href=\"http://x.nl/a.css\"><dialog open><a href=\"http://x.nl\">x</a></dialog></nt>",
         "<nt><a href=\"http://x.nl\">x</a></nt>"},
        // A link that takes the focus when the page loads, or a key, would follow at one Enter.
        {"<nt><a href=\"http://x.nl\" autofocus>Zie</a><a href=\"[JUMP]7\" TabIndex=\"1\" accesskey=s>Opa</a>"
         "<p AUTOFOCUS=\"\" tabindex=-1>t</p></nt>",
         "<nt><a href=\"http://x.nl\">Zie</a><a href=\"[JUMP]7\">Opa</a><p>t</p></nt>"},
        // A note's link named as a person's anchor further on would take the report's link to it.
        {"<nt><a id='p4' href=\"http://x.nl\">Zie</a><a NAME=p4>Opa</a><p Id=\"p5\" title=t>t</p></nt>",
         "<nt><a href=\"http://x.nl\">Zie</a><a>Opa</a><p title=t>t</p></nt>"},
    };
    for (const auto &[invoer, verwacht] : gevallen)
        EXPECT_EQ(alsHtml(invoer, 0, true, true), verwacht) << invoer.toStdString();
}

TEST(StringToolHtml, VeiligeSectiesBlijvenOngewijzigd) {
    const QString gevallen[] = {
        "<nt><a href=\"http://www.example.nl/a?b=1&amp;c=2\" target=\"_blank\">site</a></nt>",
        "<nt><a href=\"https://x.nl/#deel\">x</a> en <a href=\"mailto:a@b.nl\">mail</a></nt>",
        "<nt><a href=\"file:///home/jan/akte.pdf\">akte</a></nt>",
        "<nt><a href=\"akte.html\">relatief</a> <a href=\"/map/b:c\">pad</a> <i>schuin</i><br /></nt>",
        "<nt><FONT color=\"#FF0000\">rood</FONT> 3 < 4 en 5 > 4</nt>",
    };
    for (const QString &g : gevallen)
        EXPECT_EQ(alsHtml(g, 0, true, true), g);
}

TEST(StringToolHtml, VeiligeLinks) {
    const std::pair<const char16_t *, bool> gevallen[] = {
        {u"http://x.nl", true},
        {u"HTTPS://x.nl", true},
        {u"mailto:a@b.nl", true},
        {u"file:///tmp/a", true},
        {u"akte.html", true},
        {u"#boven", true},
        {u"?a=b:c", true},
        {u"map/a:b", true},
        {u"", true},
        {u"javascript:x", false},
        {u"java\nscript:x", false},
        {u"\x01javascript:x", false},
        {u"data:image/png,x", false},
        {u"vbscript:x", false},
        {u"c:\\akte.pdf", false},
        {u"&#58;x", false},
        {u"javascript&#x3A;x", false},
        {u"javascript&#58x", false},
        {u"java&Tab;script:x", false},
        {u"jav&amp;ascript:x", false},
        {u"&#x110000;:x", false},
    };
    for (const auto &[link, veilig] : gevallen)
        EXPECT_EQ(nsHtmlZuivering::isVeiligeLink(QStringView(link)), veilig)
            << QString::fromUtf16(link).toStdString();
}

// Random markup from pieces that have broken filters before: the filtered text must be stable
// under a second filtering: nothing left that the filter would still remove (a script tag, an
// event handler), and no new tag formed by joining the neighbours of removed markup.
TEST(StringToolHtml, FilterIsStabielOpWillekeurigeMarkup) {
    const char16_t *stukken[] = {u"<",   u">",       u"\"",          u"'",      u"=",   u" ",     u"/",
                                 u"!--", u"-->",     u"script",      u"style",  u"a",   u"img",   u"href",
                                 u"src", u"onerror", u"javascript:", u"http:",  u"x",   u"title", u"![CDATA[",
                                 u"]]>", u"&#106;",  u"&colon;",     u"\n",     u"svg", u"set",   u"?",
                                 u"</",  u"nt",      u"iframe",      u"srcdoc", u"\t",  u"&",     u"-"};
    quint32 toestand = 12345;
    auto volgende = [&toestand](quint32 n) {
        toestand = toestand * 1103515245u + 12345u;
        return (toestand >> 16) % n;
    };
    for (int ronde = 0; ronde < 20000; ++ronde) {
        QString invoer;
        const quint32 aantal = 1 + volgende(24);
        for (quint32 k = 0; k < aantal; ++k)
            invoer += QStringView(stukken[volgende(std::size(stukken))]);
        QString eens;
        nsHtmlZuivering::voegVeiligToe(invoer, eens);
        QString tweemaal;
        nsHtmlZuivering::voegVeiligToe(eens, tweemaal);
        ASSERT_EQ(tweemaal, eens) << invoer.toStdString();
    }
}
