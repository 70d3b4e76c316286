// The stored online matches and value-adds of the tree: look-ups, adding, overwriting, deleting.
#include "database/ClsDatabase.h"

#include "foundation/ClsVertaaltabel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
using MatchIngang = ClsMyHeritageMatchIndexRecord;
using ValueAddIngang = ClsMyHeritageValueAddIndexRecord;

MatchIngang matchSleutel(quint32 persoonId, qint32 provider) {
    MatchIngang sleutel;
    sleutel.persoonId = persoonId;
    sleutel.provider = provider;
    return sleutel;
}

// The position of the match entry of the key, or -1.
qint32 zoekMatch(const ClsMyHeritageMatchIndexbestand &index, const ClsMyHeritageMatchRecord &zoek) {
    return index.zoekEerste(matchSleutel(zoek.persoonId, zoek.provider));
}

// The entries of the key form one run [eerste, eind); without any, the empty run where they would go.
std::pair<quint32, quint32> valueAddRun(const ClsMyHeritageValueAddIndexbestand &index,
                                        const ClsMyHeritageMatchRecord &zoek) {
    return index.leesRecords([&](std::span<const ValueAddIngang> r) {
        const auto [van, tot] = std::equal_range(r.begin(), r.end(), ValueAddIngang(zoek.persoonId, zoek.provider),
                                                 ClsMyHeritageValueAddGroepVergelijk{});
        return std::pair{quint32(van - r.begin()), quint32(tot - r.begin())};
    });
}

// The stored match the entry names, when its slot is live and holds the entry's key.
bool leesMatchVan(ClsDatabase &db, const MatchIngang &ingang, ClsMyHeritageMatchRecord &uit) {
    ClsMyHeritageMatchRecord gelezen;
    if (db.myHeritageMatches.leesRecord(gelezen, ingang.recordnummer) != eLeesresultaat::Gelezen ||
        gelezen.persoonId != ingang.persoonId || gelezen.provider != ingang.provider)
        return false;
    uit = gelezen;
    return true;
}

bool leesValueAddVan(ClsDatabase &db, const ValueAddIngang &ingang, ClsMyHeritageValueAddRecord &uit) {
    ClsMyHeritageValueAddRecord gelezen;
    if (db.myHeritageValueAdds.leesRecord(gelezen, ingang.recordnummer) != eLeesresultaat::Gelezen ||
        gelezen.persoonId != ingang.persoonId || gelezen.provider != ingang.provider ||
        gelezen.matchsoort != ingang.matchsoort)
        return false;
    uit = gelezen;
    return true;
}

// Selection groups can test a person's matches.
void werkPersoonBij(ClsDatabase &db, quint32 persoonId) {
    const ClsPersoon persoon = db.geefPersoonVoorBijwerken(persoonId);
    if (persoon.recordId() != 0)
        db.werkGroepenBijVoorPersoon(persoon);
}

// Entries of gone matches and value-adds (a cut, emptied or missing member) would hold a person's
// new one back, or take another person's with them when they go: they go before a new one is stored.
void laatVerdwenenMatchesVallen(ClsDatabase &db) {
    db.laatVerdwenenIngangenVallen(db.myHeritageMatchIndex, db.myHeritageMatches.aantalRecords(), "Match toevoegen",
                                   "matches");
}
void laatVerdwenenValueAddsVallen(ClsDatabase &db) {
    db.laatVerdwenenIngangenVallen(db.myHeritageValueAddIndex, db.myHeritageValueAdds.aantalRecords(),
                                   "Value-add toevoegen", "value-adds");
}

// Appends the record, then indexes it. A refused or raising index insert takes the appended slot
// out again, so that no record is left that a rebuild of the index would bring back. False when
// nothing was stored.
template <typename Bestand, typename Index, typename Record, typename Ingang>
bool voegToeEnIndexeer(Bestand &bestand, Index &index, const Record &record, Ingang ingang, bool markeerGewijzigd) {
    ingang.recordnummer = bestand.aantalRecords();
    if (!bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(record, markeerGewijzigd))
        return false;
    qint32 positie = -1;
    try {
        positie = index.voegToe(ingang);
    } catch (...) {
        bestand.verwijderRecord(ingang.recordnummer, markeerGewijzigd);
        throw;
    }
    if (positie >= 0)
        return true;
    bestand.verwijderRecord(ingang.recordnummer, markeerGewijzigd);
    return false;
}

