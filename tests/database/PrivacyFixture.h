// A test tree whose thread filters its output (privacy mode 0), with the privacy settings at their
// defaults for the test and as they were afterwards; dates counted back from this year.
#pragma once

#include "support/ClsTestStamboom.h"
#include "support/Koppelingrecord.h"

#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"

#include <gtest/gtest.h>

namespace PrivacyHulp {
namespace P = nsInstellingen::PreferencesPrivacy;

inline int ditJaar() {
    return ClsDatum::vandaag().jaar();
}
// 1 January of the year `n` years ago.
inline ClsDatum geleden(int n) {
    return ClsDatum::vanDagMaandJaar(1, 1, ditJaar() - n);
}
inline ClsDatum na(ClsDatum d) {
    d.zetKwalificatie(eDatumKwalificatie::Na);
    return d;
}

// Which masked form the settings choose; Geen switches all three off.
enum class eVorm { Niets, Naam, Tekst, Geen };
inline void kiesVorm(eVorm vorm) {
    P::PublishNothing = vorm == eVorm::Niets;
    P::PublishName = vorm == eVorm::Naam;
    P::PublishText = vorm == eVorm::Tekst;
}

// The settings as the program's defaults have them; the destructor puts back what was there.
class ClsPrivacyStandaard {
public:
    ClsPrivacyStandaard()
        : m_actief(P::Active), m_dood(P::YearsAfterDeath), m_relatie(P::YearsAfterRelation),
          m_geboorte(P::YearsAfterBirth), m_niets(P::PublishNothing), m_naam(P::PublishName),
          m_tekst(P::PublishText), m_aanduiding(P::TextToPublish) {
        zetStandaard();
    }
    ~ClsPrivacyStandaard() {
        P::Active = m_actief;
        P::YearsAfterDeath = m_dood;
        P::YearsAfterRelation = m_relatie;
        P::YearsAfterBirth = m_geboorte;
        P::PublishNothing = m_niets;
        P::PublishName = m_naam;
        P::PublishText = m_tekst;
        P::TextToPublish = m_aanduiding;
    }
    static void zetStandaard() {
        P::Active = true;
        P::YearsAfterDeath = 0;
        P::YearsAfterRelation = 75;
        P::YearsAfterBirth = 100;
        kiesVorm(eVorm::Niets);
        P::TextToPublish = QStringLiteral("Niet publiceren");
    }

private:
    bool m_actief;
    qint32 m_dood, m_relatie, m_geboorte;
    bool m_niets, m_naam, m_tekst;
    QString m_aanduiding;
};

using nsKoppelingrecord::link;
} // namespace PrivacyHulp

class PrivacyFixture : public ::testing::Test {
public:
    PrivacyFixture() { nsKwendel::privacyModusPerThread.zetModus(0); }
    ~PrivacyFixture() override { nsKwendel::privacyModusPerThread.zetModus(2); }

    quint32 persoon(const std::function<void(ClsPersoonRecord &)> &vul = {}) {
        return boom.persoon(ClsTestStamboom::Naam{"Jan", "Smit", "van", "Janneke"}, vul);
    }
    // A person born `jaren` years ago.
    quint32 geboren(int jaren) {
        return persoon([=](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(jaren); });
    }

    PrivacyHulp::ClsPrivacyStandaard instellingen;
    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
};
