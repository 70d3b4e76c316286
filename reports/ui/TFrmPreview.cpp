// The report preview window.
#include "reports/ui/TFrmPreview.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "platform/nsLokalePagina.h"
#include "platform/ui/Schermfuncties.h"
#include "platform/ui/nsAfdrukken.h"
#include "platform/ui/IWebweergave.h"
#include "reports/nsVoorbeeldNavigatie.h"
#include "reports/nsVoorbeeldOpslaan.h"
#include "settings/nsVensterindeling.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace TextViewer = nsProgrammaSettings::TextViewer;

namespace {
// Makes a toolbar button and adds it at the end of the bar. The name and the hint are used again
// by vulMenu, which builds its menu entries from them.
QToolButton *knop(QToolBar *balk, const char *naam, const char *hint, QStyle::StandardPixmap beeld) {
    auto *k = new QToolButton(balk);
    k->setObjectName(QString::fromLatin1(naam));
    k->setToolTip(QString::fromUtf8(hint));
    k->setText(QString::fromUtf8(hint));
    k->setIcon(balk->style()->standardIcon(beeld));
    balk->addWidget(k);
    return k;
}
} // namespace

TFrmPreview::TFrmPreview(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    zetVenstersoort(eVenstersoort::Preview);
    bouwOp();
    opbouwGereed();
}

// Creates the widgets first, then lays them out, then connects them. The connections and the
// browser's callbacks reach for the buttons and panels, so these have to exist by then.
void TFrmPreview::bouwOp() {
    auto *bestand = new QToolBar(this);
    ButSave = knop(bestand, "ButSave", "Opslaan...", QStyle::SP_DialogSaveButton);
    tbOpen = knop(bestand, "tbOpen", "Openen...", QStyle::SP_DialogOpenButton);
    bestand->addSeparator();
    ButBrowser = knop(bestand, "ButBrowser", "Openen in browser...", QStyle::SP_DirLinkIcon);
    bestand->addSeparator();
    ButPrint = knop(bestand, "ButPrint", "Afdrukken...", QStyle::SP_FileIcon);
    ButPrintSetup =
        knop(bestand, "ButPrintSetup", "Printer-instellingen...", QStyle::SP_FileDialogDetailedView);
    auto *navigatie = new QToolBar(this);
    ButBack = knop(navigatie, "ButBack", "Vorige", QStyle::SP_ArrowBack);
    navigatie->addSeparator();
    ButForward = knop(navigatie, "ButForward", "Volgende", QStyle::SP_ArrowForward);

    Browser = IWebweergave::maak(this, {nsKwendelFolder::rapportuitvoermap()});
    Browser->setObjectName(QStringLiteral("Browser"));
    // The menu is filled from the buttons as they are at the moment of the call, so it follows
    // their enabled state without any bookkeeping of its own.
    Browser->zetMenu([this](QMenu &menu) { vulMenu(menu); });
    Browser->zetStopmelding({}); // the window says it itself, with what still works
    // A print has the report's title at the top of each page and the page's number at its foot.
    Browser->zetKopEnVoet(true);
    PnlGestopt = bouwGestopt();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addWidget(bouwAfdrukken(), 1);

    auto *balken = new QHBoxLayout;
    balken->addWidget(bestand);
    balken->addWidget(navigatie);
    balken->addStretch();
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    indeling->addLayout(balken);
    // Browser and PnlGestopt have the same stretch and toonGestopt shows one and hides the other,
    // so whichever is visible fills the space between toolbars and status bar.
    indeling->addWidget(Browser, 1);
    indeling->addWidget(PnlGestopt, 1);
    indeling->addWidget(StatusBar1);

    connect(ButSave, &QToolButton::clicked, this, &TFrmPreview::ButSaveClick);
    connect(tbOpen, &QToolButton::clicked, this, &TFrmPreview::tbOpenClick);
    connect(ButBrowser, &QToolButton::clicked, this, &TFrmPreview::ButBrowserClick);
    connect(ButPrint, &QToolButton::clicked, this, &TFrmPreview::ButPrintClick);
    connect(ButPrintSetup, &QToolButton::clicked, this, &TFrmPreview::ButPrintSetupClick);
    connect(ButBack, &QToolButton::clicked, Browser, &IWebweergave::back);
    connect(ButForward, &QToolButton::clicked, Browser, &IWebweergave::forward);
    connect(Browser, &IWebweergave::opdrachtstatus, this, &TFrmPreview::BrowserCommandStateChange);
    connect(Browser, &IWebweergave::titelGewijzigd, this, &TFrmPreview::zetTitel);
    // No reason is passed here, so toonGestopt falls back on its text about a view that has ended.
    connect(Browser, &IWebweergave::gestopt, this, [this] { toonGestopt(true); });
    // A step back or forward may show a page again, in a renderer of its own.
    connect(Browser, &IWebweergave::geladen, this, [this](bool gelukt) {
        // A failed load leaves the panel with its explanation in place.
        if (gelukt && PnlGestopt->isVisible())
            toonGestopt(false);
    });
    Browser->zetVolledigeControle([this](const QUrl &adres, const IWebweergave::Navigatie &navigatie) {
        return controleerNavigatie(adres, navigatie);
    });
    // The window sees F9 before the browser, which would keep it for the page.
    auto *vensterlijst = new QShortcut(QKeySequence(Qt::Key_F9), this);
    // FrmVensters can be null; F9 then does nothing.
    connect(vensterlijst, &QShortcut::activated, this, [] {
        if (FrmVensters)
            FrmVensters->toonVensterlijst();
    });
}

