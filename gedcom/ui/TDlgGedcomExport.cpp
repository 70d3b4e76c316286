// The GEDCOM export dialog: the proposed file, the save box, the settings and profiles, and the
// export with the writer driving the bar.
#include "gedcom/ui/TDlgGedcomExport.h"

#include "gedcom/ClsGedcomExport.h"
#include "gedcom/ui/nsGedcomVenster.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/IVoortgang.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"
#include "settings/ui/nsInstellingenVenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace ge = nsInstellingen::PreferencesGedcom;

namespace {
// The settings dialog's page with the GEDCOM export options.
constexpr qint32 paginaUitvoer = 9;

QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}
} // namespace

// The writer's progress on the dialog's bar; pending window messages run at most every 50 ms, so
// that the window stays responsive without a cost per person.
class ClsExportBalkVoortgang : public IVoortgang {
public:
    // Keeps a reference to the bar, which must outlive this object. The clock starts here, so the
    // first messages run 50 ms later at the earliest.
    explicit ClsExportBalkVoortgang(QProgressBar &balk) : m_balk(balk) { m_sinds.start(); }
    // The two texts are not shown. A maximum of 0 becomes 1, because Qt draws a range of 0 to 0 as
    // a busy bar.
    void toon(const QString &, const QString &, qint32 maximum) override {
        m_balk.setRange(0, qMax(1, maximum));
        m_balk.setValue(0);
    }
    void zetMaximum(qint32 maximum) override { m_balk.setMaximum(qMax(1, maximum)); }
    void zetPositie(qint32 positie) override {
        m_balk.setValue(positie);
        if (m_sinds.elapsed() >= 50) {
            // Restarted before the messages run, so the time they take counts towards the next 50
            // ms.
            m_sinds.restart();
            QCoreApplication::processEvents();
        }
    }
    // Does nothing, as the dialog hides the bar itself when the export returns.
    void verberg() override {}

private:
    QProgressBar &m_balk;
    QElapsedTimer m_sinds;
};

