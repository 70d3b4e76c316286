// What the two media lists share on the generic list frame: tool bar with overview and sort lock,
// status bar, the popup menu opened by a right click that selects nothing, and the column menu.
#pragma once

#include "windows/ui/TCmpGeneriekeTekstenLijst.h"

#include <functional>

class ClsDatabase;
class ClsHtmlStatusbalk;
class QAction;
class QMenu;
class QToolBar;
class QToolButton;

class TCmpMateriaalBasislijst : public TCmpGeneriekeTekstenLijst {
    Q_OBJECT
public:
    TCmpMateriaalBasislijst(QWidget *eigenaar, bool enkeleSelectie, int aantalKolommen, qint32 *kolomVolgorde,
                            qint32 *zichtbareBreedtes, qint32 *kolomBreedtes, qint32 *sorteerKolommen,
                            const qint32 *nietSorteerbaar, const qint32 *nietDoorzoekbaar, const char *lijstknop,
                            const char *slotknop);
    ~TCmpMateriaalBasislijst() override;

    // Builds the menu for a grid row (0 the header; any other value, also -1 for no cell, the
    // data rows' menu); the grid's right click calls it before the menu opens.
    virtual void PopupMenuPopup(int rij) = 0;
    // The items of the menu as built last (their tags in data()).
    QAction *menuItem(int tag) const;

    ClsHtmlStatusbalk *StatusBar;
    QMenu *PopupMenu;

protected:
    // Shared by both lists: no action of their own on a cell click or when idle, the tool bar
    // always shown, navigation keys sent on to the grid, data only while a tree is open.
    bool heeftGegevens() const override;
    void celAangeklikt(int, int) override {}
    bool werkbalkZichtbaar() override { return true; }
    void verwerkIdle() override {}
    void stuurNavigatietoets(int toets) override;
    ClsDatabase *database() const;

    // The lock button's picture (3 locked, 2 free) and hint.
    void zetSlotknop(bool vast);
    void zetPaneel(int paneel, const QString &tekst);
    QToolButton *lijstknop() const { return m_lijstknop; }
    QToolButton *slotknop() const { return m_slotknop; }

    // The data rows' menu: select all (tag 1), a separator, the overview.
    void bouwBestandsmenu(const QString &allesTekst, const QString &overzichtTekst, std::function<void()> alles,
                          std::function<void()> overzicht);
    // The header's menu: one checkable item per grid position (its column id as tag, disabled for
    // a sort column), a separator with `scheidingTag` and "Standaardinstelling" with `standaardTag`.
    void bouwKolommenmenu(const std::function<QString(qint32 kolom)> &titel, int scheidingTag, int standaardTag);
    virtual void MitKolomClick(QAction *item) = 0;
    // Hides a shown column (keeping its width) or shows a hidden one with the width it had.
    void wisselKolom(qint32 kolom);
    bool isSorteerkolom(qint32 kolom) const;

    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void openMenu(const QPoint &globaal, int rij);

    QToolButton *m_lijstknop;
    QToolButton *m_slotknop;
};
