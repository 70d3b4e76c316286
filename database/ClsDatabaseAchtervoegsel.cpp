// Finding a member file of the tree by its suffix.
#include "database/ClsDatabase.h"

ClsBestandbasis *ClsDatabase::bestandMetAchtervoegsel(const QString &achtervoegsel) const {
    for (const Lid &lid : m_initialisatie)
        if (achtervoegsel == QLatin1String(lid.achtervoegsel))
            return lid.bestand;
    return nullptr;
}
