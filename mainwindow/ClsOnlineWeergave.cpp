// The online result button and the tab "Online informatie".
#include "mainwindow/ClsOnlineWeergave.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "online/OnlineResultaat.h"
#include "online/OnlineTab.h"

#include "database/ClsDatabase.h"
#include "dates/ClsDatumEnTijd.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmHint.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsOnlineStatus.h"
#include "genealogy/ui/ClsHtmlPersoonGrid.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsInstellingen.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The width of 6 pads with zeros on the left, so a small value still gives a full colour: 0x00ff00
// becomes "#00ff00" and 0xff becomes "#0000ff".
QString kleur(quint32 rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

QString waarOfNiet(const ClsPersoonRecord &r, ePersoonVlag vlag) {
    return r.heeftVlag(vlag) ? QStringLiteral("true") : QStringLiteral("false");
}

// Adds the node and then, depth first, its children below it; a node without children ends the
// recursion. Each item belongs to its parent item, so clearing the tree frees them all.
void voegToe(QTreeWidgetItem *ouder, const ClsResultaatknoop &k) {
    auto *item = new QTreeWidgetItem(ouder, QStringList(k.tekst));
    for (const ClsResultaatknoop &kind : k.kinderen)
        voegToe(item, kind);
}

// The hook may be unset, so it is tested before it is called; without a hook the answer is no
// developer mode.
bool ontwikkelaar() { return nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus(); }
} // namespace

// Builds no controls yet: bouw() makes them at the first call of toonOnlineInformatie that has a
// database and a current person.
ClsOnlineWeergave::ClsOnlineWeergave(TFrmPersoon &venster) : QObject(&venster), m_venster(venster) {}

// May be called again and again: m_knop marks that the work was done. On false nothing has been
// made, so a later call can try again. On true all control pointers of the class are set, which is
// why the other methods use them without a test; a control added here must therefore be made
// before the function returns true.
bool ClsOnlineWeergave::bouw() {
    if (m_knop)
        return true;
    auto *voorvoegsel = m_venster.findChild<QWidget *>(QStringLiteral("_NAMEPREF"));
    auto *tab = m_venster.findChild<QWidget *>(QStringLiteral("TabOnlineInformatie"));
    if (!voorvoegsel || !tab)
        return false;
    // Over the right end of the prefix field, outside its layout: the header places it itself.
    m_knop = new QPushButton(QStringLiteral("888"), voorvoegsel->parentWidget());
    m_knop->setObjectName(QStringLiteral("ButOnlineResult"));
    m_knop->setFlat(true);
    // The button shares the parent of the prefix field, so the field's geometry is in the right
    // coordinates for it.
    m_knop->setGeometry(voorvoegsel->geometry());
    m_knop->hide();
    // A push button has no signal for the pointer entering or leaving; eventFilter picks those
    // events up for the hover text.
    m_knop->installEventFilter(this);
    connect(m_knop, &QPushButton::clicked, this, &ClsOnlineWeergave::ButOnlineResultClick);
    // Only set up here; toonOnlineInformatie starts and stops it. At 750 ms a tick, a full blink
    // (text gone, text back) takes 1.5 seconds.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerQuelp"));
    m_timer->setInterval(750);
    connect(m_timer, &QTimer::timeout, this, &ClsOnlineWeergave::TimerQuelpTimer);

    m_menuitem = new QAction(QStringLiteral("Online zoekresultaat"), &m_venster);
    m_menuitem->setObjectName(QStringLiteral("MenuPersoonOnlineZoekresultaat"));
    m_menuitem->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    m_menuitem->setVisible(false);
    // A shortcut works only for an action that some widget holds, so without the menu the window
    // itself takes the action.
    if (auto *menu = m_venster.findChild<QMenu *>(QStringLiteral("MenuPersoon")))
        menu->addAction(m_menuitem);
    else
        m_venster.addAction(m_menuitem);
    connect(m_menuitem, &QAction::triggered, this, &ClsOnlineWeergave::MenuPersoonOnlineZoekresultaatClick);

    auto *kolom = tab->layout() ? qobject_cast<QVBoxLayout *>(tab->layout()) : new QVBoxLayout(tab);
    if (!kolom)
        kolom = new QVBoxLayout; // a page with another layout keeps it; the controls go below
    m_ophalen = new QToolButton(tab);
    m_ophalen->setObjectName(QStringLiteral("ButQuelpMatch"));
    m_ophalen->setToolTip(QStringLiteral("Get matches"));
    m_ophalen->setText(QStringLiteral("↻"));
    // The signal does not say which keys are down, so the modifiers are read at the moment of the
    // click and passed on.
    connect(m_ophalen, &QToolButton::clicked, this,
            [this] { ButQuelpMatchClick(QGuiApplication::keyboardModifiers()); });
    kolom->addWidget(m_ophalen);
    auto *velden = new QFormLayout;
    // Makes one labelled row with a field that can be read and copied from but not typed in. Name
    // and label are read as Latin-1.
    const auto edit = [&](const char *naam, const char *label) {
        auto *e = new QLineEdit(tab);
        e->setObjectName(QString::fromLatin1(naam));
        e->setReadOnly(true);
        velden->addRow(QString::fromLatin1(label), e);
        return e;
    };
    const auto waarde = [&](const char *naam, const char *label) {
        auto *l = new QLabel(tab);
        l->setObjectName(QString::fromLatin1(naam));
        velden->addRow(QString::fromLatin1(label), l);
        return l;
    };
    m_link = edit("EdtQuelpStatus", "Link");
    m_requestId = edit("EdtRequestId", "Request ID");
    m_aanroep = edit("EdtCall", "Called");
    m_volgende = edit("EdtCallNext", "Next call");
    m_matches = waarde("LblMatchesValue", "Matches");
    m_gezocht = waarde("LblSearchedValue", "Searched");
    m_fout = waarde("LblErrorValue", "Error");
    m_wacht = waarde("LblWaitValue", "Wait");
    kolom->addLayout(velden);
    // The direct parent must stay the tab page: vulTab finds the page's index through the parent
    // of this list.
    m_lijst = new QTreeWidget(tab);
    m_lijst->setObjectName(QStringLiteral("ListResult"));
    m_lijst->setHeaderHidden(true);
    kolom->addWidget(m_lijst, 1);
    return true;
}

