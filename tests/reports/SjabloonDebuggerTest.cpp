// The template debugger's window-free rules: breakpoints, run mode, enabling, history, name
// look-ups in a running template and the message grid's texts.
#include "reports/ClsSjabloonDebuggerBreekpunten.h"
#include "reports/nsSjabloonDebugger.h"

#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsSjabloonParser.h"
#include "templates/ISjabloonDebugger.h"
#include "templates/ClsSjabloonBlokContext.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace nsSjabloonDebugger;

namespace {
// The kind defaults to 1, so a test that names no kind gets breakpoints that a search for kind 2
// must miss.
ClsSjabloonDebuggerBreekpunt bp(const QString &bestand, int regel, int soort = 1) {
    ClsSjabloonDebuggerBreekpunt b;
    b.bestand = bestand;
    b.regel = regel;
    b.soort = soort;
    return b;
}
} // namespace

TEST(SjabloonDebugger, BreekpuntenGesorteerdEnHoofdletterregel) {
    ClsSjabloonDebuggerBreekpunten lijst;
    EXPECT_TRUE(lijst.voegToe(bp("/b/t.ksj", 3)));
    EXPECT_TRUE(lijst.voegToe(bp("/a/t.ksj", 9)));
    EXPECT_TRUE(lijst.voegToe(bp("/b/t.ksj", 1)));
    EXPECT_TRUE(lijst.voegToe(bp("/B/t.ksj", 5)));
    EXPECT_FALSE(lijst.voegToe(bp("/b/t.ksj", 3)));
    ASSERT_EQ(lijst.aantal(), 4);
    const std::vector<std::pair<QString, int>> verwacht{{"/B/t.ksj", 5}, {"/a/t.ksj", 9}, {"/b/t.ksj", 1}, {"/b/t.ksj", 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lijst[i].bestand, verwacht[size_t(i)].first);
        EXPECT_EQ(lijst[i].regel, verwacht[size_t(i)].second);
    }
    // Other capitals match during a run, but removal wants the same file name.
    ASSERT_NE(lijst.zoekTijdensRun("/A/T.KSJ", 9, 1), nullptr);
    EXPECT_EQ(lijst.zoekTijdensRun("/A/T.KSJ", 9, 2), nullptr);
    EXPECT_FALSE(lijst.verwijder("/A/T.KSJ", 9));
    EXPECT_TRUE(lijst.verwijder("/a/t.ksj", 9));
    lijst.zetSoort(2);
    EXPECT_NE(lijst.zoekTijdensRun("/b/t.ksj", 3, 2), nullptr);
    EXPECT_EQ(lijst.aantal(), 3);
}

TEST(SjabloonDebugger, WelkeRegelsEenBreekpuntKrijgen) {
    // Leading blanks are skipped before the line is judged, and a line of blanks or line ends
    // alone is refused. A colon with text behind it is refused too, while a lone colon is accepted
    // even when a line end follows it. The "[#" line is accepted.
    const std::vector<std::pair<QString, bool>> gevallen{
        {"_NAME", true},   {" \t_SURN", true}, {"", false},      {"  ", false},  {"\r\n", false},
        {":. uitleg", false}, {"\t:x", false}, {":", true},       {":\n", true},  {"[# commentaar", true}};
    for (const auto &[tekst, mag] : gevallen)
        EXPECT_EQ(ClsSjabloonDebuggerBreekpunten::magBreekpunt(tekst), mag) << tekst.toStdString();
}

TEST(SjabloonDebugger, Runmodus) {
    // The cases are filled by position: the first five fields are the arguments of runmodus in its
    // own order, the last three the expected outcome.
    struct Geval {
        bool stap, detail, aanwezig, actief, bijMelding;
        bool gedetailleerd, geenPosities;
        eTabblad tab;
    };
    // Stepping decides first: the tab is then Stappen and positions stay on, and detail counts
    // only here, as the third case shows with detail set but no step. Without stepping, positions
    // are kept only when aanwezig and actief are both true and bijMelding is false; each of the
    // last three cases breaks one of these conditions and ends on Meldingen without positions.
    const std::vector<Geval> gevallen{
        {true, true, true, true, true, true, false, eTabblad::Stappen},
        {true, false, false, false, false, false, false, eTabblad::Stappen},
        {false, true, true, true, false, false, false, eTabblad::Ongewijzigd},
        {false, true, true, true, true, false, true, eTabblad::Meldingen},
        {false, false, true, false, false, false, true, eTabblad::Meldingen},
        {false, false, false, true, false, false, true, eTabblad::Meldingen},
    };
    for (const Geval &g : gevallen) {
        const ClsRunmodus m = runmodus(g.stap, g.detail, g.aanwezig, g.actief, g.bijMelding);
        EXPECT_EQ(m.gedetailleerdeStappen, g.gedetailleerd);
        EXPECT_EQ(m.geenPosities, g.geenPosities);
        EXPECT_EQ(m.tabblad, g.tab);
    }
}

