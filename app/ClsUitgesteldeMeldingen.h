// Holds the boxes that the start shows before the question dialog exists, and shows them later.
#pragma once

#include "foundation/IVraagDialoog.h"

#include <QList>

// Installs itself while it lives, unless a dialog is installed already (then every box goes there
// as usual). Error and information boxes are kept; a question is answered as without any dialog
// (the answer that loses nothing), for nothing can wait for the user before the windows exist.
class ClsUitgesteldeMeldingen : public IVraagDialoog {
public:
    ClsUitgesteldeMeldingen();
    ~ClsUitgesteldeMeldingen() override;
    ClsUitgesteldeMeldingen(const ClsUitgesteldeMeldingen &) = delete;
    ClsUitgesteldeMeldingen &operator=(const ClsUitgesteldeMeldingen &) = delete;

    // Uninstalls itself, so that the window layer can install the real dialog.
    void stopMetOpvangen();
    // Shows the kept boxes, in order, through the dialog installed now.
    void toonOpgevangen();

    ClsVraagantwoord toon(const ClsVraagopdracht &opdracht) override;
    bool wordtGetoond() const override { return false; }

private:
    bool m_geinstalleerd = false;
    QList<ClsVraagopdracht> m_opgevangen;
};
