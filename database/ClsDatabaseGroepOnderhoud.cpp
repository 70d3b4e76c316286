// Keeping group memberships current after persons, links, texts and the privacy filter changed.
#include "database/ClsDatabase.h"
#include "database/nsDatabaseHaken.h"

#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"

#include <algorithm>

namespace {
constexpr qint32 persoonSoort = 1;
constexpr qint32 groepSoort = 6;
constexpr qint32 privacyfilterVeld = -999;

std::vector<ClsIndexRecord> alleIngangen(const ClsSleutelIndexbestand &index) {
    return index.leesRecords([](std::span<const ClsIndexRecord> r) { return std::vector(r.begin(), r.end()); });
}

void verversGroepenvenster() {
    nsKwendel::openVensters.ververs(qint32(eVenstersoort::Groep));
}

// Sets the group's outdated bit and stores it.
void markeerVerouderd(ClsDatabase &db, ClsGroepRecord groep) {
    groep.vlaggen |= ClsGroepRecord::verouderd;
    db.wijzigGroep(groep);
}

// Whether the person satisfies the group's rules and whether they use a relation field. Without the
// selection rules installed only a group without rule conditions can be judged (everybody satisfies
// it); false for any other, which then cannot be judged here.
bool beoordeel(ClsDatabase &db, quint32 groepId, const ClsPersoon &persoon, bool &voldoet, bool &relatieveld) {
    if (const auto &maak = nsDatabaseHaken::groepselectie()) {
        const auto selectie = maak(db, groepId);
        voldoet = selectie->voldoet(persoon);
        relatieveld = selectie->gebruiktRelatieveld();
        return true;
    }
    std::vector<ClsConditieRecord> condities;
    db.leesCondities(groepId, condities);
    if (std::any_of(condities.begin(), condities.end(),
                    [](const ClsConditieRecord &c) { return c.soort != ClsConditieRecord::bereikSoort; }))
        return false;
    voldoet = true;
    relatieveld = false;
    return true;
}

// Whether the group's rules may read other persons (relation fields, generation counts). Without the
// selection rules installed every group with a rule condition counts, as it cannot be judged here.
bool leestAnderePersonen(ClsDatabase &db, quint32 groepId) {
    if (const auto &maak = nsDatabaseHaken::groepselectie())
        return maak(db, groepId)->gebruiktRelatieveld();
    std::vector<ClsConditieRecord> condities;
    db.leesCondities(groepId, condities);
    return std::any_of(condities.begin(), condities.end(),
                       [](const ClsConditieRecord &c) { return c.soort != ClsConditieRecord::bereikSoort; });
}

// Whether the changed text may change what one of the group's text criteria says.
bool tekstRaaktGroep(ClsDatabase &db, quint32 groepId, const QString &oud, const QString &nieuw) {
    std::vector<ClsConditieRecord> condities;
    db.leesCondities(groepId, condities);
    const auto &vergelijk = nsDatabaseHaken::vergelijkTekst();
    for (const ClsConditieRecord &c : condities) {
        const QString criterium = c.regel.tekstwaarde();
        if (criterium.isEmpty())
            continue;
        if (!vergelijk)
            return true;
        const bool hlg = (c.regel.opties & 1) != 0, hw = (c.regel.opties & 2) != 0;
        if (vergelijk(oud, criterium, c.regel.operatorCode, hlg, hw) !=
            vergelijk(nieuw, criterium, c.regel.operatorCode, hlg, hw))
            return true;
    }
    return false;
}
} // namespace

