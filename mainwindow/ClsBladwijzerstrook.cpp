// The bookmark strip of the main window: adding, editing, locking, removing and moving bookmarks,
// the strip's popup, and the tabs kept in line with the open tree and the current person.
#include "mainwindow/ClsBladwijzerstrook.h"

#include "mainwindow/ClsBladwijzerTabbalk.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsBladwijzerlijst.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsEigenschappen.h"
#include "storage/AlleenLezenModus.h"
#include "windows/ui/TDlgBladwijzer.h"

#include <QAction>
#include <QMenu>

using nsEigenschappen::bladwijzers;

namespace {
// Commands share the Tag property with person ids: from 1 up a tag is a person to go to, these
// negative ones are commands, and 0 does nothing in MitTabPersoon1Click.
constexpr qint32 kVerwijder = -1, kAllesVerwijderen = -2, kBewerken = -3, kSlot = -4;

QAction *item(QObject *eigenaar, const char *naam, const char *tekst, QKeyCombination toets = {}) {
    auto *a = new QAction(vertaalAlsString(QString::fromUtf8(tekst)), eigenaar);
    a->setObjectName(QString::fromLatin1(naam));
    if (toets != QKeyCombination())
        a->setShortcut(toets);
    return a;
}

// False for a person without a bookmark as well as for a locked one.
bool isVerwijderbaar(quint32 persoonId) {
    const qint32 i = nsBladwijzerlijst::index(persoonId);
    return i >= 0 && !bladwijzers[i].nietVerwijderen;
}
} // namespace

// The window must have made pagTabPersoon, MenuPersoon and MenuStamboom before this runs: they are
// looked up by name and used without a test.
ClsBladwijzerstrook::ClsBladwijzerstrook(TFrmPersoon &venster)
    : QObject(&venster), m_venster(venster),
      m_balk(venster.findChild<ClsBladwijzerTabbalk *>(QStringLiteral("pagTabPersoon"))) {
    setObjectName(QStringLiteral("Bladwijzerstrook"));
    m_balk->setToolTip(vertaalAlsString(QStringLiteral("Gebruik rechtermuisknop voor bladwijzermenu")));
    m_popup = new QMenu(&venster);
    m_popup->setObjectName(QStringLiteral("pupTabPerson"));
    // The design-time items, replaced by the first rebuild; they do nothing.
    m_popup->addAction(vertaalAlsString(QStringLiteral("Sluit tab")))->setProperty("Tag", 0);
    m_popup->addSeparator();
    m_popup->addAction(vertaalAlsString(QStringLiteral("Enkele rij")))->setProperty("Tag", 0);
    maakMenuitems();
    // A person id is kept, not a tab number, so it still points at the same bookmark after tabs
    // before it are moved or removed.
    connect(m_balk, &ClsBladwijzerTabbalk::aangewezen, this, [this](int i) { aangewezenTab = m_balk->tagVan(i); });
    connect(m_balk, &ClsBladwijzerTabbalk::gekozen, this, [this](int i) {
        m_balk->zetActief(i);
        m_venster.gaNaarPersoon(m_balk->tagVan(i), 1, true);
    });
    connect(m_balk, &ClsBladwijzerTabbalk::rechtsklik, this, [this](const QPoint &plek) {
        pupTabPersonPopup();
        m_popup->popup(plek);
    });
    connect(m_balk, &ClsBladwijzerTabbalk::losgelaten, this, &ClsBladwijzerstrook::pagTabPersoonDragDrop);
}

