// Template expressions: numbers from parameters, comparisons, Roman numerals, variables, filters,
// loops and the control and program keywords, run as snippets for a person of a small tree.
#include "templates/ClsSjabloonParser.h"

#include "support/ClsSjabloonProef.h"
#include "SjabloonSnipperProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/nsSjabloonParserHelper.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "settings/nsInstellingen.h"

#include <QFileInfo>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <memory>

namespace {
// A parser with a log channel, for the routines that work without a template.
struct LossePar {
    // Members are built in the order they are declared, so thread and verzoek exist before the
    // parser takes their addresses, and log exists before meldingen does. Keep that order when a
    // member is added.
    LossePar() : parser(&thread, &verzoek, nullptr), meldingen(&thread, &log) {
        meldingen.openBestand(0);
        // The parser now points at a member of this same object, so a LossePar has to stay where
        // it was built. The tests make it as a local and neither copy nor move it.
        parser.meldingUitvoer = &meldingen;
    }
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    ClsSjabloonParser parser;
    QString log;
    ClsSjabloonBestandenRegelnummer meldingen;
};

// Gives a parameter of the text kind, which the routine under test has to read as a number itself.
// getal below gives the numeric kind, whose value comes through as it is, such as -5 or 9.
ClsSjabloonParameter tekst(const QString &t) {
    ClsSjabloonParameter p;
    p.alsTekst(t);
    return p;
}
ClsSjabloonParameter getal(qint32 n) {
    ClsSjabloonParameter p;
    p.alsGetal(n);
    return p;
}
} // namespace

// The routine returns its error text and puts the number in its second argument. A text that
// starts with a digit but is no number gives the operand error, a text such as 'acht' is looked up
// as a variable, and an empty text gives no error at all. The largest 32-bit value counts as not
// numeric when it comes as text, and 0x1F is 16 + 15 = 31.
TEST(SjabloonExpressie, GetalUitEersteParameter) {
    LossePar l;
    // Both steps count: the name is defined first and then given its value. The row 'zeven' reads
    // 7 from here, while 'acht' is left undefined to get the unknown-variable error.
    l.parser.variabelen.definieer(QStringLiteral("zeven"));
    l.parser.variabelen.zet(QStringLiteral("zeven"), 7);
    struct Geval {
        QList<ClsSjabloonParameter> lijst;
        qint32 getal;
        QString fout;
    } gevallen[] = {
        {{tekst(QStringLiteral("12"))}, 12, QString()},
        {{tekst(QStringLiteral("12a"))}, -1, QStringLiteral("Operand '12a' is niet numeriek.")},
        {{tekst(QStringLiteral("2147483647"))}, -1, QStringLiteral("Operand '2147483647' is niet numeriek.")},
        {{tekst(QStringLiteral("0x1F"))}, 31, QString()},
        {{tekst(QStringLiteral("zeven"))}, 7, QString()},
        {{tekst(QStringLiteral("acht"))}, -1, QStringLiteral("Variabele 'acht' onbekend.")},
        {{tekst(QString())}, -1, QString()},
        {{getal(-5)}, -5, QString()},
        {{}, -1, QStringLiteral("Geen numerieke parameter gevonden")},
    };
    for (const Geval &g : gevallen) {
        // Set again for each row, so that no number is left from the row before. As failing rows
        // also expect -1, they show that n ends at -1, not whether the routine wrote it.
        qint32 n = -1;
        EXPECT_EQ(l.parser.getalUitEersteParameter(g.lijst, n), g.fout);
        EXPECT_EQ(n, g.getal) << g.fout.toStdString();
    }
}

// Unlike getalUitEersteParameter, this routine returns the number and reports through the log of
// the thread. A refused text counts as 0. A blank before the number is accepted and one behind it
// is not, and $ffffffff has all 32 bits set, which is -1 as a signed number.
TEST(SjabloonExpressie, GetalUitParameter) {
    LossePar l;
    QString leeg;
    ClsSjabloonBestandenRegelnummer bestand(&l.thread, &leeg, ClsSjabloonBestandenRegelnummer::kString);
    bestand.openBestand(1);
    ClsSjabloonBlokContext context;
    struct Geval {
        ClsSjabloonParameter p;
        qint32 getal;
        QString melding;
    } gevallen[] = {
        {tekst(QStringLiteral("-3")), -3, QString()},
        {tekst(QStringLiteral(" 4")), 4, QString()},
        {tekst(QStringLiteral("$ffffffff")), -1, QString()},
        {tekst(QStringLiteral("4 ")), 0, QStringLiteral("De parameter in '4 ' moet een nummer zijn.")},
        {tekst(QString()), 0, QStringLiteral("De parameter in '' ontbreekt.")},
        {getal(9), 9, QString()},
    };
    for (const Geval &g : gevallen) {
        // The log lives in the thread, which all rows share. Without this, value(0) would be the
        // message of an earlier row.
        l.thread.logregels.clear();
        EXPECT_EQ(l.parser.getalUitParameter(g.p, bestand, context), g.getal) << g.melding.toStdString();
        // The log line has text in front of the message, so its end is compared. For a row without
        // a message this check holds for any line, as each string ends with the empty one; the
        // next check is what proves that nothing was logged.
        EXPECT_EQ(l.thread.logregels.value(0).endsWith(g.melding), true) << l.thread.logregels.value(0).toStdString();
        EXPECT_EQ(l.thread.logregels.isEmpty(), g.melding.isEmpty());
    }
}

