// The dialog "Selectieregel" around the rule editor: the caller reads `regel` after OK.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "storage/ClsConditieRecord.h"

class QPushButton;
class TCmpSelectie;

class TDlgSelectie : public ClsVensterbasis {
    Q_OBJECT

public:
    // An empty editor: no subject chosen, OK disabled.
    explicit TDlgSelectie(QWidget *eigenaar);
    // Shows the rule; raises "Unknow token" for a code outside the vocabulary.
    TDlgSelectie(QWidget *eigenaar, const ClsConditieRegel &regel);
    ~TDlgSelectie() override;

    // The rule shown at opening, and after OK the rule built.
    ClsConditieRegel regel;

    QWidget *pnlSelectie;
    TCmpSelectie *cmpSelectie;
    QPushButton *ButOK;
    QPushButton *ButAnnuleer;

protected:
    void FormShow() override;

private:
    void bouw();
    void ButOKClick();
};