void ClsBladwijzerstrook::maakMenuitems() {
    QMenu *persoon = m_venster.findChild<QMenu *>(QStringLiteral("MenuPersoon"));
    QMenu *menu = persoon->addMenu(vertaalAlsString(QStringLiteral("Bladwijzer")));
    menu->setObjectName(QStringLiteral("Bladwijzer1"));
    QAction *maak = item(&m_venster, "MenuPersoonMaakTab", "Bladwijzer toevoegen", Qt::CTRL | Qt::Key_T);
    maak->setToolTip(vertaalAlsString(QStringLiteral("Toevoegen tab")));
    QAction *slot = item(&m_venster, "MenuPersoonVerwijderTabNiet", "Bladwijzer niet verwijderen",
                         Qt::CTRL | Qt::ALT | Qt::Key_V);
    slot->setCheckable(true);
    QAction *bewerk = item(&m_venster, "MenuPersoonBewerkTab", "Bladwijzer bewerken", Qt::CTRL | Qt::ALT | Qt::Key_B);
    QAction *weg = item(&m_venster, "MenuPersoonVerwijderTab", "Bladwijzer verwijderen", Qt::CTRL | Qt::ALT | Qt::Key_T);
    weg->setToolTip(vertaalAlsString(QStringLiteral("Verwijderen tab")));
    menu->addActions({maak, slot, bewerk, weg});
    m_maak = maak;
    m_slot = slot;
    m_bewerk = bewerk;
    m_weg = weg;
    connect(maak, &QAction::triggered, this, &ClsBladwijzerstrook::MenuPersoonMaakTabClick);
    // The handler inverts the mark itself; the tick follows the menu state.
    connect(slot, &QAction::triggered, this, &ClsBladwijzerstrook::MenuPersoonVerwijderTabNietClick);
    connect(bewerk, &QAction::triggered, this, &ClsBladwijzerstrook::MenuPersoonBewerkTabClick);
    connect(weg, &QAction::triggered, this, &ClsBladwijzerstrook::MenuPersoonVerwijderTabClick);
    // Opening the Person menu points at the current person's tab, so its items reach that bookmark.
    connect(persoon, &QMenu::aboutToShow, this, [this] {
        // A current person without a bookmark gives 0, and aangewezenIndex then answers -1,
        // instead of leaving the tab the mouse passed last.
        const quint32 id = huidigePersoon();
        aangewezenTab = id != 0 && m_balk->indexVan(id) >= 0 ? id : 0;
    });
    QAction *alle = item(&m_venster, "Alletabsverwijderen1", "Alle bladwijzers verwijderen");
    alle->setToolTip(vertaalAlsString(QStringLiteral("Alle tabs verwijderen")));
    m_venster.findChild<QMenu *>(QStringLiteral("MenuStamboom"))->addAction(alle);
    m_alle = alle;
    connect(alle, &QAction::triggered, this, &ClsBladwijzerstrook::Alletabsverwijderen1Click);
}

quint32 ClsBladwijzerstrook::huidigePersoon() const {
    return huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
}

int ClsBladwijzerstrook::aangewezenIndex() const {
    return aangewezenTab ? m_balk->indexVan(aangewezenTab) : -1;
}

void ClsBladwijzerstrook::werkMenuStatusBij() {
    if (m_venster.weergave())
        m_venster.weergave()->werkMenuStatusBij();
}

// Appends the tab only; the entry in bladwijzers is the caller's work, at the same place. The
// person id travels as tab data, which is where tagVan and indexVan read it.
void ClsBladwijzerstrook::maakTab(const ClsBladwijzer &b) {
    const int i = m_balk->addTab(b.tekst);
    m_balk->setTabData(i, quint32(b.persoonId));
    m_balk->setTabTextColor(i, alsKleur(b.kleur));
    m_balk->zetSlot(i, b.nietVerwijderen);
}

// The tag must be compared while the tab still exists. The bookmark entry is not touched: callers
// take it out of the list as well, so that tab i and entry i stay a pair.
void ClsBladwijzerstrook::verwijderTab(int index) {
    if (m_balk->tagVan(index) == aangewezenTab)
        aangewezenTab = 0;
    m_balk->removeTab(index);
}

void ClsBladwijzerstrook::naVerwijderen() {
    m_balk->setVisible(m_balk->count() > 0);
    werkMenuStatusBij();
}

namespace {
int toon(TDlgBladwijzer &dialoog) {
    return ClsBladwijzerstrook::toonDialoog ? ClsBladwijzerstrook::toonDialoog(dialoog) : dialoog.ShowModal();
}
} // namespace

