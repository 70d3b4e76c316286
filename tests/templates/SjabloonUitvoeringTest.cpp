// Running templates: name keywords, the block loop, alternatives, conditionals, parameters, user
// functions, escaping and the run's messages.
#include "templates/ClsSjabloonParser.h"

#include "support/ClsSjabloonProef.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonPersoonData.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A tree with a man, a woman and a person of unknown sex.
struct Boom {
    Boom() {
        man = boom.persoon({QStringLiteral("Jan Pieter"), QStringLiteral("Jansen"), QStringLiteral("van"),
                            QStringLiteral("Jaap")},
                           [this](ClsPersoonRecord &r) {
                               r.geslacht = 1;
                               // The code text itself is kept in the tree's table of codes, and
                               // the record gets what the helper returns for it. That is why this
                               // function needs the tree and captures the fixture.
                               r.code = ClsTestStamboom::tekst(boom.db.codes, QStringLiteral("C7"));
                           });
        // The surname holds "&", "<" and ">" on purpose: the test of the file kinds needs
        // characters that HTML and XML must escape. She has no nickname, so _NAME has to fall back
        // on the first name.
        vrouw = boom.persoon({QStringLiteral("Anna"), QStringLiteral("Smit & <Zn>")}, [](ClsPersoonRecord &r) {
            r.geslacht = 0;
        });
        // No sex is set, so the record keeps its default, which the keywords show as unknown. The
        // apostrophe in the surname is needed for the HTML test.
        onbekend = boom.persoon({QStringLiteral("Kim"), QStringLiteral("O'Neil")});
    }
    // Person 0 stands for the man, so a test that does not care about the person can leave it out.
    ClsSjabloonUitkomst draai(const QString &tekst, quint32 persoon = 0) {
        return nsSjabloonProef::draai(tekst, boom, persoon ? persoon : man);
    }
    ClsTestStamboom boom;
    quint32 man = 0, vrouw = 0, onbekend = 0;
};

struct Geval {
    QString sjabloon, uitvoer;
};

// Compares the whole output. The messages of a run are written into the output too, so an
// unexpected warning or error makes a case fail even though only the text is given. The cases
// share one tree, but each is a run of its own.
void controleer(Boom &b, std::initializer_list<Geval> gevallen, quint32 persoon = 0) {
    for (const Geval &g : gevallen) {
        const ClsSjabloonUitkomst u = b.draai(g.sjabloon, persoon);
        EXPECT_EQ(u.uitvoer, g.uitvoer) << g.sjabloon.toStdString();
    }
}
} // namespace

TEST(SjabloonUitvoering, NaamTrefwoorden) {
    Boom b;
    // _NAME gives the nickname "Jaap" where there is one and not the first names. The last case
    // shows both tests for a man: _MALE writes 1 and _FEMA writes nothing, which is what makes
    // them usable in conditions and alternatives.
    controleer(b, {
                      {QStringLiteral("_NAMEFIRS _NAMEPREF _SURN"), QStringLiteral("Jan Pieter van Jansen")},
                      {QStringLiteral("_NAME/_NAMENICK/_CODE"), QStringLiteral("Jaap/Jaap/C7")},
                      {QStringLiteral("_CODEINTE"), QString::number(b.man)},
                      {QStringLiteral("_SEX _SEX(\"man;vrouw\") [:_MALE:][:_FEMA:]"), QStringLiteral("M man 1")},
                  });
    controleer(b, {{QStringLiteral("_SEX _SEX(\"man;vrouw\") _NAME"), QStringLiteral("V vrouw Anna")}}, b.vrouw);
    // The list "man;vrouw" has its first choice for a man and its second for a woman. An unknown
    // sex has no choice in it, and the keyword then writes 2.
    controleer(b, {{QStringLiteral("_SEX _SEX(\"man;vrouw\") _SEXUN"), QStringLiteral("? 2 1")}}, b.onbekend);
}

