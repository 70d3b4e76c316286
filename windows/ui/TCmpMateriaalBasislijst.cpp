// The shared parts of the two media lists.
#include "windows/ui/TCmpMateriaalBasislijst.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/eVenstersoort.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "windows/ui/IMateriaalvenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

// Gives both media lists their shared frame: the tool bar buttons, a status bar and one popup menu
// around the inherited grid and header. A right click ends in openMenu, which has the derived list
// fill the menu through PopupMenuPopup and then shows it. The column items lead back to the
// derived MitKolomClick, which can use wisselKolom to hide or show a column. Whether there is
// anything to list depends on database(), which is null while no tree is open.
IMateriaalvenster *IMateriaalvenster::open() {
    // The cast gives null when what is found does not implement IMateriaalvenster, so callers test
    // the result before using it.
    return dynamic_cast<IMateriaalvenster *>(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Materiaal)));
}

namespace {
QString vertaal(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}
} // namespace

TCmpMateriaalBasislijst::TCmpMateriaalBasislijst(QWidget *eigenaar, bool enkel, int kolommen, qint32 *volgorde,
                                                 qint32 *zichtbaar, qint32 *breedtes, qint32 *sortering,
                                                 const qint32 *geenSortering, const qint32 *geenZoekveld,
                                                 const char *lijstnaam, const char *slotnaam)
    : TCmpGeneriekeTekstenLijst(eigenaar, enkel, kolommen, volgorde, zichtbaar, breedtes, sortering, geenSortering,
                                geenZoekveld, {}) {
    m_lijstknop = werkbalkknop(lijstnaam);
    m_lijstknop->setProperty("ImageIndex", 1);
    ControlBar1->addSeparator();
    m_slotknop = werkbalkknop(slotnaam);
    // Four entries make panels 0 to 3, the numbers the lists pass to zetPaneel.
    StatusBar = new ClsHtmlStatusbalk({150, 150, 150, 300}, this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    layout()->addWidget(StatusBar);
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // A right click opens the menu without moving the selection.
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Menu rows count from 1 because 0 stands for the header. A click on the first entry has rowAt
    // 0 and passes 1; a click below the last row keeps -1, as adding 1 there would open the
    // header's menu.
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &plek) {
        openMenu(Grid->viewport()->mapToGlobal(plek), Grid->rowAt(plek.y()) < 0 ? -1 : Grid->rowAt(plek.y()) + 1);
    });
    Kop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Kop, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &plek) { openMenu(Kop->mapToGlobal(plek), 0); });
}

// Cuts the connections before the base destructors run: a signal arriving later would reach
// openMenu, whose PopupMenuPopup no longer has an implementation by then.
TCmpMateriaalBasislijst::~TCmpMateriaalBasislijst() {
    Grid->disconnect(this);
    Kop->disconnect(this);
}

void TCmpMateriaalBasislijst::zetSlotknop(bool vast) {
    m_slotknop->setProperty("ImageIndex", vast ? 3 : 2);
    // The hint names what the next click does, not the present state: a locked list offers
    // "Sortering vrijgeven".
    m_slotknop->setToolTip(vertaal(vast ? "Sortering vrijgeven" : "Sortering vastzetten"));
    m_slotknop->setText(m_slotknop->toolTip());
}

void TCmpMateriaalBasislijst::zetPaneel(int paneel, const QString &tekst) {
    StatusBar->zetPaneel(paneel, tekst);
}

QAction *TCmpMateriaalBasislijst::menuItem(int tag) const {
    // An item without data would read as 0 through toInt() and pass for column 0, hence the
    // isValid test. The overview item of the file menu is such an item.
    for (QAction *item : PopupMenu->actions())
        if (item->data().isValid() && item->data().toInt() == tag)
            return item;
    return nullptr;
}

void TCmpMateriaalBasislijst::openMenu(const QPoint &globaal, int rij) {
    menuGeopend = true; // the mouse-up of this click must not sort
    // The menu must be filled before it is shown, and popup() returns at once, so the chosen
    // item's slot runs after this method has ended.
    PopupMenuPopup(rij);
    PopupMenu->popup(globaal);
}

