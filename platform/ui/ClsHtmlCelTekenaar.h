// Paints the cells of ClsHtmlGrid from their laid-out markup.
#pragma once

#include <QList>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTextDocument>

class ClsHtmlGrid;

// A cell's document: <IMG src="idx:N"> takes picture N of the grid's image list.
class ClsCelDocument : public QTextDocument {
public:
    // With a width the text wraps within it (between words only); without, a cell is
    // one line unless it says <br>.
    ClsCelDocument(const QList<QPixmap> *afbeeldingen, const QFont &lettertype, const QString &celtekst,
                   qreal terugloopBreedte = -1);
    // The room around the text, on every side.
    static constexpr qreal kMarge = 1;

protected:
    QVariant loadResource(int soort, const QUrl &naam) override;

private:
    const QList<QPixmap> *m_afbeeldingen;
};

class ClsHtmlCelTekenaar : public QStyledItemDelegate {
public:
    explicit ClsHtmlCelTekenaar(ClsHtmlGrid *grid);

    void paint(QPainter *schilder, const QStyleOptionViewItem &optie,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &optie, const QModelIndex &index) const override;

    // True for a cell text that its document would show as it stands, on one line, all in the
    // font: letters, digits and punctuation of Latin-1 (no markup or entity characters), with
    // single spaces between words. Such a cell is drawn without a document.
    static bool isPlatteTekst(const QString &tekst, const QFont &lettertype);

private:
    ClsHtmlGrid *m_grid;
};
