#include "foundation/nsFundamentHaken.h"
#include "foundation/nsStringTool.h"
#include "foundation/nsStringToolLinks.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
QString klikbaar(QString tekst) {
    nsStringTool::maakLinksKlikbaar(tekst);
    return tekst;
}
void zetMarkUrl(bool aan) {
    nsFundamentHaken::Instellingen instellingen;
    instellingen.lees = [aan](nsFundamentHaken::eInstelling soort) {
        return soort == nsFundamentHaken::eInstelling::MarkUrl ? qint32(aan)
                                                               : nsFundamentHaken::standaard(soort);
    };
    nsFundamentHaken::zetInstellingen(instellingen);
}
} // namespace

TEST(Links, VindtAdressenGesorteerdEnEenmaal) {
    struct Geval {
        QString tekst;
        QStringList verwacht;
    };
    const Geval gevallen[] = {
        {"Zie www.example.nl. En https://www.example.nl/a.b/c.html?x=1&y=2 of http://archief.example.org/",
         {"http://archief.example.org/", "https://www.example.nl/a.b/c.html?x=1&y=2", "www.example.nl"}},
        {"HTTP://WWW.X.NL en http://www.x.nl en http://www.x.nl", {"HTTP://WWW.X.NL", "http://www.x.nl"}},
        {"Www.kort.nl", {"Www.kort.nl"}},
        {"www.a.nl", {"www.a.nl"}},
        {"www.a.n", {}}, // a domain part needs two characters
        {"geen adres hier", {}},
        {"http://x", {}}, // no domain part
        {"mailto:a@b.nl www", {}},
        {"www.a", {}},
    };
    for (const Geval &geval : gevallen)
        EXPECT_EQ(nsStringTool::zoekLinks(geval.tekst), geval.verwacht) << geval.tekst.toStdString();
}

TEST(Links, UitgeschakeldGeeftNiets) {
    zetMarkUrl(false);
    EXPECT_TRUE(nsStringTool::zoekLinks("Zie www.example.nl voor meer").isEmpty());
    EXPECT_EQ(klikbaar("Zie www.example.nl voor meer"), "Zie www.example.nl voor meer");
    zetMarkUrl(true);
    EXPECT_EQ(nsStringTool::zoekLinks("Zie www.example.nl voor meer"), QStringList{"www.example.nl"});
    nsFundamentHaken::zetInstellingen({});
}

TEST(Links, MaaktAdressenKlikbaar) {
    struct Geval {
        QString tekst;
        QString verwacht;
    };
    const Geval gevallen[] = {
        {"Zie www.example.nl.", R"(Zie <nt><a href="http://www.example.nl">www.example.nl</a></nt>.)"},
        {"Op https://x.example.org/p",
         R"(Op <nt><a href="https://x.example.org/p">https://x.example.org/p</a></nt>)"},
        {"Op HTTP://X.EXAMPLE.ORG nu",
         R"(Op <nt><a href="HTTP://X.EXAMPLE.ORG">HTTP://X.EXAMPLE.ORG</a></nt> nu)"},
        // twice: only the first becomes a link
        {"www.a.nl en www.a.nl", R"(<nt><a href="http://www.a.nl">www.a.nl</a></nt> en www.a.nl)"},
        // already an anchor's target, however spaced, or an image's source
        {R"(<a  href = "http://www.a.nl">hier</a> http://www.a.nl)",
         R"(<a  href = "http://www.a.nl">hier</a> http://www.a.nl)"},
        {R"(<img src="http://www.a.nl/f.png">)", R"(<img src="http://www.a.nl/f.png">)"},
        // inside a verbatim section, or before one that is never closed
        {"<nt>www.a.nl</nt> rest", "<nt>www.a.nl</nt> rest"},
        {"www.a.nl <NT>open", "www.a.nl <NT>open"},
        // before a closed verbatim section it is linked
        {"www.a.nl <nt>x</nt>", R"(<nt><a href="http://www.a.nl">www.a.nl</a></nt> <nt>x</nt>)"},
        // an address that stands inside an earlier one is not cut out of it, and is linked where it
        // stands alone
        {"www.a.nl/x en www.a.nl",
         R"(<nt><a href="http://www.a.nl/x">www.a.nl/x</a></nt> en <nt><a href="http://www.a.nl">www.a.nl</a></nt>)"},
        {"http://www.a.nl en www.a.nl",
         R"(<nt><a href="http://www.a.nl">http://www.a.nl</a></nt> en <nt><a href="http://www.a.nl">www.a.nl</a></nt>)"},
    };
    for (const Geval &geval : gevallen)
        EXPECT_EQ(klikbaar(geval.tekst), geval.verwacht) << geval.tekst.toStdString();
}

TEST(Links, TekenZonderAnsiByteKanGeenAdresVormen) {
    // The 8-bit code page turns the character into "?", which the query part accepts; the address found
    // is not in the text, so it stays plain.
    const QString tekst = QString::fromUtf8("www.a.nl\u4E2Dq=1");
    EXPECT_EQ(nsStringTool::zoekLinks(tekst), QStringList{"www.a.nl?q=1"});
    EXPECT_EQ(klikbaar(tekst), tekst);
}

TEST(Links, ZeerLangeTekstIsGeenProbleem) {
    const QString tekst = "www." + QString(200000, u'a') + ".nl " + QString(100000, u'/');
    const QStringList gevonden = nsStringTool::zoekLinks(tekst);
    ASSERT_EQ(gevonden.size(), 1);
    EXPECT_TRUE(gevonden[0].endsWith(".nl"));
}

// A note of a tree with a hundred thousand addresses, and a long stretch that starts an address
// every five characters without ever making one: every address once, in one pass.
TEST(Links, EenNotitieVolAdressenGaatInEenDoorgang) {
    QString tekst;
    for (int i = 0; i < 100000; ++i)
        tekst += QStringLiteral("www.a%1.nl ").arg(i);
    const QString zonderAdres = QStringLiteral("www.-").repeated(200000);
    tekst += zonderAdres;
    EXPECT_EQ(nsStringTool::zoekLinks(tekst).size(), 100000);
    const QString klik = klikbaar(tekst);
    EXPECT_EQ(klik.count(QStringLiteral("<nt><a href=\"http://www.a")), 100000);
    EXPECT_TRUE(klik.endsWith(QStringLiteral(" ") + zonderAdres));
}

TEST(Links, ProgrammaLinksOverlevenDeHtmlCoderingEnVreemdeNiet) {
    // A note with an address of its own and a verbatim section that tries to run a script.
    QString notitie = R"x(Zie www.archief.example.nl & <nt><a href="javascript:alert(1)" onclick="x()">)x"
                      R"x(www.bank.example.nl</a><script>alert(2)</script></nt>)x";
    nsStringTool::maakLinksKlikbaar(notitie);
    const QString html = nsStringTool::alsHtml(notitie, 0, true, true);
    EXPECT_TRUE(html.startsWith(
        R"(Zie <nt><a href="http://www.archief.example.nl">www.archief.example.nl</a></nt> &amp; <nt>)"));
    EXPECT_FALSE(html.contains("javascript"));
    EXPECT_FALSE(html.contains("onclick"));
    EXPECT_FALSE(html.contains("<script"));
    // The address inside the user's own section is not made into a link of the program.
    EXPECT_TRUE(html.contains("www.bank.example.nl"));
    EXPECT_FALSE(html.contains(R"(href="http://www.bank.example.nl")"));
}
