// The version-management window; what it shows and removes is decided in nsPluginbeheer.
#include "plugins/ui/TFrmPluginNieuw.h"

#include "plugins/ClsAutoUpdate.h"
#include "plugins/ClsPluginCallback.h"
#include "plugins/ClsThreadOndersteuningPlugin.h"
#include "plugins/nsPluginbeheer.h"
#include "plugins/nsPluginkandidaat.h"
#include "plugins/ui/TDlgWachtOpPlugin.h"
#include "plugins/ui/nsPluginVensters.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/Vragen.h"
#include "platform/nsHoofdletterongevoeligPad.h"
#include "platform/ui/Schermfuncties.h"
#include "platform/ui/IWebweergave.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

using nsPluginVensters::balkzetter;

namespace {
// For texts put together in code, such as messages and menu items. The literals are read as UTF-8,
// which words like "geïnstalleerd" need.
QString vt(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Hands the object back with its own type, so that creating, naming and storing a widget or action
// fit in one expression.
template <typename T> T *benoemd(T *w, const char *naam) {
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

QLabel *vetLabel(QWidget *ouder, const char *naam, const char *tekst) {
    auto *l = benoemd(new QLabel(QString::fromUtf8(tekst), ouder), naam);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The address box pastes Ctrl+V itself; once the keys are released, what it then holds is opened.
class ClsPlakkenOpent : public QObject {
public:
    ClsPlakkenOpent(QObject *ouder, std::function<void()> open) : QObject(ouder), m_open(std::move(open)) {}
    // Works on the release because the box pastes on the press: by now its text is complete. Ctrl
    // must still be down when V comes up. A held key may send repeated releases, which are skipped
    // so that the address is opened once. The event itself is passed on, not swallowed.
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::KeyRelease) {
            const auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
            if (toets->key() == Qt::Key_V && (toets->modifiers() & Qt::ControlModifier) &&
                !toets->isAutoRepeat())
                m_open();
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    std::function<void()> m_open;
};

// The normal colour is taken from the parent, not from the label: the label's own palette may
// still be red from the plug-in selected before.
void kleur(QLabel *label, bool rood) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText,
               rood ? QColor(Qt::red) : label->parentWidget()->palette().color(QPalette::WindowText));
    label->setPalette(p);
}
} // namespace

// The list stays the caller's and must outlive the window, which reads it again at every selection
// and has it refreshed by each scan. Mode 2 adds the row for opening and installing a package and
// the commands for removal; these are shown or hidden in FormShow and TreeChange, not here.
TFrmPluginNieuw::TFrmPluginNieuw(QWidget *eigenaar, std::vector<ClsPlugin> *lijst, qint32 modus_)
    : ClsVensterbasis(eigenaar), modus(modus_), invoegtoepassingen(lijst) {
    setObjectName("FrmPluginNieuw");
    setWindowTitle("Plug-in-manager");
    setProperty("HelpContext", modus == 1 ? 11810000 : 11820000);
    auto *hoofd = new QVBoxLayout(this);
    Splitter1 = benoemd(new QSplitter(this), "Splitter1");
    hoofd->addWidget(Splitter1, 1);
    auto *links = new QWidget(Splitter1);
    auto *l = new QVBoxLayout(links);
    auto *kop = new QHBoxLayout;
    LblLocatie = vetLabel(links, "LblLocatie", "");
    ButPluginDelete = benoemd(new QPushButton("X", links), "ButPluginDelete");
    ButPluginDelete->setFlat(true);
    ButPluginDelete->setToolTip("Verwijder invoegtoepassing...");
    kop->addWidget(LblLocatie, 1);
    kop->addWidget(ButPluginDelete);
    l->addLayout(kop);
    Tree = benoemd(new QTreeWidget(links), "Tree");
    Tree->setHeaderHidden(true);
    Tree->setRootIsDecorated(false);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    Tree->setBackgroundRole(QPalette::Button);
    l->addWidget(Tree, 1);
    auto *rechts = new QWidget(Splitter1);
    auto *r = new QVBoxLayout(rechts);
    auto *details = new QGridLayout;
    LblLblNaam = vetLabel(rechts, "LblLblNaam", "Naam");
    LblLblGeinstalleerd = vetLabel(rechts, "LblLblGeinstalleerd", "Geïnstalleerd");
    LblLblNieuwsteVersie = vetLabel(rechts, "LblLblNieuwsteVersie", "Nieuwste versie");
    LblNaam = benoemd(new QLabel(rechts), "LblNaam");
    LblGeinstalleerd = benoemd(new QLabel(rechts), "LblGeinstalleerd");
    LblNieuwsteVersie = benoemd(new QLabel(rechts), "LblNieuwsteVersie");
    // The row number goes up only after the value is placed, so a heading and its value share a
    // row: name in 0, installed version in 1, newest version in 2.
    int rij = 0;
    for (auto [kopje, waarde] : {std::pair{LblLblNaam, LblNaam},
                                 {LblLblGeinstalleerd, LblGeinstalleerd},
                                 {LblLblNieuwsteVersie, LblNieuwsteVersie}}) {
        details->addWidget(kopje, rij, 0);
        details->addWidget(waarde, rij++, 1);
    }
    ButBijwerken = benoemd(new QPushButton("Bijwerken", rechts), "ButBijwerken");
    details->addWidget(ButBijwerken, 0, 2);
    r->addLayout(details);
    Label2 = vetLabel(rechts, "Label2", "Informatie");
    r->addWidget(Label2);
    Browser = benoemd(IWebweergave::maak(rechts), "Browser");
    // The package site's own pages, which the user chose to visit, may need their script.
    Browser->staScriptsToe();
    r->addWidget(Browser, 1);
    PnlRightClientBottom = benoemd(new QWidget(rechts), "PnlRightClientBottom");
    // The panel's heading stands above its row, so that the row's buttons keep their room.
    auto *paneel = new QVBoxLayout(PnlRightClientBottom);
    Label1 = vetLabel(PnlRightClientBottom, "Label1", "Invoegtoepassing");
    paneel->addWidget(Label1);
    // The address with its browse button on a line of its own, the commands on the next.
    auto *adres = new QHBoxLayout;
    paneel->addLayout(adres);
    auto *onder = new QHBoxLayout;
    paneel->addLayout(onder);
    URL = benoemd(new QLineEdit(PnlRightClientBottom), "URL");
    ButInformatie = benoemd(new QPushButton("Informatie", PnlRightClientBottom), "ButInformatie");
    ButOpenDialoog = benoemd(new QPushButton("...", PnlRightClientBottom), "ButOpenDialoog");
    ButToevoegen = benoemd(new QPushButton("Installeer", PnlRightClientBottom), "ButToevoegen");
    LabelPluginNaam = benoemd(new QLabel(PnlRightClientBottom), "LabelPluginNaam");
    // The width of the three dots plus 24 pixels for the button's edges, so that the address box
    // gets the rest of the line.
    ButOpenDialoog->setMaximumWidth(ButOpenDialoog->fontMetrics().horizontalAdvance(ButOpenDialoog->text()) + 24);
    adres->addWidget(URL, 1);
    adres->addWidget(ButOpenDialoog);
    onder->addWidget(LabelPluginNaam, 1);
    onder->addWidget(ButInformatie);
    onder->addWidget(ButToevoegen);
    r->addWidget(PnlRightClientBottom);
    // Without this the user could drag a pane shut, past the minimum width set below.
    Splitter1->setChildrenCollapsible(false);
    // The details keep the width their texts need ("Geïnstalleerd", "Nieuwste versie", the
    // plug-in's name); the list gives way first.
    links->setMinimumWidth(100);
    // Index 1 is the right-hand pane: extra width goes to the details and the page, not to the
    // list.
    Splitter1->setStretchFactor(1, 1);
    Statusbar = benoemd(new QWidget(this), "Statusbar");
    auto *status = new QHBoxLayout(Statusbar);
    ProgressDownload = benoemd(new QProgressBar(Statusbar), "ProgressDownload");
    ProgressUnzip = benoemd(new QProgressBar(Statusbar), "ProgressUnzip");
    status->addWidget(ProgressDownload);
    status->addWidget(ProgressUnzip);
    ProgressDownload->hide();
    ProgressUnzip->hide();
    hoofd->addWidget(Statusbar);
    PopupMenu1 = benoemd(new QMenu(this), "PopupMenu1");
    MitBijwerken = benoemd(PopupMenu1->addAction(QString()), "MitBijwerken");
    N1 = benoemd(PopupMenu1->addSeparator(), "N1");
    MitVerwijderen = benoemd(PopupMenu1->addAction(QString()), "MitVerwijderen");
    N2 = benoemd(PopupMenu1->addSeparator(), "N2");
    connect(Tree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Tree->viewport()->mapToGlobal(p)); });
    connect(ButBijwerken, &QPushButton::clicked, this, [this] { ButBijwerkenClick(); });
    connect(MitBijwerken, &QAction::triggered, this, [this] { ButBijwerkenClick(); });
    connect(ButPluginDelete, &QPushButton::clicked, this, [this] { ButVerwijderen1Click(); });
    connect(MitVerwijderen, &QAction::triggered, this, [this] { ButVerwijderen1Click(); });
    ButOpenDialoog->setToolTip("Open plugin van schijf...");
    // Installing becomes possible only after openInvoegtoepassing has read a package and found
    // nothing against it.
    ButToevoegen->setEnabled(false);
    // textChanged also fires when code sets a different text. A path from the file dialog or an
    // address from a link therefore passes through URLChange, which drops the previous candidate,
    // before it is opened.
    connect(URL, &QLineEdit::textChanged, this, [this] { URLChange(); });
    connect(URL, &QLineEdit::returnPressed, this, [this] { openInvoegtoepassing(URL->text()); });
    // The filter is a child of the address box and is deleted along with it.
    URL->installEventFilter(new ClsPlakkenOpent(URL, [this] { openInvoegtoepassing(URL->text()); }));
    connect(ButInformatie, &QPushButton::clicked, this, [this] { openInvoegtoepassing(URL->text()); });
    connect(ButOpenDialoog, &QPushButton::clicked, this, [this] { ButOpenDialoogClick(); });
    connect(ButToevoegen, &QPushButton::clicked, this, [this] { ButToevoegenClick(); });
    // A navigation counts as the user's only in the main frame, and only when he started it or it
    // followed an action of his. A frame inside a page can thus never raise the question about
    // opening a package.
    Browser->zetVolledigeControle([this](const QUrl &adres, const IWebweergave::Navigatie &n) {
        return BrowserBeforeNavigate2(adres, n.hoofdframe && (n.doorGebruiker || n.naGebruikersactie));
    });
    opbouwGereed();
}

