// The main window: the frame with its menu, tool bars, panels, editor pages and status bar, and the
// life of the open tree in it (open, the current person, storing a field, save, close, exit).
#pragma once

#include "mainwindow/ClsNaDeEersteTekening.h"
#include "mainwindow/IPersoonWeergave.h"
#include "mainwindow/core/ClsNavigatiegeschiedenis.h"
#include "mainwindow/core/ClsSluitprocedure.h"
#include "maintenance/nsVeiligheidskopieMaken.h"
#include "mainwindow/core/nsVeldOpslag.h"

#include "database/ClsPersoonKoppeling.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "foundation/ui/nsKinderenOpNaam.h"
#include "genealogy/IGedcomHoofdvenster.h"
#include "plugins/ClsThreadOndersteuningPlugin.h"
#include "storage/ClsConditieRecord.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class ClsBladwijzerstrook;
class ClsThreadBestandherstel;
class TDlgBestandherstel;
class TFrmOnderhoud;
class ClsDatabase;
class ClsHtmlGrid;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class TCmpPersonenlijst;
class QTimer;
class QToolButton;
class QToolBar;
class QToolButton;

class ClsPersoonvensterMatching;

class TFrmPersoon : public ClsVensterbasis, public IGedcomHoofdvenster {
    Q_OBJECT

public:
    explicit TFrmPersoon(QWidget *eigenaar = nullptr);
    ~TFrmPersoon() override;

    // --- What comes with later layers (none: the main window makes no call to it).
    void zetWeergave(IPersoonWeergave *weergave) { m_weergave = weergave; }
    IPersoonWeergave *weergave() const { return m_weergave; }
    // The setters of the current-person model that a stored field goes to.
    void zetVeldModel(IVeldModel *model) { m_veldModel = model; }
    IVeldModel *veldModel() const { return m_veldModel; }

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
    // --- Overviews written earlier (TFrmPersoonOverzichten.cpp).
    // A new preview window shows the overview file; every call makes another one.
    void toonOverzicht(const QString &bestand);
    // "Open bestaand overzicht...": an HTML file chosen from the report output folder, in a preview.
    void Openbestaandoverzicht1Click();
    // --- Reports (TFrmPersoonRapporten.cpp): the item's template for the current person.
    void MenuRapportClick(QAction *item);
    // Refills the report menus of PupRapport from the folders and the recent list.
    void PupRapportPopup();
    void Kwartierstaat1Click();
    void MenuOverzichtenTekstPersoonskaartClick();
    void MenuOverzichtenTekstGenealogieClick();
    QMenu *PupRapport = nullptr;
    QToolButton *ButRapporten = nullptr;
    // The report catalogue through the open-window list (made once), and the report wizard.
    void Rapporten1Click();
    void SjabloonWizard1Click();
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
    // Records the panels' sizes into [MainScreen] (the window's, then the person display's).
    void bewaarPaneelmaten();
    // Empties every text field (kind E or M) of the window.
    void wisInvoervelden();
    // Nothing of a closed tree stays on screen: the field labels, the grids and pictures of the
    // person, the person list and its counts, the family captions and the pages' counts.
    void wisPersoonweergave();
    static void wisGrid(ClsHtmlGrid &grid);

    // --- Window messages (TFrmPersoonBerichten.cpp).
    // The session ends: the exit flag, then the normal exit.
    void sessieEinde();
    // A check of the open tree's file (every 2 s): gone under an unchanged tree, the tree is torn
    // down; under a changed one whose working folder exists it stays, with a message once.
    void controleerStamboombestand();
    void SplitLeftRightMoved();
    void DoIdle(bool &klaar);
    // The application became active again (returning from the browser, among others).
    void DoActivate();
    void MitMyHeritageMonitorClick();
    void MitPauzeerMatchesClick();
    void MitDropMatchesClick();
    ClsPersoonvensterMatching &matching() { return *m_matching; }

    // --- The person lists (TFrmPersoonPersonenlijst.cpp).
    // "Personenlijst...": the person-list window with the current person selected.
    void MenuVensterPersonenlijstClick();
    // Refills the list of the left panel for the current person and, unless the person-list
    // window is the active window, that window's list too.
    void vernieuwPersonenlijsten(bool zoekPersoon);
    // The list of the left panel; made with the frame.
    TCmpPersonenlijst *lijst = nullptr;

