// The main window's group commands: "Groepen..." and "Toevoegen aan nieuwe groep..." around the
// current person. They reach the groups window through IGroepSelectie and do nothing without it.
#pragma once

class TFrmPersoon;

namespace nsGroepcommandos {
// Once, when the main window's hooks are installed: the actions and their menu items.
void installeer(TFrmPersoon &venster);
// "Toevoegen aan nieuwe groep...": the scope dialog with the name row; on OK the new manual group
// gets the current person's scope, is composed around that person and shown in the groups window.
void voegToeAanNieuweGroep(TFrmPersoon &venster);
} // namespace nsGroepcommandos