TEST(SjabloonExpressie, RomeinseGetallen) {
    LossePar l;
    // 1994 goes through the subtractive pairs: M, CM, XC, IV. Zero and negative numbers have no
    // Roman form and give an empty text.
    const std::pair<qint32, const char *> gevallen[] = {{1994, "MCMXCIV"}, {4, "IV"}, {40, "XL"}, {3000, "MMM"},
                                                        {14, "XIV"},      {0, ""},   {-3, ""}};
    for (const auto &[n, cijfer] : gevallen)
        EXPECT_EQ(l.parser.romeinsGetal(n, 0, QStringLiteral("-"), true), QLatin1String(cijfer)) << n;
    // The result depends on how often volgende(3) was called before. After one call the suffix is
    // left out, although 28 is passed; after the second call the same arguments give the suffix
    // too. The order of these lines is therefore part of the test.
    l.parser.volgnummers.volgende(3);
    EXPECT_EQ(l.parser.romeinsGetal(3, 28, QStringLiteral("-"), false), QStringLiteral("III"));
    l.parser.volgnummers.volgende(3);
    // The suffix number is written in letters: 28 is one full alphabet of 26 plus 2, so 'ab', and
    // 26 is still the single letter 'z'. Zero has no letters, but the separator stays, which gives
    // 'III-'.
    EXPECT_EQ(l.parser.romeinsGetal(3, 28, QStringLiteral("-"), false), QStringLiteral("III-ab"));
    EXPECT_EQ(l.parser.romeinsGetal(3, 0, QStringLiteral("-"), false), QStringLiteral("III-"));
    EXPECT_EQ(l.parser.romeinsGetal(3, 26, QStringLiteral("/"), false), QStringLiteral("III/z"));
}

TEST(SjabloonExpressie, Vergelijkingen) {
    // Makes a row that shows the outcome of the condition by the branch that is written. The
    // blanks inside the blocks belong to the output, so the expected texts are ' ja ' and ' nee '
    // with their blanks.
    auto rij = [](const char *expressie, bool waar) {
        return Snipper{QStringLiteral("[?") + QString::fromUtf8(expressie) + QStringLiteral("?]?_BEGI ja _ELSE nee _END"),
                       waar ? QStringLiteral(" ja ") : QStringLiteral(" nee "), {}};
    };
    // Two numbers are compared by value: 10>9 is true and 1000<999 false, though as texts both
    // would turn round. If one side is no number, both are compared as text, so 10>9a fails on '1'
    // against '9'. Blanks count, which makes '1 = 1' unequal, and capitals come before small
    // letters. In the last two rows a condition without a block passes or stops at the text behind
    // the bar.
    controleer({
        rij("1=1", true),
        rij("1 = 1", false),
        rij("10>9", true),
        rij("10>9a", false),
        rij("=5", false),
        rij("abc", true),
        rij("", false),
        rij("B<a", true),
        rij("a<=b", true),
        rij("3!=3", false),
        rij("3!4", true),
        rij("4>=4", true),
        rij("_SURN==Jansen", true),
        rij("[:_SURN:]=Smit", false),
        // A second operator stays in the right side, without its tag: "1" against "1=1".
        rij("1=1=1", false),
        rij("1!1=1", true),
        rij("1000<999", false),
        {QStringLiteral("[?1<2?]|nooit"), QString(), {}},
        {QStringLiteral("[?1>2?]|anders"), QStringLiteral("anders"), {}},
    });
}

TEST(SjabloonExpressie, Rekenen) {
    // Arithmetic stays within 32 bits and wraps: 2147483647 + 1 becomes -2147483648, which also
    // has no positive counterpart, so its absolute value is itself. Division cuts towards zero: -7
    // by 2 is -3, rest -1. A division by zero is logged and leaves the variable as it was. An
    // unknown divisor is read as 0 and so logs two errors. With three parameters the first one
    // just receives the result: _VARSUB(a,10,3) is 7, whatever a held.
    controleer({
        {QStringLiteral("_VARDEF(a,2147483647)_VARADD(a,1)_VAROUT(a)"), QStringLiteral("-2147483648"), {}},
        {QStringLiteral("_VARDEF(a,-7)_VARDIV(a,2)_VAROUT(a) _VARDEF(b,-7)_VARMOD(b,2)_VAROUT(b)"),
         QStringLiteral("-3 -1"), {}},
        {QStringLiteral("_VARDEF(a,-2147483648)_VARDIV(a,-1)_VAROUT(a) _VARDEF(b,-2147483648)_VARMOD(b,-1)_VAROUT(b,\"nul\")"),
         QStringLiteral("-2147483648 nul"), {}},
        {QStringLiteral("_VARDEF(a,9)_VARDIV(a,0)_VAROUT(a)"), QStringLiteral("9"), {fout(QStringLiteral("Delen door 0"))}},
        {QStringLiteral("_VARDEF(a,9)_VARMOD(a,b)_VAROUT(a)"), QStringLiteral("9"),
         {fout(QStringLiteral("De parameter in 'b' moet een nummer zijn.")), fout(QStringLiteral("Delen door 0"))}},
        {QStringLiteral("_VARDEF(a,40)_VARSUB(a,10,3)_VAROUT(a) _VARMUL(a,a)_VAROUT(a) _VARMIN(a,-2)_VAROUT(a) "
                        "_VARMAX(a,5,6)_VAROUT(a)"),
         QStringLiteral("7 49 -2 6"), {}},
        {QStringLiteral("_VARDEF(a,999)_VAROUT(a) _VARADD(a,1)_VAROUT(a) _VARADD(a,2147482647)_VAROUT(a)"),
         QStringLiteral("999 1000 2147483647"), {}},
        {QStringLiteral("_VARDEF(a,-4)_VARABS(a)_VAROUT(a) _VARABS(a,-9)_VAROUT(a) _VARIN(a,-2147483648)_VARABS(a)_VAROUT(a)"),
         QStringLiteral("4 9 -2147483648"), {}},
    });
}

