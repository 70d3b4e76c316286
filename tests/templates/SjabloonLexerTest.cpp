// The template lexer: keywords, free text, comments, brackets, operators and local names.
#include "templates/nsSjabloonLexer.h"

#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonBlokContext.h"

#include <gtest/gtest.h>

namespace {
using Kanaal = ClsSjabloonBestandenRegelnummer;

// A template text read by a fresh dictionary, its output collected in `uit`.
struct Lezing {
    // The channels get the addresses of tekst and uit, so both strings are declared before them
    // and are destroyed after them. A Lezing is built in place and used there.
    explicit Lezing(const QString &t) : tekst(t), bron(nullptr, &tekst, Kanaal::kString), doel(nullptr, &uit, Kanaal::kString) {
        bron.openBestand(1);
        doel.openBestand(0);
    }
    // index, context and the position of bron stay in the Lezing, so each call goes on where the
    // last one stopped.
    qint32 lees(bool kopieer = true, bool expressie = false) {
        return nsSjabloonLexer::leesToken(tokens, bron, doel, index, context, kopieer, expressie);
    }
    QString tekst, uit;
    Kanaal bron, doel;
    ClsSjabloonTokens tokens;
    ClsSjabloonBlokContext context;
    qint32 index = -1;
};
} // namespace

TEST(SjabloonLexer, TekstEnTrefwoord) {
    struct Geval {
        QString tekst;
        // With kopieer false, free text is neither written nor passed: the second case returns 0
        // and leaves the position at 0.
        bool kopieer;
        qint32 id;
        QString uit;
        quint32 positie;
    } gevallen[] = {
        {QStringLiteral("Naam _SURN!"), true, 3, QStringLiteral("Naam "), 10},
        {QStringLiteral("Naam _SURN"), false, 0, QString(), 0},
        {QStringLiteral("_SURNAMES _SURN!"), true, 3, QStringLiteral("_SURNAMES "), 15},
        {QStringLiteral("_SURN."), true, 3, QString(), 5},
        {QStringLiteral("[# a [# b #] c #]woord _SURN!"), true, 3, QStringLiteral("woord "), 28},
        // at the end every read moves one further
        {QStringLiteral("[# open"), true, 0, QString(), 9},
        {QStringLiteral("[&"), true, 227, QString(), 2},
        {QStringLiteral("x:]"), true, 230, QStringLiteral("x"), 3},
        {QStringLiteral("[a&&]"), true, 228, QStringLiteral("[a&"), 5},
        {QStringLiteral("1901 _SURN!"), true, 3, QStringLiteral("1901 "), 10},
        {QStringLiteral("a<=b"), true, 0, QStringLiteral("a<=b"), 6},
    };
    // The position counts all characters read: "Naam _SURN!" stops at 5 + 5 = 10, before the "!".
    // "_SURNAMES" is a longer name, so it is copied as text and the keyword after it ends at 10 +
    // 5 = 15.
    for (const Geval &g : gevallen) {
        Lezing l(g.tekst);
        EXPECT_EQ(l.lees(g.kopieer), g.id) << g.tekst.toStdString();
        EXPECT_EQ(l.uit, g.uit) << g.tekst.toStdString();
        EXPECT_EQ(l.bron.positie, g.positie) << g.tekst.toStdString();
        // The index handed back through the reference is the one the token store keeps as its
        // last.
        EXPECT_EQ(l.tokens.laatsteIndex, l.index);
    }
}

TEST(SjabloonLexer, RegelcommentaarNeemtRegeleindeEnInspringingMee) {
    Lezing l(QStringLiteral("a:. weg\n    b_SURN"));
    EXPECT_EQ(l.lees(), 0); // "b_SURN" is one name
    EXPECT_EQ(l.uit, QStringLiteral("ab_SURN"));
    // The line end swallowed with the comment still counts as a line.
    EXPECT_EQ(l.bron.regel, 2);
}

TEST(SjabloonLexer, OperatorenInExpressiemodus) {
    Lezing l(QStringLiteral("a<=b<>c"));
    l.lees(true, true);
    // "<=" is taken as one operator, while "<>" comes out as two, each in its own pair of marks.
    EXPECT_EQ(l.uit, QStringLiteral("a[&<=&]b[&<&][&>&]c"));
}

TEST(SjabloonLexer, LokaleNamenStaanVoorHunWaarde) {
    Lezing l(QStringLiteral("x en y"));
    l.context.lokaleNamen.append(ClsSjabloonParameter().alsTekst(QStringLiteral("Jan")));
    l.context.lokaleNamen.back().parameterNaam = QStringLiteral("x");
    l.context.lokaleNamen.append(ClsSjabloonParameter().alsGetal(-7));
    l.context.lokaleNamen.back().parameterNaam = QStringLiteral("y");
    l.lees();
    // "en" matches no local name and is copied as it stands.
    EXPECT_EQ(l.uit, QStringLiteral("Jan en -7"));
}

TEST(SjabloonLexer, TeruggezetTokenZonderLezen) {
    Lezing l(QStringLiteral("_SURN _NAME"));
    EXPECT_EQ(l.lees(), 3);
    const qint32 index = l.index;
    // Setting terugIndex makes the next read hand out that token again without touching the
    // source. That read resets it to -1, so the third one reaches _NAME.
    l.tokens.terugIndex = index;
    const quint32 positie = l.bron.positie;
    EXPECT_EQ(l.lees(), 3);
    EXPECT_EQ(l.bron.positie, positie);
    EXPECT_EQ(l.tokens.terugIndex, -1);
    EXPECT_EQ(l.lees(), 68);
    EXPECT_EQ(nsSjabloonLexer::laatsteTokenId(l.tokens), 68);
}

TEST(SjabloonLexer, IdentifierTekens) {
    EXPECT_TRUE(nsSjabloonLexer::isIdentifierTeken(u'_'));
    EXPECT_TRUE(nsSjabloonLexer::isIdentifierTeken(u'é'));
    EXPECT_TRUE(nsSjabloonLexer::isIdentifierTeken(u'×')); // low byte 215
    EXPECT_FALSE(nsSjabloonLexer::isIdentifierTeken(u'.'));
    EXPECT_FALSE(nsSjabloonLexer::isIdentifierTeken(0x20FF)); // low byte 255, not a letter
}
