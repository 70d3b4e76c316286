// Builds the window of a template dialog from its set, shows it modally, reads the answers back
// into the items and frees it. Main thread only, while the report thread waits.
#pragma once

#include <QObject>
#include <QSize>
#include <memory>
#include <vector>

class ClsSjabloonSetDialoogitems;
class QLineEdit;
class TFrmSjabDialog;

// Lets a number field take only what nsDialoogindeling::cijferToegestaan allows.
class ClsCijferfilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;
};

class ClsSjabDialoogvenster {
public:
    // Builds the window at the font-size setting for a screen of that size.
    ClsSjabDialoogvenster(QWidget *eigenaar, ClsSjabloonSetDialoogitems &dialoog, QSize scherm);
    ~ClsSjabDialoogvenster();

    // The whole exchange on the primary screen: true after OK.
    static bool toon(QWidget *eigenaar, ClsSjabloonSetDialoogitems &dialoog);

    TFrmSjabDialog *venster() const { return m_venster.get(); }
    // One control per item, in item order: the button, box or field.
    const std::vector<QWidget *> &items() const { return m_items; }
    // Shows the window modally; after OK the answers go into the items. The dialog is answered
    // afterwards either way. A kind without controls is not shown and is not confirmed.
    bool toon();

private:
    void leesTerug();

    ClsSjabloonSetDialoogitems &m_dialoog;
    std::unique_ptr<TFrmSjabDialog> m_venster;
    std::vector<QWidget *> m_items;
    bool m_toonbaar = false;
};
