// A template folder in the program folder and a plug-in folder for the report tests.
#pragma once

#include "foundation/nsKwendelFolder.h"
#include "settings/nsProgrammastatus.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"
#include "RapportTestbestanden.h"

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


// Skeletons "sj1.dat" to "sj8.dat" that name themselves, the prologue with an identifier.
struct Skeletten : Mappen {
    Skeletten() {
        QDir().mkpath(nsKwendelFolder::wizardSjablonenmap());
        for (int i = 1; i <= 8; ++i)
            schrijfBestand(pad(i), "<sj" + QByteArray::number(i) + ">" + (i == 7 ? "_WIZBEREIK\n" : ""));
        uitvoer = map.pad("uitvoer/");
        nsKwendelFolder::instellingRapportuitvoer = uitvoer;
    }
    ~Skeletten() { nsKwendelFolder::instellingRapportuitvoer.clear(); }
    static QString pad(int i) { return nsKwendelFolder::wizardSjablonenmap() + QStringLiteral("sj%1.dat").arg(i); }
    QString uitvoer;
};
