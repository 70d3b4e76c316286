// The page layout helper.
#include "settings/ui/ClsPaginabouwer.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Passing pagina to the layout installs it on the page, which therefore must not have a layout
// yet; Qt then owns and deletes it.
ClsPaginabouwer::ClsPaginabouwer(QWidget *pagina) : m_pagina(pagina), m_rooster(new QGridLayout(pagina)) {
    m_rooster->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_rooster->setVerticalSpacing(2);
}

void ClsPaginabouwer::kolom(int k) {
    // Each page column takes two grid columns, label and control: k = 2 gives grid columns 4 and
    // 5.
    m_kolom = k * 2;
    m_rij = 0;
}

void ClsPaginabouwer::voegToe(QWidget *besturing) {
    m_rooster->addWidget(besturing, m_rij++, m_kolom, 1, 2);
}

QLabel *ClsPaginabouwer::kop(const QString &tekst) {
    auto *kop = new QLabel(tekst, m_pagina);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    voegToe(kop);
    return kop;
}

QLabel *ClsPaginabouwer::label(const QString &naam, const QString &tekst) {
    auto *label = new QLabel(tekst, m_pagina);
    label->setObjectName(naam);
    voegToe(label);
    return label;
}

QCheckBox *ClsPaginabouwer::vink(const QString &naam, const QString &tekst) {
    auto *box = new QCheckBox(tekst, m_pagina);
    box->setObjectName(naam);
    voegToe(box);
    return box;
}

void ClsPaginabouwer::groep() {
    m_groep = new QWidget(m_pagina);
    auto *lijst = new QVBoxLayout(m_groep);
    lijst->setContentsMargins(0, 0, 0, 0);
    lijst->setSpacing(2);
    // The group takes its one row now; radio buttons added later make that row taller instead of
    // using new ones.
    voegToe(m_groep);
}

QRadioButton *ClsPaginabouwer::radio(const QString &naam, const QString &tekst) {
    // Call groep() first: m_groep is null until then. Qt makes radio buttons with the same parent
    // exclude each other.
    auto *knop = new QRadioButton(tekst, m_groep);
    knop->setObjectName(naam);
    m_groep->layout()->addWidget(knop);
    return knop;
}

QLineEdit *ClsPaginabouwer::veld(const QString &naam, const QString &tekst, int maxLengte) {
    QLineEdit *veld = plaats(new QLineEdit(m_pagina), naam, tekst);
    if (maxLengte > 0)
        veld->setMaxLength(maxLengte);
    return veld;
}

QPushButton *ClsPaginabouwer::knop(const QString &naam, const QString &tekst) {
    auto *knop = new QPushButton(tekst, m_pagina);
    knop->setObjectName(naam);
    // In a dialog, push buttons are auto-default, so Enter in an edit could press this one.
    knop->setAutoDefault(false);
    m_rooster->addWidget(knop, m_rij++, m_kolom, 1, 1);
    return knop;
}

QLineEdit *ClsPaginabouwer::veldMetKnop(const QString &veldnaam, const QString &tekst,
                                        const QString &knopnaam) {
    // Takes two rows: with m_rij at 3 the label lands on 3, the edit with its button on 4, and the
    // next control on 5.
    voegToe(new QLabel(tekst, m_pagina));
    auto *rij = new QWidget(m_pagina);
    auto *indeling = new QHBoxLayout(rij);
    indeling->setContentsMargins(0, 0, 0, 0);
    auto *veld = new QLineEdit(rij);
    veld->setObjectName(veldnaam);
    veld->setMinimumWidth(380);
    auto *knop = new QPushButton(QStringLiteral("..."), rij);
    // Only the edit is returned; the button has to be found by this name.
    knop->setObjectName(knopnaam);
    knop->setAutoDefault(false);
    knop->setFixedWidth(28);
    indeling->addWidget(veld);
    indeling->addWidget(knop);
    voegToe(rij);
    return veld;
}
