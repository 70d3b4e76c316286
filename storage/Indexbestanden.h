// The index and join files of a tree: entry type, member-file suffix, alias word and file number of each.
#pragma once

#include "storage/ClsBestandMetJoinrecords.h"
#include "storage/ClsIndexRecord.h"
#include "storage/ClsKoppelingRecord.h"
#include "storage/ClsRelatieIndexRecord.h"
#include "storage/MyHeritageIndexrecords.h"

#include <array>

using ClsMateriaalJoinbestand = ClsBestandMetJoinrecords<ClsMateriaalJoinRecord>;
using ClsFeitJoinbestand = ClsBestandMetJoinrecords<ClsFeitJoinRecord>;
using ClsGroepJoinbestand = ClsBestandMetJoinrecords<ClsGroepJoinRecord>;
using ClsKoppelingIndexbestand = ClsBestandMetIndexrecords<ClsKoppelingRecord, ClsKoppelingRecordIdVergelijk>;
// The condition, birth, group and death indexes.
using ClsSleutelIndexbestand = ClsBestandMetIndexrecords<ClsIndexRecord, ClsIndexRecordVergelijk>;
using ClsRelatieIndexbestand =
    ClsBestandMetIndexrecords<ClsRelatieIndexRecord, ClsRelatieIndexRecordVergelijk>;
using ClsMyHeritageMatchIndexbestand =
    ClsBestandMetIndexrecords<ClsMyHeritageMatchIndexRecord, ClsMyHeritageMatchIndexRecordVergelijk>;
using ClsMyHeritageValueAddIndexbestand =
    ClsBestandMetIndexrecords<ClsMyHeritageValueAddIndexRecord, ClsMyHeritageValueAddIndexRecordVergelijk>;
// Only while a version-7 tree is converted: its media join file, always in direct mode.
using ClsMateriaalJoinbestandVersie72 = ClsBestandMetJoinrecords<ClsMateriaalJoinRecordVersie72>;

struct ClsIndexbestandSoort {
    const char *achtervoegsel; // appended to the tree's member base path, before ".kwl"
    const char *aliaswoord;    // Dutch; translated for the alias
    qint32 bestandsnummer;
    quint32 recordgrootte;
    bool isJoinbestand; // a join file's alias is the translated word alone, an index file's adds " index"
};

namespace nsIndexbestanden {
// In the order in which the database initialises and loads them.
inline constexpr std::array<ClsIndexbestandSoort, 11> lijst{{
    {"_makp", "Materiaalkoppelingen", 29, ClsMateriaalJoinRecord::grootte, true},
    {"_sfkp", "Feitenkoppelingen", 12, ClsFeitJoinRecord::grootte, true},
    {"_grkp", "Groepkoppelingen", 19, ClsGroepJoinRecord::grootte, true},
    {"_kp", "Koppelingen", 21, ClsKoppelingRecord::grootte, false},
    {"_xpi", "Geboorte", 15, ClsIndexRecord::grootte, false},
    {"_xhi", "Relatie", 42, ClsRelatieIndexRecord::grootte, false},
    {"_xoi", "Overlijden", 36, ClsIndexRecord::grootte, false},
    {"_gri", "Groep", 18, ClsIndexRecord::grootte, false},
    {"_cii", "Conditie", 10, ClsIndexRecord::grootte, false},
    {"_mmi", "MyHeritage Match", 24, ClsMyHeritageMatchIndexRecord::grootte, false},
    {"_mvi", "MyHeritage Value Add", 27, ClsMyHeritageValueAddIndexRecord::grootte, false},
}};

// The alias of the file as the database gives it: the translated word, and " index" for index files.
QString alias(const ClsIndexbestandSoort &soort);
} // namespace nsIndexbestanden

static_assert(
    nsIndexbestanden::lijst[0].recordgrootte == 36 && nsIndexbestanden::lijst[1].recordgrootte == 16 &&
    nsIndexbestanden::lijst[2].recordgrootte == 16 && nsIndexbestanden::lijst[3].recordgrootte == 32 &&
    nsIndexbestanden::lijst[4].recordgrootte == 8 && nsIndexbestanden::lijst[5].recordgrootte == 20 &&
    nsIndexbestanden::lijst[9].recordgrootte == 12 && nsIndexbestanden::lijst[10].recordgrootte == 16);

extern template class ClsBestandMetIndexrecords<ClsMateriaalJoinRecord, ClsJoinRecordVergelijk>;
extern template class ClsBestandMetIndexrecords<ClsFeitJoinRecord, ClsJoinRecordVergelijk>;
extern template class ClsBestandMetIndexrecords<ClsGroepJoinRecord, ClsJoinRecordVergelijk>;
extern template class ClsBestandMetIndexrecords<ClsMateriaalJoinRecordVersie72, ClsJoinRecordVergelijk>;
extern template class ClsBestandMetJoinrecords<ClsMateriaalJoinRecord>;
extern template class ClsBestandMetJoinrecords<ClsFeitJoinRecord>;
extern template class ClsBestandMetJoinrecords<ClsGroepJoinRecord>;
extern template class ClsBestandMetJoinrecords<ClsMateriaalJoinRecordVersie72>;
extern template class ClsBestandMetIndexrecords<ClsKoppelingRecord, ClsKoppelingRecordIdVergelijk>;
extern template class ClsBestandMetIndexrecords<ClsIndexRecord, ClsIndexRecordVergelijk>;
extern template class ClsBestandMetIndexrecords<ClsRelatieIndexRecord, ClsRelatieIndexRecordVergelijk>;
extern template class ClsBestandMetIndexrecords<ClsMyHeritageMatchIndexRecord,
                                                ClsMyHeritageMatchIndexRecordVergelijk>;
extern template class ClsBestandMetIndexrecords<ClsMyHeritageValueAddIndexRecord,
                                                ClsMyHeritageValueAddIndexRecordVergelijk>;
