// The scope dialog: the controls follow the scope word's table; every close remembers them.
#include "selection/ui/TDlgGroepSelectie.h"

#include "database/ClsDatabase.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsStyle.h"
#include "platform/ui/nsToetsstatus.h"
#include "selection/ClsGroepBereik.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Asks for a scope, kept as a word of bits plus a degree, through one control per bit. bouw
// creates the controls and registers them in `keuzes`; from then on zetConditiePersoon spreads a
// word over them and aangevinkt collects it again, so both work on the map and not on separate
// members. Clicks only adjust which controls are enabled. FormShow may replace the scope set by
// the constructor with the remembered one, FormClose remembers the current ticks, and ButOKClick
// adds a group when the dialog was opened with a name field.
QLabel *kop(const QString &tekst, QWidget *ouder) {
    auto *label = new QLabel(tekst, ouder);
    QFont vet = label->font();
    vet.setBold(true);
    label->setFont(vet);
    return label;
}

// The captions by scope bit, in the order the panels show them.
struct Onderdeel {
    quint32 bit;
    const char *tekst;
};
} // namespace

TDlgGroepSelectie::TDlgGroepSelectie(QWidget *eigenaar, bool metSamenstelling, bool metGroepnaam, bool herstel,
                                     const QString &groepnaam, ClsDatabase *db)
    : ClsVensterbasis(eigenaar), toonSamenstelling(metSamenstelling), toonGroepnaam(metGroepnaam),
      herstelKeuzes(herstel), m_db(db) {
    // Must come first: the lines below use widgets that bouw creates.
    bouw();
    EdtGroepnaam->setText(groepnaam);
    ClsKwendelHelp::zetHelpContext(this, toonGroepnaam ? 11417100 : 11417200);
    PnlTop->setVisible(toonGroepnaam);
    PnlBottomLeft->setVisible(toonSamenstelling);
    qint32 breedte = 480;
    qint32 hoogte = 470;
    if (!toonSamenstelling)
        breedte = breedte * 300 / 480;
    if (!toonGroepnaam)
        hoogte = hoogte * 430 / 470;
    setFixedSize(breedte, hoogte);
    zetConditiePersoon({});
    opbouwGereed();
}

// Leaves toonGroepnaam and herstelKeuzes at false, so FormShow keeps the scope given here and
// ButOKClick adds no group.
TDlgGroepSelectie::TDlgGroepSelectie(QWidget *eigenaar, const ClsConditiePersoon &bereik)
    : ClsVensterbasis(eigenaar) {
    bouw();
    PnlTop->setVisible(false);
    setFixedSize(480, 470 * 430 / 470);
    zetConditiePersoon(bereik);
    opbouwGereed();
}

