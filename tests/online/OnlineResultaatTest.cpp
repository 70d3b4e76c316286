// The hint text of a person's stored results, the address of its matches page and what opens it.
#include "OnlineFixture.h"

#include "online/OnlineResultaat.h"

#include "foundation/Shellfuncties.h"

using namespace nsOnlinetest;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

// Covers the order of decisions behind the text. The error flag wins first, then a match count of
// 0 leaves at most the heading, and otherwise the value adds are split into a block for new data
// and a block for additions. An unknown person gives an empty text.
TEST_F(OnlineTest, DeResultaattekst) {
    ClsTestStamboom t;
    ClsDatabase &db = t.db;
    // Has a count of 3 and a stored value add besides the error flag, so the expected sentence
    // shows that the flag beats both. That sentence comes without the heading, even when metKop is
    // true.
    const quint32 fout = persoonMetResultaat(t, "Fout", 3, [](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::MatchZoekfout, true);
    });
    // The count in the person record is 0 although a value add is stored for this person below.
    // The empty result shows that the count decides, not the presence of value adds.
    const quint32 geen = persoonMetResultaat(t, "Geen", 0);
    const quint32 beide = persoonMetResultaat(t, "Beide", 2);
    const quint32 aanvullingen = persoonMetResultaat(t, "Aanvullingen", 2);
    const quint32 nieuw = persoonMetResultaat(t, "Nieuw", 2);
    for (quint32 p : {fout, geen, beide, aanvullingen, nieuw})
        db.voegMyHeritageMatchToe(match(p), false);
    // The second argument picks the match kind (1 gives "Record Match", 2 "Smart Match"), the
    // third the field name (1 gives "Vader", 3 "Geboortedatum", 17 "Kind").
    db.voegMyHeritageValueAddToe(valueAdd(fout, 1, 1, true), false);
    db.voegMyHeritageValueAddToe(valueAdd(geen, 1, 1, true), false);
    db.voegMyHeritageValueAddToe(valueAdd(beide, 2, 3, true), false);
    db.voegMyHeritageValueAddToe(valueAdd(beide, 1, 1, false), false);
    // Smart matches added first: the record-match lines still come first.
    db.voegMyHeritageValueAddToe(valueAdd(aanvullingen, 2, 17, false), false);
    db.voegMyHeritageValueAddToe(valueAdd(aanvullingen, 1, 1, false), false);
    // Field kind 18 has no name of its own and must come out as "Onbekend" instead of dropping the
    // line.
    db.voegMyHeritageValueAddToe(valueAdd(nieuw, 1, 18, true), false);

    const QString kop = QStringLiteral("Online zoekresultaat (Ctrl+Alt+F)\r\n\r\n");
    const QString foutzin = QStringLiteral("Door een fout kon er geen overeenkomst gevonden worden.");
    // The texts are compared to the last character. Each line keeps a space before its line end,
    // and the block of new data closes with an empty line even if no additions follow, while the
    // block of additions ends right after its last space.
    const struct {
        quint32 persoon;
        bool metKop;
        QString verwacht;
    } gevallen[] = {
        {fout, false, foutzin},
        {fout, true, foutzin},
        {geen, true, kop},
        {geen, false, QString()},
        {beide, false,
         QStringLiteral("Nieuw: \r\nGeboortedatum (Smart Match\u2122) \r\n\r\nAanvulling: \r\nVader (Record Match) ")},
        {aanvullingen, true,
         kop + QStringLiteral("Aanvulling: \r\nVader (Record Match) \r\nKind (Smart Match\u2122) ")},
        {nieuw, false, QStringLiteral("Nieuw: \r\nOnbekend (Record Match) \r\n\r\n")},
        {999, false, QString()}, // no such person
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(maakOnlineZoekresultaatTekst(db, g.persoon, g.metKop), g.verwacht)
            << g.persoon << ' ' << g.metKop;
}

