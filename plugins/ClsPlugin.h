// The descriptor of one installable component (the program, its help, its report set or a plug-in)
// and the "key=value" text that .kplg files, version files and the download page are written in.
#pragma once

#include "foundation/ClsVersie.h"

#include <QString>
#include <QStringList>

enum class ePakketsoort : qint32 { Programma = 0, Help = 1, Rapporten = 2, Invoegtoepassing = 3 };

class ClsPlugin {
public:
    // The name and folder given, every other field its default; kwendelversion is the running program's.
    explicit ClsPlugin(const QString &naam = {}, const QString &map = {});

    // Fills the descriptor from the lines. False, and nothing changed, when there are no lines or
    // the first line carries no known key. A version value that is no version number makes the whole
    // text no descriptor as well: false, the descriptor unchanged and one "[FOUT]" log line, so
    // nothing is thrown; `ongeldigeVersie` then turns true. With `alleen` only the keys named there are
    // stored (the others still count as known for the first line). Keys the text does not name keep
    // their values.
    static bool leesBeschrijving(ClsPlugin &plugin, const QStringList &regels, const QStringList &alleen = {},
                                 bool *ongeldigeVersie = nullptr);

    // The offered-update decision: a newer version exists and the running program is new enough.
    bool isNieuwereVersieBeschikbaar() const { return ClsVersie::isOuderDan(version, currentversion); }
    bool isProgrammaNieuwGenoeg(const ClsVersie &programma) const {
        return ClsVersie::isOuderOfGelijk(kwendelversion, programma);
    }
    bool isUpdateBeschikbaar(const ClsVersie &programma) const {
        return isNieuwereVersieBeschikbaar() && isProgrammaNieuwGenoeg(programma);
    }

    QString pluginname;
    ClsVersie version;
    ClsVersie currentversion;
    ClsVersie kwendelversion;
    QString doelmap;
    QString download;
    QString info;
    QString versionfile;
    QString author;
    QString sha256; // of another plug-in's download, hexadecimal; named by its version file
    ePakketsoort pakketsoort = ePakketsoort::Invoegtoepassing;
    bool nietGeinstalleerd = false;
    QString redenNietGeinstalleerd; // the log line's reason, for the windows
    bool geinstalleerd = false;     // the install job got to its last step (a failed download never does)
    bool versiebestandOngelezen = true;
    bool checkautoupdate = false;
    QStringList beschrijvingsregels; // a candidate's descriptor lines as the fetch job read them
};

namespace nsPlugin {
// The keys a version file may set over an installed descriptor: a server may not rename a package,
// point it at another version file or switch its automatic check.
const QStringList &versiebestandSleutels();
// An address a package or version file may come from: https, or plain http to a loopback host.
bool isVeiligAdres(const QString &adres);
} // namespace nsPlugin
