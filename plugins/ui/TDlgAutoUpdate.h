// "Automatische update": offers the new versions the start-up check found (or the new bonus
// reports) and installs them with one button.
#pragma once

#include "plugins/ClsPlugin.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;

// The list belongs to the caller. Installeren closes with OK, Annuleer with Annuleer and puts the
// offer off until tomorrow.
class TDlgAutoUpdate : public ClsVensterbasis {
    Q_OBJECT

public:
    TDlgAutoUpdate(QWidget *eigenaar, std::vector<ClsPlugin> *lijst, bool bonus);

    // The main window's save-and-close question before a restart (0: cancelled) and the end of
    // the application; the main window hands them in.
    std::function<qint32()> vraagOpslaanEnSluit;
    std::function<void()> beeindig;

    const std::vector<ClsPlugin> &installatielijst() const { return m_installatie; }

    QFrame *Bevel1;
    QPushButton *ButBijwerken;
    QPushButton *ButAnnuleer;
    QWidget *Panel;
    QWidget *PanelTop;
    QTextEdit *Memo;
    QWidget *PanelBottom;
    QLabel *Label1;
    QProgressBar *ProgressDownload;
    QLabel *Label2;
    QProgressBar *ProgressUnzip;
    QLabel *Label3;
    QProgressBar *ProgressTotal;
    QLabel *LabelPluginNaam;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void ButBijwerkenClick();
    void ButAnnuleerClick();

    std::vector<ClsPlugin> *m_lijst;
    bool m_bonus;
    std::vector<ClsPlugin> m_installatie;
};
