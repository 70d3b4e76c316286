#include "maintenance/ui/TFrmStamboomZoeker.h"

#include "maintenance/nsOnleesbareNaam.h"
#include "maintenance/nsStamboomVerwijderen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsVensterindeling.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using nsStamboomzoekerLijst::eVolumesoort;
using nsStamboomzoekerLijst::isKopierij;
using nsStamboomzoekerLijst::isStamboomrij;
namespace FileSearch = nsProgrammaSettings::FileSearch;

namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

const QStringList koppen{u"Naam"_qs, u"Soort"_qs, u"Versie"_qs, u"#Personen"_qs, u"Datum"_qs, u"Map"_qs};
constexpr int kStandaardbreedtes[6] = {90, 80, 50, 70, 100, 200};

QCheckBox *vakje(QWidget *ouder, const char *naam, const QString &tekst, bool aan) {
    auto *vak = new QCheckBox(tekst, ouder);
    vak->setObjectName(QString::fromUtf8(naam));
    vak->setChecked(aan);
    return vak;
}

QPushButton *knop(QWidget *ouder, const char *naam, const char *tekst) {
    auto *k = new QPushButton(QString::fromUtf8(tekst), ouder);
    k->setObjectName(QString::fromUtf8(naam));
    return k;
}

void voegRijToe(QTreeWidget *lijst, const ClsStamboomzoekerRij &rij) {
    auto *item = new QTreeWidgetItem(lijst);
    for (int k = 0; k < 6; ++k)
        item->setText(k, nsStamboomzoekerLijst::kolomtekst(rij, k));
}
} // namespace

TFrmStamboomZoeker::TFrmStamboomZoeker(QWidget *eigenaar, Volumebron bron) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmStamboomZoeker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Stamboomzoeker"));
    zetVenstersoort(eVenstersoort::StamboomZoeker);
    setClientGrootte(667, 416);
    auto *indeling = new QVBoxLayout(this);
    auto *opties = new QHBoxLayout;
    GroupBox2 = new QGroupBox(QStringLiteral("Wat zoeken"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *wat = new QVBoxLayout(GroupBox2);
    Stambomen = vakje(GroupBox2, "Stambomen", QStringLiteral("Stambomen"), true);
    Veiligkopie = vakje(GroupBox2, "Veiligkopie", QStringLiteral("Veiligheidskopieën"), true);
    Kwendel = vakje(GroupBox2, "Kwendel", QStringLiteral("Kwendel-programma's"), true);
    for (QCheckBox *vak : {Stambomen, Veiligkopie, Kwendel})
        wat->addWidget(vak);
    opties->addWidget(GroupBox2);
    GroupBox1 = new QGroupBox(QStringLiteral("Waar zoeken"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    opties->addWidget(GroupBox1, 1);
    indeling->addLayout(opties);
    bouwOpties(bron);

    auto *knoppen = new QHBoxLayout;
    Button1 = knop(this, "Button1", "Zoek");
    Button2 = knop(this, "Button2", "Stop");
    Button5 = knop(this, "Button5", "Open stamboom");
    Button3 = knop(this, "Button3", "Bewaar resultaat");
    for (QPushButton *k : {Button1, Button2, Button5, Button3})
        knoppen->addWidget(k);
    knoppen->addStretch();
    indeling->addLayout(knoppen);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels(koppen);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->header()->setSectionsClickable(true);
    indeling->addWidget(ListView1, 1);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    for (QLabel *&p : paneel) {
        p = new QLabel(status);
        p->setMinimumWidth(75);
        status->addWidget(p);
    }
    indeling->addWidget(status);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Button5Click(); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int k) { ListView1ColumnClick(k); });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        const ClsStamboomzoekerRij *rij = gekozenRij();
        Button5->setEnabled(rij && (isStamboomrij(*rij) || isKopierij(*rij)));
    });

    // A fresh folder of this window's own: nothing of anyone else is ever emptied there.
    m_inspectie = std::make_unique<QTemporaryDir>();
    if (!m_inspectie->isValid())
        m_inspectie.reset();
    zetOptiesAan(true);
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Button5->setEnabled(false);
    paneel[1]->setText(m_sortering.paneeltekst(koppen));
}

TFrmStamboomZoeker::~TFrmStamboomZoeker() {
    stopZoeken();
}

