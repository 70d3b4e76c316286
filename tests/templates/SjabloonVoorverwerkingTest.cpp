// The pre-pass: its exact messages, libraries with their places and kinds, and user functions.
#include "templates/ClsSjabloonParser.h"

#include "foundation/nsKwendelFolder.h"
#include "settings/nsInstellingen.h"
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "SjabloonVoorverwerkingProef.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(SjabloonVoorverwerking, Meldingen) {
    struct Geval {
        QString tekst;
        QStringList regels;
    } gevallen[] = {
        {QStringLiteral("_USES"),
         {QStringLiteral("Fout - t.ksj [1]: _USES heeft minimaal één parameter nodig"),
          QStringLiteral("Fout - t.ksj [1]: _USES: parameters ontbreken")}},
        {QStringLiteral("_USES(3)"), {QStringLiteral("Fout - t.ksj [1]: De eerste parameter in _USES moet een string zijn")}},
        {QStringLiteral("_USES(\"a\", 3)"),
         {QStringLiteral("Fout - t.ksj [1]: De tweede parameter in _USES moet een string zijn")}},
        {QStringLiteral("_USES(\"a\",\"b\",\"c\")"),
         {QStringLiteral("Fout - t.ksj [1]: _USES heeft minimaal één en maximaal twee parameters nodig")}},
        {QStringLiteral("_USES(\"../a\")"), {QStringLiteral("Fout - t.ksj [1]: _USES: ../a: alleen relatieve paden toegestaan")}},
        {QStringLiteral("_USES(\"/etc/a\")"), {QStringLiteral("Fout - t.ksj [1]: _USES: /etc/a: alleen relatieve paden toegestaan")}},
        {QStringLiteral("x\n_CHILBEGI\n_FATHEND"),
         {QStringLiteral("_FATHEND matched niet met begintoken _CHILBEGI op regel 3 van t.ksj"),
          QStringLiteral("Verwacht _CHILEND in plaats van _FATHEND op regel 3 van t.ksj")}},
        {QStringLiteral("_FACTBEGI _FACTBEGI _FACTEND _FACTEND"),
         {QStringLiteral("Fout - t.ksj [1]: _FACTBEGI kan niet in een codeblok gedefinieerd worden"),
          QStringLiteral("Verwacht _FACTEND in plaats van _FACTBEGI op regel 1 van t.ksj")}},
        {QStringLiteral("_CHILBEGI _CHILBEGI _CHILEND _CHILEND _FACTBEGI _CHILBEGI _CHILEND _FACTEND"), {}},
        {QStringLiteral("_SEX?_SURN"), {QStringLiteral("Fout - t.ksj [1]:  Geen _BEGI achter een test.")}},
        {QStringLiteral("_SEX?_BEGI x _END [?_SURN?]"), {}},
        {QStringLiteral("_CHILBEGI x _CHILEND?_BEGI_END"),
         {QStringLiteral("Fout - t.ksj [1]: _CHILEND kan niet gevolgd worden door een test.")}},
        {QStringLiteral("_TESTBEGI _TESTEND"), {QStringLiteral("Fout - t.ksj [1]: Onbekende tag _TESTBEGI")}},
        {QStringLiteral("_BEGI a _ELSE b _END"), {}},
        {QStringLiteral("_BEGI a _ELSE b _ELSE"), {QStringLiteral("Verwacht _END in plaats van _ELSE op regel 1 van t.ksj")}},
        {QStringLiteral("_CHILBEGI\n"), {QStringLiteral("Verwacht _CHILEND op regel 1 van t.ksj")}},
        {QStringLiteral("_RECO _RECOEND"),
         {QStringLiteral("Fout - t.ksj [1]: _RECO: parameters ontbreken"),
          QStringLiteral("_RECOEND matched niet met begintoken  op regel 1 van t.ksj")}},
        {QStringLiteral("_FUNCBEGI() _FUNCEND"),
         {QStringLiteral("Fout - t.ksj [1]:  Functie zonder naam."),
          QStringLiteral("Fout - t.ksj [1]: _FUNCBEGI: parameters ontbreken")}},
        {QStringLiteral("_FUNCBEGI(\"f\") _FUNCBEGI(\"g\") _FUNCEND _FUNCEND"),
         {QStringLiteral("Fout - t.ksj [1]: _FUNCBEGI kan niet in een codeblok gedefinieerd worden"),
          QStringLiteral("Verwacht _FUNCEND in plaats van _FUNCBEGI op regel 1 van t.ksj")}},
        {QStringLiteral("_FUNCBEGI(\"f\",\"x\",\"y\") x y _FUNCEND f(\"a\") f(\"a\",\"b\") f"),
         {QStringLiteral("Fout - t.ksj [1]: Functie f heeft 2 parameters nodig.")}},
        {QStringLiteral("_FUNCBEGI(\"f\",\"x\")_FUNCEND f()"), {QStringLiteral("Fout - t.ksj [1]: Functie f heeft 1 parameter nodig.")}},
        {QStringLiteral("_FUNCBEGI(\"f\")_FUNCEND\n_FUNCBEGI(\"f\")_FUNCEND"),
         {QStringLiteral("Fout - t.ksj [2]: Functie f: naam al in gebruik")}},
        {QStringLiteral("_FUNCBEGI(\"_SURN\")_FUNCEND"), {QStringLiteral("Fout - t.ksj [1]: Functie _SURN: naam al in gebruik")}},
        {QStringLiteral("_FILEMODE(99999999999)"),
         {QStringLiteral("Fout - t.ksj [1]: Getal buiten het bereik van 32 bits; begrensd op 2147483647"),
          QStringLiteral("Fout - t.ksj [1]:  De eerste parameter in _FILEMODE ''  moet een string zijn.")}},
        {QStringLiteral("_FILEMODE(\"abc)"), {QStringLiteral("Fout - t.ksj [1]: String niet afgesloten met een \"")}},
    };
    for (const Geval &g : gevallen) {
        Voorverwerking v(g.tekst);
        // The expected result follows from the row: no lines means true, an error line in front
        // means false. The check is not fatal, so the messages below are compared as well when it
        // fails.
        EXPECT_EQ(v.draai(), g.regels.isEmpty() || g.regels.front().startsWith(u"Waarschuwing")) << g.tekst.toStdString();
        QStringList regels = v.thread.logregels;
        // Empty lines and warnings are dropped from a copy of the log, so a row lists errors only.
        // What is left must match in number and order too.
        regels.removeAll(QString());
        regels.removeIf([](const QString &r) { return r.startsWith(u"Waarschuwing"); });
        EXPECT_EQ(regels, g.regels) << g.tekst.toStdString() << "\n" << regels.join(u'\n').toStdString();
    }
}

