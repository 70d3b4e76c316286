// The grid of every list: sizes, cells, layout cache and anchor clicks.
#include "platform/ui/ClsHtmlGrid.h"

#include "platform/ui/ClsHtmlCelTekenaar.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsLichteCel.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <unordered_map>

namespace {
constexpr int kOpgemaaktMax = 4000; // laid-out cells kept: several screens full
// The same value goes into oorsprong, terugloopBreedte and celBreedte. If one of them used another
// margin, text would be cut off or wrap at a width other than the room it is drawn in.
constexpr int kLinkerrand = 2;      // pixels between the cell's edge and its text
} // namespace

ClsHtmlGrid::ClsHtmlGrid(QWidget *ouder) : QTableView(ouder), m_model(new ClsHtmlGridModel(this)) {
    // Cells are inserted at the default cost of 1, so the maximum is a count of cells, for each of
    // the three caches separately. Past it a cache deletes its least recently used entries.
    m_opgemaakt.setMaxCost(kOpgemaaktMax);
    m_plat.setMaxCost(kOpgemaaktMax);
    m_licht.setMaxCost(kOpgemaaktMax);
    // The model goes in before the connections below: setModel creates the selection model that
    // currentChanged is connected to.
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
                // Both ends of the changed range are inclusive, so a change of one cell runs each
                // loop once.
                for (int rij = van.row(); rij <= tot.row(); ++rij)
                    for (int kolom = van.column(); kolom <= tot.column(); ++kolom)
                        vergeetCel(kolom, rij);
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        wisOpgemaakt();
        m_schuifbalken.clear(); // the view let go of every cell's viewer
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &huidig) {
        // Two switches silence the signal: m_meldingen stays as zetSelectieMeldingen left it,
        // while m_stil is on only during maakRijHuidig.
        if (huidig.isValid() && m_meldingen && !m_stil)
            emit celGekozen(huidig.column(), huidig.row());
    });
}

ClsHtmlGrid::~ClsHtmlGrid() = default;

// The loop walks a copy of m_schuifbalken because verwijderCelSchuifbalk takes keys out of the set
// itself. A key holds the row in its upper 32 bits and the column in the lower: 0x0000000500000002
// is column 2, row 5.
void ClsHtmlGrid::zetAfmetingen(int kolommen, int rijen) {
    // A new size resets the model, which would delete the cells' viewers: they go to the reserve.
    if (kolommen != aantalKolommen() || rijen != aantalRijen())
        for (const quint64 sleutel : QSet<quint64>(m_schuifbalken))
            verwijderCelSchuifbalk(int(sleutel & 0xFFFFFFFF), int(sleutel >> 32));
    m_model->zetAfmetingen(kolommen, rijen);
    // Ticks of rows that remain are kept: with 10 rows, a tick on row 9 stays and one on row 10 is
    // dropped.
    m_aangevinkt.removeIf([rijen](int rij) { return rij >= rijen; });
}

// A viewer shows the markup it was made from, so it leaves the cell before the new text is
// written. A caller that still wants the scroll bar adds it again afterwards.
void ClsHtmlGrid::zetCel(int kolom, int rij, const QString &html) {
    verwijderCelSchuifbalk(kolom, rij);
    m_model->zetCel(kolom, rij, html);
}

void ClsHtmlGrid::zetBron(ClsHtmlGridModel::CelBron bron) {
    m_model->zetBron(std::move(bron));
    ververs();
}

// The caches own what they hold, so this deletes it: pointers obtained earlier from celDocument or
// opgemaakteCel must not be used after this call.
void ClsHtmlGrid::wisOpgemaakt() {
    m_opgemaakt.clear();
    m_plat.clear();
    m_licht.clear();
    m_lichtGedeeld.opmaak.clear();
}

// Nothing is laid out here. The caches are emptied and a repaint is scheduled; cells are laid out
// again when they are next asked for.
void ClsHtmlGrid::ververs() {
    wisOpgemaakt();
    viewport()->update();
}

