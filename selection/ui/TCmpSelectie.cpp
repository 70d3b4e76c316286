// The rule editor's frame over the editor state.
#include "selection/ui/TCmpSelectie.h"

#include "foundation/ui/nsStyle.h"
#include "foundation/ui/nsVensterVertaling.h"
#include "selection/ClsSelectieRegel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// Lets the user build one selection rule in steps: the subject determines the field list, the
// field determines the operator list, and the editor object holds the choices. toonRegel loads a
// rule into the controls, the change handlers pass combo picks to the editor, and both end in
// werkBij, which asks the editor what to show and whether OK may be used. geefRegel turns the
// controls back into a rule. The combo handlers hang on `activated`, which fires only for picks by
// the user, so filling the lists from code does not start them.
TCmpSelectie::TCmpSelectie(QWidget *eigenaar, QPushButton *okKnop) : QFrame(eigenaar), okKnop(okKnop) {
    setObjectName("CmpSelectie");
    CmbParent = new QComboBox(this);
    CmbParent->setObjectName("CmbParent");
    CmbToken = new QComboBox(this);
    CmbToken->setObjectName("CmbToken");
    CmbConditie = new QComboBox(this);
    CmbConditie->setObjectName("CmbConditie");
    TxtWaarde = new QLineEdit(this);
    TxtWaarde->setObjectName("TxtWaarde");
    TxtWaarde->setMaxLength(63);
    ChkCase = new QCheckBox("Hoofdlettergevoelig", this);
    ChkCase->setObjectName("ChkCase");
    ChkWord = new QCheckBox("Hele woorden", this);
    ChkWord->setObjectName("ChkWord");
    ChkCombineer = new QCheckBox("Gezamenlijk criterium binnen hetzelfde onderwerp", this);
    ChkCombineer->setObjectName("ChkCombineer");

    nsStyle::pasLettergrootteToe(this);
    schikBesturingselementen();
    if (okKnop)
        okKnop->setEnabled(false);
    CmbParent->addItems(ClsSelectieRegel::instantie().namenPerLijst.at(3));
    CmbParent->setCurrentIndex(-1);

    connect(CmbParent, &QComboBox::activated, this, &TCmpSelectie::CmbParentChange);
    connect(CmbToken, &QComboBox::activated, this, &TCmpSelectie::CmbTokenChange);
    connect(CmbConditie, &QComboBox::activated, this, &TCmpSelectie::CmbConditieChange);
    connect(TxtWaarde, &QLineEdit::textChanged, this, &TCmpSelectie::TxtWaardeChange);
}

void TCmpSelectie::vulLijst(QComboBox *lijst, qint32 lijstId, qint32 keuze) {
    // Refilling can make the combo box select an entry by itself; blocking its signals hides that
    // passing choice from listeners. An id without a list leaves the box empty, and a `keuze` of
    // -1 leaves a filled box without a choice.
    const QSignalBlocker stil(lijst);
    lijst->clear();
    const auto &namen = ClsSelectieRegel::instantie().namenPerLijst;
    if (const auto gevonden = namen.find(lijstId); gevonden != namen.end())
        lijst->addItems(gevonden->second);
    lijst->setCurrentIndex(keuze);
}

void TCmpSelectie::toonRegel(const ClsConditieRegel &getoond) {
    const RegelInvoer invoer = editor.toonRegel(getoond);
    nsVensterVertaling::vertaalVensterTerug(this);
    {
        // Unblocked, setText would run TxtWaardeChange, and so werkBij, while the other controls
        // still show the previous rule.
        const QSignalBlocker stil(TxtWaarde);
        TxtWaarde->setText(invoer.waarde);
    }
    ChkCase->setChecked(invoer.hoofdlettergevoelig);
    ChkWord->setChecked(invoer.heleWoorden);
    ChkCombineer->setChecked(invoer.gezamenlijk);
    CmbParent->setCurrentIndex(editor.positieOnderwerp());
    // The editor must have taken the rule before this point, because its subject and field supply
    // the ids of the two lists.
    vulLijst(CmbToken, editor.onderwerp.type, editor.positieToken());
    vulLijst(CmbConditie, editor.token.type, editor.positieConditie());
    werkBij();
}

