// The main window's start routine: what it does once before the event loop runs, with the command
// line's link and the restored layout.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/core/nsBrowseremulatie.h"
#include "mainwindow/core/nsOudeBestanden.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsKwendelUpdate.h"
#include "foundation/nsStamboomResten.h"
#include "foundation/nsOpdrachtregel.h"
#include "foundation/nsVersieWaarschuwing.h"
#include "foundation/nsWebadressen.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsKinderenOpNaam.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/nsHoofdletterongevoeligPad.h"
#include "plugins/ClsThreadPlugin.h"
#include "plugins/nsPakketwissel.h"
#include "platform/ui/nsBureaublad.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVensterindeling.h"
#include "mainwindow/nsPaneelmaat.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QToolBar>

namespace {
// The layout keys of [MainScreen] that the start gives back to the panels.
struct ClsPaneelmaat {
    // Object name under which herstelIndeling looks the panel up.
    const char *naam;
    // Points at the stored setting itself; a null pointer means that this dimension of the panel
    // is left alone, so each row restores a width or a height.
    qint32 *breedte;
    qint32 *hoogte;
};
} // namespace

namespace {
// What killed writers of this program left: in the folders they noted (a selection, a save, a
// backup, a restore), and beside the tree the program opens next.
void ruimRestbestandenOp() {
    // The swept paths are gathered in one list first, so that the loop at the end logs both
    // sources in the same way.
    QStringList weg = nsBestand::ruimGenoteerdeRestbestandenOp(nsKwendelFolder::programmamap());
    const QString recent = nsProgrammaSettings::Main::Recent;
    // With no recent tree there is no folder to sweep. Recent still holds the value from before
    // this start, because startProgramma calls this before it opens a tree.
    if (!recent.isEmpty())
        weg += nsBestand::ruimRestbestandenOp(nsBestand::mapUitPad(recent), false);
    for (const QString &pad : weg)
        TFrmLog::Log(QStringLiteral("Bestand opslaan: restbestand verwijderd: ") + pad);
}
}  // namespace

