// The display names of a relation's form and of how it ended.
#pragma once

#include <QString>

namespace nsRelatieteksten {
// The translated name of the form ("huwelijk" … "onbekende relatievorm"); empty above 5.
QString vormNaam(quint32 vorm);
// The translated "scheiding uitgesproken" (1) or "scheiding geregistreerd" (2); empty otherwise.
QString scheidingstypeNaam(quint32 soort);
} // namespace nsRelatieteksten