ClsConditieRegel TCmpSelectie::geefRegel() {
    RegelInvoer invoer;
    invoer.waarde = TxtWaarde->text();
    invoer.hoofdlettergevoelig = ChkCase->isChecked();
    invoer.heleWoorden = ChkWord->isChecked();
    invoer.gezamenlijk = ChkCombineer->isChecked();
    // If the editor raises on the typed value, the assignment does not happen and `regel` keeps
    // its previous rule.
    regel = editor.geefRegel(invoer);
    return regel;
}

void TCmpSelectie::werkBij() {
    const RegelZicht zicht = editor.zicht(!TxtWaarde->text().isEmpty());
    if (okKnop)
        okKnop->setEnabled(zicht.okAan);
    TxtWaarde->setVisible(zicht.waardeZichtbaar);
    ChkCase->setVisible(zicht.hoofdletters);
    ChkWord->setVisible(zicht.heleWoorden);
    ChkCombineer->setVisible(zicht.combineer);
    nsVensterVertaling::vertaalComponent(this);
    // Comes after the setVisible calls, because the layout closes the gaps of the hidden check
    // boxes.
    schikBesturingselementen();
}

// Stacks the controls by hand. At scale 1 the four rows start at 0, 21, 42 and 63 and the check
// boxes at 94, 116 and 138; with the first two boxes hidden, the third moves up to 94. The value
// row keeps its space even when hidden.
void TCmpSelectie::schikBesturingselementen() {
    const double s = nsStyle::schaalFactor();
    const qint32 breedte = width();
    const qint32 rij = qint32(21 * s);
    qint32 boven = 0;
    for (QWidget *control : {static_cast<QWidget *>(CmbParent), static_cast<QWidget *>(CmbToken),
                             static_cast<QWidget *>(CmbConditie), static_cast<QWidget *>(TxtWaarde)}) {
        control->setGeometry(0, boven, breedte, rij);
        boven += qint32(21 * s);
    }
    // The check boxes below the value row; hidden ones take no room.
    boven += 10;
    for (QCheckBox *vak : {ChkCase, ChkWord, ChkCombineer}) {
        // isHidden reports an explicit hide, so the test also works before the window is on
        // screen. The last box needs no test, as nothing is placed below it.
        if (vak != ChkCombineer && vak->isHidden())
            continue;
        vak->setGeometry(8, boven, qint32(300 * s), qint32(17 * s));
        boven += qint32(17 * s) + 5;
    }
}

void TCmpSelectie::resizeEvent(QResizeEvent *gebeurtenis) {
    QFrame::resizeEvent(gebeurtenis);
    schikBesturingselementen();
}

void TCmpSelectie::CmbParentChange() {
    nsVensterVertaling::vertaalVensterTerug(this);
    {
        const QSignalBlocker stil(TxtWaarde);
        TxtWaarde->clear();
    }
    // The editor takes the choice before the lists are filled, since both are looked up by the
    // types it then holds.
    editor.kiesOnderwerp(CmbParent->currentIndex());
    vulLijst(CmbToken, editor.onderwerp.type, 0);
    vulLijst(CmbConditie, editor.token.type, 0);
    werkBij();
}

void TCmpSelectie::CmbTokenChange() {
    nsVensterVertaling::vertaalVensterTerug(this);
    // On true the typed value and the operator list stay as they are; on false the value is
    // cleared and the operators are reloaded at the first entry.
    if (!editor.kiesToken(CmbToken->currentIndex())) {
        const QSignalBlocker stil(TxtWaarde);
        TxtWaarde->clear();
        vulLijst(CmbConditie, editor.token.type, 0);
    }
    werkBij();
}

void TCmpSelectie::CmbConditieChange() {
    nsVensterVertaling::vertaalVensterTerug(this);
    editor.kiesConditie(CmbConditie->currentIndex());
    werkBij();
}

void TCmpSelectie::TxtWaardeChange() {
    nsVensterVertaling::vertaalVensterTerug(this);
    werkBij();
}
