// What the facts tab of the person window does with its grid and its popup menu: the column
// toggles and widths, a click on a fact (Ctrl: its place on the map), and the add, change and delete
// commands through the fact dialog. The person window owns the grid and the tab and embeds this.
#pragma once

#include "windows/nsFeitenTab.h"

#include <QObject>
#include <functional>

class ClsHtmlGrid;
class QAction;
class QMenu;
class QWidget;

class ClsFeitenTabBediening : public QObject {
    Q_OBJECT

public:
    // The dialogs are owned by `venster` (the person window); `grid` is its GrdFeit.
    ClsFeitenTabBediening(QWidget *venster, ClsHtmlGrid *grid);

    // Refills the facts grid from the current person (the person window's grid filler). Not set:
    // nothing is refilled.
    std::function<void()> vulGrid;
    // Fills the tab again (its caption, icon and pictures) after another fact was selected. Not
    // set: nothing.
    std::function<void()> vulTab;

    // The popup of the grid with its command and column items.
    QMenu *PupFeit;
    QAction *FeitToevoegen, *FeitWijzigen, *FeitVerwijderen;
    QAction *FeitKolomFeit, *FeitKolomPeriode, *FeitKolomBron, *FeitKolomInhoud, *FeitKolomNotitie;

    // Ticks the column items by the settings and gives the grid the settings' widths.
    void zetFeitKolommen();
    // Stores the grid's five widths in the settings and, with a current person, refills the grid.
    void onthoudFeitKolombreedtes();
    // The grid's current row (from 1) became `rij`: the fact is selected, the tab filled again,
    // and with Ctrl held its place is searched on the map.
    void FeitClick(int rij);
    void FeitToevoegenClick();
    void FeitWijzigenClick();
    void FeitVerwijderenClick();

private:
    void kolomKlik(QAction *item, qint32 kolom);
    template <typename Opdracht> void voerUit(Opdracht opdracht);

    QWidget *m_venster;
    ClsHtmlGrid *m_grid;
};