void TFrmPluginNieuw::zetStandaardformaat() {
    setWindowState(Qt::WindowNoState);
    move(140, 140);
    resize(600, 600);
}

// Callers pass an empty text when there is no page to show, for instance without a selection or
// after the address was edited.
void TFrmPluginNieuw::navigeer(const QString &adres) {
    // A local page (a descriptor may name its page by a plain path) with the pictures beside it.
    const QUrl url = nsPluginkandidaat::infoAdres(adres);
    if (url.isLocalFile())
        Browser->laadBestand(url.toLocalFile());
    else
        Browser->setUrl(url);
}

void TFrmPluginNieuw::toonDetails(bool zichtbaar) {
    for (QLabel *l : {LblLblNaam, LblLblGeinstalleerd, LblLblNieuwsteVersie, LblNaam, LblGeinstalleerd,
                      LblNieuwsteVersie})
        l->setVisible(zichtbaar);
}

void TFrmPluginNieuw::FormShow() {
    ClsVertaaltabel::vertaalComponent(this);
    namespace p = nsProgrammaSettings::Plugin;
    const QRect plaats = nsPluginbeheer::plaats(p::ScreenLeft, p::ScreenTop, p::ScreenWidth, p::ScreenHeight);
    zetVensterplaats(this, plaats);
    PnlRightClientBottom->setVisible(modus == 2);
    MitVerwijderen->setVisible(modus == 2);
    N2->setVisible(modus == 2);
    setWindowTitle(nsPluginbeheer::titel(modus));
    LblLocatie->setText(nsPluginbeheer::lijstkop(modus));
    ButBijwerken->setToolTip(nsPluginbeheer::bijwerktekst(modus));
    MitBijwerken->setToolTip(nsPluginbeheer::bijwerktekst(modus));
    MitBijwerken->setText(nsPluginbeheer::bijwerktekst(modus));
    // FormClose signs the window off again; both are skipped when there is no FrmVensters.
    if (FrmVensters)
        FrmVensters->meldVensterAan(this, eVenstersoort::PluginNieuw);
    // Clearing a box that is already empty sends no textChanged, so URLChange may not run; the
    // next line therefore switches the button off itself.
    URL->clear();
    ButInformatie->setEnabled(false);
    vulBoom(); // its TreeChange sets the details, the buttons and the page for the selection, or for none
}

