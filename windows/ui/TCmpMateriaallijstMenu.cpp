// The linked-media list's search, counts, completion, popup menu and overview.
#include "windows/ui/TCmpMateriaallijst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "windows/nsMateriaalOverzicht.h"
#include "windows/nsMateriaallijst.h"
#include "windows/nsMateriaallijstZoeken.h"
#include "windows/ui/ClsZonderInvoer.h"
#include "database/ui/nsAutomatischAanvullen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {
// Holds the list's dealings with the search fields, the popup menu and the overview. Search texts
// are paired with their column ids and passed to nsMateriaallijstZoeken along with the open tree.
// The overview collects the visible columns and hands over functions that fetch rows on request,
// with a check for whether the tree is still the same.
QString vertaal(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}
} // namespace

qint32 TCmpMateriaallijst::zoekRij(const QList<QLineEdit *> &zoekvelden) {
    const ClsDatabase *db = database();
    if (!db)
        return -1;
    // All search fields go along, blank ones included, each with the column it belongs to.
    std::vector<nsMateriaallijstZoeken::Invoer> invoer;
    for (const QLineEdit *veld : zoekvelden)
        invoer.push_back({kolomVanZoekveld(veld), veld->text()});
    return nsMateriaallijstZoeken::zoekRij(*db, invoer);
}

void TCmpMateriaallijst::toonAantallen(qint32 rij, const QList<QLineEdit *> &zoekvelden) {
    zetPaneel(3, QString());
    const ClsDatabase *db = database();
    if (!db || zoekvelden.isEmpty() || rij < 0) // an empty list has no row to count from
        return;
    const QLineEdit *eerste = zoekvelden.first();
    // The count covers the first search field alone, even when several are given.
    zetPaneel(3, nsMateriaallijstZoeken::aantalTekst(*db, rij, {kolomVanZoekveld(eerste), eerste->text()}));
}

void TCmpMateriaallijst::vulAanvulLijst(QLineEdit *zoekveld, qint32 kolom) {
    const ClsDatabase *db = database();
    // Completion is offered for the description column; other search fields are left as they are.
    if (db && kolom == nsMateriaallijst::Omschrijving)
        nsAutomatischAanvullen::vulEditAan(db->materiaalteksten, zoekveld);
}

void TCmpMateriaallijst::PopupMenuPopup(int rij) {
    if (rij != 0) {
        bouwBestandsmenu(vertaal("Selecteer al het materiaal"), vertaal("Overzicht van geselecteerd materiaal"),
                         [this] { selecteerAlles(); }, [this] { ButLijstClick(); });
        return;
    }
    // 9 and 10 are the tags MitKolomClick tests for, so the two places must change together and
    // stay clear of the column ids.
    bouwKolommenmenu([](qint32 kolom) { return nsMateriaallijst::menuTitel(kolom); }, 9, 10);
}

void TCmpMateriaallijst::ButLijstClick() {
    ClsDatabase *db = database();
    if (!db)
        return;
    nsMateriaalOverzicht::Opdracht o;
    o.titel = vertaal("Materiaallijst");
    o.stamboomnaam = db->stamboomnaam;
    QList<qint32> kolommen;
    // Ids and headings are added in the same step, so they match by index. The order {2, 0, 1}
    // with column 0 hidden gives columns 2 and 1.
    for (int p = 0; p < aantalKolommen; ++p)
        if (zichtbareBreedtes[kolomVolgorde[p]] != 0) {
            kolommen.append(kolomVolgorde[p]);
            o.koppen.append(nsMateriaallijst::kopTitel(kolomVolgorde[p]));
        }
    o.aantal = aantalBestanden();
    // The overview counts from 0 and the grid's rows from 1, so index 0 asks for row 1.
    o.geselecteerd = [this](qint32 i) { return isGeselecteerd(i + 1); };
    // There is no range check on i here; the count compared in doorgaan tells whether the
    // positions still hold.
    o.waarden = [db, kolommen](qint32 i) {
        QStringList waarden;
        const ClsMateriaalRecord m = *db->materiaallijst[quint32(i)];
        for (const qint32 k : kolommen)
            waarden.append(nsMateriaallijst::celTekst(*db, m, k));
        return waarden;
    };
    // The rows are read while pending messages run: the window takes no input meanwhile, and a
    // tree closed from elsewhere ends the overview.
    const quint32 n = db->materiaallijst.aantal();
    // The pointers are compared first, so db is not followed once another tree, or none, is
    // active.
    o.doorgaan = [db, n] { return actieveDatabase.load() == db && db->materiaallijst.aantal() == n; };
    // Needs a name: an unnamed object would be gone before toon runs.
    const ClsZonderInvoer zonderInvoer(window());
    nsMateriaalOverzicht::toon(o);
}