void TFrmStamboomZoeker::bouwOpties(const Volumebron &bron) {
    auto *waar = new QVBoxLayout(GroupBox1);
    auto *standaard = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Standaardlocatie"), GroupBox1);
    label->setObjectName(QStringLiteral("LblStandaardlocatie"));
    ChkStandaardlocatie = vakje(GroupBox1, "ChkStandaardlocatie", QString(), true);
    standaard->addWidget(label);
    standaard->addWidget(ChkStandaardlocatie);
    standaard->addStretch();
    waar->addLayout(standaard);
    // The rows as the form has them: fixed, network, removable, CD-ROM/DVD.
    const struct {
        eVolumesoort soort;
        const char *label, *labelnaam, *vaknaam;
        QCheckBox **eerste;
    } rijen[] = {{eVolumesoort::Vast, "Vaste schijven", "Label1", "FixedCheck", &FixedCheck},
                 {eVolumesoort::Netwerk, "Netwerk", "Label4", "RemoteCheck", &RemoteCheck},
                 {eVolumesoort::Verwisselbaar, "Verwisselbaar", "Label2", "RemovableCheck", &RemovableCheck},
                 {eVolumesoort::Cdrom, "CD-ROM/DVD", "Label3", "CdromCheck", &CdromCheck}};
    const std::vector<nsStamboomzoekerLijst::ClsVolume> volumes = nsStamboomzoekerLijst::volumes(bron());
    for (const auto &r : rijen) {
        auto *rij = new QHBoxLayout;
        auto *l = new QLabel(QString::fromUtf8(r.label), GroupBox1);
        l->setObjectName(QString::fromUtf8(r.labelnaam));
        rij->addWidget(l);
        *r.eerste = vakje(GroupBox1, r.vaknaam, QString(), false);
        Soortrij &soort = soorten[int(r.soort)];
        soort.keuzes.push_back(*r.eerste);
        rij->addWidget(*r.eerste);
        for (const nsStamboomzoekerLijst::ClsVolume &vol : volumes) {
            if (vol.soort != r.soort)
                continue;
            if (!soort.wortels.isEmpty()) {
                soort.keuzes.push_back(vakje(GroupBox1, "", QString(), false));
                rij->addWidget(soort.keuzes.back());
            }
            soort.keuzes[size_t(soort.wortels.size())]->setText(vol.wortel);
            soort.wortels << vol.wortel;
        }
        rij->addStretch();
        waar->addLayout(rij);
    }
}

void TFrmStamboomZoeker::zetOptiesAan(bool aan) {
    for (QCheckBox *vak : {Stambomen, Veiligkopie, Kwendel})
        vak->setEnabled(aan);
    // A kind's designed box only when it has a volume; the boxes made for further volumes always.
    for (const Soortrij &soort : soorten)
        for (size_t i = 0; i < soort.keuzes.size(); ++i)
            soort.keuzes[i]->setEnabled(aan && (i > 0 || !soort.wortels.isEmpty()));
}

void TFrmStamboomZoeker::Button1Click() {
    m_rijen.clear();
    ListView1->clear();
    stopZoeken();
    ClsStamboomzoekerKeuzes keuzes;
    keuzes.standaardlocatie = ChkStandaardlocatie->isChecked();
    keuzes.stambomen = Stambomen->isChecked();
    keuzes.veiligheidskopieen = Veiligkopie->isChecked();
    keuzes.programmas = Kwendel->isChecked();
    for (eVolumesoort s : {eVolumesoort::Vast, eVolumesoort::Verwisselbaar, eVolumesoort::Cdrom, eVolumesoort::Netwerk}) {
        const Soortrij &soort = soorten[int(s)];
        // The first network box is also the switch for the whole network pass.
        if (s == eVolumesoort::Netwerk && !RemoteCheck->isChecked())
            continue;
        for (qsizetype i = 0; i < soort.wortels.size(); ++i)
            if (soort.keuzes[size_t(i)]->isChecked())
                keuzes.mappen << soort.wortels[i];
    }
    keuzes.inspectiemap = inspectiemap();
    m_zoeker = std::make_unique<ClsThreadStamboomzoeker>(keuzes);
    m_zoeker->toonStatustekst = [this](const QString &t) { paneel[0]->setText(t); };
    m_zoeker->toonVoortgangstekst = [this](const QString &t) { paneel[2]->setText(t); };
    m_zoeker->voegResultaatToe = [this](const ClsStamboomzoekerRij &rij) {
        m_rijen.push_back(rij);
        voegRijToe(ListView1, rij);
    };
    m_zoeker->zoekenKlaar = [this] { zoekenKlaar(); };
    Button1->setEnabled(false);
    Button3->setEnabled(false);
    Button5->setEnabled(false);
    Button2->setEnabled(true);
    zetOptiesAan(false);
    m_zoeker->Start();
}

void TFrmStamboomZoeker::zoekenKlaar() {
    vulLijst();
    Button2->setEnabled(false);
    Button1->setEnabled(true);
    Button3->setEnabled(true);
    zetOptiesAan(true);
}

void TFrmStamboomZoeker::Button2Click() {
    Button5->setEnabled(false);
    paneel[0]->setText(v("Onderbroken"));
    Button2->setEnabled(false);
    Button3->setEnabled(true);
    // The thread's final calls run during the wait: they put "Klaar" and the count in place.
    stopZoeken();
}

void TFrmStamboomZoeker::stopZoeken() {
    if (!m_zoeker)
        return;
    m_zoeker->Terminate();
    m_zoeker->WaitFor();
    m_zoeker.reset();
}

void TFrmStamboomZoeker::vulLijst() {
    m_sortering.sorteer(m_rijen);
    ListView1->clear();
    for (const ClsStamboomzoekerRij &rij : m_rijen)
        voegRijToe(ListView1, rij);
}

void TFrmStamboomZoeker::ListView1ColumnClick(int kolom) {
    m_sortering.klik(kolom);
    paneel[1]->setText(m_sortering.paneeltekst(koppen));
    vulLijst();
}

