// The facts tab of the person display: its grid's commands and column toggles, the Person menu's
// fact items, the tab's caption and icon, and the pictures of the selected fact.
#pragma once

#include <QObject>

class ClsFeitenTabBediening;
class ClsHtmlGrid;
class QAction;
class QMenu;
class TCmpThumbnailList;
class TFrmPersoon;

class ClsPersoonvensterFeiten : public QObject {
    Q_OBJECT
public:
    // Attaches the commands to the window's GrdFeit and the Person menu, and gives the grid the
    // column widths of the settings.
    ClsPersoonvensterFeiten(TFrmPersoon &venster, ClsHtmlGrid &grid);

    // Icon and caption for every person; the rest (the pictures of the selected fact) only while
    // the facts tab is the remembered current page.
    void vulTabFeiten();
    // Refills GrdFeit from the current person.
    void vulGrid();
    // The grid's five widths into the settings, the grid refilled (the layout step and the end of
    // a column's sizing).
    void onthoudKolombreedtes();

    ClsFeitenTabBediening *bediening = nullptr;
    QAction *ActPersoonFeitNieuw = nullptr, *ActPersoonFeitWijzig = nullptr, *ActPersoonFeitVerwijder = nullptr;
    // The pictures of the selected fact, above the grid; hidden while it has none.
    TCmpThumbnailList *ThumbnailListFeit = nullptr;

private:
    void bouwMenu();
    void maakStrip();
    // Adds a thumbnail for each picture linked to the fact of the grid's current row.
    void vulMiniaturen();
    QAction *maakActie(QMenu *menu, const char *actie, const char *item, const QString &tekst, void (ClsFeitenTabBediening::*klik)());

    TFrmPersoon &m_venster;
    ClsHtmlGrid &m_grid;
};
