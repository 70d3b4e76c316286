// The commands of the media strip: linking chosen files (copied or moved into the media folder when
// they lie outside it), unlinking, the four moves, publishing, and the event choice "Hoort bij".
#include "mainwindow/ClsMateriaalstrook.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/Vragen.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsMateriaalGebeurtenissen.h"
#include "genealogy/nsMateriaalOpdrachten.h"
#include "platform/nsIdle.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsEigenschappen.h"
#include "storage/AlleenLezenModus.h"
#include "windows/ui/TDlgMateriaalNietInVoorkeurLokatie.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

namespace {
// Pairs of a shown name and its patterns, all separated by a bar; a new kind of file needs both
// halves.
const QString filter = QStringLiteral("Afbeelding (*.bmp; *.jpg; *.jpeg; *.png)|*.bmp; *.jpg; *.jpeg; *.png|Film (*.avi; "
                                      "*.mpe)|*.avi;*.mpe|Geluid (*.wav)|*.wav|Alle bestanden (*.*)|*.*");
} // namespace

// The free function verplaats below repeats this call because it cannot reach this private method;
// keep the two alike.
void ClsMateriaalstrook::naOpdracht() { m_venster.ververs(false, 1, true); }

// Everything that can stop the command comes before koppelBestanden, so cancelling either dialog
// links nothing.
void ClsMateriaalstrook::MitMatToevoegenClick() {
    ClsDatabase *db = actieveDatabase.load();
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    if (!db || !model || alleenLezenModus)
        return;
    // Stores the edit in the focused field first, before the dialog opens and the later refresh
    // fills the fields again.
    m_venster.bewaarVeld(m_venster.focusWidget());
    const QString map = nsMateriaalPad::materiaalmap();
    if (map.isEmpty()) {
        toonInformatie(QStringLiteral("Het pad naar de map met materiaal is niet bekend. Voer deze bij de eigenschappen "
                                      "in (menu Stamboom - Eigenschappen)."));
        return;
    }
    // The main window attaches its idle handler again when it is activated.
    nsIdle::wisHandler();
    nsBestandsdialoog::Vraag vraag;
    const QString recent = nsEigenschappen::alsPad(nsEigenschappen::recenteMateriaalmap);
    // Starts in the folder used last, or in the media folder when none is remembered.
    vraag.map = recent.isEmpty() ? map : recent;
    vraag.filter = filter;
    const QStringList bestanden = nsBestandsdialoog::kiesBestanden(&m_venster, vraag);
    if (bestanden.isEmpty())
        return;
    // Remembered as soon as files are chosen, even when the question about their location is
    // cancelled afterwards.
    nsEigenschappen::recenteMateriaalmap = nsBestand::mapUitPad(bestanden.constFirst());
    nsEigenschappen::bewaar(db->basispad + QStringLiteral(".ini"));
    qint32 modus = 1;
    // The first file decides for the whole selection: if it lies in the media folder nothing is
    // asked, and otherwise the one answer holds for all the files.
    if (!nsMateriaalPad::ligtInMateriaalmap(bestanden.constFirst())) {
        modus = nsVoorkeurslocatie::vraag(&m_venster);
        if (modus != nsVoorkeurslocatie::MaakKopie && modus != nsVoorkeurslocatie::Verplaats)
            return;
    }
    // The last argument is true only after the answer to move.
    nsMateriaalOpdrachten::koppelBestanden(*db, *model, bestanden, modus == nsVoorkeurslocatie::Verplaats);
    naOpdracht();
}

void ClsMateriaalstrook::MitMatVerwijderenClick() {
    ClsDatabase *db = actieveDatabase.load();
    // The tests run from left to right, so the model is only dereferenced once it is known to
    // exist. The display is refreshed only when ontkoppel returns true.
    if (db && huidigPersoonModel && !alleenLezenModus && nsMateriaalOpdrachten::ontkoppel(*db, *huidigPersoonModel))
        naOpdracht();
}

namespace {
// Shared by the four moves, which differ only in the rule passed in. A move that returns false
// leaves the display as it is.
template <typename Regel> void verplaats(TFrmPersoon &venster, Regel regel) {
    ClsDatabase *db = actieveDatabase.load();
    if (db && huidigPersoonModel && !alleenLezenModus &&
        nsMateriaalOpdrachten::verplaats(*db, *huidigPersoonModel, regel))
        venster.ververs(false, 1, true);
}
} // namespace

