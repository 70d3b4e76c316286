// Reading the replies of the token server and the matching service.
#include "online/ClsThreadQuelp.h"

#include "platform/EKwendelFout.h"
#include "support/MatchserverAntwoorden.h"

#include <gtest/gtest.h>

using namespace nsTestMatchserver;

namespace {
// For the cases that do not look at the waiting time: the rate record that the parser may write to
// is dropped here.
std::unique_ptr<ClsMyHeritageMatchCompleteRecord> match(const QByteArray &json) {
    ClsMyHeritageRateLimitingRecord rate;
    return ClsThreadQuelp::verwerkMatchAntwoord(json, rate);
}
} // namespace

TEST(QuelpAntwoord, MatchAntwoordVultHetRecord) {
    // The person number is the part after the last hyphen of the individual id, here 45. An id
    // without hyphens, as in the next test, is read as a number in full.
    const auto r = match(matchJson("12345678-1234-5678-9ABC-DEF012345678-45"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, 0);
    EXPECT_EQ(r->link, QByteArray("https://www.myheritage.example/matches/RQ-77"));
    EXPECT_EQ(r->match.requestIdAlsTekst(), QStringLiteral("RQ-77"));
    EXPECT_EQ(r->match.persoonId, 45u);
    EXPECT_EQ(r->match.provider, 1);
    EXPECT_EQ(r->match.matchConfidence, 40);
    EXPECT_EQ(r->match.aantal, 3);
    // Counters are listed as pending, confirmed, rejected, score. The total has score 9 while its
    // parts have 7 and 300, so it is read from its own object in the reply and not summed.
    EXPECT_EQ(r->match.recordMatches, (ClsMatchTellers{2, 1, 0, 7}));
    EXPECT_EQ(r->match.smartMatches, (ClsMatchTellers{0, 0, 4, 300}));
    EXPECT_EQ(r->match.alleMatches, (ClsMatchTellers{2, 1, 4, 9}));
    ASSERT_EQ(r->valueAdds.size(), 3u);
    EXPECT_EQ(r->valueAdds[0].matchsoort, 1);
    EXPECT_EQ(r->valueAdds[0].veldsoort, 1); // "FATHER" in capitals
    EXPECT_EQ(r->valueAdds[0].nieuwOfAanvulling, 0);
    // An unknown field name does not reject the reply or drop the entry; the entry stays, with
    // kind 0.
    EXPECT_EQ(r->valueAdds[1].veldsoort, 0); // a name outside the table
    EXPECT_EQ(r->valueAdds[1].nieuwOfAanvulling, 1);
    EXPECT_EQ(r->valueAdds[2].matchsoort, 2);
    EXPECT_EQ(r->valueAdds[2].veldsoort, 3);
    // Compared with a fresh record: for this entry the field must still hold its default.
    EXPECT_EQ(r->valueAdds[2].nieuwOfAanvulling, ClsMyHeritageValueAddRecord().nieuwOfAanvulling);
}

TEST(QuelpAntwoord, SleutelsOpHunPlaatsEnOntbrekendeWaarden) {
    // "count" and "error" inside other texts are not the keys.
    const auto r = match("{\"link\":\"error count\",\"request_id\":\"" + QByteArray(40, 'r') +
                         "\",\"accounts\":{\"count\":9},\"external_matches\":[{\"individual_id\":\"45\"}]}");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, 0);
    // The 9 belongs to "accounts", so it must not be taken for the match count. A key counts only
    // at its own level, and a missing one leaves 0.
    EXPECT_EQ(r->match.aantal, 0);
    // The reply carries 40 characters, of which the record keeps the first 35.
    EXPECT_EQ(r->match.requestIdAlsTekst(), QString(35, u'r'));
    EXPECT_EQ(r->match.persoonId, 45u);
    EXPECT_EQ(r->match.alleMatches, ClsMatchTellers{});
    EXPECT_TRUE(r->valueAdds.empty());
}

