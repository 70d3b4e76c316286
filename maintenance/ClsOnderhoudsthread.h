// What the two maintenance threads (clean-up, check and repair) share: their reports to the window
// that owns them, and the frame of a run with its error message.
#pragma once

#include "maintenance/IBestandherstelEigenaar.h"

#include "platform/TThread.h"

#include <QString>
#include <functional>

class ClsOnderhoudsthread : public TThread {
public:
    bool fout = false;
    QString foutmelding;

protected:
    // The owner may be null (the advice run, the self-test): nothing is reported then.
    ClsOnderhoudsthread(IBestandherstelEigenaar *eigenaar, qint32 maxTotaal);

    // Runs the work with privacy mode 2 for this thread; an EKwendelFout ends it with `fout` set and
    // the message composed around `inleiding` (translated). In every case the bars end at 100 of 100
    // and the owner gets meldKlaar, and the thread's old privacy mode comes back.
    void voerUit(const std::function<void()> &werk, const char *inleiding);

    // The bar of the current step; the call goes out only when the bar moves.
    void toonStapvoortgang(qint32 maximum, qint32 positie);
    // The caption of the current step, translated.
    void toonStatus(const QString &tekst);
    void toonStatus(const char *tekst);
    void toonTotaal();
    void volgendeStap(qint32 stappen = 1);
    void zetStopAan(bool aan);
    bool heeftEigenaar() const { return m_eigenaar != nullptr; }

    qint32 m_maxTotaal;
    qint32 m_positieTotaal = 0;

private:
    void meldKlaar();
    void naarEigenaar(const std::function<void(IBestandherstelEigenaar &)> &aanroep);

    IBestandherstelEigenaar *const m_eigenaar;
    // What the owner's step bar shows now, so that a call that would not move it is skipped.
    qint32 m_getoondMaximum = -1;
    qint32 m_getoondStand = -1;
};
