// Collecting the text ids that the records of the tree refer to, for one text table.
#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"

#include <QtEndian>
#include <array>
#include <functional>
#include <vector>

namespace {
// The 32-bit words of the record's stored bytes at the fields that apply to it.
template <typename R>
void voegVeldenToe(const R &record, const std::vector<ClsTekstveld> &velden, qint32 soort, std::set<quint32> &ids) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    for (const ClsTekstveld &veld : velden)
        if (nsTekstvelden::geldtVoorSoort(veld, soort))
            ids.insert(qFromLittleEndian<quint32>(bytes.data() + veld.offset));
}

// The live slots that the entries of the index name, in index order; false when `stoppen` ended it.
template <typename R, typename Index>
bool viaIndex(const Index &index, ClsBestandMetDatarecords<R> &bestand, const std::vector<ClsTekstveld> &velden,
              std::set<quint32> &ids, const std::function<bool()> &stoppen) {
    if (velden.empty())
        return true;
    const quint32 aantal = index.aantal();
    for (quint32 i = 0; i < aantal; ++i) {
        // Each record is a read from disk: a large tree takes long enough that a stop must not wait.
        if (stoppen && (i & 0x3FFu) == 0 && stoppen())
            return false;
        R record;
        if (bestand.leesRecord(record, index.geefRecord(i)->recordnummer) == eLeesresultaat::Gelezen)
            voegVeldenToe(record, velden, nsTekstvelden::alleSoorten, ids);
    }
    return true;
}
} // namespace

using nsTekstvelden::veldenVan;

const std::set<quint32> &ClsDatabase::verzamelGebruikteTekstIds(quint32 bestandsnummer) {
    verzamelGebruikteTekstIds(bestandsnummer, gebruikteTekstIds);
    return gebruikteTekstIds;
}

void ClsDatabase::verzamelGebruikteTekstIds(quint32 bestandsnummer, std::set<quint32> &ids) {
    verzamelGebruikteTekstIds(bestandsnummer, ids, {});
}

bool ClsDatabase::verzamelGebruikteTekstIds(quint32 bestandsnummer, std::set<quint32> &ids,
                                            const std::function<bool()> &stoppen) {
    ids.clear();
    if (bestandsnummer == 0) {
        aantekeningNodes.verzamelTekstIds(ids);
        return true;
    }
    if (bestandsnummer == 33) {
        for (quint32 i = 0; i < materiaallijst.aantal(); ++i) {
            ids.insert(materiaallijst[i]->pad);
            ids.insert(materiaallijst[i]->omschrijving);
        }
        // The copy of each link that starts at the media record carries the link's own text.
        materiaalkoppelingen.leesRecords([&](std::span<const ClsMateriaalJoinRecord> joins) {
            for (const ClsMateriaalJoinRecord &j : joins)
                if (j.soort1 == 5)
                    ids.insert(quint32(j.beschrijvingTekstId));
        });
        return true;
    }
    using B = eTekstveldBron;
    if (const auto velden = veldenVan(bestandsnummer, B::Persoon); !velden.empty())
        for (quint32 i = 0; i < personenlijst.aantal(); ++i)
            voegVeldenToe(personenlijst[i]->record, velden, nsTekstvelden::alleSoorten, ids);
    if (!viaIndex(geboorteIndex, geboortes, veldenVan(bestandsnummer, B::Geboorte), ids, stoppen) ||
        !viaIndex(relatieIndex, relaties, veldenVan(bestandsnummer, B::Relatie), ids, stoppen) ||
        !viaIndex(overlijdenIndex, overlijdens, veldenVan(bestandsnummer, B::Overlijden), ids, stoppen))
        return false;
    if (const auto velden = veldenVan(bestandsnummer, B::Feit); !velden.empty())
        for (quint32 i = 0; i < feitenlijst.aantal(); ++i)
            voegVeldenToe(*feitenlijst[i], velden, feitenlijst[i]->soort, ids);
    // Without the match records the text pass of a restore would delete every URL prefix.
    return viaIndex(groepIndex, groepen, veldenVan(bestandsnummer, B::Groep), ids, stoppen) &&
           viaIndex(myHeritageMatchIndex, myHeritageMatches, veldenVan(bestandsnummer, B::Match), ids, stoppen);
}
