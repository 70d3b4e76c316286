// The calendar window: fill from the person list, the holiday tab following a row, refresh, layout.
#include "windows/ui/TCmpKalender.h"
#include "windows/ui/TFrmKalender.h"
#include "support/ClsGescripteSamenvatting.h"
#include "windows/ui/ISamenvattingBijMuis.h"
#include "foundation/ui/ClsKwendelHelp.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "dates/ClsDatum.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "windows/ClsKalenderPersoon.h"
#include "windows/nsPrivacyvraag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include "foundation/ui/TFrmVensters.h"
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Each test gets its own database and fills it person by person. The settings, the active database
// and the jump hook are global, so they are set before each test and the last two are cleared
// after it.
class KalenderVenster : public ::testing::Test {
protected:
    void SetUp() override {
        namespace C = nsProgrammaSettings::Calendar;
        // The same values as the standard layout, so a test must first move away from them before
        // a reset proves anything.
        C::ScreenTop = C::ScreenLeft = 60;
        C::ScreenWidth = C::ScreenHeight = 600;
        C::PersonDateWidth = C::PersonReasonWidth = 150;
        // At 0 these limits leave room for the births of 1750 and 1800 used below.
        nsInstellingen::PreferencesScreenCalendar::BornAfter = 0;
        nsInstellingen::PreferencesScreenCalendar::DiedAfter = 0;
        actieveDatabase.store(&database);
        // Records the person jumped to instead of moving a main window. It holds on to the
        // fixture, so TearDown must remove it.
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { naarPersoon.push_back(id); };
    }
    // Runs while the database member still exists, so the global pointer is cleared before its
    // target is destroyed.
    void TearDown() override {
        actieveDatabase.store(nullptr);
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        nsKwendel::openVensters.leeg();
    }
    // Adds a person to the list only; a calendar that is already open shows them after a refresh.
    // A birth gives one line and a death another, so a person with both dates takes two.
    void voegToe(quint32 id, ClsDatum geboorte, ClsDatum overlijden = {}) {
        auto *p = new ClsPersoon;
        p->record.id = id;
        p->record.geboorteDatum = geboorte;
        p->record.overlijdensDatum = overlijden;
        database.personenlijst.voegToe(p);
    }
    ClsDatabase database{QStringLiteral("/tmp/geen/Boom.kwst"), 1};
    std::vector<quint32> naarPersoon;
};

} // namespace

TEST_F(KalenderVenster, LeegeBoomGeeftEenLegeRijEnDoetNiets) {
    TCmpKalender frame;
    EXPECT_EQ(frame.aantalRegels(), 0);
    // The grid keeps one blank row when there are no lines, so its row count and aantalRegels
    // differ in this case only: 1 against 0.
    EXPECT_EQ(frame.GrdKalender->aantalRijen(), 1);
    EXPECT_EQ(frame.GrdKalender->cel(0, 0), QString());
    // Rows are numbered from 1, so 0 means that nothing is selected.
    EXPECT_EQ(frame.geselecteerdeRij(), 0);
    // The holiday tab stands on this year.
    EXPECT_EQ(frame.feestdagRij(), 4099 - ClsDatum::vandaag().jaar());
    IPrivacyDialoog::installeer(nullptr);
    int getoond = 0;
    ClsRapportIntern::toonVoorbeeld = [&](const QString &) { ++getoond; };
    // With no lines the export must stop before the preview, so the counter stays at 0.
    frame.butUitvoerClick();
    ClsRapportIntern::toonVoorbeeld = nullptr;
    EXPECT_EQ(getoond, 0);
}

TEST_F(KalenderVenster, RijVerplaatstDeFeestdagenNaarHetJaar) {
    voegToe(1, ClsDatum::vanDagMaandJaar(1, 1, 1900), ClsDatum::vanDagMaandJaar(2, 1, 1980));
    voegToe(2, ClsDatum::vanDagMaandJaar(3, 1, 1750));
    TCmpKalender frame;
    // Three lines from two persons, in the order of the day within the year: 1 January, 2 January
    // (the death), 3 January. The year of birth plays no part between different days, or 1750
    // would come first.
    ASSERT_EQ(frame.aantalRegels(), 3);
    EXPECT_EQ(frame.GrdKalender->aantalRijen(), 3);
    frame.selecteerRij(2); // the death on 2 January 1980
    EXPECT_EQ(frame.feestdagRij(), 4099 - 1980);
    // The grid counts from 0, so the selected row 2 is row 1 here.
    EXPECT_TRUE(frame.GrdKalender->cel(1, 1).startsWith(QStringLiteral("Overlijden")));
    // Sends the grid's signal by hand for the current cell, which selecteerRij has set. The death
    // line leads to person 1.
    frame.GrdKalender->doubleClicked(frame.GrdKalender->currentIndex());
    EXPECT_EQ(naarPersoon, std::vector<quint32>{1});
}

