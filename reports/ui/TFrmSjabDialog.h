// The window of a template dialog: a scrolling frame that the report run fills with one control
// per item, and an OK button. Closing it any other way leaves the answers alone.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

class QGroupBox;
class QPushButton;
class QScrollArea;

class TFrmSjabDialog : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmSjabDialog(QWidget *eigenaar);

    QScrollArea *ScrollBox1;
    QGroupBox *GroupBox; // the parent of the item controls
    QWidget *PnlBottom;
    QPushButton *OkKnop;

    // The client size times the font-size setting / 10, whatever the window's state.
    void schaalVenster() override;
    // Keeps GroupBox's present distance to the window's right edge when the window is resized;
    // called once the frame has its size.
    void veranker();
    // Grows the frame to hold its controls and the window to show the frame and the OK button
    // without scrolling (up to the screen height - 40, where the scroll box takes over), and
    // widens the window to show its whole title.
    void pasInhoudAan(QSize scherm);

protected:
    // Check boxes, radio buttons and fields end 12 pixels before the frame's right edge.
    void FormResize() override;

private:
    QWidget *m_inhoud; // what ScrollBox1 scrolls
    qint32 m_rechts = 8;
};
