// The conversion window: shows which member file a version-7 conversion works on and how far it is.
#pragma once

#include "database/IConversieVenster.h"

#include "foundation/ui/ClsVensterbasis.h"

class QFrame;
class QLabel;
class QProgressBar;

// Shown without a modal loop for one conversion, which drives its labels and bars; it cannot be
// closed by the user meanwhile.
class TDlgConversieNaar8 : public ClsVensterbasis, public IConversieVenster {
    Q_OBJECT

public:
    explicit TDlgConversieNaar8(QWidget *eigenaar = nullptr);

    void toon() override;
    void zetBestandlabel(const QString &tekst) override;
    void zetStaplabel(const QString &tekst) override;
    void zetBalk(eBalk balk, qint32 positie, qint32 maximum) override;
    void sluit() override;

    QFrame *Bevel1;
    QLabel *lblBestand;
    QLabel *LblLog;
    QLabel *lblTotaal;
    QProgressBar *ProgressBestand;
    QProgressBar *ProgressTotaal;

protected:
    void FormClose(eSluitActie &actie) override;

private:
    bool m_sluiten = false;
};
