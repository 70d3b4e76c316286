// The groups window "Groepen": every group of the open tree with a check box, and the persons that
// result from one of four set operations over the groups taking part; from here groups are made,
// edited, copied, deleted and recomputed, and the overviews and exports of the members start.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "selection/ClsThreadPersonenInGroep.h"
#include "selection/nsGroepenvenster.h"

#include "database/ClsPersoon.h"
#include "storage/ClsGroepRecord.h"

#include <vector>

class ClsDatabase;
class ClsHtmlGrid;
class ClsHtmlStatusbalk;
class QAction;
class QActionGroup;
class QMenu;
class QSplitter;

class TFrmGroep : public ClsVensterbasis {
    Q_OBJECT

public:
    // On the tree `vast`, which must outlive the window; when null (the program's own window) on
    // whatever tree is open at each use, so that a closed tree is never reached. Lists its groups,
    // none selected.
    explicit TFrmGroep(QWidget *eigenaar, ClsDatabase *vast = nullptr);
    ~TFrmGroep() override;

    // Reloads the group grid and selects the group (0: the first).
    void leesGroepen(quint32 groepId);
    void selecteerGroep(quint32 groepId);
    // Empties the group and computes it again (composed, or by its rules), then shows it.
    void herberekenGroep(quint32 groepId);
    // After a membership change: the list again, the current person kept where it can be.
    void ververs();
    void pasInstellingenToe();
    void verversStatusbalk();
    void zetStandaardformaat() override;

    // Whether a group row takes part: its box when any box is checked, else whether it is selected.
    bool doetMee(int rij) const;
    void toonPersonen();
    void wisKeuzes();
    void werkKnoppenBij();
    // The Ctrl-hover text over a group row (empty elsewhere).
    QString hintVoorRij(int rij);

    // The commands.
    void ButNieuwClick();
    void ButWijzigClick();
    void ButVerwijderClick();
    void ButRefreshClick();
    void ButKopieerClick();
    void ButLijstGroepClick();
    void ButLijstPersonenClick();
    void ButGedcomClick();
    void ButSplitstClick();

    std::vector<ClsGroepRecord> groepen;
    // Copies of the members, in display order once personenBepaald has run.
    std::vector<ClsPersoon> personen;
    bool personenKlaar = false;
    ClsThreadOndersteuningPersonenInGroep groepThread;

    ClsHtmlGrid *GrdGroep;
    ClsHtmlGrid *GrdPersonen;
    ClsHtmlStatusbalk *StatusBar;
    QWidget *PnlLeft;
    QWidget *PnlRight;
    QSplitter *Splitter;
    QMenu *PopGroep;
    QActionGroup *setknoppen;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormActivate() override;
    void FormDeactivate() override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void bouw();
    QAction *knop(const char *naam, const QString &hint, void (TFrmGroep::*handler)());
    QAction *knopVan(const char *naam) const;
    void zetNeer(std::optional<nsGroepenvenster::eBewerking> neer);
    std::optional<nsGroepenvenster::eBewerking> neer() const;
    std::vector<int> geselecteerdeRijen() const;
    // The current row of the group grid when it holds a group, else 0.
    int huidigeGroepsrij() const;
    std::vector<ClsGroepRecord> deelnemers() const;
    void personenBepaald();
    // The member list is complete: the grid shows it, the status bar counts it, the commands follow.
    void toonLedenKlaar();
    void vinkGeklikt(int rij, Qt::KeyboardModifiers toetsen);
    // The member of the row (the current row when -1) made current in the main window.
    void gaNaarPersoon(bool tonen, int rij = -1);
    void naOpdracht();
    void idle(bool &klaar);
    QString groepCel(int rij);
    QString persoonCel(int rij);

    // The tree of this moment: the fixed one, else the open one (null while none is open).
    ClsDatabase *db() const;

    ClsDatabase *m_vast;
    bool m_toetsIngedrukt = false;
};

namespace nsGroepenvensters {
// The open groups window, or null.
TFrmGroep *venster();
// Made and registered (kind 14, with ververs as its refresh) when not open, then shown on the group.
TFrmGroep *toon(QWidget *eigenaar, quint32 groepId);
// Installs the groups window for the person lists and the main window (IGroepSelectie); once at start.
void installeer();
void verwijder();
} // namespace nsGroepenvensters
