// What a reply of the matching service leaves in the tree: the match, its value-adds and the
// person's summary, on a real tree.
#include "AanvraagFixture.h"

#include "online/ClsMyHeritageAccessToken.h"
#include "online/ClsMyHeritageMatchApi.h"
#include "online/ClsMyHeritageMatchCompleteRecord.h"
#include "online/nsMatchMonitor.h"

#include "support/LogOpvanger.h"

#include "dates/ClsDatumEnTijd.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

using namespace nsOnlinetest;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;
using A = eMatchAanleiding;

namespace {
using Antwoord = ClsMyHeritageMatchCompleteRecord;

// Takes year, month, day, and passes them on in the reverse order that vanDagMaandJaar wants.
ClsDatum dag(int jaar, int maand, int d) { return ClsDatum::vanDagMaandJaar(d, maand, jaar); }

// A reply as the thread reads it: record matches 2, value-adds of the three sections.
Antwoord antwoord(const QString &requestId = QStringLiteral("req-1"), qint32 aantal = 3, qint32 score = 12) {
    Antwoord a;
    // Provider 1 is the one opgeslagen() asks for; a reply with another provider would not be
    // found back by these tests.
    a.match.provider = 1;
    a.match.zetRequestId(requestId);
    a.match.aantal = aantal;
    a.match.recordMatches.inAfwachting = 2;
    a.match.alleMatches.score = score;
    a.match.laatsteDatum = dag(2026, 1, 2);
    a.match.volgendeDatum = dag(2026, 2, 1);
    // The request id stands in the middle of the link, so the text before it is what should remain
    // as the stored prefix.
    a.link = "https://www.example.org/matches/" + requestId.toLatin1() + "/x";
    // Sections 1, 2, 1 and 0 carry the field types 3, 9, 10 and 4. Type 4 sits in section 0 only,
    // so seeing it stored would mean that this section was not skipped.
    a.valueAdds = {valueAdd(0, 1, 3, true), valueAdd(0, 2, 9, false), valueAdd(0, 1, 10, true), valueAdd(0, 0, 4, true)};
    return a;
}
} // namespace

class MatchResultaat : public AanvraagTest {
protected:
    // Sets global state for each test: the monitor is switched on and its lines go to this
    // object's list. The hook captures this, so it must not outlive the fixture.
    MatchResultaat() {
        kees = man("Kees", "Dijk");
        nsProgrammaSettings::matchmonitorAan = true;
        nsMatchMonitor::voegLogregelToe = [this](const QString &r) { monitor.append(r); };
    }
    // Takes the hook away before the members disappear; a line logged afterwards would otherwise
    // be added to a destroyed list.
    ~MatchResultaat() override {
        nsProgrammaSettings::matchmonitorAan = false;
        nsMatchMonitor::voegLogregelToe = nullptr;
    }
    // A null reply stands for an exchange without an answer. An id of 0 means kees, so 0 itself
    // cannot be passed on to verwerkResultaat through this helper.
    void verwerk(const Antwoord *a, A aanleiding = A::NieuweGegevens, quint32 id = 0) {
        ClsMyHeritageMatchApi(t.db).verwerkResultaat(a, id ? id : kees, aanleiding);
    }
    // When nothing is stored the lookup still gives a record, recognisable by persoonId 0.
    ClsMyHeritageMatchRecord opgeslagen() { return t.db.geefMyHeritageMatch(kees, 1); }
    std::vector<qint32> veldsoorten() {
        std::vector<qint32> uit;
        for (const auto &v : t.db.geefMyHeritageValueAdds(opgeslagen(), 0))
            uit.push_back(v.veldsoort);
        // Sorted, so that the expectations do not depend on the order in which the store returns
        // the value-adds.
        std::sort(uit.begin(), uit.end());
        return uit;
    }
    // One publishable JPEG linked to the person.
    void zichtbareAfbeelding() {
        nsEigenschappen::materiaalmap = t.map.pad("m/");
        QDir().mkpath(t.map.pad("m"));
        QFile f(t.map.pad("m/a.jpg"));
        // A failing ASSERT returns from this helper only, which is also why the helper has to
        // return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        t.db.koppelBestand(f.fileName(), 0, kees, false);
        // The record is found through the id of its file name text. It is a copy, so the two
        // changes below count only once wijzigMateriaal has written them back.
        ClsMateriaalRecord m = *t.db.materiaallijst.zoekOpId(t.db.materiaalteksten.zoekTekst(QStringLiteral("a.jpg")).id);
        m.soort = 0;
        m.publiceren = 1;
        t.db.wijzigMateriaal(m);
    }

