// The choice of the family-tree file whose notes replace the open tree's.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "windows/nsAantekeningImport.h"

#include <functional>

class QLabel;
class QLineEdit;

class TDlgAantekeningImport : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TDlgAantekeningImport(QWidget *eigenaar = nullptr);

    // The accepted path (absolute, ".kwst"); empty until OK accepted one.
    QString importbestand;

    // The file-open dialog, for tests to replace: given the start folder, answers the chosen path or
    // an empty text for Cancel.
    static inline std::function<QString(QWidget *ouder, const QString &map)> kiesBestand;

    QLabel *LblWaarschuwing;
    QLabel *LblKoptekst;
    QLineEdit *edtImportbestand;
    QPushButton *butImportbestand;
    QPushButton *OKKnop;
    QPushButton *AnnuleerKnop;

private:
    void butImportbestandClick();
    void OKKnopClick();
};
