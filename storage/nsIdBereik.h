// The range of the record and text ids the program hands out: 1 up to, not including, the top.
#pragma once

#include <QtGlobal>

namespace nsIdBereik {
// "Highest + 1" cannot pass the top: it would give 0, the empty id. So no new id is the top (a
// surname id there stands for a withheld name), and an id there, which only a damaged or foreign
// file holds, is passed over when the next id is sought.
inline constexpr quint32 top = 0xFFFFFFFFu;

// The id after the highest id below the top; 0 when none is left below it.
constexpr quint32 volgende(quint32 hoogsteOnderTop) {
    return hoogsteOnderTop < top - 1 ? hoogsteOnderTop + 1 : 0;
}
} // namespace nsIdBereik
