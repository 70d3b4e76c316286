// The GEDCOM import dialog: the GEDCOM file, the target tree and the options, then the run's log
// and progress.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "gedcom/ClsGedcomImport.h"
#include "gedcom/IGedcomImportVenster.h"

#include <memory>

class IGedcomHoofdvenster;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QToolButton;

class TDlgGedcomImport : public ClsVensterbasis, public IGedcomImportVenster {
    Q_OBJECT

public:
    // hoofdvenster: the main window's operations (save and close the open tree, the recent files,
    // taking over a new tree); none without a main window.
    explicit TDlgGedcomImport(QWidget *eigenaar, IGedcomHoofdvenster *hoofdvenster = nullptr);
    ~TDlgGedcomImport() override;

    bool kanImporteren() const;
    bool stamboompadToegestaan() const;
    ClsGedcomImport &run() { return *m_import; }

    QWidget *PnlDialog;
    QWidget *PnlLog;
    QCheckBox *ChkHuidig;
    QLabel *LblBestanden;
    QLabel *LblGEDCOM;
    QLineEdit *Import;
    QToolButton *SpeedButton1;
    QLabel *LblStamboom;
    QLineEdit *Output;
    QToolButton *SpeedButton2;
    QLabel *Label1;
    QCheckBox *ChkNotitie;
    QLabel *LabelOverig;
    QCheckBox *ChkGebruiker;
    QCheckBox *ChkNaamOmzettenInHoofdEnKleineLetters;
    QCheckBox *ChkTussenvoegsel;
    QLabel *LblLog;
    QTextEdit *MemoLog;
    QLabel *LblBar;
    QProgressBar *Bar;
    QPushButton *ButImport;
    QPushButton *butOK;

    // The memo shows at most this many lines of a run; the program log gets all of them.
    static constexpr int maxLogregels = 10000;

    // IGedcomImportVenster.
    void zetBalkMaximum(qint32 maximum) override;
    void zetBalkPositie(qint32 positie) override;
    void toonFase(const QString &tekst) override;
    void voegLogregelToe(const QString &regel, bool fout) override;
    void toonLogpagina() override;
    void toonEinde() override;
    void toonStamboompad(const QString &pad) override;
    void selecteerGedcompad() override;
    void sluit() override;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose(eSluitActie &actie) override;
    void closeEvent(QCloseEvent *gebeurtenis) override;

private:
    void bouwInstellingenpagina();
    void bouwLogpagina();
    void ChkHuidigClick();
    void ImportChange();
    void ImportClick();
    // A GEDCOM path typed or pasted into Import proposes its tree path as choosing it does, while
    // Output is empty or still holds the previous proposal.
    void ImportEdited(const QString &tekst);
    void OutputClick();
    void ButImportClick();
    void butOKClick();
    void zetKnop(const char *tekst, int resultaat);

    std::unique_ptr<ClsGedcomImport> m_import;
    QString m_gekozenGedcom; // the open box's file
    QString m_voorstel;      // the tree path last proposed into Output
    int m_knopresultaat;
    int m_logregels = 0;
};
