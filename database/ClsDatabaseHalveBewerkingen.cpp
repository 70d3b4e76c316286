// After a crash: finishing or removing what an interrupted record operation left in the member files.
#include "database/ClsDatabase.h"
#include "database/ClsHerstelEinden.h"
#include "database/eKoppelingRol.h"
#include "database/nsJoinleden.h"

#include "foundation/TFrmLog.h"
#include "storage/ClsBestandherstel.h"

#include <algorithm>
#include <utility>

namespace {
// The link checks run here on the opening thread, without a window or a stop request.
struct ClsStilleHost final : IHerstelVoortgang, IHerstelLog, IHerstelStop {
    quint32 regels = 0;
    void toonVoortgang(qint32, qint32) override {}
    void schrijfLogtekst(const QString &tekst) override {
        TFrmLog::Log(tekst);
        ++regels;
    }
    bool isGestopt() const override { return false; }
};

void meld(const QString &alias, quint32 aantal, const char *wat) {
    TFrmLog::Log(QStringLiteral("Herstel na onderbreking ") + alias + QStringLiteral(": ") +
                 QString::number(aantal) + u' ' + QString::fromUtf8(wat));
}

// Takes out the entries that `hoort` (entry, all entries as they were) rejects and rewrites the
// index when any went; their number. Every entry is judged before any goes.
template <typename Index, typename Hoort> quint32 schoonIndex(Index &index, Hoort &&hoort) {
    quint32 weg = 0;
    index.wijzigRecords([&](auto &records) {
        std::vector<bool> houd;
        houd.reserve(records.size());
        for (const auto &ingang : records)
            houd.push_back(hoort(ingang, std::as_const(records)));
        size_t i = 0;
        std::erase_if(records, [&](const auto &) { return !houd[i++]; });
        weg = quint32(houd.size() - records.size());
    });
    if (weg != 0) {
        index.schrijfIndex(false);
        meld(index.alias, weg, "ingangen verwijderd");
    }
    return weg;
}

// Birth or death: an entry must name a live slot holding the record of its own, listed person; the
// slot of an entry that goes is deleted with it when it holds that record.
template <typename R>
quint32 herstelPersoonIndex(ClsDatabase &db, ClsBestandMetDatarecords<R> &bestand, ClsSleutelIndexbestand &index) {
    std::vector<quint32> vrij;
    const quint32 weg = schoonIndex(index, [&](const ClsIndexRecord &ingang, const auto &) {
        R record;
        const bool eigen = bestand.leesRecord(record, ingang.recordnummer) == eLeesresultaat::Gelezen &&
                           record.persoonId == ingang.sleutel;
        if (eigen && db.personenlijst.bevatId(ingang.sleutel))
            return true;
        if (eigen)
            vrij.push_back(ingang.recordnummer);
        return false;
    });
    for (quint32 slot : vrij)
        bestand.verwijderRecord(slot, false);
    return weg;
}

// A link must have its reverse and name two listed persons; what lacks either goes with its reverse.
quint32 herstelKoppelingen(ClsDatabase &db) {
    const ClsKoppelingRecordVolledigVergelijk volgorde;
    // Looked up in a sorted copy: a loaded index keeps the order of its file.
    std::vector<ClsKoppelingRecord> alle = db.koppelingen.leesRecords(
        [](std::span<const ClsKoppelingRecord> r) { return std::vector<ClsKoppelingRecord>(r.begin(), r.end()); });
    std::sort(alle.begin(), alle.end(), volgorde);
    return schoonIndex(db.koppelingen, [&](const ClsKoppelingRecord &k, const auto &) {
        if (k.persoon == 0 || !db.personenlijst.bevatId(k.persoon) || !db.personenlijst.bevatId(k.anderePersoon))
            return false;
        const ClsKoppelingRecord terug = nsKoppelingRol::omgekeerd(k);
        const auto plek = std::lower_bound(alle.begin(), alle.end(), terug, volgorde);
        return plek != alle.end() && !volgorde(terug, *plek);
    });
}
// A fact or media record is written before its joins: one that no join names was cut off there and
// goes, with its listed copy.
quint32 verwijderOngekoppeldeRecords(ClsDatabase &db) {
    constexpr qint32 soortFeit = 4, soortMateriaal = 5;
    quint32 feiten = 0;
    for (quint32 n = 0; n < db.feiten.aantalRecords(); ++n) {
        ClsFeitRecord f;
        if (db.feiten.leesRecord(f, n) != eLeesresultaat::Gelezen ||
            db.feitenkoppelingen.aantalJoinrecords(f.id, soortFeit) != 0)
            continue;
        if (const ClsFeitRecord *gelijst = db.feitenlijst.zoekOpId(f.id); gelijst && gelijst->recordnummer == n)
            db.feitenlijst.verwijder(*gelijst, db.feitVolgorde(), true);
        feiten += db.feiten.verwijderRecord(n, false);
    }
    if (feiten != 0)
        meld(db.feiten.alias, feiten, "feiten zonder koppeling verwijderd");
    quint32 materiaal = 0;
    for (quint32 n = 0; n < db.materialen.aantalRecords(); ++n) {
        ClsMateriaalRecord m;
        materiaal += db.materialen.leesRecord(m, n) == eLeesresultaat::Gelezen &&
                     db.materiaalkoppelingen.aantalJoinrecords(m.id, soortMateriaal) == 0;
    }
    if (materiaal != 0) {
        db.verwijderOngekoppeldMateriaal(0); // every slot no join names
        meld(db.materialen.alias, materiaal, "materiaal zonder koppeling verwijderd");
    }
    return feiten + materiaal;
}
} // namespace

