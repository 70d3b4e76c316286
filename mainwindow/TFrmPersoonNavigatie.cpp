// Going to relatives from the main window: the go-to buttons and their popups, the person menus,
// the label double-clicks, the change of editor page and stepping through the person list.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "settings/nsVensterindeling.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>

namespace {
// The first entry of the sex (0 woman, 1 man), any link kind; 0 when none.
quint32 eersteVanGeslacht(const ClsPersoonKoppelingen &lijst, quint8 geslacht) {
    for (const ClsPersoonKoppeling &k : lijst)
        if (k.persoon.record.geslacht == geslacht)
            return k.persoon.recordId();
    return 0;
}
// The signed index is tested before the cast to size_t, so a negative one cannot turn into a huge
// position. 0 stands for no person.
quint32 opIndex(const ClsPersoonKoppelingen &lijst, qint32 index) {
    return index >= 0 && index < qint32(lijst.size()) ? lijst[size_t(index)].persoon.recordId() : 0;
}
// The sibling after the current person, the first after the last; 0 when the person is not listed.
quint32 volgendeBroerOfZus(const ClsPersoonKoppelingen &lijst, quint32 huidige) {
    // The modulo wraps the step: in a list of three, position 2 gives (2 + 1) % 3 = 0, the first
    // one. If the current person is the only entry, the result is that same person.
    for (size_t i = 0; i < lijst.size(); ++i)
        if (lijst[i].persoon.recordId() == huidige)
            return lijst[(i + 1) % lijst.size()].persoon.recordId();
    return 0;
}
// Whether a relative gets an item in a person menu: a relation without a second partner has no
// person to go to.
bool hoortInMenu(const ClsPersoon &p, qint32 geslachtfilter) {
    // Filter 2 lets both sexes through; 0 and 1 are compared directly with the sex in the record.
    return p.recordId() != 0 && (geslachtfilter == 2 || geslachtfilter == p.record.geslacht);
}

// The go-to menus filled when they open: the list, kinship-word mode, sex filter and item handler.
struct GaNaarMenu {
    // Must equal the object name of the QMenu, since gaNaarMenu finds the entry by it.
    const char *naam;
    ClsPersoonKoppelingen ClsPersoonHoofdvenster::*lijst;
    qint32 woordmodus;
    qint32 geslachtfilter;
    void (TFrmPersoon::*klik)(qint32 tag);
};
// Father and mother share the list ouders and the same handler; the sex filter alone separates
// them. The table has static lifetime, so pointers to its entries stay valid in the menu handlers
// that capture them.
constexpr GaNaarMenu gaNaarMenus[] = {
    {"PupGotoVader", &ClsPersoonHoofdvenster::ouders, 2, 1, &TFrmPersoon::GotoOudersClick},
    {"PupGotoMoeder", &ClsPersoonHoofdvenster::ouders, 2, 0, &TFrmPersoon::GotoOudersClick},
    {"PupGotoKind", &ClsPersoonHoofdvenster::kinderen, 3, 2, &TFrmPersoon::GotoKindClick},
    {"PupGotoKind2", &ClsPersoonHoofdvenster::kinderen, 3, 2, &TFrmPersoon::GotoKindClick},
    {"PupGotoGezin", &ClsPersoonHoofdvenster::broersEnZussen, 6, 2, &TFrmPersoon::GotoGezinClick},
    {"PupGotoGezin2", &ClsPersoonHoofdvenster::broersEnZussen, 6, 2, &TFrmPersoon::GotoGezinClick},
};
const GaNaarMenu *gaNaarMenu(const QString &naam) {
    for (const GaNaarMenu &m : gaNaarMenus)
        if (naam == QLatin1String(m.naam))
            return &m;
    return nullptr;
}
} // namespace

// The menu's object name selects its table entry. A menu that is not in the table is left
// untouched, while a known menu is emptied when there is no current person.
void TFrmPersoon::vulGaNaarMenu(QMenu *menu) {
    const GaNaarMenu *soort = gaNaarMenu(menu->objectName());
    if (!soort)
        return;
    if (!huidigPersoonModel) {
        menu->clear();
        return;
    }
    // The lambda keeps the table entry and calls its member function on this window, so one
    // filling routine serves all the handlers in the table.
    vulMenuMetPersonen(
        menu, huidigPersoonModel->*soort->lijst, [this, soort](qint32 tag) { (this->*soort->klik)(tag); },
        soort->woordmodus, soort->geslachtfilter);
}

