// The set keywords run as snippets: definitions, additions, replacement, walks, positions, order.
#include "SjabloonSnipperProef.h"

#include "templates/ClsSjabloonParser.h"
#include "templates/ClsSjabloonSetContainer.h"

namespace {
// Builds the full log line for a warning in t.ksj; `regel` is the template line where it arises.
// The number is filled in before `tekst` is added, so a percent sign in the text is left alone.
QString waarschuwing(const QString &tekst, qint32 regel = 1) {
    return QStringLiteral("Waarschuwing - t.ksj [%1]: ").arg(regel) + tekst;
}
} // namespace

// Each row holds a template, its expected output and the expected messages in order. A zero count
// prints as nothing, so `[]` after `_SETAMOU` means an empty set. The first addition fixes what a
// set holds: `_SETADD("s")` adds the current person, after which the text "x" is refused with the
// message for an undefined set. Defining a set again only warns and keeps its elements.
TEST(SjabloonSetTrefwoorden, DefinitiesEnElementen) {
    // Positions in `_SETIN` count from 1: in a set of two, 0 and 3 fall outside it, "a" at 2 is
    // refused as a duplicate and "c" at 2 replaces "b". A set can't be changed this way inside its
    // own loop, even with another set's loop in between, while a set that is not being walked can.
    // `_SETSIZE` wants an empty set. `_SETCLRALL` empties the sets but leaves them defined;
    // `_SETDEL` removes the definition too.
    controleer({
        {QStringLiteral("_SETDEF(\"s\")_SETADD(\"s\",\"x\")_SETADD(\"s\",\"x\")_SETAMOU(\"s\")"), QStringLiteral("1"), {}},
        {QStringLiteral("_SETDEF(\"s\",_SETDUPL)_SETADD(\"s\",\"x\")_SETADD(\"s\",\"x\")_SETAMOU(\"s\")"),
         QStringLiteral("2"), {}},
        {QStringLiteral("_SETDEF(\"s\")_SETADD(\"s\",12)_SETBEGI(\"s\")<_SETSTRI>_SETEND"), QStringLiteral("<12>"), {}},
        {QStringLiteral("_SETDEF(\"s\")_SETADD(\"s\")_SETADD(\"s\",\"x\")_SETAMOU(\"s\")"), QStringLiteral("1"),
         {fout(QStringLiteral("_SETADD s niet gedefinieerd"))}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")\n_SETDEF(\"s\")_SETAMOU(\"s\")"), QStringLiteral("1"),
         {waarschuwing(QStringLiteral("Set s is al gedefinieerd in bestand t.ksj op regel 1"), 2)}},
        {QStringLiteral("_SETDEF(\"s\",\"a\",\"b\")_SETIN(\"s\",0,\"z\")_SETIN(\"s\",3,\"z\")_SETIN(\"s\",2,\"a\")"
                        "_SETIN(\"s\",2,\"c\")_SETBEGI(\"s\")<_SETSTRI>_SETEND"),
         QStringLiteral("<a><c>"),
         {waarschuwing(QStringLiteral("De gevraagde positie van het element in _SETIN 's' valt buiten het bereik van de set.")),
          waarschuwing(QStringLiteral("De gevraagde positie van het element in _SETIN 's' valt buiten het bereik van de set.")),
          waarschuwing(QStringLiteral("Element in _SETIN 's' is niet gewijzigd: er bestaat al een element met dezelfde waarde."))}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETDEF(\"t\",\"b\")_SETDEF(\"u\",\"c\")_SETBEGI(\"s\")_SETBEGI(\"u\")"
                        "_SETIN(\"s\",1,\"z\")_SETEND _SETIN(\"t\",1,\"y\")_SETEND _SETBEGI(\"t\")<_SETSTRI>_SETEND"),
         QStringLiteral("  <y>"),
         {fout(QStringLiteral("_SETIN 's' kan niet binnen een loop van de eigen set gebruikt worden."))}},
        {QStringLiteral("_SETDEF(\"s\",_SETDUPL)_SETSIZE(\"s\",3,\"a\")_SETAMOU(\"s\")"), QStringLiteral("3"), {}},
        {QStringLiteral("_SETDEF(\"s\")_SETSIZE(\"s\",3,\"a\")_SETAMOU(\"s\")"), QStringLiteral("1"), {}},
        {QStringLiteral("_SETDEF(\"s\",\"x\")_SETSIZE(\"s\",3,\"a\")_SETAMOU(\"s\")"), QStringLiteral("1"),
         {fout(QStringLiteral("Set 's' is niet leeg."))}},
        // A count beyond any table of a report is refused at once, before a single element is made.
        {QStringLiteral("_SETDEF(\"s\",_SETDUPL)_SETSIZE(\"s\",2000000000,\"x\")_SETSIZE(\"s\",1000001)"
                        "[_SETAMOU(\"s\")]"),
         QStringLiteral("[]"),
         {fout(QStringLiteral("Het aantal elementen in _SETSIZE 's' is te groot (ten hoogste 1000000).")),
          fout(QStringLiteral("Het aantal elementen in _SETSIZE 's' is te groot (ten hoogste 1000000)."))}},
        {QStringLiteral("_SETDEF(\"s\")[_SETEXIS(\"s\")][_SETEXIS(\"q\")]"), QStringLiteral("[1][]"), {}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETDEF(\"t\",\"b\")_SETCLRALL[_SETAMOU(\"s\")][_SETAMOU(\"t\")]"
                        "[_SETEXIS(\"t\")]"),
         QStringLiteral("[][][1]"), {}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETSUB(\"s\",\"q\")_SETSUB(\"s\",\"a\")[_SETAMOU(\"s\")]"),
         QStringLiteral("[]"), {waarschuwing(QStringLiteral("Het element bestaat niet in set s"))}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETDEL(\"s\")_SETDEL(\"s\")[_SETEXIS(\"s\")]"), QStringLiteral("[]"),
         {fout(QStringLiteral("_SETDEL s niet gedefinieerd"))}},
        {QStringLiteral("_SETCLR(\"q\")_SETAMOU(\"q\")"), QString(),
         {fout(QStringLiteral("_SETCLR q niet gedefinieerd")), fout(QStringLiteral("_SETAMOU q niet gedefinieerd"))}},
    });
}

