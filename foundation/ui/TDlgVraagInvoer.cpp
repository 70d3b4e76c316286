// The text question: refuses an empty answer.
#include "foundation/ui/TDlgVraagInvoer.h"

#include "foundation/Vragen.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

// Asks for one line of text and does not accept OK while the field is empty. The caller constructs
// the dialog, runs ShowModal and reads antwoord after OK; the field keeps its text until the
// dialog is destroyed. An OK click sets the modal result through its coupling, and butOKClick
// takes that result back when there is no answer.
TDlgVraagInvoer::TDlgVraagInvoer(QWidget *eigenaar, const QString &titel, const QString &vraag,
                                 bool alleenCijfers)
    : ClsVensterbasis(eigenaar) {
    setObjectName("DlgVraagInvoer");
    setRandstijl(eRandstijl::Dialoog);
    setAltijdBovenaan(true);
    setClientGrootte(387, 142);
    setWindowTitle("Vraag");

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 369, 81);

    Vraag = new QLabel(this);
    Vraag->setObjectName("Vraag");
    QFont vet = Vraag->font();
    vet.setBold(true);
    Vraag->setFont(vet);
    Vraag->setGeometry(16, 20, 353, 17);

    Antwoord = new QLineEdit(this);
    Antwoord->setObjectName("Antwoord");
    Antwoord->setGeometry(16, 48, 353, 21);
    if (alleenCijfers)
        Antwoord->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), Antwoord));

    butOK = new QPushButton("OK", this);
    butOK->setObjectName("butOK");
    butOK->setGeometry(220, 103, 75, 25);
    butCancel = new QPushButton("Annuleer", this);
    butCancel->setObjectName("butCancel");
    butCancel->setGeometry(301, 103, 75, 25);
    koppelModaalResultaat(butOK, nsModaal::OK);
    koppelModaalResultaat(butCancel, nsModaal::Annuleer);
    connect(butOK, &QPushButton::clicked, this, &TDlgVraagInvoer::butOKClick);
    setStandaardKnop(butOK);
    setAnnuleerKnop(butCancel);

    opbouwGereed();
    setWindowTitle(titel);
    Vraag->setText(vraag);
}

QString TDlgVraagInvoer::antwoord() const {
    return Antwoord->text();
}

void TDlgVraagInvoer::FormShow() {
    // Centres on the owner's frame: around a centre of (800, 500) a dialog of 387 by 142 goes to
    // (607, 429). Without an owner the place is left as it is.
    if (QWidget *eigenaar = parentWidget())
        move(eigenaar->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    Antwoord->setFocus();
}

void TDlgVraagInvoer::butOKClick() {
    // Only a wholly empty text is refused; a single space counts as an answer.
    if (!Antwoord->text().isEmpty())
        return;
    toonFout("Geen antwoord ingevoerd");
    setModalResult(nsModaal::Geen);
}
