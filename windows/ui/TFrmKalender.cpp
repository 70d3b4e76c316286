// The calendar window: its layout settings and the refresh from the main window.
#include "windows/ui/TFrmKalender.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsVensterindeling.h"
#include "windows/ui/TCmpKalender.h"

#include <QVBoxLayout>

namespace Calendar = nsProgrammaSettings::Calendar;

TFrmKalender::TFrmKalender(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmKalender"));
    setWindowTitle(QStringLiteral("Kalender"));
    setClientGrootte(648, 532);
    zetVenstersoort(eVenstersoort::Kalender);
    ClsKwendelHelp::zetHelpContext(this, 50000000);
    kalender = new TCmpKalender(this);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(kalender);
    // The grids that pasRasterkleurenToe colours; a grid left out of this list keeps its own
    // colours.
    rasters = {kalender->GrdKalender, kalender->GrdFeestdagen};
    opbouwGereed();
}

TFrmKalender *TFrmKalender::toonKalender(QWidget *hoofdvenster) {
    const auto soort = static_cast<qint32>(eVenstersoort::Kalender);
    auto *venster = qobject_cast<TFrmKalender *>(nsKwendel::openVensters.zoek(soort));
    if (!venster) {
        venster = new TFrmKalender(hoofdvenster);
        nsKwendel::openVensters.registreer(soort, venster);
    }
    venster->show();
    venster->raise();
    venster->activateWindow();
    return venster;
}

// The row is noted before the refill, because filling the calendar replaces the rows that the
// selection stands on.
void TFrmKalender::vernieuw() {
    if (!kalender || kalender->navigeert())
        return;
    kalender->onthoudRij();
    kalender->vulKalender();
}

bool TFrmKalender::volgHuidigePersoon(bool) {
    // Taken part even when vernieuw skips (the calendar's own keys moved the person): the
    // registered refresh must not run in its place.
    vernieuw();
    return true;
}

void TFrmKalender::pasRasterkleurenToe() {
    zetRasterkleuren(rasters);
}

// Stores the layout at once, so that the next FormShow, which reads these settings, does not bring
// back the former place and column widths.
void TFrmKalender::zetStandaardformaat() {
    setWindowState(Qt::WindowNoState);
    move(60, 60);
    setClientGrootte(600, 600);
    kalender->GrdKalender->setColumnWidth(0, 150);
    kalender->GrdKalender->setColumnWidth(1, 150);
    bewaarIndeling();
}

// Restores what bewaarIndeling stored: the window's place and the widths of columns 0 and 1. A
// setting added to one of the two belongs in the other as well.
void TFrmKalender::FormShow() {
    zetVensterplaats(this, QRect(Calendar::ScreenLeft, Calendar::ScreenTop, Calendar::ScreenWidth, Calendar::ScreenHeight));
    kalender->GrdKalender->setColumnWidth(0, Calendar::PersonDateWidth);
    kalender->GrdKalender->setColumnWidth(1, Calendar::PersonReasonWidth);
    zetMinimaleGrootte(this);
    kalender->installeerMuisroutine();
    // The hook may be empty; the title then stands without a suffix.
    const QString achtervoegsel = nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    setWindowTitle(ClsVertaaltabel::vertaal(QStringLiteral("Kalender"), true) + achtervoegsel);
}

// The grid colours are applied at each activation, not just at the first show, so returning to the
// window sets them again.
void TFrmKalender::FormActivate() {
    maakZichtbaar();
    pasRasterkleurenToe();
}

// Stores the layout on losing focus as well as on hiding, so the settings are up to date while the
// window stays open.
void TFrmKalender::FormDeactivate() {
    bewaarIndeling();
}

void TFrmKalender::FormHide() {
    bewaarIndeling();
}

// Takes the current place and column widths into the settings variables from which FormShow reads
// them.
void TFrmKalender::bewaarIndeling() {
    leesVensterplaats(this, Calendar::ScreenLeft, Calendar::ScreenTop, Calendar::ScreenWidth, Calendar::ScreenHeight);
    Calendar::PersonDateWidth = kalender->GrdKalender->columnWidth(0);
    Calendar::PersonReasonWidth = kalender->GrdKalender->columnWidth(1);
}
