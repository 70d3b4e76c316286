// The settings dialog: its frame, showing and closing, the menu and pages in step, and the filling
// and taking over of the preferences.
#include "settings/ui/TDlgInstellingen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/nsLettertypen.h"
#include "platform/nsAnsi.h"
#include "settings/nsInstellingen.h"
#include "settings/nsInstellingenOverdracht.h"
#include "settings/nsSettingsStart.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace M = nsInstellingen::PreferencesMain;

// The menu and the pages are built before FormCreate, which needs a page to show and the CmbFont
// box to fill, and before verbindHandlers, which looks the controls up by name. Connecting the
// handlers after FormCreate keeps the first page choice and the filling of the font list from
// running them.
TDlgInstellingen::TDlgInstellingen(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("DlgInstellingen");
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(684, 478);
    setWindowTitle("Instellingen");
    ClsKwendelHelp::zetHelpContext(this, 11610000);

    TreeViewMenu = new QTreeWidget(this);
    TreeViewMenu->setObjectName("TreeViewMenu");
    TreeViewMenu->setGeometry(8, 8, 145, 431);
    AdvPanel1 = new QFrame(this);
    AdvPanel1->setObjectName("AdvPanel1");
    AdvPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AdvPanel1->setGeometry(160, 8, 516, 431);
    PageMain = new QStackedWidget(AdvPanel1);
    PageMain->setObjectName("PageMain");
    ClsKwendelHelp::zetHelpContext(PageMain, 11610000);
    (new QVBoxLayout(AdvPanel1))->addWidget(PageMain);

    ButOK = new QPushButton("Opslaan", this);
    ButOK->setObjectName("ButOK");
    ButOK->setGeometry(440, 445, 75, 25);
    butBewaarProfiel = new QPushButton("Opslaan als...", this);
    butBewaarProfiel->setObjectName("butBewaarProfiel");
    butBewaarProfiel->setGeometry(520, 445, 75, 25);
    ButCancel = new QPushButton("Annuleer", this);
    ButCancel->setObjectName("ButCancel");
    ButCancel->setGeometry(600, 445, 75, 25);
    koppelModaalResultaat(ButOK, nsModaal::OK);
    koppelModaalResultaat(ButCancel, nsModaal::Annuleer);
    setStandaardKnop(ButOK);
    setAnnuleerKnop(ButCancel);

    bouwMenu();
    bouwPaginas();
    FormCreate();
    verbindHandlers();
    vorigeTekst.clear();
    opbouwGereed();
    plaatsKnoppen();
}

// Works from right to left, so a button that needs more room pushes the ones before it to the
// left. With the panel at 160 and 516 wide the edge is 676, and three buttons of 75 land at 601,
// 521 and 441. FormShow calls it again, because the texts may have changed since the constructor.
void TDlgInstellingen::plaatsKnoppen() {
    // QRect::right() is left + width - 1, so 1 is added to get the edge itself.
    int rechts = AdvPanel1->geometry().right() + 1;
    for (QPushButton *knop : {ButCancel, butBewaarProfiel, ButOK}) {
        // The & marks the shortcut letter and is not drawn, so it does not count in the width. It
        // is removed from a copy; the button keeps its own text.
        const int nodig = knop->fontMetrics().horizontalAdvance(QString(knop->text()).remove(u'&')) + 16;
        const int breedte = std::max(knop->width(), nodig);
        knop->setGeometry(rechts - breedte, knop->y(), breedte, knop->height());
        rechts -= breedte + 5;
    }
}

void TDlgInstellingen::FormCreate() {
    zetActievePagina(0);
    // m_geinstalleerd stays the plain list of installed fonts; m_lettertypen follows what the box
    // shows and may get one more entry in toonInstellingen.
    m_geinstalleerd = m_lettertypen = nsLettertypen::geinstalleerd();
    auto *lijst = besturing<QComboBox>("CmbFont");
    lijst->addItems(m_lettertypen);
    // Without Times New Roman the second entry is chosen; a list with fewer than two entries then
    // ends up with no selection (-1).
    int gevonden = 1;
    for (int i = 0; i < m_lettertypen.size(); ++i)
        if (nsAnsi::vanAnsi(alsAnsi(m_lettertypen[i])).compare("Times New Roman", Qt::CaseInsensitive) == 0)
            gevonden = i;
    lijst->setCurrentIndex(gevonden < lijst->count() ? gevonden : -1);
}