quint32 ClsDatabase::herstelHalveBewerkingen() {
    // Judged against the in-memory lists: a list the open could not fill would make everything that
    // names its records look dangling, and so would a join member holding another's contents.
    if (!ontbrekendeDeelbestanden().isEmpty() || !nsJoinleden::vreemd(*this).isEmpty() ||
        (personenlijst.aantal() == 0 && personen.aantalRecords() != 0) ||
        (feitenlijst.aantal() == 0 && feiten.aantalRecords() != 0) ||
        (materiaallijst.aantal() == 0 && materialen.aantalRecords() != 0))
        return 0;
    quint32 hersteld = herstelPersoonIndex(*this, geboortes, geboorteIndex) +
                       herstelPersoonIndex(*this, overlijdens, overlijdenIndex);
    // A relation written before the persons it names (a family read before its members) goes when
    // they never came: it would name no one.
    std::vector<quint32> vrijeRelaties;
    hersteld += schoonIndex(relatieIndex, [&](const ClsRelatieIndexRecord &ingang, const auto &) {
        ClsRelatieRecord record;
        if (relaties.leesRecord(record, ingang.recordnummer) != eLeesresultaat::Gelezen ||
            record.relatieId != ingang.relatieId)
            return false;
        const auto bekend = [&](quint32 p) { return p == 0 || personenlijst.bevatId(p); };
        if (bekend(record.persoon1) && bekend(record.persoon2))
            return true;
        vrijeRelaties.push_back(ingang.recordnummer);
        return false;
    });
    for (quint32 slot : vrijeRelaties)
        relaties.verwijderRecord(slot, false);
    hersteld += schoonIndex(groepIndex, [&](const ClsIndexRecord &ingang, const auto &) {
        ClsGroepRecord record;
        return groepen.leesRecord(record, ingang.recordnummer) == eLeesresultaat::Gelezen &&
               record.id == ingang.sleutel;
    });
    // A person added up to its birth or death record is finished: it gets the empty one.
    quint32 aangevuld = 0;
    for (quint32 i = 0; i < personenlijst.aantal(); ++i) {
        const quint32 id = personenlijst[i]->recordId();
        const bool zonderGeboorte = geboorteIndex.zoekPositie(ClsIndexRecord(id, 0)) < 0;
        const bool zonderOverlijden = overlijdenIndex.zoekPositie(ClsIndexRecord(id, 0)) < 0;
        aangevuld += (zonderGeboorte && voegGeboorteToe(ClsGeboorteRecord(id))) +
                     (zonderOverlijden && voegOverlijdenToe(ClsOverlijdenRecord(id)));
    }
    if (aangevuld != 0)
        meld(QStringLiteral("Persoon"), aangevuld, "geboorte- of overlijdensrecords aangevuld");
    hersteld += aangevuld + herstelKoppelingen(*this);
    ClsStilleHost host;
    ClsBestandherstel herstel(false, host, host, host);
    ClsHerstelEinden einden(*this);
    herstel.controleerKoppelingen(feitenkoppelingen, einden);
    herstel.controleerKoppelingen(materiaalkoppelingen, einden);
    herstel.controleerKoppelingen(groepkoppelingen, einden);
    hersteld += verwijderOngekoppeldeRecords(*this);
    return hersteld + host.regels;
}
