// The text of a log file as the log writes it (UTF-16 with its byte-order mark), for tests whose
// worker thread holds the log window's lines back.
#pragma once

#include "foundation/TFrmLog.h"

#include <QFile>
#include <QString>

namespace nsLogbestand {
// Everything logged so far is written out first.
inline QString inhoud(const QString &pad) {
    TFrmLog::HeropenLog();
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}
} // namespace nsLogbestand
