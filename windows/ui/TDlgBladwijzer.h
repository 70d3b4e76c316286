// Editing one bookmark of the main window: its caption, its colour, and whether it survives
// "Alle bladwijzers verwijderen".
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "settings/ClsBladwijzer.h"

class QCheckBox;
class QColorDialog;
class QLabel;
class QLineEdit;

class TDlgBladwijzer : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TDlgBladwijzer(QWidget *eigenaar = nullptr);

    // Fills the dialog. A caption that follows the person's description takes the current
    // description, in the caller's record too.
    void toonBladwijzer(ClsBladwijzer &bladwijzer);
    // The dialog's bookmark: person 0 (the caller keeps its own), caption, colour, the check box,
    // and the description flag set (the caller decides it).
    ClsBladwijzer leesBladwijzer() const;

    QLabel *Label1;
    QLineEdit *EdtBeschrijving;
    QPushButton *ButColor;
    QCheckBox *ChkNietVerwijderen;
    QPushButton *ButOk;
    QPushButton *ButAnnuleer;
    QColorDialog *ColorDialog;
    qint32 kleur = 0; // 0x00BBGGRR

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void ButColorClick();
    void tekenKleur();
};