// Appends the value-adds' slots, then indexes their entries with `indexeer` (one rewrite). As in
// voegToeEnIndexeer, slots that end up without an entry are taken out again. The entries indexed;
// none when `indexeer` refused.
template <typename F>
std::vector<ValueAddIngang> voegToeEnIndexeerReeks(ClsDatabase &db,
                                                  std::span<const ClsMyHeritageValueAddRecord> valueAdds,
                                                  bool markeerGewijzigd, F &&indexeer) {
    std::vector<ValueAddIngang> ingangen;
    ingangen.reserve(valueAdds.size());
    const auto neemSlotsTerug = [&] {
        for (const ValueAddIngang &ingang : ingangen)
            db.myHeritageValueAdds.verwijderRecord(ingang.recordnummer, markeerGewijzigd);
    };
    bool geindexeerd = false;
    try {
        for (const ClsMyHeritageValueAddRecord &v : valueAdds) {
            const quint32 recordnummer = db.myHeritageValueAdds.aantalRecords();
            if (!db.myHeritageValueAdds.voegNieuwRecordToeAanHetEindeVanHetDatabestand(v, markeerGewijzigd))
                break;
            ingangen.emplace_back(v.persoonId, v.provider, v.matchsoort, recordnummer);
        }
        geindexeerd = indexeer(std::as_const(ingangen));
    } catch (...) {
        neemSlotsTerug();
        throw;
    }
    if (!geindexeerd) {
        neemSlotsTerug();
        ingangen.clear();
    }
    return ingangen;
}
} // namespace

ClsMyHeritageMatchRecord ClsDatabase::leesMyHeritageMatch(const ClsMyHeritageMatchRecord &zoek) {
    ClsMyHeritageMatchRecord uit;
    const qint32 positie = zoekMatch(myHeritageMatchIndex, zoek);
    if (positie >= 0)
        leesMatchVan(*this, *myHeritageMatchIndex.geefRecord(quint32(positie)), uit);
    return uit;
}

ClsMyHeritageMatchRecord ClsDatabase::geefMyHeritageMatch(quint32 persoonId, qint32 provider) {
    ClsMyHeritageMatchRecord zoek;
    zoek.persoonId = persoonId;
    zoek.provider = provider;
    return leesMyHeritageMatch(zoek);
}

std::vector<ClsMyHeritageValueAddRecord> ClsDatabase::geefMyHeritageValueAdds(const ClsMyHeritageMatchRecord &match,
                                                                              qint32 filter) {
    std::vector<ClsMyHeritageValueAddRecord> lijst;
    if (match.persoonId == 0)
        return lijst;
    const auto [eerste, eind] = valueAddRun(myHeritageValueAddIndex, match);
    for (quint32 i = eerste; i < eind; ++i) {
        const ValueAddIngang ingang = *myHeritageValueAddIndex.geefRecord(i);
        ClsMyHeritageValueAddRecord valueAdd;
        if ((filter == 0 || filter == ingang.matchsoort) && leesValueAddVan(*this, ingang, valueAdd))
            lijst.push_back(valueAdd);
    }
    return lijst;
}

bool ClsDatabase::voegMyHeritageMatchToe(const ClsMyHeritageMatchRecord &match, bool markeerGewijzigd) {
    laatVerdwenenMatchesVallen(*this);
    if (zoekMatch(myHeritageMatchIndex, match) >= 0)
        return true;
    if (voegToeEnIndexeer(myHeritageMatches, myHeritageMatchIndex, match,
                          matchSleutel(match.persoonId, match.provider), markeerGewijzigd))
        werkPersoonBij(*this, match.persoonId);
    return true;
}

bool ClsDatabase::schrijfMyHeritageMatch(const ClsMyHeritageMatchRecord &match, bool markeerGewijzigd) {
    const qint32 positie = zoekMatch(myHeritageMatchIndex, match);
    if (positie < 0)
        return false;
    const MatchIngang ingang = *myHeritageMatchIndex.geefRecord(quint32(positie));
    ClsMyHeritageMatchRecord opgeslagen;
    if (!leesMatchVan(*this, ingang, opgeslagen))
        return false;
    if (opgeslagen == match)
        return true;
    if (myHeritageMatches.schrijfRecord(match, ingang.recordnummer, markeerGewijzigd))
        werkPersoonBij(*this, match.persoonId);
    return true;
}

bool ClsDatabase::voegMyHeritageValueAddToe(const ClsMyHeritageValueAddRecord &valueAdd, bool markeerGewijzigd) {
    laatVerdwenenValueAddsVallen(*this);
    if (voegToeEnIndexeer(myHeritageValueAdds, myHeritageValueAddIndex, valueAdd,
                          ValueAddIngang(valueAdd.persoonId, valueAdd.provider, valueAdd.matchsoort, 0),
                          markeerGewijzigd))
        werkPersoonBij(*this, valueAdd.persoonId);
    return true;
}