TEST(SjabloonUitvoering, BlokkenEnAlternatieven) {
    Boom b;
    // "[&" and "&]" drop all they hold, plain text included, once a keyword in them is empty; "[:"
    // and ":]" keep the rest. A "|" counts right after a keyword, even past a space. In the eighth
    // case _SURN has a value, so _NAME is skipped, but only the keyword: its ("x") stays as text.
    // The next "|" then follows text and is written as it stands. A "?" after a space is text too.
    // Indents at the start of a line vanish, and ":." drops the rest of its line with the line
    // end.
    controleer(b, {
                      {QString(), QString()},
                      {QStringLiteral("[&(_SURN)&]"), QStringLiteral("(Jansen)")},
                      {QStringLiteral("[&(_NAMEPREF _SURN)&]"), QStringLiteral("(van Jansen)")},
                      {QStringLiteral("a[&(_FEMA _SURN)&]b"), QStringLiteral("ab")},
                      {QStringLiteral("[&_FEMA _SURN&]|geen"), QStringLiteral("geen")},
                      {QStringLiteral("[:_FEMA _SURN:]"), QStringLiteral(" Jansen")},
                      {QStringLiteral("_FEMA|_SURN"), QStringLiteral("Jansen")},
                      {QStringLiteral("_SURN | _NAME(\"x\") |_CODE."), QStringLiteral("Jansen(\"x\") |C7.")},
                      {QStringLiteral("_SURN ?x"), QStringLiteral("Jansen ?x")},
                      {QStringLiteral("x\n  _SURN\n   y"), QStringLiteral("x\nJansen\ny")},
                      {QStringLiteral("[# weg #]a:. weg\n  b"), QStringLiteral("ab")},
                  });
}

TEST(SjabloonUitvoering, Voorwaarden) {
    Boom b;
    // The spaces inside a branch are kept, hence " man !". A line end right after _BEGI or _END is
    // dropped: the multi-line case gives "man", one line end and "klaar", and a branch not taken
    // leaves no blank line. In the nested case the outer test fails, and the _ELSE and _END of the
    // inner block must be skipped as a pair; else "c" or "d" would appear instead of " e ".
    controleer(b, {
                      {QStringLiteral("_MALE?_BEGI man _ELSE vrouw _END!"), QStringLiteral(" man !")},
                      {QStringLiteral("_FEMA?_BEGI man _ELSE vrouw _END!"), QStringLiteral(" vrouw !")},
                      {QStringLiteral("_FEMA?_BEGI\n  man\n_END\nklaar"), QStringLiteral("klaar")},
                      {QStringLiteral("_MALE?_BEGI\n  man\n_END\nklaar"), QStringLiteral("man\nklaar")},
                      {QStringLiteral("_FEMA?_BEGI a _MALE?_BEGI b _ELSE c _END d _ELSE e _END"), QStringLiteral(" e ")},
                      {QStringLiteral("[:_MALE:]?_BEGI ja _END"), QStringLiteral(" ja ")},
                  });
}

TEST(SjabloonUitvoering, VoorwaardeMeldingen) {
    Boom b;
    nsInstellingen::Mystery::TreatParserErrorAsWarning = true; // the run goes on past pre-pass errors
    struct Melding {
        // Two texts for a missing end: a branch that is taken runs on and needs _END, while one
        // that is skipped may stop at _ELSE as well.
        QString sjabloon, regel;
    } gevallen[] = {
        {QStringLiteral("_MALE?_SURN x _END"), QStringLiteral("Fout - t.ksj [1]: _BEGI verwacht")},
        {QStringLiteral("_MALE?_BEGI x"), QStringLiteral("Fout - t.ksj [1]: _END verwacht")},
        {QStringLiteral("_FEMA?_BEGI x"), QStringLiteral("Fout - t.ksj [1]: _ELSE of _END verwacht")},
    };
    for (const Melding &g : gevallen) {
        const ClsSjabloonUitkomst u = b.draai(g.sjabloon);
        // Looks for the line anywhere in the output, because the messages of the pre-pass and the
        // text written before the error stand there too.
        EXPECT_TRUE(u.uitvoer.contains(g.regel)) << g.sjabloon.toStdString() << "\n" << u.uitvoer.toStdString();
        EXPECT_EQ(u.status, eRapportStatus::Klaar);
    }
    // The setting is shared by all tests in the program; left on, it would let templates with
    // errors run in the tests that expect a refusal.
    nsInstellingen::Mystery::TreatParserErrorAsWarning = false;
}