void TDlgInstellingen::FormShow() {
    setWindowTitle(ClsVertaaltabel::vertaal("Instellingen", true) + " [" +
                   nsProgrammaSettings::profielnaam() + "]");
    TreeViewMenu->expandAll();
    auto *matchtype = besturing<QComboBox>("CmbMatchtype");
    matchtype->clear();
    matchtype->addItems({ClsVertaaltabel::vertaal("Alle Matches", true),
                         "Record Matches " + ClsVertaaltabel::vertaal("(historische gegevens)", true),
                         "Smart Matches " + ClsVertaaltabel::vertaal("(stamboomgegevens)", true)});
    // Clearing the box dropped its selection, so it is set again from the preference once the
    // translated entries are in.
    zetIndex("CmbMatchtype", nsInstellingen::PreferencesOnlineServicesMyHeritage::Type);
    for (const char *naam : {"BvlMatchNotVisibleFinal", "LblNietZichtbaar", "ChkOffline", "MHErrorcode",
                             "LblHttpStatus", "ChkCallMMAPIFromKWendel"})
        besturing<QWidget>(naam)->setVisible(false);
    zetActievePagina(M::Tab);
    m_menuGekoppeld = false;
    // The entry is selected explicitly, because currentChanged stays silent when the page was
    // already the current one, and PageMainChange then does not run.
    selecteerKnoopVanPagina(M::Tab);
    m_menuGekoppeld = true;
    TreeViewMenu->setFocus();
    // butToonDialogenClick disables this button after use; a new showing makes it available again.
    besturing<QPushButton>("butToonDialogen")->setEnabled(true);
    zetEigenKleuren(nullptr);
    plaatsKnoppen();
}

void TDlgInstellingen::FormClose(eSluitActie &) {
    bewaarEigenKleuren(nullptr);
}

// Menu and pages in step.

int TDlgInstellingen::actievePagina() const {
    for (int i = 0; i < kAantalPaginas; ++i)
        if (PageMain->currentWidget() == m_paginas[i])
            return i;
    // m_geenPagina is not in m_paginas, so while that placeholder is shown the answer is -1.
    return -1;
}

void TDlgInstellingen::zetActievePagina(int index) {
    // The test page outside developer mode stays as hidden as an index without a page.
    const bool bestaat = index >= 0 && index < kAantalPaginas && !(index == 15 && m_testVerwijderd);
    // Indexes -1 and 16 both lead to the placeholder, as does 15 once the test page is removed. A
    // real change of page fires currentChanged and so PageMainChange.
    PageMain->setCurrentWidget(bestaat ? m_paginas[index] : m_geenPagina);
}

// Runs for a choice by the user and for setCurrentItem in code. A null entry comes from
// selecteerKnoopVanPagina clearing the selection; page and M::Tab then stay as they are.
void TDlgInstellingen::TreeViewMenuChange(QTreeWidgetItem *knoop) {
    if (!knoop)
        return;
    // With the link off, the page change below does not make PageMainChange select a menu entry
    // again.
    m_menuGekoppeld = false;
    // The page number goes into the preference at once, without waiting for neemInstellingenOver;
    // FormShow opens on it.
    M::Tab = knoop->data(0, Qt::UserRole).toInt();
    zetActievePagina(M::Tab);
    ClsKwendelHelp::zetHelpContext(TreeViewMenu, ClsKwendelHelp::helpContext(PageMain->currentWidget()));
    m_menuGekoppeld = true;
}

void TDlgInstellingen::PageMainChange() {
    if (m_menuGekoppeld)
        selecteerKnoopVanPagina(actievePagina());
}