// Rebuilds the tree from the list and selects the entry that stands first in that list. Signals
// are blocked meanwhile, so that TreeChange does not run, and load a page, for a half-filled tree.
void TFrmPluginNieuw::vulBoom() {
    QSignalBlocker blokkade(Tree);
    Tree->clear();
    QTreeWidgetItem *eerste = nullptr;
    for (const ClsBeheeritem &item : nsPluginbeheer::items(*invoegtoepassingen, modus)) {
        auto *knoop = new QTreeWidgetItem(Tree, {item.naam});
        knoop->setData(0, Qt::UserRole, item.afbeelding);
        QFont f = knoop->font(0);
        f.setBold(item.vet);
        knoop->setFont(0, f);
        // The match is by name, so the first plug-in of the list is found wherever its node stands
        // in the tree. The check for an empty list must come before front(), which is undefined on
        // an empty vector.
        if (!eerste && !invoegtoepassingen->empty() && item.naam == invoegtoepassingen->front().pluginname)
            eerste = knoop;
    }
    blokkade.unblock();
    // This method runs again at every reload, and UniqueConnection keeps the signal from being
    // connected twice. Qt supports that only for member functions, so a lambda would not do here.
    connect(Tree, &QTreeWidget::currentItemChanged, this, &TFrmPluginNieuw::TreeChange, Qt::UniqueConnection);
    if (eerste)
        Tree->setCurrentItem(eerste);
    // When nothing was selected no signal has come; this call then puts the details, the buttons
    // and the page in the state for no selection.
    TreeChange();
}

