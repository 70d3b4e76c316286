// The shipped standard templates, copied into the program folder where a run looks for them, for
// the tests that run the standard reports.
#pragma once

#include "foundation/nsKwendelFolder.h"
#include "support/GeleverdeSjablonen.h"

#include <QDir>
#include <QString>

struct Sjablonen {
    Sjablonen() {
        doel = nsKwendelFolder::programmamap() + QStringLiteral("Kwendel-sjablonen/");
        QDir(doel).removeRecursively();
        nsGeleverdeSjablonen::kopieer(doel);
    }
    ~Sjablonen() { QDir(doel).removeRecursively(); }
    Sjablonen(const Sjablonen &) = delete;
    Sjablonen &operator=(const Sjablonen &) = delete;
    // A bare name is a text report; "Map/Naam" names the report in another folder.
    QString rapport(const QString &naam) const {
        return doel + (naam.contains(u'/') ? QString() : QStringLiteral("Kwendel-rapporten/")) + naam + ".ksj";
    }
    QString doel;
};
