// Whole files as bytes, for tests that compare what was written with what was meant.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace nsBestandsinhoud {
// Writes the bytes as the whole file, making its folder; false when that fails.
inline bool schrijf(const QString &pad, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
// The file's bytes, or "<ontbreekt>" when it cannot be read.
inline QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}
}  // namespace nsBestandsinhoud
