// The GEDCOM export dialog: the file to write, the settings and profiles, and the writer's progress.
#pragma once

#include "database/ClsPersoon.h"
#include "foundation/ui/ClsVensterbasis.h"

#include <memory>
#include <vector>

class ClsGedcomExport;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TDlgGedcomExport : public ClsVensterbasis {
    Q_OBJECT

public:
    // The caller keeps the persons alive until the dialog is freed.
    TDlgGedcomExport(QWidget *eigenaar, const std::vector<ClsPersoon> &personen);
    ~TDlgGedcomExport() override;

    const std::vector<ClsPersoon> &personen;
    // How protected text is written: 0 left out, 1 without its marks, 2 with them.
    qint32 beveiligdeTekstModus = 0;
    // The writer, the dialog's working context while it exports.
    ClsGedcomExport &schrijver() { return *m_schrijver; }
    // The mode the settings give: ExportSecretText and ExportSecretTextWithoutMarks.
    static qint32 beveiligdeTekstModusUitInstellingen();

    QLabel *Label1;
    QLineEdit *Edit;
    QToolButton *ButPath;
    QLabel *LblSchrijf;
    QProgressBar *Bar;
    QFrame *Bevel1;
    QPushButton *ButInstellingen;
    QToolButton *imgIniFiles;
    QPushButton *ButExport;
    QPushButton *butAnnuleer;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;
    void closeEvent(QCloseEvent *gebeurtenis) override;

private:
    void EditChange();
    void ButPathClick();
    void ButInstellingenClick();
    void imgIniFilesClick();
    void ButExportClick();

    std::unique_ptr<ClsGedcomExport> m_schrijver;
    std::unique_ptr<class ClsExportBalkVoortgang> m_voortgang;
    QString m_voorgesteld; // the save box's file name
    bool m_bezig = false;
    bool m_sluitNaSchrijven = false;
};
