// The new-file dialog: its rows, its modes and its OK, whose checks live in nsNieuwBestandControle.
#include "maintenance/ui/TDlgNieuwBestand.h"

#include "maintenance/nsNieuwBestandControle.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "foundation/ui/nsStyle.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
template <typename T> T *maak(QWidget *ouder, const char *naam, int x, int y, int b, int h) {
    auto *w = new T(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(x, y, b, h);
    return w;
}
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}
} // namespace

TDlgNieuwBestand::TDlgNieuwBestand(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgNieuwBestand"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(478, 176);
    setWindowTitle(QStringLiteral("Nieuw Kwendel-bestand"));
    ClsKwendelHelp::zetHelpContext(this, 11114200);
    LblHeader = maak<QLabel>(this, "LblHeader", 16, 12, 440, 17);
    QFont vet = LblHeader->font();
    vet.setBold(true);
    LblHeader->setFont(vet);
    // The frame holds both rows whole; the buttons stand below it.
    Bevel1 = maak<QFrame>(this, "Bevel1", 8, 36, 462, 104);
    Bevel1->setFrameShape(QFrame::StyledPanel);
    chkStamboom = maak<QCheckBox>(this, "chkStamboom", 16, 48, 17, 17);
    chkStamboom->setChecked(true);
    LblStamboom = maak<QLabel>(this, "LblStamboom", 34, 48, 120, 17);
    LblStamboom->setText(QStringLiteral("Stamboombestand"));
    edtStamboom = maak<QLineEdit>(this, "edtStamboom", 16, 66, 420, 23);
    butStamboom = maak<QPushButton>(this, "butStamboom", 440, 66, 23, 23);
    butStamboom->setText(QStringLiteral("..."));
    butStamboom->setFlat(true);
    chkMateriaal = maak<QCheckBox>(this, "chkMateriaal", 16, 92, 17, 17);
    LblMateriaal = maak<QLabel>(this, "LblMateriaal", 34, 92, 120, 17);
    LblMateriaal->setText(QStringLiteral("Materiaal"));
    LblStamboom->installEventFilter(this);
    LblMateriaal->installEventFilter(this);
    edtMateriaal = maak<QLineEdit>(this, "edtMateriaal", 16, 110, 420, 23);
    butMateriaal = maak<QPushButton>(this, "butMateriaal", 440, 110, 23, 23);
    butMateriaal->setText(QStringLiteral("..."));
    butMateriaal->setFlat(true);
    Button1 = maak<QPushButton>(this, "Button1", 314, 146, 75, 25);
    Button1->setText(QStringLiteral("OK"));
    Button2 = maak<QPushButton>(this, "Button2", 395, 146, 75, 25);
    Button2->setText(QStringLiteral("Annuleer"));
    koppelModaalResultaat(Button1, nsModaal::OK);
    koppelModaalResultaat(Button2, nsModaal::Annuleer);
    setStandaardKnop(Button1);
    setAnnuleerKnop(Button2);
    connect(Button1, &QPushButton::clicked, this, &TDlgNieuwBestand::Button1Click);
    connect(butStamboom, &QPushButton::clicked, this, &TDlgNieuwBestand::butStamboomClick);
    connect(butMateriaal, &QPushButton::clicked, this, &TDlgNieuwBestand::butMateriaalClick);
    connect(chkMateriaal, &QCheckBox::toggled, this, &TDlgNieuwBestand::chkMateriaalClick);
    connect(edtStamboom, &QLineEdit::textChanged, this, &TDlgNieuwBestand::werkOKBij);
    opbouwGereed();
}

