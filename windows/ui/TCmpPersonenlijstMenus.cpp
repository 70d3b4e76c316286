// The person list's overview button, sort lock, right-click menus, column choice, select all and
// the group commands over the selected rows.
#include "windows/ui/TCmpPersonenlijst.h"

#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "database/ui/nsGroepenMenu.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsStandaardKolommen.h"
#include "settings/nsVensterindeling.h"
#include "storage/AlleenLezenModus.h"
#include "windows/nsPersonenlijstMenus.h"
#include "windows/nsPersonenlijstOverzicht.h"
#include "windows/ui/ClsPersonenlijsten.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {
namespace PL = nsProgrammaSettings::PersonsList;

QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// The progress window blocks the other windows while the overview runs, and is freed of that after.
class ClsModaleVoortgang {
public:
    // Qt applies a change of modality only when a window is next shown, so a progress window that
    // is already visible is left as it is.
    ClsModaleVoortgang() : m_venster(FrmVoortgangsbalk) {
        if (m_venster && !m_venster->isVisible())
            m_venster->setWindowModality(Qt::ApplicationModal);
    }
    ~ClsModaleVoortgang() {
        // The pointer is tested again because the window may have been destroyed while the
        // overview ran.
        if (m_venster && !m_venster->isVisible())
            m_venster->setWindowModality(Qt::NonModal);
    }
    // A copy would set the window back to non-modal a second time, and too early.
    ClsModaleVoortgang(const ClsModaleVoortgang &) = delete;
    ClsModaleVoortgang &operator=(const ClsModaleVoortgang &) = delete;

private:
    // A QPointer turns null by itself when the window is deleted.
    QPointer<QWidget> m_venster;
};

// Decides whether the group commands are enabled. Their handlers test the same conditions again,
// since the state can change while a menu is open.
bool groepenMogelijk() {
    return !alleenLezenModus && IGroepSelectie::geinstalleerd() != nullptr;
}
} // namespace

// Called once from the constructor. PopFilter keeps its fixed entries from here on, while
// PopupMenu stays empty and is filled at each right click.
void TCmpPersonenlijst::bouwMenus() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopFilter = new QMenu(this);
    PopFilter->setObjectName(QStringLiteral("PopFilter"));
    MitSelecteerPersonen = PopFilter->addAction(QStringLiteral("Selecteer personen..."));
    MitSelecteerPersonen->setObjectName(QStringLiteral("MitSelecteerPersonen"));
    MitSelecteerPersonen->setVisible(false);
    Allepersonenselecteren1 = PopFilter->addAction(QStringLiteral("Selecteer alle personen"));
    Allepersonenselecteren1->setObjectName(QStringLiteral("Allepersonenselecteren1"));
    connect(Allepersonenselecteren1, &QAction::triggered, this, &TCmpPersonenlijst::MitSelectAllClick);
    PopFilter->addSeparator()->setObjectName(QStringLiteral("N1"));
    MitGroepNieuw = PopFilter->addAction(QStringLiteral("Geselecteerde personen toevoegen aan nieuwe groep..."));
    MitGroepNieuw->setObjectName(QStringLiteral("MitGroepNieuw"));
    connect(MitGroepNieuw, &QAction::triggered, this, &TCmpPersonenlijst::MitSelectieNieuweGroepOptiesClick);
    MitSelectieUitbreiden = PopFilter->addMenu(QStringLiteral("Geselecteerde personen toevoegen aan bestaande groep"));
    MitSelectieUitbreiden->setObjectName(QStringLiteral("MitSelectieUitbreiden"));
    // The groups are read again each time the menu opens, so a group added or removed since then
    // is taken into account.
    connect(PopFilter, &QMenu::aboutToShow, this, &TCmpPersonenlijst::PopFilterPopup);
    ButFilter->setMenu(PopFilter);
    // With InstantPopup a press on the button opens the menu at once; there is no separate click
    // action.
    ButFilter->setPopupMode(QToolButton::InstantPopup);
    connect(ButLijst, &QToolButton::clicked, this, &TCmpPersonenlijst::ButLijstClick);
    connect(ButLock, &QToolButton::clicked, this, &TCmpPersonenlijst::ButLockClick);
}

std::function<bool(qint32)> TCmpPersonenlijst::selectieVanRijen() const {
    // Position 0 is row 1. The function reads the live selection through this frame, so it must
    // not outlive the frame, and the selection must stay as it is until the reader is done.
    return [this](qint32 positie) { return isGeselecteerd(positie + 1); };
}

