// The log window and its edit menu.
#include "foundation/ui/TFrmLogVenster.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsLoginhoud.h"
#include "foundation/ui/nsMemoBewerkmenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

// Shows the program's log in a green-on-black memo, fed in two ways. TFrmLog gets this window
// through zetVenster, and new lines come in through voegRegelToe, which passes them to the
// window's own thread; each showing replaces the memo with the log file's contents. The window has
// to be deregistered before it goes.
TFrmLogVenster *FrmLog = nullptr;

TFrmLogVenster::TFrmLogVenster(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("Log");
    setWindowTitle("Log");
    zetVenstersoort(eVenstersoort::Log);
    zetVertaling(false, false);
    resize(600, 400);

    auto *panelClient = new QWidget(this);
    panelClient->setObjectName("PanelClient");
    auto *panelBottom = new QWidget(panelClient);
    panelBottom->setObjectName("PanelBottom");
    PageControl = new QTabWidget(panelBottom);
    PageControl->setObjectName("PageControl");
    // Made without a parent, since addTab hands the page to the tab widget.
    auto *tabLog = new QWidget;
    tabLog->setObjectName("TabLog");
    PageControl->addTab(tabLog, "Log");

    MemoLog = new QPlainTextEdit(tabLog);
    MemoLog->setObjectName("MemoLog");
    MemoLog->setProperty("Tag", 1);
    MemoLog->setFrameShape(QFrame::NoFrame);
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette kleuren = MemoLog->palette();
    kleuren.setColor(QPalette::Base, Qt::black);
    kleuren.setColor(QPalette::Text, QColor(0, 255, 0));
    MemoLog->setPalette(kleuren);
    QFont letter("Courier New");
    letter.setStyleHint(QFont::Monospace);
    MemoLog->setFont(letter);

    // One layout without margins per pair, so the memo grows with the window through all the
    // panels. The page itself needs none, because the tab widget sizes its pages.
    for (auto [ouder, kind] : {std::pair<QWidget *, QWidget *>{this, panelClient},
                               {panelClient, panelBottom},
                               {panelBottom, PageControl},
                               {tabLog, MemoLog}}) {
        auto *vak = new QVBoxLayout(ouder);
        vak->setContentsMargins(0, 0, 0, 0);
        vak->addWidget(kind);
    }

    EditMenu = nsMemoBewerkmenu::maak(this, MemoLog);

    opbouwGereed();
    if (!FrmLog)
        FrmLog = this;
    // Registered last, when the memo that receives the lines exists.
    TFrmLog::zetVenster(this);
}

TFrmLogVenster::~TFrmLogVenster() {
    // Done first, so that TFrmLog no longer holds this window while it is being taken down.
    TFrmLog::zetVenster(nullptr);
    if (FrmLog == this)
        FrmLog = nullptr;
}

void TFrmLogVenster::voegRegelToe(const QString &tekst) {
    if (QThread::currentThread() == thread()) {
        voegToeOpHoofdthread(tekst);
        return;
    }
    // Widgets may only be touched on their own thread. The queued call carries its own copy of the
    // text and the caller does not wait; Qt drops the call if the window is destroyed first. A
    // line from the window's own thread can therefore appear before one queued earlier.
    QMetaObject::invokeMethod(
        this, [this, tekst] { voegToeOpHoofdthread(tekst); }, Qt::QueuedConnection);
}

void TFrmLogVenster::meldProbleem(const QString &melding) {
    voegRegelToe(melding);
}

void TFrmLogVenster::FormShow() {
    // The tree's log as it stands on disk, which holds every line the memo got since the open; the
    // newest lines in view.
    if (!TFrmLog::isOpen() || TFrmLog::bestandsnaam().isEmpty())
        return;
    // Replaces the whole text, so lines appended earlier do not appear twice. With no log open the
    // memo keeps what it had.
    MemoLog->setPlainText(nsLoginhoud::lees(TFrmLog::bestandsnaam()));
    MemoLog->moveCursor(QTextCursor::End);
    MemoLog->moveCursor(QTextCursor::StartOfBlock); // the lines' start in view, not a long line's end
}

void TFrmLogVenster::voegToeOpHoofdthread(const QString &tekst) {
    MemoLog->appendPlainText(tekst);
}
