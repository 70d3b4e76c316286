// The settings dialog's actions: colours, folders and templates, groups set with Shift, enabling
// rules, digits-only fields, default buttons, web look-ups and saving as a new profile.
#include "settings/ui/TDlgInstellingen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStringTool.h"
#include "foundation/nsWebadressen.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/TDlgVraagInvoer.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "foundation/ui/nsKleurkiezer.h"
#include "online/nsTaalcode.h"
#include "platform/nsAnsi.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsInstellingen.h"
#include "settings/nsInstellingenOverdracht.h"
#include "settings/nsProgrammastatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>

namespace {
namespace ov = nsInstellingenOverdracht;

// Being in this list gives a field the digits check on each change, the refusal to be left empty
// and the return to its entry text. A name without a QLineEdit in the dialog stops the program in
// verbindHandlers.
const QStringList kNumeriekeVelden = {
    "KGeslachten",           "EdtGrafischBreed",   "EdtGrafischVoorgeslacht",
    "EdtGrafischNageslacht", "edtOvlLeeftijd",     "EdtFotoBreedte",
    "EdtFotoHoogte",         "edtPrivacyGeboorte", "edtPrivacyRelatie",
    "edtPrivacyOverlijden",  "EdtCopyMax"};
// The order counts: ClickPlaceEvent joins the texts in this order, from street to country, into
// one search text.
const QStringList kAdresvelden = {"edtStraat", "edtPostcode", "edtPlaats", "edtProvincie", "edtLand"};

// These boxes are set by a Shift click on one of kSchermgroepDragers. The three online boxes are
// set along with them but start the online group when clicked themselves.
const QStringList kSchermgroep = {"ChkHint",
                                  "ChkDtbVast",
                                  "ChkVisPersonenlijst",
                                  "ChkZekerheid",
                                  "ChkGeslacht",
                                  "ChkVisLeeftijd",
                                  "ChkVisMateriaal",
                                  "ChkVisThumbnail",
                                  "ChkVisNotitie",
                                  "ChkAutoTab",
                                  "ChkVerwantGraad",
                                  "ChkTabOnlineInformatie",
                                  "ChkStamboomNederland",
                                  "ChkQuelp",
                                  "ChkTabKopteksten"};
// These boxes start the screen group. ChkVisBronnenlijst can start it too, although the group does
// not include that box.
const QStringList kSchermgroepDragers = {
    "ChkHint",         "ChkDtbVast",       "ChkZekerheid",      "ChkGeslacht",   "ChkVisLeeftijd",
    "ChkAutoTab",      "ChkVerwantGraad",  "ChkVisMateriaal",   "ChkVisNotitie", "ChkVisPersonenlijst",
    "ChkVisThumbnail", "ChkTabKopteksten", "ChkVisBronnenlijst"};
// Each row is a group of its own: Shift on a box for the tabs leaves those for the list and the
// person alone.
const QStringList kSymbolen[3] = {
    {"ChkAanduidingNotitieTab", "ChkAanduidingBestandTab", "ChkAanduidingFeitenTab", "ChkAanduidingTodoTab"},
    {"ChkAanduidingNotitieLijst", "ChkAanduidingBestandLijst", "ChkAanduidingFeitenLijst",
     "ChkAanduidingTodoLijst"},
    {"ChkAanduidingNotitiePersoon", "ChkAanduidingBestandPersoon", "ChkAanduidingFeitenPersoon",
     "ChkAanduidingTodoPersoon"}};
// Dependent boxes such as ChkFotoSingle are included; setChecked reaches them even while they are
// disabled.
const QStringList kTekstgroep = {"chkSecret",
                                 "ChkKNotPersoon",
                                 "ChkKNotGeboorte",
                                 "ChkKNotHuwelijk",
                                 "ChkKNotOverlijden",
                                 "ChkNotDiversen",
                                 "ChkKBron",
                                 "ChkKFoto",
                                 "ChkReligie",
                                 "ChkFunctie",
                                 "ChkKAdres",
                                 "ChkKBeroep",
                                 "ChkKOverig",
                                 "ChkKGetuigen",
                                 "ChkKKinderen",
                                 "ChkLeeftijdsoverzicht",
                                 "ChkOpleiding",
                                 "ChkOnderscheiding",
                                 "ChkHeerlijkheid",
                                 "ChkPredikaat",
                                 "ChkTitel",
                                 "ChkVermelding",
                                 "ChkFotoSingle",
                                 "ChkPREFPHOTPART",
                                 "chkOvl"};
// Each of these starts the group as well as being set by it, except
// ChkGedcomBeveiligdeTekstZonderMarkering, which is just set.
const QStringList kGedcomgroep = {"ChkGedcomFeitAdres",
                                  "ChkGedcomFeitBeroep",
                                  "ChkGedcomFeitFunctie",
                                  "ChkGedcomFeitHeerlijkheid",
                                  "ChkGedcomFeitOnderscheiding",
                                  "ChkGedcomFeitOpleiding",
                                  "ChkGedcomFeitPredikaat",
                                  "ChkGedcomFeitReligie",
                                  "ChkGedcomFeitTitel",
                                  "ChkGedcomFeitVermelding",
                                  "ChkGedcomFeitOverig",
                                  "ChkGedcomBeveiligdeTekst",
                                  "ChkGedcomBeveiligdeTekstZonderMarkering",
                                  "ChkGedcomBron",
                                  "ChkGedcomCode",
                                  "ChkGedcomGetuigen",
                                  "ChkGedcomKinderen",
                                  "ChkGedcomMateriaal",
                                  "ChkGedcomNotitieDiversen",
                                  "ChkGedcomNotitieGeboorte",
                                  "ChkGedcomNotitieOverlijden",
                                  "ChkGedcomNotitiePersoon",
                                  "ChkGedcomNotitieRelatie",
                                  "ChkGedcomUitbreidingen",
                                  "ChkGedcomTussenvoegselApart",
                                  "_PREFGEDCONEPHOT",
                                  "_PREFGEDCPHOTPRIV",
                                  "_PREFGEDCPHOTCOPY"};
const QStringList kOnlinegroep = {"ChkTabOnlineInformatie", "ChkStamboomNederland", "ChkQuelp"};

// The label beside each screen colour button.
const std::pair<const char *, const char *> kKleurlabels[] = {
    {"LblColActief", "ButActief"},         {"LblColVoorouders", "ButVoorouders"},
    {"LblColReferentie", "ButReferentie"}, {"LblColNageslacht", "ButNageslacht"},
    {"LblSelBack", "ButSelBack"},          {"LblSelFront", "ButSelFront"},
    {"LblColInput", "ButColInput"},        {"LblColEdit", "ButColEdit"}};

// Finds the place in ov::werkkleuren of the colour that belongs to a button. Callers use the
// result as an index without a check, so the name must occur in a colour row of the table.
int kleurplaats(const QString &knop) {
    for (const ov::Overdracht &rij : ov::tabel())
        if (rij.conversie == ov::eConversie::Kleur && knop == QLatin1String(rij.besturing))
            return rij.kleur;
    return -1;
}

QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// The nine characters a file name cannot hold on the old desktop, the path separator of this one,
// and control characters.
bool isOngeldigeProfielnaam(const QString &naam) {
    // The test looks at the text as it is after conversion to ANSI and back, not as typed. Thus
    // "a/b" and a name with a tab (0x09) are refused. An empty name passes here;
    // butBewaarProfielClick stops it earlier.
    for (const QChar teken : nsAnsi::vanAnsi(alsAnsi(naam)))
        if (teken.unicode() < 0x20 || QStringLiteral("/:*?'<>|\"\\").contains(teken))
            return true;
    return false;
}
} // namespace