TEST(QuelpAntwoord, FoutantwoordZetDeWachttijd) {
    ClsMyHeritageRateLimitingRecord rate;
    // Starts at a value no reply contains, so that the 0 below proves that a 429 without a waiting
    // time overwrites it.
    rate.wait = 77;
    auto r = ClsThreadQuelp::verwerkMatchAntwoord(foutJson(429, "te veel"), rate);
    EXPECT_EQ(r->error, 429);
    EXPECT_EQ(r->errorDescription, QStringLiteral("te veel"));
    EXPECT_EQ(r->retryAfter, 0);
    EXPECT_EQ(rate.wait, 0);
    r = ClsThreadQuelp::verwerkMatchAntwoord(foutJson(503, "later", 120), rate);
    EXPECT_EQ(rate.wait, 120);
    r = ClsThreadQuelp::verwerkMatchAntwoord(foutJson(401, "token", 5), rate);
    EXPECT_EQ(r->retryAfter, 5);
    // A 401 fills the retryAfter of its own record with 5 but leaves the shared wait at the 120 of
    // the 503 before it.
    EXPECT_EQ(rate.wait, 120);
}

// A reply that cannot be read raises an exception instead of giving a half-filled record. That
// covers broken JSON, a top level that is no object, negative or fractional counts, also as text
// or nested, and an individual id that does not end in a number.
TEST(QuelpAntwoord, OnleesbaarAntwoordFaalt) {
    const QByteArray gevallen[] = {
        "{\"count\":",
        "[1,2]",
        "{\"count\":-3}",
        "{\"count\":\"-3\"}",
        "{\"count\":2.5}",
        "{\"error\":-1}",
        "{\"record_matches\":{\"pending\":-1}}",
        "{\"external_matches\":{\"individual_id\":\"ABC-DEF\"}}",
        "{\"external_matches\":{\"individual_id\":\"ABC-\"}}",
    };
    for (const QByteArray &json : gevallen) {
        SCOPED_TRACE(json.toStdString());
        EXPECT_THROW(match(json), EKwendelFout);
    }
}

// A whole number written with a fraction of zeros is read; a wait or lifetime beyond what the
// program can use is cut to its limit.
TEST(QuelpAntwoord, GetalvormenEnGrenzen) {
    // Both 80.0 and 8e1 are whole numbers in another notation and give 80, whereas the 2.5 in the
    // test above is refused.
    EXPECT_EQ(match("{\"count\":80.0,\"match_confidence\":8e1}")->match.aantal, 80);
    EXPECT_EQ(match("{\"count\":80.0,\"match_confidence\":8e1}")->match.matchConfidence, 80);
    ClsMyHeritageRateLimitingRecord rate;
    auto r = ClsThreadQuelp::verwerkMatchAntwoord(foutJson(429, "rustig", 2000000000), rate);
    // The cut is made before the value is shared out: the record and the rate limit both get 86400
    // instead of 2000000000.
    EXPECT_EQ(r->retryAfter, 86400);
    EXPECT_EQ(rate.wait, 86400);
    // 40 000 minutes would wrap a 16-bit count into the past; cut, it lies some 22 days ahead.
    r = ClsThreadQuelp::verwerkTokenAntwoord(tokenJson("tok", 40000));
    EXPECT_TRUE(r->accessToken.geldig);
    ClsDatumEnTijd over21Dagen;
    over21Dagen.telDagenOp(21);
    // Asking at 21 days leaves about a day of room for the half hour that a token loses before it
    // expires.
    EXPECT_TRUE(r->accessToken.isGeldigOp(over21Dagen));
}

TEST(QuelpAntwoord, TokenAntwoord) {
    auto r = ClsThreadQuelp::verwerkTokenAntwoord(tokenJson("tok", 60));
    EXPECT_EQ(r->accessToken.token, QStringLiteral("tok"));
    EXPECT_TRUE(r->accessToken.geldig);
    EXPECT_EQ(r->accessToken.aantalPogingen, 0);
    EXPECT_EQ(r->match.provider, 1);
    // A token stops being valid half an hour before it expires, so a lifetime of 30 minutes is
    // already too short on arrival, while 60 is enough. A reply without a lifetime gives no valid
    // token either.
    EXPECT_FALSE(ClsThreadQuelp::verwerkTokenAntwoord(tokenJson("tok", 30))->accessToken.geldig);
    EXPECT_FALSE(ClsThreadQuelp::verwerkTokenAntwoord("{\"bearer_token\":\"tok\"}")->accessToken.geldig);
    r = ClsThreadQuelp::verwerkTokenAntwoord(foutJson(401, "onbekend"));
    EXPECT_EQ(r->error, 401);
    EXPECT_TRUE(r->accessToken.token.isEmpty());
}

