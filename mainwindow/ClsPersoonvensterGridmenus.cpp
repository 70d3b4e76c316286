// The person grids' menus that change links: certainty, link kind and witness kind items, the
// death-witness popup, the fact popup, the stillborn box, the relation forms and the relation sub-tab.
#include "mainwindow/ClsPersoonGridBediening.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsKoppelOpdrachten.h"
#include "genealogy/nsRelatieMenus.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {
// One row of a popup's table: naam becomes the action's object name, by which other code can find
// it, tekst is the untranslated caption, and tag is the number the click handler hands on.
struct Item {
    const char *naam, *tekst;
    qint32 tag;
};
// The certainty tags 0 to 3 and the kind tags 4 to 8 form one number range, because both groups
// land in the same menu with the same handler. A click on OuderTwijfelachtig passes 2 and one on
// OuderAdoptie passes 5, so the two tables may not overlap.
constexpr Item kZekerheidOuder[] = {{"OuderZeker", "Zeker", 0}, {"OuderWaarschijnlijk", "Waarschijnlijk", 1},
                                    {"OuderTwijfelachtig", "Twijfelachtig", 2},
                                    {"OuderOnbetrouwbaar", "Onbetrouwbaar", 3}};
constexpr Item kSoortOuder[] = {{"OuderEigen", "Biologisch", 4}, {"OuderAdoptie", "Adoptie", 5},
                                {"OuderPleeg", "Pleeg", 6},      {"OuderStief", "Stief", 7},
                                {"OuderWettig", "Wettig", 8}};
constexpr Item kZekerheidKind[] = {{"KindZeker", "Zeker", 0}, {"KindWaarschijnlijk", "Waarschijnlijk", 1},
                                   {"KindTwijfelachtig", "Twijfelachtig", 2},
                                   {"KindOnbetrouwbaar", "Onbetrouwbaar", 3}};
constexpr Item kSoortKind[] = {{"KindNatuurlijk", "Biologisch", 4}, {"KindAdoptie", "Adoptie", 5},
                               {"KindPleeg", "Pleeg", 6},          {"KindStief", "Stief", 7},
                               {"KindWettig", "Wettig", 8}};
constexpr Item kZekerheidPartner[] = {{"PartnerZeker", "Zeker", 0}, {"PartnerWaarschijnlijk", "Waarschijnlijk", 1},
                                      {"PartnerTwijfelachtig", "Twijfelachtig", 2},
                                      {"PartnerOnbetrouwbaar", "Onbetrouwbaar", 3}};
// Here the tags from 4 on have another meaning than in the parent and child tables: 4 is
// Burgerlijk here and Biologisch there. Each witness popup therefore needs its own handler.
constexpr Item kHuwGetuigen[] = {{"Primairebron5", "Zeker", 0},          {"Secundairebron5", "Waarschijnlijk", 1},
                                 {"Twijfelachtig5", "Twijfelachtig", 2}, {"Onbetrouwbaar5", "Onbetrouwbaar", 3},
                                 {"GetuigeHBurgerlijk", "Burgerlijk", 4}, {"GetuigeHKerkelijk", "Kerkelijk", 5},
                                 {"GetuigeHOndertrouw", "Ondertrouw", 6}};
constexpr Item kGebGetuigen[] = {{"Primairebron7", "Zeker", 0},          {"Secundairebron7", "Waarschijnlijk", 1},
                                 {"Twijfelachtig7", "Twijfelachtig", 2}, {"Onbetrouwbaar7", "Onbetrouwbaar", 3},
                                 {"GetuigeGAangifte", "Aangifte", 4},    {"GetuigeGDoop", "Doop", 5}};
constexpr Item kOvlGetuigen[] = {{"Primairebron8", "Zeker", 0},          {"Secundairebron8", "Waarschijnlijk", 1},
                                 {"Twijfelachtig8", "Twijfelachtig", 2}, {"Onbetrouwbaar8", "Onbetrouwbaar", 3},
                                 {"OvlGAangifte", "Aangifte", 4},        {"OvlGBegrafenis", "Lijkbezorging", 5}};