// The setting changes how errors count, not whether they are found: the same _USES without
// parameters that fails in the table above passes here.
TEST(SjabloonVoorverwerking, FoutenAlsWaarschuwingLatenDeRunToe) {
    Voorverwerking v(QStringLiteral("_USES"));
    // This is a global setting. It has to be false again before the test ends, or later tests
    // would see template errors pass.
    nsInstellingen::Mystery::TreatParserErrorAsWarning = true;
    EXPECT_TRUE(v.draai());
    EXPECT_EQ(v.parser.aantalFouten(), 0);
    // No second run follows. The same parser gives 0 with the setting on and 2 with it off, so the
    // errors stay recorded and the setting is applied when the count is asked for.
    nsInstellingen::Mystery::TreatParserErrorAsWarning = false;
    EXPECT_EQ(v.parser.aantalFouten(), 2); // the missing list is reported by both checks
}

// Both lib.ksjl and Lib.cfg could serve the name "Lib". The text that is added is that of the
// .ksjl file, so this extension goes before .cfg, even though only the .cfg file matches the
// capital in the call.
TEST(SjabloonVoorverwerking, BibliotheekNaastHetSjabloon) {
    Voorverwerking v(QStringLiteral("a _USES(\"Lib\")"),
                     {{QStringLiteral("lib.ksjl"), QStringLiteral("b\n_CHILBEGI x")}, {QStringLiteral("Lib.cfg"), QStringLiteral("c")}});
    // The run fails because the library leaves its _CHILBEGI open; finding the library itself went
    // well.
    EXPECT_FALSE(v.draai());
    // The library's text is put after the whole template, behind a line break, and the _USES call
    // stays in the text.
    EXPECT_EQ(v.tekst, QStringLiteral("a _USES(\"Lib\")\r\nb\n_CHILBEGI x"));
    EXPECT_EQ(v.soorten(), std::vector<qint32>{1});
    EXPECT_TRUE(v.thread.logregels.contains(QStringLiteral("Verwacht _CHILEND op regel 2 van lib.ksjl")));
}

