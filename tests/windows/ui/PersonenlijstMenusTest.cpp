// The person list's menus offscreen: the selection menu, the column choice with its default layout,
// select all, the group commands through the groups interface, the read-only mode and the sort lock.
#include "windows/PersonenlijstFixture.h"

#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsInstellingen.h"
#include "storage/AlleenLezenModus.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/ui/TCmpPersonenlijst.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QProgressBar>
#include <QMenu>
#include <QToolButton>

namespace {

namespace PL = nsProgrammaSettings::PersonsList;
using namespace nsPersonenlijstKolommen;

// The groups side as the selection subsystem will give it: answers from the test, calls recorded.
class GescripteGroepen : public IGroepSelectie {
public:
    // Empty means that the user cancelled. A choice with group 0 means that the dialog was closed
    // without a group being made.
    std::optional<Keuze> antwoord;
    // Filled together with naamGetoond, one entry in each per question, so the same index in both
    // belongs to the same call.
    QStringList voorstellen;
    QList<bool> naamGetoond;
    QList<quint32> samengesteld, getoond;
    // Records the question before answering, so a cancelled dialog is counted as well.
    std::optional<Keuze> vraagGroepSelectie(QWidget *, const QString &voorstel, bool naamTonen) override {
        voorstellen << voorstel;
        naamGetoond << naamTonen;
        return antwoord;
    }
    void stelGroepSamen(ClsDatabase &, quint32 groepId) override { samengesteld << groepId; }
    void toonGroepenvenster(QWidget *, quint32 groepId) override { getoond << groepId; }
    void verversGroepenvenster() override {}
    void verversStatusbalk() override {}
};

// Six persons, Voor0 Naam0 to Voor5 Naam5. Their order of making is also their order by surname,
// so in that sort row r shows ids[r - 1].
class PersonenlijstMenus : public PersonenlijstFixture {
protected:
    void SetUp() override {
        PersonenlijstFixture::SetUp();
        for (int i = 0; i < 6; ++i)
            ids.push_back(boom.persoon(QStringLiteral("Voor%1").arg(i), QStringLiteral("Naam%1").arg(i)));
        boom.db.sorteerPersonenlijst();
    }
    void TearDown() override {
        // The installed object is a member of this fixture, so it must be taken out before the
        // fixture is destroyed. The read-only flag is global as well and would otherwise carry
        // over into the next test.
        IGroepSelectie::installeer(nullptr);
        alleenLezenModus = false;
        nsGenealogieHaken::verversHoofdvenster = nullptr;
        PersonenlijstFixture::TearDown();
    }
    // Unlike a bare frame, this one is already filled, with the first person selected. The menu
    // choice is set before the frame is shown.
    std::unique_ptr<TCmpPersonenlijst> maakFrame(bool metMenu = true, bool kiesLijst = false) {
        auto frame = std::make_unique<TCmpPersonenlijst>(nullptr, kiesLijst);
        frame->zetMetSelectieMenu(metMenu);
        frame->resize(900, 600);
        frame->show();
        frame->vernieuwLijst(boom.db.geefPersoon(ids[0]), true);
        QApplication::processEvents();
        return frame;
    }
    // A right click on data row `rij` (0: the header).
    static void rechtsklik(TCmpPersonenlijst &frame, int rij) {
        // The header and the cells are separate widgets, so the event goes to the viewport of the
        // one that was meant. The menu is hidden at once, but its actions stay and can be read
        // until the next right click.
        QWidget *doel = rij == 0 ? frame.Kop->viewport() : frame.Grid->viewport();
        const QPoint punt = rij == 0 ? QPoint(5, 5) : frame.Grid->visualRect(frame.Grid->model()->index(rij - 1, 1)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, punt, doel->mapToGlobal(punt));
        QApplication::sendEvent(doel, &e);
        frame.PopupMenu->hide();
    }
    // Separators become "-", so that one comparison covers texts, order and grouping.
    static QStringList teksten(const QMenu &menu) {
        QStringList uit;
        for (const QAction *a : menu.actions())
            uit << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return uit;
    }
    // Gives the first item whose text starts with `begin`, or null if there is none. Callers use
    // the result without a check, so the text must match and be long enough to tell the items
    // apart: "Geselecteerde personen" alone fits several.
    static QAction *item(const QMenu &menu, const QString &begin) {
        for (QAction *a : menu.actions())
            if (a->text().startsWith(begin))
                return a;
        return nullptr;
    }
    void selecteer(TCmpPersonenlijst &frame, std::initializer_list<int> rijen) {
        // zetGeselecteerd adds to what is selected, so the old selection, such as the row chosen
        // by maakFrame, is cleared first.
        frame.wisSelectie();
        for (const int r : rijen)
            frame.zetGeselecteerd(r, true);
    }
    // The name is written to the text table first, because the group record holds a reference to
    // it and not the text. The id is read from the record after voegGroepToe has run.
    quint32 maakGroep() {
        ClsGroepRecord g;
        g.soortwoord = 2;
        g.naam = boom.db.groepnamen.schrijfTekstrecord(QStringLiteral("Familie"), true);
        EXPECT_TRUE(boom.db.voegGroepToe(g));
        return g.id;
    }
    // Reads from the database each time, so the count shows what was really stored.
    size_t aantalCondities(quint32 groep) {
        std::vector<ClsConditieRecord> lijst;
        boom.db.leesCondities(groep, lijst);
        return lijst.size();
    }

