// The repair of two relation records under one relation id: the one worth less goes, logged in full.
#include "database/ClsDatabase.h"

#include "database/Relatieteksten.h"
#include "foundation/TFrmLog.h"

#include <algorithm>

namespace {
// How many of the fourteen event words, the end type and the childless bit are filled (0-16).
int gevuld(const ClsRelatieRecord &r) {
    const auto woorden = r.gebeurteniswoorden();
    return int(std::count_if(woorden.begin(), woorden.end(), [](quint32 w) { return w != 0; })) +
           (r.scheidingstype() != 0) + (r.kinderloos() ? 1 : 0);
}

// An empty date gives an empty string, so its line in the log keeps the label with nothing after
// it.
QString datumtekst(const ClsDatum &datum) {
    return datum.isLeeg() ? QString() : datum.alsTekst(eDatumStijl::Numeriek, false, true);
}

// Id 0 means that no text is set, and the table is not asked for it.
QString tekst(const ClsBestandMetTekstrecords &tabel, quint32 id) {
    return id == 0 ? QString() : tabel.geefTekst(id);
}
} // namespace

// Takes positions in the relation index, not relation ids or record slots. True means that one of
// the two is gone, so positions looked up before the call must not be used after it.
bool ClsDatabase::kiesUitDubbeleRelaties(qint32 a, qint32 b) {
    ClsRelatieRecord relatieA, relatieB;
    // Both records are read before anything is removed: if either cannot be read, both stay.
    if (!leesRelatieOpPositie(a, relatieA) || !leesRelatieOpPositie(b, relatieB))
        return false;
    constexpr quint16 onbekend = quint16(eRelatievorm::Onbekend);
    bool verwijderA = true;
    if (!relatieRecordsGelijk(relatieA, relatieB)) {
        const bool aOnbekend = relatieA.relatievorm() == onbekend,
                   bOnbekend = relatieB.relatievorm() == onbekend;
        // A known form beats an unknown one whatever the counts: a known with 2 filled against b
        // unknown with 9 removes b. Only when both or neither are unknown do the counts decide: 6
        // against 5 removes b, while 5 against 5 removes a.
        verwijderA = aOnbekend != bOnbekend ? aOnbekend : gevuld(relatieA) <= gevuld(relatieB);
    }
    logVerwijderdeRelatie(verwijderA ? relatieA : relatieB);
    verwijderRelatieOpPositie(verwijderA ? a : b);
    return true;
}

// Works by position because both entries carry the same id, and a lookup by id finds only the
// first of them. Unlike verwijderRelatie, it leaves the partners' groups and change dates alone.
void ClsDatabase::verwijderRelatieOpPositie(qint32 positie) {
    relaties.verwijderRecord(relatieIndex.geefRecord(quint32(positie))->recordnummer, false);
    relatieIndex.verwijderPosities(positie, positie, true);
}

void ClsDatabase::logVerwijderdeRelatie(const ClsRelatieRecord &r) {
    // Ids are logged as signed numbers, so 4294967295 appears as -1. Places, sources, the reason
    // and the note are written out as text, not as ids.
    const std::pair<const char *, QString> regels[] = {
        {"relatie id: ", QString::number(qint32(r.relatieId))},
        {"persoon 1: ", QString::number(qint32(r.persoon1))},
        {"persoon 2: ", QString::number(qint32(r.persoon2))},
        {"type: ", nsRelatieteksten::vormNaam(r.relatievorm())},
        {"kinderloos: ", r.kinderloos() ? QStringLiteral("ja") : QStringLiteral("nee")},
        {"datum: ", datumtekst(r.relatieDatum)},
        {"plaats: ", tekst(plaatsen, r.relatiePlaats)},
        {"bron: ", tekst(bronnen, r.relatieBron)},
        {"ondertrouw datum: ", datumtekst(r.ondertrouwDatum)},
        {"ondertrouw plaats: ", tekst(plaatsen, r.ondertrouwPlaats)},
        {"ondertrouw bron: ", tekst(bronnen, r.ondertrouwBron)},
        {"kerkelijk huwelijk datum: ", datumtekst(r.kerkelijkDatum)},
        {"kerkelijk huwelijk plaats: ", tekst(plaatsen, r.kerkelijkPlaats)},
        {"kerkelijk huwelijk bron: ", tekst(bronnen, r.kerkelijkBron)},
        {"scheiding datum: ", datumtekst(r.scheidingDatum)},
        {"scheiding plaats: ", tekst(plaatsen, r.scheidingPlaats)},
        {"scheiding bron: ", tekst(bronnen, r.scheidingBron)},
        {"scheiding reden: ", tekst(redenenScheiding, r.scheidingReden)},
        {"scheiding type: ", nsRelatieteksten::scheidingstypeNaam(r.scheidingstype())},
        {"notitie: ", tekst(notities, r.notitie)},
    };
    QString melding = QStringLiteral(
        "Het volgende relatierecord is tijdens het bestandscontrole en -reparatie verwijderd:");
    // All lines are joined into one message, so the record reaches the log in a single call.
    for (const auto &[label, waarde] : regels)
        melding += QStringLiteral("\r\n") + QString::fromLatin1(label) + waarde;
    TFrmLog::Log(melding);
}
