/*
 * Provides temporary folders for tests: one per object, and one shared by the process as program
 * home, which can be emptied between tests.
 */
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

TijdelijkeMap::TijdelijkeMap() : m_pad(m_dir.path() + "/") {
}

namespace {
QTemporaryDir &kwendelHome() {
    // Made at the first call and removed when the process ends normally.
    static QTemporaryDir home;
    return home;
}
} // namespace

void nsTestOmgeving::zetKwendelHome() {
    QDir().mkpath(kwendelHome().path() + "/Documents");
    qputenv("KWENDEL_HOME", kwendelHome().path().toUtf8());
}

void nsTestOmgeving::leegKwendelHome() {
    // Reads the variable back, so zetKwendelHome must have run first.
    const QDir home(QString::fromLocal8Bit(qgetenv("KWENDEL_HOME")));
    for (const QFileInfo &kind :
         home.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // The running test process registered itself there once; a start counts it.
        if (kind.fileName() == QLatin1String(".instanties"))
            continue;
        // A link to a folder also counts as a folder; it is removed as a file, leaving its
        // target's contents alone.
        if (kind.isDir() && !kind.isSymLink())
            QDir(kind.filePath()).removeRecursively();
        else
            QFile::remove(kind.filePath());
    }
    home.mkpath(QStringLiteral("Documents"));
}
