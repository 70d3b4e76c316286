// The small modal dialog in which one text (or the text it sorts as) is edited; the caller decides
// what the result means.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFrmTekstEdit : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmTekstEdit(QWidget *eigenaar = nullptr);

    // Caption and title line (the same text), and the text to edit.
    void zetTekst(const QString &titel, const QString &tekst);
    QString tekst() const;

    QLabel *lblTekst;
    QFrame *Bevel1;
    QPlainTextEdit *edtTekst;
    QPushButton *Button1;
    QPushButton *Button2;

private:
    // Widens lblTekst to its text (never narrower than its laid-out width).
    void pasTitelregelAan();

protected:
    void schaalBesturingselementen() override;
    void schaalVenster() override {}
    void FormShow() override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;
};
