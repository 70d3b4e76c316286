// Catches the program log of a test in a file of its own and hands back its text.
#pragma once

#include "foundation/TFrmLog.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>

class LogOpvang {
public:
    explicit LogOpvang(const QString &pad) : m_pad(pad) { TFrmLog::OpenLog(pad); }
    ~LogOpvang() { TFrmLog::HerstelStandaardLog(); }

    QString tekst() const {
        QFile f(m_pad);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(f.readAll());
    }
    bool bevat(const QString &regel) const { return tekst().contains(regel); }

private:
    QString m_pad;
};