// Searches the entry itself first and then its children in depth, stopping at the first match. An
// entry without a stored number reads as 0 and would match page 0.
bool TDlgInstellingen::selecteerMenuknoop(QTreeWidgetItem *knoop, int pagina) {
    if (knoop->data(0, Qt::UserRole).toInt() == pagina) {
        TreeViewMenu->setCurrentItem(knoop);
        return true;
    }
    for (int i = 0; i < knoop->childCount(); ++i)
        if (selecteerMenuknoop(knoop->child(i), pagina))
            return true;
    return false;
}

void TDlgInstellingen::selecteerKnoopVanPagina(int pagina) {
    for (int i = 0; i < TreeViewMenu->topLevelItemCount(); ++i)
        if (selecteerMenuknoop(TreeViewMenu->topLevelItem(i), pagina))
            return;
    // No entry shows that page: none stays selected.
    const bool gekoppeld = m_menuGekoppeld;
    m_menuGekoppeld = false;
    TreeViewMenu->setCurrentItem(nullptr);
    TreeViewMenu->clearSelection();
    m_menuGekoppeld = gekoppeld;
}

// Filling and taking over.

bool TDlgInstellingen::toonInstellingen() {
    // Filling toggles boxes and changes texts, which fires their signals. The flag keeps a held
    // Shift from spreading a tick over a group and keeps the digits check from showing messages.
    nsKwendel::bezigMetVullen = true;
    // isOntwikkelaarsmodus may be unset; that counts as no developer mode.
    const bool ontwikkelaar = nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus();
    // Removal happens once and is not undone for this dialog: m_testVerwijderd also makes
    // zetActievePagina refuse page 15 from then on.
    if (!ontwikkelaar && !m_testVerwijderd) {
        for (QTreeWidgetItemIterator i(TreeViewMenu); *i; ++i)
            if ((*i)->data(0, Qt::UserRole).toInt() == 15) {
                delete *i;
                break;
            }
        m_testVerwijderd = true;
    }
    besturing<QWidget>("ChkStamboomNederland")->setVisible(false);
    // The hint cursor on the boxes that explain themselves with a hint.
    for (const char *naam : {"ChkHint",
                             "ChkUrl",
                             "ChkDtbVast",
                             "ChkZekerheid",
                             "ChkGeslacht",
                             "ChkAanduidingNotitieTab",
                             "ChkAanduidingBestandTab",
                             "ChkAanduidingFeitenTab",
                             "ChkAanduidingTodoTab",
                             "ChkAanduidingNotitieLijst",
                             "ChkAanduidingBestandLijst",
                             "ChkAanduidingFeitenLijst",
                             "ChkAanduidingTodoLijst",
                             "ChkAanduidingNotitiePersoon",
                             "ChkAanduidingBestandPersoon",
                             "ChkAanduidingFeitenPersoon",
                             "ChkAanduidingTodoPersoon",
                             "ChkKNotPersoon",
                             "ChkKNotGeboorte",
                             "ChkKNotHuwelijk",
                             "ChkKNotOverlijden",
                             "ChkKBron",
                             "ChkKFoto",
                             "ChkReligie",
                             "ChkKAdres",
                             "ChkKBeroep",
                             "ChkKOverig",
                             "ChkKGetuigen",
                             "ChkKCode",
                             "ChkKKinderen",
                             "ChkKIndex"}) {
        if (nsInstellingen::PreferencesScreenMain::ShowHint)
            besturing<QWidget>(naam)->setCursor(Qt::WhatsThisCursor);
        else
            besturing<QWidget>(naam)->unsetCursor();
    }
    // The list is worked out from m_geinstalleerd each time, so an uninstalled font added for an
    // earlier preference does not linger. The box is refilled just when the outcome differs.
    if (const QStringList lettertypen =
            nsInstellingenOverdracht::lettertypenMet(m_geinstalleerd, nsInstellingen::PreferencesReport::Font);
        lettertypen != m_lettertypen) {
        m_lettertypen = lettertypen;
        auto *lijst = besturing<QComboBox>("CmbFont");
        lijst->clear();
        lijst->addItems(m_lettertypen);
    }
    // The transfer calls back into this dialog through the by-name methods below. The font list
    // has to be complete before it, so that the stored font can be found.
    nsInstellingenOverdracht::vul(*this, m_lettertypen);
    // The enabling rules are applied by hand after the filling: a box whose tick did not change
    // sends no toggled signal, and several handlers return early while the flag is set.
    zetIngeschakeld({"EdtCopyMax"}, vinkje("ChkCopyAfsluiten"));
    zetIngeschakeld({"KGeslachten"}, vinkje("ChkKAantal"));
    zetTekstIngeschakeld();
    // This follows the stored preference; later changes come from the toggled signal of
    // chkPrivacyAanduiding.
    zetIngeschakeld({"edtAanduiding"}, nsInstellingen::PreferencesPrivacy::PublishText);
    zetOnlineIngeschakeld();
    zetGedcomIngeschakeld();
    zetTestIngeschakeld();
    nsKwendel::bezigMetVullen = false;
    return true;
}

