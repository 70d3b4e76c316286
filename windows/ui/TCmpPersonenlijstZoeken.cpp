// The person list's quick search: the row of the typed texts, the "Aantal" panel, completion and
// the navigation keys of the search edits.
#include "windows/ui/TCmpPersonenlijst.h"

#include "database/ClsDatabase.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "windows/nsPersonenlijstAantallen.h"
#include "windows/nsPersonenlijstZoeken.h"
#include "database/ui/nsAutomatischAanvullen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

qint32 TCmpPersonenlijst::zoekRij(const QList<QLineEdit *> &zoekvelden) {
    const ClsDatabase *db = database();
    if (!db)
        return -1;
    std::vector<nsPersonenlijstZoeken::Invoer> invoer;
    for (const QLineEdit *veld : zoekvelden)
        invoer.push_back({kolomVanZoekveld(veld), veld->text()});
    return nsPersonenlijstZoeken::zoekRij(*db, invoer);
}

void TCmpPersonenlijst::toonAantallen(qint32 rij, const QList<QLineEdit *> &zoekvelden) {
    StatusBar->zetPaneel(3, QString());
    const ClsDatabase *db = database();
    if (!db || zoekvelden.isEmpty())
        return;
    StatusBar->zetPaneel(3, nsPersonenlijstAantallen::aantalTekst(*db, rij, kolomVanZoekveld(zoekvelden.first())));
}

void TCmpPersonenlijst::vulAanvulLijst(QLineEdit *zoekveld, qint32 kolom) {
    const ClsDatabase *db = database();
    if (!db)
        return;
    if (const ClsBestandMetTekstrecords *tabel = nsPersonenlijstZoeken::aanvulTabel(*db, kolom))
        nsAutomatischAanvullen::vulEditAan(*tabel, zoekveld);
}

void TCmpPersonenlijst::stuurNavigatietoets(int toets) {
    // The key goes to the grid as if typed there; the main window follows the new row.
    Grid->setFocus();
    QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(Grid, &druk);
    if (const quint32 id = geselecteerdePersoon())
        gaNaarPersoon(id);
}
