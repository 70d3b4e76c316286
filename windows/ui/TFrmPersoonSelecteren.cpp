// The choose-a-person dialog and the choose-one service on it.
#include "windows/ui/TFrmPersoonSelecteren.h"

#include "foundation/ui/nsStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <memory>

// Asks the user to pick one entry from a list of radio buttons and answers its index. The
// constructor places the fixed controls, lets the base scale them, and then stacks the buttons and
// sizes the window to fit. ClsPersoonKeuzeDialoog::kies runs the dialog modally and reads gekozen
// before the dialog is destroyed. Button order equals entry order, so an index in keuzeknoppen is
// also an index in the caller's list.
TFrmPersoonSelecteren::TFrmPersoonSelecteren(QWidget *eigenaar, const QStringList &entries,
                                             const QWidget *hoofdvenster)
    : ClsVensterbasis(eigenaar), omschrijvingen(entries) {
    setObjectName(QStringLiteral("FrmPersoonSelecteren"));
    setWindowTitle(QStringLiteral("Persoon selecteren"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(350, 122);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setGeometry(0, 0, 350, 81);
    GroupBox1 = new QGroupBox(ScrollBox1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 350, 81);
    ScrollBox1->setWidget(GroupBox1);
    ScrollBox1->setWidgetResizable(false);
    PanelBottom = new QWidget(this);
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    PanelBottom->setGeometry(0, 81, 350, 41);
    OkKnop = new QPushButton(QStringLiteral("OK"), PanelBottom);
    OkKnop->setObjectName(QStringLiteral("OkKnop"));
    OkKnop->setGeometry(110, 6, 80, 25);
    koppelModaalResultaat(OkKnop, nsModaal::OK);
    setStandaardKnop(OkKnop);
    // The base scales the designed controls first; the entries are laid out at the scale after it.
    opbouwGereed();

    const double s = nsStyle::schaalFactor();
    const double r = 20 * s;
    const qint32 n = qint32(entries.size());
    for (qint32 i = 0; i < n; ++i) {
        auto *knop = new QRadioButton(GroupBox1);
        QFont letter = knop->font();
        // The font must be set before the geometry below, because sizeHint depends on it.
        letter.setPixelSize(nsStyle::celhoogte(nsStyle::letterGrootte(), knop->logicalDpiY()));
        knop->setFont(letter);
        knop->setText(entries[i]);
        knop->setChecked(false);
        // At scale 1 the tops are 17, 37, 57 and so on, one row of 20 apart.
        knop->setGeometry(10, qint32(r * i + 17 * s), qint32(s * GroupBox1->width() - 20),
                          qint32(s * knop->sizeHint().height()));
        keuzeknoppen.push_back(knop);
    }
    // Three entries at scale 1 give 3 * 20 + 100 = 160; fifty give 1100, cut to 700 under a main
    // window of that height.
    double hoogte = n * r + 100;
    if (hoofdvenster)
        hoogte = std::min(hoogte, double(hoofdvenster->height()));
    setClientGrootte(width(), qint32(hoogte));
    GroupBox1->resize(GroupBox1->width(), qint32(n * r + GroupBox1->height()));
    ScrollBox1->resize(ScrollBox1->width(), GroupBox1->height() + 20);
    PanelBottom->setGeometry(0, height() - PanelBottom->height(), width(), PanelBottom->height());
    // The scroll box can reach below the panel's top, so the panel is raised to keep the OK button
    // visible and clickable.
    PanelBottom->raise();
}

// Radio buttons with the same parent exclude one another in Qt, so at most one is found.
qint32 TFrmPersoonSelecteren::gekozen() const {
    qint32 gekozen = -1;
    for (std::size_t i = 0; i < keuzeknoppen.size(); ++i)
        if (keuzeknoppen[i]->isChecked())
            gekozen = qint32(i);
    return gekozen;
}

qint32 ClsPersoonKeuzeDialoog::kies(const QString &titel, const QStringList &beschrijvingen) {
    // Without an active window this is null: the dialog then has no owner and no height limit.
    QWidget *hoofdvenster = QApplication::activeWindow();
    auto dialoog = std::make_unique<TFrmPersoonSelecteren>(hoofdvenster, beschrijvingen, hoofdvenster);
    dialoog->setWindowTitle(titel);
    const int resultaat = dialoog->ShowModal();
    return resultaat == nsModaal::OK && !beschrijvingen.isEmpty() ? dialoog->gekozen() : -1;
}
