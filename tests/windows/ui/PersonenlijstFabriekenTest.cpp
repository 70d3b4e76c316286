// The person list frame embedded where lower windows ask for it: the relation dialog's list (shows
// the tree, follows the typing, a click selects, "Kies uit lijst" and a double click take the
// person) and the relationship window's two lists (computing follows a selection).
#include "windows/PersonenlijstFixture.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "genealogy/kinship/ui/TFrmVerwantschap.h"
#include "genealogy/kinship/ui/nsVerwantschapVenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "windows/ui/ClsKoppelPersonenlijst.h"
#include "windows/ui/ClsVerwantschapPersonenlijst.h"
#include "windows/ui/TFrmKoppelen.h"
#include "windows/ui/nsPersonenlijstFabrieken.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

namespace {

namespace PL = nsProgrammaSettings::PersonsList;

// Adds the list factories to the person list fixture, so that the relation dialog and the
// relationship window get their embedded lists when they are built. A test must create its persons
// and sort the list before it opens either window.
class PersonenlijstFabrieken : public PersonenlijstFixture {
protected:
    void SetUp() override {
        PersonenlijstFixture::SetUp();
        nsInstellingen::PreferencesMain::FontSize = 10;
        // A hook that does nothing, so going to a person from a list has somewhere to end without
        // a main window.
        nsGenealogieHaken::gaNaarPersoon = [](quint32, bool) {};
        nsPersonenlijstFabrieken::installeer();
    }
    void TearDown() override {
        // The relationship window is removed while the factories and the database are still in
        // place, and the base fixture is taken down last. Deleting a null pointer does nothing, so
        // tests that never open the window pass here too.
        delete nsVerwantschapVenster::venster();
        nsKwendel::openVensters.leeg();
        nsPersonenlijstFabrieken::verwijder();
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        PersonenlijstFixture::TearDown();
    }
    quint32 persoon(const QString &voornaam, const QString &achternaam, quint8 geslacht) {
        return boom.persoon(ClsTestStamboom::Naam{voornaam, achternaam, {}, {}},
                            [&](ClsPersoonRecord &r) { r.geslacht = geslacht; });
    }
    void kind(quint32 k, quint32 vader, quint32 moeder) {
        // Writes every parent link from both sides: role 3 on the parent's record and role 2 on
        // the child's. One call therefore makes four records, two for each parent.
        for (const quint32 o : {vader, moeder})
            for (auto [a, b, rol] : {std::tuple{o, k, 3}, std::tuple{k, o, 2}}) {
                ClsKoppelingRecord r;
                r.persoon = a;
                r.anderePersoon = b;
                r.KoppelingRol = qint16(rol);
                boom.koppeling(r);
            }
    }
    // Translates a column id to its place in the current column order, so the tests do not depend
    // on that order. An id that is not in it gives the number of columns, one past the last.
    static int positieVan(qint32 kolomId) {
        return int(std::find(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), kolomId) - PL::ColumnOrder.begin());
    }
    // A mouse press and release on a data row (1 = the first) of a list's grid.
    static void klik(TCmpPersonenlijst &lijst, int rij, QEvent::Type soort = QEvent::MouseButtonPress) {
        const QModelIndex index = lijst.Grid->model()->index(rij - 1, positieVan(2));
        // Scrolled into view first, because the centre of a row outside the viewport would be no
        // place to click.
        lijst.Grid->scrollTo(index);
        const QPoint punt = lijst.Grid->visualRect(index).center();
        const QPoint scherm = lijst.Grid->viewport()->mapToGlobal(punt);
        for (const QEvent::Type t : soort == QEvent::MouseButtonPress
                                        ? std::vector{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}
                                        : std::vector{soort}) {
            // At the release no button is held any more, so the button state is empty while the
            // button that caused the event is still the left one.
            QMouseEvent e(t, punt, scherm, Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(lijst.Grid->viewport(), &e);
        }
    }
    // The grid row that shows the person.
    int rijVan(quint32 id) { return boom.db.positieInPersonenlijst(boom.db.geefPersoon(id)) + 1; }

    ClsGescripteVraagDialoog vragen;
};

ClsPersoonNieuw koppelVerzoek() {
    ClsPersoonNieuw v;
    v.rol = 1;
    v.soort = 5;
    return v;
}

// Shows the dialog modally, runs `doe` while it is up and closes it with "Annuleer".
void terwijlGetoond(TFrmKoppelen &dialoog, const std::function<void()> &doe) {
    // Queued before ShowModal, which blocks, and run from the dialog's own event loop. Capturing
    // by reference works because this function does not return before the dialog has closed. A
    // failed ASSERT inside `doe` leaves just that lambda, so the cancel click still follows and
    // the test does not hang.
    QTimer::singleShot(0, &dialoog, [&] {
        doe();
        dialoog.CancelBtn->click();
    });
    dialoog.ShowModal();
}

} // namespace