    // --- Person commands, the reference person and navigation (TFrmPersoonNieuw.cpp,
    // TFrmPersoonVerwijderen.cpp, TFrmPersoonReferentie.cpp, TFrmPersoonNavigatie.cpp,
    // TFrmPersoonIndeling.cpp, TFrmPersoonControles.cpp; their menus in TFrmPersoonCommandomenu.cpp).
    // "Nieuw..." and its button exist only while a relation dialog is installed; brought up to date
    // when the window is made and when the menu "Persoon" opens.
    void werkNieuwePersoonBij();
    // Adds persons through the relation dialog and goes to the last one added.
    void nieuwePersoon();
    void MenuPersoonNieuwClick() { nieuwePersoon(); }
    void MenuPersoonVerwijderClick();
    void MenuPersoonMaakReferentiepersoonClick();
    void MenuStamboomReferentieOpheffenClick();
    void ButHomeOldClick();
    void ButPrevOudClick();
    void ButNextOudClick();
    // Makes the person the reference person and numbers the tree around it.
    void zetReferentiepersoon(const ClsPersoon &persoon, qint32 vlag);
    // The reference person again after persons or links changed; a vanished one is cleared unmarked.
    void herberekenReferentiepersoon();
    // Every trace of a person being deleted: histories, reference person, bookmark tab, popup item.
    void verwijderUitGeschiedenis(quint32 persoonId);
    void pupReferentiePopup();
    // Going to relatives: the buttons (left or right mouse button) and the person items' Tags.
    void ButGotoVaderClick();
    void ButGotoMoederClick();
    void gaNaarVerwantKnop(const QString &knop, Qt::MouseButton muisknop);
    void GotoOudersClick(qint32 tag);
    void GotoPartnerClick(qint32 tag);
    void GotoGezinClick(qint32 tag);
    void GotoKindClick(qint32 tag);
    // Fills the menu with the persons of the list (sex filter 2: all), Tag = index in the list.
    void vulMenuMetPersonen(QMenu *menu, const ClsPersoonKoppelingen &lijst,
                            const std::function<void(qint32 tag)> &klik, qint32 woordmodus,
                            qint32 geslachtfilter);
    // The go-to popups of the family buttons and the submenus of "Ga naar" (PupGotoVader,
    // PupGotoMoeder, PupGotoGezin, PupGotoKind and their "2" items) take the current person's
    // relatives when they open; the count is the number of items they would hold now.
    void vulGaNaarMenu(QMenu *menu);
    static qint32 aantalGaNaarItems(const QString &menu);
    void vulPopupMenuMetPersonen(QMenu *popup, const ClsPersoonKoppelingen &lijst,
                                 const std::function<void(qint32 tag)> &klik, qint32 woordmodus,
                                 qint32 geslachtfilter) {
        vulMenuMetPersonen(popup, lijst, klik, woordmodus, geslachtfilter);
    }
    void ControlClick(QObject *besturing);
    void PageMainChange();
    void ActGotoVorigePersoonExecute() { stapInPersonenlijst(-1); }
    void ActGotoVolgendePersoonExecute() { stapInPersonenlijst(1); }
    // Layout: the family panels, the fact rows, the default layout and the tool bars.
    void dpGezinResize();
    void pasFeitenRijhoogtesAan();
    void zetStandaardformaat() override;
    // F11 the main window, Shift+F11 every window, Ctrl+F11 the active one (keys read when run).
    void StandaardformaatHoofdschermClick();
    void PupTBPopup();
    void Knoppenbalk1Click();
    void MitTBBestandClick(QAction *item);
    // Checks, the window list, the particle conversion, the log window, the relationship window.
    void MenuStamboomControleerClick();
    void MenuPersoonControleerClick();
    void Venster1Click();
    void MenuSTamboomTussenvoegselsConverterenClick();
    void mitLogClick();
    void MitVerwantschapClick();
    // The relationship window, installed by its layer: shows it with the left and right persons.
    // "Verwantschap..." is hidden while none is installed.
    void zetVerwantschapsvenster(std::function<void(const ClsPersoon &links, const ClsPersoon &rechts)> toon);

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
    void EditMouseUp() {
        onthoudenVeld.tekstveldBetreden = false;
        EditChange();
    }
    // Hands the field's key and mouse releases to the handlers above (the person window calls it
    // for each text field it makes).
    void volgTekstveld(QWidget *veld);

    // --- Thumbnails of the person's media (TFrmPersoonMiniaturen.cpp). The tag is the text id of the
    // file's stored path. Shift shows the path, Ctrl opens the file; a double-click without either
    // opens the photo viewer. A missing file does nothing.
    void ThumbnailListEnkelklik(qint32 tag);
    void ThumbnailListDubbelklik(qint32 tag);

