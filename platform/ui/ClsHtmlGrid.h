// The grid of every list of the program: cells of mini-HTML, rendered as QTextDocument renders them.
#pragma once

#include "platform/ui/ClsHtmlGridModel.h"
#include "platform/ui/ClsLichteCel.h"

#include <QCache>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QTableView>
#include <QTextLayout>

#include <vector>

class QTextEdit;
class ClsCelDocument;

class QTextDocument;
class QTextLayout;

// Cells hold the grids' markup (<b>, <i>, <u>, <FONT color bgcolor size>, <IMG src="idx:N"> from the
// grid's image list, <a href>, &nbsp;; see nsMiniHtml). Only visible cells are laid out: with a
// source set, the grid asks for a cell's markup when the cell comes into view, and keeps the laid-out
// cell until ververs() or a change of that cell, so long lists scroll without work per hidden row.
// Clicking an anchor emits ankerGeklikt with the anchor's href.
class ClsHtmlGrid : public QTableView {
    Q_OBJECT
public:
    explicit ClsHtmlGrid(QWidget *ouder = nullptr);
    ~ClsHtmlGrid() override;

    void zetAfmetingen(int kolommen, int rijen);
    int aantalKolommen() const { return m_model->aantalKolommen(); }
    int aantalRijen() const { return m_model->aantalRijen(); }

    void zetCel(int kolom, int rij, const QString &html);
    QString cel(int kolom, int rij) const { return m_model->cel(kolom, rij); }
    // Large lists: the markup comes from the source, for the cells shown. Replaces held cells.
    void zetBron(ClsHtmlGridModel::CelBron bron);
    // Lays out the shown cells again (asking the source again); call after the data changed.
    void ververs();

    void zetCelGetal(int kolom, int rij, int waarde) { m_model->zetCelGetal(kolom, rij, waarde); }
    int celGetal(int kolom, int rij) const { return m_model->celGetal(kolom, rij); }
    void zetKoptekst(int kolom, const QString &tekst) { m_model->zetKoptekst(kolom, tekst); }
    // Captions with cell markup, drawn by a ClsHtmlKop that this installs (once) and returns; the
    // source is asked when a caption is drawn, koppenVervers draws them again.
    class ClsHtmlKop *zetKopBron(std::function<QString(int kolom)> bron);
    void koppenVervers() { m_model->koppenGewijzigd(); }

    // The image list that <IMG src="idx:N"> takes picture N from.
    void zetAfbeeldingen(const QList<QPixmap> &afbeeldingen);
    const QList<QPixmap> &afbeeldingen() const { return m_afbeeldingen; }

    void zetStandaardRijhoogte(int hoogte);
    void zetRijhoogte(int rij, int hoogte);
    // Every row's height at once (row i gets hoogtes[i]): the most frequent height becomes the
    // default, so only the other rows are sized one by one; for long lists, where sizing each of
    // tens of thousands of rows costs more than the rest of the fill.
    void zetRijhoogtes(const std::vector<int> &hoogtes);
    int rijhoogte(int rij) const { return rowHeight(rij); }
    // The height the row's own texts take at their columns' widths (one line for a row of one-line
    // texts): a column of no width and a cell's viewer (which scrolls a long text) add nothing.
    int sizeHintForRow(int rij) const override;
    void zetKolombreedte(int kolom, int breedte) { setColumnWidth(kolom, breedte); }
    // Joins a block of cells into one that shows the markup of its top-left cell; splits undoes it
    // at that cell (nothing for a cell that is not joined).
    void voegSamen(int kolom, int rij, int kolommen, int rijen) { setSpan(rij, kolom, rijen, kolommen); }
    void splits(int kolom, int rij);

    // A scroll bar inside one cell: a read-only viewer of the cell's markup laid over it, kept until
    // it is removed, the cell is written again or the grid's size changes.
    bool heeftCelSchuifbalk(int kolom, int rij) const;
    void voegCelSchuifbalkToe(int kolom, int rij);
    void verwijderCelSchuifbalk(int kolom, int rij);

    // Makes the row current (in the current column, else column 0) without emitting celGekozen.
    void maakRijHuidig(int rij);
    // While off, celGekozen is not emitted. Returns the previous state.
    bool zetSelectieMeldingen(bool aan);

    // The href of the anchor under a point of the viewport, or empty.
    QString ankerOp(const QPoint &punt);
    // An anchor that is a number (a person's record id in the person cells) as that number; 0 otherwise.
    static quint32 ankerAlsGetal(const QString &anker);
    // Page Up, Page Down, End, Home, Up and Down: the keys after whose release the person lists
    // follow their new row in the main window.
    static bool isRijtoets(int toets);
    // The width a cell needs to show its content whole on its lines; 0 for no cell.
    int celBreedte(int kolom, int rij);
    // The laid-out cell (owned by the grid, valid until the next layout work).
    QTextDocument *celDocument(int kolom, int rij);
    // Where the laid-out cell's top-left corner lies within the cell's rectangle.
    QPointF celOorsprong(const QRect &celRechthoek, const QTextDocument &document) const;

