// Files for the report tests: writing and reading small files, and a compare program on the PATH
// whose start is recorded instead of run.
#pragma once

#include "foundation/Shellfuncties.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

inline void schrijfBestand(const QString &pad, const QByteArray &inhoud) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
}

inline QByteArray leesBestand(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// While it lives an executable "BCompare" lies first on the PATH, and the desktop's program start
// records the program and its arguments.
class ClsGescriptVergelijkprogramma {
public:
    ClsGescriptVergelijkprogramma() : m_pad(qgetenv("PATH")) {
        schrijfBestand(programma, "#!/bin/sh\n");
        QFile::setPermissions(programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_map.pad().chopped(1)) + ':' + m_pad);
        nsShell::Diensten diensten;
        diensten.start = [this](const QString &p, const QStringList &argumenten) {
            gestart = QStringList{p} + argumenten;
            return true;
        };
        nsShell::zetDiensten(diensten);
    }
    ~ClsGescriptVergelijkprogramma() {
        nsShell::zetDiensten({});
        qputenv("PATH", m_pad);
    }

    TijdelijkeMap m_map;
    const QString programma = m_map.pad("BCompare");
    // The program and its arguments of the last start; empty before.
    QStringList gestart;

private:
    QByteArray m_pad;
};
