// The thumbnail strip.
#include "platform/ui/TCmpThumbnailList.h"

#include "platform/ui/nsAfbeelding.h"

#include <QPainter>
#include <QPixmap>

namespace {
// Keeps a single-row icon list and a list of pictures in step: item i draws its icon from
// m_plaatjes[i] and holds its caller's number under TagRol. voegToe appends to both and wis
// empties both, so that a change of thumbnail size can redraw the icons from the kept pictures. A
// click on an item is turned into a signal carrying that number.
constexpr int TagRol = Qt::UserRole + 1;
}

TCmpThumbnailList::TCmpThumbnailList(QWidget *ouder) : QListWidget(ouder) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    zetMiniatuurgrootte(m_grootte);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        emit enkelklik(item->data(TagRol).toInt());
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        emit dubbelklik(item->data(TagRol).toInt());
    });
}

void TCmpThumbnailList::wis() {
    clear();
    m_plaatjes.clear();
}

QIcon TCmpThumbnailList::icoon(const QImage &plaatje) const {
    // Every icon is the full square, the picture centred in it, so the captions line up.
    QPixmap vlak(m_grootte, m_grootte);
    vlak.fill(Qt::transparent);
    if (!plaatje.isNull()) {
        // passend never enlarges, so a small picture keeps its own size. With an edge of 110, a
        // 400 by 200 picture becomes 110 by 55 and is drawn at (0, 27).
        const QSize maat = nsAfbeelding::passend(plaatje.size(), QSize(m_grootte, m_grootte));
        QPainter schilder(&vlak);
        schilder.setRenderHint(QPainter::SmoothPixmapTransform);
        schilder.drawImage(QRect(QPoint((m_grootte - maat.width()) / 2, (m_grootte - maat.height()) / 2), maat),
                           plaatje);
    }
    return QIcon(vlak);
}

// Pictures are kept at up to twice the current edge, which leaves pixels for larger thumbnails
// later: at 110, a 4000 by 3000 picture is kept as 220 by 165.
void TCmpThumbnailList::voegToe(const QImage &plaatje, const QString &bijschrift, qint32 tag) {
    // Only the thumbnail's size is kept: a strip of large photographs must not hold them whole.
    const QImage klein = plaatje.isNull() || (plaatje.width() <= 2 * m_grootte && plaatje.height() <= 2 * m_grootte)
                             ? plaatje
                             : plaatje.scaled(2 * m_grootte, 2 * m_grootte, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A null picture is appended too, as a skipped one would shift the pictures of all later
    // items.
    m_plaatjes.append(klein);
    auto *item = new QListWidgetItem(icoon(klein), bijschrift, this);
    item->setData(TagRol, tag);
    item->setToolTip(bijschrift);
}

void TCmpThumbnailList::zetMiniatuurgrootte(int grootte) {
    m_grootte = qMax(16, grootte);
    setIconSize(QSize(m_grootte, m_grootte));
    setGridSize(QSize(m_grootte + 10, m_grootte + fontMetrics().height() + 10));
    for (int i = 0; i < count(); ++i)
        item(i)->setIcon(icoon(m_plaatjes.value(i)));
}

// An index outside the list gives 0, which a caller cannot tell from a thumbnail whose number is
// 0.
qint32 TCmpThumbnailList::tag(int index) const {
    const QListWidgetItem *i = item(index);
    return i ? i->data(TagRol).toInt() : 0;
}

QString TCmpThumbnailList::bijschrift(int index) const {
    const QListWidgetItem *i = item(index);
    return i ? i->text() : QString();
}