// The relation's fields that the form "Geen relatie" empties.
constexpr const char *kRelatievelden[] = {"_RELASTAR", "_RELAPLAC", "_RELASOUR", "_MARLDATE", "_MARLPLAC",
                                          "_MARLSOUR", "_MARCDATE", "_MARCPLAC", "_MARCSOUR", "_DIVDATE",
                                          "_DIVPLAC",  "_DIVSOUR",  "_DIVREAS",  "_RELANOTE"};
// Index of the relation page in PageMain. It follows the order of the tabs, so moving a tab means
// changing this number, and also the literal 2 in partnerGridIngedrukt.
constexpr qint32 kRelatiepagina = 2;
} // namespace

// Finds the popup by object name and makes it only when the window has none yet, so the order in
// which parts of the window add their items is free. A misspelled name gives no error but a new,
// empty menu.
QMenu *ClsPersoonGridBediening::menu(const char *naam) {
    // Another part of the window may have made the popup already (its link items); these items join it.
    if (auto *m = m_venster.findChild<QMenu *>(QString::fromLatin1(naam)))
        return m;
    // The window is the parent, so Qt deletes the menu together with it.
    auto *m = new QMenu(&m_venster);
    // Without this name the next call would not find the menu and would make a second one.
    m->setObjectName(QString::fromLatin1(naam));
    return m;
}

// Meant to run once for a window: nothing checks whether the items are already there, so a second
// call would add them all again. PupFeit is only looked up here, so it has to exist before this
// call for its popup handling to be connected.
void ClsPersoonGridBediening::maakMenuitems() {
    using Handler = void (ClsPersoonGridBediening::*)(QAction *);
    const auto voegToe = [this](QMenu *m, std::initializer_list<std::span<const Item>> groepen, Handler handler) {
        for (std::span<const Item> groep : groepen) {
            // The separator depends on what the menu holds already. An empty pupOuder gets one
            // line, between kind and certainty; if link items were there first, it gets another
            // above the kinds.
            if (!m->isEmpty())
                m->addSeparator();
            for (const Item &i : groep) {
                QAction *a = m->addAction(vertaalAlsString(QString::fromUtf8(i.tekst)));
                a->setObjectName(QString::fromLatin1(i.naam));
                // Stored on the action so that one handler can serve the whole menu; the click
                // handlers read it back under this same name.
                a->setProperty("Tag", i.tag);
                a->setCheckable(true);
                // The action and the handler are captured by value, since the loop's variables are
                // gone when the click comes.
                connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
            }
        }
    };
    voegToe(menu("pupOuder"), {kSoortOuder, kZekerheidOuder}, &ClsPersoonGridBediening::OuderZekerClick);
    voegToe(menu("PupKind"), {kSoortKind, kZekerheidKind}, &ClsPersoonGridBediening::KindZekerClick);
    voegToe(menu("PupPartner"), {kZekerheidPartner}, &ClsPersoonGridBediening::PartnerZekerClick);
    voegToe(menu("PupHuwGetuigen"), {kHuwGetuigen}, &ClsPersoonGridBediening::Primairebron5Click);
    voegToe(menu("PupGebGetuigen"), {kGebGetuigen}, &ClsPersoonGridBediening::Primairebron7Click);
    // The death witnesses' popup state comes with the linking items, which apply it when it opens.
    voegToe(menu("PupOvlGetuigen"), {kOvlGetuigen}, &ClsPersoonGridBediening::Primairebron8Click);
    // The witness grids pop these menus up with the linking items (the family and witness commands).
    if (auto *feit = m_venster.findChild<QMenu *>(QStringLiteral("PupFeit")))
        connect(feit, &QMenu::aboutToShow, this, [this, feit] {
            // aboutToShow carries no position, so the cell is found from the mouse, in the
            // viewport's coordinates that indexAt expects. If the property "kop" was never set it
            // reads as false, and the click counts as one in the cells.
            PupFeitPopup(grid("GrdFeit")->viewport()->mapFromGlobal(QCursor::pos()), feit->property("kop").toBool());
        });
}

// The refresh that ends each link command here, so that grids and ticks show what is stored after
// the change.
void ClsPersoonGridBediening::standaardVerversing() {
    m_venster.ververs(false, 1, true);
}

// Passes the tag alone: unlike the parent, child and witness handlers it names no grid row, so
// which relation is changed is not decided here.
void ClsPersoonGridBediening::PartnerZekerClick(QAction *item) {
    nsRelatieMenus::PartnerZekerClick(item->property("Tag").toInt());
    standaardVerversing();
}

