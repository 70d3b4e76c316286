// "Versiebeheer": the small modal dialog under which a version check runs before the
// version-management window is assembled, with Annuleer.
#pragma once

#include "plugins/ClsThreadPlugin.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <vector>

class ClsThreadOndersteuningPlugin;
class QPlainTextEdit;
class QPushButton;

// ShowModal gives OK when the job ended by itself and Annuleer after Annuleer (the job is then
// aborted, its handler never runs). The holder and the list are the caller's.
class TDlgWachtOpPlugin : public ClsVensterbasis {
    Q_OBJECT

public:
    TDlgWachtOpPlugin(QWidget *eigenaar, ClsThreadOndersteuningPlugin *houder, eInvoegtoepassingTaak taak,
                      std::vector<ClsPlugin> *lijst);

    QPlainTextEdit *Memo1;
    QPushButton *ButAnnuleer;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void ButAnnuleerClick();
    void beeindigd();

    eInvoegtoepassingTaak m_taak;
    bool m_normaalBeeindigd = true;
    std::vector<ClsPlugin> *m_lijst;
    ClsThreadOndersteuningPlugin *m_houder;
};
