// Storing what the matching service answered: a person's match with its value-adds, and a token.
#include "online/ClsMyHeritageMatchApi.h"

#include "online/ClsMyHeritageAccessToken.h"
#include "online/ClsMyHeritageMatchCompleteRecord.h"
#include "online/OnlineResultaat.h"
#include "online/nsMatchMonitor.h"

#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "platform/nsAnsi.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>

namespace {
// The matching thread puts this same code in the record it makes for an HTTP 500, and that is how
// such a reply reaches verwerkServerfout.
constexpr qint32 serverfout = 500;
constexpr qint32 eigenaarPersoon = 1; // the owner kind of a person's media links
constexpr quint32 instellingsbits = 0xFFFu;

void schrijfFout(const ClsMyHeritageMatchCompleteRecord &antwoord) {
    TFrmLog::Log(QStringLiteral("Quelp [FOUT]: ") + QString::number(antwoord.error) + QStringLiteral(" - ") +
                 antwoord.errorDescription);
}

// Equal as results: the moments do not count, and of the settings word only what the preferences
// set.
bool isZelfdeResultaat(const ClsMyHeritageMatchRecord &a, const ClsMyHeritageMatchRecord &b) {
    return a.persoonId == b.persoonId && a.provider == b.provider && a.urlPrefix == b.urlPrefix &&
           a.requestIdAlsTekst() == b.requestIdAlsTekst() && a.matchConfidence == b.matchConfidence &&
           a.aantal == b.aantal && a.recordMatches == b.recordMatches && a.smartMatches == b.smartMatches &&
           a.alleMatches == b.alleMatches &&
           (a.instellingenWoord & instellingsbits) == (b.instellingenWoord & instellingsbits);
}

bool isZelfdeValueAdd(const ClsMyHeritageValueAddRecord &a, const ClsMyHeritageValueAddRecord &b) {
    return a.persoonId == b.persoonId && a.provider == b.provider && a.matchsoort == b.matchsoort &&
           a.veldsoort == b.veldsoort && a.nieuwOfAanvulling == b.nieuwOfAanvulling &&
           a.gereserveerd == b.gereserveerd;
}

// The section "all" is never stored, nor photos beside a picture the person already shows.
bool doetMee(const ClsMyHeritageValueAddRecord &v, bool heeftAfbeelding) {
    // Comparing and storing both go through this test, so a row that would not be stored cannot
    // make two results differ. With a picture shown, field kinds 9 and 10 drop out; without one
    // they take part.
    return v.matchsoort != 0 && !(heeftAfbeelding && (v.veldsoort == 9 || v.veldsoort == 10));
}

// One direction of the comparison: each row of the first list that takes part needs an equal in
// the second. Called both ways it compares the lists without regard to order or repeats: A, B
// equals B, A, A, while A against A, B fails in the second direction.
bool elkHeeftTegenhanger(const std::vector<ClsMyHeritageValueAddRecord> &van,
                         const std::vector<ClsMyHeritageValueAddRecord> &in, bool heeftAfbeelding) {
    return std::all_of(van.begin(), van.end(), [&](const ClsMyHeritageValueAddRecord &v) {
        return !doetMee(v, heeftAfbeelding) ||
               std::any_of(in.begin(), in.end(), [&](const ClsMyHeritageValueAddRecord &w) {
                   return doetMee(w, heeftAfbeelding) && isZelfdeValueAdd(v, w);
               });
    });
}

} // namespace

// A textual id in the reply decides alone, compared without regard to case. Without it the person
// number counts, and 0 is accepted as a reply that names no person.
bool ClsMyHeritageMatchApi::hoortBijPersoon(const ClsMyHeritageMatchCompleteRecord &antwoord, quint32 persoonId) const {
    if (!antwoord.individueelId.isEmpty())
        return antwoord.individueelId.compare(individueelId(persoonId), Qt::CaseInsensitive) == 0;
    return antwoord.match.persoonId == 0 || antwoord.match.persoonId == persoonId;
}