    // The program's own lines, without the detailed trace of the store.
    QStringList quelpRegels() const { return log.regels().filter(QRegularExpression("^Quelp")); }

    LogOpvanger log;
    QStringList monitor;
    quint32 kees = 0;
};

TEST_F(MatchResultaat, EenNieuwResultaatMetZijnValueAddsEnDeSamenvatting) {
    // A score above 255 shows the difference between the two places that keep it: the match holds
    // the full 300, the person's summary only 300 - 256 = 44.
    const Antwoord a = antwoord(QStringLiteral("req-1"), 3, 300);
    verwerk(&a);
    const ClsMyHeritageMatchRecord m = opgeslagen();
    EXPECT_EQ(m.aantal, 3);
    EXPECT_EQ(m.alleMatches.score, 300);
    EXPECT_EQ(m.laatsteDatum.waarde(), dag(2026, 1, 2).waarde());
    EXPECT_EQ(t.db.myHeritageUrlPrefixen.geefTekst(m.urlPrefix), QStringLiteral("https://www.example.org/matches/"));
    // Only the low 12 bits hold the preferences, hence the mask. The expected word is built from
    // type 0, rejected off, confirmed off, pending on and minimal confidence 10.
    EXPECT_EQ(m.instellingenWoord & 0xFFFu, ClsMyHeritageMatchRecord::maakInstellingenWoord(0, false, false, true, 10));
    EXPECT_EQ(veldsoorten(), (std::vector<qint32>{3, 9, 10})); // the section "all" never
    const ClsPersoonRecord r = t.opgeslagen(kees);
    EXPECT_TRUE(r.heeftVlag(ePersoonVlag::MatchGezocht));
    EXPECT_FALSE(r.heeftVlag(ePersoonVlag::MatchZoekfout));
    EXPECT_FALSE(r.heeftVlag(ePersoonVlag::MatchDerdeVlag));
    EXPECT_EQ(r.aantalMatches, 3);
    EXPECT_EQ(r.aanvullingen, 44); // the low 8 bits of 300
    // The monitor shows the score as it came in the reply, not the shortened value of the person
    // record.
    EXPECT_EQ(monitor, (QStringList{"Matches found: 3", "    Value add: 300"}));
}

// A second arrival of a result: whether it is stored again (its new dates show it).
TEST_F(MatchResultaat, HetzelfdeResultaatNogEens) {
    struct Geval {
        const char *naam;
        A aanleiding;
        // Left empty when the second reply differs in nothing but its date; calling an empty
        // std::function would throw, so the loop checks it first.
        std::function<void(Antwoord &)> wijzig;
        bool opnieuw;
    };
    // A new date alone is not news. Stored again are an expired result, other preferences, another
    // count and another set of value-adds outside section 0. Bit 20 of the settings word lies
    // above the 12 preference bits and therefore makes no difference.
    const std::vector<Geval> gevallen = {
        {"same, new data", A::NieuweGegevens, {}, false},
        {"same, changed data", A::GewijzigdeGegevens, {}, false},
        {"same, expired", A::VerlopenGegevens, {}, true},
        {"settings changed", A::NieuweGegevens, [](Antwoord &) { MH::MinimalConfidence = 20; }, true},
        {"type changed", A::NieuweGegevens, [](Antwoord &) { MH::Type = 1; }, true},
        {"one more value-add", A::NieuweGegevens, [](Antwoord &a) { a.valueAdds.push_back(valueAdd(0, 2, 5, true)); }, true},
        {"only the section all differs", A::NieuweGegevens, [](Antwoord &a) { a.valueAdds.push_back(valueAdd(0, 0, 5, true)); }, false},
        {"other count", A::NieuweGegevens, [](Antwoord &a) { a.match.aantal = 4; }, true},
        {"bits above the preferences", A::NieuweGegevens, [](Antwoord &a) { a.match.instellingenWoord = 1u << 20; }, false},
    };
    for (const Geval &g : gevallen) {
        // Comes before anything else in the round, because two cases change the global preferences
        // and those values outlive their round.
        zetStandaard();
        // Without this the first reply would be compared with what the previous case left behind.
        t.db.verwijderMyHeritageMatch(opgeslagen(), false); // a fresh start
        const Antwoord eerste = antwoord();
        verwerk(&eerste);
        Antwoord tweede = antwoord();
        // The first reply carries 2 January and this one 4 March, so the stored date tells which
        // of the two was kept.
        tweede.match.laatsteDatum = dag(2026, 3, 4);
        if (g.wijzig)
            g.wijzig(tweede);
        // Drops the lines of the first reply; the checks below are about the second one only.
        monitor.clear();
        verwerk(&tweede, g.aanleiding);
        EXPECT_EQ(opgeslagen().laatsteDatum.waarde() == dag(2026, 3, 4).waarde(), g.opnieuw) << g.naam;
        EXPECT_EQ(monitor.contains("No new matches found"), !g.opnieuw) << g.naam << monitor.join('|').toStdString();
        // An unchanged result gives that single line, without the lines for count and score.
        if (!g.opnieuw)
            EXPECT_EQ(monitor.size(), 1) << g.naam;
    }
}

