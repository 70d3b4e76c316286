// The GEDCOM import dialog: its controls, the settings it shows and keeps, the path choices and the
// run's window side.
#include "gedcom/ui/TDlgGedcomImport.h"

#include "gedcom/ui/nsGedcomVenster.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsProgrammastatus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace gi = nsProgrammaSettings::GEDCOMimport;
using nsGedcomVenster::vetLabel;

// The run gets a reference to this window before any control exists, so its callbacks can only be
// served once both page builders and the two buttons below are done.
TDlgGedcomImport::TDlgGedcomImport(QWidget *eigenaar, IGedcomHoofdvenster *hoofdvenster)
    : ClsVensterbasis(eigenaar), m_import(std::make_unique<ClsGedcomImport>(*this, hoofdvenster)),
      m_knopresultaat(nsModaal::Annuleer) {
    setObjectName(QStringLiteral("DlgGedcomImport"));
    setWindowTitle(QStringLiteral("GEDCOM-Import"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(449, 360);
    ClsKwendelHelp::zetHelpContext(this, 11115000);
    bouwInstellingenpagina();
    bouwLogpagina();
    // Both buttons are children of the dialog and not of a page, so they stay in view when the
    // settings page makes way for the log page.
    ButImport = nsGedcomVenster::knop(this, "ButImport", "Import", 280, 325);
    ButImport->setEnabled(false);
    butOK = nsGedcomVenster::knop(this, "butOK", "Annuleer", 362, 325);
    setStandaardKnop(ButImport);
    setAnnuleerKnop(butOK);
    connect(ButImport, &QPushButton::clicked, this, &TDlgGedcomImport::ButImportClick);
    connect(butOK, &QPushButton::clicked, this, &TDlgGedcomImport::butOKClick);
    opbouwGereed();
}

TDlgGedcomImport::~TDlgGedcomImport() {
    // The run calls back into this window while its thread ends: it goes while the window is whole.
    m_import.reset();
}

// Builds the page shown first. It covers the same rectangle as the log page, so only one of the
// two may be visible at a time.
void TDlgGedcomImport::bouwInstellingenpagina() {
    PnlDialog = new QWidget(this);
    PnlDialog->setObjectName(QStringLiteral("PnlDialog"));
    PnlDialog->setGeometry(0, 0, 449, 315);
    ChkHuidig = nsGedcomVenster::vinkje(PnlDialog, "ChkHuidig", "Importeren in huidige stamboom", 16, 12);
    LblBestanden = vetLabel(PnlDialog, "LblBestanden", "Bestanden", 16, 44);
    LblGEDCOM = nsGedcomVenster::label(PnlDialog, "LblGEDCOM", "GEDCOM", 16, 70);
    Import = nsGedcomVenster::invoer(PnlDialog, "Import", 90, 66);
    SpeedButton1 = nsGedcomVenster::mapknop(PnlDialog, "SpeedButton1", 404, 66);
    LblStamboom = nsGedcomVenster::label(PnlDialog, "LblStamboom", "Stamboom", 16, 100);
    Output = nsGedcomVenster::invoer(PnlDialog, "Output", 90, 96);
    SpeedButton2 = nsGedcomVenster::mapknop(PnlDialog, "SpeedButton2", 404, 96);
    Label1 = vetLabel(PnlDialog, "Label1", "Onbekende gegevens", 16, 136);
    ChkNotitie = nsGedcomVenster::vinkje(PnlDialog, "ChkNotitie", "Opnemen in notitie of opmerking", 16, 160);
    LabelOverig = vetLabel(PnlDialog, "LabelOverig", "Overig", 16, 196);
    ChkGebruiker =
        nsGedcomVenster::vinkje(PnlDialog, "ChkGebruiker", "Importeer instellingen gebruiker", 16, 220);
    ChkNaamOmzettenInHoofdEnKleineLetters =
        nsGedcomVenster::vinkje(PnlDialog, "ChkNaamOmzettenInHoofdEnKleineLetters",
                                "Namen omzetten in hoofdletters en kleine letters", 16, 244);
    ChkTussenvoegsel =
        nsGedcomVenster::vinkje(PnlDialog, "ChkTussenvoegsel", "Tussenvoegsels in apart veld", 16, 268);
    // clicked fires for the user and not for setChecked, so FormShow has to call ChkHuidigClick
    // itself after it fills the box.
    connect(ChkHuidig, &QCheckBox::clicked, this, &TDlgGedcomImport::ChkHuidigClick);
    connect(Import, &QLineEdit::textChanged, this, &TDlgGedcomImport::ImportChange);
    // textEdited fires only for typing and pasting, while textChanged also fires for setText. A
    // path set by code therefore refreshes the Import button but doesn't start a new proposal.
    connect(Import, &QLineEdit::textEdited, this, &TDlgGedcomImport::ImportEdited);
    connect(Output, &QLineEdit::textChanged, this, &TDlgGedcomImport::ImportChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TDlgGedcomImport::ImportClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TDlgGedcomImport::OutputClick);
}

void TDlgGedcomImport::bouwLogpagina() {
    PnlLog = new QWidget(this);
    PnlLog->setObjectName(QStringLiteral("PnlLog"));
    PnlLog->setGeometry(0, 0, 449, 315);
    PnlLog->hide();
    LblLog = vetLabel(PnlLog, "LblLog", "Log", 16, 12);
    MemoLog = new QTextEdit(PnlLog);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLog->setGeometry(16, 34, 417, 220);
    LblBar = vetLabel(PnlLog, "LblBar", "Records toevoegen", 16, 262);
    Bar = nsGedcomVenster::balk(PnlLog, 16, 284);
}

// Reads the controls afresh on each call and leaves the decision to the run's static check, so no
// cached state can lag behind the form.
bool TDlgGedcomImport::kanImporteren() const {
    return ClsGedcomImport::kanImporteren(ChkHuidig->isChecked(), Import->text(), Output->text());
}

bool TDlgGedcomImport::stamboompadToegestaan() const {
    return ClsGedcomImport::stamboompadToegestaan(Output->text());
}

// Fills the form from the stored settings on each show. Without an open tree the current-tree box
// is disabled and unchecked, even when the stored setting is true.
void TDlgGedcomImport::FormShow() {
    const ClsDatabase *db = actieveDatabase.load();
    ChkHuidig->setEnabled(db && db->isOpen);
    ChkHuidig->setChecked(ChkHuidig->isEnabled() && gi::InCurrenTree);
    ChkNotitie->setChecked(gi::UnknownToNote);
    ChkNaamOmzettenInHoofdEnKleineLetters->setChecked(gi::ConvertName);
    ChkTussenvoegsel->setChecked(gi::ConvertPrefix);
    // This choice isn't kept between shows: it starts off each time, and FormClose doesn't store
    // it.
    ChkGebruiker->setChecked(false);
    ChkHuidigClick();
    PnlDialog->show();
    PnlLog->hide();
    // An earlier run may have left the button as OK, so its text and result are put back together
    // with the settings page.
    zetKnop("Annuleer", nsModaal::Annuleer);
    ButImport->setEnabled(kanImporteren());
}

// The memo and its line counter are reset together. With the counter left standing, the next run
// would begin with part of its line limit already used.
void TDlgGedcomImport::FormHide() {
    MemoLog->clear();
    m_logregels = 0;
}

// Stores the four options however the dialog is closed, so Annuleer keeps changed options too. The
// close action is left as it came in.
void TDlgGedcomImport::FormClose(eSluitActie &actie) {
    (void)actie;
    gi::InCurrenTree = ChkHuidig->isChecked();
    gi::UnknownToNote = ChkNotitie->isChecked();
    gi::ConvertName = ChkNaamOmzettenInHoofdEnKleineLetters->isChecked();
    gi::ConvertPrefix = ChkTussenvoegsel->isChecked();
}

void TDlgGedcomImport::closeEvent(QCloseEvent *gebeurtenis) {
    // The close box while the thread runs is Annuleer: the question first, and an abort waits for
    // the thread, which calls back into this window until it has ended.
    if (m_import->isBezig()) {
        // The event is refused first, so the window stays up while butOKClick lets the run decide
        // whether the dialog may end.
        gebeurtenis->ignore();
        butOKClick();
        return;
    }
    ClsVensterbasis::closeEvent(gebeurtenis);
}

// Importing into the open tree needs no target path, so a checked box disables the label, the
// field and the folder button of the new tree. The Import button is judged again because the box
// is part of that check.
void TDlgGedcomImport::ChkHuidigClick() {
    const bool nieuw = !ChkHuidig->isChecked();
    LblStamboom->setEnabled(nieuw);
    Output->setEnabled(nieuw);
    SpeedButton2->setEnabled(nieuw);
    ButImport->setEnabled(kanImporteren());
}

// Serves both path fields, for typed text and for text set by code.
void TDlgGedcomImport::ImportChange() {
    if (!stamboompadToegestaan())
        toonFout(ClsGedcomImport::stamboompadFout());
    ButImport->setEnabled(kanImporteren());
}

// A file chosen here replaces the tree path unconditionally, unlike a typed path, which spares a
// target the user entered. An empty result means the box was cancelled, and the fields stay as
// they were.
void TDlgGedcomImport::ImportClick() {
    nsBestandsdialoog::Vraag vraag;
    vraag.map = nsKwendelFolder::gedcomImportmap();
    vraag.filter = QStringLiteral("GEDCOM (*.ged)|*.ged");
    vraag.standaardExtensie = QStringLiteral("ged");
    const QString gekozen = nsBestandsdialoog::kies(this, vraag);
    if (!gekozen.isEmpty()) {
        m_gekozenGedcom = gekozen;
        // Only the directory is kept: for /data/in/family.ged that is /data/in.
        nsKwendelFolder::instellingGedcomImport = QFileInfo(gekozen).absolutePath();
        Import->setText(gekozen);
        m_voorstel = ClsGedcomImport::voorgesteldStamboompad(gekozen, m_import->inHuidigeStamboom);
        Output->setText(m_voorstel);
    }
    ButImport->setEnabled(kanImporteren());
}

void TDlgGedcomImport::ImportEdited(const QString &tekst) {
    // A target that differs from the last proposal is the user's own and stays. For example, with
    // proposal A in Output typing goes on to replace it, but once the user has changed it to B
    // this returns here.
    if (!Output->text().isEmpty() && Output->text() != m_voorstel)
        return;
    const QFileInfo bestand(tekst.trimmed());
    // While the typed text is not yet an existing file the proposal is empty and Output is
    // cleared. An empty Output passes the test above, so the next keystroke can propose again.
    m_voorstel = bestand.isFile() ? ClsGedcomImport::voorgesteldStamboompad(bestand.filePath(),
                                                                            m_import->inHuidigeStamboom)
                                  : QString();
    if (bestand.isFile())
        m_gekozenGedcom = bestand.filePath();
    Output->setText(m_voorstel);
    ButImport->setEnabled(kanImporteren());
}

// The chosen path isn't recorded as a proposal, so if it differs from the last one, later typing
// in the GEDCOM field leaves it alone.
void TDlgGedcomImport::OutputClick() {
    nsBestandsdialoog::Vraag vraag;
    vraag.opslaan = true;
    vraag.map = nsKwendelFolder::stambomenmap();
    nsKwendelFolder::zorgVoorMap(vraag.map);  // a first run has not made it yet
    vraag.bestandsnaam = ClsGedcomImport::voorgesteldeBestandsnaam(m_gekozenGedcom);
    const QString gekozen = nsBestandsdialoog::kies(this, vraag);
    if (gekozen.isEmpty())
        return;
    nsKwendelFolder::instellingStambomen = QFileInfo(gekozen).absolutePath();
    // Counted only after a path was really chosen; a cancelled box returns above and leaves the
    // counter unchanged.
    ++ClsGedcomImport::familieTeller;
    Output->setText(gekozen);
    ButImport->setEnabled(kanImporteren());
}

void TDlgGedcomImport::ButImportClick() {
    // The keys are read before anything else, so they are as close as possible to their state at
    // the click.
    const nsToetsstatus::Toetsen toetsen = nsToetsstatus::nu();
    ClsGedcomImport::Keuzes keuzes;
    keuzes.gedcompad = Import->text();
    keuzes.stamboompad = Output->text();
    keuzes.inHuidigeStamboom = ChkHuidig->isChecked();
    keuzes.ctrl = toetsen.ctrl;
    keuzes.shift = toetsen.shift;
    keuzes.importeerInstellingen = ChkGebruiker->isChecked();
    keuzes.naamOmzetten = ChkNaamOmzettenInHoofdEnKleineLetters->isChecked();
    keuzes.onbekendNaarNotitie = ChkNotitie->isChecked();
    keuzes.voorvoegselApart = ChkTussenvoegsel->isChecked();
    m_import->importeer(keuzes);
}

void TDlgGedcomImport::butOKClick() {
    // blijfOpen takes the button's result back, so that the dialog stays open.
    setModalResult(m_import->sluitVerzoek(m_knopresultaat));
}

// Text and result change together, because butOKClick hands the stored result to the run: a button
// reading OK must not still carry Annuleer.
void TDlgGedcomImport::zetKnop(const char *tekst, int resultaat) {
    butOK->setText(ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true));
    m_knopresultaat = resultaat;
}

// A maximum above zero ends the busy display that the range 0 to 0 gives the bar.
void TDlgGedcomImport::zetBalkMaximum(qint32 maximum) {
    Bar->setMaximum(maximum);
}

void TDlgGedcomImport::zetBalkPositie(qint32 positie) {
    Bar->setValue(positie);
}

void TDlgGedcomImport::toonFase(const QString &tekst) {
    LblBar->setText(tekst);
    // Paints at once instead of waiting for the event loop, so the new phase shows even if work
    // follows directly.
    LblBar->repaint();
}

void TDlgGedcomImport::voegLogregelToe(const QString &regel, bool fout) {
    if (m_logregels > maxLogregels)
        return;
    ++m_logregels;
    QString tekst = regel;
    if (m_logregels > maxLogregels) {
        tekst = ClsVertaaltabel::vertaal(QStringLiteral("Verdere meldingen staan in het logbestand"), true);
        // The notice replaces the line, so it must not take over that line's red error colour.
        fout = false;
    }
    MemoLog->setTextColor(fout ? Qt::red : Qt::black);
    MemoLog->append(tekst);
    MemoLog->repaint();
}

// Swaps the pages at the start of a run. The range 0 to 0 shows a busy bar until a maximum
// arrives, and the disabled Import button prevents a second start from the form.
void TDlgGedcomImport::toonLogpagina() {
    Bar->setRange(0, 0);
    Bar->setValue(0);
    zetKnop("Annuleer", nsModaal::Annuleer);
    PnlDialog->hide();
    PnlLog->show();
    Bar->show();
    ButImport->setEnabled(false);
}

// From here the button closes with OK, the result on which the caller of the modal dialog takes
// over the imported tree.
void TDlgGedcomImport::toonEinde() {
    Bar->hide();
    zetKnop("OK", nsModaal::OK);
}

void TDlgGedcomImport::toonStamboompad(const QString &pad) {
    Output->setText(pad);
}

void TDlgGedcomImport::selecteerGedcompad() {
    Import->setFocus();
    Import->selectAll();
}

// A modal dialog has to end through its result so that ShowModal returns; one shown without
// ShowModal is just hidden.
void TDlgGedcomImport::sluit() {
    if (isModaal())
        setModalResult(nsModaal::Annuleer);
    else
        hide();
}