void ClsPersoonGridBediening::KindZekerClick(QAction *item) {
    nsRelatieMenus::KindZekerClick(rij("GrdKind"), item->property("Tag").toInt());
    standaardVerversing();
}

// The tag can be a kind as well as a certainty, 0 to 8; telling them apart is left to the called
// command.
void ClsPersoonGridBediening::OuderZekerClick(QAction *item) {
    nsRelatieMenus::OuderZekerClick(rij("GrdOuder"), item->property("Tag").toInt());
    standaardVerversing();
}

void ClsPersoonGridBediening::Primairebron5Click(QAction *item) {
    nsRelatieMenus::Primairebron5Click(rij("GrdHuwGetuigen"), item->property("Tag").toInt());
    standaardVerversing();
}

void ClsPersoonGridBediening::Primairebron7Click(QAction *item) {
    nsRelatieMenus::Primairebron7Click(rij("GrdGetuigen"), item->property("Tag").toInt());
    standaardVerversing();
}

void ClsPersoonGridBediening::Primairebron8Click(QAction *item) {
    nsRelatieMenus::Primairebron8Click(rij("GrdOvlGetuigen"), item->property("Tag").toInt());
    standaardVerversing();
}

// Sets the fact popup up for the place of the click. A click in row 3 hides the column toggles,
// one in the header or row 0 shows them. A click below the last row is neither, and leaves toggles
// and caption as the previous opening set them.
void ClsPersoonGridBediening::PupFeitPopup(const QPoint &punt, bool opKop) {
    const auto actie = [this](const char *naam) { return m_venster.findChild<QAction *>(QString::fromLatin1(naam)); };
    // A point in the header lies outside the cells, so no cell is looked up for it.
    const QModelIndex cel = opKop ? QModelIndex() : grid("GrdFeit")->indexAt(punt);
    const bool opFeit = cel.isValid() && cel.row() != 0;
    opKop = opKop || (cel.isValid() && cel.row() == 0); // the captions in the header or in row 0
    for (const char *naam : {"FeitKolomFeit", "FeitKolomPeriode", "FeitKolomBron", "FeitKolomInhoud", "FeitKolomNotitie"})
        if (QAction *a = actie(naam); a && (opFeit || opKop))
            a->setVisible(opKop);
    QAction *wijzigen = actie("FeitWijzigen");
    // In read-only mode the same item opens the fact for viewing, which is why it gets another
    // caption and, further down, stays enabled.
    if (wijzigen && opFeit)
        wijzigen->setText(vertaalAlsString(alleenLezenModus ? QStringLiteral("Bekijken") : QStringLiteral("Feit wijzigen")));
    // Enabling depends on whether the person has facts at all, not on the row that was clicked.
    const bool feiten = huidigPersoonModel && !huidigPersoonModel->feiten.empty();
    for (const char *naam : {"FeitToevoegen", "FeitWijzigen", "FeitVerwijderen"})
        if (QAction *a = actie(naam))
            a->setVisible(true);
    if (wijzigen)
        wijzigen->setEnabled(feiten);
    if (QAction *verwijderen = actie("FeitVerwijderen"))
        verwijderen->setEnabled(feiten && !alleenLezenModus);
}