bool ClsDatabase::werkSelectiegroepenBij(const ClsPersoon &sleutel, const ClsPersoon &gegevens) {
    if (groepenBijwerkenGepauzeerd)
        return true;
    const quint32 persoonId = sleutel.record.id;
    bool gewijzigd = false;
    for (const ClsIndexRecord &ingang : alleIngangen(groepIndex)) {
        ClsGroepRecord groep;
        if (groepen.leesRecord(groep, ingang.recordnummer) != eLeesresultaat::Gelezen ||
            groep.soort() != ClsGroepRecord::selectiegroep)
            continue;
        const ClsGroepJoinRecord join(persoonId, persoonSoort, groep.id, groepSoort);
        const bool lid = groepkoppelingen.zoekPositie(join) >= 0;
        bool voldoet = false, relatieveld = false;
        if (!beoordeel(*this, groep.id, gegevens, voldoet, relatieveld)) {
            markeerVerouderd(*this, groep);
            continue;
        }
        if (lid == voldoet)
            continue;
        if (relatieveld)
            markeerVerouderd(*this, groep);
        if (lid) {
            groepkoppelingen.verwijderJoinrecordPaar(join);
        } else if (persoonId != 0 && groep.id != 0) {
            ClsGroepJoinRecord omgekeerd = join;
            omgekeerd.draaiOm();
            groepkoppelingen.voegToe(join);
            groepkoppelingen.voegToe(omgekeerd);
        }
        gewijzigd = true;
    }
    if (gewijzigd)
        verversGroepenvenster();
    return gewijzigd;
}

void ClsDatabase::werkGroepenBijVoorPersoon(const ClsPersoon &persoon) {
    werkSelectiegroepenBij(persoon, persoon);
}

bool ClsDatabase::werkGroepenBijNaKoppeling(quint32 persoonId) {
    bool gewijzigd = false;
    // The memberships as stored, also of a person the privacy filter hides: its scope groups go
    // stale all the same.
    std::vector<ClsGroepJoinRecord> joins;
    groepkoppelingen.zoekJoinrecords(persoonId, persoonSoort, joins);
    for (const ClsGroepJoinRecord &join : joins) {
        const ClsGroepRecord groep = leesGroep(join.id2);
        if (groep.id == 0)
            continue;
        std::vector<ClsConditieRecord> condities;
        leesCondities(groep.id, condities);
        if (std::none_of(condities.begin(), condities.end(),
                         [](const ClsConditieRecord &c) { return c.soort == ClsConditieRecord::bereikSoort; }))
            continue;
        markeerVerouderd(*this, groep);
        gewijzigd = true;
    }
    // The person as stored, not as the privacy filter would show it: a hidden person keeps the
    // memberships its data earns.
    const ClsPersoon persoon = geefPersoonVoorBijwerken(persoonId);
    return werkSelectiegroepenBij(persoon, persoon) || gewijzigd;
}

bool ClsDatabase::markeerRelatieveldGroepen() {
    if (groepenBijwerkenGepauzeerd)
        return false;
    bool gezet = false;
    for (const ClsIndexRecord &ingang : alleIngangen(groepIndex)) {
        ClsGroepRecord groep;
        if (groepen.leesRecord(groep, ingang.recordnummer) != eLeesresultaat::Gelezen ||
            groep.soort() != ClsGroepRecord::selectiegroep || groep.isVerouderd() ||
            !leestAnderePersonen(*this, groep.id))
            continue;
        markeerVerouderd(*this, groep);
        gezet = true;
    }
    return gezet;
}

bool ClsDatabase::markeerPrivacyfilterGroepen() {
    bool gezet = false;
    for (const ClsIndexRecord &ingang : alleIngangen(groepIndex)) {
        const ClsGroepRecord groep = leesGroep(ingang.sleutel);
        if (groep.id == 0)
            continue;
        std::vector<ClsConditieRecord> condities;
        leesCondities(groep.id, condities);
        if (std::any_of(condities.begin(), condities.end(),
                        [](const ClsConditieRecord &c) { return c.regel.veld == privacyfilterVeld; })) {
            markeerVerouderd(*this, groep);
            gezet = true;
        }
    }
    if (gezet)
        verversGroepenvenster();
    return gezet;
}

bool ClsDatabase::markeerGroepenNaTekstwijziging(const QString &oud, const QString &nieuw, bool verversen) {
    bool gezet = false;
    for (const ClsIndexRecord &ingang : alleIngangen(groepIndex)) {
        const ClsGroepRecord groep = leesGroep(ingang.sleutel);
        if (groep.id == 0 || groep.soort() != ClsGroepRecord::selectiegroep || !tekstRaaktGroep(*this, groep.id, oud, nieuw))
            continue;
        markeerVerouderd(*this, groep);
        gezet = true;
    }
    if (gezet || verversen)
        verversGroepenvenster();
    return gezet;
}