// Works in a fixed order: the tab, the blink timer, the button and menu item, then the queue, the
// header and the result tree. Does nothing without a database, a current person or the widgets
// that bouw() looks for.
void ClsOnlineWeergave::toonOnlineInformatie(qint32 aanleiding) {
    ClsDatabase *db = m_venster.stamboom();
    if (!db || !huidigPersoonModel || !bouw())
        return;
    const ClsPersoonHoofdvenster &model = *huidigPersoonModel;
    // Read once, so that the tab, the button style and the early return below all go by the same
    // state, even if it changes meanwhile.
    const qint32 toestand = nsOnlineStatus::matchtoestand.load();
    // Outside developer mode the tab's fields are not filled; the result tree further down is
    // filled in either mode.
    if (ontwikkelaar())
        vulTab(toestand);
    // Not queued (an empty queue included): the button stops blinking.
    const qint32 positie = db->positieInMatchWachtrij(model.persoonId);
    if (positie == 0)
        m_timer->stop();
    const ClsResultaatknopStijl s = nsOnlineTab::knopStijl(positie, toestand, model.match);
    m_knop->setVisible(s.zichtbaar);
    m_menuitem->setVisible(s.zichtbaar);
    // The item can be visible yet disabled: it shows whenever the button shows, but there is
    // something to open only with at least one match.
    m_menuitem->setEnabled(model.match.aantal > 0);
    if (s.zichtbaar) {
        m_knop->setStyleSheet(QStringLiteral("QPushButton{border:none;background:%1;color:%2;font-weight:%3;"
                                             "text-decoration:%4;}")
                                  .arg(kleur(s.kleur), kleur(s.letterkleur), s.vet ? u"bold"_qs : u"normal"_qs,
                                       s.onderstreept ? u"underline"_qs : u"none"_qs));
        QFont f = m_knop->font();
        f.setBold(s.vet);
        f.setUnderline(s.onderstreept);
        m_knop->setFont(f);
        // Also repairs the text when the last blink tick had left it empty or at "?".
        m_knop->setText(s.tekst);
        m_knop->setCursor(s.handcursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
        m_knop->setProperty("Tag", s.tag);
        // Starting a running timer begins its interval anew, so repeated calls within 750 ms would
        // hold up the blink; hence the test.
        if (s.knippert && !m_timer->isActive())
            m_timer->start();
    }
    // In these two states nothing is queued, whatever the cause, and the header and the result
    // tree are left as they were.
    if (toestand == 2 || toestand == 3)
        return;
    // Cause 0 only shows. A refresh after new match data uses 0, since any other cause would queue
    // the person again on each result. Other values are cast as they are, so they must be values
    // of eMatchAanleiding.
    if (aanleiding != 0)
        db->plaatsInMatchWachtrijMetFamilie(model.persoonId, eMatchAanleiding(aanleiding), false);
    // Comes after the button has its new visibility and text, because the header places the
    // button.
    if (auto *p = m_venster.findChild<ClsPersoonvenster *>())
        p->werkKopbreedtesBij();
    vulResultaatboom();
}

// Uses the database, the current person and the controls without a test; toonOnlineInformatie has
// checked all three before the call.
void ClsOnlineWeergave::vulTab(qint32 toestand) {
    ClsDatabase &db = *m_venster.stamboom();
    const ClsPersoonHoofdvenster &model = *huidigPersoonModel;
    const ClsMyHeritageMatchRecord &m = model.match;
    if (QTabWidget *pagina = m_venster.PageMain) {
        const int index = pagina->indexOf(m_lijst->parentWidget());
        pagina->setTabVisible(index, toestand != 3);
        // A filled queue goes before the state. With state 0 and persons waiting the tab gets the
        // reload icon and 21; once the queue is empty it gets the yes icon and 22; any other state
        // with an empty queue gives no icon and -1.
        const bool wachtrij = !db.matchWachtrij.empty();
        pagina->setTabIcon(index, wachtrij        ? QApplication::style()->standardIcon(QStyle::SP_BrowserReload)
                                  : toestand == 0 ? QApplication::style()->standardIcon(QStyle::SP_DialogYesButton)
                                                  : QIcon());
        pagina->tabBar()->setTabData(index, wachtrij ? 21 : toestand == 0 ? 22 : -1);
    }
    if (auto *drop = m_venster.findChild<QAction *>(QStringLiteral("MitDropMatches")))
        drop->setVisible(toestand != 3);
    // Prefix number 0 stands for no prefix, so the table is not asked and the link field shows the
    // bare request ID.
    const QString prefix = m.urlPrefix != 0 ? db.myHeritageUrlPrefixen.geefTekst(m.urlPrefix) : QString();
    m_link->setText(prefix + m.requestIdAlsTekst());
    m_requestId->setText(m.requestIdAlsTekst());
    m_aanroep->setText(ClsDatumEnTijd(m.laatsteDatum, m.laatsteTijd).alsTekst());
    m_volgende->setText(ClsDatumEnTijd(m.volgendeDatum, m.volgendeTijd).alsTekst());
    // These four values come from the person's own record, while the button, the menu item and the
    // tree go by the count in the match record.
    const ClsPersoonRecord &r = model.persoon.record;
    m_matches->setText(QString::number(r.aantalMatches));
    m_gezocht->setText(waarOfNiet(r, ePersoonVlag::MatchGezocht));
    m_fout->setText(waarOfNiet(r, ePersoonVlag::MatchZoekfout));
    m_wacht->setText(waarOfNiet(r, ePersoonVlag::MatchDerdeVlag));
}

// Clears before the test, so that a person without matches gets an empty tree and not the nodes of
// the person shown before.
void ClsOnlineWeergave::vulResultaatboom() {
    m_lijst->clear();
    const ClsPersoonHoofdvenster &model = *huidigPersoonModel;
    if (model.match.aantal == 0)
        return;
    voegToe(m_lijst->invisibleRootItem(),
            nsOnlineTab::resultaatboom(model.match, model.recordMatchValueAdds, model.smartMatchValueAdds));
}

// The current person's own data are loaded and shown again only when the ID is theirs. The family
// grids are refilled when the ID is theirs or a relative's. The menu state and the other windows
// are updated for any ID, even with no current person.
void ClsOnlineWeergave::werkMatchgegevensBij(quint32 persoonId) {
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    auto *p = m_venster.findChild<ClsPersoonvenster *>();
    if (model && m_venster.stamboom()) {
        bool gevonden = persoonId == model->persoonId;
        if (gevonden) {
            // Load first: the call below shows what the model holds and does not fetch it.
            model->laadMatchgegevens();
            toonOnlineInformatie(0);
        }
        // With alleenEigen set, only links of kind 0 count. A parent linked with kind 1, say, does
        // not lead to a refill, whereas a partner counts with any kind.
        const auto bij = [persoonId](const ClsPersoonKoppelingen &lijst, bool alleenEigen) {
            return std::any_of(lijst.begin(), lijst.end(), [&](const ClsPersoonKoppeling &k) {
                return k.persoon.recordId() == persoonId && (!alleenEigen || k.koppeling.Koppelingsoort == 0);
            });
        };
        gevonden = gevonden || bij(model->ouders, true) || bij(model->partners, false) ||
                   bij(model->kinderen, true) || bij(model->broersEnZussen, true);
        // One hit refills all four grids, not just the one the person was found in, because the
        // same person may stand in several.
        if (gevonden && p)
            for (const auto &[code, naam] : {std::pair{100, "GrdOuder"}, {86, "GrdPartner"}, {49, "GrdKind"}, {80, "GrdGezin"}})
                if (ClsHtmlGrid *grid = p->grid(naam)) {
                    // Painting is off during the refill, so the grid is drawn once with its new
                    // content and not at every cell.
                    grid->setUpdatesEnabled(false);
                    ClsHtmlPersoonGrid adapter(*grid);
                    model->vulGrid(code, adapter);
                    grid->setUpdatesEnabled(true);
                }
    }
    if (p)
        p->werkMenuStatusBij();
    // The person list, the relationship window and the groups' persons show match counts too.
    for (qint32 soort : {2, 13, 16})
        if (auto *w = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(soort)))
            w->update();
}

