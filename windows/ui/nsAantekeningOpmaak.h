// The look of the notes window: the pictures of its tool buttons and of its nodes, and the colours
// of a selected node.
#pragma once

#include <QColor>
#include <QIcon>

class QAbstractItemView;

namespace nsAantekeningOpmaak {
// A selected node: the background of an active title bar with the title bar's text colour, also
// while the window is not active.
inline const QColor selectieAchtergrond{153, 180, 209};
inline const QColor selectieTekst{0, 0, 0};
void zetSelectiekleuren(QAbstractItemView *boom);

// A node's picture: image 0 when not selected, image 1 when selected.
QIcon knoopIcoon();
// The picture of a tool button by its object name (ButPrint, ButTekstToevoegen, ...); none for others.
QIcon knopIcoon(const QString &knop);
} // namespace nsAantekeningOpmaak