ClsHtmlKop *ClsHtmlGrid::zetKopBron(std::function<QString(int kolom)> bron) {
    auto *kop = qobject_cast<ClsHtmlKop *>(horizontalHeader());
    // A later call finds the ClsHtmlKop in place and replaces only the source, so the header and
    // its column widths survive.
    if (!kop) {
        kop = new ClsHtmlKop(this);
        setHorizontalHeader(kop);
        kop->setSectionResizeMode(QHeaderView::Interactive);
    }
    m_model->zetKopBron(std::move(bron));
    m_model->koppenGewijzigd();
    return kop;
}

void ClsHtmlGrid::zetAfbeeldingen(const QList<QPixmap> &afbeeldingen) {
    // Documents hold a pointer to this member, not to the caller's list, so the argument may go
    // out of scope. Cached cells were laid out with the old pictures and are dropped.
    m_afbeeldingen = afbeeldingen;
    ververs();
}

void ClsHtmlGrid::zetStandaardRijhoogte(int hoogte) {
    verticalHeader()->setDefaultSectionSize(hoogte);
}

void ClsHtmlGrid::zetRijhoogte(int rij, int hoogte) {
    setRowHeight(rij, hoogte);
}

// For heights 18, 18, 40, 18 the default becomes 18, and only row 2 needs a size of its own,
// besides rows still at another size from before. An empty list changes nothing, and heights
// beyond the row count are ignored.
void ClsHtmlGrid::zetRijhoogtes(const std::vector<int> &hoogtes) {
    if (hoogtes.empty())
        return;
    std::unordered_map<int, int> aantal;
    for (int h : hoogtes)
        ++aantal[h];
    // On a tie either height may win; the rows end up with the same heights, only the choice of
    // default differs.
    const int meest = std::max_element(aantal.begin(), aantal.end(), [](const auto &a, const auto &b) {
                          return a.second < b.second;
                      })->first;
    QHeaderView *kop = verticalHeader();
    kop->setDefaultSectionSize(meest);
    // With its updates on, the header finds every resized row's place on the screen, which counts
    // all rows before it: the rows are sized with them off, and the view is drawn once after.
    const bool bijwerken = kop->updatesEnabled();
    kop->setUpdatesEnabled(false);
    // A section keeps a size set before; a row of the default height must take the new default.
    for (int i = 0; i < int(hoogtes.size()) && i < aantalRijen(); ++i)
        if (hoogtes[std::size_t(i)] != meest || kop->sectionSize(i) != meest)
            kop->resizeSection(i, hoogtes[std::size_t(i)]);
    // The earlier state is restored instead of simply switching updates on, so a caller that had
    // turned them off keeps them off.
    kop->setUpdatesEnabled(bijwerken);
    viewport()->update();
}

// A cell can be in two caches at once, as when celDocument makes a document for a cell already
// held as a plain line. All three are therefore cleared of it; removing an absent key does
// nothing.
void ClsHtmlGrid::vergeetCel(int kolom, int rij) {
    m_opgemaakt.remove(ClsHtmlGridModel::sleutel(kolom, rij));
    m_plat.remove(ClsHtmlGridModel::sleutel(kolom, rij));
    m_licht.remove(ClsHtmlGridModel::sleutel(kolom, rij));
}

void ClsHtmlGrid::zetPlatteTekstDirect(bool aan) {
    m_platDirect = aan;
    // The caches must go, because opgemaakteCel looks in them before it looks at this switch.
    ververs();
}

void ClsHtmlGrid::zetTerugloop(bool aan) {
    if (aan && !m_terugloop)
        // A column of another width wraps its cells anew.
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            if (m_terugloop)
                ververs();
        });
    m_terugloop = aan;
    // Needed when switching either way: a cached document keeps the width it was made with, and
    // cells drawn without a document are single lines.
    ververs();
}

// Row 0 stays in the model and is only hidden, so row numbers do not shift: the first row below
// the captions is still row 1. Its hiding is repeated after a reset or an insertion, when another
// row may have come to be row 0.
void ClsHtmlGrid::toonKoprijInKop() {
    zetKopBron([this](int kolom) { return cel(kolom, 0); });
    const auto verbergKoprij = [this] {
        if (aantalRijen() > 0)
            setRowHidden(0, true);
        koppenVervers();
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, verbergKoprij);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, verbergKoprij);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &van) {
        // A range that contains row 0 must begin there, so its first row is enough to test.
        if (van.row() == 0)
            koppenVervers();
    });
    verbergKoprij();
}