bool ClsOnlineWeergave::eventFilter(QObject *object, QEvent *event) {
    if (object == m_knop && event->type() == QEvent::Enter)
        ButOnlineResultMouseEnter();
    else if (object == m_knop && event->type() == QEvent::Leave)
        ButOnlineResultMouseLeave();
    // The events are only watched: the button still needs them for its own hover drawing.
    return false;
}

void ClsOnlineWeergave::ButOnlineResultMouseEnter() {
    ClsDatabase *db = m_venster.stamboom();
    // The active window is tested so that no popup appears over another window when the pointer
    // merely crosses the button.
    if (!db || !huidigPersoonModel || !FrmHint || QApplication::activeWindow() != &m_venster ||
        huidigPersoonModel->match.aantal == 0)
        return;
    const QPoint plek = QCursor::pos();
    // The offset keeps the popup out from under the pointer, where it would take the hover from
    // the button and bring on a leave event: with the pointer at 200, 300 it opens at 210, 310.
    FrmHint->toon(plek.x() + 10, plek.y() + 10, maakOnlineZoekresultaatTekst(*db, huidigPersoonModel->persoonId, true),
                  {});
}

void ClsOnlineWeergave::ButOnlineResultMouseLeave() {
    if (FrmHint)
        FrmHint->close();
}