// Runs once from the constructor, after the pages are built. Since besturing ends the program on a
// missing name, a wrong name in one of the lists above shows as soon as the dialog is made.
void TDlgInstellingen::verbindHandlers() {
    connect(TreeViewMenu, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *knoop) { TreeViewMenuChange(knoop); });
    connect(PageMain, &QStackedWidget::currentChanged, this, [this] { PageMainChange(); });
    // The colour buttons come from the transfer table, so a new colour row gets its handler here
    // without a change, provided the dialog has a QPushButton with that name.
    for (const ov::Overdracht &rij : ov::tabel())
        if (rij.conversie == ov::eConversie::Kleur) {
            const QString knop = QString::fromLatin1(rij.besturing);
            connect(besturing<QPushButton>(knop), &QPushButton::clicked, this,
                    [this, knop, plaats = rij.kleur] { kiesWerkkleur(knop, plaats); });
        }
    // A label sends no clicked signal. The property tells eventFilter which button the label
    // stands for.
    for (const auto &[label, knop] : kKleurlabels) {
        auto *l = besturing<QLabel>(label);
        l->setProperty("kleurknop", QString::fromLatin1(knop));
        l->installEventFilter(this);
    }
    connect(besturing<QPushButton>("ButStandaard"), &QPushButton::clicked, this,
            [this] { ButStandaardClick(); });
    const auto opKlik = [this](const char *knop, auto actie) {
        connect(besturing<QPushButton>(knop), &QPushButton::clicked, this, actie);
    };
    opKlik("ButMapOverzichten", [this] {
        // The function is passed, not its result, so the folder in use is looked up at the moment
        // of the click.
        kiesMap(besturing<QLineEdit>("EdtMapOverzichten"), nsKwendelFolder::rapportuitvoermap);
    });
    opKlik("ButMapSjablonen", [this] {
        kiesMap(besturing<QLineEdit>("EdtMapSjablonen"), nsKwendelFolder::invoegtoepassingenmap);
    });
    opKlik("ButMapVeiligheidskopie", [this] {
        kiesMap(besturing<QLineEdit>("EdtMapVeiligheidskopie"), nsKwendelFolder::veiligheidskopieenmap);
    });
    // The init captures copy the structured bindings into the lambda. The names are string
    // literals, so the copied pointers remain valid after this loop.
    for (const auto &[knop, veld, grafisch] :
         std::initializer_list<std::tuple<const char *, const char *, bool>>{
             {"ButsjabloonVG", "edtSjabloonVG", false},
             {"ButSjabloonPersoon", "edtSjabloonPersoon", false},
             {"ButSjabloonNG", "edtSjabloonNG", false},
             {"ButSjabloonGrafischVG", "edtSjabloonGrafischVG", true},
             {"ButSjabloonGrafischNG", "edtSjabloonGrafischNG", true}})
        opKlik(knop, [this, veld = veld, grafisch = grafisch] {
            kiesSjabloon(besturing<QLineEdit>(veld), grafisch ? nsKwendelFolder::grafischeRapportenmap
                                                              : nsKwendelFolder::standaardRapportenmap);
        });
    // Connects to toggled rather than clicked, so the handlers also run when code changes a tick,
    // as the filling and zetGroep do. That is why many of them look at bezigMetVullen first. The
    // action is copied into each connection, because this helper is gone after the method.
    const auto opVinkje = [this](const QStringList &namen, auto actie) {
        for (const QString &naam : namen) {
            auto *box = besturing<QCheckBox>(naam);
            connect(box, &QCheckBox::toggled, this, [box, actie] { actie(box); });
        }
    };
    opVinkje(kSchermgroepDragers, [this](QCheckBox *box) { ChkHintClick(box); });
    for (const QStringList &kolom : kSymbolen)
        opVinkje(kolom, [this, kolom](QCheckBox *box) {
            if (!nsKwendel::bezigMetVullen)
                zetGroep(box, kolom);
        });
    opVinkje(kTekstgroep, [this](QCheckBox *box) { chkSecretClick(box); });
    QStringList gedcom = kGedcomgroep;
    // This box gets no handler: its tick changes no other control.
    gedcom.removeOne("ChkGedcomBeveiligdeTekstZonderMarkering");
    opVinkje(gedcom, [this](QCheckBox *box) { ChkGedcomBeveiligdeTekstClick(box); });
    opVinkje(kOnlinegroep, [this](QCheckBox *box) { ChkTabOnlineInformatieClick(box); });
    // Also runs during the filling; toonInstellingen repeats the rule for the case where the tick
    // did not change and no signal came.
    opVinkje({"ChkKAantal"}, [this](QCheckBox *box) { zetIngeschakeld({"KGeslachten"}, box->isChecked()); });
    opVinkje({"ChkCopyAfsluiten"},
             [this](QCheckBox *box) { zetIngeschakeld({"EdtCopyMax"}, box->isChecked()); });
    opVinkje({"ChkSimuleerProductieversie"}, [this](QCheckBox *) { zetTestIngeschakeld(); });
    // toggled also comes when another radio button takes over, so the field is disabled at that
    // moment too.
    connect(besturing<QRadioButton>("chkPrivacyAanduiding"), &QRadioButton::toggled, this,
            [this](bool aan) { zetIngeschakeld({"edtAanduiding"}, aan); });
    for (const QString &naam : kNumeriekeVelden) {
        auto *veld = besturing<QLineEdit>(naam);
        // Two checks share the work: the filter sees the focus come and go, textChanged sees the
        // content.
        veld->installEventFilter(this);
        connect(veld, &QLineEdit::textChanged, this, [this, veld] { edtAlleenNumeriekeWaardeChange(veld); });
    }
    for (const QString &naam : kAdresvelden)
        besturing<QLineEdit>(naam)->installEventFilter(this);
    besturing<QLabel>("LblLearnAboutMH")->installEventFilter(this);
    opKlik("butToonDialogen", [this] { butToonDialogenClick(); });
    opKlik("ButPFStandaard", [this] { ButPFStandaardClick(); });
    opKlik("ButQuelpDefault", [this] { ButQuelpDefaultClick(); });
    // Fires for changes by code as well, so the percentage follows the filling and
    // ButQuelpDefaultClick.
    connect(besturing<QSlider>("TBMinimalmatchconfidence"), &QSlider::valueChanged, this, [this](int waarde) {
        besturing<QLabel>("LblMinimalmatchconfidence")->setText(QString::number(waarde) + "%");
    });
    connect(butBewaarProfiel, &QPushButton::clicked, this, [this] { butBewaarProfielClick(); });
}