// Counts without building the menu, using the same hoortInMenu test as vulMenuMetPersonen. Change
// the rule there, not here, or the count and the menu will differ.
qint32 TFrmPersoon::aantalGaNaarItems(const QString &menu) {
    const GaNaarMenu *soort = gaNaarMenu(menu);
    if (!soort || !huidigPersoonModel)
        return 0;
    const ClsPersoonKoppelingen &lijst = huidigPersoonModel->*soort->lijst;
    return qint32(std::count_if(lijst.begin(), lijst.end(), [soort](const ClsPersoonKoppeling &k) {
        return hoortInMenu(k.persoon, soort->geslachtfilter);
    }));
}

void TFrmPersoon::ButGotoVaderClick() {
    if (huidigPersoonModel)
        if (const quint32 id = eersteVanGeslacht(huidigPersoonModel->ouders, 1))
            gaNaarPersoon(id, 1, true);
}

void TFrmPersoon::ButGotoMoederClick() {
    if (huidigPersoonModel)
        if (const quint32 id = eersteVanGeslacht(huidigPersoonModel->ouders, 0))
            gaNaarPersoon(id, 1, true);
}

// One handler for all go-to buttons, told apart by object name. The right button opens the popup
// with the choice and any other button goes straight to one relative. A name that matches none of
// the tests is treated as a children button.
void TFrmPersoon::gaNaarVerwantKnop(const QString &knop, Qt::MouseButton muisknop) {
    if (!huidigPersoonModel)
        return;
    const ClsPersoonHoofdvenster &m = *huidigPersoonModel;
    const bool ouders = knop == u"ButGotoVader" || knop == u"ButGotoMoeder";
    const ClsPersoonKoppelingen &lijst = ouders                      ? m.ouders
                                         : knop == u"ButGotoGezin"   ? m.broersEnZussen
                                         : knop == u"ButGotoPartner" ? m.partners
                                                                     : m.kinderen;
    if (muisknop == Qt::RightButton) {
        // The popup name is built from the button name: "ButGotoVader" without its first seven
        // characters is "Vader", which gives "PupGotoVader". Renaming a button or a menu therefore
        // breaks the link between them.
        toonGaNaarPopup(QStringLiteral("PupGoto") + knop.mid(int(qstrlen("ButGoto"))), lijst.empty());
        return;
    }
    quint32 doel = 0;
    if (knop == u"ButGotoVader")
        doel = eersteVanGeslacht(lijst, 1);
    else if (knop == u"ButGotoMoeder")
        doel = eersteVanGeslacht(lijst, 0);
    else if (knop == u"ButGotoGezin")
        doel = volgendeBroerOfZus(lijst, m.persoonId);
    else
        doel = opIndex(lijst, 0);
    if (doel)
        gaNaarPersoon(doel, 1, true);
}

void TFrmPersoon::toonGaNaarPopup(const QString &popup, bool leeg) {
    if (leeg)
        return;
    if (auto *menu = findChild<QMenu *>(popup))
        menu->popup(QCursor::pos());
}

namespace {
// The person at the index of one of the current person's lists, made current; nothing outside it.
void gaNaarIndex(TFrmPersoon &venster, ClsPersoonKoppelingen ClsPersoonHoofdvenster::*lijst, qint32 tag) {
    // The pointer to member lets the four click handlers share one range check. The tag must be a
    // position in the same list that filled the menu.
    if (huidigPersoonModel)
        if (const quint32 id = opIndex(huidigPersoonModel->*lijst, tag))
            venster.gaNaarPersoon(id, 1, true);
}
} // namespace

void TFrmPersoon::GotoOudersClick(qint32 tag) {
    gaNaarIndex(*this, &ClsPersoonHoofdvenster::ouders, tag);
}
void TFrmPersoon::GotoPartnerClick(qint32 tag) {
    gaNaarIndex(*this, &ClsPersoonHoofdvenster::partners, tag);
}
void TFrmPersoon::GotoGezinClick(qint32 tag) {
    gaNaarIndex(*this, &ClsPersoonHoofdvenster::broersEnZussen, tag);
}
void TFrmPersoon::GotoKindClick(qint32 tag) {
    gaNaarIndex(*this, &ClsPersoonHoofdvenster::kinderen, tag);
}

