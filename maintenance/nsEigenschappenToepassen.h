// The tree-properties dialog's rules: switching a table's case sensitivity while it is open, and
// taking over or undoing what the user changed when it closes.
#pragma once

#include <QString>
#include <array>

class ClsBestandMetTekstrecords;
class ClsDatabase;

namespace nsEigenschappenToepassen {
// What the tree had before the dialog: its pending changes and the case flags of "Tussenvoegsel",
// "Achternaam" and "Code".
struct ClsVoorDeDialoog {
    bool hadWijzigingen = false;
    std::array<qint32, 3> hoofdletters{};
    static ClsVoorDeDialoog van(const ClsDatabase &db);
};
// The three tables in that order.
std::array<ClsBestandMetTekstrecords *, 3> hoofdlettertabellen(ClsDatabase &db);

// A case box clicked: a case-insensitive table becomes case-sensitive at once; a case-sensitive one
// case-insensitive unless two of its texts differ only in case, which is shown with `melding`
// ("Er zijn dubbele ... gevonden") in the information box. False when refused: the box is to be
// ticked again.
bool wisselHoofdlettergevoeligheid(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, const QString &melding);

// The edits of the dialog as the user left them.
struct ClsInvoer {
    QString materiaal;
    QString generaties;
    std::array<QString, 4> kwendel;
};
// OK: every changed folder (created first when missing; one typed without its place, as "Media" or
// "../Media", lies in the tree's folder), the generations clamped to 1..62, and a
// re-sort of the persons after a case switch, each marking the tree changed. Raises EKwendelFout
// "Kan de volgende map niet maken: <map>" for a folder that cannot be made (the ones before it stay
// applied) and the conversion error for a generation count that is no number. True when the
// generation count changed.
bool pasToe(ClsDatabase &db, const ClsInvoer &invoer, const ClsVoorDeDialoog &voor);
// Annuleer: the case flags back, and a tree without pending changes before has none again.
void annuleer(ClsDatabase &db, const ClsVoorDeDialoog &voor);
} // namespace nsEigenschappenToepassen