// Looks the plug-in up by the text of its node, so the node texts must stay equal to the names in
// the list. The result is a copy: changing it leaves the list as it was, and it stays usable after
// a scan has changed the list. No item gives an empty plug-in.
ClsPlugin TFrmPluginNieuw::zoekInvoegtoepassing(const QTreeWidgetItem *item) const {
    return item ? nsPluginbeheer::zoek(*invoegtoepassingen, item->text(0)) : ClsPlugin();
}

// Brings everything beside the tree in line with the current item. Whatever package was opened
// from the address box loses its Installeer button here, since the page now belongs to the
// selected plug-in.
void TFrmPluginNieuw::TreeChange() {
    ButPluginDelete->hide();
    ButToevoegen->setEnabled(false);
    const QTreeWidgetItem *item = Tree->currentItem();
    // No selection: nothing to update or remove.
    if (!item) {
        toonDetails(false);
        ButBijwerken->setEnabled(false);
        MitBijwerken->setEnabled(false);
        MitVerwijderen->setEnabled(false);
        navigeer({});
        return;
    }
    ButPluginDelete->setVisible(modus == 2);
    MitVerwijderen->setText(vt("Invoegtoepassing verwijderen"));
    MitVerwijderen->setEnabled(modus == 2);
    const ClsPlugin plugin = zoekInvoegtoepassing(item);
    const ClsBeheerdetails d = nsPluginbeheer::details(plugin, ClsVersie::vanProgramma());
    ButBijwerken->setEnabled(d.bijwerken);
    MitBijwerken->setEnabled(d.bijwerken);
    LblNaam->setText(d.naam);
    LblGeinstalleerd->setText(d.geinstalleerd);
    LblNieuwsteVersie->setText(d.nieuwste);
    kleur(LblNieuwsteVersie, d.nieuwsteRood);
    kleur(LblLblNieuwsteVersie, d.kopRood);
    toonDetails(true);
    navigeer(plugin.info);
}

