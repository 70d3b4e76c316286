// "Nieuw...": persons added one after another through the relation dialog.
#include "mainwindow/TFrmPersoon.h"

#include "platform/nsIdle.h"
#include "platform/ui/TForm.h"

#include <QAction>
#include <QToolButton>

void TFrmPersoon::zetNieuwePersoonDialoog(INieuwePersoonDialoog *dialoog) {
    m_nieuwePersoonDialoog = dialoog;
    if (auto *nieuw = findChild<QAction *>(QStringLiteral("ActPersoonNieuw")))
        nieuw->setVisible(dialoog != nullptr);
    if (auto *knop = findChild<QToolButton *>(QStringLiteral("ButNieuwPersoon")))
        knop->setVisible(dialoog != nullptr);
}

void TFrmPersoon::nieuwePersoon() {
    if (!m_nieuwePersoonDialoog)
        return;
    nsIdle::wisHandler();
    m_nieuwePersoonDialoog->zetHelpContext(11411000);
    quint32 laatste = 0;
    qint32 resultaat = 0;
    do {
        ClsPersoonNieuw nieuw;
        nieuw.soort = -1;                    // add-person mode
        nieuw.persoon.record.geslacht = 100; // no sex chosen yet
        m_nieuwePersoonDialoog->stelIn(nieuw, QStringLiteral("Persoon toevoegen"));
        nsIdle::wisHandler();
        resultaat = m_nieuwePersoonDialoog->toonModaal();
        if (resultaat == nsModaal::OK || resultaat == nsModaal::Volgende)
            if (const quint32 id = m_nieuwePersoonDialoog->leesInvoer())
                laatste = id;
    } while (resultaat == nsModaal::Volgende);
    // The idle handler comes back when the window is activated again.
    if (laatste != 0)
        gaNaarPersoon(laatste, 1, true);
    else
        ververs(false, 1, true);
}
