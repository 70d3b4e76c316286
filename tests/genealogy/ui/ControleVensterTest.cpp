// The check results window: the rows, the person under the pointer with the double-click and the
// comparison summary, following rows by keys, the exclusion item, the hover summary, the overview
// through the report hook, and the window's place.
#include "support/ClsGescripteSamenvatting.h"
#include "support/ClsTestStamboom.h"
#include "support/Wachten.h"

#include "genealogy/nsControleLijst.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/ISamenvattingBijMuis.h"
#include "genealogy/ui/TFrmControle.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"

#include "database/ActieveDatabase.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVensterindeling.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

// Drives the window with check findings on a small tree of two persons, with the database,
// pointer, keys, summary and main window replaced by scripted ones. A test fills the rows through
// toon, puts the pointer on a text line with wijs, and calls the window's handler directly. The
// line matters because a row about two persons names one on its first line and the other on its
// second. What the window did is read from bezocht, samenvatting or the stored persons. Hooks and
// settings are global, so the destructor clears the hooks.
class ControleVensterTest : public ::testing::Test {
protected:
    ControleVensterTest() {
        actieveDatabase.store(&boom.db);
        a = boom.persoon("Piet", "Jansen");
        b = boom.persoon("Jan", "Jansen");
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { bezocht.push_back(id); };
        ISamenvattingBijMuis::installeer(&samenvatting);
        nsSamenvattingOnderMuis::cursorBron = [this] { return plek; };
        nsToetsstatus::zetBron([this] { return toetsen; });
        venster = new TFrmControle;
        // The fixture deletes the window itself. If closing did so as well, the test that closes
        // it would leave venster pointing to a deleted object.
        venster->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~ControleVensterTest() override {
        // The window goes before the hooks and the database pointer are cleared, so its destructor
        // still finds them. The tree is a member and outlives this whole body.
        delete venster;
        nsGenealogieHaken::gaNaarPersoon = {};
        nsGenealogieHaken::toonInternRapport = {};
        nsGenealogieHaken::huidigePersoon = {};
        nsGenealogieHaken::vernieuwHoofdvenster = {};
        ISamenvattingBijMuis::installeer(nullptr);
        nsSamenvattingOnderMuis::cursorBron = nullptr;
        nsToetsstatus::zetBron(nullptr);
        actieveDatabase.store(nullptr);
    }
    void toets(int key) {
        // Sends a key release alone, and sendEvent handles it before returning. The current row
        // does not move with it, so a test sets the row with kiesRij first.
        QKeyEvent uit(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(venster->List, &uit);
    }
    void kiesRij(int rij) { venster->List->setCurrentIndex(venster->List->model()->index(rij, 0)); }
    // The pointer on line `regel` (0 the first) of a row of the shown window.
    void wijs(int rij, int regel) {
        const int boven = venster->List->rowViewportPosition(rij);
        plek = venster->List->viewport()->mapToGlobal(QPoint(20, boven + regel * 18 + 5));
    }
    void toon(std::vector<ClsControleMelding> lijst) {
        venster->zetMeldingen(std::move(lijst));
        venster->show();
        // Row positions used by wijs are reliable after the window has been shown and laid out.
        QApplication::processEvents();
    }
    // A possible duplicate of a and b, and a single finding of a.
    void paarEnEnkel() {
        toon({{a, b, 0, "Piet\r\nJan\r\nPersonen mogelijk gelijk.\r\n"}, {a, 0, 0, "Piet\r\nGeen geslacht.\r\n"}});
    }

    ClsTestStamboom boom;
    quint32 a = 0, b = 0;
    std::vector<quint32> bezocht;
    ClsGescripteSamenvatting samenvatting;
    QPoint plek{-1000, -1000};
    nsToetsstatus::Toetsen toetsen;
    TFrmControle *venster = nullptr;
};

TEST_F(ControleVensterTest, RijenAlsHtmlMetHoogtePerRegel) {
    paarEnEnkel();
    const ClsControleMelding paar{a, b, 0, "Piet\r\nJan\r\nPersonen mogelijk gelijk.\r\n"};
    EXPECT_EQ(venster->List->cel(0, 0), nsControleLijst::rijHtml(paar));
    EXPECT_TRUE(venster->List->cel(0, 0).startsWith("<b>Piet</b><br /><b>Jan</b>"));
    // The texts have three and two lines, each with a closing line break, and the rows are 4 and 3
    // lines high.
    EXPECT_EQ(venster->List->rijhoogte(0), 4 * 18);
    EXPECT_EQ(venster->List->rijhoogte(1), 3 * 18);
    EXPECT_EQ(venster->StatusPaneel0->text(), "2");
}

TEST_F(ControleVensterTest, DubbelklikOpElkeRegelVanEenPaar) {
    nsProgrammaSettings::Summary::ScreenLeft = 31;
    nsProgrammaSettings::Summary::ScreenTop = 32;
    paarEnEnkel();
    wijs(0, 0);
    venster->ListClickCell();
    ASSERT_EQ(samenvatting.vergelijkingen.size(), 1u);
    // A double-click on the first line goes to A and puts the other person, B, in the comparison.
    // On the second line the roles are swapped. gekozenPersoon keeps which of the two was chosen,
    // 0 or 1.
    EXPECT_EQ(samenvatting.vergelijkingen[0].persoon, b);
    EXPECT_EQ(samenvatting.vergelijkingen[0].plek, QPoint(31, 32));
    EXPECT_EQ(samenvatting.vergelijkingen[0].titel, QString("Andere persoon: Jan Jansen (%1)").arg(b));
    EXPECT_EQ(venster->meldingen()[0].gekozenPersoon, 0);
    wijs(0, 1);
    venster->ListClickCell();
    EXPECT_EQ(samenvatting.vergelijkingen.back().persoon, a);
    EXPECT_EQ(venster->meldingen()[0].gekozenPersoon, 1);
    // A single finding: its person from any line, no comparison.
    wijs(1, 1);
    venster->ListClickCell();
    EXPECT_EQ(bezocht, (std::vector<quint32>{a, b, a}));
    // Still two, both from the pair: the single finding went to its person without adding a
    // comparison.
    EXPECT_EQ(samenvatting.vergelijkingen.size(), 2u);
    // Outside the rows: nothing.
    plek = venster->List->viewport()->mapToGlobal(QPoint(20, 400));
    venster->ListClickCell();
    EXPECT_EQ(bezocht.size(), 3u);
}

// The main window comes forward with the person of a double-clicked finding, and the findings come
// back in front of it; the arrow keys move the main window along without bringing it forward.
TEST_F(ControleVensterTest, DeBevindingenBlijvenVoorHetHoofdvenster) {
    QWidget hoofdvenster;
    hoofdvenster.resize(300, 200);
    hoofdvenster.show();
    std::vector<bool> naarVoren;
    nsGenealogieHaken::gaNaarPersoon = [&](quint32 id, bool voren) {
        bezocht.push_back(id);
        naarVoren.push_back(voren);
        // Imitates the main window, which takes the focus when asked to come forward. This gives
        // the findings window something to win back.
        if (voren) {
            hoofdvenster.raise();
            hoofdvenster.activateWindow();
        }
    };
    paarEnEnkel();
    wijs(1, 0);
    venster->ListClickCell();
    // Activation is reported by the window system some time later, so the test waits for the value
    // instead of reading it once. The cast gives both sides the same type.
    EXPECT_EQ(nsWachten::totGelijk([] { return QApplication::activeWindow(); }, static_cast<QWidget *>(venster)),
              venster);
    kiesRij(1);
    toets(Qt::Key_Up);
    EXPECT_EQ(naarVoren, (std::vector<bool>{true, false}));
    EXPECT_EQ(bezocht, (std::vector<quint32>{a, a}));
}

TEST_F(ControleVensterTest, PijltjesVolgenDeRijPaginatoetsenNiet) {
    toon({{a, 0, 0, "Piet\r\nRegel"}, {b, a, 1, "Jan\r\nPiet\r\nPersonen mogelijk gelijk."}});
    kiesRij(1);
    toets(Qt::Key_PageDown);
    // The release of a page key leaves the main window where it is, even with a row current.
    EXPECT_TRUE(bezocht.empty());
    toets(Qt::Key_Down);
    // Following a pair by key goes to its first person, here B, and sets gekozenPersoon to 0. The
    // pointer plays no part, unlike with a double-click.
    EXPECT_EQ(bezocht, std::vector<quint32>{b});
    EXPECT_EQ(venster->meldingen()[1].gekozenPersoon, 0);
    kiesRij(0);
    toets(Qt::Key_Up);
    EXPECT_EQ(bezocht, (std::vector<quint32>{b, a}));
}

TEST_F(ControleVensterTest, HetOverzichtAlleenMetEenRapportvenster) {
    venster->zetMeldingen({{a, 0, 0, "Piet\r\nRegel"}});
    EXPECT_FALSE(venster->ButInstelling->isEnabled());
    QString titel, body;
    qint32 soort = 0;
    nsGenealogieHaken::toonInternRapport = [&](const QString &t, qint32 s, const QString &b) {
        titel = t;
        soort = s;
        body = b;
    };
    // The findings are set again now that the hook is in place, and this time the button is
    // enabled.
    venster->zetMeldingen({{a, 0, 0, "Piet\r\nRegel"}, {b, 0, 0, "Jan\r\nAnders"}});
    ASSERT_TRUE(venster->ButInstelling->isEnabled());
    venster->List->selectRow(1);
    venster->ButInstelling->click();
    EXPECT_EQ(titel, "Controlelijst");
    EXPECT_EQ(soort, 22);
    EXPECT_TRUE(body.contains("Regel<br />") && body.contains("Anders<br />")); // one row selected: all
}

TEST_F(ControleVensterTest, UitsluitenVanDePersoonOnderDeMuis) {
    std::vector<int> vernieuwd;
    nsGenealogieHaken::huidigePersoon = [this] { return b; };
    nsGenealogieHaken::vernieuwHoofdvenster = [&] { vernieuwd.push_back(1); };
    paarEnEnkel();
    wijs(1, 0);
    // Opening the menu looks up the person under the pointer and decides whether the item is
    // enabled. It therefore has to run again after every move of the pointer.
    venster->popActiePopup();
    EXPECT_TRUE(venster->mitUitsluiten->isEnabled());
    venster->mitUitsluiten->trigger();
    EXPECT_TRUE(boom.opgeslagen(a).heeftVlag(ePersoonVlag::UitsluitenControle));
    EXPECT_TRUE(vernieuwd.empty()); // a is not the main window's person
    venster->popActiePopup();
    // A now carries the flag in the database, so there is nothing left to exclude for the same
    // row.
    EXPECT_FALSE(venster->mitUitsluiten->isEnabled());
    wijs(0, 1);
    venster->popActiePopup();
    EXPECT_TRUE(venster->mitUitsluiten->isEnabled());
    venster->mitUitsluiten->trigger();
    EXPECT_TRUE(boom.opgeslagen(b).heeftVlag(ePersoonVlag::UitsluitenControle));
    // B is the person the main window shows, so this exclusion refreshes it, once. The one for A
    // did not.
    EXPECT_EQ(vernieuwd.size(), 1u);
}

TEST_F(ControleVensterTest, CtrlToontDeKoppersoonVanDeRegel) {
    paarEnEnkel();
    toetsen.ctrl = true;
    wijs(0, 0);
    venster->IdleHandler();
    wijs(0, 1);
    venster->IdleHandler();
    // The pointer stayed in the same row, but the other text line names the other person, so a
    // second summary follows.
    EXPECT_EQ(samenvatting.getoond, (std::vector<quint32>{a, b}));
    // A lower line names nobody: hidden.
    wijs(0, 2);
    venster->IdleHandler();
    EXPECT_FALSE(samenvatting.zichtbaar);
    toetsen.shift = true;
    wijs(1, 0);
    venster->IdleHandler();
    EXPECT_EQ(samenvatting.apart, std::vector<quint32>{a});
    toetsen = {};
    venster->IdleHandler();
    // The state of the Ctrl press is cleared by the handler itself, so it takes one call after the
    // keys are released.
    EXPECT_EQ(venster->muisCtrl, 0);
}

TEST_F(ControleVensterTest, PlaatsStandaardformaatEnHulp) {
    namespace Check = nsProgrammaSettings::Check;
    // The window already exists at this point. Its place is read when it is shown, which is why
    // these values still count.
    Check::ScreenLeft = 40;
    Check::ScreenTop = 50;
    Check::ScreenWidth = 300;
    Check::ScreenHeight = 100;
    toon({{a, 0, 0, "Piet\r\nRegel"}});
    EXPECT_EQ(venster->size(), QSize(300, 150)); // at least 150 high
    EXPECT_EQ(venster->windowTitle(), "Controle");
    EXPECT_EQ(ClsKwendelHelp::helpContext(venster), 11513200);
    venster->zetStandaardformaat();
    EXPECT_EQ(venster->size(), QSize(600, 600));
    venster->close();
    // Closing writes the current size back, so the standard size replaces the 300 from above.
    EXPECT_EQ(Check::ScreenWidth, 600);
    EXPECT_EQ(Check::ScreenHeight, 600);
    // These settings are global and the fixture leaves them alone, so without this the next test
    // would open its window at this place and size.
    Check::ScreenLeft = Check::ScreenTop = Check::ScreenWidth = Check::ScreenHeight = 0;
}
