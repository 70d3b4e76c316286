// Opening the settings dialog: the main window's kept one, and one for a single use on a page.
#pragma once

#include <QtGlobal>

class QWidget;
class TDlgInstellingen;

namespace nsInstellingenVenster {
// The main window's "Instellingen...": one dialog for the whole run, made at first use with the
// main window as owner and kept in nsKwendel::openVensters under kind 21. With pagina 0 to 15 that
// page is shown first, otherwise the page the user left. On OK the values are taken over and all
// settings saved; true then. A failure to take over or save is shown and gives false, with the
// settings as they were.
bool toonVanHoofdvenster(QWidget *hoofdvenster, qint32 pagina = -1);
// The kept dialog, or null before the first use.
TDlgInstellingen *bewaardVenster();

// The other openers: a dialog for one use, owned by eigenaar, on the page given; with bewaren all
// settings are saved after OK. True after OK.
bool toonOpPagina(QWidget *eigenaar, qint32 pagina, bool bewaren);

// Fills nsInstellingenHaak::toonInstellingen; once at program start.
void installeer();
} // namespace nsInstellingenVenster
