// Builds the window of a template tab dialog (pages, each a grid of framed boxes of items),
// keeps its layout while it is resized, opens the colour chooser from colour fields, reads the
// answers back after OK and frees it. Main thread only, while the report thread waits.
#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class ClsSjabloonSetContainer;
class ClsSjabloonSetDialoogTabbladen;
class ClsSjabloonSetDialoogitems;
class QGroupBox;
class QLineEdit;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;
class TFrmSjabTabbladDialoog;

class ClsSjabTabbladvenster {
public:
    struct Vak {
        QGroupBox *kader = nullptr;
        ClsSjabloonSetDialoogitems *box = nullptr; // null: no box at this place, the frame is hidden
        std::vector<QWidget *> items;             // one control per item, in item order
    };
    struct Kolom {
        QWidget *paneel = nullptr;
        std::vector<Vak> vakken; // from the top
        qint32 hoogte = 0;
    };
    struct Pagina {
        QWidget *blad = nullptr;
        std::vector<Kolom> kolommen;
    };

    // Builds the window at the font-size setting for a screen of that size; pictures are read
    // from `sjabloonmap`.
    ClsSjabTabbladvenster(QWidget *eigenaar, ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &dialoogSets,
                          const QString &naam, const QString &sjabloonmap, QSize scherm);
    ~ClsSjabTabbladvenster();

    // The whole exchange on the primary screen: true after OK.
    static bool toon(QWidget *eigenaar, ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &dialoogSets,
                     const QString &naam, const QString &sjabloonmap);

    TFrmSjabTabbladDialoog *venster() const { return m_venster.get(); }
    QTabWidget *bladen() const { return m_bladen; }
    QPushButton *okKnop() const { return m_ok; }
    QPushButton *annuleerKnop() const { return m_annuleer; }
    const std::vector<Pagina> &paginas() const { return m_paginas; }

    // Shows the window modally; after OK the answers go into the items and the window's centre
    // is remembered. The tab dialog is answered afterwards either way.
    bool toon();
    // Column panels follow their sheet, frames their column, controls their frame.
    void tabbladDialoogResize();
    // Lets the user choose the colour of a colour field.
    void kleurvakKlik(QLineEdit *veld);

private:
    void bouwPagina(qint32 p);
    // The frame's controls; t is the column's running top.
    void vulVak(Vak &vak, qint32 &t);
    void zetKleur(QLineEdit *veld, const QString &kader, const QString &label, const QString &waarde);
    void leesTerug();

    ClsSjabloonSetDialoogTabbladen &m_tab;
    ClsSjabloonSetContainer &m_sets;
    QString m_naam, m_map;
    qint32 m_letter;
    std::unique_ptr<TFrmSjabTabbladDialoog> m_venster;
    QWidget *m_boven = nullptr, *m_onder = nullptr;
    QTabWidget *m_bladen = nullptr;
    QPushButton *m_ok = nullptr, *m_annuleer = nullptr;
    QObject *m_filter = nullptr; // sheet resizes and colour-field clicks
    std::vector<Pagina> m_paginas;
};
