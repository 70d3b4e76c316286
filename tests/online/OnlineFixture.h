// A test tree with stored match results, and helpers that make them.
#pragma once

#include "support/ClsTestStamboom.h"

#include "genealogy/nsOnlineStatus.h"
#include "settings/nsVoorkeurenScherm.h"

#include <gtest/gtest.h>

namespace nsOnlinetest {
inline ClsMyHeritageMatchRecord match(quint32 persoon, const QString &requestId = QStringLiteral("req-1"),
                                      quint32 prefix = 0) {
    ClsMyHeritageMatchRecord m;
    m.persoonId = persoon;
    m.provider = 1;
    m.zetRequestId(requestId);
    m.urlPrefix = prefix;
    m.recordMatches.inAfwachting = 2;
    return m;
}

inline ClsMyHeritageValueAddRecord valueAdd(quint32 persoon, qint32 matchsoort, qint32 veldsoort, bool nieuw) {
    ClsMyHeritageValueAddRecord v;
    v.persoonId = persoon;
    v.provider = 1;
    v.matchsoort = matchsoort;
    v.veldsoort = veldsoort;
    v.nieuwOfAanvulling = nieuw ? 0 : 1;
    return v;
}

// A person with its match summary as the result processing leaves it: searched, with matches and
// a score; `extra` may set more.
inline quint32 persoonMetResultaat(ClsTestStamboom &t, const QString &naam, qint32 aantal,
                                   const std::function<void(ClsPersoonRecord &)> &extra = {}) {
    return t.persoon({naam, QStringLiteral("Bos")}, [&](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::MatchGezocht, true);
        r.aantalMatches = aantal;
        r.aanvullingen = 7;
        if (extra)
            extra(r);
    });
}
} // namespace nsOnlinetest

// The preferences and the matching state put back after each test.
class OnlineTest : public ::testing::Test {
protected:
    OnlineTest() { zetStandaard(); }
    ~OnlineTest() override {
        zetStandaard();
        nsOnlineStatus::matchtoestand = nsOnlineStatus::matchingUit;
    }
    static void zetStandaard() {
        namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;
        MH::Type = 0;
        MH::MatchesPending = true;
        MH::MatchesConfirmed = MH::MatchesRejected = false;
        MH::MinimalConfidence = 10;
        nsInstellingen::PreferencesOnlineServices::UseMyHeritage = false;
    }
};
