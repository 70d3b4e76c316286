// The relation record: two partners, the form of their relation, its four events and a note.
#pragma once

#include "storage/Indexrecord.h"

#include "dates/ClsDatum.h"

#include <algorithm>
#include <array>
#include <span>

// The relation forms, the low 16 bits of the type word.
enum class eRelatievorm : quint16 {
    Huwelijk = 0,
    GeregistreerdPartnerschap = 1,
    Samenleven = 2,
    Overig = 3,
    GeenRelatie = 4,
    Onbekend = 5, // also what a failed read leaves in the caller's record
};

// One relation, 72 bytes little endian, each field a 4-byte word in this order: partner 1, partner 2,
// relation id, type word, then per event date (packed ClsDatum), place and source text ids for the
// banns (16-27), the relation itself (28-39) and the church wedding (40-51), then the end: date (52),
// place (56), reason (60), source (64), and the note text id (68). Text id 0 means no text.
//
// The type word: bits 0-15 the form, bits 16-17 how the relation ended (0 not given, 1 pronounced,
// 2 registered), bit 18 childless; bits 19-31 are unused, carried along unchanged and never compared.
struct ClsRelatieRecord {
    static constexpr quint32 opgeslagenGrootte = 72;

    quint32 persoon1 = 0;
    quint32 persoon2 = 0;
    quint32 relatieId = 0;
    quint32 typewoord = 0;
    ClsDatum ondertrouwDatum;
    quint32 ondertrouwPlaats = 0;
    quint32 ondertrouwBron = 0;
    ClsDatum relatieDatum;
    quint32 relatiePlaats = 0;
    quint32 relatieBron = 0;
    ClsDatum kerkelijkDatum;
    quint32 kerkelijkPlaats = 0;
    quint32 kerkelijkBron = 0;
    ClsDatum scheidingDatum;
    quint32 scheidingPlaats = 0;
    quint32 scheidingReden = 0;
    quint32 scheidingBron = 0;
    quint32 notitie = 0;

    // Everything 0 but the relation id: a marriage, not ended, not childless.
    explicit ClsRelatieRecord(quint32 relatieId = 0) : relatieId(relatieId) {}

    quint16 relatievorm() const { return quint16(typewoord & 0xFFFFu); }
    quint32 scheidingstype() const { return (typewoord >> 16) & 3u; }
    bool kinderloos() const { return typewoord & (1u << 18); }
    void zetRelatievorm(quint16 vorm) { typewoord = (typewoord & ~0xFFFFu) | vorm; }
    void zetRelatievorm(eRelatievorm vorm) { zetRelatievorm(quint16(vorm)); }
    void zetScheidingstype(quint32 soort) { typewoord = (typewoord & ~(3u << 16)) | ((soort & 3u) << 16); }
    void zetKinderloos(bool ja) { typewoord = ja ? typewoord | (1u << 18) : typewoord & ~(1u << 18); }

    // Whether anything is known of the end of the relation (date, place, source, how, or reason).
    bool heeftGegevens() const {
        return !scheidingDatum.isLeeg() || scheidingPlaats != 0 || scheidingBron != 0 ||
               scheidingstype() != 0 || scheidingReden != 0;
    }

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
        const auto w = woorden();
        for (size_t i = 0; i < w.size(); ++i)
            nsIndexbytes::zet(doel.data() + 4 * i, w[i]);
    }
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
        std::array<quint32, 18> w;
        for (size_t i = 0; i < w.size(); ++i)
            w[i] = nsIndexbytes::u32(bron.data() + 4 * i);
        persoon1 = w[0];
        persoon2 = w[1];
        relatieId = w[2];
        typewoord = w[3];
        ondertrouwDatum = ClsDatum::vanWaarde(w[4]);
        ondertrouwPlaats = w[5];
        ondertrouwBron = w[6];
        relatieDatum = ClsDatum::vanWaarde(w[7]);
        relatiePlaats = w[8];
        relatieBron = w[9];
        kerkelijkDatum = ClsDatum::vanWaarde(w[10]);
        kerkelijkPlaats = w[11];
        kerkelijkBron = w[12];
        scheidingDatum = ClsDatum::vanWaarde(w[13]);
        scheidingPlaats = w[14];
        scheidingReden = w[15];
        scheidingBron = w[16];
        notitie = w[17];
    }

    // The fourteen words from the banns date to the note, in stored order.
    std::array<quint32, 14> gebeurteniswoorden() const {
        return {ondertrouwDatum.waarde(),
                ondertrouwPlaats,
                ondertrouwBron,
                relatieDatum.waarde(),
                relatiePlaats,
                relatieBron,
                kerkelijkDatum.waarde(),
                kerkelijkPlaats,
                kerkelijkBron,
                scheidingDatum.waarde(),
                scheidingPlaats,
                scheidingReden,
                scheidingBron,
                notitie};
    }

private:
    std::array<quint32, 18> woorden() const {
        std::array<quint32, 18> w{persoon1, persoon2, relatieId, typewoord};
        const auto rest = gebeurteniswoorden();
        std::copy(rest.begin(), rest.end(), w.begin() + 4);
        return w;
    }
};
static_assert(sizeof(ClsRelatieRecord) == 72 && ClsRelatieRecord::opgeslagenGrootte == 72);

// Equal in the partners, the id, bits 0-18 of the type word and the fourteen event words.
inline bool relatieRecordsGelijk(const ClsRelatieRecord &a, const ClsRelatieRecord &b) {
    constexpr quint32 vergeleken = (1u << 19) - 1;
    return a.persoon1 == b.persoon1 && a.persoon2 == b.persoon2 && a.relatieId == b.relatieId &&
           (a.typewoord & vergeleken) == (b.typewoord & vergeleken) &&
           a.gebeurteniswoorden() == b.gebeurteniswoorden();
}
