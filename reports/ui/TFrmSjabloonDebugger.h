// The template editor and debugger: one editor page per file, run control with steps and
// breakpoints through an unshown run window, and the message, trace, output and identifier panes.
#pragma once

#include "database/ClsPersoon.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "reports/ClsSjabloonDebuggerBreekpunten.h"
#include "reports/IRapportDebugger.h"
#include "reports/nsRapportHelper.h"
#include "reports/nsSjabloonDebugger.h"
#include "reports/ui/TFrmRapport.h"

#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <mutex>
#include <set>

class ClsHtmlGrid;
class ClsVoortgangswiel;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QsciScintilla;
class ClsSjabloonStyler;
class TDlgZoekVervang;

class TFrmSjabloonDebugger : public ClsVensterbasis, public IRapportDebugger, private nsRapportHelper::IRapportStart {
    Q_OBJECT

public:
    explicit TFrmSjabloonDebugger(QWidget *eigenaar, const ClsPersoon &persoon);
    ~TFrmSjabloonDebugger() override;

    // --- Editing
    // The page that shows the file (opened when needed); null for a missing file.
    QsciScintilla *openBestandInTabblad(const QString &pad);
    void openBestand(const QString &pad);
    void gaNaarRegel(QsciScintilla *memo, int regel);
    void gaNaarBestandEnRegel(const QString &bestand, int regel);
    void bewaarBestand();
    void bewaarAls();
    void bewaarAlles();
    // Closes the page at the index, asking "Bestand opslaan?" for a changed one; false when refused,
    // and when the page was to be saved but was not (no name given, or the write failed).
    bool sluitTabblad(int index);
    // Removes pages without a question; refused during a run unless in step mode.
    void ActSluitTabbladExecute();
    void ActSluitDeAndereTabbladenExecute();
    // Search and replace in the active page, with the box's texts; "Niet gevonden" when nothing matched.
    void ActZoekExecute(bool vervangen);
    bool zoekVolgende();
    void vervang();
    int vervangAlles();
    void vraagGaNaarRegel();
    void zetActies();
    QsciScintilla *actieveMemo() const;
    QString bestandVan(QsciScintilla *memo) const;
    // The open page of the file; null when none shows it.
    QsciScintilla *paginaVan(const QString &bestand, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool isSjabloonpagina(QsciScintilla *memo) const;

    // --- Run control
    void MitUitvoerenClick();
    void MitStapClick();
    void StopClick();
    void schakelBreekpunt(int regel0);
    void verwijderBreekpunt(const QString &bestand, int regel);
    void wisselHuidigePersoon(const ClsPersoon &persoon);
    bool volgHuidigePersoon(bool zoekInLijst) override;
    void controleerMap(const QString &map);
    void ActControleerMapExecute();
    void bewaarDeScherminstellingen();
    void inspecteer(const QString &naam);
    void gaNaarDefinitie();
    void terug();
    void gridMeldingenDblClickCell(int rij);
    void gridBreekpuntenDblClickCell(int rij);
    void ActVerwijderAlleBreekpuntenExecute();
    void ActVerwijderAlleIdentifiersExecute();
    void ActVerwijderBreekpuntExecute();
    void verwijderIdentifier();

    // IRapportDebugger
    void zetInterpreter(ClsSjabloonParser *parser) override { m_parser = parser; }
    void toonPositie(const ClsSjabloonDebuggerInformatie &info) override;
    void voegMeldingToe(const ClsSjabloonDebuggerInformatie &info) override;
    void voegStapToe(const QString &tekst) override;
    void voegFlowToe(const QString &tekst) override;
    void voegUitvoerToe(const QString &tekst) override;
    void voegUitvoerregelsToe(const QStringList &regels) override;
    void voegSleutelwoordToe(const QString &woord) override;
    void rapportBeeindigd() override;
    bool positieKanPauzeren(const ClsSjabloonDebuggerInformatie &info) override;

    bool actief() const { return m_actief; }
    TFrmRapport *rapportvenster() const { return m_rapportvenster; }
    const ClsSjabloonDebuggerBreekpunten &breekpunten() const { return m_breekpunten; }
    const std::vector<ClsSjabloonDebuggerMelding> &meldingen() const { return m_meldingen; }
    const ClsKruimelpad &kruimelpad() const { return m_kruimelpad; }
    QString huidigBestand;
    QStringList geschiedenis;

    QTabWidget *MultiFileMemo, *pagina;
    QSplitter *verticaleSplitter, *horizontaleSplitterLinks, *horizontaleSplitterIdentifier, *horizontaleSplitterRechts;
    ClsHtmlGrid *gridMeldingen, *gridBreekpunten, *gridIdentifiers, *gridInhoud;
    QPlainTextEdit *MemoTrace, *MemoFlowParser, *MemoUitvoer;
    QCheckBox *chkMeldingFouten, *chkMeldingWaarschuwingen, *chkMeldingInformatie, *chkGedetailleerdeStappen,
        *chkBreekpuntActief, *chkBreekpuntBijMelding, *chkUitvoer, *chkStopDebuggerAutomatisch;
    QStatusBar *StatusBar;
    QLabel *status0;
    QLabel *status1;
    QToolBar *tbBestand, *tbDebug, *tbKruimelpad;
    ClsVoortgangswiel *CircularProgress;
    QMenu *MenuBestandenlijst, *MenuRapportenkiezer, *MenuMemoTabbladen, *MenuMemoLijst, *MenuBreekpuntlijst,
        *MenuIdentifierlijst;
    TDlgZoekVervang *MemoFindDialog;
    void MenuBestandenlijstPopup();
    void vulRapportenkiezer();
    ClsSjabloonStyler *SjabloonMemoStyler;
    std::map<QString, QAction *> acties;

protected:
    void FormClose(eSluitActie &actie) override;
    void FormShow() override;
    void FormResize() override;

private:
    // The markers in the pages' margin.
    static constexpr int kBreekpuntMarker = 0, kRegelMarker = 1;

    bool toonInstellingen(bool grafisch) override;
    void genereer(const ClsStart &start) override;
    void bouwOp();
    // The panes in their splitters; moving a splitter or sizing a column stores the layout.
    QSplitter *bouwSplitters();
    void leesIndeling();
    void bewaarIndeling();
    // The last column of each grid takes the rest of its width.
    void zetKolombreedtes();
    // Writes the page to its file, or under a name asked for; false when not written.
    bool bewaarPagina(QsciScintilla *memo);
    // A named page's flag in openBestanden; an unnamed page counts as changed while modified.
    bool paginaGewijzigd(QsciScintilla *memo) const;
    // Whether any named page has changes to save.
    bool ietsGewijzigd() const;
    // The file name, or "Nieuw", with a mark while the page is modified.
    void zetTabbladtitel(QsciScintilla *memo);
    void bouwMenus();
    QMenu *bouwBewerkmenus(QMenuBar *balk);
    void bouwPopupmenus();
    void bouwWerkbalken();
    void leesWerkbalkinstellingen();
    void bewaarWerkbalkinstellingen();
    void koppelMemoLijst(QsciScintilla *memo);
    void verwijderPagina(int index);
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;
    QAction *actie(const char *naam, const QString &titel, const std::function<void()> &doe);
    QsciScintilla *nieuweMemo(const QString &pad);
    void zetStyler(QsciScintilla *memo, const QString &pad);
    // Before a new run: the page saved, and a template page (flag and ".ksj").
    bool magStarten();
    void voerUit(bool stap);
    void zetRunmodus();
    void zetAlleenLezen(bool aan);
    void pauzeerOp(const QString &bestand, int regel);
    void vernieuwMeldingen();
    void vernieuwBreekpunten();
    void vernieuwIdentifiers();
    void toonInhoud(int rij);
    void vernieuwTabbladen();
    void wisRunpanelen();
    // Remembers the caret's place on the trail and shows the file at the line (opened when it
    // exists); nothing without a page.
    void springNaar(const QString &bestand, int regel);
    void naarBewerken();
    void wachtOpVorigeRun();
    // Writes the output lines gathered while the run goes on into the output pane.
    void schrijfUitvoer();

    ClsPersoon m_persoon;
    std::map<QString, bool> m_openBestanden; // file → changed
    bool m_actief = false, m_stapmodus = false;
    bool m_zetBreedtes = false; // the window itself sizes columns: not the user's choice to store
    QPointer<TFrmRapport> m_rapportvenster;
    ClsSjabloonParser *m_parser = nullptr;
    ClsSjabloonBestandenRegelnummer *m_bronbestand = nullptr;
    ClsSjabloonBlokContext *m_context = nullptr;
    int m_huidigeRegel = 0;
    // Output of a running report, shown a few times a second: a pane that takes each line on its
    // own as it comes spends seconds on a run of many lines.
    QStringList m_uitvoerWacht;
    QTimer m_uitvoerKlok;
    ClsSjabloonDebuggerBreekpunten m_breekpunten;
    std::vector<ClsSjabloonDebuggerMelding> m_meldingen;
    std::set<QString> m_identifiers;
    ClsKruimelpad m_kruimelpad;
    // What the report thread needs to know whether a position can pause: a copy made on the
    // main thread whenever the breakpoints or the mode change.
    struct ClsPauzeplan {
        bool stapmodus = false, bijMelding = false;
        std::set<std::pair<QString, int>> regels; // kind-1 breakpoints, files in lower case
    };
    void werkPauzeplanBij();
    std::mutex m_planSlot;
    ClsPauzeplan m_plan;
};