TEST(SjabloonDebugger, ZetActies) {
    EXPECT_FALSE(zetActies({}).bewaarAls);
    ClsActiestand s;
    s.memo = true;
    s.regels = 3;
    // Capitals in the extension make no difference: with .KSJ the template can still be run.
    s.extensie = ".KSJ";
    ClsActies a = zetActies(s);
    EXPECT_TRUE(a.bewaarAls && a.perRegel && a.uitvoeren && a.zonderDebugger);
    EXPECT_FALSE(a.bewaar || a.bewaarAlles || a.ongedaan || a.opnieuw || a.knip || a.plak || a.zoekVolgende ||
                 a.tijdensRun || a.terug || a.breekpunten || a.identifiers);
    // These flags go on together, so the check below shows that the actions become available, not
    // which flag governs which action.
    s.gewijzigd = s.ietsGewijzigd = s.kanOngedaan = s.kanOpnieuw = s.kanKnippen = s.kanPlakken = s.zoektekst = true;
    s.kruimelpad = s.breekpunten = s.identifiers = true;
    a = zetActies(s);
    EXPECT_TRUE(a.bewaar && a.bewaarAlles && a.ongedaan && a.opnieuw && a.knip && a.plak && a.zoekVolgende &&
                a.terug && a.breekpunten && a.identifiers);
    // During a run uitvoeren stays available and tijdensRun joins it, while bewaarAls and
    // zonderDebugger are withdrawn.
    s.actief = true;
    a = zetActies(s);
    EXPECT_TRUE(a.uitvoeren && a.tijdensRun);
    EXPECT_FALSE(a.bewaarAls || a.zonderDebugger);
    s.actief = false;
    s.extensie = ".html";
    a = zetActies(s);
    EXPECT_FALSE(a.uitvoeren || a.zonderDebugger);
    s.extensie = ".ksj";
    // The search text is still set, so it is the lack of lines that switches zoekVolgende off,
    // just as it does running and perRegel.
    s.regels = 0;
    a = zetActies(s);
    EXPECT_FALSE(a.uitvoeren || a.perRegel || a.zoekVolgende);
}

TEST(SjabloonDebugger, Bestandsgeschiedenis) {
    TijdelijkeMap map;
    QStringList g;
    // Twelve files go into a history that holds ten, so s0 and s1 fall off the end. Adding s5
    // again afterwards moves it to the front instead of storing it twice, and the size stays at
    // ten.
    for (int i = 0; i < 12; ++i) {
        nsSjabloonProef::schrijf(map.pad(QStringLiteral("s%1.ksj").arg(i)), QStringLiteral("x"));
        werkGeschiedenisBij(g, map.pad(QStringLiteral("s%1.ksj").arg(i)));
    }
    werkGeschiedenisBij(g, map.pad("s5.ksj"));
    ASSERT_EQ(g.size(), 10);
    EXPECT_EQ(g.front(), map.pad("s5.ksj"));
    EXPECT_EQ(g.count(map.pad("s5.ksj")), 1);
    EXPECT_FALSE(g.contains(map.pad("s1.ksj")));

    // The name holds a real backslash followed by the letter n. The menu text must break the line
    // after the backslash and keep the n, so the pair may not be read as an escape.
    const QString gebroken = map.pad("a\\nieuw.ksj");
    nsSjabloonProef::schrijf(gebroken, QStringLiteral("x"));
    // weg.ksj was never written and is skipped. The empty entry ends the menu: s3.ksj exists, yet
    // it stands behind the empty entry and does not appear, which leaves two items.
    const QStringList lijst{gebroken, map.pad("weg.ksj"), map.pad("s2.ksj"), {}, map.pad("s3.ksj")};
    const auto items = geschiedenismenu(lijst);
    ASSERT_EQ(items.size(), 2u);
    // The number with each item is its place in the history, not in the menu: s2.ksj is the second
    // item but keeps 2, because the skipped file still counts.
    EXPECT_EQ(items[0].first, 0);
    EXPECT_EQ(items[0].second, map.pad("a\\\nnieuw.ksj"));
    EXPECT_EQ(items[1].first, 2);
}

