// The current person's online results in the main window: the result button beside the name
// prefix with its blink timer and hover text, the menu item that goes with it and, in developer
// mode, the fields and result tree of the tab "Online informatie".
#pragma once

#include <QObject>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidget;
class TFrmPersoon;

class ClsOnlineWeergave : public QObject {
public:
    explicit ClsOnlineWeergave(TFrmPersoon &venster);

    // Fills the button, the menu item and the tab for the current person; a cause other than 0
    // also queues the person and its close family with it.
    void toonOnlineInformatie(qint32 aanleiding);
    // After a person's match data changed: the current person's data again, the family grids when
    // the person is among them, and the menu state.
    void werkMatchgegevensBij(quint32 persoonId);

    void ButOnlineResultMouseEnter();
    void ButOnlineResultMouseLeave();
    void ButOnlineResultClick();
    void MenuPersoonOnlineZoekresultaatClick();
    // Shift held: the queue decides from the stored match whether a request is needed.
    void ButQuelpMatchClick(Qt::KeyboardModifiers toetsen);
    void TimerQuelpTimer();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    bool bouw(); // the controls, once the header and the tab exist
    void vulTab(qint32 toestand);
    void vulResultaatboom();

    TFrmPersoon &m_venster;
    QPushButton *m_knop = nullptr;
    QTimer *m_timer = nullptr;
    QAction *m_menuitem = nullptr;
    QLineEdit *m_link = nullptr, *m_requestId = nullptr, *m_aanroep = nullptr, *m_volgende = nullptr;
    QLabel *m_matches = nullptr, *m_gezocht = nullptr, *m_fout = nullptr, *m_wacht = nullptr;
    QToolButton *m_ophalen = nullptr;
    QTreeWidget *m_lijst = nullptr;
};
