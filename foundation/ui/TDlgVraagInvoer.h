// A one-line text question with a prompt, made by its caller for one question.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

class QFrame;
class QLabel;
class QLineEdit;

class TDlgVraagInvoer : public ClsVensterbasis {
    Q_OBJECT

public:
    // With alleenCijfers the answer accepts digits only.
    TDlgVraagInvoer(QWidget *eigenaar, const QString &titel, const QString &vraag, bool alleenCijfers);

    // The answer typed, for a caller that got OK (1) from ShowModal.
    QString antwoord() const;

    QFrame *Bevel1;
    QLabel *Vraag;
    QLineEdit *Antwoord;
    QPushButton *butOK;
    QPushButton *butCancel;

protected:
    void FormShow() override;

private:
    void butOKClick();
};