// Where the browser stood: the page can no longer be shown, but the report file is there.
QWidget *TFrmPreview::bouwGestopt() {
    // The two buttons run the same handlers as the toolbar's. Those can do without a rendered
    // page: they fall back on, or work from, the file named by m_map and m_bestand.
    auto *paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("PnlGestopt"));
    LblGestopt = new QLabel(paneel);
    LblGestopt->setObjectName(QStringLiteral("LblGestopt"));
    LblGestopt->setWordWrap(true);
    LblGestopt->setAlignment(Qt::AlignCenter);
    ButGestoptOpslaan = new QPushButton(QStringLiteral("Opslaan..."), paneel);
    ButGestoptOpslaan->setObjectName(QStringLiteral("ButGestoptOpslaan"));
    ButGestoptBrowser = new QPushButton(QStringLiteral("Openen in browser..."), paneel);
    ButGestoptBrowser->setObjectName(QStringLiteral("ButGestoptBrowser"));
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ButGestoptOpslaan);
    knoppen->addWidget(ButGestoptBrowser);
    knoppen->addStretch();
    auto *indeling = new QVBoxLayout(paneel);
    indeling->addStretch();
    indeling->addWidget(LblGestopt);
    indeling->addLayout(knoppen);
    indeling->addStretch();
    paneel->hide();
    connect(ButGestoptOpslaan, &QPushButton::clicked, this, &TFrmPreview::ButSaveClick);
    connect(ButGestoptBrowser, &QPushButton::clicked, this, &TFrmPreview::ButBrowserClick);
    return paneel;
}

// In the status bar while a print is made: that it is under way, and a way to call it off.
QWidget *TFrmPreview::bouwAfdrukken() {
    // Starts hidden. ButPrintClick shows the panel, and the callback it gives to drukAf hides it
    // again, whether the print succeeded, failed or was called off.
    PnlAfdrukken = new QWidget(this);
    PnlAfdrukken->setObjectName(QStringLiteral("PnlAfdrukken"));
    LblAfdrukken = new QLabel(PnlAfdrukken);
    LblAfdrukken->setObjectName(QStringLiteral("LblAfdrukken"));
    auto *bezig = new QProgressBar(PnlAfdrukken);
    bezig->setObjectName(QStringLiteral("PrbAfdrukken"));
    bezig->setRange(0, 0); // no end known: the browser says nothing until the whole PDF is made
    bezig->setMaximumWidth(160);
    ButAfdrukkenAnnuleer = new QPushButton(QStringLiteral("Annuleer"), PnlAfdrukken);
    ButAfdrukkenAnnuleer->setObjectName(QStringLiteral("ButAfdrukkenAnnuleer"));
    auto *indeling = new QHBoxLayout(PnlAfdrukken);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(LblAfdrukken);
    indeling->addWidget(bezig);
    indeling->addWidget(ButAfdrukkenAnnuleer);
    indeling->addStretch();
    PnlAfdrukken->hide();
    connect(ButAfdrukkenAnnuleer, &QPushButton::clicked, this, [this] {
        // Calling off only asks: the panel stays until the print's callback comes. The button goes
        // off meanwhile so that it cannot be pressed twice, and ButPrintClick turns it on again
        // for the next print.
        Browser->annuleerAfdrukken();
        ButAfdrukkenAnnuleer->setEnabled(false);
        LblAfdrukken->setText(ClsVertaaltabel::vertaal(QStringLiteral("Afdrukken wordt geannuleerd..."), true));
    });
    return PnlAfdrukken;
}

