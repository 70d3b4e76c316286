// The grid's cell features beyond markup: splitting joined cells, a scroll bar inside one cell and
// making a row current without telling the window.
#include "platform/ui/ClsHtmlGrid.h"

#include "platform/ui/ClsHtmlCelTekenaar.h"

#include <QTextEdit>

namespace {
// The object name of a cell's viewer, so that no other index widget is taken for one.
const char *const kCelViewer = "celSchuifbalk";
} // namespace

void ClsHtmlGrid::splits(int kolom, int rij) {
    if (rowSpan(rij, kolom) > 1 || columnSpan(rij, kolom) > 1)
        setSpan(rij, kolom, 1, 1);
}

bool ClsHtmlGrid::heeftCelSchuifbalk(int kolom, int rij) const {
    if (!m_schuifbalken.contains(ClsHtmlGridModel::sleutel(kolom, rij)))
        return false;
    const QWidget *viewer = indexWidget(m_model->index(rij, kolom));
    return viewer && viewer->objectName() == QLatin1String(kCelViewer);
}

void ClsHtmlGrid::voegCelSchuifbalkToe(int kolom, int rij) {
    const QModelIndex index = m_model->index(rij, kolom);
    if (!index.isValid() || heeftCelSchuifbalk(kolom, rij))
        return;
    auto *viewer = new QTextEdit;
    viewer->setObjectName(QLatin1String(kCelViewer));
    viewer->setReadOnly(true);
    viewer->setFrameShape(QFrame::NoFrame);
    viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document parses the markup now and lays it out when the viewer is shown.
    auto *document = new ClsCelDocument(&m_afbeeldingen, font(), m_model->cel(kolom, rij));
    document->setParent(viewer);
    document->setDefaultTextOption(QTextOption(Qt::AlignLeft | Qt::AlignTop));
    viewer->setDocument(document);
    setIndexWidget(index, viewer);
    m_schuifbalken.insert(ClsHtmlGridModel::sleutel(kolom, rij));
}

void ClsHtmlGrid::verwijderCelSchuifbalk(int kolom, int rij) {
    if (!heeftCelSchuifbalk(kolom, rij))
        return;
    m_schuifbalken.remove(ClsHtmlGridModel::sleutel(kolom, rij));
    setIndexWidget(m_model->index(rij, kolom), nullptr);
}

void ClsHtmlGrid::maakRijHuidig(int rij) {
    if (rij < 0 || rij >= aantalRijen() || aantalKolommen() == 0)
        return;
    const int kolom = currentIndex().isValid() ? currentIndex().column() : 0;
    m_stil = true;
    setCurrentIndex(m_model->index(rij, kolom));
    m_stil = false;
}

bool ClsHtmlGrid::zetSelectieMeldingen(bool aan) {
    const bool was = m_meldingen;
    m_meldingen = aan;
    return was;
}
