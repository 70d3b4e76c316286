// The grid of every list: sizes, cells, layout cache and anchor clicks.
#include "platform/ui/ClsHtmlGrid.h"

#include "platform/ui/ClsHtmlCelTekenaar.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QMouseEvent>

namespace {
constexpr int kOpgemaaktMax = 4000; // laid-out cells kept: several screens full
constexpr int kLinkerrand = 2;      // pixels between the cell's edge and its text
} // namespace

ClsHtmlGrid::ClsHtmlGrid(QWidget *ouder) : QTableView(ouder), m_model(new ClsHtmlGridModel(this)) {
    m_opgemaakt.setMaxCost(kOpgemaaktMax);
    setModel(m_model);
    setItemDelegate(new ClsHtmlCelTekenaar(this));
    setMouseTracking(true);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    // Fixed sizes: the header never measures cells, so no hidden row is laid out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &van, const QModelIndex &tot) {
                for (int rij = van.row(); rij <= tot.row(); ++rij)
                    for (int kolom = van.column(); kolom <= tot.column(); ++kolom)
                        vergeetCel(kolom, rij);
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_opgemaakt.clear(); });
}

ClsHtmlGrid::~ClsHtmlGrid() = default;

void ClsHtmlGrid::zetAfmetingen(int kolommen, int rijen) {
    m_model->zetAfmetingen(kolommen, rijen);
}

void ClsHtmlGrid::zetCel(int kolom, int rij, const QString &html) {
    m_model->zetCel(kolom, rij, html);
}

void ClsHtmlGrid::zetBron(ClsHtmlGridModel::CelBron bron) {
    m_model->zetBron(std::move(bron));
    ververs();
}

void ClsHtmlGrid::ververs() {
    m_opgemaakt.clear();
    viewport()->update();
}

void ClsHtmlGrid::zetAfbeeldingen(const QList<QPixmap> &afbeeldingen) {
    m_afbeeldingen = afbeeldingen;
    ververs();
}

void ClsHtmlGrid::zetStandaardRijhoogte(int hoogte) {
    verticalHeader()->setDefaultSectionSize(hoogte);
}

void ClsHtmlGrid::zetRijhoogte(int rij, int hoogte) {
    setRowHeight(rij, hoogte);
}

void ClsHtmlGrid::vergeetCel(int kolom, int rij) {
    m_opgemaakt.remove(ClsHtmlGridModel::sleutel(kolom, rij));
}

QTextDocument *ClsHtmlGrid::celDocument(int kolom, int rij) {
    if (kolom < 0 || rij < 0 || kolom >= aantalKolommen() || rij >= aantalRijen())
        return nullptr;
    const quint64 sleutel = ClsHtmlGridModel::sleutel(kolom, rij);
    if (QTextDocument *document = m_opgemaakt.object(sleutel))
        return document;
    auto *document = new ClsCelDocument(&m_afbeeldingen, font(), m_model->cel(kolom, rij));
    m_opgemaakt.insert(sleutel, document);
    return document;
}

QPointF ClsHtmlGrid::celOorsprong(const QRect &celRechthoek, const QTextDocument &document) const {
    // Centred in the row's height, like the grids' single-line cells.
    const qreal vrij = celRechthoek.height() - document.size().height();
    return QPointF(celRechthoek.left() + kLinkerrand, celRechthoek.top() + qMax<qreal>(0, vrij / 2));
}

QString ClsHtmlGrid::ankerOp(const QPoint &punt) {
    const QModelIndex index = indexAt(punt);
    if (!index.isValid())
        return {};
    QTextDocument *document = celDocument(index.column(), index.row());
    if (!document)
        return {};
    const QPointF binnen = QPointF(punt) - celOorsprong(visualRect(index), *document);
    return document->documentLayout()->anchorAt(binnen);
}

void ClsHtmlGrid::mousePressEvent(QMouseEvent *gebeurtenis) {
    m_ingedrukt = indexAt(gebeurtenis->position().toPoint());
    QTableView::mousePressEvent(gebeurtenis);
}

void ClsHtmlGrid::mouseMoveEvent(QMouseEvent *gebeurtenis) {
    const bool opAnker = !ankerOp(gebeurtenis->position().toPoint()).isEmpty();
    viewport()->setCursor(opAnker ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(gebeurtenis);
}

void ClsHtmlGrid::mouseReleaseEvent(QMouseEvent *gebeurtenis) {
    const QPoint punt = gebeurtenis->position().toPoint();
    const QModelIndex index = indexAt(punt);
    QTableView::mouseReleaseEvent(gebeurtenis);
    if (gebeurtenis->button() != Qt::LeftButton || !index.isValid() || index != m_ingedrukt)
        return;
    const QString href = ankerOp(punt);
    if (!href.isEmpty())
        emit ankerGeklikt(index.column(), index.row(), href);
}