bool TDlgInstellingen::neemInstellingenOver() {
    // An EKwendelFout passes through to the caller, so true is returned just after a complete
    // transfer.
    nsInstellingenOverdracht::neemOver(*this);
    return true;
}

// The controls by name.

void TDlgInstellingen::zetIngeschakeld(const QStringList &namen, bool aan) {
    for (const QString &naam : namen)
        besturing<QWidget>(naam)->setEnabled(aan);
}

bool TDlgInstellingen::vinkje(const QString &naam) const {
    return besturing<QAbstractButton>(naam)->isChecked();
}

void TDlgInstellingen::zetVinkje(const QString &naam, bool aan) {
    auto *knop = besturing<QAbstractButton>(naam);
    // Ticking works directly even in an exclusive group, where Qt clears the other button itself.
    if (aan || !knop->autoExclusive()) {
        knop->setChecked(aan);
        return;
    }
    // An exclusive radio button can only be cleared with the exclusion off for a moment.
    knop->setAutoExclusive(false);
    knop->setChecked(false);
    knop->setAutoExclusive(true);
}

QString TDlgInstellingen::tekst(const QString &naam) const {
    // The combo box is tried with findChild, because besturing ends the program when no control of
    // that type has the name.
    if (auto *lijst = findChild<QComboBox *>(naam))
        return lijst->currentText();
    return besturing<QLineEdit>(naam)->text();
}

void TDlgInstellingen::zetTekst(const QString &naam, const QString &tekst) {
    if (auto *lijst = findChild<QComboBox *>(naam)) {
        // setEditText changes the text of an editable box without choosing an entry; Qt ignores it
        // on a box that is not editable.
        lijst->setEditText(tekst);
        return;
    }
    besturing<QLineEdit>(naam)->setText(tekst);
}

qint32 TDlgInstellingen::index(const QString &naam) const {
    return besturing<QComboBox>(naam)->currentIndex();
}

void TDlgInstellingen::zetIndex(const QString &naam, qint32 index) {
    auto *lijst = besturing<QComboBox>(naam);
    // An index outside the list selects nothing: with three entries, both 3 and -2 become -1.
    lijst->setCurrentIndex(index >= 0 && index < lijst->count() ? index : -1);
}

qint32 TDlgInstellingen::positie(const QString &naam) const {
    if (auto *schuif = findChild<QSlider *>(naam))
        return schuif->value();
    return besturing<QSpinBox>(naam)->value();
}

void TDlgInstellingen::zetPositie(const QString &naam, qint32 positie) {
    if (auto *schuif = findChild<QSlider *>(naam)) {
        // Qt limits the value to the range of the slider, so a stored value outside it shows as
        // the nearest end.
        schuif->setValue(positie);
        return;
    }
    besturing<QSpinBox>(naam)->setValue(positie);
}

void TDlgInstellingen::zetKleur(const QString &naam, qint32 kleur) {
    auto *knop = besturing<QPushButton>(naam);
    // The property keeps the number itself, while the style sheet shows it as the colour of the
    // button's text.
    knop->setProperty("kleur", kleur);
    knop->setStyleSheet(QStringLiteral("color: %1").arg(alsKleur(kleur).name()));
}
