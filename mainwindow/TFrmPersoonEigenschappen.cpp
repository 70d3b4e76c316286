// "Eigenschappen...": the tree-properties dialog and what the main window does after it.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/Vragen.h"
#include "maintenance/nsEigenschappenToepassen.h"
#include "maintenance/ui/TDlgEigenschappen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsIdle.h"

#include <QApplication>
#include <QLineEdit>

void TFrmPersoon::Eigenschappen1Click() {
    if (!m_stamboom || !m_stamboom->isOpen)
        return;
    ClsDatabase &db = *m_stamboom;
    // Taken before the dialog opens, because both pasToe and annuleer need the state from before
    // it.
    const auto voor = nsEigenschappenToepassen::ClsVoorDeDialoog::van(db);
    bool generatiesGewijzigd = false;
    {
        TDlgEigenschappen dialoog(this, db);
        nsIdle::wisHandler();
        if (dialoog.ShowModal() == nsModaal::OK) {
            nsEigenschappenToepassen::ClsInvoer invoer;
            invoer.materiaal = dialoog.EdtMapMateriaal->text();
            invoer.generaties = dialoog.edtVerwantschapGeneraties->text();
            // The sizes must match: EdtKwendel needs at least as many fields as invoer.kwendel has
            // entries.
            for (size_t i = 0; i < invoer.kwendel.size(); ++i)
                invoer.kwendel[i] = dialoog.EdtKwendel[i]->text();
            // The message is kept until the wait cursor is gone, so that the error box appears
            // with the normal cursor.
            QString fout;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            try {
                generatiesGewijzigd = nsEigenschappenToepassen::pasToe(db, invoer, voor);
            } catch (const EKwendelFout &f) {
                fout = f.bericht();
            }
            QApplication::restoreOverrideCursor();
            if (!fout.isEmpty())
                toonFout(fout);
        } else {
            nsEigenschappenToepassen::annuleer(db, voor);
        }
    }
    // Runs after OK, after an error and after cancelling. If pasToe throws an EKwendelFout,
    // generatiesGewijzigd is still false here.
    ververs(generatiesGewijzigd, 1, false);
}