bool TFrmStamboomZoeker::bewaarLijst(const QString &pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        toonFout(QStringLiteral("Bestand kan niet gemaakt worden"));
        return false;
    }
    const QByteArray bytes = nsStamboomzoekerLijst::alsBestand(m_rijen);
    return bestand.write(bytes) == bytes.size();
}

void TFrmStamboomZoeker::Button3Click() {
    nsBestandsdialoog::Vraag vraag;
    vraag.opslaan = true;
    vraag.map = nsKwendelFolder::rapportuitvoermap();
    vraag.bestandsnaam = QStringLiteral("Kwendel-bestandenlijst.txt");
    vraag.filter = QStringLiteral("Tekst of log bestanden|*.TXT;*.LOG|Alle bestanden|*.*");
    const QString pad = nsBestandsdialoog::kies(this, vraag);
    if (!pad.isEmpty())
        bewaarLijst(pad);
}

const ClsStamboomzoekerRij *TFrmStamboomZoeker::gekozenRij() const {
    const QTreeWidgetItem *item = ListView1->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    const int plek = ListView1->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
    return plek >= 0 && size_t(plek) < m_rijen.size() ? &m_rijen[size_t(plek)] : nullptr;
}

void TFrmStamboomZoeker::Button5Click() {
    const ClsStamboomzoekerRij *rij = gekozenRij();
    if (!rij || !(isStamboomrij(*rij) || isKopierij(*rij)))
        return;
    const bool kopie = isKopierij(*rij);
    const QString pad =
        rij->padBytes.isEmpty() ? rij->pad : hernoemVoorOpenen(m_rijen[size_t(rij - m_rijen.data())]);
    if (!pad.isEmpty())
        emit openStamboom(pad, kopie);
}

// The program reaches a file by its name as text only: a name that is no valid text is first
// renamed, when the user agrees, to the nearest one that is.
QString TFrmStamboomZoeker::hernoemVoorOpenen(ClsStamboomzoekerRij &rij) {
    const QString nieuweNaam = nsOnleesbareNaam::leesbareNaam(rij.padBytes.mid(rij.padBytes.lastIndexOf('/') + 1));
    const QString vraagtekst = v("De naam van het bestand %1 is geen geldige tekst; zo kan het niet geopend "
                                 "worden. Het bestand hernoemen tot \"%2\" en openen?")
                                   .arg(rij.pad, nieuweNaam);
    if (vraag(vraagtekst) == nsAntwoord::Nee)
        return {};
    QString fout;
    const QString nieuwPad = nsOnleesbareNaam::hernoem(rij.padBytes, fout);
    if (nieuwPad.isEmpty()) {
        toonFout(fout);
        return {};
    }
    rij.pad = nieuwPad;
    rij.naam = nieuweNaam;
    rij.padBytes.clear();
    vulLijst();
    return nieuwPad;
}

void TFrmStamboomZoeker::FormKeyDown(QKeyEvent *gebeurtenis) {
    if (gebeurtenis->key() != Qt::Key_Delete || !(gebeurtenis->modifiers() & Qt::ShiftModifier))
        return;
    const ClsStamboomzoekerRij *rij = gekozenRij();
    if (!rij)
        return;
    const ClsDatabase *open = actieveDatabase.load();
    const QString openPad = open && open->isOpen ? open->stamboompad : QString();
    if (!nsStamboomVerwijderen::verwijderRij(*rij, openPad))
        return;
    m_rijen.erase(m_rijen.begin() + (rij - m_rijen.data()));
    vulLijst();
}

void TFrmStamboomZoeker::FormShow() {
    zetVensterplaats(this, QRect(FileSearch::Left, FileSearch::Top, FileSearch::Width, FileSearch::Height));
    for (int k = 0; k < 6; ++k)
        ListView1->setColumnWidth(k, nsProgrammaSettings::FileSearch::ColumnWidth[size_t(k)]);
    setWindowTitle(v("Stamboomzoeker") + nsKwendel::titelToevoeging);
}

void TFrmStamboomZoeker::bewaarIndeling() {
    leesVensterplaats(this, FileSearch::Left, FileSearch::Top, FileSearch::Width, FileSearch::Height);
    for (int k = 0; k < 6; ++k)
        nsProgrammaSettings::FileSearch::ColumnWidth[size_t(k)] = ListView1->columnWidth(k);
}

void TFrmStamboomZoeker::FormDeactivate() {
    bewaarIndeling();
}

void TFrmStamboomZoeker::FormClose(eSluitActie &actie) {
    stopZoeken();
    m_rijen.clear();
    ListView1->clear();
    // The inspection folder goes with whatever the search unpacked into it.
    m_inspectie.reset();
    bewaarIndeling();
    actie = eSluitActie::Verberg; // freed through WA_DeleteOnClose
}

void TFrmStamboomZoeker::zetStandaardformaat() {
    showNormal();
    move(120, 120);
    setClientGrootte(600, 600);
    for (int k = 0; k < 6; ++k)
        ListView1->setColumnWidth(k, kStandaardbreedtes[k]);
}
