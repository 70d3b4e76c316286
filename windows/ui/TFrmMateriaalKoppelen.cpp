// The media window's second page: the preview of an unlinked file, reading the media folder again
// and linking the selected file to a person chosen in the relation dialog.
#include "windows/ui/TFrmMateriaal.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsPersoonNieuw.h"
#include "database/nsMateriaalPad.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsBestand.h"
#include "foundation/Vragen.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/nsToetsstatus.h"
#include "windows/ui/TCmpNietGekoppeldMateriaallijst.h"
#include "windows/ui/TFrmKoppelen.h"
#include "windows/ui/TFrmViewerFoto.h"
#include "windows/ui/nsMateriaalAfbeelding.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace M = nsMateriaalvenster;

void TFrmMateriaal::toonNietGekoppeldBestand(const QString &naam) {
    toonVoorbeeld(naam);
}

// The old picture goes first, so an empty name leaves an empty preview. The name is kept without
// its folder, and both click handlers build the full path from it when they need one.
void TFrmMateriaal::toonVoorbeeld(const QString &naam) {
    nsMateriaalAfbeelding::wis(FotoNietGekoppeld);
    if (!naam.isEmpty())
        nsMateriaalAfbeelding::toon(FotoNietGekoppeld, M::volledigPad(naam));
    naamNietGekoppeld = naam;
}

// Must follow each reading of the folder, since it looks at the list as it is at that moment.
void TFrmMateriaal::zetKoppelknop() {
    BtnKoppelen->setEnabled(!lijstNietGekoppeld->bestanden().isEmpty());
}

void TFrmMateriaal::PageControl1Change() {
    // Opening the second page reads the folder again, so files added or removed since the last
    // visit are noticed. The list and row are fetched only after that.
    if (PageControl1->currentIndex() == 1) {
        lijstNietGekoppeld->leesBestandenIn();
        zetKoppelknop();
    }
    const QStringList &bestanden = lijstNietGekoppeld->bestanden();
    const int rij = lijstNietGekoppeld->huidigeRij();
    // Rows count from 1 and the names from 0, so row 1 shows bestanden[0]. Without a valid row the
    // preview stays as it is.
    if (!bestanden.isEmpty() && rij >= 1 && rij <= bestanden.size())
        toonVoorbeeld(bestanden[rij - 1]);
}

void TFrmMateriaal::InlezenClick() {
    lijstNietGekoppeld->leesBestandenIn();
    zetKoppelknop();
}

// Asks for a person in the shared dialog, links the selected file and brings both pages up to
// date. Without a file, a valid row, a database or the dialog nothing opens.
void TFrmMateriaal::BtnKoppelenClick() {
    const QStringList &bestanden = lijstNietGekoppeld->bestanden();
    const int rij = lijstNietGekoppeld->huidigeRij();
    ClsDatabase *db = actieveDatabase.load();
    TFrmKoppelen *dialoog = FrmKoppelen;
    if (bestanden.isEmpty() || rij < 1 || rij > bestanden.size() || !db || !dialoog)
        return;
    // Copied, because the list is read again below while bestanden only refers to its data.
    const QString naam = bestanden[rij - 1];
    // The dialog is shared: only its caption and what stelIn sets change, and "Volgende" comes back.
    const bool volgendeZichtbaar = !dialoog->ButVolgende->isHidden();
    dialoog->ButVolgende->hide();
    dialoog->stelIn(ClsPersoonNieuw{});
    dialoog->setWindowTitle(ClsVertaaltabel::vertaal(QStringLiteral("Koppel bestand aan persoon"), true));
    // Stays 0 when the dialog is cancelled or its input cannot be read, and 0 ends the method
    // without linking.
    quint32 persoon = 0;
    // A person typed as new is stored by the dialog on OK; koppelAanPersoon refuses any other.
    if (dialoog->ShowModal() == nsModaal::OK)
        if (ClsPersoonNieuw gelezen; dialoog->leesInvoer(gelezen))
            persoon = gelezen.persoon.recordId();
    // Done before the early return, so that the button is also restored after a cancel.
    dialoog->ButVolgende->setVisible(volgendeZichtbaar);
    if (persoon == 0)
        return;
    // A negative position means that no link was made, so the main window is not sent to a row.
    // The lists are refreshed in both cases.
    const qint32 positie = M::koppelAanPersoon(*db, naam, persoon);
    if (positie >= 0 && nsGenealogieHaken::toonMateriaalrijVanPersoon)
        nsGenealogieHaken::toonMateriaalrijVanPersoon(persoon, positie);
    lijstNietGekoppeld->leesBestandenIn();
    zetKoppelknop();
    // List and row are fetched again, because the reading may have changed both. An empty list
    // clears the preview explicitly, as no row is left to show.
    const QStringList &nu = lijstNietGekoppeld->bestanden();
    const int huidig = lijstNietGekoppeld->huidigeRij();
    if (nu.isEmpty())
        toonVoorbeeld(QString());
    else if (huidig >= 1 && huidig <= nu.size())
        toonVoorbeeld(nu[huidig - 1]);
    // Comes last: it refills the linked list and then repeats the preview for the row that is
    // current by now.
    ververs();
}

void TFrmMateriaal::FotoNietGekoppeldClick() {
    // Follows the same keys as FotoClick: Shift goes before Ctrl, and a plain click does nothing.
    const bool shift = nsToetsstatus::isShift(), ctrl = nsToetsstatus::isCtrl();
    if ((!shift && !ctrl) || naamNietGekoppeld.isEmpty())
        return;
    const QString pad = M::volledigPad(naamNietGekoppeld);
    if (shift)
        toonInformatie(pad);
    else
        nsMateriaalPad::openMateriaal(naamNietGekoppeld);
}

void TFrmMateriaal::FotoNietGekoppeldDblClick() {
    if (nsToetsstatus::isShift() || nsToetsstatus::isCtrl() || naamNietGekoppeld.isEmpty())
        return;
    const QString pad = M::volledigPad(naamNietGekoppeld);
    if (!nsMateriaalPad::isGewoonBestand(pad))
        return;
    // An unlinked file has no record with a kind, so its name decides between the built-in viewer
    // and openMateriaal.
    if (!nsBestand::isAfbeelding(naamNietGekoppeld)) {
        nsMateriaalPad::openMateriaal(naamNietGekoppeld);
        return;
    }
    auto *viewer = new TFrmViewerFoto(this, pad);
    viewer->setWindowTitle(pad);
    viewer->show();
}