TEST_F(PersonenlijstFabrieken, RelatiedialoogToontDeBoomEnKiestUitDeLijst) {
    const quint32 jan = persoon("Jan", "Bakker", 1), piet = persoon("Piet", "Visser", 1);
    persoon("Anna", "Mulder", 0);
    boom.db.sorteerPersonenlijst();
    TFrmKoppelen dialoog(nullptr);
    // The dialog is not given a list here; finding one among its children shows that the installed
    // factory supplied it.
    auto *lijst = dialoog.findChild<ClsKoppelPersonenlijst *>();
    ASSERT_NE(lijst, nullptr);
    dialoog.stelIn(koppelVerzoek());
    terwijlGetoond(dialoog, [&] {
        EXPECT_TRUE(lijst->isVisible());
        EXPECT_TRUE(lijst->Grid->isVisible());
        EXPECT_FALSE(lijst->PnlTop->isVisible());
        EXPECT_TRUE(dialoog.ButKiesUItLijst->isVisible());
        ASSERT_EQ(lijst->Grid->model()->rowCount(), 3);
        for (int rij = 1; rij <= 3; ++rij)
            EXPECT_TRUE(lijst->Grid->cel(positieVan(1), rij - 1)
                            .contains(boom.db.achternamen.geefTekst(boom.db.personenlijst[quint32(rij - 1)]->record.achternaam)));

        // Typing a surname moves the list to it.
        dialoog.EdtNaam->setText("Visser");
        // setText produces no key events, so the release of the last letter is sent by hand to
        // make the list follow the typing.
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_R, Qt::NoModifier, "r");
        QApplication::sendEvent(dialoog.EdtNaam, &los);
        EXPECT_EQ(lijst->persoonInHuidigeRij(), piet);

        // A click selects; "Kies uit lijst" takes that person and locks the entries.
        klik(*lijst, rijVan(jan));
        EXPECT_EQ(lijst->persoonInHuidigeRij(), jan);
        EXPECT_TRUE(lijst->isGeselecteerd(rijVan(jan)));
        dialoog.ButKiesUItLijst->click();
        EXPECT_EQ(dialoog.koppeling.persoon.recordId(), jan);
        EXPECT_EQ(dialoog.EdtVoornaam->text(), "Jan");
        EXPECT_EQ(dialoog.invoerModus, 0);
        EXPECT_FALSE(dialoog.EdtNaam->isEnabled());

        // A double click takes the person at once.
        dialoog.ButWisInvoer->click();
        klik(*lijst, rijVan(piet));
        // A double click comes after an ordinary click, so klik() is called twice: press and
        // release, then the double click event.
        klik(*lijst, rijVan(piet), QEvent::MouseButtonDblClick);
        EXPECT_EQ(dialoog.koppeling.persoon.recordId(), piet);
        EXPECT_EQ(dialoog.invoerModus, 0);
    });
}

// Adam and Bart share both parents. Each parent gives a line of two steps, one half times one half
// or 25%, and the two lines together make the 50% in the label.
TEST_F(PersonenlijstFabrieken, VerwantschapsvensterRekentMetDeGekozenPersonen) {
    // With automatic calculation on, selecting a person is enough to compute; the test presses no
    // button for it.
    nsProgrammaSettings::Relationship::AutomaticCalculation = true;
    nsEigenschappen::maxGeneratiesVerwantschap = 3;
    const quint32 f = persoon("Frans", "Jansen", 1), m = persoon("Maria", "Smit", 0);
    const quint32 a = persoon("Adam", "Jansen", 1), b = persoon("Bart", "Jansen", 1);
    const quint32 x = persoon("Xander", "Vos", 1);
    kind(a, f, m);
    kind(b, f, m);
    boom.db.sorteerPersonenlijst();

    TFrmVerwantschap *v = nsVerwantschapVenster::open(nullptr, a, b);
    ASSERT_NE(v, nullptr);
    QApplication::processEvents();
    auto *links = dynamic_cast<ClsVerwantschapPersonenlijst *>(v->lijstProband);
    auto *rechts = dynamic_cast<ClsVerwantschapPersonenlijst *>(v->lijstVerwant);
    ASSERT_TRUE(links && rechts);
    // Each side must have a list of its own, or a choice on the right would also change the person
    // on the left.
    EXPECT_NE(links, rechts);
    EXPECT_TRUE(v->isAncestorOf(links) && v->isAncestorOf(rechts));
    EXPECT_FALSE(links->ControlBar1->isVisible());
    EXPECT_EQ(rechts->Grid->model()->rowCount(), 5);
    EXPECT_EQ(links->gekozenPersoon(), a);
    EXPECT_EQ(rechts->gekozenPersoon(), b);
    EXPECT_EQ(v->overzicht.probandId, a);
    EXPECT_EQ(v->overzicht.verwantId, b);
    EXPECT_EQ(v->lblVerwantschap->text(), "Verwantschap (2 lijnen) consanguïniteit: 50%");

    // A click in the right list computes again for the person chosen there.
    klik(*rechts, rijVan(x));
    EXPECT_EQ(rechts->gekozenPersoon(), x);
    EXPECT_EQ(v->overzicht.verwantId, x);
    EXPECT_EQ(v->lblVerwantschap->text(), "");
    klik(*rechts, rijVan(b));
    EXPECT_EQ(v->overzicht.verwantId, b);
    EXPECT_EQ(v->lblVerwantschap->text(), "Verwantschap (2 lijnen) consanguïniteit: 50%");

    // The window's own idle run hands a pointer over a list to that list's hover.
    EXPECT_TRUE(links->isOverRaster(links->Grid->mapToGlobal(QPoint(5, 5))));
    EXPECT_FALSE(links->isOverRaster(rechts->Grid->mapToGlobal(QPoint(5, 5))));
}
