// The edit menu of a log memo.
#include "foundation/ui/nsMemoBewerkmenu.h"

#include <QMenu>
#include <QPlainTextEdit>

// Builds a popup menu whose actions work directly on the memo, and makes it replace the memo's own
// context menu. The menu belongs to eigenaar, while the connections to the memo's slots end with
// the memo.
QMenu *nsMemoBewerkmenu::maak(QWidget *eigenaar, QPlainTextEdit *memo) {
    auto *menu = new QMenu(eigenaar);
    menu->setObjectName("EditMenu");
    auto item = [menu, memo](const char *naam, const char *tekst, QKeySequence toets, void (QPlainTextEdit::*doe)()) {
        QAction *actie = menu->addAction(tekst);
        actie->setObjectName(naam);
        actie->setShortcut(toets);
        actie->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The shortcut works where its action has been added, so the memo needs it too: the keys
        // then act while the memo has the focus and the menu is closed.
        memo->addAction(actie);
        QObject::connect(actie, &QAction::triggered, memo, doe);
    };
    item("MitKnippen", "Knippen", QKeySequence(Qt::CTRL | Qt::Key_X), &QPlainTextEdit::cut);
    item("MitKopieren", "Kopiëren", QKeySequence(Qt::CTRL | Qt::Key_C), &QPlainTextEdit::copy);
    item("MitPlakken", "Plakken", QKeySequence(Qt::CTRL | Qt::Key_V), &QPlainTextEdit::paste);
    QAction *verwijderen = menu->addAction("Verwijderen");
    verwijderen->setObjectName("MitVerwijderen");
    // textCursor() gives a copy, but it edits the same document; without a selection nothing
    // happens.
    QObject::connect(verwijderen, &QAction::triggered, memo, [memo] { memo->textCursor().removeSelectedText(); });
    menu->addSeparator()->setObjectName("N1");
    item("MitSelecteren", "Alles selecteren", QKeySequence(Qt::CTRL | Qt::Key_A), &QPlainTextEdit::selectAll);
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(memo, &QPlainTextEdit::customContextMenuRequested, menu,
                     [menu, memo](const QPoint &punt) { menu->popup(memo->viewport()->mapToGlobal(punt)); });
    return menu;
}