    std::vector<quint32> ids;
    // Made for each test but installed only by those that call installeer; in the others the frame
    // has no groups side.
    GescripteGroepen groepen;
};

TEST_F(PersonenlijstMenus, SelectiemenuAlleenWaarHetHoort) {
    auto frame = maakFrame();
    rechtsklik(*frame, 2);
    // The whole menu is compared, including the separator at the end, so an added or moved item
    // shows up here.
    EXPECT_EQ(teksten(*frame->PopupMenu),
              (QStringList{"Selecteer alle personen", "-", "Geselecteerde personen toevoegen aan nieuwe groep...",
                           "Geselecteerde personen toevoegen aan bestaande groep...", "-",
                           "Overzicht van geselecteerde personen...",
                           "Geselecteerde personen verwijderen uit stamboom...", "-"}));
    // Without the groups side the group items stay off.
    EXPECT_FALSE(item(*frame->PopupMenu, "Geselecteerde personen toevoegen aan nieuwe")->isEnabled());
    EXPECT_FALSE(item(*frame->PopupMenu, "Geselecteerde personen toevoegen aan bestaande")->isEnabled());
    EXPECT_TRUE(item(*frame->PopupMenu, "Geselecteerde personen verwijderen")->isEnabled());

    // With the selection menu off, a right click in a choosing list leaves the popup without a
    // single action.
    auto relatiedialoog = maakFrame(false, true);
    rechtsklik(*relatiedialoog, 2);
    EXPECT_TRUE(relatiedialoog->PopupMenu->actions().isEmpty());
}

TEST_F(PersonenlijstMenus, AlleenLezenZetGroepEnVerwijderenUit) {
    IGroepSelectie::installeer(&groepen);
    // Gives the submenu of existing groups its one entry, "Familie", which is checked at the end.
    maakGroep();
    auto frame = maakFrame();
    rechtsklik(*frame, 1);
    EXPECT_TRUE(item(*frame->PopupMenu, "Geselecteerde personen toevoegen aan nieuwe")->isEnabled());
    EXPECT_TRUE(item(*frame->PopupMenu, "Geselecteerde personen toevoegen aan bestaande")->isEnabled());
    // The mode is switched while the frame exists. The items follow at the next opening, so the
    // right click has to be repeated before they are read.
    alleenLezenModus = true;
    rechtsklik(*frame, 1);
    for (const char *begin : {"Geselecteerde personen toevoegen aan nieuwe", "Geselecteerde personen toevoegen aan bestaande",
                              "Geselecteerde personen verwijderen"})
        EXPECT_FALSE(item(*frame->PopupMenu, QString::fromLatin1(begin))->isEnabled()) << begin;
    // The overview only reads the tree and therefore stays available.
    EXPECT_TRUE(item(*frame->PopupMenu, "Overzicht")->isEnabled());
    // The filter menu has its own items for the groups and sets their state here, so it is checked
    // apart from the right-click menu.
    frame->PopFilterPopup();
    EXPECT_FALSE(frame->MitGroepNieuw->isEnabled());
    EXPECT_FALSE(frame->MitSelectieUitbreiden->menuAction()->isEnabled());
    alleenLezenModus = false;
    // Leaving the read-only mode must bring the items back: the state is worked out anew at each
    // opening and not switched off for good.
    frame->PopFilterPopup();
    EXPECT_TRUE(frame->MitGroepNieuw->isEnabled());
    EXPECT_EQ(teksten(*frame->MitSelectieUitbreiden), QStringList{"Familie"});
}

TEST_F(PersonenlijstMenus, KolommenmenuEnKolomWisselen) {
    auto frame = maakFrame();
    rechtsklik(*frame, 0);
    const QList<QAction *> acties = frame->PopupMenu->actions();
    ASSERT_GE(acties.size(), 2);
    EXPECT_EQ(acties.last()->text(), "Standaardinstelling");
    // Each action carries a number as its data. For columns that is the column id, in the order of
    // ColumnOrder; the two items at the end have 21 and 22, which lie beyond the ids 0 to 20.
    EXPECT_EQ(acties.last()->data().toInt(), 22);
    EXPECT_EQ(acties[acties.size() - 2]->data().toInt(), 21);
    EXPECT_EQ(acties.first()->data().toInt(), PL::ColumnOrder[0]);
    // The surname column cannot be switched off, so its item is greyed.
    for (QAction *a : acties)
        if (a->data().toInt() == Achternaam)
            EXPECT_FALSE(a->isEnabled());

    const int positie = int(std::find(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), Geboren) - PL::ColumnOrder.begin());
    // A width unlike the usual one, stored in the settings by the next line. Only then can the
    // column get it back after being hidden.
    frame->Grid->setColumnWidth(positie, 97);
    frame->bewaarKolombreedtes();
    frame->MitKolomClick(Geboren);
    // A hidden column keeps its position and gets width 0, so positie remains valid for the rest
    // of the test.
    EXPECT_EQ(frame->Grid->columnWidth(positie), 0);
    // The check marks are set when the menu is built, so it is opened again before they are read.
    rechtsklik(*frame, 0);
    for (QAction *a : frame->PopupMenu->actions())
        if (a->data().toInt() == Geboren)
            EXPECT_FALSE(a->isChecked());
    frame->MitKolomClick(Geboren);
    EXPECT_EQ(frame->Grid->columnWidth(positie), 97);
}

