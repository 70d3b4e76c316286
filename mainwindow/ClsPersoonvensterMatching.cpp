// The main window's side of the online matching.
#include "mainwindow/ClsPersoonvensterMatching.h"

#include "mainwindow/ClsOnlineWeergave.h"
#include "mainwindow/TFrmPersoon.h"

#include "online/OnlineResultaat.h"
#include "online/eMatchingStatus.h"
#include "online/ui/TFrmMyHeritageMonitor.h"
#include "windows/nsPersonenlijstKolommen.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsExportBezig.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QTabWidget>

// Decides whether online matching runs and links its planning to the main window.
// stelOnlineDienstenIn turns the settings into the shared matching state, the width of the match
// column and the open database's matching switch; DoActivate and the pause and drop commands act
// on that state or on the queue later. The database is reached through stamboom(), which also
// gives null for a closed one, so a null test is enough. Work on the matches themselves goes to
// m_planning and the display to m_weergave.
ClsPersoonvensterMatching::ClsPersoonvensterMatching(TFrmPersoon &venster) : m_venster(venster), m_planning(*this), m_weergave(new ClsOnlineWeergave(venster)) {}

ClsPersoonvensterMatching::~ClsPersoonvensterMatching() = default;

void ClsPersoonvensterMatching::stelOnlineDienstenIn() {
    namespace OS = nsInstellingen::PreferencesOnlineServices;
    m_planning.herstelNaAfbreken();
    const bool aan = OS::UseOnlineServices && OS::UseMyHeritage;
    nsOnlineStatus::matchtoestand = aan ? qint32(eMatchingStatus::Online) : qint32(eMatchingStatus::Uitgeschakeld);
    // isOntwikkelaarsmodus is tested before it is called; when it is not set, the answer counts as
    // no.
    const bool ontwikkelaar = nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus();
    QAction *pauze = m_venster.findChild<QAction *>(QStringLiteral("MitPauzeerMatches"));
    // In developer mode a pause item with Tag 0 keeps matching Offline although the services are
    // on. MitPauzeerMatchesClick writes that 0 when it pauses, so a pause outlasts a new run of
    // this method; an item without the property reads as 0 too.
    if (aan && ontwikkelaar && pauze && pauze->property("Tag").toInt() == 0)
        nsOnlineStatus::matchtoestand = qint32(eMatchingStatus::Offline);
    if (QAction *drop = m_venster.findChild<QAction *>(QStringLiteral("MitDropMatches")))
        drop->setVisible(aan);
    // The persons list's match column shows only while matching is switched on.
    const auto match = size_t(nsPersonenlijstKolommen::Match);
    nsProgrammaSettings::PersonsList::ColumnWidth[match] = aan ? 50 : 0;
    nsProgrammaSettings::PersonsList::ColumnVWidth[match] = aan ? 50 : 0;
    if (ClsDatabase *db = stamboom()) {
        if (!aan) {
            m_planning.stopGeforceerd(); // before the queue it reads goes
            db->matchWachtrij.clear();
        }
        // Set on both paths, so the database's switch follows the settings even when there was no
        // queue to clear.
        db->matchenAan = aan;
    }
    const QString server = nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel
                               ? nsWebadressen::quelpServer
                               : nsWebadressen::quelpServerLokaal;
    nsKwendel::quelpServerAdres = server + QStringLiteral("/Quelpserver.ashx");
}

void ClsPersoonvensterMatching::DoActivate() {
    ClsDatabase *db = stamboom();
    // In silent mode the list is left as it is, so its pages are still there for a later
    // activation.
    if (!db || nsKwendel::stilleModus)
        return;
    // Empties the list from the back: 5, 9 queues person 9 and then 5. Each id is removed before
    // it is queued, so a following activation does not queue it again.
    while (!db->geopendeMatchpaginas.empty()) {
        const quint32 id = db->geopendeMatchpaginas.back();
        db->geopendeMatchpaginas.pop_back();
        db->plaatsInMatchWachtrij(id, eMatchAanleiding::GewijzigdeGegevens, eMatchRelatie::Zelf, false);
    }
}

ClsDatabase *ClsPersoonvensterMatching::stamboom() {
    // Callers see a tree that exists but is not open as no tree at all.
    ClsDatabase *db = m_venster.stamboom();
    return db && db->isOpen ? db : nullptr;
}

// The leading :: reaches the global flag; without it the name would mean this method.
bool ClsPersoonvensterMatching::programmaSluit() const { return ::programmaSluit.load(); }

// The groups window's export to a new tree file lets the main thread serve its messages; until
// that window reports it, no export runs here.
bool ClsPersoonvensterMatching::exportBezig() const { return nsKwendel::exportBezig; }

quint32 ClsPersoonvensterMatching::huidigePersoon() const { return m_venster.huidigePersoon(); }

void ClsPersoonvensterMatching::werkMatchgegevensBij(quint32 persoonId) { m_weergave->werkMatchgegevensBij(persoonId); }

void ClsPersoonvensterMatching::gaNaarPersoon(quint32 persoonId) {
    // Id 0 stands for no person and leaves the window where it is.
    if (persoonId != 0)
        m_venster.gaNaarPersoon(persoonId, 0, false);
}

QObject *ClsPersoonvensterMatching::tabOnlineInformatie() {
    const bool ontwikkelaar = nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus();
    return ontwikkelaar ? m_venster.findChild<QWidget *>(QStringLiteral("TabOnlineInformatie")) : nullptr;
}

void ClsPersoonvensterMatching::werkMyHeritageMonitorBij() {
    // The monitor window need not exist; without it no data is gathered.
    if (!FrmMyHeritageMonitor)
        return;
    ClsMyHeritageMonitorData d;
    d.vervaldatum = m_planning.accessToken().vervaldatum;
    d.vervaltijd = m_planning.accessToken().vervaltijd;
    d.status = nsOnlineStatus::matchtoestand.load();
    // Without an open tree the two queue fields keep the values the structure starts with.
    if (ClsDatabase *db = stamboom()) {
        d.wachtrijOpen = db->matchenAan;
        d.aantalInWachtrij = qint32(db->matchWachtrij.size());
    }
    // A pointer into m_planning's own data, not a copy, so the receiver must not use it after this
    // object is gone.
    d.rateLimiting = &m_planning.ondersteuning().rateLimiting();
    FrmMyHeritageMonitor->toonStatus(d);
}

// Switches between pause and run: Offline becomes Online, and another state becomes Offline. The
// caption names what the next click does, so after resuming it reads "Pauzeer matches", with Tag
// 1.
void ClsPersoonvensterMatching::MitPauzeerMatchesClick(QAction *item) {
    const bool hervat = nsOnlineStatus::matchtoestand.load() == qint32(eMatchingStatus::Offline);
    nsOnlineStatus::matchtoestand = hervat ? qint32(eMatchingStatus::Online) : qint32(eMatchingStatus::Offline);
    if (item) {
        item->setText(vertaalAlsString(hervat ? QStringLiteral("Pauzeer matches") : QStringLiteral("Start matches")));
        item->setProperty("Tag", hervat ? 1 : 0);
    }
}

void ClsPersoonvensterMatching::MitDropMatchesClick() {
    ClsDatabase *db = stamboom();
    if (!db)
        return;
    // Forced matching is stopped before the matches are removed, so that it is not still at work
    // on them.
    m_planning.stopGeforceerd();
    verwijderAlleMatches(*db);
}
