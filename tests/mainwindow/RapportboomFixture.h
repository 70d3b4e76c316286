// A real tree open in the main window, with empty template, plug-in and output folders, for the
// report tests of the main window.
#pragma once

#include "HoofdvensterFixture.h"

#include "foundation/nsKwendelFolder.h"
#include "support/Bestandsinhoud.h"

#include <QDir>

inline void schrijf(const QString &pad, const QString &tekst) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, tekst.toUtf8()));
}

class Rapportboom : public Hoofdvenster {
protected:
    Rapportboom() {
        sjablonen = nsKwendelFolder::programmamap() + QStringLiteral("Kwendel-sjablonen/");
        QDir(sjablonen).removeRecursively();
        nsKwendelFolder::instellingInvoegtoepassingen = map.pad("plugins");
        nsKwendelFolder::instellingRapportuitvoer = map.pad("uitvoer");
        nsProgrammaSettings::Path::RecentReports = {};
        venster.openStamboom(maakBoom(QStringLiteral("boom.kwst")), false);
    }
    ~Rapportboom() override {
        QDir(sjablonen).removeRecursively();
        nsKwendelFolder::instellingInvoegtoepassingen.clear();
        nsKwendelFolder::instellingRapportuitvoer.clear();
    }
    QString sjablonen;
};