TEST(SjabloonExpressie, Variabelen) {
    // A quoted list is indexed by the value from 0: 2 picks 'z' from 'x;y;z;w' and 'b' from
    // 'a;;b', and past the end of 'a;b' the number itself is written. _VARDEF without a value
    // keeps an existing value, with one it replaces it. _VARCLRALL empties the values but keeps
    // the names, so _VAREXIS still gives 1. Names differ by case. A line with nothing but commands
    // leaves no empty line behind.
    controleer({
        {QStringLiteral("_VARADD(x,1)_VAREXIS(x,\"nee;ja\")"), QStringLiteral("nee"),
         {fout(QStringLiteral("Variabele 'x' onbekend."))}},
        {QStringLiteral("_VARDEF(x,3)_VARDEF(x)_VAROUT(x) _VARDEF(x,5)_VAROUT(x)"), QStringLiteral("3 5"), {}},
        {QStringLiteral("_VARDEF(a,1)_VARDEF(b,2)_VARCLRALL[_VAROUT(a)][_VAREXIS(a)_VAREXIS(b)]"),
         QStringLiteral("[][11]"), {}},
        {QStringLiteral("_VARDEF(n)[_VAROUT(n)] _VARIN(n,-4)_VAROUT(n)"), QStringLiteral("[] -4"), {}},
        {QStringLiteral("_VARDEF(n,1)_VAROUT(n,\"nul;een;twee\") _VAROUT(n,5)"), QStringLiteral("een 1"), {}},
        {QStringLiteral("_VARDEF(n,2)_VAROUT(n,\"nul;een;twee\") _VAROUT(n,\"a;b\") _VAROUT(n,\"a;;b\") "
                        "_VAROUT(n,\"x;y;z;w\")"),
         QStringLiteral("twee 2 b z"), {}},
        {QStringLiteral("_VARDEF(Teller,1)_VARDEF(teller,2)_VAROUT(Teller)_VAROUT(teller)"), QStringLiteral("12"), {}},
        {QStringLiteral("_VAROUT(weg)|leeg"), QStringLiteral("leeg"), {fout(QStringLiteral("Variabele 'weg' onbekend."))}},
        {QStringLiteral("_VARIN(weg,1)_VARDEL(weg)"), QString(),
         {fout(QStringLiteral("Variabele 'weg' onbekend.")),
          QStringLiteral("Waarschuwing - t.ksj [1]: Variabele 'weg' bestaat niet")}},
        {QStringLiteral("_VARDEF(d)_VARDEL(d)_VAREXIS(d,\"weg;er\")"), QStringLiteral("weg"), {}},
        {QStringLiteral("_VARDEF(a,4)\n_VARADD(a,1)\n_VAROUT(a)\n"), QStringLiteral("5\n"), {}},
        {QStringLiteral("_VARDEF(v,3)[?_VAROUT(v)>2?]?_BEGI groot _END"), QStringLiteral(" groot "), {}},
        // A name read over and over is remembered with its number's place: a name removed and made
        // again, in a loop that reads the same texts each time, has the new number.
        {QStringLiteral("_VARDEF(i)_LOOPBEGI[##]_VARADD(i,1)_VARDEF(w)_VARIN(w,i)_VAROUT(w)_VARDEL(w)"
                        "[?_VAROUT(i)>2?]?_BEGI[##]_BRK[##]_END[##]_LOOPEND _VAREXIS(w,\"weg;er\")"),
         QStringLiteral("123 weg"), {}},
    });
    // More names than are remembered at once each keep their own number.
    QString veel, verwacht;
    // All 300 names are defined before the first one is read. If each were read right after its
    // definition, the test would not show that early names are still found after many later ones.
    for (int n = 0; n < 300; ++n)
        veel += QStringLiteral("_VARDEF(v%1,%1)").arg(n);
    for (int n = 0; n < 300; n += 7) {
        // One arg call fills both places of %1. For n = 7 this adds 1 to v7 and writes '8 ', so a
        // mix-up between two names shows up as a wrong number in the list.
        veel += QStringLiteral("_VARADD(v%1,1)_VAROUT(v%1) ").arg(n);
        verwacht += QString::number(n + 1) + u' ';
    }
    controleer({{veel, verwacht, {}}});
}

TEST(SjabloonExpressie, VariabeleUitBibliotheekInFunctie) {
    Boom b;
    TijdelijkeMap map;
    // Variables are shared in both directions: 'tel' in the library raises totaal, which the main
    // template defines, and 'maak' defines uitbieb, which the main template reads after the call.
    // The library stands in the same folder as the template that names it without its extension.
    nsSjabloonProef::schrijf(map.pad("bieb.ksjl"),
                             QStringLiteral("_FUNCBEGI(\"tel\")_VARADD(totaal,1)_FUNCEND\n"
                                            "_FUNCBEGI(\"maak\")_VARDEF(uitbieb,5)_FUNCEND\n"));
    nsSjabloonProef::schrijf(map.pad("t.ksj"),
                             QStringLiteral("_USES(\"bieb\")?_BEGI _END _VARDEF(totaal)tel tel _VAROUT(totaal) maak "
                                            "_VAROUT(uitbieb)\n"));
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.man);
    EXPECT_EQ(u.fouten, 0) << u.uitvoer.toStdString();
    // The blocks and calls leave blanks and line ends in the output. simplified takes them away,
    // so the check rests on the two values: two calls of 'tel' and the 5 from 'maak'.
    EXPECT_EQ(u.uitvoer.simplified().toStdString(), "2 5");
}

