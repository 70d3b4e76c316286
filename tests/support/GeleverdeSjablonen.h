// The shipped templates of the source tree's data folder, copied to where a test or a benchmark
// runs them.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifndef KWENDEL_DATAMAP
#error "KWENDEL_DATAMAP names the source tree's data folder"
#endif

namespace nsGeleverdeSjablonen {
// Copies every shipped file below `deel` (a folder of the templates ending in "/"; empty for all)
// to its place below `doel` (ending in "/"), making the folders and replacing a file already there.
inline void kopieer(const QString &doel, const QString &deel = {}) {
    const QString bron = QStringLiteral(KWENDEL_DATAMAP "Kwendel-sjablonen/") + deel;
    QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString naar = doel + pad.mid(bron.size());
        QDir().mkpath(QFileInfo(naar).path());
        QFile::remove(naar);
        QFile::copy(pad, naar);
    }
}
} // namespace nsGeleverdeSjablonen
