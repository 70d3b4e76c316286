// Collecting the text ids that the records of the tree refer to, for one text table.
#include "database/ClsDatabase.h"

#include <QtEndian>
#include <array>
#include <initializer_list>

namespace {
// Every fact kind.
constexpr qint32 alleSoorten = -1;

// The 32-bit words at the offsets of the record's stored bytes.
template <typename R> void voegVeldenToe(const R &record, std::initializer_list<quint32> offsets, std::set<quint32> &ids) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    for (quint32 offset : offsets)
        ids.insert(qFromLittleEndian<quint32>(bytes.data() + offset));
}

// The live slots that the entries of the index name, in index order.
template <typename R, typename Index>
void viaIndex(const Index &index, ClsBestandMetDatarecords<R> &bestand, std::initializer_list<quint32> offsets,
              std::set<quint32> &ids) {
    const quint32 aantal = index.aantal();
    for (quint32 i = 0; i < aantal; ++i) {
        R record;
        if (bestand.leesRecord(record, index.geefRecord(i)->recordnummer) == eLeesresultaat::Gelezen)
            voegVeldenToe(record, offsets, ids);
    }
}
} // namespace

const std::set<quint32> &ClsDatabase::verzamelGebruikteTekstIds(quint32 bestandsnummer) {
    std::set<quint32> &ids = gebruikteTekstIds;
    ids.clear();
    const auto personenVelden = [&](std::initializer_list<quint32> offsets) {
        for (quint32 i = 0; i < personenlijst.aantal(); ++i)
            voegVeldenToe(personenlijst[i]->record, offsets, ids);
    };
    const auto feitVelden = [&](qint32 soort, std::initializer_list<quint32> offsets) {
        for (quint32 i = 0; i < feitenlijst.aantal(); ++i) {
            const ClsFeitRecord *feit = feitenlijst[i];
            if (soort == alleSoorten || feit->soort == soort)
                voegVeldenToe(*feit, offsets, ids);
        }
    };
    const auto relatieVelden = [&](std::initializer_list<quint32> offsets) {
        viaIndex(relatieIndex, relaties, offsets, ids);
    };
    switch (bestandsnummer) {
    case 0: aantekeningNodes.verzamelTekstIds(ids); break;
    case 2: personenVelden({80}); break;
    case 3: feitVelden(1, {52}); break;
    case 4:
        viaIndex(geboorteIndex, geboortes, {28, 32, 36}, ids);
        relatieVelden({24, 36, 48, 64});
        viaIndex(overlijdenIndex, overlijdens, {24, 32, 36}, ids);
        feitVelden(alleSoorten, {36});
        break;
    case 7: feitVelden(3, {40}); break;
    case 8: personenVelden({76}); break;
    case 13: feitVelden(4, {40}); break;
    case 16: viaIndex(groepIndex, groepen, {4}, ids); break;
    case 20: feitVelden(5, {40}); break;
    case 22: feitVelden(0, {48}); break;
    // The online matches' URL prefixes: without this the text pass of a restore would delete them all.
    case 25: viaIndex(myHeritageMatchIndex, myHeritageMatches, {24}, ids); break;
    case 30:
        personenVelden({128, 132, 136, 140});
        relatieVelden({68});
        feitVelden(alleSoorten, {60});
        break;
    case 31: feitVelden(6, {40}); break;
    case 32: feitVelden(7, {40}); break;
    case 33:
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
        break;
    case 34: viaIndex(overlijdenIndex, overlijdens, {20}, ids); break;
    case 38:
        personenVelden({100, 104, 108, 112});
        relatieVelden({20, 32, 44, 56});
        feitVelden(0, {44});
        break;
    case 39: feitVelden(8, {40}); break;
    case 40: relatieVelden({60}); break;
    case 43: feitVelden(2, {56}); break;
    case 44: feitVelden(0, {40}); break;
    case 45: feitVelden(9, {40}); break;
    case 46: personenVelden({116, 120, 124}); break;
    case 47: feitVelden(10, {40}); break;
    case 48: personenVelden({88, 92}); break;
    case 49: personenVelden({84}); break;
    default: break;
    }
    return ids;
}