// The prefix is all that precedes the request id: with id abc, the link P/abc/1 gives P/. An empty
// id, an id that is not found and one at the very start all give an empty prefix.
QString ClsMyHeritageMatchApi::urlPrefixVanLink(const QByteArray &link, const QString &requestId) {
    const QString adres = nsAnsi::vanAnsi(link);
    const qsizetype plaats = requestId.isEmpty() ? -1 : adres.indexOf(requestId);
    if (plaats <= 0)
        return {};
    const QString prefix = adres.left(plaats);
    // A refused prefix is not stored: verwerkResultaat then goes on with the match and prefix
    // number 0.
    if (!isOpenbaarMatchesAdres(prefix)) {
        TFrmLog::Log(QStringLiteral("Quelp [FOUT]: het adres van de matchespagina is geweigerd"));
        return {};
    }
    return prefix;
}

// Deals with the refusals first and replaces the stored match only for a usable reply. A missing,
// foreign or failed reply sets the person's figures to 0 with the search error flag, but leaves
// the stored match and value-adds as they are; error 500 goes its own way.
void ClsMyHeritageMatchApi::verwerkResultaat(const ClsMyHeritageMatchCompleteRecord *antwoord, quint32 persoonId,
                                             eMatchAanleiding aanleiding) {
    // The person may have been deleted while the request was under way; storing the match would
    // then leave rows without an owner.
    if (m_db.geefPersoon(persoonId).recordId() == 0) {
        TFrmLog::Log(QStringLiteral("Quelp: persoon is inmiddels verwijderd"));
        return;
    }
    if (!antwoord) {
        werkMatchgegevensPersoonBij(persoonId, 0, 0, true, false);
        TFrmLog::Log(QStringLiteral("Quelp [FOUT]: geen resultaat"));
        return;
    }
    if (!hoortBijPersoon(*antwoord, persoonId)) {
        werkMatchgegevensPersoonBij(persoonId, 0, 0, true, false);
        TFrmLog::Log(QStringLiteral("Quelp [FOUT]: antwoord hoort bij een andere persoon"));
        return;
    }
    if (antwoord->error == serverfout) {
        verwerkServerfout(*antwoord, persoonId);
        return;
    }
    if (antwoord->error != 0) {
        werkMatchgegevensPersoonBij(persoonId, 0, 0, true, false);
        schrijfFout(*antwoord);
        return;
    }
    ClsMyHeritageMatchRecord nieuw = antwoord->match;
    // The reply's own person number and provider are overwritten, because the stored match is
    // looked up by these two.
    nieuw.persoonId = persoonId;
    nieuw.provider = 1;
    std::vector<ClsMyHeritageValueAddRecord> valueAdds = antwoord->valueAdds;
    for (ClsMyHeritageValueAddRecord &v : valueAdds) {
        v.persoonId = persoonId;
        v.provider = 1;
    }
    const QString prefix = urlPrefixVanLink(antwoord->link, nieuw.requestIdAlsTekst());
    nieuw.urlPrefix = prefix.isEmpty() ? 0 : m_db.myHeritageUrlPrefixen.bewaarTekstrecord(0, prefix, true);
    namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;
    // The bits above the lowest twelve come from the reply, the twelve from the current
    // preferences: 0x5ABC with preferences 0x123 becomes 0x5123. This has to precede the
    // comparison, so that a changed preference makes the result a different one.
    nieuw.instellingenWoord = (nieuw.instellingenWoord & ~instellingsbits) |
                              (ClsMyHeritageMatchRecord::maakInstellingenWoord(MH::Type, MH::MatchesRejected,
                                                                               MH::MatchesConfirmed, MH::MatchesPending,
                                                                               MH::MinimalConfidence) &
                               instellingsbits);

    ClsMyHeritageMatchRecord zoek;
    zoek.persoonId = persoonId;
    zoek.provider = 1;
    const ClsMyHeritageMatchRecord opgeslagen = m_db.leesMyHeritageMatch(zoek);
    const bool heeftAfbeelding = m_db.aantalZichtbareAfbeeldingen(persoonId, eigenaarPersoon) > 0;
    // Expired data is written again even when nothing changed. Otherwise an equal result stops
    // here before any write, so the stored moments and the person's record stay as they were.
    if (aanleiding != eMatchAanleiding::VerlopenGegevens && opgeslagen.persoonId != 0 &&
        isZelfdeResultaat(opgeslagen, nieuw)) {
        const auto bewaard = m_db.geefMyHeritageValueAdds(opgeslagen, 0);
        if (elkHeeftTegenhanger(bewaard, valueAdds, heeftAfbeelding) &&
            elkHeeftTegenhanger(valueAdds, bewaard, heeftAfbeelding)) {
            nsMatchMonitor::schrijf(QStringLiteral("No new matches found"));
            return;
        }
    }
    if (opgeslagen.persoonId != 0)
        m_db.schrijfMyHeritageMatch(nieuw, true);
    else
        m_db.voegMyHeritageMatchToe(nieuw, true);
    // The comparison skipped these rows by itself, but the replacement is handed the list as it
    // stands, so they have to go first.
    std::erase_if(valueAdds, [&](const ClsMyHeritageValueAddRecord &v) { return !doetMee(v, heeftAfbeelding); });
    m_db.vervangMyHeritageValueAdds(zoek, valueAdds, true);
    werkMatchgegevensPersoonBij(persoonId, nieuw.aantal, nieuw.alleMatches.score, false, false);
    nsMatchMonitor::schrijf(QStringLiteral("Matches found: ") + QString::number(nieuw.aantal));
    nsMatchMonitor::schrijf(QStringLiteral("    Value add: ") + QString::number(nieuw.alleMatches.score));
}

