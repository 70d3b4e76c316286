// The fact dialog as the facts tab's commands use it; the window layer's TDlgFeit is one.
#pragma once

#include "windows/ClsFeitDialoogRecord.h"

#include <QString>
#include <functional>
#include <memory>

class IFeitDialoog {
public:
    virtual ~IFeitDialoog() = default;
    // Loads the record (the caller keeps it alive while the dialog lives).
    virtual void toonFeit(ClsFeitDialoogRecord &record) = 0;
    // Shows the dialog modally: 1 OK, 2 cancel, 4 "Volgende toevoegen".
    virtual int toonModaal() = 0;
    // Reads the dialog back into the record; stores texts only, never a fact.
    virtual void leesFeit(ClsFeitDialoogRecord &record) = 0;
    // The caption above the six choices.
    virtual void zetLabelToevoegen(const QString &tekst) = 0;
    // The category box's text, kept by a following load in add mode.
    virtual void zetCategorietekst(const QString &tekst) = 0;
    // True when at least one choice is available for the loaded record.
    virtual bool labelToevoegenIngeschakeld() const = 0;
    // Delete mode: leaves only the choices and the OK button.
    virtual void beperkTotKeuzes() = 0;
};

// Makes a new dialog for one command.
using MaakFeitDialoog = std::function<std::unique_ptr<IFeitDialoog>()>;