void TCmpPersonenlijst::ButLijstClick() {
    if (!database())
        return;
    // The object needs a name: an unnamed temporary would be destroyed at the end of this line,
    // before the overview starts.
    const ClsModaleVoortgang modaal;
    nsPersonenlijstOverzicht::toon(selectieVanRijen());
}

void TCmpPersonenlijst::ButLockClick() {
    if (!database())
        return;
    // The lock is a shared setting. magSorteren reads it at each sort request, so nothing has to
    // be sorted here.
    PL::LockSort = !PL::LockSort;
    zetHints();
}

// Three cases: a data row gives the selection menu if metSelectieMenu is set, row 0 gives the
// column choice, and anything else leaves the menu empty, after which eventFilter does not show
// it.
void TCmpPersonenlijst::PopupMenuPopup(int rij) {
    menuGeopend = true;
    PopupMenu->clear();
    // clear() removes the entries but not the submenus, which remain children of PopupMenu and
    // would pile up with each right click. deleteLater leaves the list of children intact while
    // this loop walks it.
    for (QObject *kind : PopupMenu->children())
        if (auto *sub = qobject_cast<QMenu *>(kind))
            sub->deleteLater();
    if (metSelectieMenu && rij > 0) {
        const auto item = [this](const QString &tekst, void (TCmpPersonenlijst::*handler)(), bool aan) {
            QAction *a = PopupMenu->addAction(tekst, this, handler);
            a->setEnabled(aan);
            return a;
        };
        item(vertaal("Selecteer alle personen"), &TCmpPersonenlijst::MitSelectAllClick, true);
        PopupMenu->addSeparator();
        item(vertaal("Geselecteerde personen toevoegen aan nieuwe groep") + QStringLiteral("..."),
             &TCmpPersonenlijst::MitSelectieNieuweGroepOptiesClick, groepenMogelijk());
        QMenu *groepen = PopupMenu->addMenu(vertaal("Geselecteerde personen toevoegen aan bestaande groep") +
                                            QStringLiteral("..."));
        if (ClsDatabase *db = database())
            nsGroepenMenu::vulGroepenMenu(*db, *groepen, [this](quint32 id) { MitBestaandeGroepClick(id); });
        // Without a tree or without groups the submenu is still empty and is shown disabled.
        groepen->setEnabled(groepenMogelijk() && !groepen->isEmpty());
        // What the parent menu shows is the submenu's own action, so that action must have the
        // same state.
        groepen->menuAction()->setEnabled(groepen->isEnabled());
        PopupMenu->addSeparator();
        item(vertaal("Overzicht van geselecteerde personen") + QStringLiteral("..."), &TCmpPersonenlijst::ButLijstClick,
             true);
        // Enabled even when nothing else is checked but the read-only mode; the handler asks for
        // confirmation before it deletes.
        item(vertaal("Geselecteerde personen verwijderen uit stamboom") + QStringLiteral("..."),
             &TCmpPersonenlijst::MitPersonenVerwijderenClick, !alleenLezenModus);
        PopupMenu->addSeparator();
    } else if (rij == 0) {
        for (const nsPersonenlijstMenus::ClsKolomItem &k : nsPersonenlijstMenus::kolomItems()) {
            QAction *a = k.scheiding ? PopupMenu->addSeparator() : PopupMenu->addAction(k.tekst);
            a->setData(k.tag);
            if (k.scheiding)
                continue;
            // The default layout is a command and not a state, so it gets no check mark.
            a->setCheckable(k.tag != nsPersonenlijstMenus::kTagStandaard);
            a->setChecked(k.aangevinkt);
            a->setEnabled(k.ingeschakeld);
            // The tag is captured by value, because the loop's item no longer exists when the user
            // clicks.
            connect(a, &QAction::triggered, this, [this, tag = k.tag] { MitKolomClick(tag); });
        }
    }
}

// The settings change first, then this grid follows, and last the new layout goes to the other
// lists through ClsPersonenlijsten. Announcing it earlier would spread a layout that is only half
// applied.
void TCmpPersonenlijst::MitKolomClick(qint32 tag) {
    if (tag == nsPersonenlijstMenus::kTagScheiding)
        return;
    if (tag == nsPersonenlijstMenus::kTagStandaard)
        herstelStandaardKolommen();
    else
        nsPersonenlijstMenus::wisselKolom(tag);
    pasKolombreedtesToe();
    Grid->koppenVervers();
    ClsPersonenlijsten::pasKolommenAan(this);
}

