// "Nieuw...": persons added one after another through the relation dialog.
#include "mainwindow/TFrmPersoon.h"

#include "genealogy/IRelatieDialoog.h"
#include "platform/nsIdle.h"

#include <QAction>
#include <QToolButton>

void TFrmPersoon::werkNieuwePersoonBij() {
    const bool aanwezig = IRelatieDialoog::geinstalleerd() != nullptr;
    if (auto *nieuw = findChild<QAction *>(QStringLiteral("ActPersoonNieuw")))
        nieuw->setVisible(aanwezig);
    if (auto *knop = findChild<QToolButton *>(QStringLiteral("ButNieuwPersoon")))
        knop->setVisible(aanwezig);
}

void TFrmPersoon::nieuwePersoon() {
    IRelatieDialoog *dialoog = IRelatieDialoog::geinstalleerd();
    if (!dialoog)
        return;
    nsIdle::wisHandler();
    dialoog->zetHelpContext(11411000);
    quint32 laatste = 0;
    qint32 resultaat = 0;
    do {
        ClsPersoonNieuw nieuw;
        nieuw.rol = -1;                      // add-person mode: the dialog's own caption
        nieuw.persoon.record.geslacht = 100; // no sex chosen yet
        dialoog->stelIn(nieuw);
        nsIdle::wisHandler();
        resultaat = dialoog->toonModaal();
        if (resultaat == nsRelatieDialoog::OK || resultaat == nsRelatieDialoog::Volgende)
            if (ClsPersoonNieuw gelezen; dialoog->leesInvoer(gelezen) && gelezen.persoon.recordId() != 0)
                laatste = gelezen.persoon.recordId();
    } while (resultaat == nsRelatieDialoog::Volgende);
    // The idle handler comes back when the window is activated again.
    if (laatste != 0)
        gaNaarPersoon(laatste, 1, true);
    else
        ververs(false, 1, true);
}
