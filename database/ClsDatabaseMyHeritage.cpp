// The stored online matches and value-adds of the tree: look-ups, adding, overwriting, deleting.
#include "database/ClsDatabase.h"

#include "foundation/ClsVertaaltabel.h"

#include <array>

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

// The position of the first value-add entry of the key, whatever its match kind, or -1.
qint32 zoekValueAdds(const ClsMyHeritageValueAddIndexbestand &index, const ClsMyHeritageMatchRecord &zoek) {
    return index.zoekEerste(ValueAddIngang(zoek.persoonId, zoek.provider), ClsMyHeritageValueAddGroepVergelijk{});
}

bool hoortBij(const ValueAddIngang &ingang, const ClsMyHeritageMatchRecord &zoek) {
    return ingang.persoonId == zoek.persoonId && ingang.provider == zoek.provider;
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
    const qint32 eerste = zoekValueAdds(myHeritageValueAddIndex, match);
    if (eerste < 0)
        return lijst;
    for (quint32 i = quint32(eerste); i < myHeritageValueAddIndex.aantal(); ++i) {
        const ValueAddIngang ingang = *myHeritageValueAddIndex.geefRecord(i);
        if (!hoortBij(ingang, match))
            break;
        ClsMyHeritageValueAddRecord valueAdd;
        if ((filter == 0 || filter == ingang.matchsoort) && leesValueAddVan(*this, ingang, valueAdd))
            lijst.push_back(valueAdd);
    }
    return lijst;
}

bool ClsDatabase::voegMyHeritageMatchToe(const ClsMyHeritageMatchRecord &match, bool markeerGewijzigd) {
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
    if (voegToeEnIndexeer(myHeritageValueAdds, myHeritageValueAddIndex, valueAdd,
                          ValueAddIngang(valueAdd.persoonId, valueAdd.provider, valueAdd.matchsoort, 0),
                          markeerGewijzigd))
        werkPersoonBij(*this, valueAdd.persoonId);
    return true;
}

bool ClsDatabase::voegMyHeritageValueAddsToe(std::span<const ClsMyHeritageValueAddRecord> valueAdds,
                                             bool markeerGewijzigd) {
    std::vector<ValueAddIngang> ingangen;
    ingangen.reserve(valueAdds.size());
    // As in voegToeEnIndexeer: slots that end up without an entry are taken out again.
    const auto neemSlotsTerug = [&] {
        for (const ValueAddIngang &ingang : ingangen)
            myHeritageValueAdds.verwijderRecord(ingang.recordnummer, markeerGewijzigd);
    };
    bool geindexeerd = false;
    try {
        for (const ClsMyHeritageValueAddRecord &v : valueAdds) {
            const quint32 recordnummer = myHeritageValueAdds.aantalRecords();
            if (!myHeritageValueAdds.voegNieuwRecordToeAanHetEindeVanHetDatabestand(v, markeerGewijzigd))
                break;
            ingangen.emplace_back(v.persoonId, v.provider, v.matchsoort, recordnummer);
        }
        geindexeerd = ingangen.empty() || myHeritageValueAddIndex.voegReeksToe(ingangen);
    } catch (...) {
        neemSlotsTerug();
        throw;
    }
    if (!geindexeerd) {
        neemSlotsTerug();
        return true;
    }
    for (size_t i = 0; i < ingangen.size(); ++i)
        if (i == 0 || ingangen[i].persoonId != ingangen[i - 1].persoonId)
            werkPersoonBij(*this, ingangen[i].persoonId);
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
    const qint32 positie = zoekValueAdds(myHeritageValueAddIndex, zoek);
    if (positie < 0)
        return false;
    // The entries of the key form one run: its slots go, then the run leaves the index in one rewrite.
    quint32 eind = quint32(positie);
    while (eind < myHeritageValueAddIndex.aantal() && hoortBij(*myHeritageValueAddIndex.geefRecord(eind), zoek)) {
        myHeritageValueAdds.verwijderRecord(myHeritageValueAddIndex.geefRecord(eind)->recordnummer, markeerGewijzigd);
        ++eind;
    }
    if (myHeritageValueAddIndex.verwijderPosities(positie, qint32(eind), true) != 0)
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
