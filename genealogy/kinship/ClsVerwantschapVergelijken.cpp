// The relatives order.
#include "genealogy/kinship/ClsVerwantschapVergelijken.h"

// Compares key by key and moves to the next one only on a tie, so persons alike in both codes,
// date and time are equivalent, as a strict ordering needs.
bool ClsVerwantschapVergelijken::operator()(quint32 x, quint32 y) const {
    const ClsPersoon &px = m_verwanten.geef(x), &py = m_verwanten.geef(y);
    if (px.kincode < py.kincode)
        return true;
    if (!(px.kincode == py.kincode))
        return false;
    if (px.kincode2 < py.kincode2)
        return true;
    if (!(px.kincode2 == py.kincode2))
        return false;
    if (const qint16 d = px.geboortedatumOfVervanger().vergelijk(py.geboortedatumOfVervanger()))
        return d < 0;
    return px.record.geboorteTijd.vergelijk(py.record.geboorteTijd) < 0;
}
