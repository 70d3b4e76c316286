// A package the user names in the plug-in manager: a ZIP file, a descriptor file or an address,
// its descriptor lines, the checks before it may be installed and the descriptor it installs as.
#pragma once

#include "plugins/ClsPlugin.h"

#include "platform/nsHttp.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace nsPluginkandidaat {
// A box to show: an error box, or an information box when fout is false.
struct Melding {
    bool fout = true;
    QString tekst;
};

// The address a typed text is fetched from: a bare address gets "https://"; empty for a scheme
// other than https (plain http only to a loopback host).
QString adres(const QString &tekst);
// The candidate a link of an information page names after "[PLUGIN]" (any case), "%20" read as a
// space; none for any other link.
std::optional<QString> uitLink(const QString &doel);
// The package's name as the candidate gives it: the name of the file it names, without folder and
// extension (empty for an address that names no file).
QString naamUitAdres(const QString &kandidaat);
// The most of a descriptor that is read.
constexpr qint64 kMaxBeschrijving = 64 * 1024;
// Whether the candidate names something on this computer other than a folder (a file, or a pipe
// or device that is refused when read); anything else is an address.
bool isLokaal(const QString &kandidaat);
// The descriptor lines of the candidate: the one descriptor of a ZIP file that passes the install
// job's checks, a text file, or the page at the address. Empty when there are none; a local
// candidate that is refused (no regular file, too large, a package the install would refuse) also
// gives the reason.
QStringList leesRegels(const QString &kandidaat, QString *reden = nullptr);
// The lines of the page at an address from adres(), fetched with the options given; empty when
// there is no connection or no page.
QStringList leesAdres(const QString &url, const nsHttp::Opties &opties);
// The address of a descriptor's information page: a plain local path as a local file, anything
// else as written; about:blank when there is none.
QUrl infoAdres(const QString &info);
// A name that is one folder inside the plug-in folder.
bool isGoedeNaam(const QString &naam);
// The installed plug-in of the same name that stands in the way, with its box; none when allowed.
std::optional<Melding> magInstalleren(const ClsPlugin &kandidaat, const std::vector<ClsPlugin> &geinstalleerd);
// Every check in order; the first box that refuses, or none when the candidate may be installed.
std::optional<Melding> controleer(const QStringList &regels, const std::vector<ClsPlugin> &geinstalleerd,
                                  const ClsVersie &programma);
// The descriptor the install job gets: the name the checks used, the file itself as the package
// of a file candidate, the plug-in folder + name as its target. False for unreadable lines or a
// name that is no folder name.
bool installatiepakket(const QString &kandidaat, const QStringList &regels, ClsPlugin &pakket);
} // namespace nsPluginkandidaat
