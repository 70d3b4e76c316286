// The whole-tree check run: every chosen check over all persons of the open tree, in a fixed order of
// passes, with the database consistency passes at the end.
#pragma once

#include "genealogy/ClsControleMelding.h"
#include "genealogy/ClsControlePersonen.h"

#include "database/ClsDatabase.h"

#include <QString>
#include <vector>

// What the run asks of the window that shows it. Every member is called on the main thread.
class IControleRunVenster {
public:
    virtual ~IControleRunVenster() = default;
    virtual void zetMaximum(qint64 maximum) = 0;
    // Never above the maximum: the database passes make more steps than their share.
    virtual void zetPositie(qint64 positie) = 0;
    // Lets pending window messages through (the stop button arrives here).
    virtual void verwerkBerichten() = 0;
};

// The outcome of the relation-code test of one person against its biological parents.
enum class eRelatiecodeFout { Geen, OudersInconsistent, TussenOudersInconsistent, TeVeelBiologischeOuders,
                              NietBiologischKind };

class ClsControleRun {
public:
    enum class eEinde { Resultaat, GeenResultaat, Onderbroken };

    // The settings of section Check are read when the run starts; no window: no progress, no messages.
    explicit ClsControleRun(ClsDatabase &db, IControleRunVenster *venster = nullptr);

    // The passes, the log lines and the closing notice; the findings end up in `meldingen`.
    eEinde voerUit();
    // The stop button: the running pass ends, the later passes skip every step. Never reset.
    void stop() { m_doorgaan = false; }
    bool doorgaan() const { return m_doorgaan; }

    std::vector<ClsControleMelding> meldingen;

    static eRelatiecodeFout controleerRelatiecodesOuders(ClsDatabase &db, quint32 persoonId);
    // The translated message of the outcome; empty for Geen.
    static QString relatiecodeMelding(eRelatiecodeFout fout);

private:
    void stap();
    // The head of a step that lets messages through: false once stopped, else messages and a step.
    bool volgendeBerichtStap();
    void voegToe(const QString &logregel, quint32 persoon1, quint32 persoon2, const QString &tekst);
    void vraagMarkering();
    void personenPass(ClsControlePersonen &controle);
    // Lets pending messages through unless stopped; false once stopped.
    bool geefBeurt();
    // The ids of the person list in the duplicate search's order; empty after a stop.
    std::vector<quint32> dubbelVolgorde();
    void dubbelPass(ClsControlePersonen &controle);
    void lusPass(ClsControlePersonen &controle);
    // The database consistency passes (ClsControleRunDatabase.cpp).
    void relatiecodesOudersPass();
    void nietBiologischeKinderenPass();
    void uniekeRelatiecodesPass();
    void uniekeNummersPass();
    void volgnummersKinderenPass();
    // The person's description, or "Persoon onbekend" and the id for an empty copy.
    QString regelVan(quint32 id);
    std::vector<quint32> lijstIds() const;

    ClsDatabase &m_db;
    IControleRunVenster *m_venster;
    bool m_doorgaan = true;
    qint64 m_maximum = 0;
    qint64 m_positie = 0;
};