// The file is loaded before the window is shown, so title, save filter and folder are already set
// when FormShow runs. The window belongs to eigenaar.
TFrmPreview *TFrmPreview::toon(QWidget *eigenaar, const QString &pad, const QString &formaat,
                               qint32 verwijderstatus, bool kopieer, bool eigen, const QString &naam) {
    auto *venster = new TFrmPreview(eigenaar);
    venster->laadBestand(pad, formaat, verwijderstatus, kopieer, eigen, naam);
    venster->show();
    return venster;
}

void TFrmPreview::laadBestand(const QString &pad, const QString &formaat, qint32 verwijderstatus,
                              bool kopieer, bool eigen, const QString &naam) {
    // The path is kept in two parts, since saving and clearing work on the folder and the rest on
    // the file: "/tmp/r/blad.html" gives m_map "/tmp/r" and m_bestand "blad.html". Handlers that
    // need the whole path join them with a slash.
    const QFileInfo info(pad);
    m_map = info.absolutePath();
    m_bestand = info.fileName();
    m_naam = naam;
    verwijderMapBijSluiten = verwijderstatus == 1;
    kopieerMapBijOpslaan = kopieer;
    eigenNaam = eigen;
    // The page's own title may not be known yet. The titelGewijzigd signal calls zetTitel again
    // when it changes.
    zetTitel();
    m_filter = nsVoorbeeldOpslaan::filter(formaat);
    // Takes away a panel left by an earlier file and makes printing possible again. If a print is
    // still under way, m_drukAf keeps a second one out.
    toonGestopt(false);
    // The view would stay blank: it does not take a page that large.
    if (info.size() > IWebweergave::kMaxPagina && !nsLokalePagina::isToonbaar(pad, IWebweergave::kMaxPagina)) {
        // The limit is filled in after translating, so the sentence looked up does not depend on
        // it. The division gives whole megabytes, rounded down: a limit of 52428800 bytes would
        // read as 50.
        toonGestopt(true, ClsVertaaltabel::vertaal(QStringLiteral("Het rapport kan hier niet worden getoond: het bestand is "
                                                                  "groter dan de %1 MB die hier kan worden getoond. Het "
                                                                  "rapportbestand is wel geschreven: u kunt het opslaan of "
                                                                  "in uw eigen browser openen."),
                                                   true)
                              .arg(IWebweergave::kMaxPagina / (1024 * 1024)));
        return;
    }
    Browser->laadBestand(pad);
}

// The report's name, not the temporary file's path.
void TFrmPreview::zetTitel() {
    if (m_bestand.isEmpty())
        return; // nothing shown yet
    const QString titel = Browser->title();
    setWindowTitle(!m_naam.isEmpty() ? m_naam : !titel.isEmpty() ? titel : m_bestand);
}

// Each entry clicks its toolbar button instead of calling the handler, so menu and toolbar cannot
// drift apart. A new command needs a place in one of these groups to appear here.
void TFrmPreview::vulMenu(QMenu &menu) {
    const QList<QToolButton *> groepen[] = {{ButBack, ButForward}, {ButSave, tbOpen, ButBrowser},
                                            {ButPrint, ButPrintSetup}};
    for (const QList<QToolButton *> &groep : groepen) {
        // Puts a line between groups, and also before the first one if the menu already had
        // entries.
        if (!menu.isEmpty())
            menu.addSeparator();
        for (QToolButton *knop : groep) {
            QAction *actie = menu.addAction(knop->icon(), knop->toolTip());
            // The entry's name follows from the button's: ButBack gives MitButBack.
            actie->setObjectName(QStringLiteral("Mit") + knop->objectName());
            actie->setEnabled(knop->isEnabled());
            connect(actie, &QAction::triggered, knop, &QToolButton::click);
        }
    }
}