// Joined columns of 100 and 50 pixels give 150 - 2 - 1 = 147. The lower bound of 1 matters: a
// column 2 pixels wide would give -1, which means no wrapping at all.
qreal ClsHtmlGrid::terugloopBreedte(int kolom, int rij) const {
    if (!m_terugloop)
        return -1;
    int breedte = 0;
    for (int k = kolom; k < kolom + qMax(1, columnSpan(rij, kolom)); ++k)
        breedte += columnWidth(k);
    // The text starts kLinkerrand in; one pixel for the grid line.
    return qMax(1, breedte - kLinkerrand - 1);
}

int ClsHtmlGrid::sizeHintForRow(int rij) const {
    if (rij < 0 || rij >= aantalRijen())
        return -1;
    auto *grid = const_cast<ClsHtmlGrid *>(this); // laid-out cells are kept for the paint
    int hoogte = 0;
    // Steps over joined columns, so that a joined cell is measured once, from its first column.
    for (int kolom = 0; kolom < aantalKolommen(); kolom += qMax(1, columnSpan(rij, kolom))) {
        int breedte = 0;
        for (int k = kolom; k < kolom + qMax(1, columnSpan(rij, kolom)); ++k)
            breedte += isColumnHidden(k) ? 0 : columnWidth(k);
        if (breedte <= 0)
            continue;
        if (const QTextDocument *document = grid->celDocument(kolom, rij))
            hoogte = qMax(hoogte, qCeil(document->size().height()));
    }
    // The grid line takes one pixel of the row's height, which would otherwise be lost to the
    // text.
    return showGrid() ? hoogte + 1 : hoogte;
}

// Works on a document of its own that is dropped at the end, so the markup need not be the cell's
// and the caches stay as they are. Lines are counted, not blocks: one paragraph wrapped over three
// lines counts as 3. Empty markup still counts as one line.
int ClsHtmlGrid::regelsInCel(int kolom, int rij, const QString &html) const {
    ClsCelDocument document(&m_afbeeldingen, font(), html, terugloopBreedte(kolom, rij));
    document.size(); // laid out
    int regels = 0;
    for (QTextBlock blok = document.begin(); blok != document.end(); blok = blok.next())
        regels += blok.layout() ? blok.layout()->lineCount() : 0;
    return qMax(1, regels);
}

ClsCelDocument *ClsHtmlGrid::maakDocument(int kolom, int rij, const QString &tekst) {
    auto *document = new ClsCelDocument(&m_afbeeldingen, font(), tekst, terugloopBreedte(kolom, rij));
    // The cache owns the document from here on. At cost 1 it always fits, so the insertion cannot
    // refuse and delete it; a later insertion may evict it.
    m_opgemaakt.insert(ClsHtmlGridModel::sleutel(kolom, rij), document);
    return document;
}

QTextDocument *ClsHtmlGrid::celDocument(int kolom, int rij) {
    if (kolom < 0 || rij < 0 || kolom >= aantalKolommen() || rij >= aantalRijen())
        return nullptr;
    const quint64 sleutel = ClsHtmlGridModel::sleutel(kolom, rij);
    if (QTextDocument *document = m_opgemaakt.object(sleutel))
        return document;
    // A plain cell's text is held already: the source is not asked again.
    const PlatteRegel *plat = m_plat.object(sleutel);
    // Only a bare plain cell can be rebuilt from its held text. With a FONT colour the held text
    // lacks the tag, and a document made from it would lose the colour, so the markup is fetched
    // again.
    const QString tekst = plat && !plat->kleur.isValid() ? plat->opmaak.text() : m_model->cel(kolom, rij);
    return maakDocument(kolom, rij, tekst);
}

// Always measures through a document, making one if needed. A text 41.3 wide gives 2 + 42 + 1 =
// 45.
int ClsHtmlGrid::celBreedte(int kolom, int rij) {
    const QTextDocument *document = celDocument(kolom, rij);
    // The text starts kLinkerrand in; one pixel more for the grid line.
    return document ? kLinkerrand + qCeil(document->size().width()) + 1 : 0;
}

