// The person summary popup and windows offscreen: size and place inside the main window, text
// positions, double-click, the window list, exclusion, copy and overview.
#include "support/ClsTestStamboom.h"

#include "windows/ui/TFrmSamenvatting.h"
#include "windows/ui/nsToolvensters.h"
#include "windows/nsPrivacyvraag.h"

#include "genealogy/nsGenealogieHaken.h"

#include "database/ActieveDatabase.h"
#include "foundation/ui/TFrmVensters.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace M = nsInstellingen::PreferencesScreenMain;

// The windows get their data through the active database and their surroundings through the hooks,
// and the fixture supplies both: a tree with two related persons, a main-window rectangle that
// tests may change, and a recorder for visits. Hooks and database pointer refer to members and are
// cleared in the destructor.
class SamenvattingVensterTest : public ::testing::Test {
protected:
    SamenvattingVensterTest() {
        nsInstellingen::PreferencesMain::FontSize = 12;
        actieveDatabase.store(&boom.db);
        // Returns hoofd as it is at the moment of the call, so a test can change the main window
        // between two showings.
        nsGenealogieHaken::hoofdvensterRechthoek = [this] { return hoofd; };
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { bezocht.push_back(id); };
        piet = boom.persoon("Piet", "Jansen");
        anna = boom.persoon("Anna", "Jansen");
        // The relation gives the summary of Piet a line of kind Verwant that leads to Anna, which
        // the double-click test needs.
        boom.relatie(piet, anna);
    }
    ~SamenvattingVensterTest() override {
        nsGenealogieHaken::hoofdvensterRechthoek = nullptr;
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        actieveDatabase.store(nullptr);
    }
    // Looks up the first line of a kind, so that tests do not depend on fixed row numbers. Without
    // such a line the result is the number of lines, one past the last.
    int regelOp(const TFrmSamenvatting &venster, eRegelsoort soort) {
        const auto &r = venster.regels();
        return int(std::find_if(r.begin(), r.end(), [soort](const auto &x) { return x.soort == soort; }) - r.begin());
    }

    ClsTestStamboom boom;
    QRect hoofd{0, 0, 1000, 800};
    std::vector<quint32> bezocht;
    quint32 piet = 0, anna = 0;
};

TEST_F(SamenvattingVensterTest, GrootteEnPlaatsBinnenHetHoofdvenster) {
    TFrmSamenvatting popup(nullptr);
    popup.toon(piet, QPoint(20, 30));
    ASSERT_TRUE(popup.isVisible());
    // Each line takes one line height, and 4 pixels are added for the whole window.
    EXPECT_EQ(popup.height(), int(popup.regels().size()) * popup.regelhoogte() + 4);
    EXPECT_EQ(popup.width(), popup.maxBreedte());
    EXPECT_EQ(popup.pos(), QPoint(20, 30));
    // Near the bottom-right corner: 3 pixels inside.
    popup.toon(piet, QPoint(990, 790));
    // The popup would stick out on both sides, so its place is counted back from the far corner of
    // the main window.
    EXPECT_EQ(popup.pos(), QPoint(1000 - popup.width() - 3, 800 - popup.height() - 3));
    // A wide line: at most half the main window; a place left of the origin becomes 0.
    boom.wijzig(piet, [&](ClsPersoonRecord &r) {
        // 300 characters make the line far wider than the half of the main window that is allowed.
        r.voornamen = ClsTestStamboom::tekst(boom.db.voornamen, QString(300, 'x'));
    });
    // At most half of 300 gives a width of 150, so the left edge becomes 300 - 150 - 3 = 147. The
    // lines do not fit in a height of 60, so the top would be negative and becomes 0.
    hoofd = QRect(0, 0, 300, 60);
    popup.toon(piet, QPoint(250, 50));
    EXPECT_EQ(popup.width(), 150);
    EXPECT_EQ(popup.pos(), QPoint(300 - 150 - 3, 0));
    // Id 0 hides the visible popup and leaves it empty.
    popup.toon(0, QPoint(20, 30));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(popup.regels().empty());
    EXPECT_EQ(popup.maxBreedte(), 0);
}