// The message type selects the parser: 5 for a token reply, 4 for a match reply. An envelope
// without JSON, without a type or with another type such as 3 gives a null pointer, so callers
// must test for it; unreadable content throws.
TEST(QuelpAntwoord, EnvelopVanDeServer) {
    ClsMyHeritageRateLimitingRecord rate;
    const auto token = ClsThreadQuelp::verwerkXmlAntwoord(envelop(5, tokenJson("t", 90)), rate);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->accessToken.token, QStringLiteral("t"));
    const auto m = ClsThreadQuelp::verwerkXmlAntwoord(envelop(4, matchJson("X-45")), rate);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->match.persoonId, 45u);
    ClsDatumEnTijd volgende(m->match.laatsteDatum, m->match.laatsteTijd);
    // The next request is due 30 days after the last one at the same time of day, so the date
    // alone moves.
    volgende.telDagenOp(30);
    EXPECT_EQ(m->match.volgendeDatum, volgende.datum);
    EXPECT_EQ(m->match.volgendeTijd, m->match.laatsteTijd);

    EXPECT_FALSE(ClsThreadQuelp::verwerkXmlAntwoord("<Message><MessageType>4</MessageType></Message>", rate));
    EXPECT_FALSE(ClsThreadQuelp::verwerkXmlAntwoord(envelop(3, matchJson("X-45")), rate));
    EXPECT_FALSE(ClsThreadQuelp::verwerkXmlAntwoord("<JSON>{}</JSON>", rate));
    EXPECT_THROW(ClsThreadQuelp::verwerkXmlAntwoord(envelop(4, "{\"count\":-3}"), rate), EKwendelFout);
    // A type that is present but not a number is an error, unlike a missing type, which gives
    // null.
    EXPECT_THROW(ClsThreadQuelp::verwerkXmlAntwoord(
                     "<Message><MessageType>vier</MessageType><JSON>{}</JSON></Message>", rate),
                 EKwendelFout);
}

TEST(QuelpAntwoord, GeheimenBlijvenUitRegels) {
    // The token contains an escaped quote. Stopping at that quote would leave the rest of the
    // secret in the line, so the value must run to the real closing quote. The spaces around the
    // colon stay.
    EXPECT_EQ(ClsThreadQuelp::zonderGeheimen(
                  QStringLiteral("{\"client_key\":\"0123abcd\",\"x\":1,\"bearer_token\" : \"t\\\"k\"}")),
              QStringLiteral("{\"client_key\":\"\",\"x\":1,\"bearer_token\" : \"\"}"));
    // In an address the secret ends at the next ampersand, and the parameters after it are kept.
    EXPECT_EQ(ClsThreadQuelp::zonderGeheimen(QStringLiteral("http://h/m-1?bearer_token=tok&match_status=p")),
              QStringLiteral("http://h/m-1?bearer_token=&match_status=p"));
}

TEST(QuelpAntwoord, KopgetallenEnFactornamen) {
    const struct {
        const char *tekst;
        bool genomen;
        qint32 waarde;
    } gevallen[] = {{"0", false, 5},    {"00", true, 0},     {"30s", false, 5}, {"", false, 5},
                    {"-1", false, 5},   {" 3", false, 5},    {"120", true, 120},
                    {"2147483647", true, 2147483647}, {"4294967296", false, 5}};
    for (const auto &g : gevallen) {
        // The 5 shows whether a refused text leaves the caller's variable alone. Signs, spaces,
        // trailing letters and 4294967296, which does not fit in 32 bits, are refused; 2147483647
        // is the largest value that fits and is taken.
        qint32 waarde = 5;
        EXPECT_EQ(ClsThreadQuelp::leesGetal(g.tekst, waarde), g.genomen) << g.tekst;
        EXPECT_EQ(waarde, g.waarde) << g.tekst;
    }
    // Capitals do not matter in the names, and an unknown name gives 0.
    EXPECT_EQ(ClsThreadQuelp::valueAddSoortVanNaam(QStringLiteral("Child")), 17);
    EXPECT_EQ(ClsThreadQuelp::valueAddSoortVanNaam(QStringLiteral("personalphoto")), 9);
    EXPECT_EQ(ClsThreadQuelp::valueAddSoortVanNaam(QStringLiteral("dog")), 0);
}