// Tries the caches first, then the cheapest form that can show the markup: plain line, runs,
// document. A document comes first among the caches, so a cell that has one is drawn from it. At
// most one pointer is set, and it stays owned by its cache, so use it before further cells are
// laid out.
ClsHtmlGrid::OpgemaakteCel ClsHtmlGrid::opgemaakteCel(int kolom, int rij) {
    if (kolom < 0 || rij < 0 || kolom >= aantalKolommen() || rij >= aantalRijen())
        return {};
    const quint64 sleutel = ClsHtmlGridModel::sleutel(kolom, rij);
    if (QTextDocument *document = m_opgemaakt.object(sleutel))
        return {nullptr, document, QColor(), nullptr};
    if (const PlatteRegel *plat = m_plat.object(sleutel))
        return {&plat->opmaak, nullptr, plat->kleur, nullptr};
    if (const ClsLichteCel *licht = m_licht.object(sleutel))
        return {nullptr, nullptr, QColor(), licht};
    const QString tekst = m_model->cel(kolom, rij);
    // A wrapping cell is laid out in its document, whose width is the column's.
    if (m_platDirect && !m_terugloop) {
        if (PlatteRegel *plat = alsPlatteRegel(tekst)) {
            m_plat.insert(sleutel, plat);
            return {&plat->opmaak, nullptr, plat->kleur, nullptr};
        }
        if (std::unique_ptr<ClsLichteCel> licht = ClsLichteCel::maak(tekst, font(), m_afbeeldingen, &m_lichtGedeeld)) {
            const ClsLichteCel *cel = licht.get();
            // The cache takes ownership here, which is why the plain pointer was taken beforehand.
            m_licht.insert(sleutel, licht.release());
            return {nullptr, nullptr, QColor(), cel};
        }
    }
    return {nullptr, maakDocument(kolom, rij, tekst), QColor(), nullptr};
}

QPointF ClsHtmlGrid::oorsprong(const QRect &celRechthoek, qreal hoogte) const {
    // Centred in the row's height, like the grids' single-line cells.
    const qreal vrij = celRechthoek.height() - hoogte;
    // Text 14 high in a row of 20 starts 3 below the top. Text 30 high starts at the top itself,
    // so that its first line stays visible and the excess falls off below.
    return QPointF(celRechthoek.left() + kLinkerrand, celRechthoek.top() + qMax<qreal>(0, vrij / 2));
}

QPointF ClsHtmlGrid::celOorsprong(const QRect &celRechthoek, const QTextDocument &document) const {
    return oorsprong(celRechthoek, document.size().height());
}

QPointF ClsHtmlGrid::lichteCelOorsprong(const QRect &celRechthoek, const ClsLichteCel &cel) const {
    return oorsprong(celRechthoek, cel.hoogte());
}

// Measured once per font: the height of -1 marks the first use, and a changed font is noticed by
// comparison, so emptying the caches need not touch it.
const ClsHtmlGrid::PlatteMaat &ClsHtmlGrid::platteMaat() {
    if (m_platteMaat.hoogte < 0 || m_platteMaat.lettertype != font()) {
        // Every plain text of one line in this font lies in its document as this one does.
        ClsCelDocument voorbeeld(&m_afbeeldingen, font(), QStringLiteral("0"));
        // Asking for the size also forces the layout; the line read below does not exist before
        // that.
        m_platteMaat.hoogte = voorbeeld.size().height();
        const QTextLayout *opmaak = voorbeeld.firstBlock().layout();
        m_platteMaat.blok = opmaak->position();
        m_platteMaat.regel = opmaak->lineAt(0).position();
        m_platteMaat.lettertype = font();
    }
    return m_platteMaat;
}

