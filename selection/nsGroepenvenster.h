// What the groups window lists and computes, without widgets: the groups in their order, the cell of
// a group, the members of the groups taking part combined by one of four set operations, and the
// enabled and down states of the window's commands.
#pragma once

#include "storage/ClsGroepRecord.h"

#include <QString>
#include <optional>
#include <vector>

class ClsDatabase;

namespace nsGroepenvenster {
// The live groups with an id, by the sort text of their names (natural order, ignoring case), then
// by member count, the smaller first.
std::vector<ClsGroepRecord> leesGroepen(ClsDatabase &db);
// The stored name (empty without a text) and the member count.
QString naam(ClsDatabase &db, const ClsGroepRecord &groep);
quint32 aantalLeden(ClsDatabase &db, const ClsGroepRecord &groep);
// The group grid's cell: the outdated or current icon, the HTML-encoded name and the member count.
QString groepCel(ClsDatabase &db, const ClsGroepRecord &groep);
// The member ids of the group, ascending.
std::vector<quint32> leden(ClsDatabase &db, quint32 groepId);

enum class eBewerking { Vereniging, Doorsnede, SymmetrischVerschil, Complement };
// The persons (ascending ids) by the operation over the member lists (each ascending) of the groups
// taking part, in their grid order; `alle` is every person of the tree, ascending, for the complement.
std::vector<quint32> bepaal(eBewerking bewerking, const std::vector<std::vector<quint32>> &groepen,
                            const std::vector<quint32> &alle);
// The member grid's header (translated); empty when no set button is down.
QString koptekst(std::optional<eBewerking> neer);

// What the command states depend on: G groups listed, C boxes checked, S group rows selected, P the
// member list not empty, R read-only, whether a group taking part is outdated, the button down.
struct KnopInvoer {
    qint32 groepen = 0, aangevinkt = 0, geselecteerd = 0;
    bool personen = false, alleenLezen = false, verouderdDoetMee = false;
    std::optional<eBewerking> neer;
};
struct KnopStaat {
    bool nieuw = false, lijstGroep = false, wijzig = false, mitEigenschappen = false, verwijder = false,
         kopieer = false, vereniging = false, complement = false, symmetrischVerschil = false,
         doorsnede = false, refresh = false, mitRefresh = false, ledenlijst = false;
    std::optional<eBewerking> neer;
    // The header changed because the button down changed (the member list stays as it is).
    bool kopVeranderd = false;
};
KnopStaat werkKnoppenBij(const KnopInvoer &invoer);
} // namespace nsGroepenvenster
