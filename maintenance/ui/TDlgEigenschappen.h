// The dialog "Eigenschappen" of the open tree: media folder, reference folders, kinship degree and
// the case sensitivity of three text tables.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

#include <array>

class ClsBestandMetTekstrecords;
class ClsDatabase;
class QCheckBox;
class QLineEdit;

// Shows the tree's values when shown; a case box takes effect at once, everything else is taken
// over by the caller on OK (nsEigenschappenToepassen).
class TDlgEigenschappen : public ClsVensterbasis {
    Q_OBJECT

public:
    TDlgEigenschappen(QWidget *eigenaar, ClsDatabase &db);

    QLineEdit *EdtMapMateriaal;
    QPushButton *ButMapMateriaal;
    QLineEdit *edtVerwantschapGeneraties;
    std::array<QLineEdit *, 4> EdtKwendel{};
    std::array<QPushButton *, 4> ButMapKWENDEL{};
    QCheckBox *chkTussenvoegsel;
    QCheckBox *chkAchternaam;
    QCheckBox *chkCode;
    QPushButton *butOK;
    QPushButton *Button2;

protected:
    void FormShow() override;

private:
    void hoofdletterKlik(QCheckBox *vak, ClsBestandMetTekstrecords &tabel, const QString &melding);
    void ButMapMateriaalClick();
    void ButMapKWENDELClick(size_t nummer);

    ClsDatabase &m_db;
};
