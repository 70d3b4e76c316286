// The about box: versions, the team in a random order, acknowledgements, notices and links.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

#include <QHash>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QFrame;

class TDlgInformatie : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TDlgInformatie(QWidget *eigenaar = nullptr);

    // The team entries, in their fixed order (the box shows them shuffled).
    static QStringList teamleden();
    // The report package read for its version.
    static QString rapportpakket();

    QFrame *Panel3;
    QLabel *lblVersieNummer;
    QLabel *lblRapportModule;
    QLabel *Image1;
    QLabel *Label5;
    QPlainTextEdit *Memo;
    QFrame *Panel4;
    QLabel *LblDank;
    QPlainTextEdit *Memo1;
    QLabel *LblAuteursrechten;
    QLabel *LblKnotSystem, *LblKnotSystemURL;
    QLabel *LblInfoMH, *LblInfoMHURL;
    QLabel *LblUTF8, *LblUTF8URL;
    QLabel *LblMadExcept, *LblMadExceptURL;
    QLabel *lblCopyright;
    QLabel *lblDevurorerKwendel;
    QPushButton *ButOK;

protected:
    void FormShow() override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void legMededelingenUit();

    QHash<QObject *, const QString *> m_adressen; // link label -> its address setting
};
