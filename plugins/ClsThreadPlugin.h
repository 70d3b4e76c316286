// The plug-in worker: scans the installed packages and reads their version files.
#pragma once

#include "plugins/ClsPlugin.h"

#include "dates/ClsTijd.h"
#include "platform/TThread.h"
#include "platform/nsHttp.h"

#include <atomic>
#include <functional>
#include <vector>

class ClsPluginCallback;

enum class eInvoegtoepassingTaak : qint32 {
    ControleerAlles = 0,
    ControleerProgramma = 1,
    ControleerInvoegtoepassingen = 2,
    Installeer = 3,
    // The descriptor lines of each entry's `download` address, into its `beschrijvingsregels`: a
    // package the user names by its address in the plug-in manager.
    LeesKandidaat = 4,
};

// The list belongs to the caller, who keeps off it until the job has ended. Log lines and bars go
// to the main thread through synchronised calls.
class ClsThreadPlugin : public TThread {
public:
    ClsThreadPlugin(std::vector<ClsPlugin> *lijst, eInvoegtoepassingTaak taak, ClsPluginCallback *download,
                    ClsPluginCallback *totaal, ClsPluginCallback *uitpakken);
    ~ClsThreadPlugin() override;

    // The caller's label for the package being installed, set on the main thread.
    void zetLabel(std::function<void(const QString &)> label) { m_label = std::move(label); }
    // Terminates and cuts a running transfer short; from any thread.
    void breekAf();

    // The folder that holds the three fixed descriptors (beside the executable) and the plug-in
    // folder; tests set their own (empty: the program's).
    static QString programmamap();
    static QString invoegtoepassingenmap();
    static void zetMappen(const QString &programmamap, const QString &invoegtoepassingenmap);
    // The options of every fetch: https with certificate checks (plain http only to a loopback
    // host), time limits, and this thread's abort flag.
    nsHttp::Opties fetchopties(qint64 maxBytes) const;
    // The same without an abort flag, for a fetch on the main thread.
    static nsHttp::Opties standaardopties(qint64 maxBytes);

    static constexpr const char *kVasteBestanden[] = {"rapporten.kplg", "help.kplg", "kwendel.kplg"};
    // Closes every help window before the help file is replaced; the window layer installs it.
    static inline std::function<void()> sluitHelp;
    // The executable's own name, the one file of the program's package that is executable (a seam).
    static QString programmabestand();
    // A proper sub-folder of the plug-in folder (after "." and ".." are resolved): the only place a
    // plug-in may be installed into or removed from.
    static bool isInvoegtoepassingsmap(const QString &map);

protected:
    void Execute() override;

private:
    void zoekPakketten();
    void zoekInMap(const QString &map);
    void leesPakket(ClsPlugin &plugin, const QString &pad);
    void leesVersiebestand();
    void leesKandidaten();
    void meld(const QString &tekst);
    void installeer();
    void installeerPakket(ClsPlugin &plugin);
    bool bereidDoelVoor(ClsPlugin &plugin);
    bool pakUitInNieuweMap(ClsPlugin &plugin, class ClsZipLezer &zip, const QString &pakket, bool eigenBeschrijving);
    bool pakUitOpZijnPlaats(ClsPlugin &plugin, class ClsZipLezer &zip, const QString &pakket);
    // Writes every file entry under its own name below `map`, a folder of the install's own that
    // is put in place whole afterwards (without a sync).
    bool schrijfItems(ClsPlugin &plugin, class ClsZipLezer &zip, const QString &pakket, const QString &map);
    void zetAlleenLezen(const ClsPlugin &plugin);
    bool weiger(ClsPlugin &plugin, const QString &reden, qint32 stappen);
    void toon(ClsPluginCallback *balk, qint32 maximum, qint32 positie);
    void toonTotaal() { toon(m_totaal, m_totaalMax, m_totaalPos); }

    eInvoegtoepassingTaak m_taak;
    qint32 m_index = 0;
    std::vector<ClsPlugin> *m_lijst;
    ClsPluginCallback *m_download;
    ClsPluginCallback *m_totaal;
    ClsPluginCallback *m_uitpakken;
    std::function<void(const QString &)> m_label;
    ClsTijd m_starttijd;
    qint32 m_totaalMax = 0, m_totaalPos = 0;
    std::atomic<bool> m_afbreken{false};
};