// A passing server error keeps what the service found before: only the moments move on (the next
// request waits its 12 hours) and the person shows the wait.
void ClsMyHeritageMatchApi::verwerkServerfout(const ClsMyHeritageMatchCompleteRecord &antwoord, quint32 persoonId) {
    ClsMyHeritageMatchRecord match = m_db.geefMyHeritageMatch(persoonId, 1);
    const bool bestond = match.persoonId != 0;
    // Without an earlier match the reply's own record becomes the new one. With one, its counts
    // and prefix survive and just the moments below are taken over.
    if (!bestond)
        match = antwoord.match;
    match.persoonId = persoonId;
    match.provider = 1;
    match.laatsteDatum = antwoord.match.laatsteDatum;
    match.laatsteTijd = antwoord.match.laatsteTijd;
    match.volgendeDatum = antwoord.match.volgendeDatum;
    match.volgendeTijd = antwoord.match.volgendeTijd;
    if (bestond)
        m_db.schrijfMyHeritageMatch(match, true);
    else
        m_db.voegMyHeritageMatchToe(match, true);
    // The figures come from the kept match, so 5 earlier matches still show as 5.
    werkMatchgegevensPersoonBij(persoonId, match.aantal, match.alleMatches.score, false, true);
}

// Even a failure marks the person as searched. Both outcome flags are set on each call, so that
// one left by an earlier search is cleared.
void ClsMyHeritageMatchApi::werkMatchgegevensPersoonBij(quint32 persoonId, qint32 aantal, qint32 score, bool fout,
                                                        bool wacht) {
    const ClsPersoon opgeslagen = m_db.geefPersoon(persoonId);
    if (opgeslagen.recordId() == 0)
        return;
    ClsPersoon kopie = opgeslagen;
    kopie.record.zetVlag(ePersoonVlag::MatchGezocht, true);
    kopie.record.zetVlag(ePersoonVlag::MatchZoekfout, fout);
    kopie.record.zetVlag(ePersoonVlag::MatchDerdeVlag, wacht);
    kopie.record.aantalMatches = aantal;
    kopie.record.aanvullingen = quint8(score & 0xFF);
    if (kopie.record.vlaggen != opgeslagen.record.vlaggen || kopie.record.aantalMatches != opgeslagen.record.aantalMatches ||
        kopie.record.aanvullingen != opgeslagen.record.aanvullingen)
        m_db.schrijfPersoon(opgeslagen, kopie, false);
}

// The token is assigned only from a reply without an error; after a missing or failed reply this
// method leaves the caller's token as it was.
void ClsMyHeritageMatchApi::verwerkTokenResultaat(const ClsMyHeritageMatchCompleteRecord *antwoord,
                                                  ClsMyHeritageAccessToken &token) {
    if (!antwoord) {
        TFrmLog::Log(QStringLiteral("Quelp [FOUT]: geen resultaat"));
        return;
    }
    if (antwoord->error != 0) {
        schrijfFout(*antwoord);
        return;
    }
    token = antwoord->accessToken;
}
