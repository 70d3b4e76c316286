// The log window: a black memo with green letters that shows the open tree's log file when it is
// shown (of a large file its first and last lines), and after that the bare text of every log line
// while detailed logging is on. It does not translate itself; its memo keeps its text through
// every translation.
#pragma once

#include "foundation/ILogVenster.h"
#include "foundation/ui/ClsVensterbasis.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

class TFrmLogVenster : public ClsVensterbasis, public ILogVenster {
    Q_OBJECT

public:
    // Becomes the log's window (TFrmLog) while it lives.
    explicit TFrmLogVenster(QWidget *eigenaar = nullptr);
    ~TFrmLogVenster() override;

    // From any thread; lines from other threads are added on the main thread, in order.
    void voegRegelToe(const QString &tekst) override;
    void meldProbleem(const QString &melding) override;

    QPlainTextEdit *MemoLog;
    QTabWidget *PageControl;
    QMenu *EditMenu;

protected:
    void FormShow() override;

private:
    void voegToeOpHoofdthread(const QString &tekst);
};

// The program's one log window, made at start; null before that.
extern TFrmLogVenster *FrmLog;