TEST_F(KalenderVenster, VernieuwenHoudtHetRijnummer) {
    voegToe(1, ClsDatum::vanDagMaandJaar(1, 1, 1900));
    voegToe(2, ClsDatum::vanDagMaandJaar(1, 2, 1900));
    voegToe(3, ClsDatum::vanDagMaandJaar(1, 3, 1900));
    TFrmKalender venster;
    venster.kalender->selecteerRij(2);
    // Same day as person 1 but an earlier year, so it sorts before that line and moves the others
    // down by one.
    voegToe(4, ClsDatum::vanDagMaandJaar(1, 1, 1800));
    venster.vernieuw();
    EXPECT_EQ(venster.kalender->aantalRegels(), 4);
    // The number is kept, not the person: row 2 was person 2 and is now person 1.
    EXPECT_EQ(venster.kalender->geselecteerdeRij(), 2);
    EXPECT_EQ(venster.kalender->regels()[1].persoon, 1u);
}

TEST_F(KalenderVenster, NaEenLegeLijstWeerNaarVandaag) {
    // Built on an empty list, so its selected row is 0. That is no row to return to, and the
    // refresh must look for today instead.
    TFrmKalender venster;
    const ClsDatum vandaag = ClsDatum::vandaag();
    // Today's day and month in another year: the one line that counts as today.
    voegToe(1, ClsDatum::vanDagMaandJaar(vandaag.dag(), vandaag.maand(), 1900));
    venster.vernieuw();
    EXPECT_EQ(venster.kalender->geselecteerdeRij(), 1);
    EXPECT_TRUE(venster.kalender->regels()[0].isVandaag);
    EXPECT_TRUE(venster.kalender->GrdKalender->cel(0, 0).startsWith(QStringLiteral("<b>")));
}

TEST_F(KalenderVenster, EenVensterIndelingBlijftStandaardformaat) {
    TFrmKalender *eerste = TFrmKalender::toonKalender(nullptr);
    // A second call returns the same window instead of making another.
    EXPECT_EQ(TFrmKalender::toonKalender(nullptr), eerste);
    EXPECT_EQ(eerste->width(), 600);
    EXPECT_EQ(eerste->kalender->GrdKalender->columnWidth(0), 150);

    eerste->move(100, 120);
    eerste->resize(700, 500);
    eerste->kalender->GrdKalender->setColumnWidth(0, 90);
    // Hiding writes the place, size and column widths to the settings; showing again reads them
    // back.
    eerste->hide();
    EXPECT_EQ(nsProgrammaSettings::Calendar::ScreenWidth, 700);
    EXPECT_EQ(nsProgrammaSettings::Calendar::PersonDateWidth, 90);
    eerste->show();
    EXPECT_EQ(eerste->size(), QSize(700, 500));
    EXPECT_EQ(eerste->kalender->GrdKalender->columnWidth(0), 90);

    eerste->zetStandaardformaat();
    EXPECT_EQ(eerste->pos(), QPoint(60, 60));
    EXPECT_EQ(eerste->size(), QSize(600, 600));
    EXPECT_EQ(eerste->kalender->GrdKalender->columnWidth(0), 150);
    EXPECT_EQ(eerste->kalender->GrdKalender->columnWidth(1), 150);
    EXPECT_EQ(eerste->windowTitle(), QStringLiteral("Kalender"));
    // Made without a parent, so the test deletes it, while the database is still active.
    delete eerste;
}