void ClsMateriaalstrook::MitMatVooraanClick() { verplaats(m_venster, nsMateriaalVolgorde::vooraan); }
void ClsMateriaalstrook::MitMatNaarvorenClick() { verplaats(m_venster, nsMateriaalVolgorde::naarVoren); }
void ClsMateriaalstrook::MitMatNaarachterenClick() { verplaats(m_venster, nsMateriaalVolgorde::naarAchteren); }
void ClsMateriaalstrook::MitMatAchteraanClick() { verplaats(m_venster, nsMateriaalVolgorde::achteraan); }

void ClsMateriaalstrook::PHOTPRIVClick() {
    ClsDatabase *db = actieveDatabase.load();
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    if (!db || !model || model->materiaal.empty())
        return;
    // The click has already flipped the box, so the stored value of the selected file is put back
    // when it may not be changed.
    if (alleenLezenModus || model->persoonVerborgen) {
        m_publiceren->setChecked(model->eigenschap(0, QStringLiteral("_PHOTPRIV"), 0));
        return;
    }
    // Shift is read at the moment of the click and passed along with the new state.
    nsMateriaalOpdrachten::zetPubliceren(*db, *model, m_publiceren->isChecked(), nsToetsstatus::isShift());
    // Refreshes the open windows of the kind Materiaal; the strip itself already shows the new
    // tick, so naOpdracht is not called.
    nsKwendel::openVensters.ververs(qint32(eVenstersoort::Materiaal));
    if (auto *opslaan = m_venster.findChild<QAction *>(QStringLiteral("ActBestandSave")))
        opslaan->setEnabled(db->isGewijzigd());
}

void ClsMateriaalstrook::PupFotoPopup() {
    // A pending edit (the description, say) is stored before a command of the menu acts.
    if (QWidget *actief = m_venster.focusWidget())
        m_weergave.VeldExit(actief);
}

// Choosing an entry does not take the focus away, so the leave routine is called by hand to handle
// the choice at once. The flag has to be cleared before that call.
void ClsMateriaalstrook::PHOTEVNTChange() {
    m_venster.onthoudenVeld.nietsTeBewaren = false;
    m_weergave.VeldExit(m_gebeurtenis);
}

// Does not refresh the display itself, and does nothing in read-only mode.
void ClsMateriaalstrook::corrigeerMateriaalGebeurtenissen() {
    if (ClsDatabase *db = actieveDatabase.load(); db && huidigPersoonModel && !alleenLezenModus)
        nsMateriaalGebeurtenissen::corrigeer(*db, *huidigPersoonModel);
}

// Rebuilds the choice list for the selected file. Entry n of the combo box belongs to element n of
// fotoGebeurtenisCodes and fotoGebeurtenisIds, so the three must be cleared and filled together
// and in the same order.
void ClsMateriaalstrook::vulMateriaalGebeurtenissen() {
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    ClsDatabase *db = actieveDatabase.load();
    m_gebeurtenis->clear();
    if (!model)
        return;
    model->fotoGebeurtenisCodes.clear();
    model->fotoGebeurtenisIds.clear();
    // Leaves both code lists empty along with the combo box, so no old entry can be matched to a
    // new file.
    if (model->materiaal.empty() || !db) {
        m_gebeurtenis->setCurrentIndex(-1);
        return;
    }
    // Handed to ingangen, which gets its person names through it; db has been checked above.
    const auto naam = [db](quint32 id) {
        ClsPersoon p = db->geefPersoon(id);
        db->magPubliceren(p, true);
        return db->naamVanPersoon(p, 4, false);
    };
    const std::vector<ClsMateriaalGebeurtenis> ingangen = nsMateriaalGebeurtenissen::ingangen(*model, naam);
    for (const ClsMateriaalGebeurtenis &i : ingangen) {
        m_gebeurtenis->addItem(i.tekst);
        model->fotoGebeurtenisCodes.push_back(i.code);
        model->fotoGebeurtenisIds.push_back(qint32(i.id));
    }
    // There is at least one row here, because the empty case returned earlier.
    const ClsMateriaalHoofdvenster &rij = model->geselecteerdMateriaal();
    // Selecting from code does not emit activated, so PHOTEVNTChange is not triggered by the
    // filling.
    m_gebeurtenis->setCurrentIndex(nsMateriaalGebeurtenissen::gekozenIngang(ingangen, rij.gebeurtenis, rij.gebeurtenisId));
}
