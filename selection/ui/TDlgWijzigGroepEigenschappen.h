// The dialog "Groepeigenschappen": a group's name and its conditions, stored in the tree on OK.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "selection/ClsGroepEigenschappen.h"

#include <QPoint>
#include <vector>

class ClsDatabase;
class ClsHtmlGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgWijzigGroepEigenschappen : public ClsVensterbasis {
    Q_OBJECT

public:
    // The dialog edits `condities` in place; without a group it makes a new one.
    TDlgWijzigGroepEigenschappen(QWidget *eigenaar, ClsDatabase &db, std::vector<ClsConditieRecord> &condities,
                                 const ClsGroepRecord *bron);

    // Sorts the conditions, sizes the grid and sets the buttons.
    void vernieuw();
    // Edits the condition in the rule editor or the scope dialog.
    void wijzigConditie(ClsConditieRecord &conditie);
    // The idle handler while active: with Ctrl over a row, that condition's description.
    void toonHint();

    void ButToevoegenClick();
    void ButWijzigenClick();
    void ButVerwijderenClick();
    void ButOKClick();

    QLabel *LblGroep;
    QLineEdit *EdtNaam;
    QLabel *Label1;
    ClsHtmlGrid *GrdConditie;
    QPushButton *ButToevoegen;
    QPushButton *ButWijzigen;
    QPushButton *ButVerwijderen;
    QPushButton *ButOK;
    QPushButton *ButAnnuleer;

    std::vector<ClsConditieRecord> &condities;
    ClsConditieRegel sjabloonRegel;
    bool gewijzigd = false;
    ClsGroepRecord groep;
    const ClsGroepRecord *bronGroep;
    nsGroepEigenschappen::ClsGroepBewaring bewaring;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;

private:
    qint32 gekozenRij() const;
    bool isHandmatig() const;

    ClsDatabase &m_db;
    bool m_ctrl = false;
    QPoint m_plek{-1, -1};
    bool m_hintGetoond = false;
};