    ClsDatabase *stamboom() const { return m_stamboom.get(); }
    QTabWidget *PageMain = nullptr;
    QStatusBar *StatusBar = nullptr;

    // --- The media window (TFrmPersoonMateriaalvenster.cpp).
    // "Materiaal...": the media window with the current person's file selected; nothing when the
    // tree has no media and no media folder is set.
    void MitMateriaalClick();
    // Goes to the person, shows the first editor page and selects the media file in its strip.
    void toonMateriaalVanPersoon(quint32 persoonId, quint32 materiaalId);
    // Once at the start: the command "Materiaal..." in the Venster menu and the media window's
    // hooks into this window; verwijder takes the hooks away again.
    static void installeerMateriaalvenster(TFrmPersoon &venster);
    static void verwijderMateriaalvenster();
    // The close procedure, whose stop steps the person display fills for the work it starts.
    ClsSluitprocedure &sluitprocedure() { return m_sluitprocedure; }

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
    void maakPersonenlijst(QWidget *paneel);
    void bouwStatusbalk();
    void bouwWerkbalken(QWidget *houder);
    void bouwMenu(QMenuBar *menu);
    QAction *actie(const char *naam, const QString &tekst, void (TFrmPersoon::*handler)());
    void bouwBestandherstelMenu(QMenu *stamboom);
    // A menu item of its own name that stands for the action: its caption, the action's enabled
    // and visible state, its command and its key (see staatVoor).
    QAction *menuitem(QAction *actie, const char *naam, const QString &tekst);
    // The item stands for the action in a menu: it follows the action's enabled and visible state
    // and carries the action's key, which the action gives up, so that the key shown beside the
    // item is the key of one action only. A key the item was given itself stays, and the action's
    // is dropped.
    static void staatVoor(QAction *item, QAction *actie);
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
    // The online matching: its request scheduling with the thread holder and the access token.
    std::unique_ptr<ClsPersoonvensterMatching> m_matching;
    IPersoonWeergave *m_weergave = nullptr;
    IVeldModel *m_veldModel = nullptr;
    ClsSluitprocedure m_sluitprocedure;
    QMenu *m_pupBestandenlijst = nullptr;
    QTimer *m_bestandscontrole = nullptr;
    QTimer *m_grootteWacht = nullptr;
    // The file-gone message is shown once per open tree.
    bool m_verdwenenGemeld = false;

public:
    // --- The start routine and the program commands (TFrmPersoonStart.cpp, TFrmPersoonProgramma.cpp,
    // TFrmPersoonInstellingen.cpp).
    // Once, from the program's start, before the event loop: the clean-up, the language, the version
    // texts and warning, the layout, the command line's link and the last tree (neither while Ctrl is
    // held), the menus. False only when the installation folder is refused. Shift and Ctrl as the
    // program's start saw them are not used.
    bool startProgramma(const QString &opdrachtregel, bool shift, bool ctrl);
    // The link of the command line: stamboom= opens a tree, then persoon= goes to that person; a
    // person without a tree is ignored. (rapport= waits for the reports' start.)
    void verwerkOpdrachtregel(const QString &opdrachtregel);
    // The language menu, rebuilt from the language folder: sorted ignoring case, the current one ticked.
    void MenuTaalClick();
    // The language switch of a language menu item.
    void MenuTaalNederlandsClick(QAction *item);
    // The views of the open tree, Qt's own texts and the kinship window in the language now in
    // the translation table (named `taal`, whose Qt texts are loaded).
    void volgTaal(const QString &taal);
    void toonPrivacyfilterStatus();
    void MitPrivacyFilterClick();
    void MitPrivacyFilterMHClick();
    void MenuHelpDocumentatieClick();
    void MenuHelpOnlineSupportClick();
    void MitDoneerAanKwendelClick();
    void TimerDoneerknopTimer();
    // Every 5 s: with more than one instance running and a tree open, the tool windows' titles name it.
    void TimerControleerAantalKwendelsessiesTimer();
    // That addition as it is now: " - name (folder)" with more than one instance and a tree open, else "".
    QString titelToevoeging() const;
    // The window commands of the layers below (TFrmPersoonVenstercommandos.cpp): "Samenvatting..."
    // shows the current person in a summary window of its own, "Aantekeningen..." the open tree's
    // notes window, "Informatie..." the about box.
    void bouwVenstercommandos();
    void MenuVensterSamenvattingClick();
    void MenuExtraNotitiesClick();
    void MenuHelpInformatieClick();
    // "Instellingen...": the main window's one settings dialog; after OK the settings are saved and
    // applied.
    void MitVoorkeurenClick();
    // Brings the running program in line with changed settings; a changed font size restarts it
    // (after the close question when a tree is open; Annuleer skips the restart).
    void pasInstellingenToe(qint32 oudeLettergrootte, bool ieModusGewijzigd, bool, bool verversen);
    void pasKleurenToe();
    // The colour of the groups tab, from [PreferencesScreen] ColorSelection.
    QColor weergavekleur{232, 232, 232};

