// The facts tab's grid and popup: column ticks and widths from the settings, the column toggles, a
// Ctrl-click on a fact, and adding a fact from the popup through the fact dialog.
#include "windows/FeitBoom.h"

#include "windows/ui/ClsFeitenTabBediening.h"
#include "windows/ui/TDlgFeit.h"

#include "foundation/Shellfuncties.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVensterindeling.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace Kolom = nsProgrammaSettings::MainScreen;

// Members are built in this order: the window, the grid as its child, then the tab that works on
// both. They go in reverse, so the tab is gone before the window deletes the grid.
class FeitenTab : public FeitBoom {
protected:
    FeitenTab() {
        grid->zetAfmetingen(5, 3);
        // Runs after the tab is built, so a test that needs these widths calls zetFeitKolommen
        // itself. The 0 at index 2 means a hidden column.
        nsFeitenTab::bewaarKolombreedtes({95, 85, 0, 100, 200});
    }
    // The key source is global; emptying it here keeps a scripted Ctrl out of the next test, also
    // when this one fails halfway.
    ~FeitenTab() override { nsToetsstatus::zetBron({}); }
    QWidget venster;
    ClsHtmlGrid *grid = new ClsHtmlGrid(&venster);
    ClsFeitenTabBediening tab{&venster, grid};
};

TEST_F(FeitenTab, KolommenVolgenDeInstellingenEnDeSchakelaars) {
    tab.zetFeitKolommen();
    EXPECT_TRUE(tab.FeitKolomFeit->isChecked() && tab.FeitKolomPeriode->isChecked());
    EXPECT_FALSE(tab.FeitKolomBron->isChecked());
    EXPECT_EQ(grid->columnWidth(2), 0);
    EXPECT_EQ(grid->columnWidth(4), 200);
    int gevuld = 0;
    tab.vulGrid = [&] { ++gevuld; };
    maakHuidig(ik);
    // Changes the grid only, so that the second trigger below can show that a column comes back at
    // its fixed 85 and not at the last width of 40.
    grid->zetKolombreedte(1, 40);
    tab.FeitKolomPeriode->trigger();
    EXPECT_EQ(Kolom::FactColumn1Width, 0);
    tab.FeitKolomPeriode->trigger();
    EXPECT_EQ(grid->columnWidth(1), 85);
    EXPECT_EQ(Kolom::FactColumn1Width, 85) << "85 whatever the width was before";
    tab.FeitKolomBron->trigger();
    EXPECT_EQ(Kolom::FactColumn2Width, 100);
    // One refill for each of the three triggers, whether the column goes off or on.
    EXPECT_EQ(gevuld, 3);
}

TEST_F(FeitenTab, CtrlKlikToontDePlaatsOpDeKaart) {
    boom.feit(ik, 0, [&](ClsFeitRecord &f) { f.plaats = ClsTestStamboom::tekst(db.plaatsen, "Gouda"); });
    maakHuidig(ik);
    const nsShell::Diensten vorige = nsShell::diensten();
    QStringList geopend;
    nsShell::Diensten d;
    // Records the address instead of starting a browser. It writes to a local, so the old services
    // go back before the test ends.
    d.open = [&](const QUrl &url) {
        geopend << url.toString();
        return true;
    };
    nsShell::zetDiensten(d);
    int gevuld = 0;
    tab.vulTab = [&] { ++gevuld; };
    tab.FeitClick(1);
    nsToetsstatus::zetBron([] { return nsToetsstatus::Toetsen{false, true, false}; });
    tab.FeitClick(1);
    tab.FeitClick(2); // no such fact
    nsShell::zetDiensten(vorige);
    // Three clicks, but two refills and a single opened address: the row without a fact adds to
    // neither.
    EXPECT_EQ(gevuld, 2);
    EXPECT_EQ(geopend, QStringList{QUrl(kaartAdres(QStringLiteral(",Gouda"))).toString()});
}

TEST_F(FeitenTab, ToevoegenUitHetPopupmenu) {
    maakHuidig(alleen);
    // Queued before the trigger, because the dialog runs its own event loop and the test gets
    // control back only after it closes.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDlgFeit *>(w); d && d->isVisible()) {
                d->CmbSoort->setCurrentIndex(1);
                d->EdtReligie->setText(QStringLiteral("Smid"));
                d->ButOK->click();
            }
    });
    tab.FeitToevoegen->trigger();
    // Stops the test on an empty list, where front() below would be undefined.
    ASSERT_EQ(feitenVan(alleen).size(), 1u);
    EXPECT_EQ(db.beroepen.geefTekst(feitenVan(alleen).front().beroep), QStringLiteral("Smid"));
}
