// Messages and their places, position reports to the debugger and the debugger's switches.
#include "templates/ClsSjabloonParser.h"

#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonDebuggerInformatie.h"
#include "templates/ISjabloonDebugger.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// Keeps each interpreter pointer in the order of the calls, null included, so a test can see both
// the handing over of the parser and its withdrawal.
struct OpnameDebugger : ISjabloonDebugger {
    void zetInterpreter(ClsSjabloonParser *p) override { interpreters.push_back(p); }
    std::vector<ClsSjabloonParser *> interpreters;
};

// A parser over a template text in a file, its messages in the recording thread's log.
struct Meldplaats {
    // The body fills pad before openBestand, because sjabloon holds only the address of pad and
    // was constructed while that string was still empty. The file has to be written first as well,
    // since opening reads it from the folder.
    explicit Meldplaats(const QString &tekst) {
        pad = map.pad("t.ksj");
        nsSjabloonProef::schrijf(pad, tekst);
        sjabloon.openBestand(1);
        meldingen.openBestand(0);
        parser.meldingUitvoer = &meldingen;
    }
    // Declaration order matters here. The parser and both file objects take addresses of members
    // above them, and destruction runs in reverse, so the temporary folder goes last, after the
    // objects that work with files in it.
    TijdelijkeMap map;
    QString pad, leeg;
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    ClsSjabloonParser parser{&thread, &verzoek, nullptr};
    ClsSjabloonBestandenRegelnummer sjabloon{&thread, &pad, ClsSjabloonBestandenRegelnummer::kAlsNieuwer};
    ClsSjabloonBestandenRegelnummer meldingen{&thread, &leeg};
    ClsSjabloonBlokContext context;
};
} // namespace

// Four outcomes are told apart: a kind switched off is dropped, an unknown kind is logged but not
// counted, an error is logged and counted, and after an abort meld no longer counts. The log is
// compared as a whole, so a message that should have been dropped fails the test too.
TEST(SjabloonMeldingen, SoortenSchakelaarsEnAfbreken) {
    Meldplaats m(QStringLiteral("regel een\nregel twee"));
    m.parser.informatieTonen = false;
    m.parser.meld(QStringLiteral("info"), 2, m.sjabloon, m.context, -1);
    // Kind 5 has no word of its own, so the line starts with a bare " - ". The explicit 7 replaces
    // the line number; with -1, as in the next call, the current line of the template object is
    // used, which gives [1].
    m.parser.meld(QStringLiteral("vreemd"), 5, m.sjabloon, m.context, 7);
    m.parser.meld(QStringLiteral("fout"), 1, m.sjabloon, m.context, -1);
    m.parser.waarschuwingenTonen = false;
    // With warnings off, this kind 3 message leaves no text in the log and does not raise fouten.
    // The next call has kind 1 and does both, so the count stands at 2: "fout" and the _SETEND
    // message.
    m.parser.meldVerwacht(ClsSjabloonParser::kEnd, 52, 3, m.sjabloon, m.context);
    m.parser.meldVerwacht(202, 52, 1, m.sjabloon, m.context);
    EXPECT_EQ(m.thread.logregels, (QStringList{QStringLiteral(" - t.ksj [7]: vreemd"), QStringLiteral("Fout - t.ksj [1]: fout"),
                                               QStringLiteral("Verwacht _SETEND in plaats van _CHILEND op regel 1 van t.ksj"),
                                               QString()}));
    EXPECT_EQ(m.parser.fouten, 2);
    // The abort flag sits in the request, which the parser reads through the pointer it was
    // constructed with; setting it here is enough to silence meld.
    m.verzoek.afgebroken = true;
    m.parser.meld(QStringLiteral("fout"), 1, m.sjabloon, m.context, -1);
    EXPECT_EQ(m.parser.fouten, 2);
    m.parser.meldNietGematcht(52, 0, 1, m.sjabloon, m.context); // always written
    EXPECT_EQ(m.parser.fouten, 3);
    // An unknown token number yields a readable name instead of failing, so a message can be built
    // for whatever number comes in.
    EXPECT_EQ(m.parser.tokenNaam(9999), QStringLiteral("onbekende token"));
    EXPECT_EQ(m.parser.tokenNaam(202), QStringLiteral("_SETEND"));
    EXPECT_EQ(m.parser.tokenResultaattype(51), 8);
}

// The first message shows two spaces after "Bestand" because the empty name is still filled in.
// The two calls differ in name and in number, and only the first gives lack of memory as the
// reason.
TEST(SjabloonMeldingen, NietGeopend) {
    Meldplaats m(QStringLiteral("x"));
    m.parser.meldNietGeopend(m.sjabloon, m.context, QString(), 2);
    m.parser.meldNietGeopend(m.sjabloon, m.context, QStringLiteral("a.txt"), 3);
    // The filter leaves just the lines with "Bestand", so other log lines do not affect this
    // comparison.
    EXPECT_EQ(m.thread.logregels.filter(QStringLiteral("Bestand")),
              (QStringList{QStringLiteral("Fout - t.ksj [1]: Bestand  is niet geopend, omdat er onvoldoende geheugen is."),
                           QStringLiteral("Fout - t.ksj [1]: Bestand a.txt is niet geopend.")}));
}