    // --- The file clean-up and the check and repair (TFrmPersoonBestandherstel.cpp).
    // After every open: the advice run in the background, without a window. Started once the
    // window has drawn the tree's first person, so that its copy of the lists and its thread do
    // not hold up the open.
    void startAdviesrunNaTekening();
    void startAdviesrun();
    // True while an open's advice run waits for the window's first paint.
    bool adviesrunWacht() const { return m_adviesrunWacht && m_adviesrunWacht->wacht(); }
    // The pending advice run: terminated, waited for and freed (before a save, a close, the next
    // open and the maintenance commands).
    void stopBestandherstel();
    // "Bestand opschonen" (mode 1) or "Bestandscontrole en -reparatie" (mode 0) through the progress
    // window; with metVeiligheidskopie a successful run ends with the backup to the pending name.
    void voerBestandsherstelUit(qint32 modus, bool metVeiligheidskopie);
    void MenuStamboomIntegriteitClick() { voerBestandsherstelUit(1, false); }
    void MenuStamboomReparatieClick() { voerBestandsherstelUit(0, false); }
    // The progress window's completion call, on the main thread.
    void BestandherstelGereed();
    void ThreadBestandherstelTerminate();
    std::unique_ptr<ClsThreadBestandherstel> bestandherstelThread;
    QPointer<ClsNaDeEersteTekening> m_adviesrunWacht;
    QPointer<TDlgBestandherstel> herstelDialoog;

    // --- Text-table maintenance (TFrmPersoonTekstonderhoud.cpp): the items of "Onderhoud".
    void bouwOnderhoudMenu(QMenu *stamboom);
    // The maintenance window on the table of the number (-1: the one chosen last).
    void OnderhoudTekstClick(qint32 tabel);
    // The maintenance window on the table of the focused field, with its text as search text.
    void OnderhoudHuidigVeldClick();
    // The person that uses a text becomes current, with the tab of its field ("page/sheet").
    void gaNaarTekstgebruik(quint32 persoonId, const QString &tab, bool tonen);
    TFrmOnderhoud *onderhoudsvenster(bool &nieuw);
    void richtOnderhoud(TFrmOnderhoud &venster, qint32 tabel);