void TFrmPersoon::vulMenuMetPersonen(QMenu *menu, const ClsPersoonKoppelingen &lijst,
                                     const std::function<void(qint32 tag)> &klik, qint32 woordmodus,
                                     qint32 geslachtfilter) {
    // Cleared before the database test, so that items of an earlier person do not remain when no
    // tree is open. Clearing also deletes the actions that addAction made here, together with
    // their connections.
    menu->clear();
    ClsDatabase *db = m_stamboom.get();
    if (!db || !db->isOpen)
        return;
    const ClsPersoon huidige = db->geefPersoon(huidigPersoonModel ? huidigPersoonModel->persoonId : 0);
    for (size_t i = 0; i < lijst.size(); ++i) {
        const ClsPersoon &p = lijst[i].persoon;
        if (!hoortInMenu(p, geslachtfilter))
            continue;
        // The term describes p as seen from the current person. It can be empty, and then the item
        // shows the description alone.
        const QString woord = maakVerwantschapsterm(*db, p, huidige, woordmodus, QString(), false, true);
        const QString omschrijving = maakPersoonOmschrijving(*db, p, false, false);
        QAction *item = menu->addAction(woord.isEmpty() ? omschrijving : woord + u' ' + omschrijving);
        // The tag is the position in the whole list, not in the menu, because filtered persons are
        // skipped. With the mother at 0 and the father at 1, the father's menu has one item with
        // tag 1, and GotoOudersClick finds him by it.
        const qint32 tag = qint32(i);
        item->setProperty("Tag", tag);
        // klik and tag are captured by value, since the handler runs long after this method has
        // returned.
        connect(item, &QAction::triggered, this, [klik, tag] { klik(tag); });
    }
}

void TFrmPersoon::ControlClick(QObject *besturing) {
    if (!besturing)
        return;
    const QString naam = besturing->objectName();
    // -1 means the click changes no page; a label with an unlisted name keeps it.
    qint32 tab = -1;
    if (besturing->inherits("QLabel")) {
        if (naam == u"LblCode" || naam == u"LblNaam")
            tab = 0;
        else if (naam == u"LblGeboorte" || naam == u"LblGedoopt")
            tab = 1;
        else if (naam == u"LblOverlijden" || naam == u"LblBegraven")
            tab = 3;
    } else if (besturing->inherits("QAbstractItemView")) {
        // Any item view other than the partner grid leads to page 0.
        tab = naam == u"GrdPartner" ? 2 : 0;
    }
    if (tab >= 0)
        PageMain->setCurrentIndex(tab);
    // The edit commands' own change handler follows here once they exist.
}

void TFrmPersoon::PageMainChange() {
    QWidget *pagina = PageMain->currentWidget();
    if (pagina) {
        PageMain->setProperty("HelpContext", pagina->property("HelpContext"));
        pagina->setFocus();
    }
    // Stored on each page change, so that heropenVensters can return to this page after a tree is
    // opened.
    nsProgrammaSettings::MainScreen::TabCurrent = PageMain->currentIndex();
    // The page can also change with no tree open, and then there is nothing to fill.
    if (m_stamboom && m_stamboom->isOpen && m_weergave) {
        m_weergave->vulTabbladen();
        m_weergave->werkMenuStatusBij();
    }
    SplitLeftRightMoved();
}

void TFrmPersoon::stapInPersonenlijst(qint32 stap) {
    ClsDatabase *db = m_stamboom.get();
    if (!db || !db->isOpen || db->personenlijst.aantal() == 0 || !huidigPersoonModel)
        return;
    // The sum is signed on purpose: at position 0 a step of -1 gives -1, which the test below
    // rejects. Stepping stops at both ends of the list and does not wrap as the sibling button
    // does.
    const qint32 doel = db->positieInPersonenlijst(db->geefPersoon(huidigPersoonModel->persoonId)) + stap;
    if (doel >= 0 && doel < qint32(db->personenlijst.aantal()))
        gaNaarPersoon(db->personenlijst[quint32(doel)]->recordId(), 1, true);
}
