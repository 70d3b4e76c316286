// Whole files as bytes, for tests that compare what was written with what was meant.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <map>

namespace nsBestandsinhoud {
// Writes the bytes as the whole file, making its folder; false when that fails.
inline bool schrijf(const QString &pad, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
// The same for a path given as bytes, which need not be valid text (the folder must exist).
inline bool schrijfOpBytepad(const QByteArray &pad, const QByteArray &bytes) {
    FILE *bestand = std::fopen(pad.constData(), "wb");
    if (!bestand)
        return false;
    const bool goed = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), bestand) == size_t(bytes.size());
    return std::fclose(bestand) == 0 && goed;
}
// The file's bytes, or "<ontbreekt>" when it cannot be read.
inline QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}
// Every file below the folder (hidden ones too) with its bytes, by its path relative to the folder.
inline std::map<QString, QByteArray> inhoud(const QString &map) {
    std::map<QString, QByteArray> bestanden;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        QFile f(pad);
        f.open(QIODevice::ReadOnly);
        bestanden[QDir(map).relativeFilePath(pad)] = f.readAll();
    }
    return bestanden;
}
}  // namespace nsBestandsinhoud