void TCmpPersonenlijst::herstelStandaardKolommen() {
    // Must come before the sort: the person is remembered by record id, and the row number may
    // belong to someone else afterwards.
    onthoudSelectie();
    nsProgrammaSettings::zetStandaardKolommen();
    ClsDatabase *db = database();
    if (db && db->isOpen && db->personenlijst.aantal() > 0)
        db->sorteerPersonenlijst();
    // After a sort the cached row number may stand for another person.
    m_rij.reset();
    herstelSelectie();
}

void TCmpPersonenlijst::pasKolombreedtesToe() {
    zetKolombreedtes();
    // The search fields are placed after the widths are set, since they follow the columns.
    plaatsZoekvelden(true);
    Grid->ververs();
}

void TCmpPersonenlijst::MitSelectAllClick() {
    // The row count includes the header, so this is the number of the last row and also the number
    // of data rows: 6 rows give 5, and grid rows 0 to 4 are selected. With the header alone
    // nothing is selected.
    const int laatste = aantalRijen() - 1;
    if (laatste >= 1)
        Grid->selectionModel()->select(
            QItemSelection(Grid->model()->index(0, 0), Grid->model()->index(laatste - 1, aantalKolommen - 1)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    zetPaneel(1, QString());
    zetPaneel(2, QString());
    zetPaneel(1, vertaal("Groep") + QStringLiteral(": ") + QString::number(laatste));
    zetSelectiePaneel();
}

void TCmpPersonenlijst::PopFilterPopup() {
    // Emptied even without a tree, so that no groups of a closed one stay behind; the submenu is
    // then disabled below.
    MitSelectieUitbreiden->clear();
    if (ClsDatabase *db = database())
        nsGroepenMenu::vulGroepenMenu(*db, *MitSelectieUitbreiden, [this](quint32 id) { MitBestaandeGroepClick(id); });
    MitGroepNieuw->setEnabled(groepenMogelijk());
    MitSelectieUitbreiden->setEnabled(groepenMogelijk() && !MitSelectieUitbreiden->isEmpty());
    MitSelectieUitbreiden->menuAction()->setEnabled(MitSelectieUitbreiden->isEnabled());
}

void TCmpPersonenlijst::MitSelectieNieuweGroepOptiesClick() {
    ClsDatabase *db = database();
    IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
    if (!db || !selectie || alleenLezenModus)
        return;
    quint32 eerste = 0;
    // Stops at the first selected person in list order. With rows 3 and 7 selected, that is the
    // person at index 2, whose id goes into the suggested name.
    for (qint32 i = 0; i < aantalPersonen() && eerste == 0; ++i)
        if (isGeselecteerd(i + 1))
            eerste = db->personenlijst[quint32(i)]->recordId();
    const QString voorstel = nsPersonenlijstMenus::voorgesteldeGroepsnaam(*db, aantalGeselecteerd(), eerste);
    const auto keuze = selectie->vraagGroepSelectie(this, voorstel, true);
    // No answer means that nothing is changed and no group window opens.
    if (!keuze)
        return;
    // With group id 0 no persons are added, yet the group window below still opens.
    if (keuze->groepId != 0) {
        voegSelectieToeAanGroep(keuze->groepId, keuze->bereik);
        if (nsGenealogieHaken::verversHoofdvenster)
            nsGenealogieHaken::verversHoofdvenster(false, 1, true);
    }
    selectie->toonGroepenvenster(TFrmVensters::hoofdvenster(), keuze->groepId);
}

void TCmpPersonenlijst::MitBestaandeGroepClick(quint32 groepId) {
    IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
    if (!database() || !selectie || alleenLezenModus)
        return;
    // The group is fixed by the menu entry, so only the range is taken from the answer and its own
    // group id is not used.
    const auto keuze = selectie->vraagGroepSelectie(this, QString(), false);
    if (!keuze)
        return;
    voegSelectieToeAanGroep(groepId, keuze->bereik);
    if (nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
    selectie->toonGroepenvenster(TFrmVensters::hoofdvenster(), groepId);
}

void TCmpPersonenlijst::voegSelectieToeAanGroep(quint32 groepId, const ClsConditiePersoon &bereik) {
    ClsDatabase *db = database();
    IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
    if (!db || !selectie)
        return;
    // The selected persons are stored first, and stelGroepSamen then composes the group, so that
    // it works with the new entries.
    nsPersonenlijstMenus::voegSelectieToe(*db, groepId, bereik, selectieVanRijen());
    selectie->stelGroepSamen(*db, groepId);
}