TEST(SjabloonExpressie, Filters) {
    // A dot belongs to the text unless a filter follows it, so '_SURN. einde' keeps its dot. In
    // _SUBS positions start at 1 and 0 is the last character. _FILL pads behind the text if the
    // width comes first and before it if the filler comes first; it uses the first character of
    // the filler, or a blank if that is empty. _ROMA and the ancestor filters leave text that is
    // no number unchanged.
    controleer({
        {QStringLiteral("_SURN. einde"), QStringLiteral("Jansen. einde"), {}},
        {QStringLiteral("_SURN._UPPE. x"), QStringLiteral("JANSEN. x"), {}},
        {QStringLiteral("_SURN._UPPE.nl _SURN._UPPE._LOWE._LEN"), QStringLiteral("JANSEN.nl 6"), {}},
        {QStringLiteral("[&Jansen&]._SUBS(2) [&Jansen&]._SUBS(2,3) [&Jansen&]._SUBS(0) <[&Jansen&]._SUBS(4,2)>"),
         QStringLiteral("ansen an n <>"), {}},
        // A text where a number belongs is refused before the run.
        {QStringLiteral("[&Jansen&]._SUBS(\"2\") [&Jansen&]._SUBS(3,99)"), QString(),
         {fout(QStringLiteral(" De eerste parameter in _SUBS '2'  moet een nummer zijn."))}},
        {QStringLiteral("[&Jansen&]._SUBS(3,99)"), QStringLiteral("nsen"), {}},
        {QStringLiteral("<[&ab&]._FILL(6,\" \")><[&ab&]._FILL(\" \",6)><[&ab&]._FILL(1,\" \")><[&ab&]._FILL(4,\"\")>"
                        "<[&ab&]._FILL(\"*-\",4)>"),
         QStringLiteral("<ab    ><    ab><a><ab  ><**ab>"), {}},
        {QStringLiteral("[&ab&]._FILL(\"x\",\"y\")"), QString(),
         {fout(QStringLiteral("_FILL: de tweede parameter moet een nummer zijn."))}},
        // A width beyond any report line is refused, not filled.
        {QStringLiteral("<[&ab&]._FILL(2147483647,\" \")><[&ab&]._FILL(\" \",65536)>[&ab&]._FILL(65535,\"x\")._LEN"),
         QStringLiteral("<ab><ab>65535"),
         {fout(QStringLiteral("Onjuiste parameters in_FILL ")), fout(QStringLiteral("Onjuiste parameters in_FILL "))}},
        {QStringLiteral("[&Jansen&]._POS(\"se\") [&Pieter&]._POS(\"se\") [&&]._LEN"), QStringLiteral("4 0 0"), {}},
        {QStringLiteral("[&14&]._ROMA [&0&]._ROMA [&abc&]._ROMA <[&&]._ROMA> [&2147483647&]._ROMA"),
         QStringLiteral("XIV 0 abc <> 2147483647"), {}},
        {QStringLiteral("[&5&]._ASCEFATH [&5&]._ASCEMOTH [&11&]._ASCECHIL [&1&]._ASCECHIL [&x1&]._ASCEFATH"),
         QStringLiteral("10 11 5 0 x1"), {}},
        {QStringLiteral("[&12345678901234567890123456789012345678901&]._ASCEMOTH._ASCECHIL"),
         QStringLiteral("12345678901234567890123456789012345678901"), {}},
        {QStringLiteral("[&Jan de Vriès (1)&]._PATH"), QStringLiteral("jan_de_vri_s__1_"), {}},
        {QStringLiteral("[&Jan Pieter&]._ABBR [&Jan, Pieter&]._ABBR [&Jan&]._ABBR"),
         QStringLiteral("J.P. Jan, Pieter J."), {}},
        {QStringLiteral("[& Jan  ,  Piet &]._SPAC"), QStringLiteral("Jan, Piet"), {}},
        {QStringLiteral("[&a\"b\\c&]._QUOT"), QStringLiteral("a\\\"b\\\\c"), {}},
        {QStringLiteral("_FILEMODE(\"html\")_SURN._UPPE._SUBS(1,3)"), QStringLiteral("JAN"), {}},
        {QStringLiteral("_UPPE"), QString(),
         {QStringLiteral("Waarschuwing - t.ksj [1]: _UPPE kan niet zelfstandig gebruikt worden.")}},
    });
}

