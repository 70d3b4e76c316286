// The text of a person list cell, built when the grid draws it, and the height of its row.
#pragma once

#include "database/ClsPersoon.h"
#include "database/ClsPersoonKoppeling.h"

#include <QString>
#include <optional>

class ClsDatabase;

// One row's person with its partners and parents, each read from the tree on first use, so that
// the cells of one row share a single read.
struct ClsPersonenlijstRij {
    ClsPersoon persoon;
    std::optional<ClsPersoonKoppelingen> partners;
    std::optional<ClsPersoonKoppelingen> ouders;
};

namespace nsPersonenlijstCel {

// The partners in the user's order when the person asks for it, and the parents.
const ClsPersoonKoppelingen &partners(ClsDatabase &db, ClsPersonenlijstRij &rij);
const ClsPersoonKoppelingen &ouders(ClsDatabase &db, ClsPersonenlijstRij &rij);
// The partners that the "Relatie" column lists: all but those of the form "geen relatie" (4).
ClsPersoonKoppelingen getoondePartners(ClsDatabase &db, ClsPersonenlijstRij &rij);
// Text lines of the row: the partners of the "Relatie" column (when two or more and the column is
// shown) or the parents of the "Ouders" column (when shown), whichever are more; at least 1.
qint32 aantalRegels(ClsDatabase &db, ClsPersonenlijstRij &rij);
// The same, counting only the columns that the caller names as counting (those in view).
qint32 aantalRegels(ClsDatabase &db, ClsPersonenlijstRij &rij, bool relatieTelt, bool oudersTelt);
// The cell's markup for the column id: the person's style tags and list colour around the
// column's content.
QString celTekst(ClsDatabase &db, ClsPersonenlijstRij &rij, qint32 kolom);
// The entry (0-based) of a cell of `aantal` lines under a point `y` pixels below the row's top,
// each line one `regelhoogte` high: the last entry below the lines. -1 when there is none.
qint32 regelOnderPunt(qint32 y, qint32 regelhoogte, qint32 aantal);

} // namespace nsPersonenlijstCel