TEST(SjabloonMeldingen, BronpositieVanEenMelding) {
    Meldplaats m(QStringLiteral("een\ntwee\n"));
    nsSjabloonProef::schrijf(m.map.pad("b.ksjl"), QStringLiteral("drie\nvier"));
    ASSERT_TRUE(m.sjabloon.voegBestandToe(m.map.pad("b.ksjl")));
    struct Geval {
        quint32 positie;
        int regel;
        QString bestand;
        int lokaal;
    } gevallen[] = {
        {2, 1, QStringLiteral("t.ksj"), 1},
        {4, 2, QStringLiteral("t.ksj"), 1}, // just past the line end: the line before
        {11, 3, QStringLiteral("b.ksjl"), 1},
        {16, 4, QStringLiteral("b.ksjl"), 2},
    };
    for (const Geval &g : gevallen) {
        // Position and line are set by hand, as no parse runs here; both have to be set, since
        // they describe the same spot together.
        m.sjabloon.positie = g.positie;
        m.sjabloon.regel = g.regel;
        ClsSjabloonDebuggerInformatie plaats;
        m.parser.vulBronpositie(plaats, m.sjabloon, -1);
        EXPECT_EQ(QFileInfo(plaats.bestandsnaam).fileName(), g.bestand) << g.positie;
        EXPECT_EQ(plaats.regel, g.lokaal) << g.positie;
        // The debugger's own resolution of an unresolved record.
        const ClsSjabloonDebuggerInformatie record(&m.sjabloon, &m.context, QString(), 1);
        EXPECT_EQ(record.opgelosteRegel(), m.sjabloon.regelInBronbestand());
    }
    m.sjabloon.regel = 9;
    const ClsSjabloonDebuggerInformatie buiten(&m.sjabloon, &m.context, QString(), false);
    EXPECT_TRUE(buiten.opgelosteBestandsnaam().isEmpty());
    EXPECT_EQ(buiten.opgelosteRegel(), -1);
    ClsSjabloonDebuggerInformatie plaats;
    m.parser.vulBronpositie(plaats, m.sjabloon, -1);
    EXPECT_EQ(plaats.bestandsnaam, m.pad); // beyond the table: the object's own path
}

// Without detail one position is reported per template line, "_SURN" and "[&"; with detail every
// keyword and both bracket marks are reported. Either way an empty text closes the series.
TEST(SjabloonMeldingen, PositiesNaarDeDebugger) {
    ClsTestStamboom boom;
    const quint32 id = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Smit"));
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_SURN _NAME\n[&_SURN&]_CODE"));
    for (const bool detail : {false, true}) {
        OpnameDebugger debugger;
        debugger.detailStappen = detail;
        ClsOpnameRapportThread thread;
        nsSjabloonProef::draaiBestand(map.pad("t.ksj"), boom, id, &thread, nullptr, &debugger);
        QStringList verwacht = detail ? QStringList{"_SURN", "_NAME", "[&", "_SURN", "&]", "_CODE", ""}
                                      : QStringList{"_SURN", "[&", ""};
        EXPECT_EQ(thread.positieteksten, verwacht) << detail;
        EXPECT_EQ(thread.posities.back(), std::make_pair(QStringLiteral("t.ksj"), 2));
        // Six steps against seven position texts: the closing empty position is not a step.
        EXPECT_EQ(thread.stappen.size(), detail ? 6 : 0);
        if (detail)
            EXPECT_EQ(thread.stappen.first(), QStringLiteral("t.ksj[1]_SURN"));
        // The run hands over the parser at the start and null at the end, so the debugger keeps no
        // pointer to a parser that is gone. The size is asserted first because back() on an empty
        // vector is undefined.
        ASSERT_EQ(debugger.interpreters.size(), 2u);
        EXPECT_EQ(debugger.interpreters.back(), nullptr);
    }
}

// The debugger's switches decide only whether a place is reported to it. The warning stays in the
// log and the function name "f" is passed on with the switches on or off.
TEST(SjabloonMeldingen, MeldingenNaarDeDebugger) {
    ClsTestStamboom boom;
    const quint32 id = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Smit"));
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_USES(\"b\")"));
    nsSjabloonProef::schrijf(map.pad("b.ksjl"), QStringLiteral("_FUNCBEGI(\"f\")_FUNCEND\n_BIRR"));
    for (const bool aan : {true, false}) {
        OpnameDebugger debugger;
        debugger.meldingFouten = debugger.meldingWaarschuwingen = debugger.meldingInformatie = aan;
        ClsOpnameRapportThread thread;
        const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), boom, id, &thread, nullptr, &debugger);
        EXPECT_TRUE(u.logregels.contains(QStringLiteral("Waarschuwing - b.ksjl [2]: _BIRR is niet geïmplementeerd.")));
        EXPECT_EQ(thread.sleutelwoorden, QStringList{QStringLiteral("f")});
        if (aan) {
            ASSERT_EQ(thread.meldingplaatsen.size(), 1u);
            EXPECT_EQ(thread.meldingplaatsen[0], std::make_pair(QStringLiteral("b.ksjl"), 2));
        } else {
            EXPECT_TRUE(thread.meldingplaatsen.empty());
        }
    }
}
