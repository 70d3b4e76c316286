// The window "Selectie samenstellen" of a composition: two progress bars and Stop. It shows without
// blocking the composition, yet application-modal, so no other window takes input meanwhile.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "selection/ClsSamenstelling.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;

class TDlgSelectiePersoonBewaar : public ClsVensterbasis, public ISamenstellingVenster {
    Q_OBJECT

public:
    explicit TDlgSelectiePersoonBewaar(QWidget *eigenaar = nullptr);
    ~TDlgSelectiePersoonBewaar() override;

    void toon() override;
    // Handles pending messages at most every 50 ms: often enough for Stop, rarely enough for speed.
    void verwerkBerichten() override;
    void zetFase(qint32 positie, qint32 maximum) override;
    void zetTotaal(qint32 positie, qint32 maximum) override;
    void butStopClick();

    QLabel *lblBestand;
    QProgressBar *pb;
    QLabel *lblTotaal;
    QProgressBar *total;
    QPushButton *butStop;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void herstelCursor();

    bool m_wachtcursor = false;
    QElapsedTimer m_sindsBerichten;
};

namespace nsSelectieVensters {
// Installs the composition's window for the selection and the groups window; once at start.
void installeer();
} // namespace nsSelectieVensters
