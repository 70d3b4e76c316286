// How a window that lies below the settings windows opens the settings dialog.
#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace nsInstellingenHaak {
// Opens the settings dialog on the page, as a dialog of its own owned by eigenaar, and takes the
// values over after OK without saving them; true after OK. Empty until the settings windows
// install it (nsInstellingenVenster::installeer): the privacy-filter question's "Instellingen"
// button stays hidden meanwhile.
inline std::function<bool(QWidget *eigenaar, qint32 pagina)> toonInstellingen;
} // namespace nsInstellingenHaak
