// The access token's validity rule, the token server's envelope and the service's address.
#include "AanvraagFixture.h"

#include "online/ClsMyHeritageAccessToken.h"

#include <gtest/gtest.h>

using namespace nsOnlinetest;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

namespace {
// A moment in March 2026, down to the hundredth, so that the limit can be tested from both sides.
ClsDatumEnTijd moment(int dag, int uur, int minuut, int seconde = 0, int honderdste = 0) {
    ClsTijd t;
    t.zetUren(uur);
    t.zetMinuten(minuut);
    t.zetSeconden(seconde);
    t.zetHonderdsten(honderdste);
    return {ClsDatum::vanDagMaandJaar(dag, 3, 2026), t};
}

ClsDatumEnTijd plus(ClsDatumEnTijd m, qint16 minuten) {
    m.telTijdOp(0, minuten, 0, 0);
    return m;
}
} // namespace

// A token is valid while more than 30 minutes are left before it expires; exactly 30 is too late.
// With a lifetime of 60, 29 minutes after arrival leaves 31 and passes, 30 minutes after leaves 30
// and fails. A new token is not valid.
TEST(Toegangstoken, GeldigTotEenHalfUurVoorHetVerval) {
    ClsMyHeritageAccessToken nieuw;
    EXPECT_FALSE(nieuw.isGeldigOp(moment(1, 12, 0)));
    EXPECT_FALSE(nieuw.geldig);
    EXPECT_FALSE(nieuw.isGeldig());

    const ClsDatumEnTijd aankomst = moment(10, 12, 0);
    struct Geval {
        const char *naam;
        ClsDatumEnTijd verval;
        ClsDatumEnTijd nu;
        bool geldig;
    };
    // Expiry at 00:10 puts the limit at 23:40 on the day before, so date and time must be compared
    // together. The last two cases lie one hundredth apart around 18:00:15.42, half an hour before
    // 18:30:15.42.
    const Geval gevallen[] = {
        {"levensduur 60, bij aankomst", plus(aankomst, 60), aankomst, true},
        {"levensduur 60, na 29 minuten", plus(aankomst, 60), plus(aankomst, 29), true},
        {"levensduur 60, na 30 minuten", plus(aankomst, 60), plus(aankomst, 30), false},
        {"levensduur 30, bij aankomst", plus(aankomst, 30), aankomst, false},
        {"verval 00:10, om 23:39 de dag ervoor", moment(11, 0, 10), moment(10, 23, 39), true},
        {"verval 00:10, om 23:40 de dag ervoor", moment(11, 0, 10), moment(10, 23, 40), false},
        {"op de honderdste gelijk", moment(10, 18, 30, 15, 42), moment(10, 18, 0, 15, 42), false},
        {"een honderdste ervoor", moment(10, 18, 30, 15, 42), moment(10, 18, 0, 15, 41), true},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        ClsMyHeritageAccessToken token;
        token.token = QStringLiteral("abc");
        // Stores the expiry and at once sets the flag for the given moment.
        token.zetVervaltijd(g.verval, g.nu);
        EXPECT_EQ(token.geldig, g.geldig);
        EXPECT_EQ(token.vervaldatum, g.verval.datum);
        EXPECT_EQ(token.vervaltijd, g.verval.tijd);
        // The flag is turned to the wrong value first. isGeldigOp must then work out the answer
        // from the stored expiry and write it back to the flag, not just return what it finds
        // there.
        token.geldig = !g.geldig;
        EXPECT_EQ(token.isGeldigOp(g.nu), g.geldig);
        EXPECT_EQ(token.geldig, g.geldig);
    }
}

class QuelpBerichtTest : public AanvraagTest {
protected:
    // Sets the globals that end up in the envelope as Offline and Error, and points the service at
    // a test address. The real address is saved before it is replaced.
    QuelpBerichtTest() {
        MH::MyHeritageOffline = false;
        MH::MyHeritageError = 200;
        m_api = nsWebadressen::myHeritageApi;
        nsWebadressen::myHeritageApi = QStringLiteral("https://api.test");
    }
    // The address is a global, so it must be put back or later tests would build on the test
    // address.
    ~QuelpBerichtTest() override { nsWebadressen::myHeritageApi = m_api; }
    QString m_api;
};

TEST_F(QuelpBerichtTest, EnvelopVoorMatchEnToken) {
    const QByteArray kop = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Message><MessageType>";
    // The part after the message type is the same for both kinds of message. Its settings come
    // from the preferences, 42 is the reference passed in, and the user id is the fixture's guid.
    const QByteArray midden = "</MessageType>\n\r<ServiceProvider>1</ServiceProvider><UserId>" + guid.toLatin1() +
                              "</UserId><Reference>42</Reference><QuelpSettings><Offline>false</Offline><Error>200"
                              "</Error><MinimalMatchConfidence>10</MinimalMatchConfidence><MatchType>all</MatchType>"
                              "</QuelpSettings>";
    // The name contains a closing JSON tag, which would end the element too early if it were
    // copied as it is.
    const QString json = QStringLiteral(u"{\"first_name\":\"Jos\u00e9 </JSON> & <b>\",\"client_key\":\"k\"}");
    const ClsMyHeritageMatchApi api(t.db);
    EXPECT_EQ(api.maakQuelpEnvelop(3, 42, json),
              kop + "3" + midden +
                  "<JSON>{\"first_name\":\"Jos\xe9 \\u003c/JSON\\u003e \\u0026 \\u003cb\\u003e\",\"client_key\":\"k\"}"
                  "</JSON></Message>");
    // Type 5 asks for a token and leaves out the JSON element altogether, even though the text is
    // passed in.
    EXPECT_EQ(api.maakQuelpEnvelop(5, 42, json), kop + "5" + midden + "</Message>");
}

// The chosen statuses are joined with commas in the order pending, confirmed, rejected. With none
// chosen the parameter stays with an empty value; there is no fallback to pending as in
// maakMatchesUrl.
TEST_F(QuelpBerichtTest, DirectAdresMetTokenEnVoorkeuren) {
    ClsMyHeritageAccessToken geldig;
    geldig.token = QStringLiteral("tok123");
    geldig.geldig = true;
    // A default token still gives the bearer_token parameter, but with nothing after the equals
    // sign.
    const ClsMyHeritageAccessToken ongeldig;
    struct Geval {
        bool pending, confirmed, rejected;
        const ClsMyHeritageAccessToken *token;
        const char *query;
    };
    const Geval gevallen[] = {
        {true, false, false, &geldig, "?bearer_token=tok123&match_status=pending"},
        {true, true, true, &geldig, "?bearer_token=tok123&match_status=pending,confirmed,rejected"},
        {false, true, true, &geldig, "?bearer_token=tok123&match_status=confirmed,rejected"},
        {false, false, false, &geldig, "?bearer_token=tok123&match_status="},
        {true, false, false, &ongeldig, "?bearer_token=&match_status=pending"},
    };
    // Differs from the 10 in the envelope test, so the address shows that it follows the
    // preference. It holds for all cases, whereas the three statuses are set again for each.
    MH::MinimalConfidence = 35;
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.query);
        MH::MatchesPending = g.pending;
        MH::MatchesConfirmed = g.confirmed;
        MH::MatchesRejected = g.rejected;
        EXPECT_EQ(ClsMyHeritageMatchApi::maakDirectAdres(QStringLiteral("0a1b"), *g.token),
                  QStringLiteral("https://api.test/matchingrequest-0a1b") + QString::fromLatin1(g.query) +
                      QStringLiteral("&minimal_match_confidence=35&list_matches=1"));
    }
}