TEST(SjabloonDebugger, MeldingcellenEnTabbladtitels) {
    const std::vector<ClsSjabloonDebuggerMelding> m{
        {1, "/x/t.ksj", 4, "fout"}, {2, "/x/b.ksjl", 5, "info"}, {3, "/x/t.ksj", 6, "let op"}, {9, "/x/t.ksj", 7, "?"}};
    // Rows count from 1 and columns from 0, so row 1 is the first message. The picture numbers do
    // not follow the kinds in order: kinds 1, 2 and 3 give 25, 27 and 26, and the unknown kind 9
    // leaves the cell empty.
    EXPECT_EQ(meldingcel(m, 1, 0), "<IMG src=\"idx:25\">");
    EXPECT_EQ(meldingcel(m, 2, 0), "<IMG src=\"idx:27\">");
    EXPECT_EQ(meldingcel(m, 3, 0), "<IMG src=\"idx:26\">");
    EXPECT_EQ(meldingcel(m, 4, 0), "");
    EXPECT_EQ(meldingcel(m, 2, 1), "b.ksjl");
    EXPECT_EQ(meldingcel(m, 2, 2), "5");
    EXPECT_EQ(meldingcel(m, 3, 3), "let op");
    // A row beyond the messages gives an empty text, so an empty list can be asked for row 1.
    EXPECT_EQ(meldingcel({}, 1, 3), "");
    EXPECT_EQ(tabbladtitel("Meldingen", 0), "Meldingen");
    EXPECT_EQ(tabbladtitel("Meldingen", 3), "Meldingen (3)");
}

TEST(SjabloonDebugger, Inhoudstekst) {
    EXPECT_EQ(inhoudstekst({"v", 2, "ja", 1}), "ja");
    EXPECT_EQ(inhoudstekst({"v", 2, "nee", 0}), "nee");
    // A variable shows its number, here 42 and not "x"; the texts "ja" and "nee" above are shown
    // as they are. Kind 7, which the look-up below gives for a function, shows nothing, not even
    // its 0.
    EXPECT_EQ(inhoudstekst({"v", 2, "x", 42}), "42");
    EXPECT_EQ(inhoudstekst({"s", 5, {}, 3}), "3");
    EXPECT_EQ(inhoudstekst({"f", 7, {}, 0}), "");
    EXPECT_EQ(typelabel(0), "?");
    EXPECT_EQ(typelabel(6), "PSet");
}

namespace {
// Keeps the parser that the run hands over, so that the callback in the test below can pass it to
// the look-ups. It does not own it.
struct Vanger : ISjabloonDebugger {
    void zetInterpreter(ClsSjabloonParser *p) override { parser = p; }
    ClsSjabloonParser *parser = nullptr;
};
} // namespace

// The look-ups run inside a position report, as they do while the debugger holds the run.
TEST(SjabloonDebugger, ZoekIdentifierInEenLopendSjabloon) {
    TijdelijkeMap map;
    ClsTestStamboom boom;
    const quint32 p = boom.persoon("Anna", "Smit");
    const QString pad = map.pad("t.ksj");
    nsSjabloonProef::schrijf(pad, QStringLiteral("_FUNCBEGI(\"f\")x _FUNCEND\n_VARDEF(s,7)_VARDEF(nul,0)\n"
                                                 "_SETDEF(\"s\")_SETDEF(\"leeg\")_SETADD(\"s\",\"x\")_SETADD(\"s\",\"y\")\n"
                                                 "_SURN\n"));
    Vanger debugger;
    ClsOpnameRapportThread thread;
    thread.debuggerActief = true;
    std::vector<std::vector<ClsSjabloonDebuggerIdentifier>> gevonden;
    ClsSjabloonPositie functie, set;
    bool functieGevonden = false, setGevonden = false;
    ClsInhoud inhoudS, inhoudLeeg;
    thread.bijPositie = [&](const ClsSjabloonDebuggerInformatie &info) {
        if (info.opgelosteRegel() != 4 || !gevonden.empty())
            return;
        for (const char *naam : {"s", "nul", "s", "leeg", "onbekend", "f", "_SURN"})
            gevonden.push_back(zoekIdentifier(QString::fromUtf8(naam), debugger.parser, info.context));
        functieGevonden = zoekFunctiedefinitie("f", debugger.parser, info.bestand, functie);
        setGevonden = zoekSetdefinitie("s", info.context, set);
        // Row 1 of the result for s is the set, so its label makes inhoud list the set and not the
        // variable of the same name.
        inhoudS = inhoud(typelabel(gevonden[2][1].soort), "s", info.context, {});
        inhoudLeeg = inhoud(typelabel(gevonden[3][0].soort), "leeg", info.context, {});
    };
    nsSjabloonProef::draaiBestand(pad, boom, p, &thread, nullptr, &debugger);
    ASSERT_EQ(gevonden.size(), 7u);
    // A variable and a set of one name: two rows.
    ASSERT_EQ(gevonden[0].size(), 2u);
    EXPECT_EQ(gevonden[0][0].soort, 2);
    EXPECT_EQ(inhoudstekst(gevonden[0][0]), "7");
    EXPECT_GE(gevonden[0][1].soort, 3);
    ASSERT_EQ(gevonden[1].size(), 1u);
    EXPECT_EQ(gevonden[1][0].getal, 0);
    // For a set the number is its count of elements, here x and y.
    EXPECT_EQ(gevonden[2][1].getal, 2);
    EXPECT_EQ(gevonden[3][0].getal, 0);
    // An unknown name still gives one row, without a name and with type "?". An empty result is
    // kept for a missing interpreter or an empty name, as the last checks show.
    ASSERT_EQ(gevonden[4].size(), 1u);
    EXPECT_EQ(gevonden[4][0].naam, "");
    EXPECT_EQ(typelabel(gevonden[4][0].soort), "?");
    EXPECT_EQ(gevonden[5][0].soort, 7);
    EXPECT_EQ(gevonden[6][0].soort, 0);
    ASSERT_TRUE(functieGevonden);
    EXPECT_EQ(functie.bestand, pad);
    EXPECT_EQ(functie.regel, 1);
    ASSERT_TRUE(setGevonden);
    EXPECT_EQ(set.regel, 3);
    EXPECT_EQ(inhoudS.kop, typelabel(gevonden[2][1].soort) + ": s");
    EXPECT_EQ(inhoudS.rijen.size(), 2);
    // An empty set keeps its heading and only lacks rows.
    EXPECT_FALSE(inhoudLeeg.kop.isEmpty());
    EXPECT_TRUE(inhoudLeeg.rijen.isEmpty());
    // Without an interpreter nothing is found.
    EXPECT_TRUE(zoekIdentifier("s", nullptr, nullptr).empty());
    EXPECT_TRUE(zoekIdentifier("", debugger.parser, nullptr).empty());
}

