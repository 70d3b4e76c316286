// The dialog "Groep": which relatives around a start person form a group, with the linked persons
// it includes; in its first use it also names and adds a new manual group.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "storage/ClsConditieRecord.h"
#include "storage/ClsGroepRecord.h"

#include <QMap>

class ClsDatabase;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TDlgGroepSelectie : public ClsVensterbasis {
    Q_OBJECT

public:
    // With toonGroepnaam, OK adds a manual group to `db` (which must then be given) under the name.
    TDlgGroepSelectie(QWidget *eigenaar, bool toonSamenstelling, bool toonGroepnaam, bool herstelKeuzes,
                      const QString &groepnaam, ClsDatabase *db = nullptr);
    // Edits an existing scope; the remembered choices are not restored.
    TDlgGroepSelectie(QWidget *eigenaar, const ClsConditiePersoon &bereik);

    void zetConditiePersoon(const ClsConditiePersoon &bereik);
    ClsConditiePersoon leesConditiePersoon() const;
    // Scales the client size by FontSize / 10, in place of the window base's rule.
    void schaalVenster() override;

    // The group OK added; id 0 when none.
    ClsGroepRecord nieuweGroep;

    QWidget *PnlTop;
    QLineEdit *EdtGroepnaam;
    QWidget *PnlBottomLeft;
    QWidget *PnlBottomRight;
    QLabel *LblGraad;
    QLineEdit *EdtGraad;
    QPushButton *ButOK;
    QPushButton *ButAnnuleer;
    // The twenty controls by scope bit.
    QMap<quint32, QAbstractButton *> keuzes;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void bouw();
    quint32 aangevinkt() const;
    void ChkOudersClick(QCheckBox *vak);
    void RadVerwantenClick();
    void pasAfhankelijkeToe();
    void ButOKClick();

    bool toonSamenstelling = true;
    bool toonGroepnaam = false;
    bool herstelKeuzes = false;
    bool bijwerken = false;
    ClsDatabase *m_db = nullptr;
};
