// Packing one text table to exactly the records its load accepted: what the clean-up and the repair
// both do with a table that is torn or holds garbage.
#pragma once

#include <QString>
#include <functional>

class ClsBestandMetTekstrecords;

namespace nsTeksttabelPakken {
// Writes the packed table beside the old file and swaps it in, then reloads the table (marked
// changed). Raises EKwendelFout when the write fails; the table is then reopened from the old file.
void pak(ClsBestandMetTekstrecords &tabel, const std::function<void(const QString &)> &log);
} // namespace nsTeksttabelPakken