TEST(SjabloonDebugger, ZoekSjablonenDoorSubmappen) {
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("a.ksj"), "x");
    // The extension matches in capitals too, but .ksjl is a different one and stays out.
    nsSjabloonProef::schrijf(map.pad("b.KSJ"), "x");
    nsSjabloonProef::schrijf(map.pad("c.ksjl"), "x");
    nsSjabloonProef::schrijf(map.pad("sub/d.ksj"), "x");
    QStringList namen;
    for (const QString &p : zoekSjablonen(map.pad()))
        namen << QDir(map.pad()).relativeFilePath(p);
    // Sorted first, so that the test does not depend on the order in which the folders are read.
    namen.sort();
    EXPECT_EQ(namen, QStringList({"a.ksj", "b.KSJ", "sub/d.ksj"}));
    EXPECT_TRUE(zoekSjablonen(map.pad("sub2")).isEmpty());
}

TEST(SjabloonDebuggerInhoud, DialoogEnTabbladsetsTonenHunVelden) {
    ClsSjabloonSetContainer dialogen, tabbladen;
    ClsSjabloonSetPositie plaats;
    ASSERT_EQ(dialogen.maakDialoogset("d", plaats, 1, "Kies", "", 100), ClsSjabloonSetContainer::kGemaakt);
    ASSERT_EQ(tabbladen.maakTabbladset("t", plaats, "Vragen", 300), ClsSjabloonSetContainer::kGemaakt);
    ClsSjabloonSetIdentifier d, t;
    dialogen.zoek("d", d);
    tabbladen.zoek("t", t);
    ClsSjabloonDialoogitem item;
    item.waarde = "ja";
    item.label = "Akkoord";
    item.getal = 1;
    // The cast is unchecked and holds only because d was made by maakDialoogset and t by
    // maakTabbladset. The pointers lead to the sets inside the containers, so what is added here
    // shows up when inhoud looks the sets up through the context.
    static_cast<ClsSjabloonSetDialoogitems *>(d.set)->voegToe(item);
    static_cast<ClsSjabloonSetDialoogTabbladen *>(t.set)->voegToe({"Eerste", 4, 2});
    ClsSjabloonBlokContext context;
    context.dialoogSets = &dialogen;
    context.tabDialogen = &tabbladen;
    const auto dset = nsSjabloonDebugger::inhoud("DSet", "d", &context, {});
    EXPECT_EQ(dset.kop, "DSet: d");
    // Each item becomes one row, and the blank before each comma is part of the expected text.
    EXPECT_EQ(dset.rijen, QStringList{"Tekst: ja , Label: Akkoord , Getal: 1"});
    const auto tdset = nsSjabloonDebugger::inhoud("TDSet", "t", &context, {});
    EXPECT_EQ(tdset.rijen, QStringList{"Titel: Eerste , Rijen: 4 , Kolommen: 2"});
}