TEST(SjabloonUitvoering, ParametersEnFuncties) {
    Boom b;
    // _FILENAME with a parameter stores it and without one writes it, so the pair shows how a
    // parameter was read: quotes keep brackets, commas and line ends, and a bare word is text.
    // "\;" is a semicolon inside a choice, so "a\;b;c" has the choices "a;b" and "c". In a
    // function the parameter names are replaced in the body: "hoe wie!" called with "Jan" and 3
    // gives "3 Jan!". A keyword passed on to _FILENAME arrives without text, hence "<>". A body of
    // blanks only counts as empty and lets the alternative through.
    controleer(b, {
                      {QStringLiteral("_FILENAME( \"a(b),\nc\" )_FILENAME"), QStringLiteral("a(b),\nc")},
                      {QStringLiteral("_FILENAME(woord)_FILENAME"), QStringLiteral("woord")},
                      {QStringLiteral("_SEX(\"a\\;b;c\")"), QStringLiteral("a;b")},
                      {QStringLiteral("_FUNCBEGI(\"groet\",\"wie\",\"hoe\")\nhoe wie!\n_FUNCEND\ngroet(\"Jan\", 3)"),
                       QStringLiteral("3 Jan!\n")},
                      {QStringLiteral("_FUNCBEGI(\"f\",\"p\")_FILENAME(p)<_FILENAME>_FUNCEND f(\"Piet\")f(_SURN)"),
                       QStringLiteral(" <Piet><>")},
                      {QStringLiteral("_FUNCBEGI(\"leeg\") \t _FUNCEND[&leeg&]|niets"), QStringLiteral("niets")},
                      {QStringLiteral("_FUNCBEGI(\"naam\")_SURN _FUNCEND naam naam"), QStringLiteral(" Jansen  Jansen ")},
                      // One call inside a function, read once for each call of that function: its
                      // argument is the caller's value each time.
                      {QStringLiteral("_FUNCBEGI(\"in\",\"w\",\"n\")<_FILENAME(w)_FILENAME n>_FUNCEND "
                                      "_FUNCBEGI(\"uit\",\"v\")in(v, 7)_FUNCEND uit(\"a\")uit(\"b\")uit(_SURN)"),
                       QStringLiteral("  <a 7><b 7>< 7>")},
                  });
}

TEST(SjabloonUitvoering, OnbekendeEnLosseTrefwoordenWaarschuwen) {
    Boom b;
    const ClsSjabloonUitkomst u = b.draai(QStringLiteral("_BIRR\n_QUOT"));
    EXPECT_EQ(u.logregels, (QStringList{QStringLiteral("Waarschuwing - t.ksj [1]: _BIRR is niet geïmplementeerd."),
                                        QString(),
                                        QStringLiteral("Waarschuwing - t.ksj [2]: _QUOT kan niet zelfstandig gebruikt worden."),
                                        QString()}));
    EXPECT_EQ(u.status, eRapportStatus::Klaar);
}

