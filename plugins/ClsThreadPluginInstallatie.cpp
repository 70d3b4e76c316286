// The install job: every package of the list fetched (or taken from disk), checked, and unpacked
// into its folder.
#include "plugins/ClsThreadPlugin.h"

#include "plugins/ClsPluginCallback.h"
#include "plugins/nsPakketgrenzen.h"
#include "plugins/nsPakketwissel.h"
#include "plugins/nsPluginmap.h"

#include "foundation/ClsWWWWrapper.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsWebadressen.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsDescriptor.h"
#include "platform/ClsZipLezer.h"
#include "platform/EKwendelFout.h"
#include "platform/nsPakketcontrole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>

namespace {
using nsPakketgrenzen::kMaxPakket;
// Both texts start with a space because they are glued straight onto the package's name; weiger
// trims that space from the reason it stores.
const QString kInGebruik = QStringLiteral(" kan niet worden geïnstalleerd (er zijn nog één of meer bestanden in gebruik)");
const QString kNiet = QStringLiteral(" kan niet worden geïnstalleerd");

// Paths relative to the program folder. The same list is made writable before a reports install,
// replaced during it and made read-only after it, so a new report file belongs here once.
const QStringList kRapportbestanden = {
    "Kwendel-sjablonen/kwendel.css",       "Kwendel-sjablonen/Grafische rapporten.html",
    "Kwendel-sjablonen/Grafischerapporten.png", "Kwendel-sjablonen/Hooks.html",
    "Kwendel-sjablonen/noreportinfo.html", "Kwendel-sjablonen/Standaard rapporten.html",
    "Kwendel-sjablonen/Tekstrapporten.png"};
// The trailing slash matters: nsPakketwissel clears an entry that ends in one as a folder with all
// below it, and treats any other entry as a single file.
const QStringList kRapportmappen = {"Kwendel-sjablonen/Kwendel-rapporten/", "Kwendel-sjablonen/ZAV-rapporten/",
                                    "Kwendel-sjablonen/Grafische rapporten/", "Kwendel-sjablonen/Lib Kwendel/",
                                    "Kwendel-sjablonen/Wizard/"};
// Written in lower case with the dot, because nsPakketwissel compares them with the lower-cased
// text from the last dot of a file name on.
const QStringList kBehouden = {".kplg", ".cfg"};

// Makes two spellings of a folder comparable: absolute, "." and ".." resolved, no slash at the
// end, so "/a/b/../c/" becomes "/a/c". It works on the text alone and does not follow symbolic
// links.
QString schoon(const QString &map) {
    return QDir::cleanPath(QDir(map).absolutePath());
}

// The name a download is stored under in its own temporary folder: the last step of the address's
// path when that is a plain name.
QString downloadnaam(const QString &adres) {
    // QUrl::fileName leaves a query out: an address ending in "pak.zip?v=2" gives "pak.zip".
    const QString naam = QUrl(adres).fileName();
    return ClsZipLezer::veiligeStappen(naam).size() == 1 ? naam : QStringLiteral("pakket.zip");
}

// The program's own packages may go to the program folder and nowhere else; a plug-in must go
// somewhere below the plug-in folder.
bool isGoedeDoelmap(const ClsPlugin &plugin) {
    const QString doel = schoon(plugin.doelmap);
    if (plugin.pakketsoort != ePakketsoort::Invoegtoepassing)
        return doel == schoon(ClsThreadPlugin::programmamap());
    return ClsThreadPlugin::isInvoegtoepassingsmap(plugin.doelmap);
}

// The descriptor of a package of the program's own files: it is renamed into place last.
QString beschrijvingVan(ePakketsoort soort) {
    // The indexes follow the order of kVasteBestanden: 0 reports, 1 help, 2 the program.
    // Reordering that array would make the wrong descriptor the last one in place.
    switch (soort) {
    case ePakketsoort::Rapporten:
        return QLatin1String(ClsThreadPlugin::kVasteBestanden[0]);
    case ePakketsoort::Help:
        return QLatin1String(ClsThreadPlugin::kVasteBestanden[1]);
    default:
        return QLatin1String(ClsThreadPlugin::kVasteBestanden[2]);
    }
}

// A program that a package manager installed is updated by it, not by itself.
bool magZelfBijwerken(const QString &programmamap) {
    // The prefixes end in a slash, so "/usr/share/x" is refused while "/usrdata/x" is not.
    const QString map = schoon(programmamap);
    return QFileInfo(map).isWritable() && !map.startsWith(QLatin1String("/usr/")) &&
           !map.startsWith(QLatin1String("/opt/"));
}
} // namespace

