// What the plug-in manager shows and does, apart from its controls: the entries with their
// pictures and order, the details of the selected one, its removal and the window's place.
#pragma once

#include "plugins/ClsPlugin.h"

#include <QRect>
#include <vector>

// One entry of the manager's list.
struct ClsBeheeritem {
    QString naam;
    qint32 afbeelding = 0; // 7 newer; mode 1: 8 + the place in the list; mode 2: 0 or 1 (checkautoupdate)
    bool vet = false;      // an entry with a newer version
    bool operator==(const ClsBeheeritem &) const = default;
};

// The detail labels of the selected entry.
struct ClsBeheerdetails {
    QString naam, geinstalleerd, nieuwste;
    bool nieuwsteRood = false; // LblNieuwsteVersie
    bool kopRood = false;      // LblLblNieuwsteVersie
    bool bijwerken = false;    // Bijwerken possible: newer, and the program is new enough for it
};

namespace nsPluginbeheer {
// Mode 1: the program's components; mode 2: the plug-ins.
QString titel(qint32 modus);
QString lijstkop(qint32 modus);
QString bijwerktekst(qint32 modus);

// The entries in ordinal order of their names (upper case before lower case).
std::vector<ClsBeheeritem> items(const std::vector<ClsPlugin> &lijst, qint32 modus);
// A copy of the first descriptor of that exact name; an empty one when there is none.
ClsPlugin zoek(const std::vector<ClsPlugin> &lijst, const QString &naam);
ClsBeheerdetails details(const ClsPlugin &plugin, const ClsVersie &programma);

// Deletes the plug-in's folder with everything in it, but only a proper sub-folder of the plug-in
// folder; false (nothing touched) otherwise.
bool verwijder(const ClsPlugin &plugin);

// The stored place: a width or height of 0 becomes 600, and each is at least 150.
QRect plaats(qint32 links, qint32 boven, qint32 breedte, qint32 hoogte);
} // namespace nsPluginbeheer