TEST(SjabloonExpressie, TekstroutinesEnVoorouderNummers) {
    using namespace nsSjabloonParserHelper;
    // White space shrinks to one blank, and the blank before a comma or full stop goes too.
    // initialen leaves a text alone if it already holds a full stop, or if it is a single small
    // letter.
    EXPECT_EQ(schoonSpaties(QStringLiteral("Jan  ,  Piet")), QStringLiteral("Jan, Piet"));
    EXPECT_EQ(schoonSpaties(QStringLiteral(" a\t\n b .")), QStringLiteral("a b."));
    EXPECT_EQ(initialen(QStringLiteral("Jan Pieter")), QStringLiteral("J.P."));
    EXPECT_EQ(initialen(QStringLiteral("J. Pieter")), QStringLiteral("J. Pieter"));
    EXPECT_EQ(initialen(QStringLiteral("x")), QStringLiteral("x"));
    // Positions start at 1 and include both ends. Zero and below count back from the last
    // character: in 'abcdef' 0 is place 6 and -2 is place 4, which gives 'def'. A start that falls
    // before the text moves to its first character, so -9 to 2 gives 'ab'. White space around the
    // text is removed before counting, and a start behind the end gives an empty text.
    const std::tuple<qint32, qint32, const char *, const char *> delen[] = {
        {2, 4, "abcdef", "bcd"}, {-2, 0, "abcdef", "def"}, {2, 4, " abcdef ", "bcd"}, {9, 12, "abc", ""},
        {5, 3, "abcdef", ""},    {-9, 2, "abc", "ab"}};
    for (const auto &[eerste, laatste, in, uit] : delen) {
        QString t = QString::fromUtf8(in);
        deeltekst(eerste, laatste, t);
        EXPECT_EQ(t, QString::fromUtf8(uit)) << in << " " << eerste << " " << laatste;
    }
    QString naam = QStringLiteral("Jan de Vries (1)");
    // The name is changed in place and the result, 16, equals its length. Each blank or bracket
    // becomes one underscore, so the length does not change, and the capitals become small
    // letters.
    EXPECT_EQ(bestandsnaamVeilig(naam), 16);
    EXPECT_EQ(naam, QStringLiteral("jan_de_vries__1_"));
    EXPECT_EQ(telwoord(1), QStringLiteral("één"));
    EXPECT_EQ(telwoord(8), QStringLiteral("acht"));
    // Both word lists are short: telwoord has words up to 8 and rangtelwoord up to 6, and the next
    // number gives an empty text. A caller has to have another form ready for larger numbers.
    EXPECT_EQ(telwoord(9), QString());
    EXPECT_EQ(rangtelwoord(6), QStringLiteral("zesde"));
    EXPECT_EQ(rangtelwoord(7), QString());
    EXPECT_TRUE(buitenRangtelwoorden(0));
    EXPECT_FALSE(buitenRangtelwoorden(3));
    EXPECT_EQ(parametersoortNaam(5), QStringLiteral("nummer of token"));
    EXPECT_EQ(parametersoortNaam(6), QStringLiteral("onbekend"));
    EXPECT_EQ(resultaatsoortNaam(8), QStringLiteral("start blok met selectie"));
    // An unknown kind is named with its number, while kind 13 is known and has an empty name. An
    // empty result therefore does not mean that the kind is unknown.
    EXPECT_EQ(resultaatsoortNaam(99), QStringLiteral("onbekend 99"));
    EXPECT_EQ(resultaatsoortNaam(13), QString());

    // Ancestor numbers are calculated as strings of decimal digits, so their length is not bound
    // to an integer type. A father is twice the number, a mother one more, and halving drops the
    // rest, which leads both back to the child: 10 and 11 give 5.
    EXPECT_EQ(halveerNummer(QStringLiteral("10")), QStringLiteral("5"));
    EXPECT_EQ(halveerNummer(QStringLiteral("3")), QStringLiteral("1"));
    EXPECT_EQ(halveerNummer(QStringLiteral("1")), QStringLiteral("0"));
    EXPECT_EQ(verdubbelNummer(QStringLiteral("5")), QStringLiteral("10"));
    EXPECT_EQ(verdubbelNummerPlusEen(QStringLiteral("49")), QStringLiteral("99"));
    EXPECT_EQ(verdubbelNummerPlusEen(QStringLiteral("99")), QStringLiteral("199"));
    EXPECT_EQ(verdubbelNummer(QString()), QString());
    // An empty number counts as zero when one is added, but doubling alone keeps it empty.
    EXPECT_EQ(verdubbelNummerPlusEen(QString()), QStringLiteral("1"));
    const QString veertig = QStringLiteral("9876543210987654321098765432109876543210");
    // The carry out of the first digit makes the result one digit longer, 41 instead of 40. The
    // next check takes a first digit of 1, where no carry leaves the number and the length stays
    // at 40.
    EXPECT_EQ(verdubbelNummer(veertig), QStringLiteral("19753086421975308642197530864219753086420"));
    EXPECT_EQ(verdubbelNummer(QStringLiteral("1234567890123456789012345678901234567890")).size(), 40);
    EXPECT_EQ(halveerNummer(verdubbelNummer(veertig)), veertig);
    // Comparison goes by value: as plain texts '100' would come before '99'.
    EXPECT_EQ(vergelijkNummers(QStringLiteral("100"), QStringLiteral("99")), 1);
    EXPECT_EQ(vergelijkNummers(QStringLiteral("12"), QStringLiteral("12")), 0);
    EXPECT_EQ(vergelijkNummers(QStringLiteral("12"), QStringLiteral("13")), -1);
}