bool ClsThreadPlugin::isInvoegtoepassingsmap(const QString &map) {
    // QDir takes an empty path as the current folder, so without this test an empty target would
    // be judged by wherever the program happens to run.
    if (map.trimmed().isEmpty())
        return false;
    const QString doel = schoon(map);
    const QString basis = schoon(invoegtoepassingenmap());
    // The added slash keeps a neighbour out: with "/p/plug" as the base, "/p/plug2/x" does not
    // match and "/p/plug/x" does. The base itself has no slash at its end after schoon, so it
    // fails too.
    return doel.startsWith(basis + u'/') && doel.size() > basis.size() + 1;
}

QString ClsThreadPlugin::programmabestand() {
    return QFileInfo(ClsVersie::programmapad()).fileName();
}

void ClsThreadPlugin::toon(ClsPluginCallback *balk, qint32 maximum, qint32 positie) {
    if (balk)
        balk->OnProgress(positie, maximum);
}

// Logs the refusal, marks the package and moves the total bar by `stappen`, the steps this package
// has not yet counted: 2 before it is fetched and checked, 1 after that. It returns false so that
// a caller can refuse and leave in one statement.
bool ClsThreadPlugin::weiger(ClsPlugin &plugin, const QString &reden, qint32 stappen) {
    meld(QStringLiteral("[FOUT] Invoegtoepassing ") + plugin.pluginname + reden);
    plugin.nietGeinstalleerd = true;
    plugin.redenNietGeinstalleerd = reden.trimmed();
    m_totaalPos += stappen;
    toonTotaal();
    return false;
}

void ClsThreadPlugin::installeer() {
    // Two steps per package, one when its file is at hand and one when it is unpacked: three
    // packages make a bar of 6.
    m_totaalMax = 2 * qint32(m_lijst->size());
    m_totaalPos = 0;
    toonTotaal();
    for (ClsPlugin &plugin : *m_lijst) {
        // Tested between packages only, so termination does not stop an unpacking half-way; a
        // running download is stopped by the abort flag in its fetch options.
        if (Terminated())
            return;
        // The install works on a copy, and only the three result fields go back into the caller's
        // list.
        ClsPlugin kopie = plugin;
        installeerPakket(kopie);
        plugin.nietGeinstalleerd = kopie.nietGeinstalleerd;
        plugin.redenNietGeinstalleerd = kopie.redenNietGeinstalleerd;
        plugin.geinstalleerd = kopie.geinstalleerd;
    }
}

