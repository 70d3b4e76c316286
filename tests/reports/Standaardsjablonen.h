// The shipped standard templates, copied into the program folder where a run looks for them, for
// the tests that run the standard reports.
#pragma once

#include "foundation/nsKwendelFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifndef KWENDEL_DATAMAP
#error "KWENDEL_DATAMAP names the source tree's data folder"
#endif

struct Sjablonen {
    Sjablonen() {
        doel = nsKwendelFolder::programmamap() + QStringLiteral("Kwendel-sjablonen/");
        QDir(doel).removeRecursively();
        const QString bron = QStringLiteral(KWENDEL_DATAMAP "Kwendel-sjablonen/");
        QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            const QString naar = doel + pad.mid(bron.size());
            QDir().mkpath(QFileInfo(naar).path());
            QFile::copy(pad, naar);
        }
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