// The kinds recorded per _USES call tell where the library was found: 1 beside the template, 2 in
// the user's library folder, 3 in the plugin's library folder, 4 in the program's library folder,
// and 0 when it was found nowhere.
TEST(SjabloonVoorverwerking, BibliotheekPlekkenEnSoorten) {
    TijdelijkeMap plugin;
    {
        Voorverwerking v(QStringLiteral("_USES(\"x\")_USES(\"y\")_USES(\"nergens\")"), {{QStringLiteral("y.cfg"), QStringLiteral("Y")}});
        v.verzoek.pluginBibliotheekmap = plugin.pad();
        nsSjabloonProef::schrijf(plugin.pad("x.ksjl"), QStringLiteral("X"));
        EXPECT_TRUE(v.draai());
        // The kinds follow the order of the calls: x exists only in the plugin folder (3), y only
        // beside the template as y.cfg (1), and "nergens" does not exist (0). A library that
        // cannot be found is no error, so the run passes and the log stays empty.
        EXPECT_EQ(v.soorten(), (std::vector<qint32>{3, 1, 0}));
        EXPECT_TRUE(v.thread.logregels.isEmpty());
    }
    // This file is not in a temporary folder of the test, so it has to be removed by hand at the
    // end.
    const QString gebruiker = nsKwendelFolder::invoegtoepassingenmap() + QStringLiteral("lib User/u.ksjl");
    nsSjabloonProef::schrijf(gebruiker, QStringLiteral("U"));
    for (const bool vlag : {false, true}) {
        Voorverwerking v(QStringLiteral("_USES(\"u\")"));
        v.verzoek.bibliotheekVlag = vlag;
        v.draai();
        // With the flag set the user folder is skipped. As u exists nowhere else yet, the kind
        // then drops from 2 to 0.
        EXPECT_EQ(v.soorten(), std::vector<qint32>{vlag ? 0 : 2});
    }
    // The program's library folder comes last, also when the user folder is left out.
    const QString eigenSjablonen = nsKwendelFolder::programmamap() + QStringLiteral("Kwendel-sjablonen/");
    nsSjabloonProef::schrijf(eigenSjablonen + QStringLiteral("lib Kwendel/u.ksjl"), QStringLiteral("K"));
    // The next loop only means something if the program's template folder is the one just filled,
    // so the test stops here when it is another one.
    ASSERT_EQ(nsKwendelFolder::sjablonenmap(), eigenSjablonen);
    for (const bool vlag : {false, true}) {
        Voorverwerking v(QStringLiteral("_USES(\"u\")"));
        v.verzoek.bibliotheekVlag = vlag;
        v.draai();
        // Now u exists in both folders. Without the flag the user folder wins (2); with it the
        // search goes on to the program's folder (4).
        EXPECT_EQ(v.soorten(), std::vector<qint32>{vlag ? 4 : 2});
    }
    QFile::remove(gebruiker);
    // If this folder stayed behind, a next run would find u there in the first loop and get 4
    // where it expects 0.
    QDir(eigenSjablonen).removeRecursively();
}