// Runs the version check for this window's mode under the modal wait dialog, which works directly
// on the shared list. The dialog is not deleted here: its FormClose asks to be freed. The holder
// lives on the stack and outlasts ShowModal. The outcome is not passed on, so callers continue
// with the list as it then is, also after Annuleer.
void TFrmPluginNieuw::scanMetWachtvenster() {
    ClsThreadOndersteuningPlugin houder;
    // The mode doubles as the number of the task, so the values of eInvoegtoepassingTaak must keep
    // matching the window's modes.
    auto *wacht = new TDlgWachtOpPlugin(this, &houder, eInvoegtoepassingTaak(modus), invoegtoepassingen);
    wacht->ShowModal();
}

void TFrmPluginNieuw::herlaadInvoegtoepassingen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    scanMetWachtvenster();
    vulBoom();
    // vulBoom has just loaded the page of the selected plug-in; it is blanked again here, and a
    // caller that wants a page loads it afterwards, as ButBijwerkenClick does.
    navigeer({});
    QApplication::restoreOverrideCursor();
}

void TFrmPluginNieuw::ButVerwijderen1Click() {
    QTreeWidgetItem *item = Tree->currentItem();
    // The commands are hidden outside mode 2, but the rule that only mode 2 removes is kept here
    // as well.
    if (!item || modus != 2)
        return;
    // The question is the menu text that TreeChange set, in the language in use, with a question
    // mark added.
    if (!vraagStandaardNee(MitVerwijderen->text() + u'?'))
        return;
    // A copy taken before the scan below: the name is still needed after the folder has gone.
    const ClsPlugin plugin = zoekInvoegtoepassing(item);
    // Only a plug-in's own folder goes; an entry without one deletes nothing.
    if (!nsPluginbeheer::verwijder(plugin)) {
        toonFout(vt("Deze invoegtoepassing kan niet worden verwijderd: haar map ligt niet in de map met "
                    "invoegtoepassingen."));
        return;
    }
    // The language files went with this package: no open window keeps their texts.
    if (plugin.pluginname == u"Bonus rapporten") {
        // Without its file the language in use cannot stay: the windows opened from now on, the
        // titles given in code and the language number are Dutch again.
        const QString taalbestand = nsKwendelFolder::taalmap() + nsProgrammaSettings::Main::Language + ".ktr";
        // The search ignores upper and lower case, so a file whose name differs only in that still
        // counts as present.
        const bool taalWeg = !QFileInfo::exists(nsHoofdletterongevoeligPad::zoek(taalbestand));
        // Four cases. With the window manager, a missing file turns everything Dutch and a file
        // still there only takes back the translation of the open windows. Without the manager, a
        // missing file resets the table alone, and a file still there needs nothing.
        if (FrmVensters && taalWeg)
            FrmVensters->naarNederlands();
        else if (FrmVensters)
            FrmVensters->vertaalVenstersTerug();
        else if (taalWeg)
            ClsVertaaltabel::zetNederlands();
        // The main window's menu and views follow the table as it is now.
        if (naBonusVerwijderd)
            naBonusVerwijderd();
    }
    // The scan comes before the node goes: deleting the current node can move the selection, and
    // the TreeChange that follows must look the plug-in up in the refreshed list.
    scanMetWachtvenster();
    delete item;
    // Selecting the first node runs TreeChange through the signal; an empty tree has nothing to
    // select, so it is called directly.
    if (Tree->topLevelItemCount() > 0)
        Tree->setCurrentItem(Tree->topLevelItem(0));
    else
        TreeChange();
}

