// The report wizard dialog.
#include "reports/ui/TDlgWizardRapport.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "foundation/ui/nsKleurkiezer.h"
#include "foundation/ui/nsLettertypekiezer.h"
#include "platform/nsIdle.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace w = nsRapportWizard;

namespace {
// Leads the user through six pages of choices and hands the result to the report description
// writer. The constructor builds the pages and fixes the window size; FormShow puts the defaults
// back and starts at step 1. From then on stap drives everything: the next and previous buttons
// change it, toonStap shows its page, and werkKnoppenBij decides whether the user may go on. The
// controls themselves hold most answers, while colours and font live in fields; keuzes gathers
// both when the last step is confirmed.
QString vt(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Creates a child control with an object name and, if given, a text read as UTF-8. The requires
// test lets the same template serve types without setText, such as QSpinBox and QStackedWidget;
// for those a text would be dropped silently.
template <typename T> T *maak(QWidget *ouder, const char *naam, const char *tekst = nullptr) {
    auto *w = new T(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    if constexpr (requires { w->setText(QString()); })
        if (tekst)
            w->setText(QString::fromUtf8(tekst));
    return w;
}

// Turns a stored colour into the "#rrggbb" form for style sheets and rich text: the default link
// colour, stored as 0x00FF0000, becomes "#0000ff".
QString css(qint32 kleur) {
    return alsKleur(kleur).name();
}

// Help texts by page, in page order: entry 0 belongs to step 1, and a new page needs an entry here
// because zetHelpteksten indexes by page. Only a comma starts a new paragraph; literals without
// one between them join into a single string, which goes to the translation as a whole.
const std::vector<std::vector<const char *>> kHulp = {
    {"Met deze wizard kunt u beschrijvingen maken voor rapporten naar eigen specificatie. De op deze manier "
     "toegevoegde beschrijvingen kunnen later bij de 'Overige rapporten' worden geselecteerd."},
    {"Geef de map waar de website (lokaal) moet worden gegenereerd. U kunt de website dan ook lokaal testen "
     "en "
     "daarna met een FTP-programma naar de website kopiëren. Het verdient aanbeveling om voor elk sjabloon "
     "een "
     "nieuwe map te maken.",
     "U dient een map op te geven die binnen de map 'Rapportuitvoer' ligt zoals die is opgegeven bij "
     "instellingen."},
    {"Geef hier aan welk deel van uw totale bestand in het rapport moet komen. Standaard staat bij 'Deel van "
     "het "
     "bestand' een parenteel ingesteld."},
    {"Om bij de goede persoon te komen wordt er een index met alle namen gegenereerd. Bij grotere stambomen "
     "wordt "
     "die lijst erg lang. In dat geval kiest u voor een extra index op achternaam.",
     "Bij heel grote stambomen kan ook de lijst met achternamen te lang worden. Hiervoor is het mogelijk om "
     "nog een "
     "extra niveau te definiëren met alleen de eerste letters van de achternaam, om zo een voorselectie te "
     "maken. "
     "Over het algemeen is één letter voldoende, maar u kunt ook meer beginletters kiezen."},
    {"Hier kunt u lettertype en kleuren instellen. Met 'Muis-over' regelt u de kleur die gegeven wordt op "
     "het "
     "moment dat u de muis over een link beweegt.",
     "Verder geeft 'Link' de kleur van een aanklikbare link en 'Bezocht' de kleur van een link die al eens "
     "bezocht "
     "is. Tot slot kunt u met 'Tekst' kleur en lettertype van de gebruikte letters regelen. Houdt er "
     "rekening mee "
     "dat veel lettertypes niet in elke browser kunnen worden weergegeven."},
    {"De rapportagebeschrijving is nu klaar om gegenereerd te worden. U hoeft nu alleen nog een naam te "
     "geven aan "
     "dit rapport. De wizard zal deze naam toevoegen onder 'Overige rapporten'.",
     "Let op! U heeft nu nog niet de rapportage zelf gegenereerd, u heeft slechts aangegeven hoe Kwendel dit "
     "voor u "
     "moet doen. De eigenlijke rapportage krijgt u door onder 'Overige rapporten' voor de aangegeven naam te "
     "kiezen. Dit kunt u net zo vaak doen als u wilt. De wizard moet u alleen starten wanneer u een nieuw "
     "type "
     "rapport wilt maken."}};
} // namespace

TDlgWizardRapport::TDlgWizardRapport(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgWizardRapport"));
    setWindowTitle(QStringLiteral("Rapportage wizard"));
    setRandstijl(eRandstijl::Dialoog);
    ClsKwendelHelp::zetHelpContext(this, 11311000);
    kleurAchtergrond = alsKleurwaarde(QColor(0xFF, 0xFF, 0xCC));
    kleurMuisOver = alsKleurwaarde(QColor(0xFF, 0, 0));
    kleurLink = alsKleurwaarde(QColor(0, 0, 0xFF));
    kleurBlad = alsKleurwaarde(QColor(0xFF, 0xFF, 0x99));
    kleurVoorbeeldtekst = 0;
    kleurBezocht = alsKleurwaarde(QColor(0, 0, 0x99));
    // Must come before the sizing, which needs the layout and the help boxes made here.
    bouwOp();
    zetStandaardgrootte();
    opbouwGereed();
}

// Gives the dialog one size that suits all pages. The help texts go in first, because their
// wrapped height decides how high a page must be.
void TDlgWizardRapport::zetStandaardgrootte() {
    zetHelpteksten();
    for (int s = 0; s < m_hulp.size(); ++s)
        m_hulp[s]->setTitle(vt("Stap") + u' ' + QString::number(s + 1));
    // Makes the layout take in the new texts now, so that the sizes asked below are not those of
    // empty labels.
    layout()->activate();
    const int breedte = std::max(640, layout()->minimumSize().width());
    // The pages' layout answers with the highest page at that width.
    const int hoogte = std::max(layout()->minimumSize().height(), layout()->totalHeightForWidth(breedte));
    setClientGrootte(breedte, hoogte);
}

// Creates all controls, places them on their pages and connects their signals. No default answers
// are set here; FormShow does that.
void TDlgWizardRapport::bouwOp() {
    Paginas = maak<QStackedWidget>(this, "Paginas");
    // Makes a page with an input box on the left and a help box of equal stretch on the right, and
    // returns the layout of the input box. The order of the calls fixes the index in Paginas,
    // m_hulp and m_hulptekst alike, and that index must equal the step minus one; nummer only goes
    // into the object name.
    auto pagina = [this](const char *titel, int nummer) {
        auto *p = new QWidget(Paginas);
        auto *rij = new QHBoxLayout(p);
        auto *groep = new QGroupBox(QString::fromUtf8(titel), p);
        auto *hulp = new QGroupBox(p);
        auto *hulptekst = new QLabel(hulp);
        hulptekst->setWordWrap(true);
        hulptekst->setObjectName(QStringLiteral("Hulp%1").arg(nummer));
        (new QVBoxLayout(hulp))->addWidget(hulptekst);
        m_hulp << hulp;
        m_hulptekst << hulptekst;
        rij->addWidget(groep, 1);
        rij->addWidget(hulp, 1);
        Paginas->addWidget(p);
        return new QVBoxLayout(groep);
    };
    QVBoxLayout *soort = pagina("Soort rapport", 1);
    // Controls start as children of Paginas without being pages; adding them to a layout moves
    // them to the box that owns it.
    SoortWeb = maak<QRadioButton>(Paginas, "SoortWeb", "Webpublicaties");
    SoortWeb->setToolTip(QStringLiteral("Genereer html voor publicatie op internet"));
    soort->addWidget(SoortWeb);
    soort->addStretch();

    QVBoxLayout *map = pagina("Map", 2);
    map->addWidget(new QLabel(QStringLiteral("Map waar de website moet komen"), Paginas));
    PlaatsMap = maak<QLineEdit>(Paginas, "PlaatsMap");
    PlaatsMap->setToolTip(
        QStringLiteral("Geef een map ergens op uw systeem welke speciaal voor dit doel is gecreeerd"));
    PlaatsMapKnop = maak<QPushButton>(Paginas, "PlaatsMapKnop", "...");
    auto *mapRij = new QHBoxLayout;
    mapRij->addWidget(PlaatsMap, 1);
    mapRij->addWidget(PlaatsMapKnop);
    map->addLayout(mapRij);
    PlaatsGenereer = maak<QCheckBox>(Paginas, "PlaatsGenereer", "Maak de map aan indien nodig");
    PlaatsGenereer->setToolTip(QStringLiteral("Als de map niet bestaat kan hij automatisch gemaakt worden."));
    map->addWidget(PlaatsGenereer);
    map->addStretch();

    QVBoxLayout *bereik = pagina("Bereik en selectie", 3);
    // Qt makes radio buttons exclusive among those with the same parent. The three range buttons
    // share this widget and the three line buttons share the one below, so a choice in one group
    // leaves the other alone.
    auto *keuzes = new QWidget(Paginas);
    auto *keuzeRij = new QVBoxLayout(keuzes);
    BereikVolledig = maak<QRadioButton>(keuzes, "BereikVolledig", "Volledig bestand");
    BereikDeel = maak<QRadioButton>(keuzes, "BereikDeel", "Deel van het bestand");
    BereikPersoon = maak<QRadioButton>(keuzes, "BereikPersoon", "Alleen huidige persoon");
    auto *deel = new QWidget(keuzes);
    auto *deelRij = new QVBoxLayout(deel);
    deelRij->setContentsMargins(20, 0, 0, 0);
    BereikVoor = maak<QCheckBox>(deel, "BereikVoor", "Voorgeslacht");
    BereikNa = maak<QCheckBox>(deel, "BereikNa", "Nageslacht");
    BereikMan = maak<QRadioButton>(deel, "BereikMan", "Mannen");
    BereikVrouw = maak<QRadioButton>(deel, "BereikVrouw", "Vrouwen");
    BereikBeide = maak<QRadioButton>(deel, "BereikBeide", "Beide lijnen");
    for (QWidget *k :
         std::initializer_list<QWidget *>{BereikVoor, BereikNa, BereikMan, BereikVrouw, BereikBeide})
        deelRij->addWidget(k);
    keuzeRij->addWidget(BereikVolledig);
    keuzeRij->addWidget(BereikDeel);
    keuzeRij->addWidget(deel);
    keuzeRij->addWidget(BereikPersoon);
    bereik->addWidget(keuzes);
    bereik->addStretch();

    QVBoxLayout *extra = pagina("Extra componenten", 4);
    ExtraNaam = maak<QCheckBox>(Paginas, "ExtraNaam", "Genereer index met achternamen");
    ExtraHoofd = maak<QCheckBox>(Paginas, "ExtraHoofd", "Genereer ook index op beginletter(s)");
    ExtraLetters = maak<QSpinBox>(Paginas, "ExtraLetters");
    // At least one letter, so the letter index cannot be asked for with an empty prefix.
    ExtraLetters->setRange(1, 9);
    auto *letterRij = new QHBoxLayout;
    letterRij->addWidget(new QLabel(QStringLiteral("Met"), Paginas));
    letterRij->addWidget(ExtraLetters);
    letterRij->addWidget(new QLabel(QStringLiteral("letters"), Paginas));
    letterRij->addStretch();
    extra->addWidget(ExtraNaam);
    extra->addWidget(ExtraHoofd);
    extra->addLayout(letterRij);
    extra->addStretch();

    QVBoxLayout *stijl = pagina("Kleur en vorm", 5);
    auto *knoppen = new QGridLayout;
    StijlTekst = maak<QPushButton>(Paginas, "StijlTekst", "Tekst");
    StijlLink = maak<QPushButton>(Paginas, "StijlLink", "Link");
    StijlVisited = maak<QPushButton>(Paginas, "StijlVisited", "Bezocht");
    StijlHover = maak<QPushButton>(Paginas, "StijlHover", "Muis-Over");
    StijlAchtergrond = maak<QPushButton>(Paginas, "StijlAchtergrond", "Achtergrond");
    StijlAchtergrond2 = maak<QPushButton>(Paginas, "StijlAchtergrond2", "Bladkleur");
    int i = 0;
    for (QPushButton *k :
         {StijlTekst, StijlLink, StijlVisited, StijlHover, StijlAchtergrond, StijlAchtergrond2}) {
        // Two buttons to a row: the fourth, with i at 3, lands in row 1, column 1.
        knoppen->addWidget(k, i / 2, i % 2);
        ++i;
    }
    stijl->addLayout(knoppen);
    demotekst = maak<QLabel>(Paginas, "demotekst");
    Demoblad = maak<QLabel>(Paginas, "Demoblad");
    demotekst->setAutoFillBackground(true);
    Demoblad->setAutoFillBackground(true);
    stijl->addWidget(demotekst);
    stijl->addWidget(Demoblad);
    stijl->addStretch();

    QVBoxLayout *naam = pagina("Naam", 6);
    naam->addWidget(new QLabel(QStringLiteral("Naam onder 'Overige rapporten':"), Paginas));
    NaamMenuNaam = maak<QLineEdit>(Paginas, "NaamMenuNaam");
    naam->addWidget(NaamMenuNaam);
    naam->addStretch();

    WizzardPrevious = maak<QPushButton>(this, "WizzardPrevious", "Vorige");
    WizzardVolgend = maak<QPushButton>(this, "WizzardVolgend", "Volgende");
    WizzardStop = maak<QPushButton>(this, "WizzardStop", "Annuleer");
    koppelModaalResultaat(WizzardStop, nsModaal::Annuleer);
    setAnnuleerKnop(WizzardStop);
    auto *onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(WizzardPrevious);
    onder->addWidget(WizzardVolgend);
    onder->addWidget(WizzardStop);
    auto *indeling = new QVBoxLayout(this);
    // The pages take all spare height, so the button row stays at the bottom.
    indeling->addWidget(Paginas, 1);
    indeling->addLayout(onder);

    connect(WizzardVolgend, &QPushButton::clicked, this, &TDlgWizardRapport::WizzardVolgendClick);
    connect(WizzardPrevious, &QPushButton::clicked, this, &TDlgWizardRapport::WizzardPreviousClick);
    connect(WizzardStop, &QPushButton::clicked, this, [this] {
        // A modal run ends through the result linked to this button above; a modeless window has
        // to be closed here.
        if (!isModaal())
            close();
    });
    // The clicked signal comes from the user and not from setChecked, so code that sets these
    // buttons must call the handlers itself. The textChanged signal of the line edits does fire on
    // setText.
    connect(SoortWeb, &QRadioButton::clicked, this, &TDlgWizardRapport::werkKnoppenBij);
    connect(PlaatsMap, &QLineEdit::textChanged, this, &TDlgWizardRapport::werkKnoppenBij);
    connect(PlaatsGenereer, &QCheckBox::clicked, this, &TDlgWizardRapport::werkKnoppenBij);
    connect(PlaatsMapKnop, &QPushButton::clicked, this, &TDlgWizardRapport::PlaatsMapKnopClick);
    for (QRadioButton *k : {BereikVolledig, BereikDeel, BereikPersoon})
        connect(k, &QRadioButton::clicked, this, &TDlgWizardRapport::BereikClick);
    connect(ExtraNaam, &QCheckBox::clicked, this, &TDlgWizardRapport::ExtraNaamClick);
    connect(ExtraHoofd, &QCheckBox::clicked, this, &TDlgWizardRapport::ExtraHoofdClick);
    connect(StijlTekst, &QPushButton::clicked, this, &TDlgWizardRapport::StijlTekstClick);
    // The colour field goes in by reference, so one handler can serve all five colour buttons.
    connect(StijlLink, &QPushButton::clicked, this, [this] { kiesStijlkleur(kleurLink); });
    connect(StijlVisited, &QPushButton::clicked, this, [this] { kiesStijlkleur(kleurBezocht); });
    connect(StijlHover, &QPushButton::clicked, this, [this] { kiesStijlkleur(kleurMuisOver); });
    connect(StijlAchtergrond, &QPushButton::clicked, this, [this] { kiesStijlkleur(kleurAchtergrond); });
    connect(StijlAchtergrond2, &QPushButton::clicked, this, [this] { kiesStijlkleur(kleurBlad); });
    connect(NaamMenuNaam, &QLineEdit::textChanged, this, &TDlgWizardRapport::werkKnoppenBij);
}

// Puts every answer that has a control back to its default and returns to step 1, so a dialog
// shown again does not go on where it ended. The five style colours are set in the constructor
// instead and keep what the user chose.
void TDlgWizardRapport::FormShow() {
    Demoblad->setText(vt("Demoblad"));
    SoortWeb->setChecked(true);
    rapportsoort = 2;
    PlaatsMap->setText(nsKwendelFolder::wizardUitvoermap());
    PlaatsGenereer->setChecked(true);
    BereikVolledig->setChecked(true);
    BereikVoor->setChecked(false);
    BereikNa->setChecked(true);
    BereikBeide->setChecked(true);
    // Setting the radio buttons above does not fire clicked, so the part options are disabled by
    // this call: the full file is the default.
    BereikClick();
    ExtraNaam->setChecked(false);
    ExtraHoofd->setChecked(false);
    ExtraLetters->setValue(1);
    // The letter index builds on the surname index, which starts unticked, so both of its controls
    // start disabled.
    ExtraHoofd->setEnabled(false);
    ExtraLetters->setEnabled(false);
    NaamMenuNaam->clear();
    lettertype = QFont(QStringLiteral("Tahoma"));
    lettertype.setPointSize(10);
    tekstkleur = palette().color(QPalette::WindowText);
    demotekst->setFont(lettertype);
    Demoblad->setFont(lettertype);
    WizzardPrevious->setText(vt("Vorige"));
    WizzardVolgend->setText(vt("Volgende"));
    WizzardPrevious->setEnabled(false);
    WizzardVolgend->setEnabled(false);
    // Must precede the two calls below, which both go by stap. The text changes above already ran
    // werkKnoppenBij, possibly with the step of an earlier showing.
    stap = 1;
    toonStap();
    werkKnoppenBij();
    toonVoorbeeldKleuren();
    zetHelpteksten();
}

void TDlgWizardRapport::paintEvent(QPaintEvent *gebeurtenis) {
    ClsVensterbasis::paintEvent(gebeurtenis);
    // Runs on each repaint, and leaves the labels alone unless a text has changed.
    zetHelpteksten();
}

// Translates the paragraphs of each page and joins them, with a blank line between them except on
// the last page, where a single line break is used.
void TDlgWizardRapport::zetHelpteksten() {
    for (int s = 0; s < m_hulptekst.size(); ++s) {
        QStringList delen;
        for (const char *deel : kHulp[size_t(s)])
            delen << vt(deel);
        const QString tekst = delen.join(s == 5 ? QStringLiteral("\n") : QStringLiteral("\n\n"));
        // This comparison keeps painting from feeding itself: the method is called from
        // paintEvent, and setting a label's text asks for a new layout and repaint.
        if (m_hulptekst[s]->text() != tekst)
            m_hulptekst[s]->setText(tekst);
    }
}

// Shows the page of the current step. stap must be 1 to 6 here, as it indexes m_hulp without a
// check.
void TDlgWizardRapport::toonStap() {
    // Counts from zero, unlike stap: step 3 is page 2.
    pagina = quint32(stap - 1);
    Paginas->setCurrentIndex(stap - 1);
    m_hulp[stap - 1]->setTitle(vt("Stap") + u' ' + QString::number(stap));
}

// Enables the next button when the current step has an acceptable answer. Steps 2, 4 and 5 let the
// user through; the folder of step 2 is judged only when the button is clicked.
void TDlgWizardRapport::werkKnoppenBij() {
    WizzardVolgend->setEnabled(false);
    bool aan = true;
    switch (stap) {
    case 1:
        if (SoortWeb->isChecked())
            rapportsoort = 1;
        aan = SoortWeb->isChecked();
        break;
    case 3:
        aan = BereikVolledig->isChecked() || BereikDeel->isChecked() || BereikPersoon->isChecked();
        break;
    case 6:
        aan = !NaamMenuNaam->text().isEmpty();
        break;
    default:
        break;
    }
    WizzardVolgend->setEnabled(aan);
}

// Checks the step being left, then moves on. Each refusal returns before stap is raised, so the
// user stays on the same page with the message just shown.
void TDlgWizardRapport::WizzardVolgendClick() {
    if (stap == 6 && !NaamMenuNaam->text().isEmpty()) {
        const QString naam = NaamMenuNaam->text();
        // The name is checked before the file lookup below, since the path of the description is
        // made from it.
        if (const QString fout = w::naamFout(naam); !fout.isEmpty()) {
            toonFout(fout);
            return;
        }
        if (QFileInfo::exists(w::beschrijvingsbestand(naam)) &&
            !vraagStandaardNee(vt("Sjabloon") + u' ' + naam + vt(" bestaat al, overschrijven?"))) {
            // Declining to overwrite empties the field, and an empty name keeps the button
            // disabled until the user types another one.
            WizzardVolgend->setEnabled(false);
            NaamMenuNaam->clear();
            return;
        }
    }
    if (stap == 2) {
        QString map = PlaatsMap->text();
        if (!w::mapToegestaan(map)) {
            toonInformatie(vt(w::kMapFout));
            // A refused folder is replaced by the standard one, so the next click starts from that
            // instead of the refused text.
            PlaatsMap->setText(w::standaardMap());
            return;
        }
        // The field gets the folder as it stands after the check, and keuzes later reads it from
        // there.
        PlaatsMap->setText(map);
    }
    ++stap;
    // Step 7 has no page: it means that step 6 was confirmed. It has to be caught before toonStap,
    // which would index past the last help box.
    if (stap == 7) {
        schrijfRapportbeschrijving();
        return;
    }
    toonStap();
    WizzardPrevious->setEnabled(true);
    WizzardVolgend->setText(stap == 6 ? vt("OK") : vt("Volgende"));
    werkKnoppenBij();
}

// Goes back one step without checking or clearing anything, so answers survive. It relies on the
// button being disabled at step 1; otherwise stap would reach 0 and the page index -1.
void TDlgWizardRapport::WizzardPreviousClick() {
    --stap;
    toonStap();
    WizzardPrevious->setEnabled(stap != 1);
    // Coming back from step 6, the button still reads OK.
    WizzardVolgend->setText(vt("Volgende"));
    werkKnoppenBij();
}

// Lets the user browse for the folder. Cancelling or a refused choice leaves the field as it was.
void TDlgWizardRapport::PlaatsMapKnopClick() {
    const QString uitvoer = nsKwendelFolder::rapportuitvoermap();
    QString map = PlaatsMap->text();
    // Browsing starts at the report output folder if the field does not begin with it, as with an
    // empty field.
    if (!map.startsWith(uitvoer))
        map = uitvoer;
    if (!nsBestand::kiesMap(this, map))
        return;
    // A ".." part is refused separately, because such a path can begin with the output folder and
    // still lead out of it.
    if (!map.startsWith(uitvoer) || map.split(u'/').contains(QStringLiteral(".."))) {
        toonFout(vt(w::kMapFout));
        return;
    }
    PlaatsMap->setText(map);
    werkKnoppenBij();
}

// The ancestor, descendant and line options only count for a part of the file. They are disabled
// for the other ranges but keep their values, so they return unchanged when the part is chosen
// again.
void TDlgWizardRapport::BereikClick() {
    const bool deel = BereikDeel->isChecked();
    for (QWidget *k :
         std::initializer_list<QWidget *>{BereikVoor, BereikNa, BereikMan, BereikVrouw, BereikBeide})
        k->setEnabled(deel);
    werkKnoppenBij();
}

// Unticking the surname index disables the letter index and its count without clearing them.
// Ticking it again restores the earlier state, and that is why the count also looks at ExtraHoofd.
void TDlgWizardRapport::ExtraNaamClick() {
    ExtraHoofd->setEnabled(ExtraNaam->isChecked());
    ExtraLetters->setEnabled(ExtraNaam->isChecked() && ExtraHoofd->isChecked());
    werkKnoppenBij();
}

void TDlgWizardRapport::ExtraHoofdClick() {
    ExtraLetters->setEnabled(ExtraHoofd->isChecked());
    if (ExtraHoofd->isChecked())
        ExtraNaam->setChecked(true);
    werkKnoppenBij();
}

// Hands the field to the colour chooser, which works on it directly; the preview is redrawn only
// when a colour was chosen.
void TDlgWizardRapport::kiesStijlkleur(qint32 &kleur) {
    if (nsKleurkiezer::kiesKleur(this, kleur))
        toonVoorbeeldKleuren();
}

void TDlgWizardRapport::StijlTekstClick() {
    // Cancelling leaves both preview labels as they are.
    if (!nsLettertypekiezer::kiesLettertype(this, lettertype, tekstkleur))
        return;
    demotekst->setFont(lettertype);
    Demoblad->setFont(lettertype);
    toonVoorbeeldKleuren();
}

// Redraws both preview labels from the colour fields: four sample lines on the page background,
// and one label on the sheet colour.
void TDlgWizardRapport::toonVoorbeeldKleuren() {
    auto regel = [](const char *tekst, qint32 kleur) {
        return QStringLiteral("<span style=\"color:%1\">%2</span>")
            .arg(css(kleur), vt(tekst).toHtmlEscaped());
    };
    demotekst->setText(QStringList{regel("Tekst", kleurVoorbeeldtekst), regel("Link", kleurLink),
                                   regel("Bezocht", kleurBezocht), regel("Muis-over", kleurMuisOver)}
                           .join(QStringLiteral("<br>")));
    demotekst->setStyleSheet(QStringLiteral("background-color:%1").arg(css(kleurAchtergrond)));
    Demoblad->setStyleSheet(QStringLiteral("background-color:%1").arg(css(kleurBlad)));
}

// Collects the answers without changing the dialog. Disabled controls are read as well: with the
// defaults, nageslacht is true although bereik is Volledig, so a reader of the result must look at
// bereik first.
w::ClsWizardKeuzes TDlgWizardRapport::keuzes() const {
    // Turns the stored order into 0xRRGGBB and drops the alpha byte: the sheet colour, stored as
    // 0x0099FFFF, comes out as 0xFFFF99.
    auto rgb = [](qint32 kleur) { return quint32(alsKleur(kleur).rgb() & 0xFFFFFF); };
    w::ClsWizardKeuzes k;
    k.naam = NaamMenuNaam->text();
    k.map = PlaatsMap->text();
    k.maakMap = PlaatsGenereer->isChecked();
    // Geen results only if none of the three is ticked, a state in which step 3 keeps the next
    // button disabled.
    k.bereik = BereikVolledig->isChecked()  ? w::eBereik::Volledig
               : BereikDeel->isChecked()    ? w::eBereik::Deel
               : BereikPersoon->isChecked() ? w::eBereik::Persoon
                                            : w::eBereik::Geen;
    k.voorgeslacht = BereikVoor->isChecked();
    k.nageslacht = BereikNa->isChecked();
    // Both lines is also the fallback when no line button is ticked.
    k.lijn = BereikMan->isChecked()     ? w::eLijn::Mannen
             : BereikVrouw->isChecked() ? w::eLijn::Vrouwen
                                        : w::eLijn::Beide;
    k.naamIndex = ExtraNaam->isChecked();
    k.letterIndex = ExtraHoofd->isChecked();
    k.letters = ExtraLetters->text();
    // This colour is a QColor already, so only the alpha byte has to go.
    k.kleurTekst = tekstkleur.rgb() & 0xFFFFFF;
    k.kleurLink = rgb(kleurLink);
    k.kleurBezocht = rgb(kleurBezocht);
    k.kleurMuisOver = rgb(kleurMuisOver);
    k.kleurAchtergrond = rgb(kleurAchtergrond);
    k.kleurBlad = rgb(kleurBlad);
    k.lettertype = lettertype.family();
    k.lettergrootte = lettertype.pointSize();
    return k;
}

// Ends the wizard and has the description written. The answers are copied first, so the writer
// works from k and no longer depends on the closing dialog.
void TDlgWizardRapport::schrijfRapportbeschrijving() {
    w::ClsWizardKeuzes k = keuzes();
    // The wizard goes first; the boxes of the writer follow it. The main window puts its idle
    // handler back when it is active again.
    nsIdle::wisHandler();
    setModalResult(nsModaal::OK);
    // The modal result serves a modal run; a modeless window needs its own close.
    if (!isModaal())
        close();
    w::schrijfRapportbeschrijving(k);
    // Shows the folder as k holds it after the writer has run.
    PlaatsMap->setText(k.map);
}
