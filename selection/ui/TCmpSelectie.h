// The rule editor's frame: subject, field, operator or list value, a typed value and the text
// options of one selection rule. It only builds the rule; its host stores or uses it.
#pragma once

#include "selection/ClsRegelEditor.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TCmpSelectie : public QFrame {
    Q_OBJECT

public:
    // The frame enables and disables okKnop (none: nothing to enable).
    TCmpSelectie(QWidget *eigenaar, QPushButton *okKnop);

    // Shows the rule; raises "Unknow token" for a code outside the vocabulary.
    void toonRegel(const ClsConditieRegel &regel);
    // The rule of the controls, kept in `regel`; raises the reader's error for an unreadable value.
    ClsConditieRegel geefRegel();
    // Visibility of the controls and the OK button after any change, then translation and layout.
    void werkBij();
    void schikBesturingselementen();

    void CmbParentChange();
    void CmbTokenChange();
    void CmbConditieChange();
    void TxtWaardeChange();

    QComboBox *CmbParent;
    QComboBox *CmbToken;
    QComboBox *CmbConditie;
    QLineEdit *TxtWaarde;
    QCheckBox *ChkCase;
    QCheckBox *ChkWord;
    QCheckBox *ChkCombineer;

    QPushButton *okKnop;
    ClsConditieRegel regel;
    ClsRegelEditor editor;

protected:
    void resizeEvent(QResizeEvent *gebeurtenis) override;

private:
    void vulLijst(QComboBox *lijst, qint32 lijstId, qint32 keuze);
};
