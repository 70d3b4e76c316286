// The scan of the installed packages and the version checks.
#include "plugins/ClsThreadPlugin.h"

#include "plugins/nsPakketwissel.h"
#include "plugins/nsPluginkandidaat.h"
#include "plugins/nsPluginmap.h"

#include "dates/nsThreadhouderLog.h"
#include "foundation/ClsWWWWrapper.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsTekstbestand.h"
#include "foundation/nsWebadressen.h"
#include "platform/Bestandsattributen.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace {
// A malformed version text ends the job, as the descriptors gathered so far stay.
struct JobOnderbroken {};

struct Mappen {
    QMutex mutex;
    QString programma, invoegtoepassingen;
};
Mappen &mappen() {
    static Mappen m;
    return m;
}

QString metSlash(const QString &map) {
    return map.endsWith(u'/') ? map : map + u'/';
}

bool isVastBestand(const QString &naam) {
    const QString klein = naam.toLower();
    for (const char *vast : ClsThreadPlugin::kVasteBestanden)
        if (klein == QLatin1String(vast))
            return true;
    return false;
}

// Folders of the report set that are searched by nobody.
bool isOvergeslagenMap(const QString &naam) {
    static const QStringList overslaan = {"kwendel-rapporten", "zav-rapporten", "grafische rapporten", "lib kwendel",
                                          "lib user"};
    return overslaan.contains(naam.toLower());
}

QStringList alsRegels(const QString &tekst) {
    QStringList regels = tekst.split(u'\n');
    for (QString &regel : regels)
        if (regel.endsWith(u'\r'))
            regel.chop(1);
    return regels;
}

constexpr qint64 kMaxVersiebestand = 64 * 1024;
} // namespace

ClsThreadPlugin::ClsThreadPlugin(std::vector<ClsPlugin> *lijst, eInvoegtoepassingTaak taak,
                                 ClsPluginCallback *download, ClsPluginCallback *totaal, ClsPluginCallback *uitpakken)
    : m_taak(taak), m_lijst(lijst), m_download(download), m_totaal(totaal), m_uitpakken(uitpakken) {
    m_starttijd.zetNu();
    setNaam(QStringLiteral("Invoegtoepassing"));
}

ClsThreadPlugin::~ClsThreadPlugin() {
    breekAf();
    StopEnWacht();
}

void ClsThreadPlugin::breekAf() {
    m_afbreken = true;
    Terminate();
}

QString ClsThreadPlugin::programmamap() {
    QMutexLocker lock(&mappen().mutex);
    return mappen().programma.isEmpty() ? metSlash(QFileInfo(ClsVersie::programmapad()).absolutePath())
                                        : mappen().programma;
}

QString ClsThreadPlugin::invoegtoepassingenmap() {
    QMutexLocker lock(&mappen().mutex);
    return mappen().invoegtoepassingen.isEmpty() ? metSlash(nsKwendelFolder::invoegtoepassingenmap())
                                                 : mappen().invoegtoepassingen;
}

void ClsThreadPlugin::zetMappen(const QString &programmamap, const QString &invoegtoepassingenmap) {
    QMutexLocker lock(&mappen().mutex);
    mappen().programma = programmamap.isEmpty() ? QString() : metSlash(programmamap);
    mappen().invoegtoepassingen = invoegtoepassingenmap.isEmpty() ? QString() : metSlash(invoegtoepassingenmap);
}

nsHttp::Opties ClsThreadPlugin::standaardopties(qint64 maxBytes) {
    nsHttp::Opties opties;
    opties.httpAlleenLoopback = true;
    opties.caBestand = nsWebadressen::siteCertificaten;
    opties.verbindingslimietMs = 15000;
    opties.tijdslimietMs = 60000;
    opties.maxBytes = maxBytes;
    return opties;
}

nsHttp::Opties ClsThreadPlugin::fetchopties(qint64 maxBytes) const {
    nsHttp::Opties opties = standaardopties(maxBytes);
    opties.afbreken = &m_afbreken;
    return opties;
}

void ClsThreadPlugin::meld(const QString &tekst) {
    Synchronize([tekst] { TFrmLog::Log(tekst); });
}

void ClsThreadPlugin::Execute() {
    try {
        if (m_taak == eInvoegtoepassingTaak::LeesKandidaat) {
            leesKandidaten();
        } else if (m_taak != eInvoegtoepassingTaak::Installeer) {
            zoekPakketten();
            // A stop lets the running fetch end (cut short by the abort flag), then no other starts.
            for (m_index = 0; m_index < qint32(m_lijst->size()) && !Terminated(); ++m_index)
                leesVersiebestand();
        } else {
            installeer();
        }
    } catch (const JobOnderbroken &) {
        // the line is in the log; the list holds what was gathered
    }
}

