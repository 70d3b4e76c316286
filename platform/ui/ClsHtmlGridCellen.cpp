// The grid's cell features beyond markup: splitting joined cells, a scroll bar inside one cell and
// making a row current without telling the window.
#include "platform/ui/ClsHtmlGrid.h"

#include "platform/ui/ClsHtmlCelTekenaar.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextEdit>

namespace {
// The object name of a cell's viewer, so that no other index widget is taken for one.
const char *const kCelViewer = "celSchuifbalk";
// The markup a viewer's document was made from.
const char *const kCelBron = "celBron";
// More viewers than a refill of the largest grid lays again are not kept.
constexpr qsizetype kReserveViewersMax = 200;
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

QTextEdit *ClsHtmlGrid::neemReserveViewer(const QString &tekst) {
    if (m_reserveViewers.isEmpty())
        return nullptr;
    // One that shows this markup already keeps its laid-out document.
    qsizetype keuze = m_reserveViewers.size() - 1;
    for (qsizetype i = 0; i < m_reserveViewers.size(); ++i)
        if (m_reserveViewers[i]->property(kCelBron).toString() == tekst) {
            keuze = i;
            break;
        }
    return m_reserveViewers.takeAt(keuze);
}

void ClsHtmlGrid::voegCelSchuifbalkToe(int kolom, int rij) {
    const QModelIndex index = m_model->index(rij, kolom);
    if (!index.isValid() || heeftCelSchuifbalk(kolom, rij))
        return;
    const QString tekst = m_model->cel(kolom, rij);
    QTextEdit *viewer = neemReserveViewer(tekst);
    if (!viewer) {
        viewer = new QTextEdit;
        viewer->setObjectName(QLatin1String(kCelViewer));
        viewer->setReadOnly(true);
        viewer->setFrameShape(QFrame::NoFrame);
        viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (!viewer->property(kCelBron).isValid() || viewer->property(kCelBron).toString() != tekst) {
        // The document parses the markup now and lays it out when the viewer is shown; the one
        // it replaces is the viewer's child and goes with the swap.
        auto *document = new ClsCelDocument(&m_afbeeldingen, font(), tekst);
        document->setParent(viewer);
        document->setDefaultTextOption(QTextOption(Qt::AlignLeft | Qt::AlignTop));
        viewer->setDocument(document);
        viewer->setProperty(kCelBron, tekst);
    } else {
        viewer->verticalScrollBar()->setValue(0); // as a new viewer shows it
    }
    setIndexWidget(index, viewer);
    m_schuifbalken.insert(ClsHtmlGridModel::sleutel(kolom, rij));
}

void ClsHtmlGrid::verwijderCelSchuifbalk(int kolom, int rij) {
    if (!heeftCelSchuifbalk(kolom, rij))
        return;
    m_schuifbalken.remove(ClsHtmlGridModel::sleutel(kolom, rij));
    const QModelIndex index = m_model->index(rij, kolom);
    auto *viewer = qobject_cast<QTextEdit *>(indexWidget(index));
    setIndexWidget(index, nullptr);
    if (!viewer)
        return;
    // The view has handed the viewer to deleteLater; it stays, hidden, for a later cell.
    QCoreApplication::removePostedEvents(viewer, QEvent::DeferredDelete);
    viewer->hide();
    if (m_reserveViewers.size() < kReserveViewersMax)
        m_reserveViewers.append(viewer);
    else
        delete viewer;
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
