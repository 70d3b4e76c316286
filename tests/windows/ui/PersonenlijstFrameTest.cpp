// The person list frame offscreen: refill, empty tree, header sorting, layout, search edits, keys,
// Ctrl+click look-ups, Esc and deleting persons.
#include "windows/PersonenlijstFixture.h"

#include "database/ClsDatabase.h"
#include "database/nsDatabaseHaken.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/nsToetsstatus.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "support/Wachten.h"

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>

namespace {

namespace PL = nsProgrammaSettings::PersonsList;

// Each test builds its own frame on the fixture's tree and drives it with events sent by hand.
// Jumps of the main window are not carried out but collected in naarPersoon, so a test can check
// both the target and the number of jumps.
class PersonenlijstFrame : public PersonenlijstFixture {
protected:
    void SetUp() override {
        PersonenlijstFixture::SetUp();
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { naarPersoon.push_back(id); };
    }
    // The hooks are global and hold lambdas that capture the fixture or locals of a test body.
    // They are emptied here so that a later test cannot call into an object that is gone; the base
    // fixture is taken down last.
    void TearDown() override {
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        nsGenealogieHaken::huidigePersoon = nullptr;
        nsDatabaseHaken::zetVerwijderUitGeschiedenis(nullptr);
        nsGenealogieHaken::vernieuwHoofdvenster = nullptr;
        nsToetsstatus::zetBron({});
        nsShell::zetDiensten({});
        PersonenlijstFixture::TearDown();
    }
    // 60 persons: 20 surnames of three each; returns their ids in the order made.
    std::vector<quint32> vul() {
        // The ids follow the order of making, not the order of the sorted list, so ids[4] is not
        // the person at list index 4. Use positieInPersonenlijst to get from a person to a row.
        std::vector<quint32> ids;
        // Person 45 becomes "Voornaam3 Naam05", since 45 % 7 = 3 and 45 % 20 = 5. The number in
        // the surname is padded to two digits, so that sorting as text gives the same order as
        // sorting by number.
        for (int i = 0; i < 60; ++i)
            ids.push_back(boom.persoon(QStringLiteral("Voornaam%1").arg(i % 7), QStringLiteral("Naam%1").arg(i % 20, 2, 10, QLatin1Char('0'))));
        boom.db.sorteerPersonenlijst();
        return ids;
    }
    // The frame comes back shown but not yet filled; a test calls vernieuwLijst itself. The
    // pending events are handled first, so that positions and widths read afterwards belong to a
    // laid-out window.
    std::unique_ptr<TCmpPersonenlijst> maakFrame(bool kiesLijst = false) {
        auto frame = std::make_unique<TCmpPersonenlijst>(nullptr, kiesLijst);
        frame->resize(800, 600);
        frame->show();
        QApplication::processEvents();
        return frame;
    }
    ClsPersoon persoonOpRij(const TCmpPersonenlijst &frame, int rij) {
        (void)frame;
        // Row 0 is the header, so row 1 is list index 0. The row must be 1 or higher and the list
        // may not be empty: row 0 would turn into a huge unsigned index.
        return *boom.db.personenlijst[quint32(rij - 1)];
    }
    // Lets the delayed search run.
    static void wachtOpZoeken(TCmpPersonenlijst &frame) {
        // The search runs from the frame's Timer, so a test that types must wait until that timer
        // has stopped before it looks at the result. The events after it let the layout settle.
        nsWachten::tot([&] { return !frame.Timer->isActive(); });
        QApplication::processEvents();
    }
    // The grid position that shows the column.
    static int positieVan(qint32 kolomId) {
        // ColumnOrder maps a grid position to a column id and this is the way back: with an order
        // that starts 13, 18, 15, id 15 gives position 2. An id that is not in the table gives the
        // table's size, not -1.
        return int(std::find(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), kolomId) - PL::ColumnOrder.begin());
    }
    // The cell is scrolled into view first, because visualRect gives viewport coordinates and a
    // cell out of view would put the click outside it. The event goes to the viewport, where an
    // item view gets its mouse events, and is handled before sendEvent returns.
    static void dubbelklik(TCmpPersonenlijst &frame, int rij, qint32 kolomId) {
        const QModelIndex index = frame.Grid->model()->index(rij - 1, positieVan(kolomId));
        frame.Grid->scrollTo(index);
        const QPoint punt = frame.Grid->visualRect(index).center();
        QMouseEvent dubbel(QEvent::MouseButtonDblClick, punt, frame.Grid->viewport()->mapToGlobal(punt),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.Grid->viewport(), &dubbel);
    }
    // The event carries no modifiers. Tests that need Shift or Ctrl set them through
    // nsToetsstatus::zetBron, which is where the frame's key handling is made to see them.
    static void toets(QWidget *doel, QEvent::Type soort, int sleutel) {
        QKeyEvent gebeurtenis(soort, sleutel, Qt::NoModifier);
        QApplication::sendEvent(doel, &gebeurtenis);
    }