// Returns false only when the program's location is refused, and then nothing after that check has
// run. The steps depend on their order: leftovers are cleared before a tree opens, the language is
// loaded before texts are translated, and the layout is restored before the first person is shown.
// The two unnamed flags are ignored.
bool TFrmPersoon::startProgramma(const QString &opdrachtregel, bool, bool) {
    const QString programma = ClsVersie::programmapad();
    QString bovenmap;
    // The check also fills bovenmap, which the message shows as the folder to move out of.
    if (!staatBuitenProgramFiles(programma, bovenmap)) {
        nsBureaublad::toonMelding(QString(), QStringLiteral("Kwendel is in de map %1 geïnstalleerd. Voor een correcte "
                                                            "werking dient Kwendel in een andere map geïnstalleerd te worden.")
                                                 .arg(bovenmap));
        // A direct quit has no effect while no event loop is running, so the call is queued and
        // takes effect once the loop starts.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
    nsOudeBestanden::ruimOp(programma, QFileInfo(programma).absolutePath() + u'/', nsKwendelFolder::programmamap());
    // A package of the program's own files that a kill cut short is finished before any is read.
    nsPakketwissel::ruimOp(ClsThreadPlugin::programmamap());
    ruimRestbestandenOp();
    verplaatsBonusrapporten();
    const QString taal = nsProgrammaSettings::Main::Language;
    // The language name is the base name of both files: a Language of "deutsch" gives deutsch.ktr
    // in the language folder and lib User/deutsch.utr in the plug-in folder. One of the two is
    // enough to switch.
    const QString programmabestand = nsKwendelFolder::taalmap() + taal + ".ktr";
    const QString gebruikersbestand = nsKwendelFolder::invoegtoepassingenmap() + "lib User/" + taal + ".utr";
    // The program's own texts are Dutch: without either file there is nothing to load, and an
    // installation without language files starts without an error.
    const bool heeftBestanden = QFileInfo::exists(nsHoofdletterongevoeligPad::zoek(programmabestand)) ||
                                QFileInfo::exists(nsHoofdletterongevoeligPad::zoek(gebruikersbestand));
    if (taal != QLatin1String("nederlands") && FrmVensters && heeftBestanden) {
        // This has to come before the version text, the report titles and the auto-complete text
        // below, which are translated at the moment they are set. The window itself already exists
        // with its Dutch texts, so it is translated separately.
        FrmVensters->wisselTaal(programmabestand, gebruikersbestand);
        ClsVertaaltabel::vertaalComponent(this);
    }
    nsKwendel::zetVersieTekst(vertaalAlsString(QStringLiteral("versie")) + u' ' +
                              ClsVersie::vanProgramma().alsWeergave(QStringLiteral("-")));
    QString waarschuwing;
    // The text comes back through the argument; when it stays empty there is nothing to warn
    // about.
    nsBestand::haalVersieWaarschuwing(waarschuwing);
    if (!waarschuwing.isEmpty())
        toonFout(waarschuwing);
    if (FrmVensters)
        FrmVensters->meldVensterAan(this, eVenstersoort::Hoofdvenster);
    herstelIndeling();
    zetRapportmenutitels();
    // Holding Ctrl during the start skips both the link and the recent tree, so the program comes
    // up without opening one.
    if (!nsToetsstatus::isCtrl()) {
        if (!opdrachtregel.isEmpty())
            verwerkOpdrachtregel(opdrachtregel);
        // A tree the link opened has become Recent itself; opening it again would undo the link's
        // person.
        const QString recent = nsProgrammaSettings::Main::Recent;
        // Comparing QFileInfo objects compares file locations rather than strings, so another
        // spelling of the same path still counts as the open tree. If the link's tree failed to
        // open, this is false and the recent tree is opened after all.
        const bool alOpen = m_stamboom && m_stamboom->isOpen && QFileInfo(m_stamboom->stamboompad) == QFileInfo(recent);
        // A recent file that has been moved or deleted is passed over here, without an attempt to
        // open it.
        if (!recent.isEmpty() && QFileInfo(recent).isFile() && !alOpen)
            openStamboom(recent, true);
    }
    zetCursorsEnHints();
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
    // The setting is stored as a negative, and the item names what a click will do, not the
    // present state: NotAutoComplete true gives "aanzetten" with image 90, false gives "uitzetten"
    // with image 89.
    const bool uit = nsProgrammaSettings::Main::NotAutoComplete;
    QAction *aanvullen = findChild<QAction *>(QStringLiteral("mitAutoComplete"));
    aanvullen->setText(vertaalAlsString(uit ? QStringLiteral("Automatisch aanvullen aanzetten")
                                            : QStringLiteral("Automatisch aanvullen uitzetten")));
    aanvullen->setProperty("ImageIndex", uit ? 90 : 89);
    toonPrivacyfilterStatus();
    MenuTaalClick();
    toonVersiemelding();
    startUpdatecontrole();
    nsBrowseremulatie::zet(nsInstellingen::PreferencesReport::IECompatibilityMode);
    // Qt sends no resize event for an unchanged size, so the one extra pixel each way makes sure
    // that the window's contents are laid out again after the panels got their stored sizes.
    resize(width() + 1, height() + 1);
    // Cleared only now, so that everything called above, including the opening of a tree, runs
    // before the flag drops; the splitter handler on the next line already sees it as false.
    nsKwendel::programmaStartOp = false;
    SplitLeftRightMoved();
    return true;
}

// Speaks only in an RC or beta edition, and asks for a newer version only after that test. When
// both flags are set, the RC wording is used.
void TFrmPersoon::toonVersiemelding() {
    const bool rc = nsKwendel::isRcEditie.load();
    if (!rc && !nsKwendel::isBetaEditie.load())
        return;
    if (!nsKwendel::isNieuwereVersieBeschikbaar())
        return;
    const QString eerste = rc ? QStringLiteral("Van deze RC-versie is inmiddels een definitieve versie uitgebracht.")
                              : QStringLiteral("Van deze testversie is inmiddels een definitieve versie uitgebracht.");
    toonInformatie(vertaalAlsString(eerste) + u' ' + QStringLiteral("Download de nieuwste versie van Kwendel van ") +
                   nsWebadressen::site);
}

// Opens the tree first, then goes to the person, and starts the report last, so that the report
// follows the jump.
void TFrmPersoon::verwerkOpdrachtregel(const QString &opdrachtregel) {
    const QString boom = leesParameter(opdrachtregel, QStringLiteral("stamboom"));
    if (boom.isEmpty())
        return; // a person or report without a tree is ignored
    bool getal = false;
    // getal tells a usable number from a missing or malformed one: "12" gives 12 and true, while
    // "12x" or an empty value gives 0 and false. A literal "0" does parse, which is why the jump
    // also tests for 0.
    const quint32 persoon = leesParameter(opdrachtregel, QStringLiteral("persoon")).toUInt(&getal);
    openStamboom(boom, true);
    // A tree that did not open (the open routine said why) has no person to go to.
    if (getal && persoon != 0 && m_stamboom && m_stamboom->isOpen)
        gaNaarPersoon(persoon, 1, true);
    const QString rapport = leesParameter(opdrachtregel, QStringLiteral("rapport"));
    if (!rapport.isEmpty())
        startRapportUitOpdrachtregel(rapport);
}

// Copies stored sizes, collapsed states and toolbar visibility onto the widgets by object name. A
// name that the window does not have is skipped, so a table row without its widget does no harm.
void TFrmPersoon::herstelIndeling() {
    namespace ms = nsProgrammaSettings::MainScreen;
    const ClsPaneelmaat maten[] = {
        {"pnlChronologie", &ms::MaterialWidth, nullptr},
        {"PnlLinks", &ms::PanelLeftWidth, nullptr},
        {"PanelPersonenPartners", nullptr, &ms::MdPartnerHeight},
        {"PanelPersonenKinderen", nullptr, &ms::MdChildHeight},
        {"PanelPersonenOuders", nullptr, &ms::MdParentHeight},
        {"PanelPersonenGezin", nullptr, &ms::MdSiblingHeight},
        {"pnlChronologieEnMateriaal", nullptr, &ms::PersonPanelTop},
        {"_PHOTTITL", nullptr, &ms::PanelFotoTitleHeight},
        {"pnlGeboorteTop", nullptr, &ms::BirthPanelTop},
        {"PnlTabHuwelijk", nullptr, &ms::MarriagePanelTop},
        {"pnlOverlijdenTop", nullptr, &ms::DeathPanelTop},
        {"pnlFeitFeit", nullptr, &ms::FactPanelTop},
        {"PnlVerwantschap", nullptr, &ms::RelationshipPanelTop},
        {"pnlGroep", nullptr, &ms::GroupPanelTop},
        {"PnlVerwantschapLeft", &ms::RelationshipLeftWidth, nullptr},
    };
    QStringList namen;
    for (const ClsPaneelmaat &m : maten)
        namen << QString::fromLatin1(m.naam);
    // One lookup serves all the rows; the result is keyed by object name and is used again for the
    // collapsed states below.
    const auto panelen = nsKinderenOpNaam::eerste<QWidget>(*this, namen);
    // PanelCenterWidth is not given back: PnlMidden holds the editor pages, which take what the
    // family panels leave, so a width stored in a wider window would squeeze those panels.
    for (const ClsPaneelmaat &m : maten) {
        QWidget *paneel = panelen.value(QString::fromLatin1(m.naam));
        if (!paneel)
            continue;
        // A size never stored (0) leaves the designed size.
        if (m.breedte)
            nsPaneelmaat::zetBreedte(paneel, *m.breedte);
        if (m.hoogte)
            nsPaneelmaat::zetHoogte(paneel, *m.hoogte);
    }
    // These names must also occur in maten, because they are looked up in panelen, which holds
    // only names from that table; a name missing there would be skipped silently.
    const struct {
        const char *naam;
        bool *ingeklapt;
    } gezin[] = {{"PanelPersonenPartners", &ms::MdPartnerCollaps},
                 {"PanelPersonenKinderen", &ms::MdChildCollaps},
                 {"PanelPersonenOuders", &ms::MdParentCollaps},
                 {"PanelPersonenGezin", &ms::MdSiblingCollaps}};
    // The collapsed state is set after the heights, so a panel already has its stored height when
    // it is marked as collapsed.
    for (const auto &g : gezin)
        if (QWidget *paneel = panelen.value(QString::fromLatin1(g.naam)))
            paneel->setProperty("Collapsed", *g.ingeklapt);
    const struct {
        const char *naam;
        bool *zichtbaar;
    } balken[] = {{"TBBestand", &ms::ToolBarFileVisible},    {"TBExtra", &ms::ToolBarExtraVisible},
                  {"TBPersoon", &ms::ToolBarPersonVisible},  {"TBGoto", &ms::ToolBarGotoVisible},
                  {"TBVenster", &ms::ToolBarScreenVisible},  {"TBOverzicht", &ms::ToolBarReportVisible},
                  {"TBFamilie", &ms::ToolBarFamilyVisible},  {"TBZoek", &ms::ToolBarSearchVisible},
                  {"TBHelp", &ms::ToolBarHelpVisible}};
    QStringList balknamen;
    for (const auto &b : balken)
        balknamen << QString::fromLatin1(b.naam);
    // A separate lookup, since only widgets of type QToolBar count here.
    const auto gevonden = nsKinderenOpNaam::eerste<QToolBar>(*this, balknamen);
    for (const auto &b : balken)
        if (auto *balk = gevonden.value(QString::fromLatin1(b.naam)))
            balk->setVisible(*b.zichtbaar);
}

// Names the report items after the templates chosen in the settings: the folder and extension are
// dropped and the rest is translated, so a path ending in "map/Stamreeks.abc" gives the title
// "Stamreeks" or its translation. It needs the language to be loaded already.
void TFrmPersoon::zetRapportmenutitels() {
    namespace rp = nsInstellingen::PreferencesReportPath;
    const struct {
        const char *naam;
        // A reference to the setting, so the current path is read without a copy.
        const QString &sjabloon;
    } items[] = {{"Voorgeslacht1", rp::TextAncestor},     {"Persoonskaart1", rp::TextTreeRoot},
                 {"Nageslacht1", rp::TextDecendant},      {"Voorgeslacht2", rp::GraphicAncestor},
                 {"Nageslachtgrafisch1", rp::GraphicDecendant}};
    for (const auto &i : items)
        if (QAction *item = findChild<QAction *>(QString::fromLatin1(i.naam)))
            item->setText(vertaalAlsString(nsBestand::zonderExtensie(nsBestand::bestandsnaamUitPad(i.sjabloon))));
}