// Handles one package from start to end: check the target, fetch and verify, check the archive,
// prepare the target, unpack, set the attributes. The target is not touched before all the checks
// have passed. `nietGeinstalleerd` is not reset here, so an entry that comes in with it set is not
// reported as installed.
void ClsThreadPlugin::installeerPakket(ClsPlugin &plugin) {
    if (m_label)
        Synchronize([this, naam = plugin.pluginname] { m_label(naam); });
    toon(m_download, 100, 0);
    toon(m_uitpakken, 100, 0);
    meld(QStringLiteral("*** invoegtoepassing installeren ***"));
    meld(QStringLiteral("Invoegtoepassing ") + plugin.pluginname);
    meld(QStringLiteral("Type ") + QString::number(qint32(plugin.pakketsoort)));
    meld(QStringLiteral("Bron ") + plugin.download);
    meld(QStringLiteral("Doel ") + plugin.doelmap);
    // Comes first, so a package with a wrong target costs no download. Both of its steps are
    // counted off at once.
    if (!isGoedeDoelmap(plugin))
        return void(weiger(plugin, kNiet + QStringLiteral(": de doelmap ligt buiten de toegestane map"), 2));

    // `download` holds either a path or an address. An existing file is used where it stands; the
    // signature and checksum checks belong to the download branch, the archive checks further on
    // apply to both.
    QString pakket = plugin.download;
    QTemporaryDir tijdelijk; // its own folder per download: no names collide, nothing escapes it
    const bool gedownload = !QFileInfo(pakket).isFile();
    if (gedownload) {
        meld(QStringLiteral("Invoegtoepassing %1 downloaden van %2").arg(plugin.pluginname, plugin.download));
        pakket = tijdelijk.filePath(downloadnaam(plugin.download));
        nsHttp::Opties opties = fetchopties(kMaxPakket);
        // Replaces the time limit of the general options by 30 minutes, 1,800,000 ms, as a package
        // may be up to 1 GiB.
        opties.tijdslimietMs = 30 * 60 * 1000;
        // libcurl reports many times a second, also without news: only a change reaches the bar.
        opties.voortgang = [this, vorig = std::pair<qint64, qint64>(-1, -1)](qint64 ontvangen, qint64 totaal) mutable {
            // `vorig` starts at -1, -1, which no real report equals, so the first one reaches the
            // bar.
            if (std::pair(ontvangen, totaal) != vorig)
                toon(m_download, qint32(totaal), qint32(ontvangen));
            vorig = {ontvangen, totaal};
        };
        QFile bestand(pakket);
        // The order counts: nothing is fetched without a temporary folder, a connection and an
        // open file. The flush is part of the test, so bytes that could not be written out, as on
        // a full disk, make the download fail.
        const bool gelukt = tijdelijk.isValid() && ClsWWWWrapper::isVerbonden() &&
                            bestand.open(QIODevice::WriteOnly) &&
                            nsHttp::haalNaarBestand(plugin.download, bestand, opties).isOk() && bestand.flush();
        bestand.close();
        if (!gelukt) {
            meld(QStringLiteral("FOUT: Downloaden is niet gelukt"));
            m_totaalPos += 2;
            return toonTotaal();
        }
        meld(QStringLiteral("Invoegtoepassing %1 gedownload in %2").arg(plugin.pluginname, pakket));
        // The program's own parts and the maker's bonus package carry the maker's signature; any
        // other plug-in must match the checksum its descriptor names.
        QString reden;
        const bool vanMaker = plugin.pakketsoort != ePakketsoort::Invoegtoepassing ||
                              schoon(plugin.doelmap) == schoon(nsKwendelFolder::bonusRapportenmap());
        bool goed;
        if (vanMaker) {
            nsHttp::Opties sigOpties = fetchopties(1024);
            // The signature lies beside the package, under the same address with ".sig" added.
            // When it cannot be fetched an empty one is passed on, which leaves the verdict to
            // isGetekend.
            const nsHttp::Antwoord sig = nsHttp::haal(plugin.download + QStringLiteral(".sig"), sigOpties);
            goed = nsPakketcontrole::isGetekend(pakket, sig.isOk() ? sig.inhoud : QByteArray(),
                                                nsWebadressen::updateSleutel, &reden);
        } else {
            goed = nsPakketcontrole::heeftSha256(pakket, plugin.sha256, &reden);
        }
        if (!goed) {
            QFile::remove(pakket);
            return void(weiger(plugin, kNiet + QStringLiteral(": ") + reden, 2));
        }
    }
    // First of the package's two steps: from here on a refusal counts only 1.
    m_totaalPos += 1;
    toonTotaal();

    // The whole archive is checked before the target is touched: a bad one leaves it as it was.
    // The file checked is the file unpacked: it is opened once, and never waited on.
    const ClsDescriptor bestand = ClsDescriptor::openGewoonBestand(pakket, kMaxPakket);
    // Declared outside the try block because it is used long after it, and after `bestand`, so the
    // reader is destroyed before the descriptor it was built on.
    std::unique_ptr<ClsZipLezer> zip;
    // A file that does not open is thrown as the same exception type the reader uses, so both
    // failures end in the one handler below.
    try {
        if (!bestand.isOpen())
            throw EKwendelFout(QStringLiteral("ZIP-archief ") + pakket + QStringLiteral(": ") +
                                   nsPakketgrenzen::leesfout(errno),
                               eFoutsoort::InvoerUitvoer);
        zip = std::make_unique<ClsZipLezer>(bestand, pakket);
    } catch (const EKwendelFout &fout) {
        meld(QStringLiteral("[FOUT] ") + fout.bericht());
        plugin.nietGeinstalleerd = true;
        plugin.redenNietGeinstalleerd = fout.bericht();
        return;
    }
    // The size is asked of the open descriptor, not of the path, so it belongs to the very file
    // being unpacked. controleer needs it for the ratio of unpacked to packed bytes.
    struct stat st {};
    bestand.status(st);
    QString reden;
    // Stays -1 for the program's own packages and for a plug-in without a descriptor; 0 or higher
    // tells pakUitInNieuweMap that the package brings its own.
    int beschrijving = -1;
    if (!nsPakketgrenzen::controleer(*zip, st.st_size, plugin.pakketsoort == ePakketsoort::Invoegtoepassing,
                                     &beschrijving, &reden))
        return void(weiger(plugin, kNiet + QStringLiteral(": ") + reden, 1));
    meld(QStringLiteral("Status Alleen-lezen opheffen"));
    // No message is needed here: bereidDoelVoor has already refused through weiger, which also
    // moved the bar.
    if (!bereidDoelVoor(plugin))
        return;
    toon(m_download, 100, 100);
    const QString naam = QFileInfo(pakket).fileName();
    meld(QStringLiteral("Invoegtoepassing %1 uitpakken in %2").arg(naam, plugin.doelmap));
    const bool uitgepakt = plugin.pakketsoort == ePakketsoort::Invoegtoepassing
                               ? pakUitInNieuweMap(plugin, *zip, pakket, beschrijving >= 0)
                               : pakUitOpZijnPlaats(plugin, *zip, pakket);
    // The two unpacking methods only fill in the reason; the log line and the mark are set here
    // for both.
    if (!uitgepakt) {
        meld(QStringLiteral("[FOUT] ") + plugin.redenNietGeinstalleerd);
        plugin.nietGeinstalleerd = true;
    }
    // Closes the archive before the downloaded file is removed.
    zip.reset();
    meld(QStringLiteral("Invoegtoepassing %1 uitgepakt").arg(naam));
    // Only a file this job downloaded is removed; a package that was already on disk stays with
    // its owner.
    if (gedownload && nsBestand::verwijderBestand(pakket))
        meld(pakket + QStringLiteral(" verwijderd"));
    meld(QStringLiteral("Status Alleen-lezen zetten"));
    // Also runs after a failed unpacking, because bereidDoelVoor has by then lifted the read-only
    // state of the files that are still there.
    zetAlleenLezen(plugin);
    // Only a package that unpacked whole is reported as installed.
    if (!plugin.nietGeinstalleerd)
        meld(QStringLiteral("Invoegtoepassing %1 geïnstalleerd").arg(plugin.pluginname));
    plugin.geinstalleerd = !plugin.nietGeinstalleerd;
    m_totaalPos += 1;
    toonTotaal();
}