TEST(SjabloonUitvoering, UitvoerVolgensBestandssoort) {
    Boom b;
    // The kind may be given with leading dots: "..html" reads back as "html". HTML uses named
    // entities where XML uses numbers, and plain text is left alone.
    controleer(b, {{QStringLiteral("_FILEMODE(\"..html\")_SURN _FILEMODE"), QStringLiteral("Smit &amp; &lt;Zn&gt; html")},
                   {QStringLiteral("_FILEMODE(\"xml\")_SURN"), QStringLiteral("Smit &#38; &#60;Zn&#62;")},
                   {QStringLiteral("_FILEMODE(\"txt\")_SURN"), QStringLiteral("Smit & <Zn>")}},
               b.vrouw);
    // The kind is also known in capitals, and the apostrophe becomes a typographic one in HTML.
    controleer(b, {{QStringLiteral("_FILEMODE(\"HTM\")_SURN"), QStringLiteral("O&rsquo;Neil")}}, b.onbekend);
    struct Omzetting {
        QString soort, in, uit;
    } gevallen[] = {
        {QStringLiteral("HTML"), QStringLiteral("a<b\r\n~\u00A9\u00AE"), QStringLiteral("a&lt;b<br />&#126;&copy;\u00AE")},
        {QStringLiteral("html"), QStringLiteral("x<nt><b>vet</b><script>kwaad()</script></Nt>&"),
         QStringLiteral("x<b>vet</b>&amp;")},
        {QStringLiteral("rtf"), QStringLiteral("a\r\nb<NT>\r\n</NT>"), QStringLiteral("a\\par\nb\r\n")},
        {QStringLiteral("RTF"), QStringLiteral("}{\\b x}<nt>{\\field}\\</nt>\n"),
         QStringLiteral("\\}\\{\\\\b x\\}\\{\\\\field\\}\\\\\\par\n")},
        {QStringLiteral("XML"), QStringLiteral("<NT>\"&\"</NT>\n"), QStringLiteral("&#34;&#38;&#34;&#60;br/&#62;")},
        {QStringLiteral("TXT"), QStringLiteral("<NT>&</NT>"), QStringLiteral("<NT>&</NT>")},
    };
    for (const Omzetting &g : gevallen) {
        // The conversion changes its argument in place, so it gets a copy. In HTML, markup between
        // the "<NT>" tags passes as it is, but a script element goes with its content. In RTF a
        // line end becomes "\par" outside the tags and stays a plain line end inside them, while
        // braces and backslashes are escaped in both places. XML drops the tags and escapes what
        // they hold; plain text keeps even the tags.
        QString t = g.in;
        ClsSjabloonParser::zetOmNaarBestandsmodus(t, g.soort);
        EXPECT_EQ(t, g.uit) << g.in.toStdString();
    }
    // The names are recognised whether or not they start with a capital.
    EXPECT_EQ(ClsSjabloonParser::openmodusVanTekst(QStringLiteral("Overwrite")), 1);
    EXPECT_EQ(ClsSjabloonParser::openmodusVanTekst(QStringLiteral("append")), 3);
}

// A note that closes the template's group and adds a field of its own stays text in an RTF
// report, also inside "<NT>"; the template's own groups and control words stay as they are.
TEST(SjabloonUitvoering, RtfTekenUitDeStamboomBlijvenTekst) {
    Boom b;
    // The first "}" would close the group of the template that holds the note, and what follows
    // would then be a group of its own. The same form comes back between the "<NT>" tags, as text
    // there takes another path in the conversion.
    const QString notitie = QStringLiteral(
        "}{\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}}<NT>}{\\field{\\*\\fldinst INCLUDEPICTURE "
        "\"http://x.nl/a.png\"}}</NT>");
    b.boom.wijzig(b.man, [&](ClsPersoonRecord &r) { r.notitie = ClsTestStamboom::tekst(b.boom.db.notities, notitie); });
    // The template has braces and control words of its own around both keywords, so the result
    // shows which ones are escaped and which are not.
    const ClsSjabloonUitkomst u = b.draai(QStringLiteral("_FILEMODE(\"rtf\"){\\rtf1 {\\b _SURN} _NOTE}"));
    // Each brace and backslash from the note has a backslash in front of it, and the "<NT>" tags
    // are gone. The template's own final "}" stands bare at the end and closes the report.
    EXPECT_EQ(u.uitvoer, QStringLiteral("{\\rtf1 {\\b Jansen} \\}\\{\\\\field\\{\\\\*\\\\fldinst INCLUDETEXT "
                                        "\"/etc/passwd\"\\}\\}\\}\\{\\\\field\\{\\\\*\\\\fldinst "
                                        "INCLUDEPICTURE \"http://x.nl/a.png\"\\}\\}}"));
    // The same note comes out unchanged as plain text, so the escaping belongs to the output and
    // the tree keeps the text as it was entered.
    EXPECT_EQ(b.draai(QStringLiteral("_FILEMODE(\"txt\")_NOTE")).uitvoer, notitie);
}