TEST_F(SamenvattingVensterTest, TekstenSpringenInPerInstelling) {
    TFrmSamenvatting popup(nullptr);
    popup.toon(piet, QPoint(20, 30));
    // The indent is counted in line heights, one for each setting that is on. With a line height
    // of 16, say, the text starts at 4 + 32 = 36 with both on, at 20 with one and at 4 with none.
    const int h = popup.regelhoogte();
    const ClsSamenvattingsregel kop{0, 0, "Persoon:", eRegelsoort::Kop, 0};
    const ClsSamenvattingsregel naam{1, piet, "Piet", eRegelsoort::Gegeven, 0};
    const ClsSamenvattingsregel verwant{0, anna, "Anna", eRegelsoort::Verwant, 0};
    M::ShowReliability = M::ShowGender = true;
    EXPECT_EQ(popup.tekstX(naam), 4 + 2 * h);
    EXPECT_EQ(popup.tekstX(verwant), 4 + 2 * h);
    // A heading belongs to no person and stays at the margin whatever the settings are.
    EXPECT_EQ(popup.tekstX(kop), 4);
    M::ShowGender = false;
    EXPECT_EQ(popup.tekstX(naam), 4 + h);
    M::ShowReliability = false;
    EXPECT_EQ(popup.tekstX(naam), 4);
    // Static settings outlive the test, so both are switched on again for the tests that follow.
    M::ShowReliability = M::ShowGender = true;
}

TEST_F(SamenvattingVensterTest, DubbelklikOpEenRegelGaatNaarDiePersoon) {
    // Exists during the whole test, so the same register can be seen with the window in it and
    // without it.
    TFrmVensters lijst;
    // The window frees itself after closing; the guarded pointer shows when that has happened.
    QPointer<TFrmSamenvatting> venster = TFrmSamenvatting::openVenster(nullptr, piet, QPoint(5, 5));
    ASSERT_TRUE(venster);
    EXPECT_TRUE(venster->zelfstandig());
    EXPECT_EQ(venster->windowTitle(), "Samenvatting van Piet Jansen");
    const int h = venster->regelhoogte();
    venster->FormClick(QPoint(10, 2 + 0 * h + 3)); // the heading
    EXPECT_EQ(venster->gekozenPersoon, 0u);
    EXPECT_TRUE(bezocht.empty());
    // The popup below shows the same person and has the same lines, so this row number serves for
    // both.
    const int relatie = regelOp(*venster, eRegelsoort::Verwant);
    venster->FormClick(QPoint(10, 2 + relatie * h + 3));
    EXPECT_EQ(venster->gekozenPersoon, anna);
    EXPECT_EQ(bezocht, std::vector<quint32>{anna});
    // The popup ignores double-clicks.
    TFrmSamenvatting popup(nullptr);
    popup.toon(piet, QPoint(5, 5));
    popup.FormClick(QPoint(10, 2 + relatie * h + 3));
    EXPECT_EQ(popup.gekozenPersoon, 0u);
    // Listed under kind 3 while shown, freed when closed; the popup is never listed.
    const auto soorten = [&] {
        std::vector<eVenstersoort> s;
        for (const ClsVensterItem &i : lijst.register_())
            s.push_back(i.soort);
        return s;
    };
    EXPECT_EQ(soorten(), std::vector<eVenstersoort>{eVenstersoort::Samenvatting});
    venster->close();
    // Closing only queues the deletion. It is carried out here by hand, because the test does not
    // return to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(venster);
    EXPECT_TRUE(soorten().empty());
}

