// The person-list window offscreen: first opening, the minimum size, the default layout, the
// tree's active flag, reuse through the open windows, and the keys of another list.
#include "windows/PersonenlijstFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "windows/ui/TFrmPersonenlijst.h"

#include "genealogy/ui/ISamenvattingBijMuis.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/nsIdle.h"
#include "platform/ui/nsToetsstatus.h"
#include "support/ClsGescripteSamenvatting.h"

#include <QHeaderView>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

namespace PL = nsProgrammaSettings::PersonsList;
using namespace nsPersonenlijstKolommen;

// The window takes its place and size from the static PL settings, so each test starts by giving
// them known values. SetUp also fills the tree and puts a recorder in the go-to-person hook. Tests
// open the window through open(), which leaves a guarded pointer behind for TearDown.
class PersonenlijstVenster : public PersonenlijstFixture {
protected:
    void SetUp() override {
        PersonenlijstFixture::SetUp();
        // These are set before a window exists, because the first opening reads them: the tests
        // expect it at (20, 20) with a size of 600 by 600.
        PL::ScreenTop = PL::ScreenLeft = 20;
        PL::ScreenHeight = PL::ScreenWidth = 600;
        // The names run from Voor0 Naam0 to Voor7 Naam7, so sorting keeps the order of creation
        // and ids[i] stands at list position i. The key test relies on this when it expects Down
        // to go from ids[2] to ids[3].
        for (int i = 0; i < 8; ++i)
            ids.push_back(boom.persoon(QStringLiteral("Voor%1").arg(i), QStringLiteral("Naam%1").arg(i)));
        // Sorting comes after the last person is added, so that the list the window shows holds
        // the eight of them in their final order.
        boom.db.sorteerPersonenlijst();
        // The lambda holds this, so TearDown has to clear the hook before the fixture goes.
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { naarPersoon.push_back(id); };
    }
    void TearDown() override {
        // Both are guarded pointers and become null when their widget is destroyed elsewhere, and
        // deleting null does nothing, so a test that opened no window needs no special case. The
        // windows go before the register is emptied and before the base class takes down what it
        // set up.
        delete venster.data();
        delete hoofd.data();
        nsKwendel::openVensters.leeg();
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        PersonenlijstFixture::TearDown();
    }
    // Goes through the static entry point, which hands back the existing window on a second call.
    // Storing the result again in venster is therefore harmless. Pending events are processed so
    // that the window is shown and laid out before a test reads its geometry.
    TFrmPersonenlijst *open(quint32 id) {
        auto *v = TFrmPersonenlijst::toonPersonenlijst(nullptr, boom.db.geefPersoon(id));
        venster = v;
        QApplication::processEvents();
        return v;
    }
    // The window is made active by hand and the events are processed at once, so that the
    // activation handlers have run when the caller checks the flag.
    static void activeer(QWidget *w) {
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }

    std::vector<quint32> ids;
    std::vector<quint32> naarPersoon;
    QPointer<TFrmPersonenlijst> venster;
    QPointer<QWidget> hoofd;
};

TEST_F(PersonenlijstVenster, EersteOpeningMetDeHuidigePersoon) {
    TFrmPersonenlijst *v = open(ids[5]);
    EXPECT_EQ(v->pos(), QPoint(20, 20));
    EXPECT_EQ(v->size(), QSize(600, 600));
    EXPECT_EQ(v->lijst->geselecteerdePersoon(), ids[5]);
    EXPECT_EQ(nsKwendel::openVensters.zoek(2), v);
    EXPECT_EQ(v->windowTitle(), "Personenlijst");
    // Opened again: the same window.
    EXPECT_EQ(open(ids[2]), v);
    EXPECT_EQ(v->lijst->geselecteerdePersoon(), ids[2]);
}

TEST_F(PersonenlijstVenster, TeKleinWordtVergroot) {
    // 90 lies below the minimum width and becomes 150, while the height of 400 is large enough and
    // stays. The two directions are thus limited separately.
    PL::ScreenWidth = 90;
    PL::ScreenHeight = 400;
    TFrmPersonenlijst *v = open(ids[0]);
    EXPECT_EQ(v->width(), 150);
    EXPECT_EQ(v->height(), 400);
}

TEST_F(PersonenlijstVenster, StandaardformaatHoudtDePersoon) {
    TFrmPersonenlijst *v = open(ids[3]);
    v->move(200, 150);
    v->resize(400, 300);
    // A non-zero width is stored first, so that the 0 expected below proves that the reset also
    // clears the column widths and not just the bounds.
    PL::ColumnVWidth[Code] = 90;
    v->zetStandaardformaat();
    EXPECT_EQ(v->pos(), QPoint(20, 20));
    EXPECT_EQ(v->size(), QSize(600, 600));
    EXPECT_EQ(PL::ColumnVWidth[Code], 0);
    EXPECT_EQ(v->lijst->geselecteerdePersoon(), ids[3]);
}