TEST_F(PersonenlijstMenus, StandaardinstellingHoudtDePersoon) {
    auto frame = maakFrame();
    sorteerOp({Voornaam});
    frame->vernieuwLijst(boom.db.geefPersoon(ids[4]), true);
    // Three things are made to differ from the default before the reset: the sort, the width of a
    // column that is normally hidden, and the order of two columns.
    PL::ColumnVWidth[Code] = 80;
    std::swap(PL::ColumnOrder[0], PL::ColumnOrder[5]);
    // 22 is the number that the menu item "Standaardinstelling" carries.
    frame->MitKolomClick(22);
    // The id of the column at each position: position 0 shows column 13 and position 7 column 1.
    std::array<qint32, 21> volgorde = {13, 18, 15, 12, 11, 0, 17, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 14, 19, 20};
    EXPECT_TRUE(std::equal(volgorde.begin(), volgorde.end(), PL::ColumnOrder.begin()));
    EXPECT_EQ(PL::ColumnVWidth[Code], 0);
    // Sort keys are ids plus one, so 2 is column 1. The sort on first names is gone, yet the same
    // person must still be selected.
    EXPECT_EQ(PL::ColumnSort[0], 2);
    EXPECT_EQ(frame->geselecteerdePersoon(), ids[4]);
}

TEST_F(PersonenlijstMenus, AllesSelecterenInDePanelen) {
    auto frame = maakFrame();
    frame->MitSelectAllClick();
    // Six persons, without the header row: select all counts data rows only.
    EXPECT_EQ(frame->StatusBar->paneel(1), "Groep: 6");
    EXPECT_EQ(frame->StatusBar->paneel(2), "Selectie: 6");
    EXPECT_EQ(frame->aantalGeselecteerd(), 6);
}

TEST_F(PersonenlijstMenus, NieuweGroepUitDeSelectie) {
    IGroepSelectie::installeer(&groepen);
    int ververst = 0;
    // Counts the refreshes of the main window; each completed command should add one.
    nsGenealogieHaken::verversHoofdvenster = [&](bool, qint32, bool) { ++ververst; };
    auto frame = maakFrame();
    const quint32 g = maakGroep();
    // The scripted dialog hands back a group that already exists in the database, as if it had
    // just been made there.
    groepen.antwoord = IGroepSelectie::Keuze{g, {}};
    // Row 3 is list index 2. With one person selected, the proposed name is that person's
    // description.
    selecteer(*frame, {3});
    frame->MitSelectieNieuweGroepOptiesClick();
    ASSERT_EQ(groepen.voorstellen.size(), 1);
    EXPECT_EQ(groepen.voorstellen[0], maakPersoonOmschrijving(boom.db, *boom.db.personenlijst[2], false, false));
    EXPECT_TRUE(groepen.naamGetoond[0]);
    EXPECT_EQ(aantalCondities(g), 1u);

    // With more persons selected the proposal is a fixed text. The three are added to the one
    // condition already there: 1 + 3 = 4.
    selecteer(*frame, {1, 4, 6});
    frame->MitSelectieNieuweGroepOptiesClick();
    EXPECT_EQ(groepen.voorstellen[1], "Selectie personenlijst");
    EXPECT_EQ(aantalCondities(g), 4u);
    EXPECT_EQ(groepen.samengesteld, (QList<quint32>{g, g}));
    EXPECT_EQ(groepen.getoond, (QList<quint32>{g, g}));
    EXPECT_EQ(ververst, 2);

    // Cancel changes nothing; no group made still shows the groups window.
    groepen.antwoord.reset();
    // The empty answer is a cancel: no conditions, no window. The next answer has group 0, and
    // then the groups window does open, with 0, but still nothing is stored.
    frame->MitSelectieNieuweGroepOptiesClick();
    groepen.antwoord = IGroepSelectie::Keuze{0, {}};
    frame->MitSelectieNieuweGroepOptiesClick();
    EXPECT_EQ(aantalCondities(g), 4u);
    EXPECT_EQ(groepen.getoond, (QList<quint32>{g, g, 0}));
}

