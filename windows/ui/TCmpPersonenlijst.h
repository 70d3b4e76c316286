// The list of all persons of the open tree in 21 columns, on the shared PersonsList layout.
#pragma once

#include "windows/nsPersonenlijstCel.h"
#include "windows/ui/TCmpGeneriekeTekstenLijst.h"

#include <QHash>
#include <functional>
#include <optional>

class ClsDatabase;
struct ClsConditiePersoon;
class ClsHtmlStatusbalk;
class QAction;
class QMenu;
class QToolBar;
class QToolButton;

// Rows show the tree's in-memory person list in its order; nothing is copied, every cell is built
// when drawn. Multi-selection lists move the main window along (through the genealogy hooks);
// the choosing list (kiesLijst) of the relation dialog hands the person to its owner instead.
class TCmpPersonenlijst : public TCmpGeneriekeTekstenLijst {
    Q_OBJECT
public:
    TCmpPersonenlijst(QWidget *eigenaar, bool enkeleSelectie);
    ~TCmpPersonenlijst() override;

    // Refill; with zoekPersoon the person becomes the current, selected and top row.
    void vernieuwLijst(const ClsPersoon &persoon, bool zoekPersoon);
    void toonAantalPersonen();
    // The tree closed: no rows, no counts; the columns and their layout stay.
    void wisLijst();
    void vernieuwStatusbalk();
    // Takes the layout of the settings tables (another list changed it).
    void neemIndelingOver();
    void bijEnter();
    void gaNaarPersoon(quint32 id);
    // The record id of the current row's person; 0 without a tree or person.
    quint32 geselecteerdePersoon() const;
    void MitFilterGeenClick();
    void verwijderGeselecteerdePersonen();

    // The relation dialog's "Kies uit lijst": Enter and double click in a choosing list call it.
    std::function<void()> kiesUitLijst;

    // --- Overview, menus, column choice and group commands (TCmpPersonenlijstMenus.cpp).
    // The overview of the selected rows in the report preview.
    void ButLijstClick();
    // The sort lock: nothing without a tree.
    void ButLockClick();
    // Builds PopupMenu for a right click on grid row `rij` (0 the header, -1 no cell).
    void PopupMenuPopup(int rij);
    // A column-choice item by its tag: a column id, 21 the separator, 22 "Standaardinstelling".
    void MitKolomClick(qint32 tag);
    void MitSelectAllClick();
    void MitSelectieNieuweGroepOptiesClick();
    void MitBestaandeGroepClick(quint32 groepId);
    void MitPersonenVerwijderenClick() { verwijderGeselecteerdePersonen(); }
    void PopFilterPopup();
    // The default layout of the columns, keeping the selected person.
    void herstelStandaardKolommen();
    // Grid widths from the shown widths, the search edits placed anew, a repaint.
    void pasKolombreedtesToe();
    // A right click on a data row opens the selection menu (the main and person-list windows).
    void zetMetSelectieMenu(bool aan) { metSelectieMenu = aan ? 1 : 0; }

    QMenu *PopupMenu;
    QMenu *PopFilter;
    QAction *MitSelecteerPersonen;
    QAction *Allepersonenselecteren1;
    QAction *MitGroepNieuw;
    QMenu *MitSelectieUitbreiden;

    QToolButton *ButLijst;
    QToolButton *ButLock;
    QToolButton *ButFilter;
    ClsHtmlStatusbalk *StatusBar;

protected:
    bool heeftGegevens() const override;
    void celAangeklikt(int rij, int kolom) override;
    void onthoudSelectie() override;
    void herstelSelectie() override;
    bool magSorteren() override;
    bool werkbalkZichtbaar() override;
    void kolommenVerplaatst() override;
    void stuurNavigatietoets(int toets) override;
    // The summary of the person under the mouse while Ctrl is held, the header hint without it
    // (TCmpPersonenlijstMuis.cpp).
    void verwerkIdle() override;
    void sorteerBronlijst() override;
    void toonAantallen(qint32 rij, const QList<QLineEdit *> &zoekvelden) override;
    qint32 zoekRij(const QList<QLineEdit *> &zoekvelden) override;
    void vulAanvulLijst(QLineEdit *zoekveld, qint32 kolom) override;
    void selectieGewijzigd() override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    ClsDatabase *database() const;
    qint32 aantalPersonen() const;
    // The row's person with its partners and parents, read once per row while it is drawn.
    ClsPersonenlijstRij &rijGegevens(int rij);
    QString GridGetDisplText(int kolom, int rij);
    // Before the grid paints: each row in view as tall as its lines, counting the partners and
    // parents only while their column is in view, so that a row of one-line texts is one line.
    void pasZichtbareRijhoogtesAan();
    bool isKolomInBeeld(qint32 kolomId) const;
    void GridKeyUp(int toets);
    bool GridKeyDown(int toets);
    void GridDblClick(const QPoint &punt);
    void GridAnchorClick(const QString &anker);
    void zetPaneel(int paneel, const QString &tekst);
    void zetSelectiePaneel();
    void zetHints();
    void bouwMenus();
    // Whether the grid row of a list position (from 0) is selected.
    std::function<bool(qint32)> selectieVanRijen() const;
    void voegSelectieToeAanGroep(quint32 groepId, const ClsConditiePersoon &bereik);

    qint32 onthoudenRijAfstand = 0;
    qint32 lettergrootteLijst = 10;
    quint32 onthoudenPersoon = 0;
    quint8 metSelectieMenu = 0;
    bool kiesLijst;
    std::optional<std::pair<int, ClsPersonenlijstRij>> m_rij;
    bool m_rijWissen = false;
    bool m_rijhoogtesBezig = false;
};