void TDlgGroepSelectie::bouw() {
    setObjectName("DlgGroepSelectie");
    setRandstijl(eRandstijl::Dialoog);
    setWindowTitle("Groep");
    auto *hoofd = new QVBoxLayout(this);

    PnlTop = new QWidget(this);
    PnlTop->setObjectName("PnlTop");
    auto *boven = new QHBoxLayout(PnlTop);
    auto *naamLabel = new QLabel("Groepnaam", PnlTop);
    naamLabel->setObjectName("LblGroepNaam");
    EdtGroepnaam = new QLineEdit(PnlTop);
    EdtGroepnaam->setObjectName("EdtGroepnaam");
    boven->addWidget(naamLabel);
    boven->addWidget(EdtGroepnaam);
    hoofd->addWidget(PnlTop);

    auto *onder = new QHBoxLayout;
    hoofd->addLayout(onder, 1);
    PnlBottomLeft = new QWidget(this);
    PnlBottomLeft->setObjectName("PnlBottomLeft");
    auto *links = new QVBoxLayout(PnlBottomLeft);
    links->addWidget(kop("Samenstelling", PnlBottomLeft));
    auto *pnlRadio = new QWidget(PnlBottomLeft);
    pnlRadio->setObjectName("PnlRadio");
    auto *radio = new QVBoxLayout(pnlRadio);
    // Creates a radio button and registers it under its bit. All of them share pnlRadio as parent,
    // which makes them one exclusive group across the headings.
    const auto radioknop = [&](quint32 bit, const char *tekst) {
        auto *knop = new QRadioButton(tekst, pnlRadio);
        radio->addWidget(knop);
        keuzes.insert(bit, knop);
        return knop;
    };
    radio->addWidget(kop("Individu", pnlRadio));
    radioknop(0x1, "Persoon");
    radio->addWidget(kop("Voorgeslacht", pnlRadio));
    radioknop(0x2, "Kwartierstaat");
    radioknop(0x10000, "Stamreeks");
    radioknop(0x20000, "Matrilineaire reeks");
    radio->addWidget(kop("Voor- en nageslacht", pnlRadio));
    radioknop(0x4, "Kwartierstaat en Parenteel");
    radio->addWidget(kop("Nageslacht", pnlRadio));
    radioknop(0x8, "Parenteel");
    radioknop(0x40000, "Genealogie");
    radioknop(0x80000, "Nageslacht vrouwelijke lijn");
    radio->addWidget(kop("Overig", pnlRadio));
    radioknop(0x10, "Verwanten");
    auto *graadRij = new QHBoxLayout;
    LblGraad = new QLabel("Graad", pnlRadio);
    LblGraad->setObjectName("LblGraad");
    EdtGraad = new QLineEdit(pnlRadio);
    EdtGraad->setObjectName("EdtGraad");
    // Limits typing to digits; an empty field is accepted too, so graadUitTekst has to deal with
    // empty text.
    EdtGraad->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), EdtGraad));
    graadRij->addWidget(LblGraad);
    graadRij->addWidget(EdtGraad);
    radio->addLayout(graadRij);
    radio->addStretch();
    links->addWidget(pnlRadio, 1);
    onder->addWidget(PnlBottomLeft);

    PnlBottomRight = new QWidget(this);
    PnlBottomRight->setObjectName("PnlBottomRight");
    auto *rechts = new QVBoxLayout(PnlBottomRight);
    auto *label1 = kop("Inclusief koppelingen met", PnlBottomRight);
    label1->setObjectName("Label1");
    rechts->addWidget(label1);
    const std::vector<std::vector<Onderdeel>> blokken = {
        {{0x40, "Ouders"}},
        {{0x80, "Broers en zusters"}, {0x1000, "Partners van broers en zusters"}, {0x2000, "Ouders van partners"}},
        {{0x100, "Partners"}, {0x20, "Ouders van partners"}},
        {{0x200, "Kinderen"}, {0x400, "Partners van kinderen"}, {0x800, "Ouders van partners"}},
        {{0x4000, "Getuigen"}},
        {{0x8000, "Inclusief koppelingen van gekoppelde personen"}}};
    for (const auto &blok : blokken) {
        auto *kader = new QGroupBox(PnlBottomRight);
        auto *inhoud = new QVBoxLayout(kader);
        for (const Onderdeel &o : blok) {
            auto *vak = new QCheckBox(o.tekst, kader);
            inhoud->addWidget(vak);
            keuzes.insert(o.bit, vak);
            // `clicked` is not emitted by setChecked, so ticking boxes from code does not come
            // back into ChkOudersClick.
            connect(vak, &QCheckBox::clicked, this, [this, vak] { ChkOudersClick(vak); });
        }
        rechts->addWidget(kader);
    }
    rechts->addStretch();
    auto *knoppen = new QHBoxLayout;
    ButOK = new QPushButton("OK", PnlBottomRight);
    ButOK->setObjectName("ButOK");
    ButAnnuleer = new QPushButton("Annuleer", PnlBottomRight);
    ButAnnuleer->setObjectName("ButAnnuleer");
    knoppen->addStretch();
    knoppen->addWidget(ButOK);
    knoppen->addWidget(ButAnnuleer);
    rechts->addLayout(knoppen);
    onder->addWidget(PnlBottomRight, 1);

    // Each bit in this table needs a control registered above: for an unknown bit, value() returns
    // null and the call on it would fail. Extend the table and the controls together.
    for (const nsGroepBereik::ClsBereikBit &b : nsGroepBereik::bits())
        keuzes.value(b.bit)->setObjectName(b.control);
    for (quint32 bit : {0x1u, 0x2u, 0x4u, 0x8u, 0x10u})
        connect(keuzes.value(bit), &QAbstractButton::clicked, this, &TDlgGroepSelectie::RadVerwantenClick);
    koppelModaalResultaat(ButOK, nsModaal::OK);
    koppelModaalResultaat(ButAnnuleer, nsModaal::Annuleer);
    connect(ButOK, &QPushButton::clicked, this, &TDlgGroepSelectie::ButOKClick);
    setStandaardKnop(ButOK);
    setAnnuleerKnop(ButAnnuleer);
}

// Works from the current size, so a second call would scale the result of the first. With a font
// size of 12, a window of 480 by 470 becomes 576 by 564; a size of zero or less changes nothing.
void TDlgGroepSelectie::schaalVenster() {
    const qint32 s = nsStyle::letterGrootte();
    if (s <= 0)
        return;
    setFixedSize(width() * s / 10, height() * s / 10);
}