void ClsThreadPlugin::zoekPakketten() {
    m_lijst->clear();
    if (m_taak != eInvoegtoepassingTaak::ControleerProgramma)
        zoekInMap(invoegtoepassingenmap());
    if (m_taak == eInvoegtoepassingTaak::ControleerInvoegtoepassingen)
        return;
    nsPakketwissel::ruimOp(programmamap()); // the program's own package an install cut short
    const ePakketsoort soorten[] = {ePakketsoort::Rapporten, ePakketsoort::Help, ePakketsoort::Programma};
    for (int n = 0; n < 3; ++n) {
        const QString pad = programmamap() + QLatin1String(kVasteBestanden[n]);
        if (!QFileInfo(pad).isFile())
            continue;
        ClsPlugin plugin;
        leesPakket(plugin, pad);
        plugin.pakketsoort = soorten[n];
        m_lijst->insert(m_lijst->begin(), plugin);
    }
}

void ClsThreadPlugin::zoekInMap(const QString &map) {
    nsPluginmap::ruimMapOp(map); // what an install cut short left beside a plug-in's folder
    const QDir dir(map);
    const auto volgorde = QDir::Name | QDir::IgnoreCase;
    for (const QString &naam : dir.entryList({QStringLiteral("*.kplg")}, QDir::Files, volgorde)) {
        if (isVastBestand(naam))
            continue;
        ClsPlugin plugin;
        leesPakket(plugin, map + naam);
        m_lijst->push_back(plugin);
        return; // one package per folder, and nothing below it
    }
    // Links are not followed: a link back up would make the search endless.
    for (const QString &naam : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, volgorde)) {
        if (isOvergeslagenMap(naam))
            continue;
        nsBestand::zetAttributen(map + naam, FILE_ATTRIBUTE_NORMAL);
        zoekInMap(map + naam + u'/');
    }
}

void ClsThreadPlugin::leesPakket(ClsPlugin &plugin, const QString &pad) {
    const QFileInfo info(pad);
    plugin.doelmap = metSlash(info.absolutePath());
    plugin.pluginname = info.completeBaseName();
    QStringList regels;
    nsBestand::leesRegels(pad, regels);
    for (QString &regel : regels)
        if (regel.endsWith(u'\r'))
            regel.chop(1);
    bool ongeldig = false;
    ClsPlugin::leesBeschrijving(plugin, regels, {}, &ongeldig); // no descriptor still gives an entry
    if (ongeldig)
        throw JobOnderbroken{};
}

void ClsThreadPlugin::leesKandidaten() {
    // A stop cuts the running fetch short: what it got so far is no descriptor.
    for (ClsPlugin &plugin : *m_lijst)
        if (!Terminated())
            plugin.beschrijvingsregels =
                nsPluginkandidaat::leesAdres(plugin.download, fetchopties(nsPluginkandidaat::kMaxBeschrijving));
    if (m_afbreken)
        for (ClsPlugin &plugin : *m_lijst)
            plugin.beschrijvingsregels.clear();
}

void ClsThreadPlugin::leesVersiebestand() {
    ClsPlugin &plugin = (*m_lijst)[m_index];
    if (!plugin.checkautoupdate || !ClsWWWWrapper::isVerbonden())
        return;
    m_starttijd.zetNu();
    const QString tekst = ClsWWWWrapper(fetchopties(kMaxVersiebestand)).haalUrl(plugin.versionfile);
    if (m_afbreken)
        return; // cut short: nothing was read
    ClsPlugin gelezen = plugin;
    bool ongeldig = false;
    if (ClsPlugin::leesBeschrijving(gelezen, alsRegels(tekst), nsPlugin::versiebestandSleutels(), &ongeldig)) {
        if (gelezen.download != plugin.download && !nsPlugin::isVeiligAdres(gelezen.download)) {
            meld(QStringLiteral("[FOUT] Downloadadres van %1 geweigerd: %2").arg(plugin.pluginname, gelezen.download));
            gelezen.download = plugin.download;
        }
        plugin = gelezen;
    }
    plugin.versiebestandOngelezen = false;
    if (uitgebreidLoggen)
        meld(plugin.pluginname + QStringLiteral(" gelezen in ") + nsThreadhouderLog::verstreken(m_starttijd));
    if (ongeldig)
        throw JobOnderbroken{};
}
