/*
 * Builds a search and replace box that does no searching itself: three buttons are wired straight
 * to the signals zoek, vervang and allesVervangen, and whoever listens reads the public text
 * fields and hoofdlettergevoelig. One object can be shown again and again, since Sluit only hides
 * it and toon sets it up afresh for searching alone or for replacing too.
 */
#include "reports/ui/TDlgZoekVervang.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TDlgZoekVervang::TDlgZoekVervang(QWidget *ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("DlgZoekVervang"));
    Zoektekst = new QLineEdit(this);
    Zoektekst->setObjectName(QStringLiteral("Zoektekst"));
    Vervangtekst = new QLineEdit(this);
    Vervangtekst->setObjectName(QStringLiteral("Vervangtekst"));
    chkHoofdletters = new QCheckBox(QStringLiteral("Hoofdlettergevoelig"), this);
    chkHoofdletters->setObjectName(QStringLiteral("chkHoofdletters"));
    const auto knop = [this](const char *naam, const char *tekst) {
        auto *k = new QPushButton(QString::fromUtf8(tekst), this);
        k->setObjectName(QString::fromUtf8(naam));
        // QPushButton turns autoDefault on inside a dialog, and Enter would then press the button
        // that has the focus. With it off, Enter goes to butZoek, the one default.
        k->setAutoDefault(false);
        return k;
    };
    butZoek = knop("butZoek", "Zoek volgende");
    butZoek->setDefault(true);
    butVervang = knop("butVervang", "Vervang");
    butAllesVervangen = knop("butAllesVervangen", "Alles vervangen");
    butSluit = knop("butSluit", "Sluit");
    connect(butZoek, &QPushButton::clicked, this, &TDlgZoekVervang::zoek);
    connect(butVervang, &QPushButton::clicked, this, &TDlgZoekVervang::vervang);
    connect(butAllesVervangen, &QPushButton::clicked, this, &TDlgZoekVervang::allesVervangen);
    connect(butSluit, &QPushButton::clicked, this, &QDialog::hide);
    auto *velden = new QFormLayout;
    velden->addRow(QStringLiteral("Zoek naar:"), Zoektekst);
    velden->addRow(QStringLiteral("Vervang door:"), Vervangtekst);
    velden->addRow(chkHoofdletters);
    auto *knoppen = new QHBoxLayout;
    for (QPushButton *k : {butZoek, butVervang, butAllesVervangen, butSluit})
        knoppen->addWidget(k);
    auto *layout = new QVBoxLayout(this);
    // The form must stay the first item of the layout: toon fetches it with itemAt(0).
    layout->addLayout(velden);
    layout->addLayout(knoppen);
}

void TDlgZoekVervang::toon(bool vervangen, const QString &zoektekst) {
    setWindowTitle(vervangen ? QStringLiteral("Vervang") : QStringLiteral("Zoek"));
    // An empty text leaves the previous search in the field.
    if (!zoektekst.isEmpty())
        Zoektekst->setText(zoektekst);
    butVervang->setVisible(vervangen);
    butAllesVervangen->setVisible(vervangen);
    // Hiding the row takes its label along, which hiding the field alone would not.
    if (auto *f = qobject_cast<QFormLayout *>(layout()->itemAt(0)->layout()))
        f->setRowVisible(Vervangtekst, vervangen);
    show();
    raise();
    Zoektekst->selectAll();
    Zoektekst->setFocus();
}

bool TDlgZoekVervang::hoofdlettergevoelig() const {
    return chkHoofdletters->isChecked();
}
