/*
 * Compiles the record-file template once per record type; the header's extern declarations rely on
 * these, so a type declared there but absent here can fail to link.
 */
#include "storage/Recordbestanden.h"

template class ClsBestandMetDatarecords<ClsPersoonRecord>;
template class ClsBestandMetDatarecords<ClsGeboorteRecord>;
template class ClsBestandMetDatarecords<ClsRelatieRecord>;
template class ClsBestandMetDatarecords<ClsOverlijdenRecord>;
template class ClsBestandMetDatarecords<ClsFeitRecord>;
template class ClsBestandMetDatarecords<ClsMateriaalRecord>;
template class ClsBestandMetDatarecords<ClsGroepRecord>;
template class ClsBestandMetDatarecords<ClsConditieRecord>;
template class ClsBestandMetDatarecords<ClsMyHeritageMatchRecord>;
template class ClsBestandMetDatarecords<ClsMyHeritageValueAddRecord>;
// Has no entry in nsRecordbestanden::lijst.
template class ClsBestandMetDatarecords<ClsMateriaalRecordVersie72>;