void TDlgNieuwBestand::richtIn() {
    chkStamboom->setVisible(metStamboomKeuze);
    if (metStamboomKeuze)
        chkStamboom->setChecked(true);
    LblStamboom->move(int((metStamboomKeuze ? 34 : 16) * nsStyle::schaalFactor()), LblStamboom->y());
    edtStamboom->setEnabled(true);
    butStamboom->setEnabled(true);
    chkMateriaal->setChecked(false);
    chkMateriaalClick();
    setWindowTitle(v("Nieuw Kwendel-bestand"));
    LblStamboom->setText(v("Stamboombestand"));
    LblMateriaal->setText(v("Materiaal"));
    Button2->setText(v("Annuleer"));
    for (QWidget *w : {static_cast<QWidget *>(chkMateriaal), static_cast<QWidget *>(edtMateriaal),
                       static_cast<QWidget *>(butMateriaal), static_cast<QWidget *>(LblMateriaal)})
        w->setVisible(!alleenStamboom);
    LblHeader->setText(alleenStamboom ? v("Geef locatie voor bestand") : v("Geef locatie voor de bestanden"));
}

void TDlgNieuwBestand::FormShow() {
    richtIn();
    if (materiaalmap.isEmpty())
        materiaalmap = nsKwendelFolder::basismap() + QStringLiteral("Materiaal");
    edtStamboom->setText(stamboombestand);
    edtMateriaal->setText(materiaalmap);
    werkOKBij();
    edtStamboom->setFocus();
}

bool TDlgNieuwBestand::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::MouseButtonRelease) {
        if (object == LblStamboom && metStamboomKeuze)
            chkStamboom->click();
        else if (object == LblMateriaal)
            chkMateriaal->click();
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

void TDlgNieuwBestand::werkOKBij() {
    Button1->setEnabled(!edtStamboom->text().trimmed().isEmpty());
}

void TDlgNieuwBestand::chkMateriaalClick() {
    edtMateriaal->setEnabled(chkMateriaal->isChecked());
    butMateriaal->setEnabled(chkMateriaal->isChecked());
}

void TDlgNieuwBestand::Button1Click() {
    nsNieuwBestandControle::ClsInvoer invoer;
    invoer.stamboom = edtStamboom->text();
    invoer.materiaal = edtMateriaal->text();
    invoer.stamboomAangevinkt = chkStamboom->isChecked();
    invoer.materiaalAangevinkt = chkMateriaal->isChecked() && !alleenStamboom;
    if (const ClsDatabase *db = actieveDatabase.load(); db && db->isOpen)
        invoer.geopendeStamboom = db->stamboompad;
    invoer.geopendeVervangen = openStamboomVervangen;
    nsNieuwBestandControle::ClsUitkomst uit;
    const bool goed = nsNieuwBestandControle::controleer(invoer, uit);
    if (!uit.stamboomveld.isEmpty())
        edtStamboom->setText(uit.stamboomveld);
    if (!goed) {
        setModalResult(nsModaal::Geen);
        return;
    }
    stamboombestand = uit.stamboombestand;
    materiaalmap = uit.materiaalmap;
    stamboomGekozen = uit.stamboomGekozen;
    materiaalGekozen = uit.materiaalGekozen;
}

void TDlgNieuwBestand::butStamboomClick() {
    nsBestandsdialoog::Vraag vraag;
    vraag.opslaan = true;
    vraag.titel = v("Geef locatie en naam van de nieuwe stamboom...");
    vraag.map = nsBestand::mapUitPad(stamboombestand);
    vraag.bestandsnaam = kiezerBestandsnaam.isEmpty() ? QStringLiteral("familie") : kiezerBestandsnaam;
    vraag.filter = QStringLiteral("Kwendel (*.kwst)|*.kwst");
    vraag.standaardExtensie = QStringLiteral("kwst");
    const QString gekozen = nsBestandsdialoog::kies(this, vraag);
    if (gekozen.isEmpty())
        return;
    const QString extensie = QFileInfo(gekozen).suffix();
    edtStamboom->setText(gekozen.left(gekozen.size() - extensie.size()) + extensie.toLower());
}

void TDlgNieuwBestand::butMateriaalClick() {
    if (nsBestand::kiesMap(parentWidget(), materiaalmap)) {
        edtMateriaal->setText(materiaalmap);
        raise();
        activateWindow();
    }
}
