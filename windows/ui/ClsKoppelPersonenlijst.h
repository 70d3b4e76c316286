// The relation dialog's person list: a choosing person list frame showing only its grid.
#pragma once

#include "windows/ui/IKoppelPersonenlijst.h"
#include "windows/ui/TCmpIngebedePersonenlijst.h"

// The frame is the list itself; the dialog owns it and frees it before its list area.
class ClsKoppelPersonenlijst : public TCmpIngebedePersonenlijst, public IKoppelPersonenlijst {
    Q_OBJECT
public:
    explicit ClsKoppelPersonenlijst(QWidget *ouder);

    QWidget *widget() override { return this; }
    void vernieuwLijst(const ClsPersoon *selecteer) override;
    quint32 persoonInHuidigeRij() override { return geselecteerdePersoon(); }
    void idle() override { IdleHandler(); }
};
