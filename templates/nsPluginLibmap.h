// Where a plug-in package keeps the files its templates copy along.
#pragma once

#include <QString>

namespace nsRapportHelper {
// The "Lib" folder (with its "/") of the package that holds the template: the nearest folder at
// or above the template's own, below the plug-in folder, that holds a ".kplg" package file.
// Empty at the plug-in folder itself and when no such folder exists.
QString pluginLibmap(const QString &sjabloon);
} // namespace nsRapportHelper