// The result points to both callbacks and to this window. The caller keeps the callbacks alive for
// as long as the hooks are in use, which is why they are made before the hooks and in the same
// scope.
ClsUpdateHaken TFrmPluginNieuw::updatehaken(ClsPluginCallback &download, ClsPluginCallback &uitpakken) {
    ClsUpdateHaken haken;
    haken.download = &download;
    haken.uitpakken = &uitpakken;
    haken.label = [this](const QString &naam) { LabelPluginNaam->setText(naam); };
    haken.toonVoortgang = [this](bool zichtbaar) {
        ProgressDownload->setVisible(zichtbaar);
        ProgressUnzip->setVisible(zichtbaar);
    };
    haken.vraagOpslaanEnSluit = vraagOpslaanEnSluit;
    haken.beeindig = beeindig;
    return haken;
}

void TFrmPluginNieuw::ButBijwerkenClick() {
    QTreeWidgetItem *item = Tree->currentItem();
    if (!item)
        return;
    ClsPlugin plugin = zoekInvoegtoepassing(item);
    ClsPluginCallback download(balkzetter(ProgressDownload)), uitpakken(balkzetter(ProgressUnzip));
    const ClsUpdateHaken haken = updatehaken(download, uitpakken);
    // This is the version of the first entry in the list, whichever plug-in is selected; an empty
    // list gives an empty text.
    const QString versie =
        invoegtoepassingen->empty() ? QString() : invoegtoepassingen->front().currentversion.alsTekst();
    // While this is set FormClose refuses to close, so the bars and the label that the hooks write
    // to exist until the call returns.
    bezig = true;
    const bool herstart = nsAutoUpdate::werkBij(plugin, modus == 1, versie, haken);
    bezig = false;
    // On a restart the window is left as it is: no new scan is begun while the application is
    // ending.
    if (herstart)
        return;
    herlaadInvoegtoepassingen();
    // The reload left the page blank and may have moved the selection, so the current item is
    // asked for anew; with none, the address is empty.
    navigeer(zoekInvoegtoepassing(Tree->currentItem()).info);
}

// Writes the same four settings that FormShow reads, both when the window loses the focus and when
// it closes.
void TFrmPluginNieuw::bewaarPlaats() {
    namespace p = nsProgrammaSettings::Plugin;
    leesVensterplaats(this, p::ScreenLeft, p::ScreenTop, p::ScreenWidth, p::ScreenHeight);
}

void TFrmPluginNieuw::FormDeactivate() {
    bewaarPlaats();
}

void TFrmPluginNieuw::FormClose(eSluitActie &actie) {
    // Tested before anything else, so that a refused close leaves the window registered and
    // translated.
    if (bezig) {
        actie = eSluitActie::Geen;
        return;
    }
    bewaarPlaats();
    if (FrmVensters)
        FrmVensters->meldVensterAf(this);
    ClsVertaaltabel::vertaalVensterTerug(this);
}