// A template that fills set after set to the largest size: the first is filled, every further one
// is refused with a message, so the run's sets together never hold more than the limit.
TEST(SjabloonSetTrefwoorden, SetsizeHeeftEenGrensVoorDeHeleRun) {
    // The limit holds for all sets of one template together. The second row shows how it is
    // counted: the unique set u takes 1 and d takes 999999, which makes exactly 1000000, so the
    // single element for e is one too many. That this row can fill sets at all after the first
    // shows that the count starts anew with each run.
    QString sjabloon, uitvoer;
    QStringList meldingen;
    for (int i = 1; i <= 70; ++i) {
        // `arg` replaces every `%1` in the text, so the definition, the filling and the count all
        // name the same set.
        sjabloon += QStringLiteral("_SETDEF(\"s%1\",_SETDUPL)_SETSIZE(\"s%1\",1000000,\"x\")[_SETAMOU(\"s%1\")]").arg(i);
        // The first set uses up the whole budget. A later one is not filled in part: it stays
        // empty, and its count prints as nothing.
        uitvoer += i == 1 ? QStringLiteral("[1000000]") : QStringLiteral("[]");
        if (i > 1)
            meldingen << fout(QStringLiteral("De set 's%1' is niet gevuld: _SETSIZE maakt in een sjabloon samen ten "
                                             "hoogste 1000000 elementen.").arg(i));
    }
    // A unique set takes one element of the budget, however many it was asked for.
    controleer({
        {sjabloon, uitvoer, meldingen},
        {QStringLiteral("_SETDEF(\"u\")_SETSIZE(\"u\",1000000,\"x\")_SETDEF(\"d\",_SETDUPL)_SETSIZE(\"d\",999999)"
                        "_SETDEF(\"e\",_SETDUPL)_SETSIZE(\"e\",1)[_SETAMOU(\"u\")][_SETAMOU(\"d\")][_SETAMOU(\"e\")]"),
         QStringLiteral("[1][999999][]"),
         {fout(QStringLiteral("De set 'e' is niet gevuld: _SETSIZE maakt in een sjabloon samen ten hoogste 1000000 "
                              "elementen."))}},
    });
}

