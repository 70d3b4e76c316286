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

// From here up an id leaves too little room above it for new records: only damage or a foreign file
// puts a record there (the repair moves such a person below). A gone record's id up here that an
// entry still names does not push new ids up, as long as the held ids stay below it.
inline constexpr quint32 bovenaan = top - (quint32(1) << 20);
constexpr bool isBovenaan(quint32 id) { return id >= bovenaan; }
// The highest id below the top that a new id must pass: the highest held id, the highest that
// entries of gone records name below `bovenaan`, and those named up there only once the held ids
// reach that far.
constexpr quint32 basis(quint32 hoogsteGehouden, quint32 genoemdOnder, quint32 genoemdBovenaan) {
    const quint32 b = hoogsteGehouden > genoemdOnder ? hoogsteGehouden : genoemdOnder;
    return isBovenaan(b) && genoemdBovenaan > b ? genoemdBovenaan : b;
}
} // namespace nsIdBereik