// Clicks on the labels are handled here and go no further (true). The address and number fields
// are only watched: their events continue to the base class, so that the fields keep working as
// usual.
bool TDlgInstellingen::eventFilter(QObject *object, QEvent *gebeurtenis) {
    const QEvent::Type soort = gebeurtenis->type();
    // Qt reports the second press of a quick double click as MouseButtonDblClick, so without it
    // that press on a label would be lost.
    const bool klik = soort == QEvent::MouseButtonPress || soort == QEvent::MouseButtonDblClick;
    if (klik && object->property("kleurknop").isValid()) {
        const QString knop = object->property("kleurknop").toString();
        kiesWerkkleur(knop, kleurplaats(knop));
        return true;
    }
    if (klik && object->objectName() == QLatin1String("LblLearnAboutMH")) {
        LblLearnAboutMHClick();
        return true;
    }
    // A double click is left out here, so a quick double click with Ctrl opens the map once.
    if (soort == QEvent::MouseButtonPress && kAdresvelden.contains(object->objectName()))
        ClickPlaceEvent(); // the click still places the caret
    auto *veld = qobject_cast<QLineEdit *>(object);
    if (veld && kNumeriekeVelden.contains(veld->objectName()) &&
        (soort == QEvent::FocusIn || soort == QEvent::FocusOut)) {
        // Entering and leaving are moves of the focus within the dialog: the focus that an error
        // box (or another window) takes and gives back neither enters nor leaves the field.
        const Qt::FocusReason reden = static_cast<QFocusEvent *>(gebeurtenis)->reason();
        const bool binnenDialoog = reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason;
        // Entering a field with "75" stores "75". When the field is emptied and left, the message
        // appears, "75" comes back and the focus returns.
        if (soort == QEvent::FocusIn && binnenDialoog)
            vorigeTekst = veld->text();
        else if (soort == QEvent::FocusOut && binnenDialoog && veld->text().isEmpty()) {
            herstelNaMelding(veld, "Dit veld mag niet leeg zijn.");
            // setFocus uses Qt::OtherFocusReason, which counts as entering, so vorigeTekst is
            // taken again from the restored text.
            veld->setFocus();
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

// Colours.

void TDlgInstellingen::kiesWerkkleur(const QString &knop, int plaats) {
    // The chooser works on a copy, so a cancelled choice leaves the working colour as it was.
    qint32 kleur = ov::werkkleuren[size_t(plaats)];
    if (!nsKleurkiezer::kiesKleur(this, kleur))
        return;
    // The choice goes into the working colours and onto the button, not into a preference here.
    ov::werkkleuren[size_t(plaats)] = kleur;
    zetKleur(knop, kleur);
}

void TDlgInstellingen::ButStandaardClick() {
    // ButColEdit has no fixed default: it takes the background colour that input fields have in
    // the current palette.
    const qint32 venster = alsKleurwaarde(QApplication::palette().color(QPalette::Base));
    for (const auto &[knop, kleur] :
         std::initializer_list<std::pair<const char *, qint32>>{{"ButActief", 0x000000},
                                                                {"ButVoorouders", 0x77003C},
                                                                {"ButReferentie", 0x0000FF},
                                                                {"ButNageslacht", 0x008000},
                                                                {"ButSelBack", 0xE8E8E8},
                                                                {"ButSelFront", 0xD3D9DC},
                                                                {"ButColEdit", venster},
                                                                {"ButColInput", 0xF0FBFF}}) {
        // The working colour and the button are set together, as in kiesWerkkleur; otherwise the
        // button would show another colour than the one held.
        ov::werkkleuren[size_t(kleurplaats(knop))] = kleur;
        zetKleur(knop, kleur);
    }
    zetVinkje("chkLijst", false);
}

// Folders and templates.

void TDlgInstellingen::kiesMap(QLineEdit *veld, QString (*inGebruik)()) {
    // The chooser starts in the folder in the field, or in the one in use when the field is empty.
    // The field changes just when kiesMap reports a choice.
    QString map = veld->text().isEmpty() ? inGebruik() : veld->text();
    if (nsBestand::kiesMap(parentWidget(), map))
        veld->setText(map);
}

void TDlgInstellingen::kiesSjabloon(QLineEdit *veld, QString (*inGebruik)()) {
    const QString pad = veld->text();
    // Looks for the last separator, counting the slash, the backslash and the colon, so paths in
    // Windows notation are split too. In "/sjablonen/a.ksj" it is at 10 and left(11) gives
    // "/sjablonen/". A bare "a.ksj" gives -1 and the folder in use is taken.
    const qsizetype scheiding =
        std::max({pad.lastIndexOf(u'/'), pad.lastIndexOf(u'\\'), pad.lastIndexOf(u':')});
    nsBestandsdialoog::Vraag vraag;
    vraag.map = scheiding >= 0 ? pad.left(scheiding + 1) : inGebruik();
    vraag.bestandsnaam = pad;
    vraag.filter = QStringLiteral("Kwendel sjabloon (*.ksj)|*.ksj|Alle bestanden (*.*)|*.*");
    vraag.standaardExtensie = QStringLiteral("ksj");
    const QString gekozen = nsBestandsdialoog::kies(this, vraag);
    // An empty answer means nothing was chosen; the field then keeps its path.
    if (!gekozen.isEmpty())
        veld->setText(gekozen);
}

// Groups set with Shift, and the enabling rules.

void TDlgInstellingen::zetGroep(QCheckBox *box, const QStringList &namen) {
    // Without Shift the click concerns just the box itself. The key is read when the signal
    // arrives, not from the click.
    if (!nsToetsstatus::isShift())
        return;
    const bool aan = box->isChecked();
    // setChecked sends toggled only on a real change. A handler that comes back here through that
    // signal therefore finds fewer boxes left to change, and the chain ends.
    for (const QString &naam : namen)
        besturing<QCheckBox>(naam)->setChecked(aan);
}

void TDlgInstellingen::ChkHintClick(QCheckBox *box) {
    if (nsKwendel::bezigMetVullen)
        return;
    // Here the flag blocks re-entry: the boxes set by the group send toggled too, and their
    // handlers return at once. Resetting it to false is right, because the check above has shown
    // that it was false.
    nsKwendel::bezigMetVullen = true;
    zetGroep(box, kSchermgroep);
    nsKwendel::bezigMetVullen = false;
}

void TDlgInstellingen::chkSecretClick(QCheckBox *box) {
    if (nsKwendel::bezigMetVullen)
        return;
    // No flag is set here, so the handlers of the changed boxes run as well. Each passes on the
    // same tick, and the chain ends when the group is equal.
    zetGroep(box, kTekstgroep);
    zetTekstIngeschakeld();
}

void TDlgInstellingen::ChkGedcomBeveiligdeTekstClick(QCheckBox *box) {
    // During the filling just the group step is skipped; the enabling below still runs.
    if (!nsKwendel::bezigMetVullen)
        zetGroep(box, kGedcomgroep);
    zetGedcomIngeschakeld();
}

void TDlgInstellingen::ChkTabOnlineInformatieClick(QCheckBox *box) {
    if (nsKwendel::bezigMetVullen)
        return;
    nsKwendel::bezigMetVullen = true;
    zetGroep(box, kOnlinegroep);
    // Comes after the group, because the rule reads the ticks as they have become.
    zetOnlineIngeschakeld();
    nsKwendel::bezigMetVullen = false;
}

// Reads the ticks, so it has to run after they are set. Disabling a box leaves its tick alone:
// with ChkKFoto off and on again, the choices below it are back.
void TDlgInstellingen::zetTekstIngeschakeld() {
    zetIngeschakeld({"ChkFotoSingle", "ChkPREFPHOTPART"}, vinkje("ChkKFoto"));
    zetIngeschakeld({"edtOvlLeeftijd", "edtOvlTekst", "lblOvl1", "lblOvl2", "lblOvl3"}, vinkje("chkOvl"));
}

void TDlgInstellingen::zetGedcomIngeschakeld() {
    zetIngeschakeld({"ChkGedcomBeveiligdeTekstZonderMarkering"}, vinkje("ChkGedcomBeveiligdeTekst"));
    zetIngeschakeld({"_PREFGEDCONEPHOT", "_PREFGEDCPHOTPRIV", "_PREFGEDCPHOTCOPY"},
                    vinkje("ChkGedcomMateriaal"));
}

// Works in two levels. With ChkTabOnlineInformatie off and ChkQuelp ticked, everything here is
// disabled; with the first on again, the match settings come back at once because ChkQuelp kept
// its tick.
void TDlgInstellingen::zetOnlineIngeschakeld() {
    const bool online = vinkje("ChkTabOnlineInformatie");
    zetIngeschakeld({"ChkStamboomNederland", "ChkQuelp"}, online);
    zetIngeschakeld({"ChkMatchPending", "ChkMatchConfirmed", "ChkMatchRejected", "CmbMatchtype",
                     "TBMinimalmatchconfidence", "ChkOffline", "ChkCallMMAPIFromKWendel", "MHErrorcode",
                     "ButQuelpDefault"},
                    online && vinkje("ChkQuelp"));
}

// This rule is reversed: ticking ChkSimuleerProductieversie disables the other test boxes.
void TDlgInstellingen::zetTestIngeschakeld() {
    zetIngeschakeld({"ChkSimuleerXP", "ChkMyHeritageMonitor", "ChkToonRelatieId", "ChkBestandOCR"},
                    !vinkje("ChkSimuleerProductieversie"));
}

// Digits-only fields: the entry text comes back for anything but digits.

void TDlgInstellingen::edtAlleenNumeriekeWaardeChange(QLineEdit *veld) {
    // The filling may show a stored value that is no digit string; it is checked when written back.
    if (m_herstelt || nsKwendel::bezigMetVullen)
        return;
    // Empty is allowed while typing, so that a number can be cleared and typed anew; eventFilter
    // refuses it when the field is left.
    if (veld->text().isEmpty() || nsStringTool::isGeheelGetal(veld->text()))
        return;
    // The text from entry comes back, not the one before the last key: enter with "75", type "80"
    // and then "80x", and the field shows "75" again.
    herstelNaMelding(veld, "Dit veld mag alleen cijfers bevatten.");
}

void TDlgInstellingen::herstelNaMelding(QLineEdit *veld, const char *melding) {
    // Taken before the box: whatever its showing and closing do to the focus, the field gets back
    // the text it had when the user entered it.
    const QString terug = vorigeTekst;
    toonFout(melding);
    // Putting the text back fires textChanged. A stored text that is no number would bring up the
    // message a second time without this flag.
    m_herstelt = true;
    veld->setText(terug);
    m_herstelt = false;
    // Focus events around the box may have overwritten vorigeTekst, so it is set back too.
    vorigeTekst = terug;
}

// Buttons.

void TDlgInstellingen::butToonDialogenClick() {
    // Works on the settings directly, outside the controls and neemInstellingenOver. The button
    // then stays disabled until the next FormShow.
    nsInstellingen::wisStandaardAntwoorden();
    nsProgrammaSettings::Main::ShowAutoUpdate = 0;
    besturing<QPushButton>("butToonDialogen")->setEnabled(false);
}

// Fills in the controls only; the preferences follow when neemInstellingenOver runs. The three
// numbers pass the digits check, so no message appears.
void TDlgInstellingen::ButPFStandaardClick() {
    zetTekst("edtPrivacyOverlijden", "0");
    zetTekst("edtPrivacyRelatie", "75");
    zetTekst("edtPrivacyGeboorte", "100");
    zetVinkje("chkPrivacy", true);
    zetVinkje("chkPrivacyAll", false);
    zetVinkje("chkPrivacyNiets", true);
    zetTekst("edtAanduiding", vertaald("Niet publiceren"));
}

void TDlgInstellingen::ButQuelpDefaultClick() {
    // Index 0 is the first entry that FormShow adds, "Alle Matches".
    zetIndex("CmbMatchtype", 0);
    zetVinkje("ChkMatchConfirmed", false);
    zetVinkje("ChkMatchPending", true);
    zetVinkje("ChkMatchRejected", false);
    zetPositie("TBMinimalmatchconfidence", 10);
}

void TDlgInstellingen::LblLearnAboutMHClick() {
    // The identifier comes from the settings file: as a query value it cannot change the address.
    QUrl adres(nsWebadressen::myHeritageSite +
               QStringLiteral("/FP/Company/matches-for-partners-privacy-policy.php"));
    QUrlQuery vragen;
    vragen.addQueryItem(QStringLiteral("partner"), nsWebadressen::myHeritagePartner);
    vragen.addQueryItem(QStringLiteral("lang"), taalcodeVoorService());
    adres.setQuery(vragen);
    // Fully encoded, the address holds ASCII only; a space in a value, for instance, becomes %20.
    openMetStandaardprogramma(adres.toString(QUrl::FullyEncoded));
}

// eventFilter calls this on each press in an address field; without Ctrl it is an ordinary click.
void TDlgInstellingen::ClickPlaceEvent() {
    if (!nsToetsstatus::isCtrl())
        return;
    QStringList delen;
    // The joined text cannot show whether all fields are empty, because five empty parts still
    // give four spaces. Hence this separate flag.
    bool iets = false;
    for (const QString &naam : kAdresvelden) {
        // Empty parts are kept: with just "Delft" and "Nederland" filled in, the text gets two
        // spaces in front and two between them.
        delen.append(tekst(naam));
        iets = iets || !delen.last().isEmpty();
    }
    if (iets)
        toonPlaatsOpKaart(delen.join(u' '));
}

void TDlgInstellingen::butBewaarProfielClick() {
    TDlgVraagInvoer invoer(this, vertaald("Als profiel opslaan"), vertaald("Profielnaam"), false);
    // Cancelling or giving no name leaves the settings dialog open with nothing changed.
    if (invoer.ShowModal() != nsModaal::OK || invoer.antwoord().isEmpty())
        return;
    const QString naam = invoer.antwoord();
    // Checked before the overwrite question: a refused name must not ask about a file first.
    if (isOngeldigeProfielnaam(naam)) {
        toonFout("De opgegeven tekst bevat een ongeldig teken");
        return;
    }
    // For the name "oma" this looks for "oma.ini" in the program folder. An existing file is kept
    // unless the question is answered with yes.
    if (QFile::exists(nsKwendelFolder::programmamap() + naam + ".ini") &&
        !vraagStandaardNee("Profiel bestaat al. Overschrijven?"))
        return;
    // Just the name of the profile file is set here; no file is written in this method.
    nsProgrammaSettings::Profile::Ini = naam + ".ini";
    // Ends the dialog with the same result as ButOK, so the caller treats it as an ordinary save,
    // now under the new profile name.
    setModalResult(nsModaal::OK);
}
