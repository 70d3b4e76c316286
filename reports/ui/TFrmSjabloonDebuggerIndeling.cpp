// The template debugger's layout: the four splitters and the grids' column widths, restored from
// and kept in the program settings, and the last column of each grid taking the rest of its width.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "foundation/ClsVertaaltabel.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "reports/ui/ClsVoortgangswiel.h"
#include "settings/nsVensterindeling.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QSplitter *splitter(QWidget *ouder, const char *naam, Qt::Orientation richting, QWidget *eerste, QWidget *tweede,
                    bool beideGroeien) {
    auto *s = new QSplitter(richting, ouder);
    s->setObjectName(QString::fromUtf8(naam));
    s->addWidget(eerste);
    s->addWidget(tweede);
    // Growing the window grows the second pane, and the first as well where asked: the stored place
    // sets the first one when the window is shown.
    s->setStretchFactor(0, beideGroeien ? 1 : 0);
    s->setStretchFactor(1, 1);
    return s;
}

// The check box with the busy wheel 5 pixels to its right.
QWidget *metWiel(QWidget *ouder, QCheckBox *vinkje, QWidget *wiel) {
    auto *rij = new QWidget(ouder);
    auto *l = new QHBoxLayout(rij);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(5);
    l->addWidget(vinkje);
    l->addWidget(wiel);
    l->addStretch();
    return rij;
}

QWidget *paneel(QWidget *ouder, const char *naam, std::initializer_list<QWidget *> inhoud) {
    auto *p = new QWidget(ouder);
    p->setObjectName(QString::fromUtf8(naam));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : inhoud)
        l->addWidget(w);
    return p;
}

// The first pane that size, the second the rest.
void zetEerste(QSplitter *s, int grootte) {
    const int geheel = (s->orientation() == Qt::Horizontal ? s->width() : s->height()) - s->handleWidth();
    s->setSizes({grootte, std::max(geheel - grootte, 1)});
}

int eerste(const QSplitter *s) {
    return s->sizes().value(0);
}

// The last column takes what the others leave, less the margin.
void vulLaatsteKolom(ClsHtmlGrid *g, int marge) {
    const int laatste = g->aantalKolommen() - 1;
    int anderen = 0;
    for (int k = 0; k < laatste; ++k)
        anderen += g->columnWidth(k);
    g->setColumnWidth(laatste, std::max(g->width() - anderen - marge, 0));
}
} // namespace

QSplitter *TFrmSjabloonDebugger::bouwSplitters() {
    auto *lblIdentifiers = new QLabel(ClsVertaaltabel::vertaal(QStringLiteral("Identifiers"), true), this);
    CircularProgress = new ClsVoortgangswiel(this);
    CircularProgress->setObjectName(QStringLiteral("CircularProgress"));
    QWidget *pnlRightTop = paneel(this, "pnlRightTop",
                                  {chkUitvoer, metWiel(this, chkStopDebuggerAutomatisch, CircularProgress), MemoUitvoer});
    QWidget *pnlIdentifiersTop = paneel(this, "pnlIdentifiersTop", {lblIdentifiers, gridIdentifiers});
    // On the right the output and the identifiers keep their heights: the contents grid takes the rest.
    horizontaleSplitterIdentifier =
        splitter(this, "horizontaleSplitterIdentifier", Qt::Vertical, pnlIdentifiersTop, gridInhoud, false);
    horizontaleSplitterRechts = splitter(this, "horizontaleSplitterRechts", Qt::Vertical, pnlRightTop,
                                         horizontaleSplitterIdentifier, false);
    // The check boxes above the bottom grids may be cut off: they must not hold the splitter.
    pagina->setMinimumWidth(100);
    // The editor grows with the window, as do the pages below it and the panes on its right.
    horizontaleSplitterLinks = splitter(this, "horizontaleSplitterLinks", Qt::Vertical,
                                        paneel(this, "pnlLeftTop", {MultiFileMemo}), pagina, true);
    verticaleSplitter = splitter(this, "verticaleSplitter", Qt::Horizontal, horizontaleSplitterLinks,
                                 horizontaleSplitterRechts, true);
    for (QSplitter *s : {verticaleSplitter, horizontaleSplitterLinks, horizontaleSplitterIdentifier,
                         horizontaleSplitterRechts})
        connect(s, &QSplitter::splitterMoved, this, [this] {
            vernieuwTabbladen();
            bewaarDeScherminstellingen();
        });
    // A column the user sizes is kept, and the last column follows it. The image column is narrow,
    // and the grids may be low: the stored splitter places must fit the window's default size.
    for (ClsHtmlGrid *g : {gridMeldingen, gridBreekpunten, gridIdentifiers, gridInhoud}) {
        g->horizontalHeader()->setMinimumSectionSize(16);
        g->setMinimumHeight(40);
        connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, [this, g](int kolom) {
            if (!m_zetBreedtes && kolom < g->aantalKolommen() - 1) {
                zetKolombreedtes();
                bewaarDeScherminstellingen();
            }
        });
    }
    return verticaleSplitter;
}

void TFrmSjabloonDebugger::leesIndeling() {
    namespace D = nsProgrammaSettings::Debugger;
    layout()->activate();
    zetEerste(verticaleSplitter, D::VerticaleSplitter);
    zetEerste(horizontaleSplitterLinks, D::HorizontaleSplitterLinks);
    zetEerste(horizontaleSplitterRechts, D::HorizontaleSplitterRechts);
    zetEerste(horizontaleSplitterIdentifier, D::HorizontaleSplitterIdentifier);
    m_zetBreedtes = true;
    gridIdentifiers->setColumnWidth(0, D::IdentifierColumn0Width);
    gridIdentifiers->setColumnWidth(1, D::IdentifierColumn1Width);
    gridBreekpunten->setColumnWidth(0, D::BreakPointColumn0Width);
    gridInhoud->setColumnWidth(0, D::ContentColumn0Width);
    gridMeldingen->setColumnWidth(0, D::MessageColumn0Width);
    gridMeldingen->setColumnWidth(1, D::MessageColumn1Width);
    gridMeldingen->setColumnWidth(2, D::MessageColumn2Width);
    m_zetBreedtes = false;
}

void TFrmSjabloonDebugger::bewaarIndeling() {
    namespace D = nsProgrammaSettings::Debugger;
    D::VerticaleSplitter = eerste(verticaleSplitter);
    D::HorizontaleSplitterLinks = eerste(horizontaleSplitterLinks);
    D::HorizontaleSplitterRechts = eerste(horizontaleSplitterRechts);
    D::HorizontaleSplitterIdentifier = eerste(horizontaleSplitterIdentifier);
    D::IdentifierColumn0Width = gridIdentifiers->columnWidth(0);
    D::IdentifierColumn1Width = gridIdentifiers->columnWidth(1);
    D::BreakPointColumn0Width = gridBreekpunten->columnWidth(0);
    D::ContentColumn0Width = gridInhoud->columnWidth(0);
    D::MessageColumn0Width = gridMeldingen->columnWidth(0);
    D::MessageColumn1Width = gridMeldingen->columnWidth(1);
    D::MessageColumn2Width = gridMeldingen->columnWidth(2);
}

void TFrmSjabloonDebugger::zetKolombreedtes() {
    m_zetBreedtes = true;
    vulLaatsteKolom(gridInhoud, 20);
    vulLaatsteKolom(gridBreekpunten, 0);
    vulLaatsteKolom(gridIdentifiers, 20);
    vulLaatsteKolom(gridMeldingen, 20);
    m_zetBreedtes = false;
}

void TFrmSjabloonDebugger::FormResize() {
    vernieuwTabbladen();
}