void ClsBladwijzerstrook::MenuPersoonMaakTabClick() {
    ClsDatabase *db = m_venster.stamboom();
    const quint32 id = huidigePersoon();
    if (!db || id == 0)
        return;
    // A person gets one bookmark at most from here: a second request only activates the existing
    // tab.
    if (const int bestaand = m_balk->indexVan(id); bestaand >= 0) {
        m_balk->zetActief(bestaand);
        return;
    }
    const QString regel = nsBladwijzerlijst::omschrijvingsregel(*db, id);
    // The dialog shows the description line the window compares with.
    ClsBladwijzer nieuw{qint32(id), regel, 0, false, false};
    TDlgBladwijzer dialoog(&m_venster);
    dialoog.toonBladwijzer(nieuw);
    if (toon(dialoog) != nsModaal::OK)
        return;
    ClsBladwijzer b = dialoog.leesBladwijzer();
    // The dialog's answer is tied to the person again. A caption left equal to the description
    // line counts as a name line and is renewed by werkBladwijzersBij; a text of the user's own
    // stays as typed.
    b.persoonId = qint32(id);
    b.isNaamregel = b.tekst == regel;
    m_balk->show();
    maakTab(b);
    nsBladwijzerlijst::voegToe(*db, b);
    m_balk->zetActief(m_balk->count() - 1);
    werkMenuStatusBij();
}

// Edits the entry behind a tab. A cancelled dialog leaves the lock and colour as they were; on OK
// the entry and its tab are brought in line together. tab indexes the strip, i the list.
void ClsBladwijzerstrook::bewerkBladwijzer(int tab) {
    ClsDatabase *db = m_venster.stamboom();
    const quint32 id = m_balk->tagVan(tab);
    const qint32 i = nsBladwijzerlijst::index(id);
    if (!db || i < 0)
        return;
    const QString regel = nsBladwijzerlijst::omschrijvingsregel(*db, id);
    ClsBladwijzer &e = bladwijzers[i];
    // The stored caption may be older than the person's present description, so it is renewed
    // before it is shown. This holds after a cancel too and does not raise bladwijzersGewijzigd.
    if (e.isNaamregel)
        e.tekst = regel;
    // A copy, so that clearing isNaamregel for the dialog does not reach the list.
    ClsBladwijzer getoond = e;
    getoond.isNaamregel = false; // the caption is the current description already
    TDlgBladwijzer dialoog(&m_venster);
    dialoog.toonBladwijzer(getoond);
    if (toon(dialoog) != nsModaal::OK)
        return;
    const ClsBladwijzer uit = dialoog.leesBladwijzer();
    ClsBladwijzer &b = bladwijzers[i]; // the dialog ran the event loop; look again
    bool gewijzigd = false;
    // Writes a field only when it differs, so an OK without edits leaves bladwijzersGewijzigd
    // alone.
    const auto zet = [&gewijzigd](auto &veld, const auto &waarde) {
        if (veld != waarde) {
            veld = waarde;
            gewijzigd = true;
        }
    };
    if (uit.kleur != b.kleur)
        m_balk->setTabText(tab, QString()); // repaints the tab in its new colour
    zet(b.tekst, uit.tekst);
    zet(b.kleur, uit.kleur);
    zet(b.nietVerwijderen, uit.nietVerwijderen);
    // Judged anew from the text: changing the line to "Oma" makes it the user's own, typing the
    // exact line back makes it a name line again.
    zet(b.isNaamregel, uit.tekst == regel);
    m_balk->setTabText(tab, b.tekst);
    m_balk->setTabTextColor(tab, alsKleur(b.kleur));
    m_balk->zetSlot(tab, b.nietVerwijderen);
    if (gewijzigd)
        nsEigenschappen::bladwijzersGewijzigd = true;
    werkMenuStatusBij();
}

namespace {
// The tab number is used straight as index in bladwijzers, which holds only while both have the
// same order. -1, no tab, falls out at the test.
void schakelSlot(ClsBladwijzerTabbalk *balk, int tab) {
    if (tab < 0 || tab >= bladwijzers.size())
        return;
    ClsBladwijzer &b = bladwijzers[tab];
    b.nietVerwijderen = !b.nietVerwijderen;
    balk->zetSlot(tab, b.nietVerwijderen);
    nsEigenschappen::bladwijzersGewijzigd = true;
}
} // namespace

// Works on the active tab, while the popup's kSlot works on the tab last pointed at.
void ClsBladwijzerstrook::MenuPersoonVerwijderTabNietClick() {
    schakelSlot(m_balk, m_balk->actief());
    werkMenuStatusBij();
}