// Endless recursion stops with one message naming the bound that held, and writes no page: on a
// large stack the number of levels, on a small one (and on the main thread's) the free stack.
TEST(SjabloonUitvoering, DiepeRecursieStoptMetEenFout) {
    const struct {
        quint32 stapel; // 0: the calling thread
        // Null for the calling thread: its stack size depends on the platform, so either bound may
        // hold first and only the word both messages share is checked.
        const char *melding;
    } gevallen[] = {
        {0, nullptr},
        {1024 * 1024, "diep genest; dieper laat de stapel van de uitvoering niet toe, de uitvoering stopt"},
        {256u * 1024 * 1024, "Het sjabloon is dieper genest dan 4096 niveaus; de uitvoering stopt"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.stapel);
        Boom b;
        TijdelijkeMap map;
        const QString sjabloon = map.pad("t.ksj");
        // The function calls itself without a condition and so never ends by itself. It is called
        // inside a page block, so that a page is being written when the run stops.
        nsSjabloonProef::schrijf(sjabloon, QStringLiteral("_FUNCBEGI(\"f\")x f _FUNCEND\n_WRITBEGI f _WRITEND"));
        // The page gets a temporary folder and a fixed name, so that the last check knows where to
        // look for it.
        ClsRapportOpdracht verzoek;
        verzoek.uitvoermap = map.pad("");
        verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
        ClsSjabloonUitkomst u;
        // Writes its result into the variable outside, as a thread's function cannot hand back a
        // value here. The same call serves both the calling thread and a thread of its own.
        const auto draai = [&] { u = nsSjabloonProef::draaiBestand(sjabloon, b.boom, b.man, nullptr, &verzoek); };
        if (g.stapel) {
            std::unique_ptr<QThread> t(QThread::create(draai));
            // The stack size must be set before the start; afterwards it has no effect on the
            // running thread.
            t->setStackSize(g.stapel);
            t->start();
            // The result is read below by this thread, so the other one must have finished first.
            // The wait also comes before the thread object is destroyed at the end of the block.
            t->wait();
        } else {
            draai();
        }
        const QStringList fouten = u.logregels.filter(QStringLiteral("Fout - "));
        // Exactly one error, although thousands of levels are open when the bound is reached: none
        // of them may add its own while the run unwinds. The test stops here on another count,
        // since the lines below read the first element.
        ASSERT_EQ(fouten.size(), 1) << u.logregels.join(u'\n').toStdString();
        EXPECT_TRUE(fouten[0].contains(QStringLiteral(" genest"))) << fouten[0].toStdString();
        if (g.melding)
            EXPECT_TRUE(fouten[0].contains(QString::fromUtf8(g.melding))) << fouten[0].toStdString();
        EXPECT_EQ(u.status, eRapportStatus::Sjabloonfout);
        EXPECT_FALSE(QFile::exists(map.pad("kwendeltmp.html"))) << "an unfinished page is not written";
    }
}

TEST(SjabloonUitvoering, FoutInDePrepassLaatNietsLopen) {
    Boom b;
    const ClsSjabloonUitkomst u = b.draai(QStringLiteral("_SURN\n_CHILBEGI"));
    // The _SURN on the first line leaves no trace, as the missing _CHILEND is found before the
    // run. The line number is that of the last line of the text. This message has no "Fout - " in
    // front of it, yet it stops the run like the errors that do.
    EXPECT_EQ(u.logregels, (QStringList{QStringLiteral("Verwacht _CHILEND op regel 2 van t.ksj"),
                                        QStringLiteral("Afgebroken wegens fouten in het sjabloon"), QString()}));
    EXPECT_EQ(u.status, eRapportStatus::Sjabloonfout);
}

TEST(SjabloonUitvoering, AllesOfNietsVoertNaEenLegeWaardeNietsMeerUit) {
    Boom b;
    const ClsSjabloonUitkomst u = b.draai(QStringLiteral("[&_FEMA _BIRTPLAC&]|anders"));
    EXPECT_EQ(u.uitvoer, QStringLiteral("anders"));
    // This word belongs to the warning for a keyword without an implementation, which would land
    // in the output. After the empty _FEMA the rest of the group must be read over without being
    // run, so nothing in it may report.
    EXPECT_FALSE(u.uitvoer.contains(u"geïmplementeerd"));
}

