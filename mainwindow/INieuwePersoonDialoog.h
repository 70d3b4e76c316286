// The relation dialog as the main window's "Nieuw..." uses it: set up for a new-person bundle,
// shown modally, read back. The relation dialog's layer implements it; tests install a scripted one.
#pragma once

#include "database/ClsPersoonNieuw.h"

#include <QString>
#include <QtGlobal>

class INieuwePersoonDialoog {
public:
    virtual ~INieuwePersoonDialoog() = default;
    virtual void zetHelpContext(qint32 context) = 0;
    // Prepares the dialog for the bundle (add-person mode, sex not chosen) under the caption.
    virtual void stelIn(const ClsPersoonNieuw &nieuw, const QString &titel) = 0;
    // Shows the dialog modally: nsModaal::OK, nsModaal::Volgende (OK with another person to follow),
    // anything else for cancelled.
    virtual qint32 toonModaal() = 0;
    // Reads the entries, adds the person to the open tree and gives its record id (0: none added).
    virtual quint32 leesInvoer() = 0;
};