bool ClsDatabase::voegMyHeritageValueAddsToe(std::span<const ClsMyHeritageValueAddRecord> valueAdds,
                                             bool markeerGewijzigd) {
    laatVerdwenenValueAddsVallen(*this);
    const auto ingangen = voegToeEnIndexeerReeks(*this, valueAdds, markeerGewijzigd, [&](const auto &reeks) {
        return reeks.empty() || myHeritageValueAddIndex.voegReeksToe(reeks);
    });
    for (size_t i = 0; i < ingangen.size(); ++i)
        if (i == 0 || ingangen[i].persoonId != ingangen[i - 1].persoonId)
            werkPersoonBij(*this, ingangen[i].persoonId);
    return true;
}

bool ClsDatabase::vervangMyHeritageValueAdds(const ClsMyHeritageMatchRecord &zoek,
                                             std::span<const ClsMyHeritageValueAddRecord> valueAdds,
                                             bool markeerGewijzigd) {
    laatVerdwenenValueAddsVallen(*this);
    const auto [eerste, eind] = valueAddRun(myHeritageValueAddIndex, zoek);
    std::vector<quint32> oud;
    for (quint32 i = eerste; i < eind; ++i)
        oud.push_back(myHeritageValueAddIndex.geefRecord(i)->recordnummer);
    bool vervangen = false;
    // Plain copies: not every compiler lets a lambda capture a structured binding.
    voegToeEnIndexeerReeks(*this, valueAdds, markeerGewijzigd, [&, eerste = eerste, eind = eind](const auto &reeks) {
        vervangen = (reeks.empty() && oud.empty()) ||
                    myHeritageValueAddIndex.vervangReeks(qint32(eerste), qint32(eind), reeks);
        return vervangen;
    });
    if (!vervangen)
        return true;
    // The old slots go only once the index no longer names them: a failed rewrite keeps them.
    for (quint32 recordnummer : oud)
        myHeritageValueAdds.verwijderRecord(recordnummer, markeerGewijzigd);
    werkPersoonBij(*this, zoek.persoonId);
    return true;
}

bool ClsDatabase::verwijderMyHeritageMatch(const ClsMyHeritageMatchRecord &zoek, bool markeerGewijzigd) {
    const qint32 positie = zoekMatch(myHeritageMatchIndex, zoek);
    if (positie < 0)
        return false;
    myHeritageMatches.verwijderRecord(myHeritageMatchIndex.geefRecord(quint32(positie))->recordnummer,
                                      markeerGewijzigd);
    myHeritageMatchIndex.verwijderPosities(positie, positie, true);
    verwijderMyHeritageValueAdds(zoek, markeerGewijzigd);
    werkPersoonBij(*this, zoek.persoonId);
    return true;
}

bool ClsDatabase::verwijderMyHeritageValueAdds(const ClsMyHeritageMatchRecord &zoek, bool markeerGewijzigd) {
    const auto [eerste, eind] = valueAddRun(myHeritageValueAddIndex, zoek);
    if (eerste == eind)
        return false;
    // Its slots go, then the run leaves the index in one rewrite.
    for (quint32 i = eerste; i < eind; ++i)
        myHeritageValueAdds.verwijderRecord(myHeritageValueAddIndex.geefRecord(i)->recordnummer, markeerGewijzigd);
    if (myHeritageValueAddIndex.verwijderPosities(qint32(eerste), qint32(eind), true) != 0)
        werkPersoonBij(*this, zoek.persoonId);
    return true;
}

QString ClsDatabase::valueAddSoortAlsTekst(qint32 veldsoort) {
    static const std::array<const char *, ClsMyHeritageValueAddRecord::hoogsteVeldsoort> labels = {
        "Vader",       "Moeder",      "Geboortedatum",     "Geboorteplaats", "Overlijdensdatum", "Overlijdensplaats",
        "Begraafplaats", "Verhaal",   "Persoonlijke foto", "Extra foto",     "Middelste naam",   "Beroep",
        "Residentie",  "Opleiding",   "Broer/zus",         "Echtgeno(o)t(e)", "Kind"};
    const bool bekend = veldsoort >= 1 && veldsoort <= ClsMyHeritageValueAddRecord::hoogsteVeldsoort;
    return ClsVertaaltabel::vertaal(QString::fromUtf8(bekend ? labels[std::size_t(veldsoort - 1)] : "Onbekend"), true);
}