TEST_F(PersonenlijstMenus, BestaandeGroepUitHetMenu) {
    IGroepSelectie::installeer(&groepen);
    const quint32 g = maakGroep();
    auto frame = maakFrame();
    // The answer holds group 0 on purpose. The conditions must go to the group of the chosen menu
    // item, and the window shown for g proves that this one was used.
    groepen.antwoord = IGroepSelectie::Keuze{0, {}};
    selecteer(*frame, {2, 3, 5});
    // Fills the submenu with the groups in the database; without it there would be no action to
    // trigger.
    frame->PopFilterPopup();
    ASSERT_EQ(frame->MitSelectieUitbreiden->actions().size(), 1);
    frame->MitSelectieUitbreiden->actions()[0]->trigger();
    // An existing group has its name already, so the dialog does not show the name field.
    EXPECT_FALSE(groepen.naamGetoond[0]);
    EXPECT_EQ(aantalCondities(g), 3u);
    EXPECT_EQ(groepen.getoond, QList<quint32>{g});
}

TEST_F(PersonenlijstMenus, SorteerslotWisselt) {
    auto frame = maakFrame();
    frame->ButLock->click();
    EXPECT_TRUE(PL::LockSort);
    // The image and the hint both describe the new state: the hint says what the next click will
    // do.
    EXPECT_EQ(frame->ButLock->property("ImageIndex").toInt(), 3);
    EXPECT_EQ(frame->ButLock->toolTip(), "Sortering vrijgeven");
    frame->ButLock->click();
    EXPECT_FALSE(PL::LockSort);
    EXPECT_EQ(frame->ButLock->property("ImageIndex").toInt(), 2);
    EXPECT_EQ(frame->ButLock->toolTip(), "Sortering vastzetten");
    // Without an active database the button does nothing, so the lock stays off instead of
    // switching on a third time.
    actieveDatabase.store(nullptr);
    frame->ButLock->click();
    EXPECT_FALSE(PL::LockSort);
}

TEST_F(PersonenlijstMenus, OverzichtVanDeSelectieMetModaleVoortgang) {
    // The privacy filter is switched off so that it cannot affect the names in the report. The old
    // value is kept and put back below.
    const bool filter = std::exchange(nsInstellingen::PreferencesPrivacy::Active, false);
    QStringList paginas;
    // Takes the place of the preview and reads the report file during the call, while it is
    // certain to be there.
    ClsRapportIntern::toonVoorbeeld = [&](const QString &bestand) {
        QFile f(bestand);
        f.open(QIODevice::ReadOnly);
        paginas << QString::fromUtf8(f.readAll());
    };
    TFrmVoortgangsbalk voortgang;
    IVoortgang::installeer(&voortgang);
    Qt::WindowModality tijdens = Qt::NonModal;
    // Modality is sampled while the bar moves, since afterwards the window is non-modal again and
    // nothing of it would be seen.
    QObject::connect(voortgang.pbTotaal, &QProgressBar::valueChanged, [&] { tijdens = voortgang.windowModality(); });
    auto frame = maakFrame();
    selecteer(*frame, {2, 5});
    frame->ButLijst->click();
    // These globals are restored before the first assert, because a failing assert leaves the test
    // at once. The progress window is a local, so it may not stay installed beyond this function.
    IVoortgang::installeer(nullptr);
    ClsRapportIntern::toonVoorbeeld = nullptr;
    nsInstellingen::PreferencesPrivacy::Active = filter;
    ASSERT_EQ(paginas.size(), 1);
    // One header row plus the two selected persons. Rows 2 and 5 are Voor1 and Voor4.
    EXPECT_EQ(paginas[0].count(QStringLiteral("<tr>")), 3);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("<td>Voor1</td>")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("<td>Voor4</td>")));
    EXPECT_EQ(tijdens, Qt::ApplicationModal);
    EXPECT_EQ(voortgang.windowModality(), Qt::NonModal);
    EXPECT_EQ(voortgang.pbTotaal->value(), 6);
}

} // namespace