// Here a uses b, while b uses both a and itself. The pre-pass must still come to an end and must
// not add a text twice.
TEST(SjabloonVoorverwerking, HerhaaldeEnZichzelfGebruikendeBibliotheken) {
    Voorverwerking v(QStringLiteral("_USES(\"a\")_USES(\"a\")"),
                     {{QStringLiteral("a.ksjl"), QStringLiteral("A _USES(\"b\")")}, {QStringLiteral("b.ksjl"), QStringLiteral("B _USES(\"a\")_USES(\"b\")")}});
    EXPECT_TRUE(v.draai());
    // Each library's text is there once, in the order of first use: the template, then a, then b.
    EXPECT_EQ(v.tekst, QStringLiteral("_USES(\"a\")_USES(\"a\")\r\nA _USES(\"b\")\r\nB _USES(\"a\")_USES(\"b\")"));
    // There is one kind per _USES call, repeated ones included: two calls in the template, one in
    // a and two in b make five.
    EXPECT_EQ(v.soorten(), (std::vector<qint32>{1, 1, 1, 1, 1}));
}

TEST(SjabloonVoorverwerking, TwintigsteBibliotheekIsEenFout) {
    QString tekst;
    std::vector<std::pair<QString, QString>> bestanden;
    // All twenty files exist, so the last call can only fail on the limit and not on a missing
    // file.
    for (int i = 1; i <= 20; ++i) {
        tekst += QStringLiteral("_USES(\"b%1\")").arg(i);
        bestanden.emplace_back(QStringLiteral("b%1.ksjl").arg(i), QStringLiteral("x"));
    }
    Voorverwerking v(tekst, bestanden);
    EXPECT_FALSE(v.draai());
    EXPECT_EQ(v.thread.logregels.first(), QStringLiteral("Fout - t.ksj [1]: _USES: b20: meer dan 19 bibliotheken"));
    // The refused call still gets an entry, with kind 0, so the list keeps one entry per call:
    // nineteen found and one refused.
    EXPECT_EQ(v.soorten().back(), 0);
    EXPECT_EQ(v.soorten().size(), 20u);
}

// In the joined text the call f(1,2) comes before the definition, because the library is added at
// the end. The run must pass all the same, so a function may be used above the place where it is
// defined.
TEST(SjabloonVoorverwerking, FunctieMetParametersIsGeregistreerd) {
    Voorverwerking v(QStringLiteral("_USES(\"lib\")f(1,2)"),
                     {{QStringLiteral("lib.ksjl"), QStringLiteral("_FUNCBEGI(\"f\",\"x\",\"y\")\nx y\n_FUNCEND\n")}});
    EXPECT_TRUE(v.draai());
    const qint32 index = v.parser.tokens.zoek(u"f");
    // Going on with -1 would make geef return its error entry, and the checks below would then say
    // nothing about f.
    ASSERT_GE(index, 0);
    const ClsSjabloonIdentifier &f = v.parser.tokens.geef(index);
    EXPECT_EQ(f.id, ClsSjabloonTokens::kFunctieId);
    ASSERT_EQ(f.parameters.size(), 2);
    EXPECT_EQ(f.parameters[1].tekstWaarde, QStringLiteral("y"));
    EXPECT_EQ(f.regel, 3); // the body's first line in the joined text
}

// The template opens 44 blocks more than kMaxNesting and closes none.
TEST(SjabloonVoorverwerking, DiepeNestingGeeftEenFout) {
    QString tekst;
    for (int i = 0; i < ClsSjabloonParser::kMaxNesting + 44; ++i)
        tekst += QStringLiteral("_CHILBEGI ");
    Voorverwerking v(tekst);
    EXPECT_FALSE(v.draai());
    // Only one line may speak of the nesting, however many blocks go past the limit. Other
    // messages in the log are not looked at here.
    EXPECT_EQ(v.thread.logregels.filter(QStringLiteral(" genest")).size(), 1);
}
