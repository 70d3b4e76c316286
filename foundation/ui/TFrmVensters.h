// The registry of the shown windows and the small stay-on-top window "Vensters" that lists them:
// it rebuilds the main window's window menu, retitles, closes and restyles the windows, and drives
// the language switch.
#pragma once

#include "foundation/eVenstersoort.h"
#include "foundation/ui/ClsVensterbasis.h"

#include <QList>
#include <QPointer>

#include <atomic>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QTableWidget;
class QToolButton;

// Set by the main window when the program shuts down; never cleared. Windows that hide then no
// longer leave the registry.
extern std::atomic<bool> programmaSluit;

// One registered window. The window is not owned by the registry.
struct ClsVensterItem {
    QPointer<QWidget> form;
    WId vensterhandle = 0;
    eVenstersoort soort = eVenstersoort::Geen;
};

class TFrmVensters : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmVensters(QWidget *eigenaar = nullptr);
    ~TFrmVensters() override;

    // From a window's showing: registers it once (a second call changes nothing).
    void meldVensterAan(QWidget *form, eVenstersoort soort);
    // From a window's hiding or closing; nothing while the program shuts down.
    void meldVensterAf(QWidget *form);
    // Selects the window's row (nothing when it is not registered).
    void selecteerVenster(QWidget *form);
    // Brings the list to the front and remembers it as open ([Screens] Visible).
    void toonVensterlijst();

    // The main window's menu bar and its menu "Venster", whose items the registry owns.
    void zetVenstermenu(QMenuBar *hoofdmenu, QMenu *venster);
    void bouwVenstermenu();
    // Repaints every registered window and the list, and rebuilds the window menu.
    void vernieuwVensters();
    // Closes every registered window except the main window and the tree finder.
    void sluitVensters();
    // For kind 5: every maintenance window reselects its text table.
    void vernieuwOnderhoudsvensters(eVenstersoort soort);
    // Refreshes the person list, kinship and search-result windows.
    void vernieuwPersoonsvensters();
    // Sets the titles of the tool windows: the translated base title and nsKwendel::titelToevoeging.
    void zetTitels();
    // Applies the font size to every window, and the read-only mode to kinds 1, 2, 14 and 19.
    void pasAlleVenstersAan();
    // The language switch: every open window back to Dutch, the new table loaded, everything
    // translated again. A load that throws still leaves every window readable, then rethrows.
    void wisselTaal(const QString &programmabestand, const QString &gebruikersbestand);
    // Every registered window back to Dutch.
    void vertaalVenstersTerug();
    // The whole program Dutch again, for a language whose files went: every registered window,
    // this list and its title, the member-file aliases, and the translation table (language
    // number 0 included), so that windows opened later are Dutch too.
    void naarNederlands();

    // The registry, in registration order; entry 0 is the main window.
    const QList<ClsVensterItem> &register_() const { return m_register; }
    int aantal() const { return int(m_register.size()); }
    // Hides or closes a window as the list's close commands do: kinds 2, 4, 5, 10, 13, 14, 15 and
    // 19 are hidden, the main window is left alone, every other kind is closed.
    static void verbergOfSluit(QWidget *form, eVenstersoort soort);
    static bool wordtVerborgen(eVenstersoort soort);
    // Moves the list to the main window's right, below its menu and tool bars, when it would cover
    // them, so that the File commands stay within reach (the first start puts both windows at the
    // top left).
    // The main window calls it when it is shown.
    void wijkVoorHoofdmenu();
    // Places a window that is about to be shown for the first time beside this list (to its left, or
    // to its right where the screen has no room on the left), so that the list, which stays on
    // top, covers none of it; nothing while the list is hidden or does not stay on top.
    void plaatsErnaast(QWidget *venster) const;
    // The main window: the first registered window.
    static QWidget *hoofdvenster();

    // Filled by the layer that owns the open tree: turns the aliases of its member files back into
    // Dutch (true) or into the current language (false). Nothing while no tree is open.
    static inline std::function<void(bool naarNederlands)> vertaalAliassen;

    // Row commands of the list, for the popup menu and the grid.
    void brengNaarVoren();
    void maximaliseer();
    void minimaliseer();
    void sluitGekozen();
    void sluitAlleVensters();
    QTableWidget *raster() const { return m_raster; }
    QMenu *popupMenu() const { return m_popup; }
    QToolButton *punaise() const { return m_punaise; }

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose(eSluitActie &actie) override;
    void FormDeactivate() override;

private:
    void bouwOp();
    void tekenRaster();
    void vergeetVerdwenen(QObject *weg);
    void bewaarPlaats();
    QWidget *gekozenVenster() const;
    int positieVan(const QWidget *form) const;
    QString titelVan(int positie) const;
    static void naarVoren(QWidget *form);

    QList<ClsVensterItem> m_register;
    QPointer<QMenuBar> m_hoofdmenu;
    QPointer<QMenu> m_venstermenu;
    QTableWidget *m_raster = nullptr;
    QToolButton *m_punaise = nullptr;
    QMenu *m_popup = nullptr;
};

// The one window list of the program, made at start; null before that.
extern TFrmVensters *FrmVensters;