void TDlgGroepSelectie::zetConditiePersoon(const ClsConditiePersoon &bereik) {
    bijwerken = true;
    for (auto it = keuzes.cbegin(); it != keuzes.cend(); ++it) {
        // A radio button unticked by hand would untick its group; the exclusive rule ticks one anyway.
        it.value()->setAutoExclusive(false);
        // A control is ticked when its bit is in the word: 0x42 ticks "Kwartierstaat" (0x2) and
        // "Ouders" (0x40) and clears the rest.
        it.value()->setChecked((bereik.bereik & it.key()) != 0);
        it.value()->setAutoExclusive(qobject_cast<QRadioButton *>(it.value()) != nullptr);
    }
    EdtGraad->setText(QString::number(bereik.graad));
    bijwerken = false;
}

// Looks at ticks only, so a box that is ticked but disabled still contributes its bit.
quint32 TDlgGroepSelectie::aangevinkt() const {
    quint32 woord = 0;
    for (auto it = keuzes.cbegin(); it != keuzes.cend(); ++it)
        if (it.value()->isChecked())
            woord |= it.key();
    return woord;
}

ClsConditiePersoon TDlgGroepSelectie::leesConditiePersoon() const {
    ClsConditiePersoon bereik;
    // The raw ticks pass through woordUitKeuzes, which is also told whether the composition panel
    // is in use; callers get that result and not the plain word from aangevinkt.
    bereik.bereik = nsGroepBereik::woordUitKeuzes(aangevinkt(), toonSamenstelling);
    bereik.graad = nsGroepBereik::graadUitTekst(EdtGraad->text());
    return bereik;
}

void TDlgGroepSelectie::FormShow() {
    if (QWidget *eigenaar = parentWidget())
        move(eigenaar->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    if (toonGroepnaam || herstelKeuzes) {
        // Overrides what the constructor put in the controls, including the empty scope it starts
        // with.
        zetConditiePersoon({nsGroepBereik::onthoudenWoord(), nsGroepBereik::onthoudenGraad()});
        pasAfhankelijkeToe();
    }
    // Filling the controls from code emits no clicks, so the enabled states have to be brought in
    // line with the ticks here.
    RadVerwantenClick();
    pasAfhankelijkeToe();
}

void TDlgGroepSelectie::FormClose(eSluitActie &) {
    // Stores the ticks as they stand, without woordUitKeuzes, and does so after Annuleer as well
    // as after OK.
    nsGroepBereik::onthoud(aangevinkt(), nsGroepBereik::graadUitTekst(EdtGraad->text()));
}

// Lets each dependent box follow its main box: 0x1000 and 0x2000 follow 0x80, 0x20 follows 0x100,
// and 0x400 and 0x800 follow 0x200. It only enables or disables; a tick on a disabled box remains
// and is there again when the main box is ticked.
void TDlgGroepSelectie::pasAfhankelijkeToe() {
    const bool broers = keuzes.value(0x80)->isChecked();
    keuzes.value(0x1000)->setEnabled(broers);
    keuzes.value(0x2000)->setEnabled(broers);
    keuzes.value(0x20)->setEnabled(keuzes.value(0x100)->isChecked());
    const bool kinderen = keuzes.value(0x200)->isChecked();
    keuzes.value(0x400)->setEnabled(kinderen);
    keuzes.value(0x800)->setEnabled(kinderen);
}

void TDlgGroepSelectie::ChkOudersClick(QCheckBox *vak) {
    if (bijwerken)
        return;
    if (!nsToetsstatus::isShift()) {
        pasAfhankelijkeToe();
        return;
    }
    // With Shift held, the clicked box sets the pattern: all controls within inclusieBits take its
    // state, and the dependent boxes are enabled or disabled to match.
    const bool aan = vak->isChecked();
    for (auto it = keuzes.cbegin(); it != keuzes.cend(); ++it)
        if (it.key() & nsGroepBereik::inclusieBits)
            it.value()->setChecked(aan);
    for (quint32 bit : {0x1000u, 0x2000u, 0x20u, 0x400u, 0x800u})
        keuzes.value(bit)->setEnabled(aan);
}

// The degree can only be edited while "Verwanten" (0x10) is chosen; its text is kept when the
// field is disabled.
void TDlgGroepSelectie::RadVerwantenClick() {
    const bool verwanten = keuzes.value(0x10)->isChecked();
    LblGraad->setEnabled(verwanten);
    EdtGraad->setEnabled(verwanten);
}

void TDlgGroepSelectie::ButOKClick() {
    // Without a name field or a database nothing is added and nieuweGroep keeps its initial state.
    if (!toonGroepnaam || !m_db)
        return;
    nieuweGroep.soortwoord = quint32(ClsGroepRecord::handmatigeGroep);
    const QString naam = EdtGroepnaam->text();
    // The group refers to its name by record number, so the text is stored before the group is
    // added. An empty name stores no text and leaves the number at 0.
    nieuweGroep.naam = naam.isEmpty() ? 0 : m_db->groepnamen.bewaarTekstrecord(0, naam, true);
    m_db->voegGroepToe(nieuweGroep);
}