    // Ids passed to gaNaarPersoon, oldest first. An id of 0 is recorded too and stands for no
    // current person.
    std::vector<quint32> naarPersoon;
};

TEST_F(PersonenlijstFrame, VerversenSelecteertDePersoonBovenaan) {
    vul();
    auto frame = maakFrame();
    const ClsPersoon doel = *boom.db.personenlijst[12]; // far enough from the end to stand on top
    frame->vernieuwLijst(doel, true);
    // Positions count from 0 and grid rows from 1 under the header, so position 12 is row 13.
    const int rij = boom.db.positieInPersonenlijst(doel) + 1;
    EXPECT_EQ(frame->huidigeRij(), rij);
    EXPECT_EQ(frame->bovensteRij(), rij);
    EXPECT_TRUE(frame->isGeselecteerd(rij));
    EXPECT_EQ(frame->geselecteerdePersoon(), doel.recordId());
    // 60 persons plus the header row.
    EXPECT_EQ(frame->aantalRijen(), 61);
    EXPECT_EQ(frame->StatusBar->paneel(0), "Personen: 60");
    EXPECT_EQ(frame->StatusBar->paneel(2), "Selectie: 1");
    // Cells are drawn from the list; the header carries the sort marks.
    EXPECT_TRUE(frame->Grid->cel(7, rij - 1).contains(boom.db.achternamen.geefTekst(doel.record.achternaam)));
    EXPECT_EQ(frame->Grid->model()->headerData(7, Qt::Horizontal).toString(), "<b>Achternaam (1)</b>");
    // The header is a fifth taller than a row, cut off to whole pixels: a row of 21 gives 25.
    EXPECT_EQ(frame->Kop->height(), int(frame->Grid->verticalHeader()->defaultSectionSize() * 1.2));
}

TEST_F(PersonenlijstFrame, LegeBoomGeeftEenLegeRij) {
    auto frame = maakFrame();
    frame->vernieuwLijst(ClsPersoon(), true);
    // The header row plus one blank row, which remains when there is no person to show. Selecting
    // that row yields id 0.
    EXPECT_EQ(frame->aantalRijen(), 2);
    EXPECT_EQ(frame->Grid->cel(7, 0), QString());
    EXPECT_EQ(frame->StatusBar->paneel(0), "Personen: 0");
    EXPECT_EQ(frame->geselecteerdePersoon(), 0u);
    // Keys and a header click on the blank row look nothing up.
    toets(frame->Grid, QEvent::KeyPress, Qt::Key_Return);
    frame->sorteerOpKolom(8);
    EXPECT_TRUE(naarPersoon.empty());
    EXPECT_EQ(frame->StatusBar->paneel(3), QString());
}

