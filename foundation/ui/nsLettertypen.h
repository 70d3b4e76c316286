// The screen's installed fonts, in the order the system lists them; replaceable by tests.
#pragma once

#include <QStringList>
#include <functional>

namespace nsLettertypen {
// The family names, each once, without the foundry that the system adds where several make one.
QStringList geinstalleerd();
// Replaces the system's list; an empty function goes back to it.
void zetBron(std::function<QStringList()> bron);
} // namespace nsLettertypen
