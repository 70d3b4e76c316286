// The display of the current person in the main window: the field-tag controls, the run-time
// grids, the build for the current-person model, the enter/leave road that stores an edit, the
// caption, the status bar and the menu state.
#pragma once

#include "mainwindow/IPersoonWeergave.h"

#include "foundation/ui/nsKinderenOpNaam.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>

class ClsDatabase;
class ClsHtmlGrid;
class ClsMateriaalstrook;
class ClsPersoonvensterFeiten;
class ClsPersoonvensterKoppelen;
class IKoppelVenster;
class ClsPersoonGridBediening;
class ClsTabvullers;
class QAction;
class QKeyEvent;
class QWidget;
class TFrmPersoon;

class ClsPersoonvenster : public QObject, public IPersoonWeergave {
    Q_OBJECT
public:
    // Column 0 of the life-course grid: the stored ChronologyColumnWidth, widened to its header
    // ("Leeftijd"); the widening is not stored.
    static qint32 levensloopKolombreedte(ClsHtmlGrid *levensloop);
    // Builds the controls and grids into the window's panels once; a build never recreates them.
    explicit ClsPersoonvenster(TFrmPersoon &venster);
    // The names of the grids it makes.
    static QStringList gridnamen();

    // --- IPersoonWeergave (ClsPersoonvensterOpbouw.cpp, ClsPersoonvensterMenu.cpp).
    void bouwVensterOp(bool herberekenVerwanten, qint32 wachtrijCode, bool zoekInLijst) override;
    void werkMenuStatusBij() override;
    void werkIndelingBij() override;
    void VeldEnter(QObject *besturing) override;
    void kiesFeitenrij(qint32 rij) override;

    // --- The road of an edit (ClsPersoonvensterInvoer.cpp).
    void VeldExit(QObject *besturing);
    void SEXClick();
    void MALEClick(QAction *item);
    void CheckClick(QObject *besturing);
    void MenuClick(QAction *item);
    // With Shift the standard colour; otherwise the colour chooser (cancel stores nothing).
    void ButKleurClick(bool shift);

    // --- Filling (ClsPersoonvensterOpbouw.cpp, ClsPersoonvensterTabbladen.cpp).
    // Shows the model's values in the field-tag controls under the owner.
    void toonVeldwaarden(QObject *eigenaar);
    void vulTabbladen(bool herberekenVerwanten, qint32 wachtrijCode);
    void zetVenstertitel();
    void schikKopregels();
    void vulFamiliekoppen();
    void vulStatusbalk();
    void werkPersoonMenuBij();

    ClsHtmlGrid *grid(const char *naam) const;
    // The window's object of that name, from the index of the current build (first made wins).
    template <typename T = QObject> T *object(const char *naam) const {
        return qobject_cast<T *>(m_namen.value(QLatin1String(naam)).data());
    }

