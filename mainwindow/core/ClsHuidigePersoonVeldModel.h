// The setters of the current-person model behind the main window's field store.
#pragma once

#include "mainwindow/core/nsVeldsoort.h"
#include "mainwindow/core/nsVeldOpslag.h"

// Hands every stored field to huidigPersoonModel, which writes its record at once; without a model
// nothing is stored (a yes/no answer then keeps the asked state off).
class ClsHuidigePersoonVeldModel : public IVeldModel {
public:
    void zetVeldwaarde(const QString &tag, const QString &tekst) override;
    void zetKeuzewaarde(const QString &tag, qint32 waarde) override;
    bool zetEigenschap(const QString &tag, qint32 staat) override;
};
