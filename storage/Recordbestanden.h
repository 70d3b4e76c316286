// The ten record files of a tree: record type, member-file suffix, alias and file number of each.
#pragma once

#include "storage/ClsBestandMetDatarecords.h"
#include "storage/Recordtypen.h"

#include <array>

struct ClsRecordbestandSoort {
    const char *achtervoegsel; // appended to the tree's member base path, before ".kwl"
    const char *alias;         // Dutch; the database stores its translation as the file's alias
    qint32 bestandsnummer;
    quint32 slotgrootte; // status word plus stored record
};

namespace nsRecordbestanden {
// In the order in which the database initialises them.
inline constexpr std::array<ClsRecordbestandSoort, 10> lijst{{
    {"_sp", "Persoon", 37, ClsPersoonRecord::opgeslagenGrootte + 4},
    {"_sr", "Geboorte", 14, ClsGeboorteRecord::opgeslagenGrootte + 4},
    {"_sh", "Relatie", 41, ClsRelatieRecord::opgeslagenGrootte + 4},
    {"_so", "Overlijden", 35, ClsOverlijdenRecord::opgeslagenGrootte + 4},
    {"_sf", "Feit", 11, ClsFeitRecord::opgeslagenGrootte + 4},
    {"_ma", "Materiaal", 28, ClsMateriaalRecord::opgeslagenGrootte + 4},
    {"_gr", "Groep", 16, ClsGroepRecord::opgeslagenGrootte + 4},
    {"_ci", "Conditie", 9, ClsConditieRecord::opgeslagenGrootte + 4},
    {"_mm", "MyHeritage Match", 23, ClsMyHeritageMatchRecord::opgeslagenGrootte + 4},
    {"_mv", "MyHeritage Value Add", 26, ClsMyHeritageValueAddRecord::opgeslagenGrootte + 4},
}};
inline constexpr const char *extensie = ".kwl";
} // namespace nsRecordbestanden

static_assert(
    nsRecordbestanden::lijst[0].slotgrootte == 148 && nsRecordbestanden::lijst[1].slotgrootte == 44 &&
    nsRecordbestanden::lijst[2].slotgrootte == 76 && nsRecordbestanden::lijst[3].slotgrootte == 44 &&
    nsRecordbestanden::lijst[4].slotgrootte == 68 && nsRecordbestanden::lijst[5].slotgrootte == 28 &&
    nsRecordbestanden::lijst[6].slotgrootte == 24 && nsRecordbestanden::lijst[7].slotgrootte == 176 &&
    nsRecordbestanden::lijst[8].slotgrootte == 128 && nsRecordbestanden::lijst[9].slotgrootte == 32);

extern template class ClsBestandMetDatarecords<ClsPersoonRecord>;
extern template class ClsBestandMetDatarecords<ClsGeboorteRecord>;
extern template class ClsBestandMetDatarecords<ClsRelatieRecord>;
extern template class ClsBestandMetDatarecords<ClsOverlijdenRecord>;
extern template class ClsBestandMetDatarecords<ClsFeitRecord>;
extern template class ClsBestandMetDatarecords<ClsMateriaalRecord>;
extern template class ClsBestandMetDatarecords<ClsGroepRecord>;
extern template class ClsBestandMetDatarecords<ClsConditieRecord>;
extern template class ClsBestandMetDatarecords<ClsMyHeritageMatchRecord>;
extern template class ClsBestandMetDatarecords<ClsMyHeritageValueAddRecord>;
// Only while a version-7 tree is converted: its media file, always in direct mode.
extern template class ClsBestandMetDatarecords<ClsMateriaalRecordVersie72>;