TEST_F(MatchResultaat, FotosNaastEenZichtbareAfbeeldingTellenNiet) {
    // Must be linked before the reply is handled, since the value-adds are filtered while they are
    // being stored: of the types 3, 9 and 10 only 3 remains.
    zichtbareAfbeelding();
    const Antwoord a = antwoord();
    verwerk(&a);
    EXPECT_EQ(veldsoorten(), (std::vector<qint32>{3}));
    Antwoord b = antwoord();
    // An extra value-add of type 10 is filtered out before the comparison with the stored set, so
    // this reply brings nothing new in spite of its other date.
    b.valueAdds.push_back(valueAdd(0, 1, 10, false));
    b.match.laatsteDatum = dag(2026, 3, 4);
    monitor.clear();
    verwerk(&b);
    EXPECT_EQ(monitor, QStringList{"No new matches found"});
}

TEST_F(MatchResultaat, HetAdresVanDeMatchespagina) {
    struct Geval {
        const char *naam;
        QByteArray link;
        QString prefix; // empty: id 0
        // Whether the refusal is logged as an error. An address can also end up without a prefix
        // silently.
        bool gelogd;
    };
    // Three outcomes: https with a host, or http on loopback, gives the text before the request
    // id; a link without the id, or with the id at its very start, leaves no prefix and no
    // message; another scheme, http elsewhere or https without a host is refused with an error
    // line.
    const std::vector<Geval> gevallen = {
        {"https", "https://www.example.org/m/req-1/x", "https://www.example.org/m/", false},
        {"http on loopback", "http://127.0.0.1:8080/req-1", "http://127.0.0.1:8080/", false},
        {"without the request id", "https://www.example.org/m/other", {}, false},
        {"plain http elsewhere", "http://www.example.org/req-1", {}, true},
        {"javascript", "javascript:alert(1)//req-1", {}, true},
        {"https without host", "https:///req-1", {}, true},
        {"the id at the start", "req-1/x", {}, false},
    };
    for (const Geval &g : gevallen) {
        Antwoord a = antwoord();
        a.link = g.link;
        // The index of the case plus 10 gives the counts 10 to 16. The stored match is not removed
        // between the rounds, and another count is enough to have a reply stored again.
        a.match.aantal = int(&g - gevallen.data()) + 10; // news every time
        log.wis();
        verwerk(&a);
        const quint32 id = opgeslagen().urlPrefix;
        EXPECT_EQ(id == 0, g.prefix.isEmpty()) << g.naam;
        if (id != 0)
            EXPECT_EQ(t.db.myHeritageUrlPrefixen.geefTekst(id), g.prefix) << g.naam;
        // QStringList::contains compares whole lines, so the message has to match exactly.
        EXPECT_EQ(log.regels().contains("Quelp [FOUT]: het adres van de matchespagina is geweigerd"), g.gelogd) << g.naam;
    }
}

