// The fixture of the settings dialog tests.
#include "InstellingenFixture.h"

#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "foundation/ui/nsLettertypen.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

// Puts the global settings and hooks into a known state and builds the dialog last, so that its
// constructor already finds default preferences, the fixed font list and the scripted keys. Hooks
// that capture the fixture read its flags when called, so a test can change shift, ctrl or
// ontwikkelaar after this point.
void InstellingenFixture::SetUp() {
    nsKwendel::isBetaEditie = false;
    nsKwendel::bezigMetVullen = false;
    nsKwendel::herstelBijCorruptBestand = false;
    nsInstellingen::isOntwikkelaarsmodus = [this] { return ontwikkelaar; };
    for (QString *m :
         {&nsKwendelFolder::instellingRapportuitvoer, &nsKwendelFolder::instellingInvoegtoepassingen,
          &nsKwendelFolder::instellingVeiligheidskopieen})
        m->clear();
    // The name is set before the file is removed, since an earlier test may have left another
    // profile name, as the saving test does with "Test.ini.ini".
    nsProgrammaSettings::Profile::Ini = "Kwendel.ini";
    QFile::remove(nsInstellingen::profielbestand());
    nsInstellingen::leesIni(map.pad("ontbreekt.ini")); // every preference at its default
    nsLettertypen::zetBron([] { return QStringList{"Arial", "Times New Roman", "Verdana", "Tahoma"}; });
    nsToetsstatus::zetBron([this] { return nsToetsstatus::Toetsen{shift, ctrl, false}; });
    nsShell::Diensten diensten;
    diensten.open = [this](const QUrl &doel) {
        geopend.append(doel);
        return true;
    };
    diensten.isShiftIngedrukt = [this] { return shift; };
    nsShell::zetDiensten(diensten);
    // The last parameter works both ways: it arrives as the starting folder, which is recorded,
    // and leaves as the choice. On cancel it stays untouched and false is returned.
    nsBestand::zetMapkiezer([this](QWidget *, const QString &, const QString &, QString &m) {
        gevraagdeMappen.append(m);
        const QString antwoord = mapantwoorden.isEmpty() ? QString() : mapantwoorden.takeFirst();
        if (antwoord.isEmpty())
            return false;
        m = antwoord;
        return true;
    });
    dialoog = std::make_unique<TDlgInstellingen>(nullptr);
}

void InstellingenFixture::TearDown() {
    // The dialog goes first, while the hooks it may still call are in place. The hooks that
    // captured this fixture are then cleared, because they would outlive it.
    dialoog.reset();
    nsLettertypen::zetBron({});
    nsToetsstatus::zetBron({});
    nsShell::zetDiensten({});
    nsBestand::zetMapkiezer({});
    nsInstellingen::isOntwikkelaarsmodus = {};
}

void InstellingenFixture::toon() {
    dialoog->toonInstellingen();
    dialoog->show();
}

void InstellingenFixture::klik(const QString &naam, bool metShift) {
    // Held only during the click, and seen by both the key source and the desktop service. Without
    // the reset below, later clicks would set whole groups too.
    shift = metShift;
    vind<QAbstractButton>(naam)->click();
    shift = false;
}

QString InstellingenFixture::tekst(const QString &naam) const {
    return vind<QLineEdit>(naam)->text();
}

void InstellingenFixture::zetTekst(const QString &naam, const QString &tekst) {
    vind<QLineEdit>(naam)->setText(tekst);
}

QStringList InstellingenFixture::getoond() const {
    QStringList teksten;
    for (const ClsVraagopdracht &opdracht : vragen.getoond())
        teksten.append(opdracht.tekst);
    return teksten;
}
