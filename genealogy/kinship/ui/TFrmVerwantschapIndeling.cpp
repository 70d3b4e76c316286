// The relationship window's layout: the left column and the upper half at their shares of the
// client area, the splitters that follow each other, and the placing of the controls.
#include "genealogy/kinship/ui/TFrmVerwantschap.h"

#include "genealogy/kinship/ui/TGeneratiesInvoer.h"
#include "genealogy/nsGenealogieHaken.h"

#include "platform/ui/ClsHtmlGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <cmath>

namespace {
// The first pane of a splitter that size, the second the rest.
void zetEerste(QSplitter *s, int grootte) {
    // The handle takes its part of the length: a splitter of 600 with a handle of 5 and a first
    // pane of 325 leaves 270. When the asked size fills or exceeds the whole, the second pane
    // still gets 1.
    const int geheel = (s->orientation() == Qt::Horizontal ? s->width() : s->height()) - s->handleWidth();
    s->setSizes({grootte, std::max(geheel - grootte, 1)});
}
} // namespace

void TFrmVerwantschap::FormResize() {
    // While a tree opens its windows come and go; the layout waits for the tree.
    if ((nsGenealogieHaken::bezigMetOpenen && nsGenealogieHaken::bezigMetOpenen()) || breedteLinksProcent <= 0)
        return;
    // Worked out from the kept share, not from the last width in pixels, and the share is not
    // rewritten here. Rounding therefore does not pile up over a series of resizes.
    zetBreedteLinks(int(std::lround(width() / 100.0 * breedteLinksProcent)));
    zetHoogteBoven(int(std::lround(height() / 100.0 * hoogteBovenProcent)));
    volgKolom(GrdLinks);
    volgKolom(GrdRechts);
    lblNaamLinks->resize(breedteLinks() - 5, lblNaamLinks->height());
    schikBesturingselementen();
}

int TFrmVerwantschap::breedteLinks() const {
    return splTopLeft->sizes().value(0);
}

void TFrmVerwantschap::zetBreedteLinks(int breedte) {
    // Carries out a pending layout first, so that the splitters have their present size when
    // zetEerste measures them.
    layout()->activate();
    zetEerste(splTopLeft, breedte);
    zetEerste(splBottomLeft, breedte);
}

void TFrmVerwantschap::zetHoogteBoven(int hoogte) {
    layout()->activate();
    zetEerste(splTop, hoogte);
}

// Gives the last column what the others leave: a view of 300 with columns of 64 and 100 leaves
// 136. If the others already take more than the view, it becomes 0.
void TFrmVerwantschap::volgKolom(ClsHtmlGrid *g) {
    const int laatste = g->aantalKolommen() - 1;
    int anderen = 0;
    for (int k = 0; k < laatste; ++k)
        anderen += g->columnWidth(k);
    g->setColumnWidth(laatste, std::max(g->viewport()->width() - anderen, 0));
}

void TFrmVerwantschap::splTopLeftMoved() {
    volgLinkerkolom(splTopLeft, splBottomLeft);
}

void TFrmVerwantschap::splBottomLeftMoved() {
    volgLinkerkolom(splBottomLeft, splTopLeft);
}

// Takes over a dragged width and keeps it as a share of the window: 400 in a window of 800 is 50,
// which FormResize uses from then on.
void TFrmVerwantschap::volgLinkerkolom(QSplitter *bron, QSplitter *doel) {
    const int b = bron->sizes().value(0);
    zetEerste(doel, b);
    breedteLinksProcent = b / (width() / 100.0);
    lblNaamLinks->resize(b - 5, lblNaamLinks->height());
    schikBesturingselementen();
}

void TFrmVerwantschap::splTopMoved() {
    hoogteBovenProcent = pnlTop->height() / (height() / 100.0);
}

// Derives places, ticks and visibility from the present sizes, the automatic tick and overzicht.
// It changes no calculation or chosen line, so it can be called after any change.
void TFrmVerwantschap::schikBesturingselementen() {
    const int links = breedteLinks();
    const bool automatisch = chkAutomatisch->isChecked();
    // Centres the button on the divider: at 400 a button of 150 starts at 325. The check box then
    // stands at 325 + 150 + 3 = 478, or centres itself on the divider when automatic calculation
    // hides the button.
    butBereken->move(links - butBereken->width() / 2, butBereken->y());
    chkAutomatisch->move(automatisch ? links - chkAutomatisch->width() / 2 : butBereken->x() + butBereken->width() + 3,
                         chkAutomatisch->y());
    butBereken->setVisible(!automatisch);
    const int linksOnder = splBottomLeft->sizes().value(0);
    butDetail->move(linksOnder - 3 - butDetail->width(), butDetail->y());
    butTotaal->move(butDetail->x() - 3 - butTotaal->width(), butTotaal->y());
    const int cmbLinks = butUitvoer->x() + butUitvoer->width() + 3;
    // Fills the gap between the report button and Totaal, which must already be placed. With a
    // left column of 400, Detail stands at 349, Totaal at 298 and the box runs from 54 with width
    // 241; a narrow column gives 0.
    cmbVerwantschap->setGeometry(cmbLinks, cmbVerwantschap->y(), std::max(butTotaal->x() - 3 - cmbLinks, 0),
                                 cmbVerwantschap->height());
    lblNaamRechts->move(pnlRightTop->x() + 4, lblNaamRechts->y());
    edtGeneraties->move(pnlBottomTop->width() - 5 - edtGeneraties->width(), edtGeneraties->y());
    lblGeneraties->move(edtGeneraties->x(), lblGeneraties->y());
    const bool lijnen = overzicht.heeftLijnen();
    // Without lines both ticks go off, but totaalWeergave keeps its value, so the view chosen
    // earlier returns with the next lines.
    if (!lijnen) {
        butTotaal->setChecked(false);
        butDetail->setChecked(false);
    } else {
        butTotaal->setChecked(totaalWeergave);
        butDetail->setChecked(!totaalWeergave);
    }
    for (QWidget *w : {static_cast<QWidget *>(butTotaal), static_cast<QWidget *>(butDetail),
                       static_cast<QWidget *>(cmbVerwantschap)})
        w->setVisible(lijnen);
    butTotaal->setEnabled(lijnen);
    butDetail->setEnabled(lijnen);
    volgKolom(GrdLinks);
    volgKolom(GrdRechts);
}
