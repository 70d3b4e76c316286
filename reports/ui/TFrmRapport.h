// The report run window: starts the report thread, shows its progress and detail log, cancels
// it, and decides at the end of the run what happens with the output.
#pragma once

#include "database/ClsPersoon.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "platform/nsIdle.h"
#include "reports/IRapportvenster.h"
#include "templates/ClsRapportOpdracht.h"

#include <memory>
#include <vector>

class ClsThreadRapport;
class IRapportDebugger;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QPlainTextEdit;

class TFrmRapport : public ClsVensterbasis, public IRapportvenster {
    Q_OBJECT

public:
    TFrmRapport(QWidget *eigenaar, const QString &bibliotheekmap, qint32 privacymodus, IRapportDebugger *debugger);
    ~TFrmRapport() override;

    // Prepares the run; without a debugger shows the window modally, which runs the report, and
    // returns when the window has closed.
    void genereer(const std::vector<ClsPersoon> &personen, const QString &sjabloon, bool ctrl, bool alt,
                  const nsIdle::ClsIdleRoutine &idle);
    // Run control (the debugger, unattended runs).
    void hervat();
    void hervatEnWacht();
    void pauzeer();
    void stop();

    void toonDetails();
    void ruimTijdelijkeMapOp();
    void rapportKlaar();
    void toonResultaat();
    void AfbrekenClick();
    void DetailsClick();
    void schaalBesturingselementen() override;
    void zetStandaardformaat() override;

    ClsRapportOpdracht &verzoek() { return m_verzoek; }
    eRapportStatus toestand() const { return m_verzoek.status.load(); }
    ClsThreadRapport *thread() const { return m_thread.get(); }

    QLabel *Naam;
    QProgressBar *Voortgang;
    QPushButton *Afbreken, *Details;
    QPlainTextEdit *Log;

    // The detail log and the bar, for the thread.
    qint32 aantalLogregels() const override { return m_logregels; }
    void voegLogregelToe(const QString &regel) override;
    void voegLogregelsToe(const QStringList &regels) override;
    void verlengLaatsteLogregel(const QString &tekst) override;
    void zetVoortgangMaximum(qint32 n) override;
    void zetVoortgang(qint32 n) override;
    qint32 voortgang() const override;
    qint32 voortgangMaximum() const override;
    // The template's dialogs, owned by this window while they are shown.
    bool toonDialoog(ClsSjabloonSetDialoogitems &dialoog) override;
    bool toonTabbladDialoog(ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &dialoogSets,
                            const QString &naam, const QString &sjabloonmap) override;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void FormClose(eSluitActie &actie) override;
    void FormResize() override;

private:
    void bouwOp();
    void maakThread(const std::vector<ClsPersoon> &personen, const QString &sjabloon, bool alt);
    void bewaarPositie();
    void toonVoorbeeld();
    void wachtOpThread();
    // The run was cancelled: the status line says so at once, painted before any wait.
    void meldAfgebroken();
    // A last line past kRegelMax is shown as its first kRegelMax characters and its length, so
    // that a run writing a dot per page costs the same for its last page as for its first; that
    // view is brought up to date at most every kRegelInterval ms and before anything else is added.
    void toonLaatsteRegel();
    static constexpr qsizetype kRegelMax = 100;
    static constexpr int kRegelInterval = 100; // ms

    ClsRapportOpdracht m_verzoek;
    std::unique_ptr<ClsThreadRapport> m_thread;
    QString m_bibliotheekmap;
    QString m_toegewezenMap; // the numbered output folder this window gave the run
    bool m_ctrl = false;
    nsIdle::ClsIdleRoutine m_idle;
    qint32 m_privacymodus;
    IRapportDebugger *m_debugger;
    qint32 m_logregels = 0;
    QString m_regelkop;         // the last line's first characters, at most kRegelMax
    qsizetype m_regellengte = 0; // the last line's whole length
    bool m_regelAchter = false;  // the last line's view is behind
    QTimer *m_regelklok;         // brings it up to date
    bool m_runVoorbij = false; // the end of the run has been handled
    bool m_weg = false;        // the window is being destroyed
};
