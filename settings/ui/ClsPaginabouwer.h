// Lays out one page of the settings dialog: columns of bold headings, check boxes, radio groups,
// labelled edits and buttons, each named after its control.
#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class ClsPaginabouwer {
public:
    explicit ClsPaginabouwer(QWidget *pagina);

    // Starts column k (0, 1, 2) at its top.
    void kolom(int k);
    QLabel *kop(const QString &tekst);
    QLabel *label(const QString &naam, const QString &tekst);
    QCheckBox *vink(const QString &naam, const QString &tekst);
    // Radio buttons share the parent of the group started last: one group each.
    void groep();
    QRadioButton *radio(const QString &naam, const QString &tekst);
    // A label and its edit on one row; maxLengte 0 is no limit.
    QLineEdit *veld(const QString &naam, const QString &tekst, int maxLengte = 0);
    QPushButton *knop(const QString &naam, const QString &tekst);
    // A heading label, then on the row below an edit with a small "..." button after it.
    QLineEdit *veldMetKnop(const QString &veldnaam, const QString &tekst, const QString &knopnaam);
    // Any control on a row of its own, with an optional label before it.
    template <class T> T *plaats(T *besturing, const QString &naam, const QString &tekst = {}) {
        besturing->setObjectName(naam);
        if (!tekst.isEmpty())
            m_rooster->addWidget(new QLabel(tekst, m_pagina), m_rij, m_kolom);
        m_rooster->addWidget(besturing, m_rij++, m_kolom + 1);
        return besturing;
    }
    // A larger control that spans `rijen` rows of its column, so that it stretches no row of the others.
    void blok(QWidget *besturing, const QString &naam, int rijen) {
        besturing->setObjectName(naam);
        m_rooster->addWidget(besturing, m_rij, m_kolom, rijen, 2, Qt::AlignTop | Qt::AlignLeft);
        m_rij += rijen;
    }
    QWidget *pagina() const { return m_pagina; }

private:
    void voegToe(QWidget *besturing);

    QWidget *m_pagina;
    QGridLayout *m_rooster;
    QWidget *m_groep = nullptr;
    int m_kolom = 0;
    int m_rij = 0;
};