// Builds the controls at fixed places and connects them last, when each control that a slot uses
// exists. What depends on the open tree waits for FormShow.
TDlgGedcomExport::TDlgGedcomExport(QWidget *eigenaar, const std::vector<ClsPersoon> &lijst)
    : ClsVensterbasis(eigenaar), personen(lijst), m_schrijver(std::make_unique<ClsGedcomExport>()) {
    setObjectName(QStringLiteral("DlgGedcomExport"));
    setWindowTitle(QStringLiteral("GEDCOM-Export"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(449, 170);
    ClsKwendelHelp::zetHelpContext(this, 11116000);
    Label1 = nsGedcomVenster::label(this, "Label1", "GEDCOM-bestand", 16, 12);
    Edit = nsGedcomVenster::invoer(this, "Edit", 16, 34);
    Edit->setGeometry(16, 34, 388, 23);
    ButPath = nsGedcomVenster::mapknop(this, "ButPath", 410, 34);
    LblSchrijf = nsGedcomVenster::vetLabel(this, "LblSchrijf", "GEDCOM Exporteren", 16, 70);
    Bar = nsGedcomVenster::balk(this, 16, 92);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setGeometry(16, 120, 417, 2);
    ButInstellingen = nsGedcomVenster::knop(this, "ButInstellingen", "Instellingen", 16, 134);
    imgIniFiles = nsGedcomVenster::mapknop(this, "imgIniFiles", 100, 138);
    imgIniFiles->setGeometry(100, 138, 16, 16);
    // Without this policy Qt does not send customContextMenuRequested, and a right click would not
    // open the profile menu.
    imgIniFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    ButExport = nsGedcomVenster::knop(this, "ButExport", "Export", 276, 134);
    ButExport->setEnabled(false);
    butAnnuleer = nsGedcomVenster::knop(this, "butAnnuleer", "Annuleer", 358, 134);
    // The button keeps this result after an export too, when its text has become OK.
    koppelModaalResultaat(butAnnuleer, nsModaal::Annuleer);
    setAnnuleerKnop(butAnnuleer);
    connect(Edit, &QLineEdit::textChanged, this, &TDlgGedcomExport::EditChange);
    connect(ButPath, &QToolButton::clicked, this, &TDlgGedcomExport::ButPathClick);
    connect(ButInstellingen, &QPushButton::clicked, this, &TDlgGedcomExport::ButInstellingenClick);
    connect(imgIniFiles, &QToolButton::clicked, this, &TDlgGedcomExport::imgIniFilesClick);
    connect(imgIniFiles, &QWidget::customContextMenuRequested, this, &TDlgGedcomExport::imgIniFilesClick);
    connect(ButExport, &QPushButton::clicked, this, &TDlgGedcomExport::ButExportClick);
    opbouwGereed();
}

// Defined where the writer and the progress class are complete types, as a unique_ptr needs to
// delete what it holds.
TDlgGedcomExport::~TDlgGedcomExport() = default;

// Gives 0 when secret text is not exported, whatever the marks setting says; otherwise 1 without
// marks and 2 with them.
qint32 TDlgGedcomExport::beveiligdeTekstModusUitInstellingen() {
    if (!ge::ExportSecretText)
        return 0;
    return ge::ExportSecretTextWithoutMarks ? 1 : 2;
}

// Also undoes what an earlier export left behind: the finished caption, the OK text, the disabled
// buttons and the hidden bar.
void TDlgGedcomExport::FormShow() {
    LblSchrijf->setText(v("GEDCOM-export"));
    butAnnuleer->setText(v("Annuleer"));
    const ClsDatabase *db = actieveDatabase.load();
    // Without an open tree the proposal is empty, and Export stays disabled.
    m_voorgesteld = db ? nsKwendelFolder::gedcomExportmap() + db->stamboomnaam + QStringLiteral(".ged") : QString();
    Edit->setText(m_voorgesteld);
    butAnnuleer->setEnabled(true);
    ButInstellingen->setEnabled(true);
    // Set here as well, because setText sends no textChanged when the path is the same as before,
    // and Export would then stay disabled after an earlier run.
    ButExport->setEnabled(!Edit->text().isEmpty());
    // Empty and still until Export: a range of nothing would be drawn as a running bar.
    Bar->setRange(0, 1);
    Bar->setValue(0);
    Bar->show();
    imgIniFiles->setVisible(telIniBestanden() > 1);
}

void TDlgGedcomExport::FormClose(eSluitActie &actie) {
    (void)actie;
    // A fresh writer: the collections of sources, families and notes start empty again.
    if (!m_bezig)
        m_schrijver = std::make_unique<ClsGedcomExport>();
}

void TDlgGedcomExport::closeEvent(QCloseEvent *gebeurtenis) {
    // While the writer runs (it lets window messages through) a close waits for its return.
    if (m_bezig) {
        gebeurtenis->ignore();
        // ButExportClick reads this after the writer has returned and then closes the dialog.
        m_sluitNaSchrijven = true;
        return;
    }
    ClsVensterbasis::closeEvent(gebeurtenis);
}

void TDlgGedcomExport::EditChange() {
    ButExport->setEnabled(!Edit->text().isEmpty());
}

void TDlgGedcomExport::ButPathClick() {
    nsBestandsdialoog::Vraag vraag;
    vraag.opslaan = true;
    vraag.filter = ge::ExportAs551 ? QStringLiteral("GEDCOM 5.5.1(*.ged)|*.ged") : QStringLiteral("GEDCOM 5.5(*.ged)|*.ged");
    vraag.standaardExtensie = QStringLiteral("ged");
    vraag.map = nsKwendelFolder::gedcomExportmap();
    nsKwendelFolder::zorgVoorMap(vraag.map);  // a first run has not made it yet
    vraag.bestandsnaam = m_voorgesteld;
    const QString gekozen = nsBestandsdialoog::kies(this, vraag);
    // An empty answer means no file was chosen; the folder setting, the proposal and the field
    // stay as they were.
    if (gekozen.isEmpty())
        return;
    nsKwendelFolder::instellingGedcomExport = QFileInfo(gekozen).absolutePath();
    m_voorgesteld = gekozen;
    Edit->setText(gekozen);
}

void TDlgGedcomExport::ButInstellingenClick() {
    // Both values are taken before the settings dialog opens, as it may change them. The hook gets
    // the old profile and whether the compatibility mode differs.
    const QString profielVoor = nsProgrammaSettings::Profile::Ini;
    const qint32 ieVoor = nsInstellingen::PreferencesReport::IECompatibilityMode;
    if (!nsInstellingenVenster::toonOpPagina(this, paginaUitvoer, true))
        return;
    if (nsGenealogieHaken::pasInstellingenToe)
        nsGenealogieHaken::pasInstellingenToe(profielVoor,
                                              ieVoor != nsInstellingen::PreferencesReport::IECompatibilityMode);
    // Brings the privacy mode in line with the setting: 0 goes with active, 2 with inactive. A
    // mode with another value is left as it is.
    auto &modi = nsKwendel::privacyModusPerThread;
    const bool actief = nsInstellingen::PreferencesPrivacy::Active;
    if (actief && modi.modus() == 2)
        modi.zetModus(0);
    else if (!actief && modi.modus() == 0)
        modi.zetModus(2);
}

// Serves the left and the right click alike; the menu opens 20 pixels left of the mouse pointer,
// in screen coordinates.
void TDlgGedcomExport::imgIniFilesClick() {
    if (nsGenealogieHaken::toonProfielmenu) {
        const QPoint plek = QCursor::pos();
        nsGenealogieHaken::toonProfielmenu(plek.x() - 20, plek.y());
    }
}

// Runs the whole export within this click; the window stays alive only through the messages that
// the progress object lets through.
void TDlgGedcomExport::ButExportClick() {
    beveiligdeTekstModus = beveiligdeTekstModusUitInstellingen();
    TFrmLog::Log(QString());
    TFrmLog::Log(QStringLiteral("START GEDCOM-EXPORT"));
    // Those messages could bring another click during the export, so the buttons go off before the
    // writer starts.
    ButInstellingen->setEnabled(false);
    ButExport->setEnabled(false);
    butAnnuleer->setEnabled(false);
    m_voortgang = std::make_unique<ClsExportBalkVoortgang>(*Bar);
    ClsGedcomExport &s = *m_schrijver;
    s.personen = personen;
    s.beveiligdeTekstModus = beveiligdeTekstModus;
    s.voortgang = m_voortgang.get();
    // Set just around the writer's call: closeEvent postpones a close and FormClose keeps the
    // writer while it is true.
    m_bezig = true;
    // The second argument is 0 here, where the self-test passes 2 for a preset yes.
    s.exporteer(Edit->text(), 0);
    m_bezig = false;
    // The writer stays after this run while the progress object is replaced at the next one, so
    // the writer must not keep the pointer.
    s.voortgang = nullptr;
    TFrmLog::Log(QStringLiteral("EINDE GEDCOM-EXPORT"));
    TFrmLog::Log(QString());
    LblSchrijf->setText(v("GEDCOM-export gereed"));
    Bar->hide();
    // Only this button comes back; Export returns when the path changes or the dialog is shown
    // again.
    butAnnuleer->setEnabled(true);
    butAnnuleer->setText(v("OK"));
    // Carries out the close that was asked for during the export.
    if (m_sluitNaSchrijven)
        setModalResult(nsModaal::Annuleer);
}
