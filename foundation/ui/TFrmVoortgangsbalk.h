// The program's shared progress window: one label and one progress bar. Callers set its title,
// label and range, show it, move the bar and hide it; the user cannot close it.
#pragma once

#include "foundation/IVoortgang.h"
#include "foundation/ui/ClsVensterbasis.h"

class QFrame;
class QLabel;
class QProgressBar;

class TFrmVoortgangsbalk : public ClsVensterbasis, public IVoortgang {
    Q_OBJECT

public:
    explicit TFrmVoortgangsbalk(QWidget *eigenaar = nullptr);
    ~TFrmVoortgangsbalk() override;

    // The logic's way in (main thread).
    void toon(const QString &titel, const QString &tekst, qint32 maximum) override;
    void zetPositie(qint32 positie) override;
    void zetMaximum(qint32 maximum) override;
    void verberg() override;

    QFrame *Bevel2;
    QLabel *Label;
    QProgressBar *pbTotaal;

protected:
    void FormClose(eSluitActie &actie) override;
};

// The program's one progress window, made at start; null before that.
extern TFrmVoortgangsbalk *FrmVoortgangsbalk;
