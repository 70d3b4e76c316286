// The recent-files list of the main window: its order, the tree to reopen, and its popup entries.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace nsRecenteBestanden {
using Lijst = std::array<QString, 10>;

// Puts the name at the top: an entry equal to it (whole text, case matters) moves up, the entries
// above it shift down one place; a new name drops entry 9.
void voegToe(Lijst &lijst, const QString &naam);
// Sets [Main] Recent and writes that one value into the program settings file at once.
void zetRecentDirect(const QString &naam);

// One entry of the recent-files popup.
struct Item {
    qint32 index = 0;      // the entry's place in the list: the menu item's Tag
    QString bijschrift;    // the prefix, then the path unchanged
    bool ingeschakeld = true;
};
// What the popup needs to know about a file.
struct Bestandstoestand {
    std::function<bool(const QString &)> bestaat;
    std::function<bool(const QString &)> eldersGeopend; // another instance holds it
    std::function<bool(const QString &)> geopend;       // open here or elsewhere
};
// The popup's items from the list, up to its first empty entry; a file that is gone gets no item.
// With a tree open the walk is logged (an empty line before and after, a line per entry, and one
// for each file that is gone).
QList<Item> popupItems(const Lijst &lijst, bool stamboomOpen, const Bestandstoestand &toestand);
} // namespace nsRecenteBestanden