// Toggles the stillborn mark from the stored record and not from the box, which Qt has already
// switched by the time clicked arrives.
void ClsPersoonGridBediening::ChkLevenloosClick() {
    auto *box = m_venster.findChild<QCheckBox *>(QStringLiteral("_STIL"));
    ClsPersoonHoofdvenster *m = huidigPersoonModel;
    if (nsKwendel::bezigMetVullen || !box || !m)
        return;
    // Stays in force to the end of the method, so neither setting the box here nor the refresh
    // makes it send signals.
    const QSignalBlocker stil(box);
    // The click has already changed the tick, so when nothing may be stored the box is put back to
    // the stored value.
    if (alleenLezenModus || !m_venster.veldModel()) {
        box->setChecked(m->eigenschap(0, QStringLiteral("_STIL"), 0));
        return;
    }
    ClsPersoonRecord &r = m->persoon.record;
    const bool aan = !r.isLevenloosGeboren();
    // Only switching on fills in the death: with a birth date and no death date, the birth date
    // becomes the death date. Data already present are kept, and switching off does not take the
    // copied data away again.
    if (aan) {
        const auto kopieer = [this](const char *van, const char *naar) {
            auto *bron = m_venster.findChild<QLineEdit *>(QString::fromLatin1(van));
            auto *doel = m_venster.findChild<QLineEdit *>(QString::fromLatin1(naar));
            // The edit field gets the same text as the record's new value, so the two agree before
            // the refresh.
            if (bron && doel)
                doel->setText(bron->text());
        };
        if (r.overlijdensDatum.isLeeg()) {
            r.overlijdensDatum = r.geboorteDatum;
            kopieer("_BIRTDATE", "_DEATDATE");
        }
        // Place number 0 stands for no place.
        if (r.overlijdensPlaats == 0) {
            r.overlijdensPlaats = r.geboortePlaats;
            kopieer("_BIRTPLAC", "_DEATPLAC");
        }
    }
    // The box shows what zetEigenschap returns, not the value that was asked for.
    box->setChecked(m_venster.veldModel()->zetEigenschap(QStringLiteral("_STIL"), aan));
    standaardVerversing();
}

// Empties the field on the screen and in the store. A tag without an edit field in the window
// still has its stored value emptied.
void ClsPersoonGridBediening::wisVeld(const char *tag) {
    QObject *veld = m_venster.findChild<QObject *>(QString::fromLatin1(tag));
    if (auto *e = qobject_cast<QLineEdit *>(veld))
        e->clear();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(veld))
        p->clear();
    // Stored as well: the question promised that the data go.
    if (m_venster.veldModel())
        m_venster.veldModel()->zetVeldwaarde(QString::fromLatin1(tag), QString());
}

void ClsPersoonGridBediening::wisRadioknoppen() {
    for (const char *tag : {"_DIVSPOK", "_DIVREG"}) {
        auto *knop = m_venster.findChild<QRadioButton *>(QString::fromLatin1(tag));
        // Only a button that is ticked leads to a write; the other properties are left alone.
        if (knop && knop->isChecked()) {
            const QSignalBlocker stil(knop);
            knop->setChecked(false);
            if (m_venster.veldModel())
                m_venster.veldModel()->zetEigenschap(QString::fromLatin1(tag), 0);
        }
    }
}

// Changes the form of the relation. Questions come first and a refusal returns before anything is
// written; then witnesses and fields that do not fit the new form go, the form is stored, and the
// tabs and life course follow.
void ClsPersoonGridBediening::_MARR2Click(QAction *item) {
    if (nsKwendel::bezigMetVullen || !huidigPersoonModel || !m_venster.veldModel())
        return;
    const qint32 nieuw = item->property(nsVeldsoort::tag).toInt();
    QTabWidget *paginas = m_venster.PageMain;
    if (nieuw == 4) {
        // The question is asked only when there is something to lose; a relation without data goes
        // straight on to the clearing.
        if (nsKoppelOpdrachten::huidigeRelatieHeeftGegevens() &&
            vraag(vertaalAlsString(QStringLiteral("Door het wijzigen van de relatievorm in 'Geen relatie' worden de "
                                                  "gegevens van de huidige relatievorm verwijderd.")) +
                  QStringLiteral("\r\n") + vertaalAlsString(QStringLiteral("Wilt u doorgaan?"))) == nsAntwoord::Nee) {
            standaardVerversing(); // the item's tick back to the stored form
            return;
        }
        nsRelatieMenus::verwijderRelatiegetuigen();
        for (const char *tag : kRelatievelden)
            wisVeld(tag);
        wisRadioknoppen();
        if (paginas->currentIndex() == kRelatiepagina)
            paginas->setCurrentIndex(0);
    } else {
        const qint32 huidig = nsRelatieMenus::huidigeRelatievorm();
        // Forms 0 and 1 can carry witnesses over to each other, forms 2, 3 and 5 can not. Going
        // from 0 to 2 with witnesses asks first and then removes them; going from 0 to 1 keeps
        // them.
        if ((huidig == 0 || huidig == 1) && (nieuw == 2 || nieuw == 3 || nieuw == 5) &&
            nsRelatieMenus::relatieHeeftGetuigen()) {
            if (vraag(vertaalAlsString(QStringLiteral("Door het wijzigen van de relatievorm worden de getuigen "
                                                      "verwijderd. De relatievorm toch wijzigen?"))) == nsAntwoord::Nee) {
                standaardVerversing();
                return;
            }
            nsRelatieMenus::verwijderRelatiegetuigen();
        }
        // Kept witnesses take the role that belongs to the new form: 8 for form 1, 7 for form 0.
        if (huidig == 0 && nieuw == 1)
            nsRelatieMenus::zetRolRelatiegetuigen(8);
        else if (huidig == 1 && nieuw == 0)
            nsRelatieMenus::zetRolRelatiegetuigen(7);
        wisRadioknoppen();
    }
    m_venster.veldModel()->zetEigenschap(item->objectName(), 1);
    if (nsInstellingen::PreferencesScreenMain::AutomaticTab) {
        if (nieuw == 4) {
            if (paginas->currentIndex() == kRelatiepagina)
                paginas->setCurrentIndex(0);
        } else {
            // The page may still be hidden from a person without a relation, so it is made visible
            // before it is selected.
            paginas->setTabVisible(kRelatiepagina, true);
            paginas->setCurrentIndex(kRelatiepagina);
            nsProgrammaSettings::MainScreen::TabCurrent = kRelatiepagina;
        }
    }
    // The life course is built again from the relatives, at the same top row.
    if (ClsHtmlGrid *levensloop = grid("GrdLevensloop")) {
        // Read before the grid is emptied, because the shrinking below loses the scroll position.
        const int boven = levensloop->rowAt(0);
        huidigPersoonModel->levensloop.clear();
        levensloop->zetAfmetingen(2, 2);
        // The callback may be unset; then the grid simply stays empty here.
        if (toonVerwanten)
            toonVerwanten();
        // Row 0 is the top already, and -1 means that there was no row at the top edge.
        if (boven > 0)
            levensloop->scrollTo(levensloop->model()->index(boven, 0), QAbstractItemView::PositionAtTop);
    }
    standaardVerversing();
}

