// The small always-on-top window under which the file clean-up, or the check and repair, runs on the
// open tree.
#pragma once

#include "maintenance/IBestandherstelEigenaar.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <functional>
#include <memory>

class ClsDatabase;
class ClsOnderhoudsthread;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// While it is open the tree is reserved for its thread (the read-only mode). It ends by the
// completion call (the thread finished; the caller closes it) or by Stop (no completion call; it
// closes itself). On closing it frees itself and releases the tree.
class TDlgBestandherstel final : public ClsVensterbasis, public IBestandherstelEigenaar {
    Q_OBJECT

public:
    static constexpr quint8 soortBestandherstel = 1;
    static constexpr quint8 soortReparatie = 0;

    // The thread of the kind is made suspended; `gereed` runs on the main thread once it has ended
    // (queued behind its last report).
    TDlgBestandherstel(QWidget *eigenaar, ClsDatabase &db, bool veiligheidskopieNa, quint8 soort,
                       std::function<void()> gereed);
    ~TDlgBestandherstel() override;

    // Sets the overall bar to the member-file count and starts the thread; call it once shown.
    void start();

    const bool veiligheidskopieNa;
    const quint8 soort;
    bool fout = false;
    QString foutmelding;

    QFrame *Bevel2;
    QLabel *lblBestand;
    QLabel *lblTotaal;
    QProgressBar *pb;
    QProgressBar *total;
    QPushButton *butStop;

    // What the thread reports, on the main thread.
    void zetStopAan(bool aan) override;
    void toonStatus(const QString &tabel) override;
    void toonVoortgangStap(qint32 maximum, qint32 positie) override;
    void toonVoortgangTotaal(qint32 maximum, qint32 positie) override;
    void meldKlaar(bool fout, const QString &foutmelding) override;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void butStopClick();
    void stopThread();

    std::unique_ptr<ClsOnderhoudsthread> m_thread;
    std::function<void()> m_gereed;
};
