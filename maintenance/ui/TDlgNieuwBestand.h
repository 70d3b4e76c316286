// The dialog "Nieuw Kwendel-bestand": where a tree file goes and, optionally, its media folder.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;

// Creates nothing itself: it checks the two locations, creates missing folders, asks before an
// existing file is replaced and hands the chosen paths back. The caller fills the members, sets the
// two modes, runs richtIn and shows it modally; only after OK are the results read.
class TDlgNieuwBestand : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TDlgNieuwBestand(QWidget *eigenaar = nullptr);

    // In: the proposals. Out (after OK): the absolute ".kwst" path and the folder with a trailing '/'.
    QString stamboombestand;
    QString materiaalmap;
    // The tree row has its own check box (the tree becomes optional).
    bool metStamboomKeuze = false;
    // Only the tree row is shown.
    bool alleenStamboom = false;
    // The open tree's own file may be chosen (the caller closes the tree first, as a restore does);
    // a tree open in another session is refused.
    bool openStamboomVervangen = false;
    // Out: the tree (the media folder) was chosen and is not empty.
    bool stamboomGekozen = false;
    bool materiaalGekozen = false;
    // The initial file name of the file chooser; empty: "familie".
    QString kiezerBestandsnaam;

    // Sets the rows up for the modes; runs again when the dialog is shown.
    void richtIn();

    QLabel *LblHeader;
    QFrame *Bevel1;
    QCheckBox *chkStamboom;
    QLabel *LblStamboom;
    QLineEdit *edtStamboom;
    QPushButton *butStamboom;
    QCheckBox *chkMateriaal;
    QLabel *LblMateriaal;
    QLineEdit *edtMateriaal;
    QPushButton *butMateriaal;
    QPushButton *Button1;
    QPushButton *Button2;

protected:
    // A click on a row's label toggles its check box (the tree's only while it can be chosen).
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;
    void FormShow() override;

private:
    void Button1Click();
    void butStamboomClick();
    void butMateriaalClick();
    void chkMateriaalClick();
    void werkOKBij();
};