// Makes the files about to be replaced writable, or for a plug-in creates the new folder. File
// names are appended directly, so `doelmap` must end in a slash for the program's own packages.
// Each refusal counts 1 step, since the first has been taken.
bool ClsThreadPlugin::bereidDoelVoor(ClsPlugin &plugin) {
    const QString &doel = plugin.doelmap;
    const auto schrijfbaar = [](const QString &pad) { return nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL); };
    switch (plugin.pakketsoort) {
    case ePakketsoort::Programma:
        if (!schrijfbaar(doel + "kwendel.kplg"))
            return weiger(plugin, kNiet, 1);
        if (!magZelfBijwerken(programmamap()))
            return weiger(plugin,
                          QStringLiteral(" kan niet in de map ") + nsBestand::bovenliggendeMap(programmamap()) +
                              QStringLiteral(" worden geïnstalleerd"),
                          1);
        return true;
    case ePakketsoort::Help:
        // Help windows belong to the main thread, so the call is synchronised, and it comes before
        // the help file's attributes are changed.
        if (sluitHelp)
            Synchronize(sluitHelp);
        if (!schrijfbaar(doel + "Kwendel.chm") || !schrijfbaar(doel + "help.kplg"))
            return weiger(plugin, kInGebruik, 1);
        return true;
    case ePakketsoort::Rapporten: {
        bool goed = schrijfbaar(doel + "rapporten.kplg");
        // Once `goed` is false the && skips the call, so no further file or folder is changed
        // after the first failure.
        for (const QString &bestand : kRapportbestanden)
            goed = goed && schrijfbaar(doel + bestand);
        // A folder that does not exist yet is no failure: there is nothing in it to make writable.
        for (const QString &map : kRapportmappen)
            goed = goed && (!QFileInfo(doel + map).isDir() || nsBestand::zetAttributenRecursief(doel + map, FILE_ATTRIBUTE_NORMAL));
        return goed || weiger(plugin, kInGebruik, 1);
    }
    case ePakketsoort::Invoegtoepassing:
        // The new version is built beside the old one, which stays untouched until the swap.
        nsPluginmap::ruimOp(doel);
        if (!nsPluginmap::maakNieuweMap(doel))
            return weiger(plugin, kInGebruik, 1);
        return true;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is added without a case.
    return true;
}