// Walks go in adding order until a sort changes it, and what is asked by position follows the
// set's present order. With c, a, B sorted without regard to case, B is third by `_SETORDE`
// (adding order) but second by `_SETORDESORT`. A walk over an empty or undefined set leaves out
// its body and keeps the text around it; the undefined one also gives an error.
TEST(SjabloonSetTrefwoorden, DoorlopenOrdenenEnPosities) {
    // `_SETEXP` counts from 1, and from the end for zero and below: in a, b, c position 0 gives c
    // and -1 gives b, while 4 and -3 fall outside and print nothing. `_BRK` ends only the
    // innermost loop. Both truncations keep the named element: cutting what follows b leaves a b,
    // cutting what precedes it leaves b c. An element added during a walk counts in the set
    // afterwards but is not visited by that walk.
    controleer({
        {QStringLiteral("_SETDEF(\"s\")a _SETBEGI(\"s\")x _SETEND b"), QStringLiteral("a  b"), {}},
        {QStringLiteral("a _SETBEGI(\"q\")x _SETEND b"), QStringLiteral("a  b"),
         {fout(QStringLiteral("_SETBEGI q niet gedefinieerd"))}},
        {QStringLiteral("_SETDEF(\"s\",_SETDUPL,\"a\",\"b\",\"c\")[_SETEXP(\"s\",0,_SETSTRI)][_SETEXP(\"s\",-1,_SETSTRI)]"
                        "[_SETEXP(\"s\",4,_SETSTRI)][_SETEXP(\"s\",-3,_SETSTRI)][_SETEXP(\"s\",1,_SETSTRI)]"),
         QStringLiteral("[c][b][][][a]"), {}},
        {QStringLiteral("_SETDEF(\"s\",\"1\",\"2\")_SETDEF(\"t\",\"a\",\"b\")_SETBEGI(\"s\")<_SETSTRI "
                        "_SETBEGI(\"t\")_SETSTRI _BRK _SETEND>_SETEND"),
         QStringLiteral("<1 a ><2 a >"), {}},
        {QStringLiteral("_SETDEF(\"s\",\"c\",\"a\",\"B\")_SETSORT(\"s\",_SORTNOCA)_SETBEGI(\"s\")_SETSTRI _SETEND"),
         QStringLiteral("a B c "), {}},
        {QStringLiteral("_SETDEF(\"s\",\"c\",\"a\",\"B\")_SETREVSORT(\"s\",_SORTNOCA)_SETBEGI(\"s\")_SETSTRI _SETEND"),
         QStringLiteral("c B a "), {}},
        {QStringLiteral("_SETDEF(\"s\",\"c\",\"a\",\"B\")_SETSORT(\"s\",_SORTNOCA,1)_SETBEGI(\"s\")_SETSTRI _SETEND"),
         QStringLiteral("c B a "), {}},
        {QStringLiteral("_SETDEF(\"s\",\"c\",\"a\",\"B\")_SETSORT(\"s\",_SORTNOCA)[_SETORDE(\"s\",\"B\")]"
                        "[_SETORDESORT(\"s\",\"B\")][_SETORDESORT(\"s\",\"q\")]"),
         QStringLiteral("[3][2][]"), {}},
        {QStringLiteral("_SETDEF(\"s\",\"x\",\"y\")_SETBEGI(\"s\")_NUMB/_AMOU[_FIRS][_LAST] _SETEND"),
         QStringLiteral("1/2[1][] 2/2[][1] "), {}},
        {QStringLiteral("_SETDEF(\"s\",\"a\",\"b\",\"c\")_SETSORT(\"s\",_SORTCASE)_SETTRUNNEXT(\"s\",\"b\")"
                        "_SETBEGI(\"s\")_SETSTRI _SETEND"),
         QStringLiteral("a b "), {}},
        {QStringLiteral("_SETDEF(\"s\",\"a\",\"b\",\"c\")_SETSORT(\"s\",_SORTCASE)_SETTRUNPREV(\"s\",\"b\")"
                        "_SETBEGI(\"s\")_SETSTRI _SETEND"),
         QStringLiteral("b c "), {}},
        {QStringLiteral("_SETTRUNPREV(\"q\",\"b\")_SETORDE(\"q\",\"b\")_SETSORT(\"q\",_SORTCASE)"), QString(),
         {fout(QStringLiteral("_SETTRUNPREV q niet gedefinieerd")), fout(QStringLiteral("_SETORDE q niet gedefinieerd")),
          fout(QStringLiteral("_SETSORT q niet gedefinieerd"))}},
        {QStringLiteral("_SETDEF(\"p\")_SETADD(\"p\")_SETBEGI(\"p\")<_NAMEFIRS _NUMB>_SETEND[_SETEXP(\"p\",1,_SURN)]"),
         QStringLiteral("<Jan Pieter 1>[Jansen]"), {}},
        {QStringLiteral("_SETDEF(\"n\")_SETADD(\"n\",\"Zwolle\")_SETADD(\"n\",[:_SURN:])_SETADD(\"n\",\"Zwolle\")"
                        "_SETADD(\"n\",\"amersfoort\")_SETSORT(\"n\",_SORTNOCA)_SETBEGI(\"n\")_SETSTRI;_SETEND "
                        "_SETAMOU(\"n\")/_SETEXP(\"n\",2,_SETSTRI)"),
         QStringLiteral("amersfoort;Jansen;Zwolle; 3/Jansen"), {}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETBEGI(\"s\")_SETADD(\"s\",\"b\")<_SETSTRI>_SETEND _SETAMOU(\"s\")"),
         QStringLiteral("<a> 2"), {}},
    });
}

// Sets, dialogs and tab dialogs live in three separate containers, and a name counts as existing
// when one of them has it. `sets` stays empty here, so "d" and "t" can be found only through the
// other two.
TEST(SjabloonSetTrefwoorden, BestaatOokAlsDialoog) {
    ClsSjabloonSetContainer sets, dialogen, tabbladen;
    ClsSjabloonBlokContext context;
    // The context holds plain pointers to the containers, which therefore have to outlive its use.
    context.sets = &sets;
    context.dialoogSets = &dialogen;
    context.tabDialogen = &tabbladen;
    ClsSjabloonSetPositie p;
    dialogen.maakDialoogset("d", p, 1, "a", "b", 0);
    tabbladen.maakTabbladset("t", p, "a", 0);
    EXPECT_TRUE(ClsSjabloonParser::bestaatSet(context, "d"));
    EXPECT_TRUE(ClsSjabloonParser::bestaatSet(context, "t"));
    // "s" is in none of the three, which shows that having the containers is not enough: the name
    // itself has to match.
    EXPECT_FALSE(ClsSjabloonParser::bestaatSet(context, "s"));
}