// What stays of a stored result when the exchange fails.
TEST_F(MatchResultaat, FoutenLatenHetOpgeslagenResultaatStaan) {
    // The flag fout is expected in MatchZoekfout and wacht in MatchDerdeVlag; aantal is the count
    // in the person's summary, not the one in the stored match, which stays 3 in each case.
    struct Geval {
        const char *naam;
        // An empty optional becomes a null pointer when it is handed to verwerk.
        std::function<std::optional<Antwoord>()> maak;
        QString regel;
        bool fout, wacht;
        qint32 aantal;
    };
    // Five cases are errors: they set the error flag, bring the summary to 0 and log a line. A
    // reply for another person or tree is among them, recognised by individueelId or by the
    // numeric persoonId. The server error 500 only makes the person wait.
    const std::vector<Geval> gevallen = {
        {"no reply", [] { return std::optional<Antwoord>(); }, "Quelp [FOUT]: geen resultaat", true, false, 0},
        {"401", [] { Antwoord a; a.error = 401; a.errorDescription = "Unauthorized"; return std::optional(a); },
         "Quelp [FOUT]: 401 - Unauthorized", true, false, 0},
        {"another person", [this] { Antwoord a = antwoord(); a.individueelId = ClsMyHeritageMatchApi(t.db).individueelId(kees + 1); return std::optional(a); },
         "Quelp [FOUT]: antwoord hoort bij een andere persoon", true, false, 0},
        {"another tree", [this] { Antwoord a = antwoord(); a.individueelId = "00000000-0000-0000-0000-000000000000-" + QString::number(kees); return std::optional(a); },
         "Quelp [FOUT]: antwoord hoort bij een andere persoon", true, false, 0},
        {"a numeric other id", [this] { Antwoord a = antwoord(); a.match.persoonId = kees + 1; return std::optional(a); },
         "Quelp [FOUT]: antwoord hoort bij een andere persoon", true, false, 0},
        {"server error", [] { Antwoord a; a.error = 500; a.match.provider = 1; a.match.laatsteDatum = dag(2026, 5, 6);
                              // From a server error the two dates are taken over into the stored
                              // match (6 and 7 May), while its count and value-adds stay as they
                              // were.
                              a.match.volgendeDatum = dag(2026, 5, 7); return std::optional(a); },
         {}, false, true, 3},
    };
    for (const Geval &g : gevallen) {
        // A good reply goes first in each round, so that there is a stored result to keep and the
        // flags start from a successful search.
        const Antwoord goed = antwoord();
        verwerk(&goed);
        log.wis();
        const std::optional<Antwoord> a = g.maak();
        // The pointer refers into the optional, which therefore has to live until the call is
        // done.
        verwerk(a ? &*a : nullptr);
        const ClsMyHeritageMatchRecord m = opgeslagen();
        EXPECT_EQ(m.aantal, 3) << g.naam;
        EXPECT_EQ(veldsoorten().size(), 3u) << g.naam;
        EXPECT_EQ(m.laatsteDatum.waarde(), (g.wacht ? dag(2026, 5, 6) : dag(2026, 1, 2)).waarde()) << g.naam;
        if (g.wacht)
            EXPECT_EQ(m.volgendeDatum.waarde(), dag(2026, 5, 7).waarde()) << g.naam;
        const ClsPersoonRecord r = t.opgeslagen(kees);
        // A failed exchange still counts as searched.
        EXPECT_TRUE(r.heeftVlag(ePersoonVlag::MatchGezocht)) << g.naam;
        EXPECT_EQ(r.heeftVlag(ePersoonVlag::MatchZoekfout), g.fout) << g.naam;
        EXPECT_EQ(r.heeftVlag(ePersoonVlag::MatchDerdeVlag), g.wacht) << g.naam;
        EXPECT_EQ(r.aantalMatches, g.aantal) << g.naam;
        EXPECT_EQ(log.regels().contains(g.regel), !g.regel.isEmpty()) << g.naam;
    }
}

TEST_F(MatchResultaat, EenVerwijderdePersoonKrijgtNiets) {
    const Antwoord a = antwoord();
    // No person with this id was made here, so the reply arrives for someone who is not in the
    // tree. It is reported and no match record is created.
    verwerk(&a, A::NieuweGegevens, kees + 7);
    EXPECT_EQ(quelpRegels(), QStringList{"Quelp: persoon is inmiddels verwijderd"});
    EXPECT_EQ(t.db.geefMyHeritageMatch(kees + 7, 1).persoonId, 0u);
}

TEST_F(MatchResultaat, EenTokenAntwoord) {
    ClsMyHeritageAccessToken token;
    token.token = "oud";
    // Starts above 0, so that the reset by a good reply at the end can be seen.
    token.aantalPogingen = 3;
    // Both failures, no reply and an error reply, log one line and leave the old token in place.
    ClsMyHeritageMatchApi::verwerkTokenResultaat(nullptr, token);
    Antwoord fout;
    fout.error = 500;
    fout.errorDescription = "weg";
    ClsMyHeritageMatchApi::verwerkTokenResultaat(&fout, token);
    EXPECT_EQ(quelpRegels(), (QStringList{"Quelp [FOUT]: geen resultaat", "Quelp [FOUT]: 500 - weg"}));
    EXPECT_EQ(token.token, "oud");
    Antwoord goed;
    goed.accessToken.token = "nieuw";
    // Only a reply without an error replaces the token, and it sets the number of attempts back
    // from 3 to 0.
    ClsMyHeritageMatchApi::verwerkTokenResultaat(&goed, token);
    EXPECT_EQ(token.token, "nieuw");
    EXPECT_EQ(token.aantalPogingen, 0);
}
