// Helpers of the interpreter that work on values alone.
#pragma once

#include <QString>

namespace nsSjabloonParserHelper {
// The packed date laid out by the picture: runs of D, M and Y are day, month and year patterns,
// every other character is copied. An empty picture gives the preferences' date style.
QString datumVolgensPatroon(quint32 datum, const QString &patroon);
} // namespace nsSjabloonParserHelper
