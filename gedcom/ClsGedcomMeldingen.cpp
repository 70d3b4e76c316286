// The reader's notifications: queued in order and handed to the callbacks in batches on the main
// thread, so that a file with many bad lines does not wait for the window at every line.
#include "gedcom/ClsGedcom.h"

namespace {
// Least time between two batches that are not forced.
constexpr qint64 verzendInterval = 100; // ms
}

// The two numbers of a message depend on its kind: maximum and position here, the message kind and
// 0 for a Melding.
void ClsGedcom::stuurVoortgang() {
    m_wachtrij.push_back({Bericht::eSoort::Voortgang, {}, voortgangMax, voortgangPositie});
    verzendMeldingen(false);
}

// A phase change is sent at once and takes along everything queued before it, so the order is
// kept.
void ClsGedcom::stuurFase() {
    m_wachtrij.push_back({Bericht::eSoort::Fase, meldingTekst, 0, 0});
    verzendMeldingen(true);
}

void ClsGedcom::stuurMelding() {
    m_wachtrij.push_back({Bericht::eSoort::Melding, meldingTekst, meldingSoort, 0});
    verzendMeldingen(false);
}

void ClsGedcom::meld(const QString &tekst, qint32 soort) {
    meldingTekst = tekst;
    meldingSoort = soort;
    stuurMelding();
}

void ClsGedcom::meldFase(const QString &tekst) {
    meldingTekst = tekst;
    stuurFase();
}

void ClsGedcom::meldVoortgang(qint32 maximum, qint32 positie) {
    voortgangMax = maximum;
    voortgangPositie = positie;
    stuurVoortgang();
}

// Without nu, messages wait in the queue until a later call finds the interval passed; the first
// call sends directly, as the timer has not started.
void ClsGedcom::verzendMeldingen(bool nu) {
    if (m_wachtrij.empty())
        return;
    if (!nu && m_sindsVerzenden.isValid() && m_sindsVerzenden.elapsed() < verzendInterval)
        return;
    // The queue is emptied before the callbacks run, so whatever they queue joins the next batch
    // and not the vector being walked.
    std::vector<Bericht> partij;
    partij.swap(m_wachtrij);
    m_sindsVerzenden.start();
    // With no callback set the batch is dropped, which keeps the queue from growing.
    if (!OnVoortgang && !OnMelding && !OnFase)
        return;
    TThread::Synchronize([&] {
        for (const Bericht &b : partij) {
            switch (b.soort) {
            case Bericht::eSoort::Voortgang:
                if (OnVoortgang)
                    OnVoortgang(b.a, b.b);
                break;
            case Bericht::eSoort::Melding:
                if (OnMelding)
                    OnMelding(b.tekst, b.a);
                break;
            case Bericht::eSoort::Fase:
                if (OnFase)
                    OnFase(b.tekst);
                break;
            }
        }
    });
}
