// Adding and changing persons, and the change date that attached data sets.
#include "database/ClsDatabase.h"

void ClsDatabase::werkWijzigingsdatumBij(quint32 eigenaarId, qint32 eigenaarSoort, bool wijzigDatum) {
    Q_UNUSED(eigenaarId);
    Q_UNUSED(eigenaarSoort);
    Q_UNUSED(wijzigDatum);
}