bool ClsThreadPlugin::pakUitInNieuweMap(ClsPlugin &plugin, ClsZipLezer &zip, const QString &pakket,
                                        bool eigenBeschrijving) {
    // The sibling becomes the plug-in's folder only as a whole: its files take their own names at once.
    const QString nieuw = nsPluginmap::nieuweMap(plugin.doelmap) + u'/';
    // The comma expression removes the half-built folder and then returns false; the installed
    // version has not been touched at this point.
    if (!schrijfItems(plugin, zip, pakket, nieuw))
        return void(nsPluginmap::verwijderBoom(nieuw)), false;
    // The settings of the installed version go along where the package has none, and so does its
    // descriptor when the package brings no descriptor of its own: beside the new one, an old one
    // under another name would be the one the scan reads.
    nsPluginmap::kopieerBehouden(plugin.doelmap, nieuw, eigenBeschrijving ? QStringList{".cfg"} : kBehouden);
    if (!nsPluginmap::wissel(plugin.doelmap)) {
        nsPluginmap::verwijderBoom(nieuw);
        plugin.redenNietGeinstalleerd = QStringLiteral("Invoegtoepassing ") + plugin.pluginname + kInGebruik;
        return false;
    }
    return true;
}

bool ClsThreadPlugin::pakUitOpZijnPlaats(ClsPlugin &plugin, ClsZipLezer &zip, const QString &pakket) {
    // The program folder cannot be swapped whole: the package is built in a folder of its own inside
    // it, and only a package written completely replaces the old files (nsPakketwissel).
    if (!nsPakketwissel::maakBouwmap(plugin.doelmap)) {
        plugin.redenNietGeinstalleerd = QStringLiteral("Invoegtoepassing ") + plugin.pluginname + kInGebruik;
        return false;
    }
    // On failure the build folder goes, and the old files are still in place because no rename has
    // been done yet.
    if (!schrijfItems(plugin, zip, pakket, nsPakketwissel::bouwmap(plugin.doelmap))) {
        nsPakketwissel::ruimOp(plugin.doelmap);
        return false;
    }
    nsPakketwissel::ClsInhoud inhoud;
    QSet<QString> gezien;
    for (const ClsZipItem &item : zip.items()) {
        // The names are rebuilt from their steps so that they have the same form as
        // kRapportbestanden; the clean-up of old files compares them as plain text.
        const QString relatief = ClsZipLezer::veiligeStappen(item.pad()).join(u'/');
        if (!item.isMap() && !gezien.contains(relatief)) {
            gezien.insert(relatief);
            inhoud.bestanden.append(relatief);
        }
    }
    const QString beschrijving = beschrijvingVan(plugin.pakketsoort);
    // The descriptor stays in `bestanden` as well. The first round of renames skips what is in
    // `laatst`, while the clean-up still sees it as a file of the new package and does not delete
    // it.
    if (gezien.contains(beschrijving))
        inhoud.laatst.append(beschrijving);
    // Only a reports package clears out old files that it no longer brings, apart from descriptors
    // and settings. For the program and the help `vervangen` stays empty, so other files remain.
    if (plugin.pakketsoort == ePakketsoort::Rapporten) {
        meld(QStringLiteral("Doelmappen en -bestanden verwijderen."));
        inhoud.vervangen = kRapportbestanden + kRapportmappen;
        inhoud.behouden = kBehouden;
    }
    QString reden;
    // Needs no clean-up here: zetInPlaats removes the build folder itself when it refuses.
    if (!nsPakketwissel::zetInPlaats(plugin.doelmap, inhoud, &reden)) {
        plugin.redenNietGeinstalleerd = QStringLiteral("ZIP-archief %1: %2").arg(pakket, reden);
        return false;
    }
    return true;
}