// A "[PLUGIN]" link the user clicked, or chose with Enter, opens its package instead once he said
// yes to its name and address, which the address box then shows; a page cannot switch the
// candidate by itself. Whatever a page's styles say, the window cannot tell what the user saw of
// the link: it asks every time. Otherwise only https, http on loopback and local files are shown.
bool TFrmPluginNieuw::BrowserBeforeNavigate2(const QUrl &adres, bool doorGebruiker) {
    if (const auto kandidaat = nsPluginkandidaat::uitLink(adres.toString(QUrl::FullyEncoded))) {
        // The question is queued rather than asked here: the browser first gets its refusal, and
        // no message box runs inside its navigation call. The address is copied into the lambda
        // because the local one is gone by then. With this window as context, the call is dropped
        // if the window is destroyed first.
        if (doorGebruiker)
            QMetaObject::invokeMethod(
                this,
                [this, k = *kandidaat] {
                    if (!vraagStandaardNee(vt("Wilt u deze invoegtoepassing openen?") + QStringLiteral("\r\n\r\n") +
                                           nsPluginkandidaat::naamUitAdres(k) + QStringLiteral("\r\n") + k))
                        return;
                    URL->setText(k);
                    openInvoegtoepassing(k);
                },
                Qt::QueuedConnection);
        // A package link is never loaded as a page, whether or not the user clicked it.
        return false;
    }
    return adres.scheme() == u"about" || adres.isLocalFile() || nsPlugin::isVeiligAdres(adres.toString());
}

// Any change of the address makes the opened package out of date: the install button, the name and
// the page all go, until the new address is opened.
void TFrmPluginNieuw::URLChange() {
    ButInformatie->setEnabled(!URL->text().isEmpty());
    installeerbaar = false;
    ButToevoegen->setEnabled(false);
    LabelPluginNaam->clear();
    navigeer({});
}

// Reads the description lines of a package, with three kinds of outcome. No value means stop: the
// file was refused, with a message already shown, or the user cancelled the wait. An empty list
// means that there was no usable address or nothing was read. Otherwise the lines are returned for
// the caller to judge.
std::optional<QStringList> TFrmPluginNieuw::leesKandidaat(const QString &tekst) {
    if (nsPluginkandidaat::isLokaal(tekst)) {
        QString reden;
        const QStringList regels = nsPluginkandidaat::leesRegels(tekst, &reden);
        if (reden.isEmpty())
            return regels;
        toonFout(vt("Het gekozen bestand kan niet worden geïnstalleerd:") + u' ' + reden);
        return std::nullopt;
    }
    // A list of one made just for this fetch, so that the window's own list is left alone. The
    // wait dialog's task takes the address from the entry and leaves the lines it read there.
    std::vector<ClsPlugin> lijst(1);
    lijst.front().download = nsPluginkandidaat::adres(tekst);
    if (lijst.front().download.isEmpty())
        return QStringList();
    ClsThreadOndersteuningPlugin houder;
    auto *wacht = new TDlgWachtOpPlugin(this, &houder, eInvoegtoepassingTaak::LeesKandidaat, &lijst);
    if (wacht->ShowModal() != nsModaal::OK)
        return std::nullopt;
    return lijst.front().beschrijvingsregels;
}

void TFrmPluginNieuw::ButOpenDialoogClick() {
    const QString pad = nsBestandsdialoog::kies(this, {});
    if (pad.isEmpty())
        return;
    URL->setText(pad);
    openInvoegtoepassing(pad);
}

// Opens a file or address as the candidate: reads it, shows its page and name, and decides whether
// it may be installed. The text is kept in kandidaat, and it is this text, not the content of the
// box, that ButToevoegenClick installs.
void TFrmPluginNieuw::openInvoegtoepassing(const QString &tekst) {
    kandidaat = tekst;
    const bool bestand = nsPluginkandidaat::isLokaal(tekst);
    if (!bestand && nsPluginkandidaat::adres(tekst).isEmpty()) {
        toonFout(vt("Alleen adressen die met https:// beginnen kunnen worden geopend."));
        return;
    }
    const std::optional<QStringList> gelezen = leesKandidaat(tekst);
    if (!gelezen) {
        // the user stopped the wait, or the file was refused: nothing is installed from it
        installeerbaar = false;
        ButToevoegen->setEnabled(false);
        return;
    }
    const QStringList &regels = *gelezen;
    ClsPlugin plugin;
    // Without a plug-in description a file is of no use and the user is told so, while a web
    // address is taken for an ordinary page and shown in the browser.
    if (!ClsPlugin::leesBeschrijving(plugin, regels)) {
        if (bestand)
            toonInformatie(vt("Het gekozen bestand bevat geen invoegtoepassing."));
        else
            navigeer(nsPluginkandidaat::adres(tekst));
        return;
    }
    navigeer(plugin.info);
    LabelPluginNaam->setText(plugin.pluginname);
    const auto melding =
        nsPluginkandidaat::controleer(regels, *invoegtoepassingen, ClsVersie::vanProgramma());
    if (melding)
        melding->fout ? toonFout(melding->tekst) : toonInformatie(melding->tekst);
    // Any remark blocks the installation, also one that is merely shown as information and not as
    // an error.
    installeerbaar = !melding;
    ButToevoegen->setEnabled(installeerbaar);
}