TEST_F(PersonenlijstFrame, KopKlikHoudtDePersoonOpZijnAfstand) {
    const auto ids = vul();
    auto frame = maakFrame();
    frame->vernieuwLijst(boom.db.geefPersoon(ids[10]), true);
    // The current row is put four rows below the top. Person ids[10] is called Naam10, with the 30
    // persons of Naam00 to Naam09 before it, so there is room enough above.
    frame->zetBovensteRij(frame->huidigeRij() - 4);
    const quint32 gekozen = frame->geselecteerdePersoon();
    frame->sorteerOpKolom(8); // position 8 shows the first names
    // ColumnSort keeps column ids plus one, so that 0 can mean no further sort key. The first
    // names have id 2 and are stored as 3; the 0 after it shows that the click left a single key.
    EXPECT_EQ(PL::ColumnSort[0], 3);
    EXPECT_EQ(PL::ColumnSort[1], 0);
    EXPECT_EQ(frame->geselecteerdePersoon(), gekozen);
    EXPECT_EQ(frame->huidigeRij() - frame->bovensteRij(), 4);
    // The row must also agree with the newly sorted list, otherwise the frame could keep its
    // distance while showing somebody else.
    EXPECT_EQ(frame->huidigeRij(), boom.db.positieInPersonenlijst(boom.db.geefPersoon(gekozen)) + 1);

    ClsGescripteVraagDialoog dialoog;
    // With the lock on, a click on a sortable column gives a message. The lock goes off again
    // before the click on position 0, so the second message comes from the column itself.
    PL::LockSort = true;
    frame->sorteerOpKolom(7);
    PL::LockSort = false;
    frame->sorteerOpKolom(0); // "Symbolen" cannot be sorted
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "De sortering is vastgezet.");
    EXPECT_EQ(dialoog.getoond()[1].tekst, "Deze kolom kan niet gesorteerd worden.");
    // Both refusals left the sort on the first names as it was.
    EXPECT_EQ(PL::ColumnSort[0], 3);
}

