/*
 * Composes the alias of an index or join file and holds the instantiations of the file templates
 * for each entry type with its order. The header declares them extern, so sources that include it
 * rely on the code generated here.
 */
#include "storage/Indexbestanden.h"

#include "foundation/ClsVertaaltabel.h"

QString nsIndexbestanden::alias(const ClsIndexbestandSoort &soort) {
    const QString woord = ClsVertaaltabel::vertaal(QString::fromUtf8(soort.aliaswoord), true);
    // The suffix is added after translation and stays untranslated. "Koppelingen" has
    // isJoinbestand false, so it gets " index" as well, unlike "Feitenkoppelingen".
    return soort.isJoinbestand ? woord : woord + QStringLiteral(" index");
}

// Each line pairs with an extern one in the header; without it, calls to non-inline members would
// not link.
template class ClsBestandMetIndexrecords<ClsMateriaalJoinRecord, ClsJoinRecordVergelijk>;
template class ClsBestandMetIndexrecords<ClsFeitJoinRecord, ClsJoinRecordVergelijk>;
template class ClsBestandMetIndexrecords<ClsGroepJoinRecord, ClsJoinRecordVergelijk>;
template class ClsBestandMetIndexrecords<ClsMateriaalJoinRecordVersie72, ClsJoinRecordVergelijk>;
template class ClsBestandMetJoinrecords<ClsMateriaalJoinRecord>;
template class ClsBestandMetJoinrecords<ClsFeitJoinRecord>;
template class ClsBestandMetJoinrecords<ClsGroepJoinRecord>;
template class ClsBestandMetJoinrecords<ClsMateriaalJoinRecordVersie72>;
template class ClsBestandMetIndexrecords<ClsKoppelingRecord, ClsKoppelingRecordIdVergelijk>;
template class ClsBestandMetIndexrecords<ClsIndexRecord, ClsIndexRecordVergelijk>;
template class ClsBestandMetIndexrecords<ClsRelatieIndexRecord, ClsRelatieIndexRecordVergelijk>;
template class ClsBestandMetIndexrecords<ClsMyHeritageMatchIndexRecord,
                                         ClsMyHeritageMatchIndexRecordVergelijk>;
template class ClsBestandMetIndexrecords<ClsMyHeritageValueAddIndexRecord,
                                         ClsMyHeritageValueAddIndexRecordVergelijk>;