ClsHtmlGrid::PlatteRegel *ClsHtmlGrid::alsPlatteRegel(const QString &tekst) {
    if (ClsHtmlCelTekenaar::isPlatteTekst(tekst, font()))
        return maakPlatteRegel(tekst, QColor());
    // The lists' most common cell: plain text in one colour, <FONT color="#RRGGBB">text</FONT>.
    static const QString opener = QStringLiteral("<FONT color=\"#");
    static const QString sluiter = QStringLiteral("</FONT>");
    constexpr int kleurEinde = 14 + 6 + 2; // the opener, six digits and "\">"
    // The shortest match is 22 + 7 = 29 characters, an empty text, so opener and closer cannot
    // overlap. The comparison is exact: lower-case tags or further attributes give null, and the
    // cell is tried in another form.
    if (tekst.size() < kleurEinde + 7 || !tekst.startsWith(opener) || !tekst.endsWith(sluiter) ||
        tekst.mid(20, 2) != QLatin1String("\">"))
        return nullptr;
    bool goed = false;
    const uint rgb = QStringView(tekst).mid(14, 6).toUInt(&goed, 16);
    // For <FONT color="#FF0000">Jan</FONT>, 32 characters long, the digits are at 14 to 19 and the
    // text is 32 - 22 - 7 = 3 characters from position 22: Jan.
    const QString binnen = tekst.mid(kleurEinde, tekst.size() - kleurEinde - 7);
    if (!goed || binnen.contains(u'<') || !ClsHtmlCelTekenaar::isPlatteTekst(binnen, font()))
        return nullptr;
    // fromRgb makes the colour opaque, although six digits leave the alpha byte zero. The colour
    // is valid even for black, which tells this cell from bare text.
    return maakPlatteRegel(binnen, QColor::fromRgb(rgb));
}

// The caller owns the result; opgemaakteCel hands it to m_plat.
ClsHtmlGrid::PlatteRegel *ClsHtmlGrid::maakPlatteRegel(const QString &tekst, const QColor &kleur) {
    // One line, unwrapped, in the document's font: the layout its document would make for it.
    auto *nieuw = new PlatteRegel{QTextLayout(tekst, font()), kleur};
    QTextLayout *opmaak = &nieuw->opmaak;
    QTextOption optie;
    optie.setWrapMode(QTextOption::NoWrap);
    opmaak->setTextOption(optie);
    // Keeps the shaped glyphs after the layout, so repeated painting does not shape the text
    // again.
    opmaak->setCacheEnabled(true);
    opmaak->beginLayout();
    QTextLine regel = opmaak->createLine();
    if (regel.isValid())
        regel.setPosition(platteMaat().regel);
    opmaak->endLayout();
    return nieuw;
}

QPointF ClsHtmlGrid::platteTekstOorsprong(const QRect &celRechthoek) {
    const PlatteMaat &maat = platteMaat();
    // Only the block's position is added here. The line's position within the block is already in
    // the layout, and adding it again would shift the text.
    return oorsprong(celRechthoek, maat.hoogte) + maat.blok;
}

// Lays the cell out if it was not yet. The point is made relative to the same origin functions
// that place the cell's content. For joined cells, indexAt and visualRect give the top-left cell
// and the whole joined area.
QString ClsHtmlGrid::ankerOp(const QPoint &punt) {
    const QModelIndex index = indexAt(punt);
    if (!index.isValid())
        return {};
    const OpgemaakteCel cel = opgemaakteCel(index.column(), index.row());
    if (cel.licht)
        return cel.licht->ankerOp(QPointF(punt) - lichteCelOorsprong(visualRect(index), *cel.licht));
    if (!cel.document)
        return {}; // text without markup has no anchor
    const QPointF binnen = QPointF(punt) - celOorsprong(visualRect(index), *cel.document);
    return cel.document->documentLayout()->anchorAt(binnen);
}

// Spaces around the number are allowed: " 42 " gives 42. Text, an empty href and numbers above
// 4294967295 give 0, which a caller cannot tell from an href of "0".
quint32 ClsHtmlGrid::ankerAlsGetal(const QString &anker) {
    bool getal = false;
    const quint32 id = anker.trimmed().toUInt(&getal);
    return getal ? id : 0;
}

bool ClsHtmlGrid::isRijtoets(int toets) {
    return toets == Qt::Key_PageUp || toets == Qt::Key_PageDown || toets == Qt::Key_End || toets == Qt::Key_Home ||
           toets == Qt::Key_Up || toets == Qt::Key_Down;
}