    // --- The media strip of the tab "Persoon" (ClsMateriaalstrook*.cpp) and the layout steps of the
    // header, thumbnails and picture panel (ClsPersoonvensterIndelingMateriaal.cpp).
    ClsMateriaalstrook *materiaalstrook() const { return m_materiaalstrook; }
    void werkMateriaalknoppenBij() override;
    void werkKopbreedtesBij();
    // --- The facts tab (ClsPersoonvensterFeiten.cpp).
    ClsPersoonvensterFeiten *feitentab = nullptr;
    // --- Status panel 6 and the history cursor (ClsPersoonvensterStatus.cpp).
    // The online image in the test-information mode; the status bar's hints and cursor while a
    // navigation history holds persons.
    void vulStatusbalkOnlineEnGeschiedenis();
    // --- The hover summaries over the person grids (ClsPersoonvensterMuis.cpp).
    void toonMuisSamenvatting() override;
    // The person of the row of a person grid under the screen point; 0 over none.
    quint32 persoonOnderMuis(const QPoint &plek) const;
    // --- Keys of the partners grid (ClsPersoonvensterPartnertoetsen.cpp).
    // Shift+Up and Shift+Down move the selected partner in the user's order (switching to it first)
    // through the family commands of the window's IKoppelVenster; without one nothing moves. The key
    // always goes on to the grid (false).
    bool GrdPartnerKeyDown(QKeyEvent *toets);
    // --- The grids' cell texts, handlers, hints, anchors and link menus (ClsPersoonGridBediening.cpp).
    ClsPersoonGridBediening *gridBediening = nullptr;
    // --- The editor pages' fillers, the relatives and the life course (ClsTabvullers*.cpp).
    ~ClsPersoonvenster() override;
    // A change of page fills the tabs without restarting the relatives computation.
    void vulTabbladen() override;
    void startVerwantenBerekening() override;
    quint32 geselecteerdeVerwant() const override;
    ClsTabvullers &tabvullers() const { return *m_tabvullers; }

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    // (ClsPersoonvensterBesturingen.cpp)
    void bouwKop();
    void bouwPaginavelden();
    void bouwMenuvelden();
    void bouwGrids();
    QWidget *maakVeld(const char *tag, QChar soort, QWidget *ouder, const QString &bijschrift);
    void volgVeld(QObject *besturing);
    // The navigation shortcuts: cleared while a text field has the focus.
    void zetNavigatieSneltoetsen(bool aan);
    void naOpslag(bool herbereken, qint32 wachtrijCode);
    void werkMateriaalActieBij();

    // (ClsPersoonvensterGrids.cpp)
    void verbindGrids();
    // The column widths of a family, witness, group, relatives or life-course grid follow its
    // width; run by the layout update and whenever the grid's viewport changes size.
    void schikKolommen(ClsHtmlGrid *grid);
    static constexpr const char *kKolomgrids[] = {
        "GrdOuder",     "GrdPartner",       "GrdKind",           "GrdGezin",     "GrdWasGetuige",
        "GrdGetuigen",  "GrdHuwGetuigen",   "GrdOvlGetuigen",    "GrdGroep",     "GrdGroepPersonen",
        "GrdVerwanten", "GrdVerwantenLeft", "GrdVerwantenRight", "GrdLevensloop"};
    // The unlink item's caption for the person of the row: false for a row without a person.
    bool werkOntkoppelItemBij(ClsHtmlGrid *grid, int rij, const char *item, qint32 rol);
    void kiesPartnerrij(int rij);
    bool gridToets(ClsHtmlGrid *grid, QKeyEvent *toets);
    void partnerGridIngedrukt();
    // Indexes the named objects of the window once per build: many lookups, one walk.
    void indexeer();

    // (ClsPersoonvensterMuis.cpp) Ctrl over a row of the groups grid: the hint popup with the
    // group and its conditions, once per cursor position; true while it is the hover's subject.
    // Without a tree (null) only hides a group hint that shows.
    bool toonGroepHint(ClsDatabase *db);

    TFrmPersoon &m_venster;
    ClsVasteKinderen<ClsHtmlGrid> m_grids;
    QHash<QString, QPointer<QObject>> m_namen;
    QPoint m_groepHintPlek;
    bool m_groepHintGetoond = false; // the hint popup shows a group, so the hover may hide it
    ClsMateriaalstrook *m_materiaalstrook = nullptr;

public:
    // --- Linking persons: the family and witness items and the window as their commands see it
    // (ClsPersoonvensterKoppelen.cpp, ClsPersoonvensterKoppelmenus.cpp).
    IKoppelVenster &koppelVenster();

private:
    ClsPersoonvensterKoppelen *m_koppelen = nullptr;
    std::unique_ptr<ClsTabvullers> m_tabvullers;
};

// The main window's test information: extra log lines of the build and the links tab.
namespace nsPersoonvenster {
inline bool toonTestinformatie = false;
}
