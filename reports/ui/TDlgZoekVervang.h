// The template editor's search and replace box: it holds the texts; the editor window searches.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TDlgZoekVervang : public QDialog {
    Q_OBJECT

public:
    explicit TDlgZoekVervang(QWidget *ouder);
    // Shows the box, with the replace row only when asked, starting from the given text.
    void toon(bool vervangen, const QString &zoektekst);
    bool hoofdlettergevoelig() const;

    QLineEdit *Zoektekst, *Vervangtekst;
    QCheckBox *chkHoofdletters;
    QPushButton *butZoek, *butVervang, *butAllesVervangen, *butSluit;

signals:
    void zoek();
    void vervang();
    void allesVervangen();
};