TEST(SjabloonExpressie, MateriaalUitTekstBlijftInZijnMap) {
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("media/foto/a.jpg"), QStringLiteral("beeld"));
    nsSjabloonProef::schrijf(map.pad("geheim.txt"), QStringLiteral("geheim"));
    nsSjabloonProef::schrijf(map.pad("alias/b.png"), QStringLiteral("b"));
    QDir().mkpath(map.pad("uit"));
    // Both folders are global settings that other tests in the same program see as well, so the
    // old values are kept for the end of the test.
    const QString oudMateriaal = nsEigenschappen::materiaalmap;
    const QString oudAlias = nsEigenschappen::aliasmappen[1];
    nsEigenschappen::materiaalmap = map.pad("media");
    // Index 1 belongs to the marker $KWENDEL2, so the index is one lower than the number in the
    // marker.
    nsEigenschappen::aliasmappen[1] = map.pad("alias");
    // Five references, of which two may lead to a copy: a.jpg under the material folder and b.png
    // under the alias folder. The second climbs out of the material folder with '..', the third
    // puts the path of geheim.txt behind the marker, and the last has no quotes and names no
    // existing file.
    const QString tekst =
        QStringLiteral("<img src=\"$MATERIAAL\\foto\\a.jpg\"> <img src=\"$MATERIAAL\\..\\geheim.txt\"> "
                       "<img src=\"$MATERIAAL/%1\"> <a href=\"$KWENDEL2\\b.png\"> $MATERIAAL\\zonder")
            .arg(map.pad("geheim.txt"));
    QStringList paden;
    // Collects just the references with the given marker and puts the given prefix in its place,
    // with the backslash turned into a slash: '$KWENDEL2\b.png' becomes '/x/b.png'. The $MATERIAAL
    // references are left out.
    nsSjabloonParserHelper::verzamelMateriaal(tekst, QStringLiteral("$KWENDEL2"), QStringLiteral("/x"), paden);
    EXPECT_EQ(paden, QStringList{QStringLiteral("/x/b.png")});
    nsSjabloonParserHelper::kopieerMateriaalUitTekst(tekst, map.pad("uit"));
    // entryList sorts by name, so the order is fixed. The list is complete, which also shows that
    // geheim.txt was not copied under its own name or another.
    EXPECT_EQ(QDir(map.pad("uit")).entryList(QDir::Files), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.png")}));
    // A copy already there stays untouched.
    nsSjabloonProef::schrijf(map.pad("uit/a.jpg"), QStringLiteral("eigen"));
    nsSjabloonParserHelper::kopieerMateriaalUitTekst(tekst, map.pad("uit"));
    QFile kopie(map.pad("uit/a.jpg"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), QByteArray("eigen"));
    nsEigenschappen::materiaalmap = oudMateriaal;
    nsEigenschappen::aliasmappen[1] = oudAlias;
}

TEST(SjabloonExpressie, LinksAlleenInHtml) {
    // The setting has to be on, or the last call would make no link. Each of the first two calls
    // then misses one other condition: the file type in the first, the number in the second.
    nsInstellingen::PreferencesScreenMain::MarkUrl = true;
    QString notitie = QStringLiteral("zie www.voorbeeld.nl");
    nsSjabloonParserHelper::maakLinksVoorHtml(69, notitie, QStringLiteral("txt"));
    EXPECT_EQ(notitie, QStringLiteral("zie www.voorbeeld.nl"));
    nsSjabloonParserHelper::maakLinksVoorHtml(3, notitie, QStringLiteral("html"));
    EXPECT_EQ(notitie, QStringLiteral("zie www.voorbeeld.nl"));
    nsSjabloonParserHelper::maakLinksVoorHtml(69, notitie, QStringLiteral("Htm"));
    EXPECT_TRUE(notitie.contains(QStringLiteral("<a href=\"http://www.voorbeeld.nl\">"))) << notitie.toStdString();
}

