// The program's place, the system's name, the profile count and the last system error.
#include "foundation/Systeemfuncties.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsBestand.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsKwendelFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstring>

// Answers separate questions about the system from a path, Qt's system information, the program
// folder and errno. The functions do not depend on each other, and the only state changed here is
// errno, which the error box reads and then clears.
bool staatBuitenProgramFiles(const QString &programmapad, QString &map) {
    map = nsBestand::bovenliggendeMap(nsBestand::mapUitPad(programmapad));
    return true;
}

bool isWindows7OfNieuwer() {
    return true;
}

QString windowsNaam() {
    if (nsFundamentHaken::waarheid(nsFundamentHaken::eInstelling::SimulateXP))
        return QStringLiteral("Windows XP");
    const QString naam = QSysInfo::prettyProductName();
    return naam.isEmpty() ? QStringLiteral("Onbekend") : naam;
}

// suffix() is the part after the last dot, so "a.b.INI" counts and "ini.txt" does not.
qint32 telIniBestanden() {
    const QDir map(nsKwendelFolder::programmamap());
    qint32 aantal = 0;
    // Read-only, archived and normal files count; hidden ones do not.
    for (const QFileInfo &bestand : map.entryInfoList(QDir::Files))
        if (bestand.suffix().toLower() == QLatin1String("ini"))
            ++aantal;
    return aantal;
}

void toonSysteemfout() {
    // Copied first, because the translation and string building below may change errno.
    const int code = errno;
    const QString tekst = QString::fromLocal8Bit(std::strerror(code));
    const QString titel = vertaalAlsString(QStringLiteral("Error")) + u' ' + QString::number(code);
    if (nsShell::diensten().toonSysteemmelding)
        nsShell::diensten().toonSysteemmelding(titel, tekst);
    // Cleared last, and also when no service is installed to show the message.
    errno = 0;
}
