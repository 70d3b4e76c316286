// Writing a chosen set of persons of the open tree into a new tree file, and the copy of one text.
#pragma once

#include "database/ClsPersoon.h"

#include <QString>
#include <vector>

class ClsBestandMetTekstrecords;
class ClsDatabase;

namespace nsBewaarSelectie {
// The id that the text of `id` in `bron` has in `doel` after this call (stored when new, an equal
// text shares its id); with `metSorteerAls` the source's sort-as text comes along. 0 for id 0 or an
// id the source does not hold.
quint32 kopieerTekst(ClsBestandMetTekstrecords &doel, quint32 id, const ClsBestandMetTekstrecords &bron,
                     bool metSorteerAls = true);

// Makes a new tree at `doelpad` (".kwst") holding the selected persons of `open` with their birth and
// death records, facts, media (copied into `materiaalmap` when one is given and it can be made, each
// under its place below the open tree's media folder; one outside that folder is left out, logged in
// the open tree's log and counted in a notice at the end), the
// links among them and their relations; the persons the privacy filter withholds are left out. The
// open tree, its files and the program-wide tree properties stay as they were. 1 on success; 0 when
// the new tree could not be made or opened (the services showed why; nothing of it stays behind).
qint32 bewaarSelectieInNieuwBestand(ClsDatabase &open, const QString &doelpad, const QString &materiaalmap,
                                    std::vector<ClsPersoon> selectie);
} // namespace nsBewaarSelectie