TEST(SjabloonExpressie, LussenEnBesturing) {
    // _BRK leaves the loop at once: in the first row the third pass writes '[3]' and the blank
    // before _BRK, and the rest of the block is dropped. It ends the innermost loop, whereas _RETU
    // ends the whole function from within a loop. In the recursive row the third call leaves
    // through _RETU, so there is 'na 2' and 'na 1' but no 'na 3'. _UNICODE keeps 16 bits: 74284 -
    // 65536 = 8748, which is hexadecimal 222C.
    controleer({
        {QStringLiteral("_LOOPBEGI[_NUMB][?_NUMB=3?]?_BEGI _BRK _END _LOOPEND klaar"),
         QStringLiteral("[1] [2] [3]  klaar"), {}},
        {QStringLiteral("_LOOPBEGI[_FIRS]_BRK _LOOPEND"), QStringLiteral("[1]"), {}},
        {QStringLiteral("_LOOPBEGI _LOOPBEGI x _BRK _LOOPEND _VARDEF(n)_VARADD(n,1)[?_VAROUT(n)=2?]?_BEGI _BRK _END "
                        "_LOOPEND _VAROUT(n)"),
         QStringLiteral("  x     x    2"), {}},
        {QStringLiteral("a _FIRS b"), QStringLiteral("a  b"),
         {fout(QStringLiteral("_FIRS kan alleen bij het doorlopen van een set gebruikt worden."))}},
        {QStringLiteral("_NUMB _LAST"), QStringLiteral(" "),
         {fout(QStringLiteral("_NUMB kan alleen bij het doorlopen van een set gebruikt worden.")),
          fout(QStringLiteral("_LAST kan alleen bij het doorlopen van een set gebruikt worden."))}},
        {QStringLiteral("[_AMOU][_LEVL][?_CALLTYPE(\"\")=3?]?_BEGI drie _END"), QStringLiteral("[][] drie "), {}},
        {QStringLiteral("_FUNCBEGI(\"f\")_VARADD(d,1)<_LEVL>[?_VAROUT(d)<3?]?_BEGI f _ELSE _RETU(\"!\") weg _END "
                        "na _LEVL _FUNCEND _VARDEF(d)f"),
         QStringLiteral(" <1> <2> <3> !  na 2   na 1 "), {}},
        {QStringLiteral("_FUNCBEGI(\"g\")voor _RETU(\"7\") _SURN _FUNCEND [g]"), QStringLiteral(" [voor 7]"), {}},
        {QStringLiteral("_FUNCBEGI(\"h\")_LOOPBEGI<_NUMB>[?_NUMB=2?]?_BEGI _RETU(\"r\") _END _LOOPEND weg _FUNCEND "
                        "[h] na"),
         QStringLiteral(" [<1> <2> r] na"), {}},
        {QStringLiteral("_FUNCBEGI(\"h\")_LOOPBEGI<_NUMB>[?_NUMB=2?]?_BEGI _RETU(\"r\") _END _LOOPEND weg _FUNCEND [h] na"),
         QStringLiteral(" [<1> <2> r] na"), {}},
        {QStringLiteral("_UNICODE(8364)_UNICODE(74284)"), QStringLiteral("€\u222C"), {}},
        {QStringLiteral("_SWAPBEGI _NAMEFIRS _SWAPEND"), QStringLiteral(" Jan Pieter "), {}},
        {QStringLiteral("_WARNOFF _UPPE _WARNON _QUOT"), QStringLiteral("   "),
         {QStringLiteral("Waarschuwing - t.ksj [1]: _QUOT kan niet zelfstandig gebruikt worden.")}},
        {QStringLiteral("_PROGRESS(\"x1\")"), QString(), {fout(QStringLiteral("Variabele 'x1' onbekend."))}},
        {QStringLiteral("a[&_FEMA tekst&]b [&_MALE tekst&]"), QStringLiteral("ab 1 tekst"), {}},
    });
}

TEST(SjabloonExpressie, VoortgangDoorHetSjabloon) {
    Boom b;
    TijdelijkeMap map;
    // Writes the text as a template, runs it and hands back the thread, because the counters to
    // check are in the thread and must outlive the run.
    auto draai = [&](const QString &tekst) {
        nsSjabloonProef::schrijf(map.pad("t.ksj"), tekst);
        auto thread = std::make_unique<ClsOpnameRapportThread>();
        nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.man, thread.get());
        return thread;
    };
    // Announcing fewer than 11 steps changes nothing: the block loop keeps stepping every 5000 tokens.
    auto klein = draai(QStringLiteral("_PROGRESS(\"10\")_PROGRESS _PROGRESS"));
    EXPECT_EQ(klein->voortgang, 0);
    QString stappen = QStringLiteral("_PROGRESS(\"200\")\n");
    for (int i = 0; i < 200; ++i)
        stappen += QStringLiteral("_PROGRESS\n");
    // This counter runs on over all templates in the program, so its value depends on the tests
    // that ran before. It has to be read just before the run for the sum below.
    const quint32 voor = sjabloonTokenTeller.load();
    auto groot = draai(stappen);
    // With 200 steps announced, the 200 _PROGRESS commands make 100 steps. One more is expected if
    // the first token brings the counter to a multiple of 5000: from 4999 the term is 1 - 0 = 1,
    // from 5000 it is 1 - 1 = 0.
    EXPECT_EQ(groot->voortgangStappen.load(), 100 + qint32((voor + 1) / 5000 - voor / 5000));
    EXPECT_EQ(groot->voortgang, 0);
}

TEST(SjabloonExpressie, VertalingLooptAlsSjabloontekst) {
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("english.ktr"),
                             QStringLiteral("_LANG(2)\r\n\"geboren\" \"born _SURN\"\r\n\"leeg\" \"\"\r\n"));
    // The table is shared by the whole program once loaded, so it has to be emptied after the
    // rows, or later tests would run with these translations.
    ASSERT_TRUE(ClsVertaaltabel::laad(map.pad("english.ktr"), map.pad("english.utr")));
    // A translation is run as template text, so '_SURN' in it becomes 'Jansen'. Blanks around the
    // key do not count in the search and are not written. A text without a translation comes out
    // as it is, also in html, where '<b>' is not escaped. An empty translation gives nothing, so
    // the text behind the bar is written.
    controleer({
        {QStringLiteral("_TRAN(\" geboren \")/_TRAN(\"onbekend & zo\")/[&_TRAN(\"leeg\")&]|niets/_LANG"),
         QStringLiteral("born Jansen/onbekend & zo/niets/2"), {}},
        {QStringLiteral("_FILEMODE(\"html\")_TRAN(\"a<b>\")"), QStringLiteral("a<b>"), {}},
    });
    ClsVertaaltabel::leeg();
}