// Stops at the first entry that fails and leaves what was already written; the caller removes the
// folder. Folder entries write nothing and only move the bar.
bool ClsThreadPlugin::schrijfItems(ClsPlugin &plugin, ClsZipLezer &zip, const QString &pakket, const QString &map) {
    const qint32 aantal = qint32(zip.items().size());
    toon(m_uitpakken, aantal, 0);
    const QString programma = programmabestand();
    for (qint32 i = 0; i < aantal; ++i) {
        const ClsZipItem &item = zip.items().at(i);
        if (!item.isMap()) {
            // The whole entry name must equal the program's file name, case included. That entry
            // gets mode 0755, every other one 0644.
            const bool uitvoerbaar = plugin.pakketsoort == ePakketsoort::Programma && item.naam == programma;
            // An empty reason means written: it is cleared on success, and a failure that gives
            // none gets a general text, so the test after the try block is enough.
            QString reden;
            try {
                // No sync per file: the caller syncs once for the whole package.
                if (zip.pakUit(i, map, item.pad(), QString(), &reden, uitvoerbaar ? 0755 : 0644, false, true) ==
                    eUitpakken::Geschreven)
                    reden.clear();
                else if (reden.isEmpty())
                    reden = QStringLiteral("onbekende fout");
            } catch (const EKwendelFout &fout) {
                plugin.redenNietGeinstalleerd = fout.bericht();
                return false;
            }
            if (!reden.isEmpty()) {
                plugin.redenNietGeinstalleerd = QStringLiteral("ZIP-archief %1: %2: %3").arg(pakket, item.naam, reden);
                return false;
            }
        }
        toon(m_uitpakken, aantal, i + 1);
    }
    return true;
}

// The counterpart of bereidDoelVoor: what that made writable becomes read-only again, so the two
// must name the same files. Results are ignored, as a failure here does not undo an install.
void ClsThreadPlugin::zetAlleenLezen(const ClsPlugin &plugin) {
    const QString &doel = plugin.doelmap;
    const auto alleenLezen = [](const QString &pad) { nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_READONLY); };
    switch (plugin.pakketsoort) {
    case ePakketsoort::Programma:
        alleenLezen(doel + "kwendel.kplg");
        break;
    case ePakketsoort::Help:
        alleenLezen(doel + "Kwendel.chm");
        alleenLezen(doel + "help.kplg");
        break;
    case ePakketsoort::Rapporten:
        alleenLezen(doel + "rapporten.kplg");
        for (const QString &bestand : kRapportbestanden)
            alleenLezen(doel + bestand);
        for (const QString &map : kRapportmappen)
            if (QFileInfo(doel + map).isDir())
                nsBestand::zetAttributenRecursief(doel + map, FILE_ATTRIBUTE_READONLY);
        break;
    // Plug-in folders are left writable.
    case ePakketsoort::Invoegtoepassing:
        break;
    }
}