void TCmpMateriaalBasislijst::bouwBestandsmenu(const QString &allesTekst, const QString &overzichtTekst,
                                               std::function<void()> alles, std::function<void()> overzicht) {
    // clear() deletes the items the menu owns along with their connections, so a pointer obtained
    // from menuItem holds no longer than until the next build.
    PopupMenu->clear();
    QAction *item = PopupMenu->addAction(allesTekst);
    item->setData(1);
    // The function is moved into the slot because the click comes after this method has returned,
    // when its parameters are gone.
    connect(item, &QAction::triggered, this, [alles = std::move(alles)] { alles(); });
    PopupMenu->addSeparator();
    item = PopupMenu->addAction(overzichtTekst + QStringLiteral("..."));
    connect(item, &QAction::triggered, this, [overzicht = std::move(overzicht)] { overzicht(); });
}

// The sort array holds column ids plus 1, since 0 ends the list. With {3, 1, 0} the sort columns
// are 2 and 0, so column 1 gives false.
bool TCmpMateriaalBasislijst::isSorteerkolom(qint32 kolom) const {
    for (int i = 0; i < aantalKolommen && sorteerKolommen[i] != 0; ++i)
        if (sorteerKolommen[i] == kolom + 1)
            return true;
    return false;
}

void TCmpMateriaalBasislijst::bouwKolommenmenu(const std::function<QString(qint32)> &titel, int scheidingTag,
                                               int standaardTag) {
    PopupMenu->clear();
    for (int p = 0; p < aantalKolommen; ++p) {
        // p is a place in the grid and kolom the id found there: with the order {2, 0, 1} the
        // first item is column 2 and carries tag 2.
        const qint32 kolom = kolomVolgorde[p];
        QAction *item = PopupMenu->addAction(titel(kolom));
        item->setData(kolom);
        item->setCheckable(true);
        item->setChecked(zichtbareBreedtes[kolom] != 0);
        item->setEnabled(!isSorteerkolom(kolom)); // a sort column cannot be hidden
        connect(item, &QAction::triggered, this, [this, item] { MitKolomClick(item); });
    }
    PopupMenu->addSeparator()->setData(scheidingTag);
    QAction *standaard = PopupMenu->addAction(vertaal("Standaardinstelling"));
    standaard->setData(standaardTag);
    connect(standaard, &QAction::triggered, this, [this, standaard] { MitKolomClick(standaard); });
}

// A visible width of 0 means hidden. Hiding a column of 120 stores 120 in kolomBreedtes, and the
// next call brings it back. Just the numbers change here; the caller has to lay out and redraw the
// grid.
void TCmpMateriaalBasislijst::wisselKolom(qint32 kolom) {
    if (zichtbareBreedtes[kolom] != 0) {
        kolomBreedtes[kolom] = zichtbareBreedtes[kolom];
        zichtbareBreedtes[kolom] = 0;
    } else {
        zichtbareBreedtes[kolom] = kolomBreedtes[kolom];
    }
}

// Swallowing the right button's press and release keeps the grid from selecting the row, while the
// context menu request arrives as a separate event and still gets through.
bool TCmpMateriaalBasislijst::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (object == Grid->viewport() &&
        (gebeurtenis->type() == QEvent::MouseButtonPress || gebeurtenis->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent *>(gebeurtenis)->button() == Qt::RightButton)
        return true;
    return TCmpGeneriekeTekstenLijst::eventFilter(object, gebeurtenis);
}

// Read afresh at each call, since the tree can close between two events. Methods take the pointer
// once, test it and use it for that one run.
ClsDatabase *TCmpMateriaalBasislijst::database() const {
    return actieveDatabase.load();
}

bool TCmpMateriaalBasislijst::heeftGegevens() const {
    return database() != nullptr;
}

void TCmpMateriaalBasislijst::stuurNavigatietoets(int toets) {
    // The grid moves its current row as if the key had been pressed there.
    Grid->setFocus();
    // sendEvent delivers before it returns, so the event can live on the stack.
    QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(Grid, &druk);
    // Handles what the key press set off before the caller goes on; other pending handlers can run
    // here too.
    QApplication::processEvents();
}
