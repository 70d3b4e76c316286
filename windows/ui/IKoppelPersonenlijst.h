// The person list embedded in the relation dialog, as the dialog uses it: the person-list frame
// implements it; tests use a recording list.
#pragma once

#include "database/ClsPersoon.h"

#include <functional>

class QWidget;

class IKoppelPersonenlijst {
public:
    virtual ~IKoppelPersonenlijst() = default;
    // The widget the dialog places in its list area (owned by the list), or null.
    virtual QWidget *widget() = 0;
    // Fills the list again. With a person: selects the row of its lower-bound position in the
    // list's order and makes that row the top row; without one nobody is selected.
    virtual void vernieuwLijst(const ClsPersoon *selecteer) = 0;
    // The record id of the person in the current row; 0 without one.
    virtual quint32 persoonInHuidigeRij() = 0;
    // The idle work while the mouse is over the list: the hover summary of the person under it.
    virtual void idle() = 0;
    // Enter or a double click in the list: the dialog's "Kies uit lijst"; the dialog sets it.
    std::function<void()> kiesUitLijst;

    // Makes the list for a relation dialog made afterwards (the dialog's list area as parent of its
    // widget). Filled by the person-list frame's layer, which may instead hand a list to the one
    // dialog (FrmKoppelen->zetPersonenlijst). Without a list the dialog offers typing only.
    static inline std::function<IKoppelPersonenlijst *(QWidget *ouder)> maak;
};