    // --- Bookmarks (ClsBladwijzerstrook.cpp): the strip pagTabPersoon over the open tree's bookmarks.
    ClsBladwijzerstrook *bladwijzerstrook = nullptr;
    // --- Keys, twin fields, field clicks and the Extra menu (TFrmPersoonToetsen.cpp,
    // TFrmPersoonSneltoetsen.cpp, TFrmPersoonTweelingvelden.cpp, TFrmPersoonVeldklikken.cpp,
    // TFrmPersoonExtra.cpp).
    // Once from the constructor, when every item is made: the keys of the two shortcut tables, the
    // window's preview of keys, the Extra menu's switches and the view toggles.
    void bouwToetsenEnExtra();
    // Gives every item of the window that exists its key from the two shortcut tables (again when
    // the window is shown, for items made later).
    void zetSneltoetsen();
    // A key, before the focused control sees it (read with the key-state source); true when it was
    // taken and goes no further.
    bool FormKeyDown(int toets);
    // A typed character: Enter moves to the next control except in a memo; true when dropped.
    bool FormKeyPress(int toets);
    // Ctrl+Up and Ctrl+Down: the previous or next person of the person list. Never takes the key.
    bool CMDialogKey(int toets);
    // Delete in the facts grid deletes the selected fact through the facts tab's own item.
    void GrdFeitKeyDown(int toets);
    // Left and Right outside a text field: the previous or next media file of the current person.
    bool stapDoorMateriaal(qint32 stap);
    // Ctrl+L in developer mode: the history lines of the current person appended to _NOTE.
    void toonGegevenshistorie();
    // A baptism or burial field changed: its twin on the other tab follows (a date numeric).
    void tweelingveldGewijzigd(QWidget *veld);
    // Ctrl+click in a field: the web address at the caret; on places, surnames and first names the
    // look-up page. The hover over addresses sets the field's hint and cursor.
    void ClickEvent(QWidget *veld);
    void ClickPlaceEvent(QWidget *veld);
    void ClickNameEvent(QWidget *veld);
    void ClickFirstNameEvent(QWidget *veld);
    void NotitieMouseMove(QWidget *veld, qint32 tekenpositie);
    // Ctrl+I (Alt+I in the first-name fields): the look-up page for the selection or the text.
    bool _BIRTPLACKeyDown(QWidget *veld, int toets);
    bool _SURNKeyDown(QWidget *veld, int toets);
    bool _NAMEFIRSKeyDown(QWidget *veld, int toets);
    void MenuExtraClick();
    void mitReadOnlyClick();
    // The read-only mode on the window's own controls, and the menu state brought up to date.
    void zetAlleenLezen(QWidget *component) override;
    void MitToonLeeftijdoverzichtClick();
    void MitToonMateriaalClick();
    void MitToonNotitieClick();
    // Shift+click on a divorce-kind button clears both.
    void DivMouseUp(QWidget *knop);
    void imgGeslachtMouseDown();
    // The character position under the mouse in the last note or source field moved over.
    qint32 muisTekenpositie = -1;

private:
    void bouwProgrammacommandos();
    void bouwOverzichtcommandos();
    // --- The report commands (TFrmPersoonRapporten.cpp).
    void bouwRapportcommandos();
    // --- "Debugvenster..." (TFrmPersoonDebugvenster.cpp).
    void bouwDebugvenster();
    void MitDebugvensterClick();
    ClsPersoon rapportpersoon();
    void startOverzicht(const QString &sjabloon);
    void startRapportUitOpdrachtregel(const QString &rapport);
    void herstelIndeling();
    void zetRapportmenutitels();
    void toonVersiemelding();
    void zetMenubalkLabels();

    // Person commands and navigation.
    void bouwPersoonCommandos(QMenuBar *menu);
    void bouwPersoonKnoppen();
    void stapInPersonenlijst(qint32 stap);
    void toonGaNaarPopup(const QString &popup, bool leeg);
    std::function<void(const ClsPersoon &, const ClsPersoon &)> m_toonVerwantschap;
    // The family panels' resize watch is off while their heights are set.
    bool m_gezinspanelenBezig = false;
    // The four family panels and the room they share.
    static QStringList gezinspaneelnamen();
    ClsVasteKinderen<QWidget> m_gezinspanelen{*this, gezinspaneelnamen()};

public:
    // --- "Zoeken..." (TFrmPersoonZoeken.cpp): the rule dialog on the remembered criterion, then the
    // hits of the whole tree in a new result window, or a box when nobody satisfies the rule.
    void ActStamboomZoekenExecute();
    // The search's criterion: the rule of the last confirmed search, reset at every open.
    ClsConditieRegel zoekcriterium;

private:
    void bouwZoekcommando();

public:
    // --- New tree, save as and the tree's properties (TFrmPersoonNieuweStamboom.cpp,
    // TFrmPersoonOpslaanAls.cpp, TFrmPersoonEigenschappen.cpp).
    // "Nieuw...": the new-file dialog, the empty tree made and opened, then its first person.
    void MenuBestandNieuwClick();
    // "Opslaan als...": the new-file dialog for one file, then bewaarAls for the whole tree.
    void MitOpslaanAlsClick();
    // The open tree (or with alleenSelectie the selected persons of it, into a new tree with that
    // media folder) under another name; a whole tree saved opens from there. Every outcome is shown.
    void bewaarAls(const QString &pad, const QString &materiaalmap, const std::vector<ClsPersoon> &selectie,
                   bool alleenSelectie);
    // "Eigenschappen...": the tree-properties dialog, taken over on OK or undone, then a refresh.
    void Eigenschappen1Click();

private:
    void bouwBestandsbeheerCommandos(QMenuBar *menu);

public:
    // --- GEDCOM import and export, and the main window as the import run sees it
    // (TFrmPersoonGedcom.cpp; the cursors and hints in TFrmPersoonCursors.cpp).
    // "Importeer GEDCOM...": the full path of the tree open afterwards, empty when the user
    // cancelled or no tree is open.
    QString importeerGedcom();
    void Import1Click() { importeerGedcom(); }
    // "GEDCOM...": the export, with Shift and Ctrl as held at the command.
    void MitExportGedcomClick();
    QObject *venster() override { return this; }
    qint32 vraagOpslaanEnSluit() override { return vraagOpslaanEnSluit(true); }
    void voegRecentBestandToe(const QString &pad) override;
    void neemStamboomOver(std::unique_ptr<ClsDatabase> stamboom) override;
    void bewaarVeld() override;
    void zetBouwvlag(bool aan) override;
    void vernieuwPersonenlijsten() override { vernieuwPersonenlijsten(true); }
    void gaNaarPersoon(quint32 id) override { gaNaarPersoon(id, 1, true); }
    quint32 huidigePersoon() override;
    void stelOnlineDienstenIn() override;
    // The right-click cursor on the controls with a popup menu while hints are on; a few hints.
    void zetCursorsEnHints() override;