// Swaps the browser and the explanation. When gestopt is false the reason is ignored and the label
// keeps its old text, which is hidden then anyway.
void TFrmPreview::toonGestopt(bool gestopt, const QString &reden) {
    if (gestopt)
        LblGestopt->setText(!reden.isEmpty() ? reden
                                             : ClsVertaaltabel::vertaal(
                                                   QStringLiteral("Het rapport kan hier niet worden getoond: de weergave is "
                                                                  "gestopt, mogelijk omdat het rapport te groot is om hier te "
                                                                  "tonen. Het rapportbestand is wel geschreven: u kunt het "
                                                                  "opslaan of in uw eigen browser openen."),
                                                   true));
    PnlGestopt->setVisible(gestopt);
    Browser->setVisible(!gestopt);
    // Nothing of a page that is not there can be printed.
    ButPrint->setEnabled(!gestopt);
}

// Answers the browser's question whether it may go to an address. True lets the page load here;
// otherwise the answer is false and the action that was decided on follows later, from the event
// loop.
bool TFrmPreview::controleerNavigatie(const QUrl &adres, const IWebweergave::Navigatie &navigatie) {
    // The page now shown, not the one asked for. Its path goes along only when it is a local file;
    // for another page the path is empty.
    const QUrl pagina = Browser->url();
    // The tags are looked for in the address with its escapes, as the browser has it.
    auto besluit = nsVoorbeeldNavigatie::beoordeel(
        {QString::fromUtf8(adres.toEncoded()), navigatie.hoofdframe, navigatie.doorGebruiker,
         pagina.isLocalFile() ? pagina.toLocalFile() : QString()});
    if (besluit.actie == nsVoorbeeldNavigatie::eActie::Binnen)
        return true;
    // For an address that goes outside, the full encoded address replaces the path in the decision
    // before it is carried out.
    if (besluit.actie == nsVoorbeeldNavigatie::eActie::Buiten)
        besluit.eerstePad = adres.toString(QUrl::FullyEncoded);
    // Outside the browser's own call: the actions show boxes and rebuild the main window.
    QMetaObject::invokeMethod(
        this, [besluit] { nsVoorbeeldNavigatie::voerUit(besluit); }, Qt::QueuedConnection);
    return false;
}

// Saves in one of two ways. With eigenNaam the user picks only a folder and no document is written
// here; without it the user picks a file name and the page is written to it. Both end with a
// target folder, to which the report's folder is copied when kopieerMapBijOpslaan is set.
void TFrmPreview::ButSaveClick() {
    QString doelmap;
    if (eigenNaam) {
        doelmap = nsKwendelFolder::rapportuitvoermap();
        if (!nsBestand::kiesMap(parentWidget(), doelmap))
            return;
    } else {
        // The document is fetched before the user is asked for a name, so that with nothing to
        // save no dialog appears.
        QByteArray document = Browser->document();
        // With its renderer gone the browser may have no page to name: the shown file is the report.
        if (document.isEmpty() && Browser->isGestopt())
            document = nsLokalePagina::lees(m_map + u'/' + m_bestand, IWebweergave::kMaxPagina).value_or(QByteArray());
        if (document.isEmpty())
            return;
        nsBestandsdialoog::Vraag vraag;
        vraag.opslaan = true;
        vraag.titel = QStringLiteral("Bewaren");
        vraag.map = nsKwendelFolder::rapportuitvoermap();
        vraag.filter = m_filter;
        vraag.standaardExtensie = QStringLiteral("html");
        // An empty name means that no file was chosen, and nothing is written or copied.
        const QString doel = nsBestandsdialoog::kies(this, vraag);
        if (doel.isEmpty())
            return;
        nsVoorbeeldOpslaan::schrijfDocument(doel, document);
        // The copy goes to the folder of the chosen file, so that what the page refers to ends up
        // beside it: for "/home/a/stam.html" that is "/home/a".
        doelmap = QFileInfo(doel).absolutePath();
    }
    if (kopieerMapBijOpslaan)
        nsVoorbeeldOpslaan::kopieerMap(m_map, doelmap, m_bestand, eigenNaam);
}

// Opens another file in this same window; cancelling leaves the present report as it is.
void TFrmPreview::tbOpenClick() {
    nsBestandsdialoog::Vraag vraag;
    vraag.filter = QStringLiteral("HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtm;*.shtml");
    const QString bestand = nsBestandsdialoog::kies(this, vraag);
    // Status 0 matters here: the file lies in a folder of the user's own, and with status 1
    // FormClose would have that whole folder removed.
    if (!bestand.isEmpty())
        laadBestand(bestand, QFileInfo(bestand).suffix(), 0, false, false);
}

