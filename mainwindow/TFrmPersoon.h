// The main window: the frame with its menu, tool bars, panels, editor pages and status bar, and the
// life of the open tree in it (open, the current person, storing a field, save, close, exit).
#pragma once

#include "mainwindow/IPersoonWeergave.h"
#include "mainwindow/core/ClsNavigatiegeschiedenis.h"
#include "mainwindow/core/ClsSluitprocedure.h"
#include "mainwindow/core/nsVeldOpslag.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <QPointer>
#include <memory>

class ClsDatabase;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

class TFrmPersoon : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmPersoon(QWidget *eigenaar = nullptr);
    ~TFrmPersoon() override;

    // --- What comes with later layers (none: the main window makes no call to it).
    void zetWeergave(IPersoonWeergave *weergave) { m_weergave = weergave; }
    IPersoonWeergave *weergave() const { return m_weergave; }
    // The setters of the current-person model that a stored field goes to.
    void zetVeldModel(IVeldModel *model) { m_veldModel = model; }

    // --- Opening (TFrmPersoonOpenen.cpp).
    // "Open...": the open dialog, the test of another session, then openStamboom.
    void MenuBestandOpenClick();
    // Every way of opening a file ends here; every outcome is reported here or below.
    void openStamboom(const QString &bestand, bool metVragen);
    // Closes the open tree and opens a ".kwst" or ".kwo" file: the name opened or attempted, empty
    // when nothing was attempted. Whether it opened is told by actieveDatabase.
    QString openDatabase(const QString &bestand, bool metVragen);
    // For other windows before they replace the tree: 0 cancelled, 2 no tree (any more).
    qint32 vraagOpslaanEnSluit(bool metAnnuleren);
    // The recent-files popup of the Open button, rebuilt each time it opens.
    void PupBestandenlijstPopup();
    void menuBestandenlijstKlik(QAction *item);
    // The remembered editor page and tool windows after an open.
    void heropenVensters();
    // The calendar through the open-window list: the registered one, or a new one registered.
    void Kalender1Click();

    // --- The current person (TFrmPersoonPersoon.cpp).
    void gaNaarPersoon(quint32 persoonId, qint32 geschiedenis, bool selecteer);
    void ververs(bool herberekenVerwanten, qint32 wachtrijCode, bool zoekInLijst);
    // Stores the control's value into the current person: true when a value was handed over.
    bool bewaarVeld(QObject *besturing, bool *datumVlag = nullptr, bool *lijstVlag = nullptr);
    ClsOnthoudenVeld onthoudenVeld;
    ClsNavigatiegeschiedenis geschiedenis;

    // --- Saving and closing (TFrmPersoonSluiten.cpp).
    // False when the save failed.
    bool bewaarStamboom();
    void MitOpslaanClick();
    qint32 vraagOpslaanBijSluiten(bool metAnnuleren);
    // Tears the open tree down: the window in its no-tree state; with stil the menu state is the
    // caller's.
    void sluitStamboom(bool stil);
    void menuBestandSluitenClick();
    void MenuBestandAfsluitenClick() { close(); }
    void bewaarVensterindeling();
    // Empties every text field (kind E or M) of the window.
    void wisInvoervelden();

    // --- Window messages (TFrmPersoonBerichten.cpp).
    // The session ends: the exit flag, then the normal exit.
    void sessieEinde();
    // A check of the open tree's file (every 2 s): gone under an unchanged tree, the tree is torn
    // down; under a changed one whose working folder exists it stays, with a message once.
    void controleerStamboombestand();
    void SplitLeftRightMoved();
    void DoIdle(bool &klaar);

    // --- Edit commands, completion and the keys of the fields (TFrmPersoonBewerken.cpp).
    // The six Edit items brought up to date for the focused text field.
    void EditChange();
    void MenuBewerkenOngedaanMakenClick();
    void MenuBewerkenKnipClick();
    void MenuBewerkenKopieClick();
    void MenuBewerkenPlakClick();
    void MenuBewerkenVerwijderClick();
    void MenuBewerkenAllesSelecterenClick();
    // Switches completion on or off: the setting, the item's caption and image, the tables' flag.
    void mitAutoCompleteClick();
    // Completes the field from the open tree's table of the field's Tag, while that table completes.
    void vulAanvullingVoorVeld(QWidget *veld);
    // A key released in a person text field: selection keys update the Edit items, deleting keys
    // and End leave the text alone, every other key completes.
    void _CODEKeyUp(QWidget *veld, int toets, Qt::KeyboardModifiers standen);
    void EditMouseUp() { EditChange(); }
    // Hands the field's key and mouse releases to the handlers above (the person window calls it
    // for each text field it makes).
    void volgTekstveld(QWidget *veld);

    ClsDatabase *stamboom() const { return m_stamboom.get(); }
    QTabWidget *PageMain = nullptr;
    QStatusBar *StatusBar = nullptr;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormResize() override;

private:
    // The frame (TFrmPersoonFrame.cpp).
    void bouwFrame();
    QWidget *bouwPersoonweergave(QWidget *ouder);
    QWidget *bouwPaginas();
    void bouwStatusbalk();
    void bouwWerkbalken(QWidget *houder);
    void bouwMenu(QMenuBar *menu);
    QAction *actie(const char *naam, const QString &tekst, void (TFrmPersoon::*handler)());
    // The after-open steps for the tree now in m_stamboom.
    void naHetOpenen(const QString &naam);
    void zetGeenStamboomTitel();
    void toonPersoonweergave(bool aan);
    void installeerIdle();
    // The settings button: a drop-down of the profiles when the program folder holds two or more.
    void zetInstellingenknop();
    bool heeftBesturing(const QObject *besturing) const;
    void bouwBewerkenMenu(QMenu *bewerken);
    // The focused control of this window while it is active; null otherwise.
    QWidget *actiefVeld() const;

    std::unique_ptr<ClsDatabase> m_stamboom;
    IPersoonWeergave *m_weergave = nullptr;
    IVeldModel *m_veldModel = nullptr;
    ClsSluitprocedure m_sluitprocedure;
    QMenu *m_pupBestandenlijst = nullptr;
    QTimer *m_bestandscontrole = nullptr;
    QTimer *m_grootteWacht = nullptr;
    // The file-gone message is shown once per open tree.
    bool m_verdwenenGemeld = false;
};

// The one main window, made at the program start; null before that.
extern TFrmPersoon *FrmPersoon;
