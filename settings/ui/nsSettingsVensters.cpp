// The screen size for the settings defaults.
#include "settings/ui/nsSettingsVensters.h"

#include "settings/nsProgrammaSettings.h"

#include <QGuiApplication>
#include <QScreen>

void nsSettingsVensters::installeer() {
    nsProgrammaSettings::schermgrootte = [] {
        const QScreen *scherm = QGuiApplication::primaryScreen();
        return scherm ? scherm->size() : QSize(0, 0);
    };
}