// The wait belongs in the destructor's body. The print uses m_printer through a pointer and its
// callback touches this window's widgets; the member is destroyed right after the body, the child
// widgets after that.
TFrmPreview::~TFrmPreview() {
    // A window closed while it prints: the print's PDF is still written or sent before the window goes.
    if (m_drukAf)
        Browser->wachtOpAfdrukken();
}

// Opens the file on disk, not the page in the view, so it also works while PnlGestopt is shown.
void TFrmPreview::ButBrowserClick() {
    openMetStandaardprogramma(m_map + u'/' + m_bestand);
}

void TFrmPreview::ButPrintClick() {
    // The running print is tested first, so a second call does not even bring up the printer
    // choice. Cancelling that choice returns before any state has changed.
    if (m_drukAf || !nsAfdrukken::kiesPrinter(this, m_printer))
        return;
    // The flag and the panel are set before drukAf is called, because its callback undoes them;
    // set afterwards, they would stay on if the callback came at once.
    m_drukAf = true;
    ButPrint->setEnabled(false);
    LblAfdrukken->setText(ClsVertaaltabel::vertaal(QStringLiteral("Bezig met afdrukken..."), true));
    ButAfdrukkenAnnuleer->setEnabled(true);
    PnlAfdrukken->show();
    Browser->setFocus();
    // The browser gets a pointer to m_printer, not a copy, so the member must live until the
    // callback has run. The destructor sees to that.
    Browser->drukAf(&m_printer, [this](bool gelukt) {
        m_drukAf = false;
        PnlAfdrukken->hide();
        // The view may have stopped while the print was being made. Printing then stays off, as
        // toonGestopt had set it.
        ButPrint->setEnabled(!PnlGestopt->isVisible());
        if (gelukt || Browser->afdrukfout().isEmpty())
            return; // printed, or called off
        // Not inside the browser's call, and not from a window that is going.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The error text is read when the message is shown, from the browser, which lives
                // as long as the window does.
                toonFout(ClsVertaaltabel::vertaal(QStringLiteral("Afdrukken is mislukt"), true) + QStringLiteral(": ") +
                         Browser->afdrukfout());
            },
            Qt::QueuedConnection);
    });
}

void TFrmPreview::ButPrintSetupClick() {
    // The dialog works directly on m_printer, so accepted settings are there for the next print
    // and the result of exec is not needed.
    QPageSetupDialog dialoog(&m_printer, this);
    dialoog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialoog.exec();
}

// Keeps the two navigation buttons in step with the browser's history. Other commands it reports
// are ignored.
void TFrmPreview::BrowserCommandStateChange(int opdracht, bool aan) {
    if (opdracht == IWebweergave::Terug)
        ButBack->setEnabled(aan);
    else if (opdracht == IWebweergave::Vooruit)
        ButForward->setEnabled(aan);
}

void TFrmPreview::zetStandaardformaat() {
    // Leaves the maximized or minimized state first, since the rectangle is meant for a normal
    // window.
    setWindowState(Qt::WindowNoState);
    zetVensterplaats(this, QRect(130, 130, 600, 600));
}

void TFrmPreview::FormShow() {
    // All preview windows share these settings: FormClose writes them and the next window shown
    // starts from them.
    zetVensterplaats(this, QRect(TextViewer::ScreenLeft, TextViewer::ScreenTop, TextViewer::ScreenWidth,
                                 TextViewer::ScreenHeight));
    zetMinimaleGrootte(this);
    // There is no history yet. BrowserCommandStateChange turns the buttons on as soon as the
    // browser reports that a step is possible.
    ButBack->setEnabled(false);
    ButForward->setEnabled(false);
    Browser->setFocus();
}

// The place is stored first, also when no folder has to go. Without a folder to remove, actie
// keeps the value it came with.
void TFrmPreview::FormClose(eSluitActie &actie) {
    leesVensterplaats(this, TextViewer::ScreenLeft, TextViewer::ScreenTop, TextViewer::ScreenWidth,
                      TextViewer::ScreenHeight);
    if (!verwijderMapBijSluiten)
        return;
    // The shown file goes with its folder, so the window has nothing left to work on and is
    // released instead of kept.
    nsVoorbeeldOpslaan::verwijderRapportmap(m_map);
    actie = eSluitActie::Vrijgeven;
}
