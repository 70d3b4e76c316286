// The small window under which a backup archive is written: one progress bar and Stop.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "maintenance/nsVeiligheidskopieMaken.h"

#include <functional>
#include <memory>

class ClsDatabase;
class ClsThreadVeiligheidskopie;
class ClsWeggelatenMateriaal;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// Made per backup; the worker is created suspended with it. `klaar` runs on the main thread once,
// when the archive is complete, when it failed, or after Stop; the dialog closes and frees itself then.
class TDlgVeiligheidskopie : public ClsVensterbasis {
    Q_OBJECT

public:
    using FnKlaar = std::function<void(nsVeiligheidskopie::eUitkomst, const QString &fout,
                                       const ClsWeggelatenMateriaal &weggelaten)>;
    TDlgVeiligheidskopie(QWidget *eigenaar, bool wachten, ClsDatabase &db, const QString &archiefpad,
                         bool stamboomWordtGesloten, FnKlaar klaar);
    ~TDlgVeiligheidskopie() override;

    // Starts the worker; with the wait flag, returns only when it has ended.
    void start();
    // Waits until the worker has ended (its outcome is reported meanwhile).
    void wacht();

    QFrame *Bevel2;
    QLabel *lblTotaal;
    QProgressBar *pbTotaal;
    QPushButton *ButStop;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void ButStopClick();
    void meld(nsVeiligheidskopie::eUitkomst uitkomst, const QString &fout);

    QString m_archiefpad;
    bool m_wachten;
    FnKlaar m_klaar;
    std::unique_ptr<ClsThreadVeiligheidskopie> m_thread;
};