// The search error goes first: with that flag set a click queues the person and family again, even
// when matches are stored. Without the flag it opens the matches, and with neither it does
// nothing.
void ClsOnlineWeergave::ButOnlineResultClick() {
    ClsDatabase *db = m_venster.stamboom();
    if (!db || !huidigPersoonModel)
        return;
    const ClsPersoonHoofdvenster &model = *huidigPersoonModel;
    if (model.persoon.record.heeftVlag(ePersoonVlag::MatchZoekfout))
        db->plaatsInMatchWachtrijMetFamilie(model.persoonId, eMatchAanleiding::Geforceerd, true);
    else if (model.match.aantal != 0)
        toonMatchesInBrowser(*db, model.match);
}

// Unlike a click on the button this does not look at the search error flag, so stored matches can
// still be opened after a failed search.
void ClsOnlineWeergave::MenuPersoonOnlineZoekresultaatClick() {
    ClsDatabase *db = m_venster.stamboom();
    if (db && huidigPersoonModel && huidigPersoonModel->match.aantal != 0)
        toonMatchesInBrowser(*db, huidigPersoonModel->match);
}

// Queues this one person, without the family that the button and toonOnlineInformatie take along.
// The result is not shown here.
void ClsOnlineWeergave::ButQuelpMatchClick(Qt::KeyboardModifiers toetsen) {
    ClsDatabase *db = m_venster.stamboom();
    if (!db || !huidigPersoonModel)
        return;
    const auto aanleiding = toetsen.testFlag(Qt::ShiftModifier) ? eMatchAanleiding::Controle : eMatchAanleiding::Geforceerd;
    db->plaatsInMatchWachtrij(huidigPersoonModel->persoonId, aanleiding, eMatchRelatie::Zelf, false);
}

// Does not bring back the original text: "3" becomes empty, then "?", then empty again. The real
// text returns at the next toonOnlineInformatie that shows the button.
void ClsOnlineWeergave::TimerQuelpTimer() { m_knop->setText(m_knop->text().isEmpty() ? QStringLiteral("?") : QString()); }
