// The state of a popup menu as data: per item (by its object name) whether it is visible, enabled
// and ticked. The person window applies it to its menu items when the menu pops up.
#pragma once

#include <QString>
#include <initializer_list>
#include <map>

struct ClsMenuItemStaat {
    bool zichtbaar = true;
    bool ingeschakeld = true;
    bool aangevinkt = false;
};

class ClsPopupStaat {
public:
    // The item's state; an item the command never set is visible, enabled and not ticked.
    ClsMenuItemStaat &operator[](const QString &item) { return m_items[item]; }
    ClsMenuItemStaat staat(const QString &item) const {
        const auto it = m_items.find(item);
        return it == m_items.end() ? ClsMenuItemStaat{} : it->second;
    }
    const std::map<QString, ClsMenuItemStaat> &items() const { return m_items; }

    void zetZichtbaar(std::initializer_list<const char *> namen, bool aan) {
        for (const char *n : namen)
            m_items[QString::fromUtf8(n)].zichtbaar = aan;
    }
    void zetIngeschakeld(std::initializer_list<const char *> namen, bool aan) {
        for (const char *n : namen)
            m_items[QString::fromUtf8(n)].ingeschakeld = aan;
    }
    void zetAangevinkt(std::initializer_list<const char *> namen, bool aan) {
        for (const char *n : namen)
            m_items[QString::fromUtf8(n)].aangevinkt = aan;
    }
    // Ticks the item at the value's place in the list (0-based); a value outside ticks none.
    void vinkAan(std::initializer_list<const char *> namen, qint32 waarde) {
        qint32 i = 0;
        for (const char *n : namen)
            if (i++ == waarde)
                m_items[QString::fromUtf8(n)].aangevinkt = true;
    }

private:
    std::map<QString, ClsMenuItemStaat> m_items;
};
