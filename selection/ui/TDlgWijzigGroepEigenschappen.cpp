// The group properties dialog. Nothing reaches the tree before OK; a failed store is reported and
// the dialog stays open with the tree as it was.
#include "selection/ui/TDlgWijzigGroepEigenschappen.h"

#include "database/ClsDatabase.h"
#include "foundation/Vragen.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/TFrmHint.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/EKwendelFout.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "selection/ConditieOmschrijving.h"
#include "selection/ui/TDlgGroepSelectie.h"
#include "selection/ui/TDlgSelectie.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Edits the name and the conditions of one group, either an existing one through `bron` or a new
// one when that is null. Adding, changing and deleting work on `condities`, set `gewijzigd` and
// end in vernieuw, which sorts the list and updates the grid and buttons. ButOKClick hands
// everything to `bewaring`, and its answer decides how the dialog closes. While the window is
// active, an idle handler shows a hint for the condition under the mouse as long as Ctrl is held.
TDlgWijzigGroepEigenschappen::TDlgWijzigGroepEigenschappen(QWidget *eigenaar, ClsDatabase &db,
                                                           std::vector<ClsConditieRecord> &condities,
                                                           const ClsGroepRecord *bron)
    : ClsVensterbasis(eigenaar), condities(condities), bronGroep(bron), bewaring(db), m_db(db) {
    setObjectName("DlgWijzigGroepEigenschappen");
    setRandstijl(eRandstijl::Dialoog);
    setWindowTitle("Groepeigenschappen");
    ClsKwendelHelp::zetHelpContext(this, 40011000);
    setClientGrootte(433, 313);
    // The starting point for the first rule added; each accepted addition replaces it, so the next
    // one opens with the previous input.
    sjabloonRegel.zetTekst(-980, -983, -1991, QString(), false, false, 0);
    if (bron)
        groep = *bron;

    LblGroep = new QLabel("Groepnaam", this);
    LblGroep->setObjectName("LblGroep");
    QFont vet = LblGroep->font();
    vet.setBold(true);
    LblGroep->setFont(vet);
    LblGroep->setGeometry(8, 8, 200, 17);
    EdtNaam = new QLineEdit(this);
    EdtNaam->setObjectName("EdtNaam");
    EdtNaam->setGeometry(8, 28, 417, 21);
    Label1 = new QLabel("Selectie", this);
    Label1->setObjectName("Label1");
    Label1->setFont(vet);
    Label1->setGeometry(8, 58, 200, 17);
    GrdConditie = new ClsHtmlGrid(this);
    GrdConditie->setObjectName("GrdConditie");
    GrdConditie->setGeometry(8, 78, 417, 157);
    GrdConditie->zetAfmetingen(2, 1);
    GrdConditie->zetStandaardRijhoogte(21);
    GrdConditie->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdConditie->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdConditie->horizontalHeader()->hide();
    GrdConditie->verticalHeader()->hide();
    GrdConditie->zetBron([this](int kolom, int rij) -> QString {
        // The grid keeps one row even when there are no conditions, so row 0 can be asked for
        // while the list is empty. The `this->` is needed because the constructor parameter has
        // the same name.
        if (this->condities.empty() || rij < 0 || size_t(rij) >= this->condities.size())
            return {};
        return QStringLiteral("<FONT>") +
               (kolom == 0 ? nsGroepEigenschappen::regelTekst(m_db, this->condities[size_t(rij)]) : QString()) +
               QStringLiteral("</FONT>");
    });
    connect(GrdConditie, &QAbstractItemView::doubleClicked, this, [this] { ButWijzigenClick(); });

    ButToevoegen = new QPushButton("Toevoegen", this);
    ButToevoegen->setObjectName("ButToevoegen");
    ButToevoegen->setGeometry(8, 243, 89, 25);
    ButWijzigen = new QPushButton("Wijzigen", this);
    ButWijzigen->setObjectName("ButWijzigen");
    ButWijzigen->setGeometry(103, 243, 89, 25);
    ButVerwijderen = new QPushButton("Verwijderen", this);
    ButVerwijderen->setObjectName("ButVerwijderen");
    ButVerwijderen->setGeometry(198, 243, 89, 25);
    ButOK = new QPushButton("OK", this);
    ButOK->setObjectName("ButOK");
    ButOK->setGeometry(269, 280, 75, 25);
    ButAnnuleer = new QPushButton("Annuleer", this);
    ButAnnuleer->setObjectName("ButAnnuleer");
    ButAnnuleer->setGeometry(350, 280, 75, 25);
    koppelModaalResultaat(ButOK, nsModaal::OK);
    koppelModaalResultaat(ButAnnuleer, nsModaal::Annuleer);
    connect(ButToevoegen, &QPushButton::clicked, this, &TDlgWijzigGroepEigenschappen::ButToevoegenClick);
    connect(ButWijzigen, &QPushButton::clicked, this, &TDlgWijzigGroepEigenschappen::ButWijzigenClick);
    connect(ButVerwijderen, &QPushButton::clicked, this, &TDlgWijzigGroepEigenschappen::ButVerwijderenClick);
    connect(ButOK, &QPushButton::clicked, this, &TDlgWijzigGroepEigenschappen::ButOKClick);
    setStandaardKnop(ButOK);
    setAnnuleerKnop(ButAnnuleer);
    opbouwGereed();
}

