// The main window's GEDCOM commands and the hooks that reach the GEDCOM dialogs.
#include "gedcom/ui/nsGedcomVensters.h"

#include "gedcom/ui/TDlgGedcomExport.h"
#include "gedcom/ui/TDlgGedcomImport.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "genealogy/IGedcomHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPrivacyteksten.h"
#include "settings/ui/nsInstellingenVenster.h"

#include <QLineEdit>

namespace {
// The settings dialog's page with the GEDCOM export options.
constexpr qint32 paginaUitvoer = 9;

// Gives null when the main window object is not a widget, which is why the import tests the result
// before using it.
QWidget *alsWidget(IGedcomHoofdvenster &hoofdvenster) {
    return qobject_cast<QWidget *>(hoofdvenster.venster());
}

// The lists are refreshed before any navigation. A tree without persons returns to the current
// person, if there is one (0 means none); otherwise the first in the list becomes current and the
// reference person is recalculated.
void naImport(IGedcomHoofdvenster &hoofdvenster, ClsDatabase &db) {
    hoofdvenster.vernieuwPersonenlijsten();
    if (db.personenlijst.aantal() == 0) {
        if (const quint32 huidige = hoofdvenster.huidigePersoon())
            hoofdvenster.gaNaarPersoon(huidige);
    } else {
        hoofdvenster.gaNaarPersoon(db.personenlijst[0]->record.id);
        hoofdvenster.herberekenReferentiepersoon();
    }
    hoofdvenster.stelOnlineDienstenIn();
}
} // namespace

QString nsGedcomVensters::importeerGedcom(IGedcomHoofdvenster &hoofdvenster) {
    hoofdvenster.bewaarVeld();
    QWidget *venster = alsWidget(hoofdvenster);
    TDlgGedcomImport dialoog(venster, &hoofdvenster);
    dialoog.Import->clear();
    dialoog.Output->clear();
    hoofdvenster.zetBouwvlag(true);
    // The earlier state is remembered, so a window that was already disabled is not enabled by the
    // import.
    const bool ingeschakeld = venster && venster->isEnabled();
    if (venster) {
        venster->setEnabled(false);
        // Disabling a widget disables its child windows too: the dialog stays usable.
        dialoog.setEnabled(true);
    }
    QString pad;
    if (dialoog.ShowModal() == nsModaal::OK) {
        // The window is usable again before naImport navigates in it.
        if (venster) {
            venster->setEnabled(ingeschakeld);
            venster->show();
        }
        // Loaded after the dialog has ended, because the run may have made another tree the active
        // one.
        ClsDatabase *db = actieveDatabase.load();
        if (db && db->isOpen) {
            naImport(hoofdvenster, *db);
            pad = db->stamboompad;
        }
    }
    // Covers the cancelled dialog as well; after OK it repeats the same state without effect.
    if (venster)
        venster->setEnabled(ingeschakeld);
    hoofdvenster.zetBouwvlag(false);
    return pad;
}

void nsGedcomVensters::exporteerGedcom(IGedcomHoofdvenster &hoofdvenster, bool shift, bool ctrl) {
    QWidget *venster = alsWidget(hoofdvenster);
    if (shift && !ctrl) {
        if (!nsInstellingenVenster::toonOpPagina(venster, paginaUitvoer, false))
            return;
        // The changed settings may affect what the main window shows, so its cursors and hints are
        // renewed and the current person is opened again.
        hoofdvenster.zetCursorsEnHints();
        if (const quint32 huidige = hoofdvenster.huidigePersoon())
            hoofdvenster.gaNaarPersoon(huidige);
    }
    // The dialog keeps a reference to this vector, which holds copies of the persons and outlives
    // the modal call below. With no active database it stays empty and the dialog still opens.
    std::vector<ClsPersoon> personen;
    if (const ClsDatabase *db = actieveDatabase.load()) {
        personen.reserve(db->personenlijst.aantal());
        for (quint32 i = 0; i < db->personenlijst.aantal(); ++i)
            personen.push_back(*db->personenlijst[i]);
    }
    toonGedcomExport(venster, personen);
}

void nsGedcomVensters::toonGedcomExport(QWidget *eigenaar, const std::vector<ClsPersoon> &personen) {
    // A true result from the hook means stop, before any dialog is made. With no hook installed,
    // mode 2 is set without a question.
    if (nsGenealogieHaken::vraagPrivacyfilter) {
        if (nsGenealogieHaken::vraagPrivacyfilter(nsPrivacyteksten::gedcom, 2))
            return;
    } else {
        nsKwendel::privacyModusPerThread.zetModus(2);
    }
    {
        // The inner block destroys the dialog, and the writer it owns, before the privacy mode is
        // set back to 2.
        TDlgGedcomExport dialoog(eigenaar, personen);
        dialoog.ShowModal();
    }
    nsKwendel::privacyModusPerThread.zetModus(2);
}

void nsGedcomVensters::installeer() {
    nsGenealogieHaken::importeerGedcom = importeerGedcom;
    nsGenealogieHaken::exporteerGedcom = exporteerGedcom;
    // This hook passes a plain QObject, so the owner is cast; one that is not a widget gives a
    // dialog without an owner.
    nsGenealogieHaken::toonGedcomExport = [](QObject *eigenaar, const std::vector<ClsPersoon> &personen) {
        toonGedcomExport(qobject_cast<QWidget *>(eigenaar), personen);
    };
}

// Clears the same three hooks that installeer fills, so nothing calls into these functions through
// them afterwards.
void nsGedcomVensters::verwijder() {
    nsGenealogieHaken::importeerGedcom = nullptr;
    nsGenealogieHaken::exporteerGedcom = nullptr;
    nsGenealogieHaken::toonGedcomExport = nullptr;
}