void ClsBladwijzerstrook::MenuPersoonVerwijderTabClick() {
    ClsDatabase *db = m_venster.stamboom();
    const int tab = m_balk->actief();
    if (!db || tab < 0)
        return;
    // The entry goes first because its person id is read from the tab; removing the tab first
    // would put another tab at this number.
    nsBladwijzerlijst::verwijder(*db, m_balk->tagVan(tab));
    verwijderTab(tab);
    m_balk->zetActief(-1);
    naVerwijderen();
}

void ClsBladwijzerstrook::Alletabsverwijderen1Click() {
    ClsDatabase *db = m_venster.stamboom();
    if (!db)
        return;
    // The index moves on only past a kept tab, since a removal shifts the next one into its place.
    // With A, B locked and C: A goes at 0, B is kept at 0, C goes at 1.
    for (int i = 0; i < m_balk->count();) {
        const quint32 id = m_balk->tagVan(i);
        if (isVerwijderbaar(id)) {
            nsBladwijzerlijst::verwijder(*db, id);
            verwijderTab(i);
        } else {
            ++i;
        }
    }
    naVerwijderen();
}

void ClsBladwijzerstrook::MitTabPersoon1Click(qint32 tag) {
    ClsDatabase *db = m_venster.stamboom();
    if (tag >= 1) {
        m_venster.gaNaarPersoon(quint32(tag), 1, true);
    } else if (tag == kVerwijder) {
        const int tab = aangewezenIndex();
        if (!db || tab < 0)
            return;
        // The active tab is remembered by person id, because the removal can shift its number. If
        // it was the removed tab itself, indexVan finds nothing and no tab is active afterwards.
        const quint32 actief = m_balk->tagVan(m_balk->actief());
        nsBladwijzerlijst::verwijder(*db, aangewezenTab);
        verwijderTab(tab);
        aangewezenTab = 0;
        m_balk->zetActief(actief ? m_balk->indexVan(actief) : -1);
        naVerwijderen();
    } else if (tag == kAllesVerwijderen) {
        Alletabsverwijderen1Click();
    } else if (tag == kBewerken) {
        bewerkBladwijzer(aangewezenIndex());
    } else if (tag == kSlot) {
        schakelSlot(m_balk, aangewezenIndex());
        werkMenuStatusBij();
    }
}

void ClsBladwijzerstrook::pupTabPersonPopup() {
    const int aangewezen = aangewezenIndex();
    if (aangewezen < 0)
        return;
    m_popup->clear();
    const quint32 huidig = huidigePersoon();
    const auto voegToe = [this](const QString &tekst, qint32 tag) {
        QAction *a = m_popup->addAction(tekst);
        a->setProperty("Tag", tag);
        connect(a, &QAction::triggered, this, [this, tag] { MitTabPersoon1Click(tag); });
        return a;
    };
    for (int i = 0; i < m_balk->count(); ++i) {
        QAction *a = voegToe(m_balk->tabText(i), qint32(m_balk->tagVan(i)));
        a->setCheckable(true);
        a->setChecked(m_balk->tagVan(i) == huidig);
    }
    m_popup->addSeparator();
    QAction *slot = voegToe(vertaalAlsString(QStringLiteral("Bladwijzer niet verwijderen")), kSlot);
    slot->setShortcut(Qt::CTRL | Qt::ALT | Qt::Key_V);
    slot->setCheckable(true);
    slot->setChecked(aangewezen < bladwijzers.size() && bladwijzers[aangewezen].nietVerwijderen);
    m_popup->addSeparator();
    voegToe(vertaalAlsString(QStringLiteral("Bladwijzer bewerken")), kBewerken)->setShortcut(Qt::CTRL | Qt::ALT | Qt::Key_B);
    QAction *weg = voegToe(vertaalAlsString(QStringLiteral("Bladwijzer verwijderen")), kVerwijder);
    weg->setShortcut(Qt::CTRL | Qt::ALT | Qt::Key_T);
    // The lock is enforced by greying the item out; MitTabPersoon1Click removes what it is asked
    // to.
    weg->setEnabled(isVerwijderbaar(aangewezenTab));
    const bool eenVerwijderbaar =
        std::any_of(bladwijzers.cbegin(), bladwijzers.cend(), [](const ClsBladwijzer &b) { return !b.nietVerwijderen; });
    voegToe(vertaalAlsString(QStringLiteral("Alle bladwijzers verwijderen")), kAllesVerwijderen)->setEnabled(eenVerwijderbaar);
}