TEST_F(SamenvattingVensterTest, VergelijkingOnthoudtPlaatsEnSluitUit) {
    nsProgrammaSettings::Summary::ScreenTop = nsProgrammaSettings::Summary::ScreenLeft = 30;
    // The comparison is opened from a summary of Piet that no pointer holds on to; the loop at the
    // end of the test frees it.
    QPointer<QWidget> w = TFrmSamenvatting::openVenster(nullptr, piet, {}, false)->toonVergelijking(
        anna, QPoint(40, 50), nullptr, "Andere persoon: Anna Jansen (2)");
    auto *venster = qobject_cast<TFrmSamenvatting *>(w.data());
    ASSERT_TRUE(venster);
    EXPECT_EQ(venster->windowTitle(), "Andere persoon: Anna Jansen (2)");
    EXPECT_TRUE(venster->ButtonUitsluitenControle->isVisibleTo(venster));
    EXPECT_TRUE(venster->Scheidslijn->isVisibleTo(venster));
    // The compared person counts as chosen without a click, so the exclude button acts on Anna and
    // leaves Piet as he was.
    EXPECT_EQ(venster->gekozenPersoon, anna);
    venster->ButtonUitsluitenControle->click();
    // Read from the stored record, so the flag must really have been saved and not just set on the
    // window's copy.
    EXPECT_TRUE(boom.opgeslagen(anna).heeftVlag(ePersoonVlag::UitsluitenControle));
    EXPECT_FALSE(boom.opgeslagen(piet).heeftVlag(ePersoonVlag::UitsluitenControle));
    // Nothing with no chosen person.
    venster->gekozenPersoon = 0;
    venster->ButtonUitsluitenControle->click();
    venster->move(70, 80);
    venster->close();
    // The place at closing replaces the 30 that was set at the start.
    EXPECT_EQ(nsProgrammaSettings::Summary::ScreenLeft, 70);
    EXPECT_EQ(nsProgrammaSettings::Summary::ScreenTop, 80);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Frees every summary that is still a top-level widget, so none remains behind when the
    // fixture's tree goes.
    for (QWidget *over : QApplication::topLevelWidgets())
        if (qobject_cast<TFrmSamenvatting *>(over))
            over->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SamenvattingVensterTest, DePopupNeemtDeIdleRoutineVanZijnVullerOver) {
    QObject vuller;
    int aanroepen = 0;
    // The owner goes along with the handler, which lets the test see below whose routine has been
    // put back.
    nsIdle::zetHandler([&](bool &) { ++aanroepen; }, &vuller);
    TFrmSamenvatting popup(nullptr);
    popup.toon(piet, QPoint(5, 5));
    // Cleared after the popup was filled. A routine that is present after the activation can
    // therefore only be the one the popup remembered.
    nsIdle::wisHandler();
    QApplication::setActiveWindow(&popup);
    QApplication::processEvents();
    ASSERT_TRUE(popup.isActiveWindow());
    EXPECT_TRUE(nsIdle::isGezet());
    EXPECT_EQ(nsIdle::huidige().eigenaar.data(), &vuller);
    // A separate summary takes the idle routine away.
    QPointer<TFrmSamenvatting> venster = TFrmSamenvatting::openVenster(nullptr, piet, QPoint(5, 5));
    QApplication::setActiveWindow(venster);
    QApplication::processEvents();
    EXPECT_FALSE(nsIdle::isGezet());
    // Freed directly instead of closed, so no deletion stays queued after the test.
    delete venster.data();
}

TEST_F(SamenvattingVensterTest, KopieEnOverzicht) {
    TFrmSamenvatting popup(nullptr);
    popup.toon(piet, QPoint(5, 5));
    popup.Action1->trigger();
    // The copied text has Windows line ends and an empty line between two blocks.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Persoon:\r\nPiet Jansen\r\n\r\nRelatie:\r\n"));
    QString bestand;
    // The preview is replaced by a function that keeps the path, so the test can read the file
    // that was written. It is reset right after the call because it refers to a local.
    ClsRapportIntern::toonVoorbeeld = [&](const QString &pad) { bestand = pad; };
    popup.ButLijstClick();
    ClsRapportIntern::toonVoorbeeld = nullptr;
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("<body><p><b>Samenvatting </b></p><b>Persoon:</b><br />Piet Jansen<br /><br />"));
}

} // namespace

// Runs without the fixture, because the installation itself has to fill the global popup pointer,
// the hover interface and the rectangle hook. Destroying the main window must undo this.
TEST(SamenvattingInstallatie, DePopupEnHetHoofdvenster) {
    auto hoofd = std::make_unique<QWidget>();
    hoofd->setGeometry(10, 20, 700, 500);
    nsToolvensters::installeer(hoofd.get());
    ASSERT_NE(FrmSamenvatting, nullptr);
    EXPECT_EQ(ISamenvattingBijMuis::geinstalleerd(), FrmSamenvatting);
    EXPECT_FALSE(FrmSamenvatting->zelfstandig());
    ASSERT_TRUE(nsGenealogieHaken::hoofdvensterRechthoek);
    // The rectangle is the one with the window frame, not the smaller geometry that was set above.
    EXPECT_EQ(nsGenealogieHaken::hoofdvensterRechthoek(), hoofd->frameGeometry());
    // The popup goes with its owner and leaves nothing behind.
    hoofd.reset();
    EXPECT_EQ(FrmSamenvatting, nullptr);
    EXPECT_EQ(ISamenvattingBijMuis::geinstalleerd(), nullptr);
    // The hook itself stays in place after the main window is gone and must then answer with an
    // empty rectangle instead of reaching for the destroyed widget.
    EXPECT_EQ(nsGenealogieHaken::hoofdvensterRechthoek(), QRect());
    // Clears the hooks and the dialog that are still set at this point, so that later tests start
    // without them.
    nsGenealogieHaken::hoofdvensterRechthoek = nullptr;
    nsGenealogieHaken::vraagPrivacyfilter = nullptr;
    IPrivacyDialoog::installeer(nullptr);
}