TEST_F(PersonenlijstFrame, VerplaatsenEnVergrotenSorterenNiet) {
    vul();
    auto frame = maakFrame();
    auto ander = maakFrame();
    frame->vernieuwLijst(ClsPersoon(), true);
    ander->vernieuwLijst(ClsPersoon(), true);
    // The sort before any header action, to compare with after each release of the mouse.
    const auto sortering = PL::ColumnSort;
    const qint32 verplaatst = PL::ColumnOrder[7];
    frame->Kop->moveSection(7, 2);
    // A drag ends with a button release, and this one lies on the header like a click would. It
    // must be taken as the end of the move and not as a request to sort.
    emit frame->Kop->losgelaten(QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(PL::ColumnSort, sortering);
    EXPECT_EQ(PL::ColumnOrder[2], verplaatst);
    EXPECT_EQ(frame->Kop->visualIndex(2), 2); // grid positions stay; the order table moved
    // The other list shows the moved column at its new place too.
    EXPECT_EQ(ander->Grid->model()->headerData(2, Qt::Horizontal).toString(), "<b>Achternaam (1)</b>");
    // Widths are stored by column id and not by position, so the moved column takes its width
    // along to position 2.
    EXPECT_EQ(ander->Grid->columnWidth(2), PL::ColumnVWidth[size_t(verplaatst)]);

    // Here too the new width lands under the id of the column that stands at position 3. The
    // release that follows belongs to the resizing and must not sort.
    frame->Kop->resizeSection(3, 90);
    EXPECT_EQ(PL::ColumnVWidth[size_t(PL::ColumnOrder[3])], 90);
    emit frame->Kop->losgelaten(QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(PL::ColumnSort, sortering);
    // The next release sorts.
    emit frame->Kop->losgelaten(QPoint(frame->Kop->sectionViewportPosition(10) + 2, 5), Qt::LeftButton);
    // Only the one release after a move or resize is swallowed. This click lands two pixels inside
    // the section at position 10, and the sort becomes the id found there plus one.
    EXPECT_EQ(PL::ColumnSort[0], PL::ColumnOrder[10] + 1);
}

TEST_F(PersonenlijstFrame, ZoekveldenVerschijnenEnVerdwijnen) {
    vul();
    auto frame = maakFrame();
    frame->vernieuwLijst(ClsPersoon(), true);
    const auto &velden = frame->zoekveldenLijst();
    // An assert and not an expect, since the lines below index both edits.
    ASSERT_EQ(velden.size(), 2);
    EXPECT_TRUE(velden[0]->isVisible());
    EXPECT_FALSE(velden[1]->isVisible());
    // The edit is placed from the header section at position 7, 3 pixels to the right of its left
    // edge.
    EXPECT_EQ(velden[0]->x(), 3 + frame->Kop->sectionViewportPosition(7));
    velden[0]->setText("Naam05");
    wachtOpZoeken(*frame);
    EXPECT_TRUE(velden[1]->isVisible());
    EXPECT_EQ(boom.db.achternamen.geefTekst(persoonOpRij(*frame, frame->huidigeRij()).record.achternaam), "Naam05");
    EXPECT_EQ(frame->bovensteRij(), frame->huidigeRij());
    // Naam05 is given to persons 5, 25 and 45, hence three.
    EXPECT_EQ(frame->StatusBar->paneel(3), "Aantal met naam Naam05: 3");
    // Person 45 is Voornaam3 Naam05, so this pair exists in the tree.
    velden[1]->setText("Voornaam3");
    wachtOpZoeken(*frame);
    // The second edit depends on the first: when the first is emptied the second is hidden and
    // loses its text as well, so no invisible search text stays behind.
    velden[0]->clear();
    wachtOpZoeken(*frame);
    EXPECT_FALSE(velden[1]->isVisible());
    EXPECT_EQ(velden[1]->text(), QString());
}

TEST_F(PersonenlijstFrame, ZoekveldenNaOpnieuwMakenZoekenNiet) {
    vul();
    auto frame = maakFrame();
    frame->vernieuwLijst(ClsPersoon(), true);
    // Typing starts the delay. No events are waited for here, so the search is still pending when
    // the next line sorts.
    frame->zoekveldenLijst()[0]->setText("Naam07");
    frame->sorteerOpKolom(7); // re-creates the edits within the delay
    // The sort must have stopped the pending search, as it belonged to edits that were replaced.
    // The wait after it gives a search that still came through the time to show up in panel 3.
    EXPECT_FALSE(frame->Timer->isActive());
    wachtOpZoeken(*frame);
    EXPECT_EQ(frame->StatusBar->paneel(3), QString());
}

TEST_F(PersonenlijstFrame, PageDownInZoekveldBeweegtGridEnHoofdvenster) {
    vul();
    auto frame = maakFrame();
    frame->vernieuwLijst(ClsPersoon(), true);
    QLineEdit *veld = frame->zoekveldenLijst()[0];
    veld->setFocus();
    // Only the release is sent: that is enough to move the grid by a page, pass the focus to it
    // and report the new person once.
    toets(veld, QEvent::KeyRelease, Qt::Key_PageDown);
    // The size of a page depends on font and window height, so only a lower limit is checked.
    EXPECT_GT(frame->huidigeRij(), 5);
    ASSERT_EQ(naarPersoon.size(), 1u);
    EXPECT_EQ(naarPersoon[0], frame->geselecteerdePersoon());
    EXPECT_TRUE(frame->Grid->hasFocus() || QApplication::focusWidget() == frame->Grid);
    // Keys in the grid move the main window along.
    toets(frame->Grid, QEvent::KeyPress, Qt::Key_Down);
    toets(frame->Grid, QEvent::KeyRelease, Qt::Key_Down);
    ASSERT_EQ(naarPersoon.size(), 2u);
    EXPECT_EQ(naarPersoon[1], frame->geselecteerdePersoon());
}

TEST_F(PersonenlijstFrame, EenRijPerMuiswiel) {
    vul();
    auto frame = maakFrame();
    frame->vernieuwLijst(ClsPersoon(), true);
    const auto wiel = [&](int delta) {
        const QPointF punt(20, 20);
        QWheelEvent gebeurtenis(punt, frame->Grid->viewport()->mapToGlobal(punt), QPoint(), QPoint(0, delta),
                                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(frame->Grid->viewport(), &gebeurtenis);
    };
    // 120 is the delta of one wheel notch in Qt, negative towards the user. From row 1 two notches
    // down give top row 3, one up gives 2, and of the last two the first gives 1 and the second
    // has no effect.
    wiel(-120);
    wiel(-120);
    EXPECT_EQ(frame->bovensteRij(), 3);
    wiel(120);
    EXPECT_EQ(frame->bovensteRij(), 2);
    wiel(120);
    wiel(120);
    EXPECT_EQ(frame->bovensteRij(), 1);
}

TEST_F(PersonenlijstFrame, CtrlKlikOpentDeOpzoekpagina) {
    // The baptism place is the only place filled in, so the map address expected for column 5 can
    // come from nothing else.
    const quint32 doop = boom.persoon({"Jan", "Berg", "van"}, [&](ClsPersoonRecord &r) {
        r.doopPlaats = ClsTestStamboom::tekst(boom.db.plaatsen, "Ede");
    });
    auto frame = maakFrame();
    frame->vernieuwLijst(boom.db.geefPersoon(doop), true);
    QList<QUrl> geopend;
    nsShell::Diensten diensten;
    // Opened addresses are collected instead of passed to a browser; true reports success to the
    // caller.
    diensten.open = [&](const QUrl &doel) {
        geopend.append(doel);
        return true;
    };
    nsShell::zetDiensten(diensten);
    bool ctrl = false;
    // The source captures ctrl by reference, so the test can press and release the key by changing
    // the variable. The first member of Toetsen is Shift and the second Ctrl.
    nsToetsstatus::zetBron([&] { return nsToetsstatus::Toetsen{false, ctrl, false}; });
    // The grid's clicked signal is emitted directly. Row 0 is the only person in the tree, and the
    // column is looked up by id so that the cases do not depend on the layout.
    const auto klik = [&](qint32 kolomId) { emit frame->Grid->clicked(frame->Grid->model()->index(0, positieVan(kolomId))); };
    klik(1);
    EXPECT_TRUE(geopend.isEmpty()); // without Ctrl nothing opens
    ctrl = true;
    // An empty address means that a Ctrl+click in that column must open nothing.
    struct Geval {
        qint32 kolom;
        QString adres;
    };
    const Geval gevallen[] = {{0, achternaamAdres("Berg", "van")}, {1, achternaamAdres("Berg", "van")},
                              {2, voornaamAdres("Jan")},          {5, kaartAdres("Ede")},
                              {3, QString()},                     {8, QString()},
                              {14, QString()}};
    for (const Geval &g : gevallen) {
        // Emptied for each case, so an address left from the previous one cannot pass. If nothing
        // was opened, value(0) gives an empty URL and the comparison fails without reading past
        // the end.
        geopend.clear();
        klik(g.kolom);
        if (g.adres.isEmpty())
            EXPECT_TRUE(geopend.isEmpty()) << g.kolom;
        else
            EXPECT_EQ(geopend.value(0).toString(), QUrl(g.adres).toString()) << g.kolom;
    }
}

TEST_F(PersonenlijstFrame, EscWistSelectieEnPanelen) {
    vul();
    auto frame = maakFrame();
    frame->vernieuwLijst(boom.db.geefPersoon(20), true);
    // The group panel is filled by hand, so that finding it empty afterwards proves that Esc wiped
    // it.
    frame->StatusBar->zetPaneel(1, "Groep: 60");
    toets(frame->Grid, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(frame->StatusBar->paneel(1), QString());
    EXPECT_EQ(frame->StatusBar->paneel(2), "Selectie: 0");
    EXPECT_EQ(frame->huidigeRij(), 1);
}

TEST_F(PersonenlijstFrame, ShiftDeleteVerwijdertNaJa) {
    const auto ids = vul();
    auto frame = maakFrame();
    const quint32 huidig = ids[4];
    // The main window is made to stand on a person that is about to be deleted, which forces the
    // frame to send it elsewhere.
    nsGenealogieHaken::huidigePersoon = [&] { return huidig; };
    std::vector<quint32> uitGeschiedenis;
    nsDatabaseHaken::zetVerwijderUitGeschiedenis(
        [&](const ClsPersoon &persoon) { uitGeschiedenis.push_back(persoon.recordId()); });
    frame->vernieuwLijst(boom.db.geefPersoon(huidig), true);
    // The next row is added to the selection, so two persons go: 60 becomes 58, and with the
    // header 59 rows remain.
    frame->zetGeselecteerd(frame->huidigeRij() + 1, true);
    ASSERT_EQ(frame->aantalGeselecteerd(), 2);
    nsToetsstatus::zetBron([] { return nsToetsstatus::Toetsen{true, false, false}; });
    ClsGescripteVraagDialoog dialoog;
    // Answer 7 refuses: the question was shown once, with No as its default, and the list still
    // holds 60 persons. Answer 6 further on agrees.
    dialoog.voegAntwoordToe(7);
    toets(frame->Grid, QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_EQ(boom.db.personenlijst.aantal(), 60u);
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].standaardNee);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith("Bent u zeker"));

    dialoog.voegAntwoordToe(6);
    toets(frame->Grid, QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_EQ(boom.db.personenlijst.aantal(), 58u);
    EXPECT_EQ(boom.db.geefPersoon(huidig).recordId(), 0u);
    EXPECT_EQ(frame->aantalRijen(), 59);
    EXPECT_NE(std::find(uitGeschiedenis.begin(), uitGeschiedenis.end(), huidig), uitGeschiedenis.end());
    ASSERT_FALSE(naarPersoon.empty());
    // After the current person is gone, the main window goes to the first one left in the list.
    EXPECT_EQ(naarPersoon.back(), boom.db.personenlijst[0]->recordId());

    // All of them: one blank row, and no current person.
    frame->vernieuwLijst(ClsPersoon(), true);
    frame->Grid->selectAll();
    dialoog.voegAntwoordToe(6);
    toets(frame->Grid, QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_EQ(boom.db.personenlijst.aantal(), 0u);
    EXPECT_EQ(frame->aantalRijen(), 2);
    // With nobody left the jump is made with id 0.
    EXPECT_EQ(naarPersoon.back(), 0u);
}

TEST_F(PersonenlijstFrame, KiesLijstKiestBijEnterEnDubbelklik) {
    vul();
    auto frame = maakFrame(true);
    int gekozen = 0;
    // In a choosing list a choice ends in this callback, so counting its calls tells which input
    // chooses.
    frame->kiesUitLijst = [&] { ++gekozen; };
    frame->vernieuwLijst(boom.db.geefPersoon(3), true);
    toets(frame->Grid, QEvent::KeyPress, Qt::Key_Return);
    toets(frame->Grid, QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(gekozen, 0); // the grid's own keys do nothing in a choosing list
    // Return chooses from a search edit, while the same key in the grid did nothing. The double
    // click is the second way, and neither moves the main window.
    toets(frame->zoekveldenLijst()[0], QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(gekozen, 1);
    dubbelklik(*frame, frame->huidigeRij(), 2);
    EXPECT_EQ(gekozen, 2);
    EXPECT_TRUE(naarPersoon.empty());
}

TEST_F(PersonenlijstFrame, DubbelklikOpRelatieGaatNaarDePartner) {
    const quint32 jan = boom.persoon("Jan", "Aa");
    const quint32 els = boom.persoon("Els", "Zz");
    boom.relatie(jan, els);
    auto frame = maakFrame();
    frame->vernieuwLijst(boom.db.geefPersoon(jan), true);
    // Column 16 shows the relations. A double click there goes to the partner and selects that row
    // as well, which is why row 1 is made current again before the next double click.
    dubbelklik(*frame, 1, 16);
    ASSERT_EQ(naarPersoon.size(), 1u);
    EXPECT_EQ(naarPersoon[0], els);
    EXPECT_EQ(frame->geselecteerdePersoon(), els);
    frame->zetHuidigeRij(1);
    // In another column, here the first names, the double click goes to the person of the row
    // itself.
    dubbelklik(*frame, 1, 2);
    ASSERT_EQ(naarPersoon.size(), 2u);
    EXPECT_EQ(naarPersoon[1], jan);
}

// A row is as tall as the texts in view: two parents make two lines only while the "Ouders"
// column is in view, and rows scrolled into view get their height before they are drawn.
TEST_F(PersonenlijstFrame, EenRijVanEenRegelIsEenRegelHoog) {
    const quint32 vader = boom.persoon("Vader", "Zz");
    const quint32 moeder = boom.persoon("Moeder", "Zz");
    // Each child has two parents and so two lines in column 19. The parents are named Zz and sort
    // behind the Aa children, so the list starts with children only.
    for (int i = 0; i < 80; ++i) {
        const quint32 kind = boom.persoon(QStringLiteral("Kind%1").arg(i, 2, 10, QLatin1Char('0')), "Aa");
        boom.ouderEnKind(vader, kind);
        boom.ouderEnKind(moeder, kind);
    }
    boom.db.sorteerPersonenlijst();
    // If the column were hidden, two parents could not make a row taller and the checks below
    // would prove nothing.
    ASSERT_GT(PL::ColumnVWidth[19], 0);
    auto frame = maakFrame();
    frame->resize(500, 400);
    frame->vernieuwLijst(*boom.db.personenlijst[0], true);
    QApplication::processEvents();
    ClsHtmlGrid &grid = *frame->Grid;
    const int regel = grid.verticalHeader()->defaultSectionSize();
    // The heights of the rows in view, top to bottom.
    const auto inBeeld = [&] {
        // Pending events come first, because heights may still change after a scroll. Rows are
        // taken from the one at the top edge up to the last whose top is above the bottom edge, so
        // a half visible row counts too. With no row at the top, rowAt gives -1 and the result is
        // empty.
        QApplication::processEvents();
        std::vector<int> hoogtes;
        for (int r = grid.rowAt(0); r >= 0 && r < grid.aantalRijen() &&
                                    grid.rowViewportPosition(r) < grid.viewport()->height();
             ++r)
            hoogtes.push_back(grid.rowHeight(r));
        return hoogtes;
    };
    // The window was made narrow so that the left edge of the parents column falls beyond the
    // right edge of the view.
    ASSERT_GT(grid.columnViewportPosition(positieVan(19)), grid.viewport()->width());
    std::vector<int> hoogtes = inBeeld();
    ASSERT_GE(hoogtes.size(), 10u);
    EXPECT_EQ(std::count(hoogtes.begin(), hoogtes.end(), regel), qsizetype(hoogtes.size()));
    // Guards the measure itself: a default height that already had room for two lines would make
    // the comparisons with it meaningless.
    EXPECT_LT(regel, 2 * QFontMetrics(grid.font()).height());
    // Scrolls sideways only, as the index is in the row already at the top. The same rows must now
    // be two lines high.
    grid.scrollTo(grid.model()->index(grid.rowAt(0), positieVan(19)));
    hoogtes = inBeeld();
    EXPECT_EQ(hoogtes.front(), 2 * regel);
    EXPECT_EQ(std::count(hoogtes.begin(), hoogtes.end(), 2 * regel), qsizetype(hoogtes.size()));
    // The parents column goes out of view before the jump to the end, so the rows that come into
    // view there must be one line high, although most have two parents.
    grid.scrollTo(grid.model()->index(grid.rowAt(0), 0));
    grid.scrollToBottom();
    hoogtes = inBeeld();
    EXPECT_EQ(std::count(hoogtes.begin(), hoogtes.end(), regel), qsizetype(hoogtes.size()));
}

} // namespace
