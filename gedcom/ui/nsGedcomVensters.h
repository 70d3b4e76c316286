// The GEDCOM commands of the main window and the export dialog for any window, reachable from the
// layers below through nsGenealogieHaken.
#pragma once

#include "database/ClsPersoon.h"

#include <QString>
#include <vector>

class IGedcomHoofdvenster;
class QWidget;

namespace nsGedcomVensters {
// "Importeer GEDCOM...": the field stored, the import dialog shown modally with the window disabled
// and, after OK with a tree open, the lists refilled and the first person made current. The open
// tree's full path then; empty otherwise.
QString importeerGedcom(IGedcomHoofdvenster &hoofdvenster);
// "GEDCOM...": with Shift and not Ctrl the settings dialog on its output page first (Annuleer
// stops, OK is taken over without saving), then the export of the open tree's persons.
void exporteerGedcom(IGedcomHoofdvenster &hoofdvenster, bool shift, bool ctrl);
// The privacy question (Annuleer stops), the export dialog owned by eigenaar, then the calling
// thread's privacy mode 2.
void toonGedcomExport(QWidget *eigenaar, const std::vector<ClsPersoon> &personen);
// Fills the GEDCOM hooks of nsGenealogieHaken; once at program start.
void installeer();
void verwijder();
} // namespace nsGedcomVensters