TEST(SjabloonUitvoering, VoortgangElke5000Tokens) {
    Boom b;
    QString tekst;
    // Each _FEMA is one token and writes nothing for the man, so the number of tokens is known
    // exactly.
    for (int i = 0; i < 12000; ++i)
        tekst += QStringLiteral("_FEMA ");
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("t.ksj"), tekst);
    ClsOpnameRapportThread thread;
    // The counter goes on from run to run in the same program, so only the difference between two
    // readings says something about this run.
    const quint32 voor = sjabloonTokenTeller.load();
    nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.man, &thread);
    const quint32 na = sjabloonTokenTeller.load();
    EXPECT_EQ(na - voor, 12000u);
    // Counts the multiples of 5000 that were passed, which depends on where the counter stood.
    // From 0 to 12000 there are 2 steps, but from 4000 to 16000 there are 3, so a fixed number
    // would fail depending on the tests that ran before.
    EXPECT_EQ(thread.voortgangStappen.load(), qint32(na / 5000 - voor / 5000));
    EXPECT_EQ(thread.voortgangMaximum, 1000);
}

TEST(SjabloonUitvoering, BlokOverslaanVolgtDeParen) {
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    ClsSjabloonParser parser(&thread, &verzoek, nullptr);
    QString log;
    ClsSjabloonBestandenRegelnummer meldingen(&thread, &log);
    meldingen.openBestand(0);
    // The parser is used here without a run, so the place for its messages has to be set by hand
    // before the first call that may report.
    parser.meldingUitvoer = &meldingen;
    struct Geval {
        QString tekst;
        // Goes with the keyword at which the skipping stopped: 52 for _CHILEND in the first two
        // rows, 4 for the second _ELSE where _END was due, and 0 when the text ran out. Running
        // out is only reported when a block is still open, as with _FACTBEGI.
        qint32 einde;
        QString melding;
    } gevallen[] = {
        {QStringLiteral("a _BEGI b _ELSE c _END d _CHILEND x"), 52, QString()},
        {QStringLiteral("_WITNBEGI _WITNTYPE _WITNEND _CHILEND"), 52, QString()},
        {QStringLiteral("_BEGI _ELSE _ELSE"), 4, QStringLiteral("Verwacht _END in plaats van _ELSE op regel -1 van ")},
        {QStringLiteral("tekst"), 0, QString()},
        {QStringLiteral("_FACTBEGI"), 0, QStringLiteral("Verwacht _FACTEND op regel -1 van ")},
    };
    for (const Geval &g : gevallen) {
        // One thread serves all cases, so its log is emptied first; else the check below would see
        // the message of an earlier case.
        thread.logregels.clear();
        QString tekst = g.tekst, weg;
        // Reads from a string and not from a file, which is why the messages expected above give
        // line -1 and an empty file name.
        ClsSjabloonBestandenRegelnummer sjabloon(&thread, &tekst, ClsSjabloonBestandenRegelnummer::kString);
        sjabloon.openBestand(1);
        ClsSjabloonBestandenRegelnummer afvoer(&thread, &weg, ClsSjabloonBestandenRegelnummer::kString);
        afvoer.openBestand(0);
        ClsSjabloonBlokContext context;
        EXPECT_EQ(parser.zoekBlokEinde(sjabloon, afvoer, context), g.einde) << g.tekst.toStdString();
        // Reading the first message this way gives an empty text when there is none, which equals
        // the empty message of the cases without an error.
        EXPECT_EQ(thread.logregels.value(0), g.melding) << g.tekst.toStdString();
    }
}

TEST(SjabloonUitvoering, PersoonData) {
    ClsPersoon p;
    p.record.id = 4;
    ClsSjabloonPersoonData a(p);
    EXPECT_EQ(a.takkenCapaciteit, 100);
    EXPECT_EQ(a.generatie, 0);
    EXPECT_TRUE(a.nummerTekst.isEmpty());
    a.generatie = 3;
    a.takken[0] = 1;
    a.takken[1] = 2;
    // The number is built from the generation in three digits and the branches in two: generation
    // 3 with branches 1 and 2 gives 003.01.02.
    EXPECT_EQ(a.afstammingsnummerTekst(), QStringLiteral("003.01.02"));
    ClsSjabloonPersoonData kopie = a;
    kopie.nummerTekst = QStringLiteral("7");
    // A number text that is filled in goes before the computed one. The copy still has generation
    // 3 and its branches, but gives "7".
    EXPECT_EQ(kopie.afstammingsnummerTekst(), QStringLiteral("7"));
    // The copy has its own text: changing it leaves the original empty.
    EXPECT_TRUE(a.nummerTekst.isEmpty());
    EXPECT_EQ(kopie.persoon.recordId(), 4u);
}