TEST_F(KalenderVenster, CtrlBovenEenRijToontDeSamenvatting) {
    voegToe(1, ClsDatum::vanDagMaandJaar(1, 1, 1900));
    voegToe(2, ClsDatum::vanDagMaandJaar(2, 1, 1900));
    ClsGescripteSamenvatting samenvatting;
    // Installed as a plain pointer to a local, so it is taken out again before the test ends.
    ISamenvattingBijMuis::installeer(&samenvatting);
    TCmpKalender frame;
    frame.resize(500, 400);
    frame.show();
    Qt::KeyboardModifiers toetsen = Qt::ControlModifier;
    // The cursor is asked for in screen coordinates, hence the mapping from the viewport. Of the
    // heights used, 5 falls in the first row, 23 in the second and 60 below both.
    QPoint plek = frame.GrdKalender->viewport()->mapToGlobal(QPoint(20, 5)); // the first row
    // Both functions read the locals by reference, so the test changes toetsen or plek and calls
    // again. They are static and outlive the test unless reset at the end.
    TCmpKalender::toetsen = [&] { return toetsen; };
    TCmpKalender::cursor = [&] { return plek; };

    frame.toonSamenvattingBijMuis();
    EXPECT_EQ(samenvatting.getoond, std::vector<quint32>{1});
    EXPECT_TRUE(samenvatting.zichtbaar);
    // Below the last row: hidden.
    plek = frame.GrdKalender->viewport()->mapToGlobal(QPoint(20, 60));
    frame.toonSamenvattingBijMuis();
    EXPECT_FALSE(samenvatting.zichtbaar);
    // Ctrl+Shift: one separate window per Ctrl press.
    toetsen = Qt::ControlModifier | Qt::ShiftModifier;
    plek = frame.GrdKalender->viewport()->mapToGlobal(QPoint(20, 23)); // the second row
    frame.toonSamenvattingBijMuis();
    frame.toonSamenvattingBijMuis();
    // Two calls with the keys held gave one window.
    EXPECT_EQ(samenvatting.apart, std::vector<quint32>{2});
    // Releasing Ctrl hides and starts over.
    toetsen = Qt::NoModifier;
    frame.toonSamenvattingBijMuis();
    toetsen = Qt::ControlModifier | Qt::ShiftModifier;
    frame.toonSamenvattingBijMuis();
    // The second 2 appears only because the call without Ctrl came in between.
    EXPECT_EQ(samenvatting.apart, (std::vector<quint32>{2, 2}));

    TCmpKalender::toetsen = nullptr;
    TCmpKalender::cursor = nullptr;
    ISamenvattingBijMuis::installeer(nullptr);
}

TEST_F(KalenderVenster, HulpBijHetRaster) {
    TFrmKalender venster;
    // The grid has no help number of its own; the calendar around it carries the number.
    EXPECT_EQ(ClsKwendelHelp::helpContext(venster.kalender->GrdKalender), 0);
    EXPECT_EQ(ClsKwendelHelp::helpContext(venster.kalender), 50000000);
}

TEST_F(KalenderVenster, VolgtDeHuidigePersoonBehalveBijEigenToetsen) {
    voegToe(1, ClsDatum::vanDagMaandJaar(1, 1, 1900));
    voegToe(2, ClsDatum::vanDagMaandJaar(1, 2, 1900));
    TFrmKalender venster;
    ASSERT_EQ(venster.kalender->aantalRegels(), 2);
    // Added without telling the window, so the third line can come only from following the current
    // person.
    voegToe(3, ClsDatum::vanDagMaandJaar(1, 3, 1900));
    EXPECT_TRUE(venster.volgHuidigePersoon(true));
    EXPECT_EQ(venster.kalender->aantalRegels(), 3);
    // The calendar's own keys move the main window's person: its rebuild leaves the calendar alone.
    voegToe(4, ClsDatum::vanDagMaandJaar(1, 4, 1900));
    std::vector<bool> gevolgd;
    // Replaces the fixture's recorder: asks the calendar to follow from inside the jump that the
    // calendar itself started.
    nsGenealogieHaken::gaNaarPersoon = [&](quint32, bool) { gevolgd.push_back(venster.volgHuidigePersoon(true)); };
    venster.kalender->selecteerRij(1);
    // The jump hangs on the release of the key, so no press is sent. The event is handled before
    // sendEvent returns.
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(venster.kalender->GrdKalender, &los);
    EXPECT_EQ(gevolgd, std::vector<bool>{true});
    // Person 4 is in the list but not in the calendar: the call answered true and yet refilled
    // nothing.
    EXPECT_EQ(venster.kalender->aantalRegels(), 3);
}

TEST_F(KalenderVenster, F9BrengtDeVensterlijst) {
    // The window list is a global pointer. One left over from an earlier test would make the
    // result below meaningless, so the test stops.
    ASSERT_EQ(FrmVensters, nullptr);
    TFrmVensters lijst; // installs itself as the window list
    TFrmKalender venster;
    venster.show();
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    // Sent to the grid and not to the window, since the grid has the focus in normal use and could
    // swallow the key.
    QApplication::sendEvent(venster.kalender->GrdKalender, &f9);
    EXPECT_TRUE(lijst.isVisible());
    venster.hide();
}
