// The template dialog window.
#include "reports/ui/TFrmSjabDialog.h"

#include "foundation/ui/nsStyle.h"
#include "platform/ui/Schermfuncties.h"
#include "reports/nsDialoogindeling.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace {
// The frame's bottom line below its last control.
constexpr int kKaderrand = 4;
} // namespace

// Builds the window at its smallest size, 234 x 69: 28 for the scroll area and 41 for the button
// panel. The frame has 8 pixels free on both sides (8 + 218 + 8 = 234), which matches the starting
// value of m_rechts. FormResize lays everything out again from there.
TFrmSjabDialog::TFrmSjabDialog(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmSjabDialog"));
    zetVertaling(false, false); // every text comes from the template
    resize(234, 69);
    auto *paneel = new QFrame(this);
    PnlBottom = paneel;
    PnlBottom->setObjectName(QStringLiteral("PnlBottom"));
    PnlBottom->setGeometry(0, 28, 234, 41);
    OkKnop = new QPushButton(QStringLiteral("OK"), PnlBottom);
    OkKnop->setObjectName(QStringLiteral("OkKnop"));
    OkKnop->setGeometry(14, 10, 75, 25);
    koppelModaalResultaat(OkKnop, nsModaal::OK);
    setStandaardKnop(OkKnop);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The contents follow the window's width in FormResize, so only the height needs scrolling.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setGeometry(0, 0, 234, 28);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    m_inhoud = new QWidget;
    m_inhoud->resize(234, 28);
    GroupBox = new QGroupBox(m_inhoud);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    GroupBox->setGeometry(8, 8, 218, 20);
    ScrollBox1->setWidget(m_inhoud);
    opbouwGereed();
}

// At setting 10 the size stays the same; at 12 a window of 234 x 69 becomes 280 x 82, fractions
// being dropped.
void TFrmSjabDialog::schaalVenster() {
    const qint32 s = nsStyle::letterGrootte();
    resize(width() * s / 10, height() * s / 10);
}

// With the starting sizes this gives 234 - 8 - 218 = 8. FormResize uses the distance from then on.
void TFrmSjabDialog::veranker() {
    m_rechts = width() - GroupBox->x() - GroupBox->width();
}

// Works from the inside out: labels, frame, window. A label at y 20 that needs 26 instead of 13
// moves to y 7 and keeps its bottom edge at 33; only when it would pass the frame's top does it
// stop at 0 and grow downwards.
void TFrmSjabDialog::pasInhoudAan(QSize scherm) {
    // A label above its field as high as its text needs, growing upwards.
    for (QLabel *label : GroupBox->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (const int meer = label->sizeHint().height() - label->height(); meer > 0)
            label->setGeometry(label->x(), std::max(0, label->y() - meer), label->width(), label->height() + meer);
    // Qt's bottom() is the last pixel inside, hence the + 1. A lowest control at y 50 with height
    // 20 gives 70, and the frame becomes at least 74 high. Only direct children count, as their
    // positions are relative to the frame.
    int onder = 0;
    for (const QWidget *w : GroupBox->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        onder = std::max(onder, w->geometry().bottom() + 1);
    GroupBox->resize(GroupBox->width(), std::max(GroupBox->height(), onder + kKaderrand));
    const int nodig = GroupBox->y() + GroupBox->height() + PnlBottom->height();
    // The window manager shows the program's name behind the title, and its buttons beside it.
    const int breedte = std::max(width(), std::min(titelbreedte(this), scherm.width() - 40));
    // The window only grows here; a size that was already larger is kept.
    resize(breedte, std::max(height(), nsDialoogindeling::begrensd(nodig, scherm)));
}

// The frame's width must be set before the controls, which measure from it. In a window 300 wide
// with m_rechts 8 the frame becomes 284, and a field at x 12 gets 260. The frame's height is left
// alone, so a lower window scrolls instead of squeezing it.
void TFrmSjabDialog::FormResize() {
    const int onder = PnlBottom->height();
    PnlBottom->setGeometry(0, height() - onder, width(), onder);
    ScrollBox1->setGeometry(0, 0, width(), height() - onder);
    GroupBox->resize(std::max(0, width() - GroupBox->x() - m_rechts), GroupBox->height());
    m_inhoud->resize(std::max(width(), GroupBox->x() + GroupBox->width()), GroupBox->y() + GroupBox->height());
    for (QWidget *w : GroupBox->findChildren<QWidget *>()) {
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QLineEdit *>(w))
            w->resize(GroupBox->width() - w->x() - 12, w->height());
    }
}
