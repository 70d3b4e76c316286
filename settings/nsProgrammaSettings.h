// The program settings file: every setting in a program-wide variable, loaded and written in one pass.
#pragma once

#include "settings/nsLijstkolommen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVensterindeling.h"

#include <QSize>
#include <QString>
#include <functional>

namespace nsProgrammaSettings {
// Loads every setting from `bestand`, or from the program settings file when it is empty. A missing
// file, section or key, or a value that is not a number, gives the key's default.
void lees(const QString &bestand = {});
// Writes the settings into the program settings file, whatever file the last load came from. Another
// instance of the program may write the file too: after a load of this file only the settings that
// this instance changed since it loaded (or last saved) them are written, into the file as it is
// then, so that neither undoes what the other saved (ClsGedeeldeIni); after a load of another
// file, every setting. Throws "Unable to write to <path>" when the file cannot be written; the file
// is then unchanged.
void bewaar();
// Writes one text setting into the program settings file at once, as this instance's own.
void bewaarTekst(const QString &sectie, const QString &sleutel, const QString &waarde);

// Filled by higher layers; read while loading.
// True while the online matching is switched off: the person list's match column then starts hidden.
inline std::function<bool()> isMatchingUitgeschakeld;
// The size of the primary screen, the default centre of the dialogs of report templates.
inline std::function<QSize()> schermgrootte;
} // namespace nsProgrammaSettings