// A new group has no source record and therefore never counts as manual here.
bool TDlgWijzigGroepEigenschappen::isHandmatig() const {
    return bronGroep && bronGroep->soort() != ClsGroepRecord::selectiegroep;
}

// Gives -1 when nothing is selected, and also for the placeholder row of an empty list.
qint32 TDlgWijzigGroepEigenschappen::gekozenRij() const {
    const qint32 rij = GrdConditie->currentIndex().row();
    return rij >= 0 && size_t(rij) < condities.size() ? rij : -1;
}

void TDlgWijzigGroepEigenschappen::FormShow() {
    if (QWidget *eigenaar = parentWidget())
        move(eigenaar->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    GrdConditie->zetKolombreedte(0, GrdConditie->width() - 5);
    if (bronGroep) {
        // The stored name is filled in only while the field is empty, so showing the dialog again
        // does not overwrite typed text.
        if (EdtNaam->text().isEmpty() && groep.naam != 0)
            EdtNaam->setText(m_db.groepnamen.geefTekst(groep.naam));
    } else {
        EdtNaam->setText(nsGroepEigenschappen::voorgesteldeNaam(m_db));
        EdtNaam->selectAll();
        EdtNaam->setFocus();
    }
    // Also for a new group, so that OK waits for its first condition.
    vernieuw();
}

void TDlgWijzigGroepEigenschappen::vernieuw() {
    // Sorting moves records within the vector, so a row number or reference taken before this call
    // may point to another condition afterwards.
    nsGroepEigenschappen::sorteer(m_db, condities);
    GrdConditie->zetAfmetingen(2, std::max<int>(1, int(condities.size())));
    GrdConditie->ververs();
    ButOK->setEnabled(!condities.empty());
    ButToevoegen->setEnabled(!isHandmatig());
    // Deleting needs at least two conditions, which prevents the last one from being removed.
    ButVerwijderen->setEnabled(condities.size() >= 2);
}

void TDlgWijzigGroepEigenschappen::ButToevoegenClick() {
    if (isHandmatig()) {
        vernieuw();
        return;
    }
    TDlgSelectie dialoog(this, sjabloonRegel);
    if (dialoog.ShowModal() == nsModaal::OK && m_db.personenlijst.aantal() > 0) {
        // A new group has no id yet, so its conditions carry 0 until the group is stored. With an
        // empty person list the rule is dropped even after OK.
        condities.emplace_back(bronGroep ? bronGroep->id : 0, dialoog.regel);
        gewijzigd = true;
        sjabloonRegel = dialoog.regel;
    }
    vernieuw();
}

void TDlgWijzigGroepEigenschappen::ButWijzigenClick() {
    if (const qint32 rij = gekozenRij(); rij >= 0)
        wijzigConditie(condities[size_t(rij)]);
}

// Opens the dialog that fits the kind of condition: the rule dialog for regelSoort, the scope
// dialog for the others. `conditie` refers into the list, so it must not be used after vernieuw
// has sorted it.
void TDlgWijzigGroepEigenschappen::wijzigConditie(ClsConditieRecord &conditie) {
    if (conditie.soort == ClsConditieRecord::regelSoort) {
        TDlgSelectie dialoog(this, conditie.regel);
        if (dialoog.ShowModal() == nsModaal::OK && m_db.personenlijst.aantal() > 0) {
            conditie.zetRegel(dialoog.regel);
            gewijzigd = true;
        }
    } else {
        TDlgGroepSelectie dialoog(this, conditie.persoon);
        // The title names the person from whom the scope starts, replacing the dialog's general
        // caption.
        dialoog.setWindowTitle(
            maakPersoonOmschrijving(m_db, nsGroepEigenschappen::startpersoon(m_db, conditie), false, false));
        if (dialoog.ShowModal() == nsModaal::OK) {
            conditie.zetConditiePersoon(dialoog.leesConditiePersoon());
            gewijzigd = true;
        }
    }
    vernieuw();
}

void TDlgWijzigGroepEigenschappen::ButVerwijderenClick() {
    if (!vraagStandaardNee("Selectieregel verwijderen?"))
        return;
    const qint32 rij = gekozenRij();
    // Checked after the question, since the delete button does not depend on a row being selected.
    if (condities.size() < 2 || rij < 0)
        return;
    const ClsConditieRecord gekozen = condities[size_t(rij)];
    const auto gelijk = [&](const ClsConditieRecord &c) {
        return c.groepId == gekozen.groepId && c.tweedeSleutel == gekozen.tweedeSleutel &&
               c.recordnummer == gekozen.recordnummer && c.soort == gekozen.soort && c.regel == gekozen.regel &&
               (c.persoon.bereik & 0xFFFFFu) == (gekozen.persoon.bereik & 0xFFFFFu) &&
               c.persoon.graad == gekozen.persoon.graad;
    };
    // The chosen record is in the list itself, so the search has a match. With duplicates the
    // first one goes, which is equal in all compared fields.
    condities.erase(std::find_if(condities.begin(), condities.end(), gelijk));
    gewijzigd = true;
    vernieuw();
}

void TDlgWijzigGroepEigenschappen::ButOKClick() {
    using nsGroepEigenschappen::eBewaard;
    // The id is taken from the source record again, so an existing group is stored under its own
    // number.
    if (bronGroep)
        groep.id = bronGroep->id;
    // Of the three outcomes handled, only Gewijzigd leaves the OK result in place.
    switch (bewaring.bewaar(groep, bronGroep == nullptr, EdtNaam->text(), condities, gewijzigd)) {
    case eBewaard::Gewijzigd:
        break;
    case eBewaard::AlleenNaam:
        // The dialog still closes, but the caller receives Annuleer although OK was pressed.
        setModalResult(nsModaal::Annuleer);
        break;
    case eBewaard::Mislukt:
        toonFout("De groep kan niet worden opgeslagen.");
        // Withdraws the OK result so the dialog stays open with the input intact.
        setModalResult(nsModaal::Geen);
        break;
    }
}

void TDlgWijzigGroepEigenschappen::FormActivate() {
    // The handler captures this dialog, so it is installed on activation and removed again in
    // FormDeactivate.
    nsIdle::zetHandler([this](bool &) { toonHint(); }, this);
}

void TDlgWijzigGroepEigenschappen::FormDeactivate() {
    nsIdle::wisHandler();
}

// Runs on each idle pass. With Ctrl held above a condition it shows the hint once per mouse
// position and returns; in the other cases it falls through to the end, which hides the hint and
// resets the state.
void TDlgWijzigGroepEigenschappen::toonHint() {
    const bool ctrl = nsToetsstatus::nu().ctrl;
    if (ctrl) {
        // When Ctrl has just been pressed, the stored position is cleared so the hint appears even
        // if the mouse has not moved.
        if (ctrl != m_ctrl)
            m_plek = QPoint(-1, -1);
        m_ctrl = ctrl;
        const QPoint plek = nsSamenvattingOnderMuis::cursor();
        // An unmoved mouse leaves the hint alone, which avoids building the description again on
        // every pass.
        if (plek == m_plek)
            return;
        m_plek = plek;
        const QPoint punt = GrdConditie->viewport()->mapFromGlobal(plek);
        const qint32 rij = GrdConditie->isVisible() && GrdConditie->viewport()->rect().contains(punt)
                               ? GrdConditie->rowAt(punt.y())
                               : -1;
        if (rij >= 0 && size_t(rij) < condities.size()) {
            if (FrmHint) {
                // The offset keeps the hint clear of the pointer: with the mouse at (300, 200) it
                // appears at (310, 210).
                FrmHint->toon(plek.x() + 10, plek.y() + 10, omschrijving(condities[size_t(rij)]), nsIdle::huidige());
                m_hintGetoond = true;
            }
            return;
        }
    }
    // FrmHint is not owned by this dialog, so it is hidden only if this dialog has shown it.
    if (m_hintGetoond && FrmHint && FrmHint->isVisible())
        FrmHint->hide();
    m_hintGetoond = false;
    m_ctrl = false;
    m_plek = QPoint(-1, -1);
}
