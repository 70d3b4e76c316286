// The rule dialog: a text the value's reader refuses is reported and the dialog stays open.
#include "selection/ui/TDlgSelectie.h"

#include "foundation/Vragen.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "platform/EKwendelFout.h"
#include "selection/ui/TCmpSelectie.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Wraps a TCmpSelectie in a modal window and hands its rule to the caller through `regel`. Both
// constructors run bouw first; the second then loads the given rule into the editor. The editor
// receives the OK button and switches it on and off itself, while ButOKClick fetches the finished
// rule.
TDlgSelectie::TDlgSelectie(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    bouw();
}

TDlgSelectie::TDlgSelectie(QWidget *eigenaar, const ClsConditieRegel &getoond) : ClsVensterbasis(eigenaar) {
    bouw();
    regel = getoond;
    cmpSelectie->toonRegel(regel);
}

TDlgSelectie::~TDlgSelectie() {
    // Runs here because the child widgets still exist; the base classes destroy them only
    // afterwards.
    vertaalVensterTerug();
}

void TDlgSelectie::bouw() {
    setObjectName("DlgSelectie");
    setRandstijl(eRandstijl::Dialoog);
    setWindowTitle("Selectieregel");
    ClsKwendelHelp::zetHelpContext(this, 11512000);
    setClientGrootte(345, 250);

    auto *kop = new QLabel("Selecteer de personen waarvoor geldt dat:", this);
    kop->setObjectName("Label1");
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    kop->setGeometry(8, 8, 329, 17);

    auto *kader = new QFrame(this);
    kader->setObjectName("Bevel1");
    kader->setFrameShape(QFrame::Box);
    kader->setFrameShadow(QFrame::Sunken);
    kader->setGeometry(8, 30, 329, 174);
    pnlSelectie = new QWidget(kader);
    pnlSelectie->setObjectName("pnlSelectie");
    pnlSelectie->setGeometry(8, 8, 313, 158);

    ButOK = new QPushButton("OK", this);
    ButOK->setObjectName("ButOK");
    ButOK->setGeometry(181, 214, 75, 25);
    ButAnnuleer = new QPushButton("Annuleer", this);
    ButAnnuleer->setObjectName("ButAnnuleer");
    ButAnnuleer->setGeometry(262, 214, 75, 25);
    koppelModaalResultaat(ButOK, nsModaal::OK);
    koppelModaalResultaat(ButAnnuleer, nsModaal::Annuleer);
    connect(ButOK, &QPushButton::clicked, this, &TDlgSelectie::ButOKClick);
    setStandaardKnop(ButOK);
    setAnnuleerKnop(ButAnnuleer);

    // Needs ButOK to exist already, because the editor's constructor disables it.
    cmpSelectie = new TCmpSelectie(pnlSelectie, ButOK);
    cmpSelectie->setGeometry(pnlSelectie->rect());
    opbouwGereed();
}

void TDlgSelectie::FormShow() {
    if (QWidget *eigenaar = parentWidget())
        move(eigenaar->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    // No layout ties the editor to its panel, so its size is taken from the panel again at showing
    // time.
    cmpSelectie->setGeometry(pnlSelectie->rect());
    QLineEdit *waarde = cmpSelectie->TxtWaarde;
    // The value field gets the focus only for a rule with subject -980 whose field is shown and
    // enabled; otherwise the focus goes to the editor frame.
    if (regel.onderwerp == -980 && !waarde->isHidden() && waarde->isEnabled())
        waarde->setFocus();
    else
        cmpSelectie->setFocus();
}

void TDlgSelectie::ButOKClick() {
    try {
        // When geefRegel raises, `regel` is not assigned and still holds the rule from before the
        // click.
        regel = cmpSelectie->geefRegel();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
        // Withdraws the OK result tied to the button, so the user can correct the value.
        setModalResult(nsModaal::Geen);
    }
}