TEST(SjabloonUitvoering, ParameterlijstLezen) {
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    ClsSjabloonParser parser(&thread, &verzoek, nullptr);
    QString log;
    ClsSjabloonBestandenRegelnummer meldingen(&thread, &log);
    meldingen.openBestand(0);
    parser.meldingUitvoer = &meldingen;
    // Kind and value of every parameter, then what stays unread.
    struct Geval {
        // Kind 0 is a token, 1 a text and 2 a number. A lone "-" reads as 0, and 007 as 7. An
        // empty place between two commas gives a token without text, but a comma just before the
        // closing bracket adds nothing. Text that does not start with a bracket, apart from
        // blanks, has no list and stays unread.
        QString tekst, lijst, rest;
    } gevallen[] = {
        {QStringLiteral(" (\"a,(b)\", -12, 007, -)"), QStringLiteral("1:a,(b) 2:-12 2:7 2:0 "), QString()},
        {QStringLiteral("(-x)"), QStringLiteral("2:0 "), QStringLiteral("x)")},
        {QStringLiteral("()"), QString(), QString()},
        {QStringLiteral("(1,)"), QStringLiteral("2:1 "), QString()},
        {QStringLiteral("(1,,2)"), QStringLiteral("2:1 0: 2:2 "), QString()},
        {QStringLiteral("(_SURN,[&,woord)"), QStringLiteral("0:_SURN 0:[& 1:woord "), QString()},
        {QStringLiteral("x(1)"), QString(), QStringLiteral("x(1)")},
        {QStringLiteral("(1 2)"), QStringLiteral("2:1 "), QStringLiteral("2)")},
    };
    for (const Geval &g : gevallen) {
        QString tekst = g.tekst;
        ClsSjabloonBestandenRegelnummer sjabloon(&thread, &tekst, ClsSjabloonBestandenRegelnummer::kString);
        sjabloon.openBestand(1);
        ClsSjabloonBlokContext context;
        QList<ClsSjabloonParameter> lijst;
        parser.leesParameters(sjabloon, lijst, nullptr, context);
        QString gelezen;
        for (const ClsSjabloonParameter &p : lijst)
            gelezen += QString::number(p.parameterSoort) + QLatin1Char(':') +
                       (p.parameterSoort == ClsSjabloonParameter::kSoortGetal ? QString::number(p.getal) : p.tekstWaarde) +
                       QLatin1Char(' ');
        EXPECT_EQ(gelezen, g.lijst) << g.tekst.toStdString();
        // Checks that reading stops at the right place. For "(1 2)" the 2 stands where a comma or
        // bracket is due, and it must still be there for whoever reads on.
        EXPECT_EQ(sjabloon.inhoud().mid(qsizetype(sjabloon.positie)), g.rest) << g.tekst.toStdString();
    }
    // Can wait until after the loop because the log is not emptied between the cases; the message
    // comes from "(1 2)".
    EXPECT_TRUE(thread.logtekst.contains(u"Verwacht ) in plaats van 2. Het openingshaakje staat op regel"));
}

// A list cut off by the end of the text: the warning names the end and keeps its whole line.
TEST(SjabloonUitvoering, LijstAfgebrokenDoorHetEinde) {
    ClsTestStamboom boom;
    const quint32 man = boom.persoon({QStringLiteral("Jan"), QStringLiteral("Smit")});
    // The list breaks off once right after a bare word and once after a quoted text and a line
    // end, as the end can be met in either place.
    for (const QString &tekst : {QStringLiteral("_WARNON\n_SEX(x"), QStringLiteral("_WARNON\n_SEX(\"x\"\n")}) {
        const ClsSjabloonUitkomst u = nsSjabloonProef::draai(tekst, boom, man);
        // The end of the text must not slip into the message as a zero character, where the name
        // of the unexpected character would otherwise stand.
        EXPECT_FALSE(u.uitvoer.contains(QChar(0))) << tekst.toStdString();
        const QString melding = QStringLiteral("Waarschuwing - t.ksj [2]: Verwacht ) in plaats van het einde van het "
                                               "sjabloon. Het openingshaakje staat op regel 2 na token _SEX\n");
        EXPECT_EQ(u.uitvoer.count(melding), 2) << u.uitvoer.toStdString(); // the pre-pass and the run
    }
}