    // --- Backups (TFrmPersoonVeiligheidskopie.cpp).
    // "Veiligheidskopie maken..." (Ctrl+B): with Shift the settings first, the save question, the
    // archive name chosen, then the backup.
    void Veiligheidskopiemaken1Click();
    // One backup to the path; while a tree is closed the call returns once the archive is done.
    void maakVeiligheidskopie(const QString &archiefpad);
    // The end of every backup: the log reopened, an error shown; `automatisch` (the closing road's
    // archive) prunes the older archives after a success.
    void veiligheidskopieGereed(nsVeiligheidskopie::eUitkomst uitkomst, const QString &fout,
                                const ClsWeggelatenMateriaal &weggelaten, const QString &automatisch);
    // Restores the archive into the folders the user chooses; the opened tree's path, else empty.
    QString openVeiligheidskopie(const QString &archiefpad);
    // The name chosen by hand, kept for the backup that follows a file check.
    QString wachtendeVeiligheidskopie;

    // --- The tree finder (TFrmPersoonStamboomZoeker.cpp). "Zoek Kwendel-bestanden...": a new
    // window each time; a row it opens goes to openStamboom.
    void ActBestandZoekStambomenExecute();

private:
    void bouwVeiligheidskopieCommando();
    void bouwStamboomzoekerCommando();
    // The closing step: a backup offered after a save since the tree was opened.
    void biedVeiligheidskopieAan(ClsDatabase &db);
    QPointer<class TDlgVeiligheidskopie> m_dlgVeiligheidskopie;

private:
    void bouwGedcomCommandos();
    // Keys, the Extra menu and the view toggles.
    void bouwExtraMenu();
    // F12: the print dialog, then the window as a picture on the chosen printer.
    void drukVensterAf();
    // A view toggle: the setting inverted, the person shown again and the panels laid out.
    void wisselWeergave(bool &instelling);

public:
    // --- The automatic update (TFrmPersoonUpdate.cpp).
    // The start's update check, when CheckForUpdates is on; autoUpdateGereed is its end.
    void startUpdatecontrole();
    void autoUpdateGereed();
    // The idle step: the update dialog when one waits and no question is showing; true when shown.
    bool toonWachtendeUpdate();
    // The start's move of the old language folder and bonus reports, with the offer of new ones.
    void verplaatsBonusrapporten();
    // The start-up check's list, the dialog last shown (for the install job) and whether one waits.
    std::vector<ClsPlugin> updatelijst;
    QPointer<class TDlgAutoUpdate> dlgAutoUpdate;
    bool updateGevonden = false;
    ClsThreadOndersteuningPlugin &updatehouder() { return m_updatehouder; }
    // Help: "Versiebeheer Kwendel..." (mode 1) and "Versiebeheer invoegtoepassingen..." (mode 2).
    void MitPluginBeheerClick() { versiebeheer(1); }
    void MitPluginNieuwClick() { versiebeheer(2); }
    void versiebeheer(qint32 modus);
    // The manager of the mode (1 or 2) while it exists.
    class TFrmPluginNieuw *pluginvenster(qint32 modus) const;

private:
    void bouwUpdate();
    // The update dialog, modal, with the restart hooks of this window.
    void toonAutoUpdate(std::vector<ClsPlugin> *lijst, bool bonus);
    void sluitNaHerstart();
    ClsThreadOndersteuningPlugin m_updatehouder;
    QPointer<class TFrmPluginNieuw> m_pluginvenster[2];
};

// The one main window, made at the program start; null before that.
extern TFrmPersoon *FrmPersoon;