// punt is in strip coordinates. A release on the active tab itself or beside the tabs matches
// nothing and leaves the order alone.
void ClsBladwijzerstrook::pagTabPersoonDragDrop(const QPoint &punt) {
    ClsDatabase *db = m_venster.stamboom();
    const int actief = m_balk->actief();
    if (!db || actief < 0)
        return;
    for (int i = 0; i < m_balk->count(); ++i) {
        if (i == actief || !m_balk->tabRect(i).contains(punt))
            continue;
        // Strip and list must make the same move. Dragging A in A B C D onto C gives B C A D, so A
        // has to be at 2 in both. m_actief does not follow moveTab, hence zetActief after it.
        m_balk->moveTab(actief, i);
        nsBladwijzerlijst::verplaats(*db, actief, i);
        m_balk->zetActief(i);
        return;
    }
}

void ClsBladwijzerstrook::bouwTabs() {
    wisTabs();
    ClsDatabase *db = m_venster.stamboom();
    if (!db)
        return;
    // Cleaning up comes before the tabs are made; an entry dropped later would leave a tab without
    // a partner.
    nsBladwijzerlijst::schoonOpBijOpenen(*db);
    for (const ClsBladwijzer &b : std::as_const(bladwijzers))
        maakTab(b);
    m_balk->zetActief(-1);
    m_balk->setVisible(m_balk->count() > 0);
}

void ClsBladwijzerstrook::werkBladwijzersBij() {
    const quint32 id = huidigePersoon();
    const int tab = id ? m_balk->indexVan(id) : -1;
    aangewezenTab = tab >= 0 ? id : 0;
    m_balk->zetActief(tab);
    ClsDatabase *db = m_venster.stamboom();
    if (!db)
        return;
    // Only name-line captions are renewed. An entry of a missing or hidden person keeps the text
    // it had, as does one with a text of the user's own. bladwijzersGewijzigd is not raised.
    for (ClsBladwijzer &b : bladwijzers) {
        bool bestaat = false, verborgen = false;
        const QString regel = nsBladwijzerlijst::omschrijvingsregel(*db, quint32(b.persoonId), &bestaat, &verborgen);
        if (!bestaat || verborgen || !b.isNaamregel)
            continue;
        b.tekst = regel;
        if (const int i = m_balk->indexVan(quint32(b.persoonId)); i >= 0)
            m_balk->setTabText(i, regel);
    }
}

void ClsBladwijzerstrook::verwijderTabVan(quint32 persoonId) {
    if (const int tab = m_balk->indexVan(persoonId); tab >= 0) {
        if (ClsDatabase *db = m_venster.stamboom())
            nsBladwijzerlijst::verwijder(*db, persoonId);
        verwijderTab(tab);
    }
    if (m_balk->count() == 0)
        m_balk->hide();
}

// Only the strip is emptied; the entries in bladwijzers stay. bouwTabs relies on this, as it calls
// wisTabs before it reads the list.
void ClsBladwijzerstrook::wisTabs() {
    while (m_balk->count() > 0)
        m_balk->removeTab(0);
    m_balk->hide();
    aangewezenTab = 0;
    m_balk->zetActief(-1);
}

void ClsBladwijzerstrook::werkMenuBij(bool metPersonen) {
    const bool ro = alleenLezenModus;
    m_alle->setEnabled(metPersonen && !ro && m_balk->count() > 0);
    // Without persons the id is 0, so heeftTab is false and the four items of the Person menu go
    // grey without a test each.
    const quint32 id = metPersonen ? huidigePersoon() : 0;
    const bool heeftTab = id != 0 && m_balk->indexVan(id) >= 0;
    m_maak->setEnabled(id != 0 && !ro && !heeftTab);
    m_slot->setEnabled(!ro && heeftTab);
    m_bewerk->setEnabled(!ro && heeftTab);
    m_weg->setEnabled(!ro && heeftTab && isVerwijderbaar(id));
    const int actief = m_balk->actief();
    // The tick follows the active tab's entry, guarded by its range. setChecked emits toggled but
    // not triggered, so this does not start MenuPersoonVerwijderTabNietClick.
    m_slot->setChecked(heeftTab && actief >= 0 && actief < bladwijzers.size() && bladwijzers[actief].nietVerwijderen);
}
