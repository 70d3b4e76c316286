// Which text table a person field of the main window completes from, by the field's Tag.
#pragma once

#include <QtGlobal>

class ClsBestandMetTekstrecords;
class ClsDatabase;

namespace nsAanvultabel {
// 1 surnames, 2 name prefixes, 3 first names, 4 places, 5 reasons of divorce, 6 causes of death,
// 7 research categories, 8 sources, 10 own codes; null for any other Tag.
ClsBestandMetTekstrecords *vanTag(ClsDatabase &db, qint32 tag);
} // namespace nsAanvultabel
