// The matching monitor: the state of the service, the token server, the rate limits, the token
// and the queue, above a log of the matching's lines. Made at start, shown on request.
#pragma once

#include "online/ClsMyHeritageMonitorData.h"

#include "foundation/ui/ClsVensterbasis.h"

class QLabel;
class QMenu;
class QPlainTextEdit;

class TFrmMyHeritageMonitor : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmMyHeritageMonitor(QWidget *eigenaar = nullptr);

    void toonStatus(const ClsMyHeritageMonitorData &data);
    void voegLogregelToe(const QString &tekst, bool metTijd);
    // While the monitor is active, requests keep flowing.
    void IdleHandler(bool &klaar);

    // Makes the one monitor and joins the matching's monitor lines to it; verwijder undoes both.
    static void installeer();
    static void verwijder();

    QLabel *LblStatus, *LblStatusQuelp, *LblWindowsSeconds, *LblMaxPerWindow, *LblLeftWindow, *LblAccessToken,
        *LblStatusRequestQueue, *LblQueued;
    QPlainTextEdit *MemoLog;
    QMenu *EditMenu;

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    void FormShow() override;
    void FormHide() override;
};

// The program's one monitor; null before the start made it.
extern TFrmMyHeritageMonitor *FrmMyHeritageMonitor;