TEST_F(PersonenlijstVenster, ActiefVlagVolgtDeActivering) {
    // A second top-level window is needed to take the activation away from the person list. The
    // fixture holds it in hoofd, so it is freed even when an expectation fails.
    auto *hoofdvenster = new QWidget;
    hoofd = hoofdvenster;
    hoofdvenster->show();
    TFrmPersonenlijst *v = open(ids[0]);
    activeer(v);
    EXPECT_EQ(boom.db.personenlijstvensterActief, 1);
    activeer(hoofdvenster);
    EXPECT_EQ(boom.db.personenlijstvensterActief, 0);
    activeer(v);
    EXPECT_EQ(boom.db.personenlijstvensterActief, 1);
    // The window is active at this point, so closing it must bring the flag from 1 to 0 without
    // another window being activated.
    v->close();
    QApplication::processEvents();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(boom.db.personenlijstvensterActief, 0);
    EXPECT_EQ(nsKwendel::openVensters.zoek(2), v); // hidden, not freed
}

TEST_F(PersonenlijstVenster, HeropenenHoudtPlekEnBreedtes) {
    TFrmPersonenlijst *v = open(ids[0]);
    v->move(120, 90);
    v->resize(500, 420);
    // The grid counts columns by their place on screen, while ColumnVWidth is indexed by the
    // column itself. The search through ColumnOrder turns Voornaam into its place, so the test
    // holds for whatever order is set.
    const int positie = int(std::find(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), Voornaam) - PL::ColumnOrder.begin());
    v->lijst->Grid->setColumnWidth(positie, 111);
    v->close();
    QApplication::processEvents();
    // Closing writes the bounds and the column widths back to the settings, and the reopening
    // below must show the same values on the window.
    EXPECT_EQ(PL::ScreenLeft, 120);
    EXPECT_EQ(PL::ScreenWidth, 500);
    EXPECT_EQ(PL::ColumnVWidth[Voornaam], 111);
    open(ids[1]);
    EXPECT_EQ(v->pos(), QPoint(120, 90));
    EXPECT_EQ(v->size(), QSize(500, 420));
    EXPECT_EQ(v->lijst->Grid->columnWidth(positie), 111);
}

TEST_F(PersonenlijstVenster, ToetsenInEenAndereLijstVerplaatsenHetHoofdvenster) {
    TFrmPersonenlijst *v = open(ids[2]);
    // A second, separate list with its own selection. It starts on the same person as the window,
    // so a difference afterwards can come only from the keys sent to this list.
    TCmpPersonenlijst hoofdlijst(nullptr, false);
    hoofdlijst.zetMetSelectieMenu(true);
    hoofdlijst.show();
    hoofdlijst.vernieuwLijst(boom.db.geefPersoon(ids[2]), true);
    // A full keystroke is sent, press and release, as the list would get it from the keyboard.
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent op(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(hoofdlijst.Grid, &neer);
    QApplication::sendEvent(hoofdlijst.Grid, &op);
    // Stops here when nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(naarPersoon.empty());
    EXPECT_EQ(naarPersoon.back(), ids[3]);
    EXPECT_EQ(v->lijst->geselecteerdePersoon(), ids[2]);
}

// The window's own list has the hover of every person list: with Ctrl the person under the mouse,
// without it the hint over a header that cannot be searched, each on the idle run the window sets.
TEST_F(PersonenlijstVenster, DeLijstToontDeSamenvattingOnderDeMuisEnDeKophint) {
    ClsGescripteSamenvatting popup;
    ISamenvattingBijMuis::installeer(&popup);
    nsToetsstatus::Toetsen toetsen{false, true, false};
    // The source reads toetsen by reference, as the cursor source does with plek, so changing the
    // variables later is enough to move the mouse or release a key.
    nsToetsstatus::zetBron([&] { return toetsen; });
    QPoint plek;
    nsSamenvattingOnderMuis::cursorBron = [&] { return plek; };
    TFrmPersonenlijst *v = open(ids[0]);
    activeer(v);
    // Runs the installed idle routine once by hand instead of waiting for the event loop to become
    // idle. The assert leaves just this lambda when no routine is set, so the clean-up at the end
    // of the test still runs.
    const auto idle = [] {
        bool klaar = true;
        const nsIdle::ClsIdleRoutine routine = nsIdle::huidige();
        ASSERT_TRUE(routine.handler);
        routine.handler(klaar);
    };
    ClsHtmlGrid *raster = v->lijst->Grid;
    const int rij = 3; // grid row 3 shows list position 2
    // The model does not count the heading row: grid row 3 is model row 2, and the person expected
    // below is personenlijst[2].
    const QRect cel = raster->visualRect(raster->model()->index(rij - 1, 7));
    plek = raster->viewport()->mapToGlobal(cel.center());
    idle();
    EXPECT_EQ(popup.getoond, std::vector<quint32>{boom.db.personenlijst[rij - 1]->recordId()});
    EXPECT_TRUE(popup.zichtbaar);

    toetsen.ctrl = false;
    const QHeaderView *kop = raster->horizontalHeader();
    // Three pixels past the left edge of the first section, so the point falls inside that heading
    // even when the grid is scrolled sideways.
    plek = kop->mapToGlobal(QPoint(kop->sectionViewportPosition(0) + 3, 5)); // "Symbolen"
    idle();
    EXPECT_FALSE(popup.zichtbaar);
    EXPECT_EQ(raster->toolTip(), "Deze kolom is niet doorzoekbaar");

    // These sources and the popup refer to locals of this test, so they are taken out before the
    // locals go out of scope.
    nsSamenvattingOnderMuis::cursorBron = nullptr;
    nsToetsstatus::zetBron(nullptr);
    ISamenvattingBijMuis::installeer(nullptr);
}

} // namespace
