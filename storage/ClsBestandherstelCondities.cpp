// The condition step of the full restore: pack, rebuild the condition index, renumber the conditions.
#include "storage/ClsBestandherstel.h"

#include "storage/AlleenLezenModus.h"

#include "platform/EKwendelFout.h"

#include <algorithm>

// Rebuilds the condition file and its index in one pass over the packed image, where a slot's
// place supplies both the index entry and the condition's new record number. The image is only
// read; corrected conditions go into the file itself, so pack has to come first. The index entries
// are gathered in memory, then sorted and handed over in one piece after the last slot.
void ClsBestandherstel::herstelCondities(ClsBestandMetDatarecords<ClsConditieRecord> &bestand,
                                         ClsSleutelIndexbestand &index) {
    voortgangMaximum = qint32(bestand.aantalRecords());
    voortgangPositie = 0;
    toonVoortgang();
    // The decision runs first, also in check-only mode, because it sets packGeadviseerd.
    if (geenPackNodig(false, bestand) || alleenControleren)
        return;
    const auto resultaat = pack(bestand);
    constexpr qint64 grootte = ClsConditieRecord::opgeslagenGrootte;
    std::vector<ClsIndexRecord> ingangen;
    ingangen.reserve(resultaat->aantal);
    for (quint32 i = 0; i < resultaat->aantal; ++i) {
        std::array<quint8, 4 + grootte> slot;
        if (resultaat->stroom->lees(slot.data(), slot.size()) != qint64(slot.size()))
            throw EKwendelFout(QStringLiteral("Pack condities: onverwachte eof."), eFoutsoort::Beschadigd);
        ClsConditieRecord record;
        record.leesVan(std::span<const quint8, grootte>(slot.data() + 4, grootte));
        ingangen.emplace_back(record.groepId, i);
        // With slot 1 of 0 to 3 dropped, the condition numbered 3 now lies in slot 2 and is
        // rewritten as 2.
        if (record.recordnummer == i)
            continue;
        record.recordnummer = i;
        bestand.schrijfRecord(record, i, true);
    }
    bestand.zetAantalVerwijderdeRecords(0);
    // Stable, so that the conditions of one group stay in the order of their records.
    std::stable_sort(ingangen.begin(), ingangen.end(), ClsIndexRecordVergelijk{});
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    index.wijzigRecords([&](std::vector<ClsIndexRecord> &records) { records = std::move(ingangen); });
    index.schrijfIndex(false);
}
