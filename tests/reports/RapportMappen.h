// A template folder in the program folder and a plug-in folder for the report tests.
#pragma once

#include "foundation/nsKwendelFolder.h"
#include "settings/nsProgrammastatus.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"

#include <QDir>

// A template folder in the program folder and a plug-in folder, both empty at the start.
struct Mappen {
    Mappen() {
        sjablonen = nsKwendelFolder::programmamap() + QStringLiteral("Kwendel-sjablonen/");
        QDir(sjablonen).removeRecursively();
        QDir().mkpath(sjablonen);
        plugins = map.pad("plugins/");
        QDir().mkpath(plugins);
        nsKwendelFolder::instellingInvoegtoepassingen = plugins;
        for (QString &s : nsProgrammaSettings::Path::RecentReports)
            s.clear();
    }
    ~Mappen() {
        QDir(sjablonen).removeRecursively();
        nsKwendelFolder::instellingInvoegtoepassingen.clear();
    }
    void maak(const QString &pad) {
        if (pad.endsWith(u'/'))
            QDir().mkpath(pad);
        else
            nsSjabloonProef::schrijf(pad, QStringLiteral("x"));
    }
    TijdelijkeMap map;
    QString sjablonen, plugins;
};

