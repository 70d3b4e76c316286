// The screen's installed fonts, in the order the system lists them; replaceable by tests.
#pragma once

#include <QStringList>
#include <functional>

namespace nsLettertypen {
QStringList geinstalleerd();
// Replaces the system's list; an empty function goes back to it.
void zetBron(std::function<QStringList()> bron);
} // namespace nsLettertypen