TEST(SjabloonExpressie, ProgrammaStamboomSjabloonEnGebruiker) {
    Boom b;
    TijdelijkeMap map;
    // The ampersand is there to show escaping: in html mode the name must come out as '&amp;'. The
    // fax number is not set here, which is why two separators stand next to each other in the
    // expected text.
    nsInstellingen::PreferencesUser::Name = QStringLiteral("Piet & Co");
    nsInstellingen::PreferencesUser::WWW = QStringLiteral("www.piet.nl");
    b.boom.db.stamboomnaam = QStringLiteral("Familie");
    b.boom.db.stamboommap = QStringLiteral("/bomen/familie/");
    // The database keywords read the active database, which is a global pointer. exchange sets it
    // and gives the old one, which is put back right after the run, as this database is a local of
    // the test.
    ClsDatabase *oud = actieveDatabase.exchange(&b.boom.db);
    nsSjabloonProef::schrijf(map.pad("mijn.rapport.ksj"),
                             QStringLiteral("_FILEMODE(\"html\")_USERNAME#_USERURL#_USERFAX#_DBASNAME#_DBASPATH#"
                                            "_SJABNAME#_SJABPATH#_WINDVERS#_CURRVERS#_ININAME#[:_BETAVERS:]"));
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("mijn.rapport.ksj"), b.boom, b.man);
    actieveDatabase.store(oud);
    const qint32 bouw = qint32(ClsVersie::vanProgramma().build);
    // The template name loses just its last extension, so 'mijn.rapport.ksj' gives 'mijn.rapport'.
    // The build number is written as nothing when it is 0, so the expected text has to choose
    // between the two, depending on the program under test.
    EXPECT_EQ(u.uitvoer.toStdString(),
              (QStringLiteral("Piet &amp; Co#www.piet.nl##Familie#/bomen/familie/#mijn.rapport#") + map.pad() +
               QStringLiteral("#Onbekend#") + ClsVersie::vanProgramma().alsWeergave(QStringLiteral("-")) + u'#' +
               QFileInfo(nsInstellingen::profielbestand()).completeBaseName() + u'#' +
               (bouw ? QString::number(bouw) : QString()))
                  .toStdString());
    nsInstellingen::PreferencesUser::Name.clear();
    nsInstellingen::PreferencesUser::WWW.clear();
}

TEST(SjabloonExpressieRapport, TwaalfRegelsMetTotaalRomeinseCijfersEnHoofdletters) {
    Boom b;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("regels.ksjl"), QStringLiteral("_FUNCBEGI(\"regel\")\n"
                                                                    "_VAROUT(n)._ROMA _NAMEFIRS._UPPE _SURN._UPPE\n"
                                                                    "_FUNCEND\n"));
    // The end condition relies on comparison by value: as text, '2' is greater than '12' and the
    // loop would stop in its second pass. By value it stops at 12, after the line for 12 is
    // written, and the total is 12 * 13 / 2 = 78.
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_FILEMODE(\"txt\",\"overwrite\")_USES(\"regels\")?_BEGI\n"
                                                           "_ELSE\nbibliotheek ontbreekt\n_END\n"
                                                           "_VARDEF(n)_VARDEF(totaal)\n"
                                                           "_LOOPBEGI\n"
                                                           "_VARADD(n,1)_VARADD(totaal,n)\n"
                                                           "regel\n"
                                                           "[?_VAROUT(n)>=12?]?_BEGI _BRK _END\n"
                                                           "_LOOPEND\n"
                                                           "Totaal: _VAROUT(totaal)\n"));
    ClsOpnameRapportThread thread;
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.man, &thread);
    ASSERT_EQ(u.status, eRapportStatus::Klaar) << u.uitvoer.toStdString();
    ASSERT_EQ(u.fouten, 0) << u.uitvoer.toStdString();
    const QString uit = map.pad("uit.txt");
    // The output goes through a real file, with the mode that the template itself set in
    // _FILEMODE, so that writing the report is tested along with running it.
    nsSjabloonRapport::schrijfTekstbestand(&thread, ClsRapportOpdracht(), uit, u.uitvoer, u.bestand.modus);
    QFile f(uit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList regels;
    // Empty lines and blanks at the ends are dropped, as commands and blocks leave some behind.
    // The test thus holds the words and their order, not the layout.
    for (const QString &regel : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!regel.trimmed().isEmpty())
            regels << regel.trimmed();
    const char *cijfers[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    QStringList verwacht;
    for (const char *c : cijfers)
        verwacht << QString::fromLatin1(c) + QStringLiteral(" JAN PIETER JANSEN");
    verwacht << QStringLiteral("Totaal: 78");
    EXPECT_EQ(regels.join(u'\n').toStdString(), verwacht.join(u'\n').toStdString());
}

// Cancels the run at its twentieth progress step.
struct AfbrekendeThread : ClsOpnameRapportThread {
    // The base class goes first because it raises the counter that is read next. Testing for
    // exactly 20 sets the flag in one step, and the run has to notice it by itself.
    void stapVoortgang() override {
        ClsOpnameRapportThread::stapVoortgang();
        if (voortgangStappen.load() == 20)
            verzoek->afgebroken = true;
    }
};

TEST(SjabloonExpressie, LusZonderBrkStoptBijAfbreken) {
    Boom b;
    TijdelijkeMap map;
    // The loop has no _BRK, so cancelling is what ends it. The announcement of 100 steps is needed
    // to let _PROGRESS count: fewer than 11 would leave the steps to the block loop.
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_PROGRESS(\"100\")_LOOPBEGI x _PROGRESS _LOOPEND na"));
    AfbrekendeThread thread;
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.man, &thread);
    // Exactly 20 means that no further step was made after the flag was set. The word behind the
    // loop must be absent too, since cancelling ends the whole run and not just the loop.
    EXPECT_EQ(thread.voortgangStappen.load(), 20);
    EXPECT_FALSE(u.uitvoer.contains(QStringLiteral("na"))) << u.uitvoer.toStdString();
}
