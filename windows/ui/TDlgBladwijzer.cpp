// The bookmark dialog.
#include "windows/ui/TDlgBladwijzer.h"

#include "foundation/ui/Kleurfuncties.h"
#include "windows/ClsKalenderPersoon.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Edits a working copy of one bookmark. The caller passes its record to toonBladwijzer, runs the
// dialog and then asks leesBladwijzer for a new record built from the controls. The colour has no
// control that stores it: it lives in the field kleur, and tekenKleur must follow each change to
// make it visible on the button.
TDlgBladwijzer::TDlgBladwijzer(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgBladwijzer"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(487, 129);
    setWindowTitle(QStringLiteral("Bladwijzer"));

    Label1 = new QLabel(QStringLiteral("Beschrijving"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 16, 100, 17);
    EdtBeschrijving = new QLineEdit(this);
    EdtBeschrijving->setObjectName(QStringLiteral("EdtBeschrijving"));
    EdtBeschrijving->setGeometry(16, 36, 400, 23);
    ButColor = new QPushButton(QStringLiteral("kleur"), this);
    ButColor->setObjectName(QStringLiteral("ButColor"));
    ButColor->setFlat(true);
    ButColor->setGeometry(424, 36, 50, 23);
    ChkNietVerwijderen = new QCheckBox(QStringLiteral("Niet verwijderen"), this);
    ChkNietVerwijderen->setObjectName(QStringLiteral("ChkNietVerwijderen"));
    ChkNietVerwijderen->setGeometry(16, 68, 200, 19);
    ButOk = new QPushButton(QStringLiteral("OK"), this);
    ButOk->setObjectName(QStringLiteral("ButOk"));
    ButOk->setGeometry(318, 94, 75, 25);
    ButAnnuleer = new QPushButton(QStringLiteral("Annuleer"), this);
    ButAnnuleer->setObjectName(QStringLiteral("ButAnnuleer"));
    ButAnnuleer->setGeometry(399, 94, 75, 25);
    koppelModaalResultaat(ButOk, nsModaal::OK);
    koppelModaalResultaat(ButAnnuleer, nsModaal::Annuleer);
    setStandaardKnop(ButOk);
    setAnnuleerKnop(ButAnnuleer);
    ColorDialog = new QColorDialog(this);
    ColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    connect(ButColor, &QPushButton::clicked, this, &TDlgBladwijzer::ButColorClick);
    opbouwGereed();
}

void TDlgBladwijzer::toonBladwijzer(ClsBladwijzer &bladwijzer) {
    // The stored caption may be out of date for such a bookmark, so it is built anew from the
    // person. If no person is found for the id, the description of an empty ClsPersoon takes its
    // place.
    if (bladwijzer.isNaamregel) {
        const auto persoon = nsKalenderPersoon::geefPersoon(static_cast<quint32>(bladwijzer.persoonId));
        bladwijzer.tekst = nsKalenderPersoon::omschrijving(persoon.value_or(ClsPersoon{}));
    }
    EdtBeschrijving->setText(bladwijzer.tekst);
    // The colour has to be stored before tekenKleur runs, because that method reads the field and
    // takes no argument.
    kleur = bladwijzer.kleur;
    tekenKleur();
    ChkNietVerwijderen->setChecked(bladwijzer.nietVerwijderen);
}

ClsBladwijzer TDlgBladwijzer::leesBladwijzer() const {
    ClsBladwijzer uit;
    uit.persoonId = 0;
    uit.tekst = EdtBeschrijving->text();
    uit.kleur = kleur;
    uit.nietVerwijderen = ChkNietVerwijderen->isChecked();
    uit.isNaamregel = true;
    return uit;
}

void TDlgBladwijzer::FormShow() {
    zetEigenKleuren(ColorDialog);
    // Centres the dialog on its owner's frame. With the owner's centre at (500, 400) and a size of
    // 487 by 129, the corner comes at (257, 336), as the halves are rounded down. Without an owner
    // the position is left alone.
    if (QWidget *eigenaar = parentWidget())
        move(eigenaar->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TDlgBladwijzer::FormClose(eSluitActie &actie) {
    // Done at every close, whatever the result, so custom colours are kept even when the bookmark
    // edit is cancelled.
    bewaarEigenKleuren(ColorDialog);
    ClsVensterbasis::FormClose(actie);
}

void TDlgBladwijzer::ButColorClick() {
    // Opens the colour choice on the bookmark's present colour. Leaving it without accepting
    // changes neither the field nor the button.
    ColorDialog->setCurrentColor(alsKleur(kleur));
    if (ColorDialog->exec() != QDialog::Accepted)
        return;
    kleur = alsKleurwaarde(ColorDialog->selectedColor());
    tekenKleur();
}

void TDlgBladwijzer::tekenKleur() {
    // The palette is a copy, so the new colour shows only after setPalette. It colours the
    // button's caption: 0x000000FF, with red in the lowest byte, gives red letters.
    QPalette palet = ButColor->palette();
    palet.setColor(QPalette::ButtonText, alsKleur(kleur));
    ButColor->setPalette(palet);
}