    // A cell as it is painted: text without markup (ClsHtmlCelTekenaar::isPlatteTekst), bare or in
    // one FONT colour tag, is drawn from its own laid-out line; one line of the lists' common markup
    // (ClsLichteCel) from its runs; neither needs a document. Anything else is drawn from its
    // laid-out document. All null: no cell.
    struct OpgemaakteCel {
        const QTextLayout *platteTekst = nullptr;
        QTextDocument *document = nullptr;
        QColor kleur; // the colour of a plain text in one FONT colour tag; invalid: the palette's
        const ClsLichteCel *licht = nullptr;
    };
    OpgemaakteCel opgemaakteCel(int kolom, int rij);
    // Where a plain cell's line is drawn in its cell: where its document would put it.
    QPointF platteTekstOorsprong(const QRect &celRechthoek);
    // Where a cell drawn from its runs has the top-left corner its document would have.
    QPointF lichteCelOorsprong(const QRect &celRechthoek, const ClsLichteCel &cel) const;
    // Off: every cell is painted from its document, the reference that drawing directly equals.
    void zetPlatteTekstDirect(bool aan);
    // On: a cell's text wraps within its column (or its joined columns), so that a row sized to its
    // contents (QTableView::resizeRowToContents) shows it whole; for grids of a few tall rows.
    void zetTerugloop(bool aan);
    // The lines that markup takes in the cell as the grid lays it out (wrapped within its column
    // when the grid wraps), for a row height of so many lines.
    int regelsInCel(int kolom, int rij, const QString &html) const;
    // Row 0 holds the captions: they are drawn in the header, where the columns can be sized, and
    // the row itself stays out of sight (no second caption line above the rows, nor one that
    // scrolls away).
    void toonKoprijInKop();

    // A column of check boxes, one in every row from `vanafRij`: the grid draws them and a left click
    // toggles one while the boxes are changeable, then emits vinkGeklikt. The boxes' states are the
    // grid's own; rows beyond the row count are forgotten.
    void zetVinkkolom(int kolom, int vanafRij);
    void zetVinkbaar(bool aan) { m_vinkbaar = aan; }
    bool isVinkbaar() const { return m_vinkbaar; }
    // -1: the cell has no box; else 0 or 1.
    int vinkstaat(int kolom, int rij) const;
    bool isAangevinkt(int rij) const { return m_aangevinkt.contains(rij); }
    void zetAangevinkt(int rij, bool aan);
    int aantalAangevinkt() const { return int(m_aangevinkt.size()); }

signals:
    // A box toggled by the user; the keys held at the click.
    void vinkGeklikt(int rij, Qt::KeyboardModifiers toetsen);
    void ankerGeklikt(int kolom, int rij, const QString &href);
    // The mouse came onto an anchor (at that screen position), and left it again: every ankerBinnen
    // is followed by one ankerBuiten before the next, also when the mouse leaves the grid.
    void ankerBinnen(int kolom, int rij, const QString &href, const QPoint &globaal);
    void ankerBuiten();
    // The user made another cell current (a click or a key).
    void celGekozen(int kolom, int rij);

protected:
    void mousePressEvent(QMouseEvent *gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent *gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent *gebeurtenis) override;
    bool viewportEvent(QEvent *gebeurtenis) override;
    // A new font lays every cell out again.
    void changeEvent(QEvent *gebeurtenis) override;

private:
    void vergeetCel(int kolom, int rij);
    void wisOpgemaakt();
    QPointF oorsprong(const QRect &celRechthoek, qreal hoogte) const;
    // Where one line of plain text in the grid's font lies in its document, taken from one laid out.
    struct PlatteMaat {
        QFont lettertype;
        QPointF blok;      // the position of the text's block within the document
        QPointF regel;     // the position of its line within the block
        qreal hoogte = -1; // the document's height
    };
    const PlatteMaat &platteMaat();
    // A line drawn without a document, in its own colour when the cell gave one.
    struct PlatteRegel {
        QTextLayout opmaak;
        QColor kleur;
    };
    PlatteRegel *maakPlatteRegel(const QString &tekst, const QColor &kleur);
    // The cell as a plain line, or null when it needs its document.
    PlatteRegel *alsPlatteRegel(const QString &tekst);

    ClsHtmlGridModel *m_model;
    QList<QPixmap> m_afbeeldingen;
    QCache<quint64, QTextDocument> m_opgemaakt;
    QCache<quint64, PlatteRegel> m_plat;   // cells drawn without a document
    QCache<quint64, ClsLichteCel> m_licht; // cells drawn from their runs
    ClsLichteCel::Gedeeld m_lichtGedeeld;  // the short runs they share
    PlatteMaat m_platteMaat;
    bool m_platDirect = true;
    bool m_terugloop = false;
    // The width a cell's text wraps within (the cell's columns, less the room before the text),
    // or -1 when cells do not wrap.
    qreal terugloopBreedte(int kolom, int rij) const;
    ClsCelDocument *maakDocument(int kolom, int rij, const QString &tekst);
    QModelIndex m_ingedrukt;
    QString m_anker; // the anchor the mouse is over
    bool m_meldingen = true;
    bool m_stil = false;
    int m_vinkkolom = -1;
    int m_vinkVanaf = 1;
    bool m_vinkbaar = true;
    QSet<int> m_aangevinkt;
    QSet<quint64> m_schuifbalken; // cells with a viewer, so that writing other cells looks nothing up
    // Viewers taken off their cells, hidden, for the next cells that get one: a refill of the grid
    // takes every viewer off and lays new ones over the same cells.
    QList<QTextEdit *> m_reserveViewers;
    QTextEdit *neemReserveViewer(const QString &tekst);
};
