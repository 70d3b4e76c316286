// The matching monitor offscreen: its status labels, its log lines and its place among the windows.
#include "online/ui/TFrmMyHeritageMonitor.h"

#include "online/ClsMyHeritageMonitorData.h"
#include "online/nsMatchMonitor.h"

#include "dates/ClsDatumEnTijd.h"

#include "foundation/ui/TFrmVensters.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/nsIdle.h"
#include "settings/nsSettingsStart.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// The name must be that of an existing label: findChild returns null for an unknown one, and the
// result is used at once.
QString tekst(TFrmMyHeritageMonitor &m, const char *naam) {
    return m.findChild<QLabel *>(QString::fromLatin1(naam))->text();
}
} // namespace

// Tests the translation from data to label texts on its own, without a window.
TEST(MonitorTeksten, DeStatusAlsTabel) {
    ClsMyHeritageRateLimitingRecord rate;
    rate.window = 60;
    rate.limit = 30;
    rate.remaining = 12;
    rate.wait = 12;
    struct Geval {
        const char *naam;
        qint32 status;
        bool metRate, open;
        qint32 aantal;
        QString status_, quelp, window, wachtrij;
    };
    // The window length is shown for status 0 and 1 and reads 0 for the others. A bad token shows
    // Offline in the first label and its cause in the second. The queue text follows wachtrijOpen
    // and not the status: without a tree it is Online yet Closed. The empty text for status 5
    // means that the label keeps what it had.
    const std::vector<Geval> gevallen = {
        {"online", 0, true, true, 3, "Online", "Online", "60", "Opened"},
        {"wait 12", 1, true, true, 3, "Wait 12 sec", "Online", "60", "Opened"},
        {"offline", 2, true, true, 0, "Offline", "Online", "0", "Opened"},
        {"switched off", 3, true, false, 0, "Switched off", "Online", "0", "Closed"},
        {"bad token", 4, true, true, 1, "Offline", "Bad token", "0", "Opened"},
        {"bad request keeps the text", 5, true, true, 1, "", "Online", "0", "Opened"},
        {"no tree", 0, true, false, 0, "Online", "Online", "60", "Closed"},
    };
    for (const Geval &g : gevallen) {
        ClsMyHeritageMonitorData d;
        d.status = g.status;
        d.rateLimiting = g.metRate ? &rate : nullptr;
        d.wachtrijOpen = g.open;
        d.aantalInWachtrij = g.aantal;
        const ClsMonitorStatusTeksten t = nsMatchMonitor::statusTeksten(d);
        EXPECT_EQ(t.status, g.status_) << g.naam;
        EXPECT_EQ(t.statusQuelp, g.quelp) << g.naam;
        EXPECT_EQ(t.window, g.window) << g.naam;
        EXPECT_EQ(t.wachtrij, g.wachtrij) << g.naam;
        EXPECT_EQ(t.aantal, QString::number(g.aantal)) << g.naam;
    }
}

TEST(MonitorVenster, StatusNaElkaarEnRegelsMetEnZonderTijd) {
    TFrmMyHeritageMonitor m;
    ClsMyHeritageRateLimitingRecord rate;
    ClsMyHeritageMonitorData d;
    // The data holds a pointer to the record, so rate has to outlive its use in toonStatus.
    d.rateLimiting = &rate;
    d.status = 2;
    m.toonStatus(d);
    d.status = 5;
    m.toonStatus(d);
    EXPECT_EQ(tekst(m, "LblStatus"), "Offline"); // 5 after 2 keeps it
    EXPECT_EQ(tekst(m, "LblStatusQuelp"), "Online");
    EXPECT_EQ(tekst(m, "LblQueued"), "0");
    EXPECT_EQ(tekst(m, "LblStatusRequestQueue"), "Closed");
    // With no token the label shows an empty date and time, formatted by the same class.
    EXPECT_EQ(tekst(m, "LblAccessToken"), ClsDatumEnTijd(ClsDatum(), ClsTijd()).alsTekst());

    m.voegLogregelToe("Matches found: 3", true);
    // Three calls, two lines: an empty text adds nothing even when a time is asked for, while a
    // single space without a time is a real line.
    m.voegLogregelToe("", true);
    m.voegLogregelToe(" ", false);
    const QStringList regels = m.MemoLog->toPlainText().split('\n');
    ASSERT_EQ(regels.size(), 2);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d:\\d\\d -> Matches found: 3$").match(regels[0]).hasMatch())
        << regels[0].toStdString();
    EXPECT_EQ(regels[1], " ");
    QStringList items;
    for (QAction *a : m.EditMenu->actions())
        items << a->objectName();
    // Compares the order of the menu as well as its items.
    EXPECT_EQ(items, (QStringList{"MitKnippen", "MitKopieren", "MitPlakken", "MitVerwijderen", "N1", "MitSelecteren"}));
}

TEST(MonitorVenster, DeHakenAangemeldAlsSoort18EnDeIdleStuurtAanvragen) {
    TFrmVensters vensters;
    // The global points to a local object, so it is reset at the end, before that object is gone.
    FrmVensters = &vensters;
    TFrmMyHeritageMonitor::installeer();
    // The switch is read at each write, not at installation: turning it off below stops new lines
    // while the earlier ones remain.
    nsProgrammaSettings::matchmonitorAan = true;
    nsMatchMonitor::schrijf("eerste");
    nsMatchMonitor::schrijf("zonder", false);
    // Only the first line has an arrow before it, because the second was written without a time.
    EXPECT_TRUE(FrmMyHeritageMonitor->MemoLog->toPlainText().endsWith("-> eerste\nzonder"));
    nsProgrammaSettings::matchmonitorAan = false;
    nsMatchMonitor::schrijf("niet");
    EXPECT_FALSE(FrmMyHeritageMonitor->MemoLog->toPlainText().contains("niet"));

    FrmMyHeritageMonitor->show();
    bool gemeld = false;
    // The window is looked up after show(), and must be listed under its own kind as well as be
    // present.
    for (const auto &v : vensters.register_())
        gemeld = gemeld || (v.form == FrmMyHeritageMonitor && v.soort == eVenstersoort::MyHeritageMonitor);
    EXPECT_TRUE(gemeld);
    int gestart = 0;
    // The hook refers to the local counter, so it is emptied again before the counter goes out of
    // scope.
    nsGenealogieHaken::startVolgendeMatchAanvraag = [&] { ++gestart; };
    bool klaar = true;
    // Called directly, so the test needs no event loop; one idle call has to start exactly one
    // request.
    FrmMyHeritageMonitor->IdleHandler(klaar);
    EXPECT_EQ(gestart, 1);
    nsGenealogieHaken::startVolgendeMatchAanvraag = nullptr;
    FrmMyHeritageMonitor->hide();
    TFrmMyHeritageMonitor::verwijder();
    // Removing the window must also empty the hook, or a later write would reach a window that no
    // longer exists.
    EXPECT_FALSE(nsMatchMonitor::voegLogregelToe);
    FrmVensters = nullptr;
}