void ClsHtmlGrid::mousePressEvent(QMouseEvent *gebeurtenis) {
    // Remembered before the base class handles the press, since that can change the current cell
    // and so run slots of celGekozen.
    m_ingedrukt = indexAt(gebeurtenis->position().toPoint());
    QTableView::mousePressEvent(gebeurtenis);
}

void ClsHtmlGrid::mouseMoveEvent(QMouseEvent *gebeurtenis) {
    const QPoint punt = gebeurtenis->position().toPoint();
    const QString anker = ankerOp(punt);
    viewport()->setCursor(anker.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Moving within one anchor emits nothing. Going straight from anchor A to B emits ankerBuiten
    // and then ankerBinnen for B, which keeps the two signals paired. m_anker is updated before
    // either is emitted.
    if (anker != m_anker) {
        const bool wasOpAnker = !m_anker.isEmpty();
        m_anker = anker;
        if (wasOpAnker)
            emit ankerBuiten();
        if (!anker.isEmpty()) {
            const QModelIndex index = indexAt(punt);
            emit ankerBinnen(index.column(), index.row(), anker, gebeurtenis->globalPosition().toPoint());
        }
    }
    QTableView::mouseMoveEvent(gebeurtenis);
}

void ClsHtmlGrid::zetVinkkolom(int kolom, int vanafRij) {
    m_vinkkolom = kolom;
    m_vinkVanaf = vanafRij;
    viewport()->update();
}

// With boxes from row 1, row 0 gives -1 even in the box column, so a caption row has none.
int ClsHtmlGrid::vinkstaat(int kolom, int rij) const {
    if (kolom != m_vinkkolom || rij < m_vinkVanaf || rij >= aantalRijen())
        return -1;
    return isAangevinkt(rij) ? 1 : 0;
}

void ClsHtmlGrid::zetAangevinkt(int rij, bool aan) {
    // Ticking a row that can have no box falls through to the removal, so it adds nothing to the
    // count. No signal is emitted here; vinkGeklikt comes only from a click.
    if (aan && rij >= m_vinkVanaf && rij < aantalRijen())
        m_aangevinkt.insert(rij);
    else
        m_aangevinkt.remove(rij);
    viewport()->update();
}

bool ClsHtmlGrid::viewportEvent(QEvent *gebeurtenis) {
    // Outside the viewport no more mouse moves arrive, so leaving it while on an anchor must close
    // the pair here.
    if (gebeurtenis->type() == QEvent::Leave && !m_anker.isEmpty()) {
        m_anker.clear();
        emit ankerBuiten();
    }
    return QTableView::viewportEvent(gebeurtenis);
}

void ClsHtmlGrid::mouseReleaseEvent(QMouseEvent *gebeurtenis) {
    const QPoint punt = gebeurtenis->position().toPoint();
    const QModelIndex index = indexAt(punt);
    QTableView::mouseReleaseEvent(gebeurtenis);
    // A click counts only when pressed and released with the left button on the same cell;
    // dragging to another cell toggles and opens nothing.
    if (gebeurtenis->button() != Qt::LeftButton || !index.isValid() || index != m_ingedrukt)
        return;
    if (m_vinkbaar && vinkstaat(index.column(), index.row()) >= 0) {
        // The box changes before the signal, so a slot reads the new state. The return keeps an
        // anchor in a box cell from firing too; while boxes are not changeable, the click does
        // reach the anchor.
        zetAangevinkt(index.row(), !isAangevinkt(index.row()));
        emit vinkGeklikt(index.row(), gebeurtenis->modifiers());
        return;
    }
    const QString href = ankerOp(punt);
    if (!href.isEmpty())
        emit ankerGeklikt(index.column(), index.row(), href);
}

void ClsHtmlGrid::changeEvent(QEvent *gebeurtenis) {
    // Cached cells were laid out in the old font and would keep showing it.
    if (gebeurtenis->type() == QEvent::FontChange)
        ververs();
    QTableView::changeEvent(gebeurtenis);
}
