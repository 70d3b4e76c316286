// The saving window: shows the progress of packing or unpacking a tree; the work is done elsewhere.
#pragma once

#include "foundation/IVoortgang.h"
#include "foundation/ui/ClsVensterbasis.h"

class QFrame;
class QLabel;
class QProgressBar;

// It cannot be closed while shown; it goes when the packing or unpacking that made it ends.
class TDlgOpslaan : public ClsVensterbasis, public IVoortgang {
    Q_OBJECT

public:
    explicit TDlgOpslaan(QWidget *eigenaar = nullptr);

    void toon(const QString &titel, const QString &tekst, qint32 maximum) override;
    void zetPositie(qint32 positie) override;
    void verberg() override;

    QFrame *Bevel2;
    QLabel *lblBestand;
    QProgressBar *pbBestand;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;
};