// Connects the items that are in the menus at this moment, so the form items must have been added
// before; later ones would do nothing on a click.
void ClsPersoonGridBediening::verbindRelatievormen() {
    for (const char *naam : {"PupPartner", "pupHuwelijk"})
        for (QAction *a : menu(naam)->actions()) {
            const QString tag = a->objectName();
            static const QStringList vormen = {"_MARR", "_REGI", "_TOGE", "_OTHE", "_NORE", "_UNRE"};
            // Accepts a form's tag with or without a closing 2: both _MARR and _MARR2 match, while
            // PartnerZeker in the same menu is passed over.
            if (vormen.contains(tag) || (tag.endsWith(u'2') && vormen.contains(tag.chopped(1))))
                connect(a, &QAction::triggered, this, [this, a] { _MARR2Click(a); });
        }
    if (auto *sub = m_venster.findChild<QTabWidget *>(QStringLiteral("PageHuwelijk")))
        connect(sub, &QTabWidget::currentChanged, this, &ClsPersoonGridBediening::PageHuwelijkChange);
    // The stillborn box has its own handler in place of the common click road.
    if (auto *stil = m_venster.findChild<QCheckBox *>(QStringLiteral("_STIL"))) {
        // Removes every connection from this signal to m_weergave, so it must run after those were
        // made; otherwise one click would go to both handlers.
        disconnect(stil, &QAbstractButton::clicked, &m_weergave, nullptr);
        connect(stil, &QAbstractButton::clicked, this, &ClsPersoonGridBediening::ChkLevenloosClick);
    }
}

// Remembers the chosen sub-tab separately for forms 0, 1 and 2. Page changes made while the window
// is being filled are ignored, or they would overwrite the user's choice.
void ClsPersoonGridBediening::PageHuwelijkChange(int pagina) {
    if (nsKwendel::bezigMetVullen)
        return;
    namespace ms = nsProgrammaSettings::MainScreen;
    // Any page other than 0 and 1 is kept as 2.
    const qint32 waarde = pagina == 0 ? 0 : pagina == 1 ? 1 : 2;
    switch (nsRelatieMenus::huidigeRelatievorm()) {
    case 0: ms::TabMarriage = waarde; break;
    case 1: ms::TabRegistration = waarde; break;
    case 2: ms::TabLivingTogether = waarde; break;
    default: break;
    }
}