void TFrmPluginNieuw::ButToevoegenClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget *w :
         std::initializer_list<QWidget *>{URL, ButOpenDialoog, ButInformatie, ButToevoegen, Tree})
        w->setEnabled(false);
    installeerInvoegtoepassing(kandidaat);
    // ButToevoegen is left out on purpose of safety against a repeat: it stays off until a package
    // is opened again.
    for (QWidget *w : std::initializer_list<QWidget *>{Tree, ButInformatie, ButOpenDialoog, URL})
        w->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Reads the description anew, installs the package, reports the outcome and adds the plug-in to
// the tree. A cancelled wait or a refused file ends it before anything is installed; the order of
// the test also keeps an absent value from being dereferenced.
void TFrmPluginNieuw::installeerInvoegtoepassing(const QString &tekst) {
    ClsPlugin pakket;
    const std::optional<QStringList> regels = leesKandidaat(tekst);
    if (!regels || !nsPluginkandidaat::installatiepakket(tekst, *regels, pakket))
        return;
    std::vector<ClsPlugin> lijst = {pakket};
    bezig = true;
    {
        // The inner block ends the callbacks as soon as the installation is over, before the
        // messages below are shown.
        ClsPluginCallback download(balkzetter(ProgressDownload)), uitpakken(balkzetter(ProgressUnzip));
        nsAutoUpdate::draai(lijst, updatehaken(download, uitpakken));
    }
    // draai leaves its outcome in the entry itself. With neither flag set the package was not
    // fetched, which is the last of the three messages.
    const ClsPlugin &uitkomst = lijst.front();
    // Only a package that went in is reported as installed.
    if (uitkomst.nietGeinstalleerd)
        toonFout(uitkomst.pluginname + u' ' + vt("is niet geïnstalleerd") + QStringLiteral(": ") +
                 uitkomst.redenNietGeinstalleerd);
    else if (uitkomst.geinstalleerd)
        toonInformatie(uitkomst.pluginname + u' ' + vt("is geïnstalleerd."));
    else
        toonFout(uitkomst.pluginname + u' ' + vt("is niet geïnstalleerd") + QStringLiteral(": ") +
                 vt("het pakket kon niet worden opgehaald"));
    // Released only after the report, so the window cannot be closed underneath the message.
    bezig = false;
    // The hook is named after the removal but serves here too, as the language files may have
    // changed in this direction as well.
    if (uitkomst.pluginname == u"Bonus rapporten" && naBonusVerwijderd)
        naBonusVerwijderd();
    // The scan must come first: both the picture below and the TreeChange that follows the
    // selection look the new plug-in up in the list by its name.
    scanMetWachtvenster();
    auto *knoop = new QTreeWidgetItem(Tree, {uitkomst.pluginname});
    // The same role in which vulBoom keeps the picture number: 1 for a plug-in with
    // checkautoupdate, otherwise 0.
    knoop->setData(0, Qt::UserRole, zoekInvoegtoepassing(knoop).checkautoupdate ? 1 : 0);
    Tree->setCurrentItem(knoop);
}
