// The worker that writes a backup archive of the open tree: its media when asked, its packed file
// and its log.
#pragma once

#include "database/ClsWeggelatenMateriaal.h"
#include "platform/TThread.h"

#include <QString>
#include <atomic>
#include <functional>

class ClsDatabase;

// The archive is written under a temporary sibling and renamed over the archive path only when it
// is complete: a stop, an error or a kill leaves an older file of that name as it was. The calls
// below run on the main thread (synchronised); each may be empty.
class ClsThreadVeiligheidskopie : public TThread {
public:
    // Created suspended; media are included when materiaalMeenemen says so.
    ClsThreadVeiligheidskopie(ClsDatabase &db, const QString &archiefpad, bool stamboomWordtGesloten);
    ~ClsThreadVeiligheidskopie() override;

    // The setting Files is on, the tree has a media folder and it is not being closed.
    static bool materiaalMeenemen(bool stamboomWordtGesloten);

    qint32 maximum() const { return m_maximum; }
    qint32 positie() const { return m_positie.load(); }
    // Set by Stop; seen between media records and while the archive is written.
    std::atomic<bool> stop{false};

    std::function<void(qint32 maximum, qint32 positie)> toonVoortgang;
    std::function<void()> meldGereed;                 // the archive is complete under its name
    std::function<void(const QString &fout)> meldFout;  // nothing was written under the name
    // The media files left out because they lie outside the media folder; read once the worker ended.
    const ClsWeggelatenMateriaal &weggelaten() const { return m_weggelaten; }

protected:
    void Execute() override;

private:
    void voegMateriaalToe(class ClsZipArchief &archief);
    void stap(qint32 positie);

    ClsDatabase &m_db;
    QString m_archiefpad;
    bool m_metMateriaal;
    qint32 m_maximum = 2;
    std::atomic<qint32> m_positie{0};
    ClsWeggelatenMateriaal m_weggelaten{QStringLiteral("Veiligheidskopie")};
};
