// The main window's group commands: "Groepen..." and "Toevoegen aan nieuwe groep..." around the
// current person. They reach the groups window through IGroepSelectie and do nothing without it.
#pragma once

#include <QtGlobal>

class TFrmPersoon;

namespace nsGroepcommandos {
// Once, when the main window's hooks are installed: the actions and their menu items.
void installeer(TFrmPersoon &venster);
// "Toevoegen aan nieuwe groep...": the scope dialog with the name row; on OK the new manual group
// gets the current person's scope, is composed around that person and shown in the groups window.
void voegToeAanNieuweGroep(TFrmPersoon &venster);
// The same for an existing manual group: the scope dialog without the name row.
void voegToeAanBestaandeGroep(TFrmPersoon &venster, quint32 groepId);
// "Groep vernieuwen": the group of the selected row of the groups tab recomputed in the groups
// window (made when not open); nothing when the person has no groups.
void vernieuwGroep(TFrmPersoon &venster);
// Whether "Groep vernieuwen" applies: the selected row's group is outdated.
bool kanGroepVernieuwen(TFrmPersoon &venster);
} // namespace nsGroepcommandos