// The address is the stored prefix text, then the request id, then a query built from the
// preferences. A prefix id that finds no text leaves the address starting at the request id, while
// an empty request id makes the whole address empty.
TEST_F(OnlineTest, HetAdresVanDeMatchespagina) {
    ClsTestStamboom t;
    ClsDatabase &db = t.db;
    const quint32 prefix = ClsTestStamboom::tekst(db.myHeritageUrlPrefixen, "https://www.myheritage.nl/matches/");
    // What zetStandaard's preferences give: type 0 becomes "all", pending is the one status
    // switched on, and the confidence is 10. The cases that change nothing in the result reuse it.
    const QString query = QStringLiteral("&lang=NL&match_type=all&match_status=pending&minimal_match_confidence=10");
    const struct {
        const char *wat;
        // Runs just before the call under test, because the preferences are globals and all rows
        // of the table are built before the first case is checked.
        std::function<void()> voorkeuren;
        ClsMyHeritageMatchRecord record;
        QString verwacht;
    } gevallen[] = {
        {"the query of the example",
         [] {
             // Type 1 becomes record_matches and type 2, in the next case, smart_matches. With
             // pending off the status list starts at confirmed, without a leading comma.
             MH::Type = 1;
             MH::MatchesPending = false;
             MH::MatchesConfirmed = MH::MatchesRejected = true;
         },
         match(1, "abc", prefix),
         "https://www.myheritage.nl/matches/abc&lang=NL&match_type=record_matches&match_status=confirmed,rejected"
         "&minimal_match_confidence=10"},
        {"all three statuses, smart matches",
         [] {
             MH::Type = 2;
             MH::MatchesConfirmed = MH::MatchesRejected = true;
             MH::MinimalConfidence = 75;
         },
         match(1, "abc", prefix),
         "https://www.myheritage.nl/matches/abc&lang=NL&match_type=smart_matches"
         "&match_status=pending,confirmed,rejected&minimal_match_confidence=75"},
        {"no status chosen", [] { MH::MatchesPending = false; }, match(1, "abc", prefix),
         "https://www.myheritage.nl/matches/abc" + query},
        {"prefix id 0", [] {}, match(1, "abc", 0), "abc" + query},
        {"prefix id not stored", [] {}, match(1, "abc", prefix + 5), "abc" + query},
        {"no request id", [] {}, match(1, "", prefix), QString()},
    };
    for (const auto &g : gevallen) {
        // Without this reset a case would inherit the globals of the one before: "no status
        // chosen" would see type 2 and confidence 75 and miss its expected query. That case also
        // shows that an empty choice falls back to pending.
        zetStandaard();
        g.voorkeuren();
        EXPECT_EQ(maakMatchesUrl(db, g.record), g.verwacht) << g.wat;
    }
}

TEST_F(OnlineTest, AlleenEenWebadresVanDeDienstOpent) {
    ClsTestStamboom t;
    ClsDatabase &db = t.db;
    QStringList geopend;
    // Stands in for the system's browser call, so no page really opens. It notes each address and
    // reports success.
    nsShell::zetDiensten({[&](const QUrl &u) {
                              geopend << u.toString();
                              return true;
                          },
                          {}, {}, {}});
    const auto prefix = [&](const char *tekst) { return ClsTestStamboom::tekst(db.myHeritageUrlPrefixen, tekst); };
    // The persons are numbered 1 to 8, so the remembered list at the end can be checked for order
    // as well as content. Without a prefix the address begins with "abc" and has no scheme;
    // without a request id it is empty.
    const struct {
        const char *wat;
        ClsMyHeritageMatchRecord record;
        bool opent;
    } gevallen[] = {
        {"https with a host", match(1, "abc", prefix("https://www.myheritage.nl/m/")), true},
        {"http on the loopback host", match(2, "abc", prefix("http://127.0.0.1:8080/m/")), true},
        {"http elsewhere", match(3, "abc", prefix("http://www.myheritage.nl/m/")), false},
        {"javascript", match(4, "abc", prefix("javascript:alert(1)//")), false},
        {"a local file", match(5, "abc", prefix("file:///etc/")), false},
        {"https without a host", match(6, "abc", prefix("https:///m/")), false},
        {"no prefix", match(7, "abc", 0), false},
        {"no request id", match(8, "", prefix("https://www.myheritage.nl/m/")), false},
    };
    std::deque<quint32> onthouden;
    for (const auto &g : gevallen) {
        const qsizetype voor = geopend.size();
        toonMatchesInBrowser(db, g.record);
        onthouden.push_back(g.record.persoonId);
        // Comparing with the size before the call catches a missing opening as well as an unwanted
        // one. It is an ASSERT because back() below needs a list that is not empty.
        ASSERT_EQ(geopend.size(), voor + (g.opent ? 1 : 0)) << g.wat;
        if (g.opent)
            EXPECT_EQ(geopend.back(), maakMatchesUrl(db, g.record)) << g.wat;
    }
    // Every person is remembered, whether its page opened or not.
    EXPECT_EQ(db.geopendeMatchpaginas, onthouden);
    nsShell::zetDiensten({});
}
