// The text-table maintenance window driven through its controls on a small tree.
#include "windows/ui/TFrmOnderhoud.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "foundation/Shellfuncties.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/ui/nsToetsstatus.h"
#include "support/ClsGescripteSamenvatting.h"
#include "settings/nsVensterindeling.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/Plaatsproef.h"
#include "windows/nsTekstonderhoudHaken.h"
#include "windows/ui/TFrmTekstEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Sends the press and the release straight to the widget with sendEvent, so the window has dealt
// with both by the time this returns. The modifier travels inside the events themselves.
void toets(QWidget *w, int sleutel, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent in(QEvent::KeyPress, sleutel, mod);
    QApplication::sendEvent(w, &in);
    QKeyEvent uit(QEvent::KeyRelease, sleutel, mod);
    QApplication::sendEvent(w, &uit);
}

// Answers the next text edit dialog with the text (OK) or, without one, with Annuleer.
void beantwoordDialoog(std::optional<QString> tekst, QString *gezien = nullptr) {
    // Must be called before the click that opens the dialog. That click does not return while the
    // modal dialog is up, so the zero timer is left to fire inside the dialog's own event loop.
    // The caller's string behind `gezien` has to live until then, because just the pointer is
    // captured.
    QTimer::singleShot(0, [tekst, gezien] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TFrmTekstEdit *>(w); d && d->isVisible()) {
                // Read before the text is replaced, so the caller gets what the dialog offered, as
                // title|text, for example "Tekst wijzigen|jansen".
                if (gezien)
                    *gezien = d->windowTitle() + QStringLiteral("|") + d->tekst();
                if (tekst) {
                    d->edtTekst->setPlainText(*tekst);
                    d->Button1->click();
                } else {
                    d->Button2->click();
                }
            }
    });
}

// The values are row numbers in cmbBestand, since open() hands them to setCurrentIndex unchanged.
enum Tabel { Code = 0, Achternaam = 3, Plaats = 6, Notities = 20, Materiaal = 22 };
} // namespace

// Runs a real window on a small database in direct mode. A test fills the tables with tekst(),
// calls open() for the table it wants, works the controls and then compares the grid, the status
// bar and the database. Messages end up in `dialoog` and log lines in `log` instead of on the
// screen.
class OnderhoudVenster : public ::testing::Test {
protected:
    void SetUp() override {
        // The database has to be active before a window exists, which is why open() creates the
        // window on first use and not the fixture itself.
        actieveDatabase.store(&db);
        // The beep counter is static and survives a window, so each test starts it from zero.
        TFrmOnderhoud::piepjes = 0;
    }
    void TearDown() override {
        // The window goes first, while the active database is still set for whatever it does on
        // its way out.
        venster.reset();
        actieveDatabase.store(nullptr);
        // A test's hook may refer to that test's local variables, so it must not outlive the test.
        nsTekstonderhoudHaken::gaNaarPersoon = nullptr;
        namespace M = nsProgrammaSettings::Maintenance;
        // Closing a window stores its layout in these process-wide settings. Back at zero, one
        // test's sizes do not leak into the next test's window.
        M::ScreenWidth = M::ScreenHeight = M::ListWidth = M::ColumnWidthList = M::ColumnWidthResult = 0;
    }
    // Creates and shows the window the first time and reuses it afterwards. The reference stays
    // valid until `venster` is reset.
    TFrmOnderhoud &open(qint32 tabel) {
        if (!venster)
            venster = std::make_unique<TFrmOnderhoud>();
        // Set before show(), so a new window comes up with the right table. For a visible window
        // the explicit reload below is needed as well: a combo box does not signal a change when
        // the same index is set again, as happens when a test adds a text and reopens the same
        // table.
        venster->cmbBestand->setCurrentIndex(tabel);
        if (venster->isVisible())
            venster->kiesTekstbestand(true);
        else
            venster->show();
        return *venster;
    }
    quint32 tekst(ClsBestandMetTekstrecords &tabel, const QString &s) { return ClsTestStamboom::tekst(tabel, s); }
    // Goes from the selected position to the text id and from there to the text. A negative
    // position means nothing is selected and gives a null string.
    QString geselecteerd() {
        const qint32 pos = venster->geselecteerdePositie();
        return pos < 0 ? QString() : venster->huidigeTabel->geefTekst(venster->huidigeTabel->idOpTekstpositie(quint32(pos)));
    }

    // Must stay above `db`, which is a reference into it: members are initialised in the order
    // they are declared.
    ClsTestStamboom t{directeModus};
    ClsDatabase &db = t.db;
    LogOpvanger log;
    ClsGescripteVraagDialoog dialoog;
    // The texts of the messages shown so far, oldest first, so last() is the most recent one.
    // Calling last() needs at least one message.
    QStringList meldingen() const {
        QStringList uit;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            uit << o.tekst;
        return uit;
    }
    // Declared last and so destroyed first, before the database, the log catcher and the scripted
    // dialog it may still use.
    std::unique_ptr<TFrmOnderhoud> venster;
};

// Follows the controls as the table changes: an empty surname table disables them, a filled one
// enables the case box, places hide that box, and the material table has one column and cannot be
// modified or sorted here.
TEST_F(OnderhoudVenster, TabelkeuzeHoofdletterboxEnMateriaal) {
    auto &w = open(Achternaam);
    EXPECT_FALSE(w.chkCase->isEnabled()) << "an empty table";
    EXPECT_FALSE(w.ButModify->isEnabled());
    tekst(db.achternamen, QStringLiteral("Jansen"));
    db.achternamen.zetHoofdlettergevoelig(1);
    open(Achternaam);
    EXPECT_TRUE(w.chkCase->isVisible());
    EXPECT_TRUE(w.chkCase->isEnabled());
    EXPECT_TRUE(w.chkCase->isChecked());
    EXPECT_EQ(w.GrdLijst->aantalKolommen(), 2);
    // "Onderhoud Achternaam" has 20 characters. Taking 21 and still finding it equal shows that
    // nothing follows the table name in the title.
    EXPECT_EQ(w.windowTitle().left(21), QStringLiteral("Onderhoud Achternaam"));
    open(Plaats);
    EXPECT_FALSE(w.chkCase->isVisible());
    tekst(db.materiaalteksten, QStringLiteral("foto.jpg"));
    open(Materiaal);
    EXPECT_EQ(w.GrdLijst->aantalKolommen(), 1);
    EXPECT_FALSE(w.ButModify->isEnabled());
    EXPECT_FALSE(w.butSort->isEnabled());
    EXPECT_FALSE(w.Tekstwijzigen1->isEnabled());
    EXPECT_FALSE(w.Tekstsorterenals1->isEnabled());
}

// Row 0 of the place grid is the heading, so the sorted texts a&b and Jansen are in rows 1 and 2.
TEST_F(OnderhoudVenster, CellenMetDeZoektekstVetEnRegelhoogte) {
    tekst(db.plaatsen, QStringLiteral("a&b"));
    tekst(db.plaatsen, QStringLiteral("Jansen"));
    auto &w = open(Plaats);
    EXPECT_EQ(w.GrdLijst->cel(0, 0), QStringLiteral("<FONT>Tekst</FONT>"));
    w.EdtZoek->setText(QStringLiteral("JAN"));
    EXPECT_EQ(geselecteerd(), QStringLiteral("Jansen"));
    // The match ignores case and the bold part carries the letters as typed: searching JAN in
    // Jansen gives a bold JAN followed by sen.
    EXPECT_EQ(w.GrdLijst->cel(0, 2), QStringLiteral("<FONT><b>JAN</b>sen</FONT>"));
    // "amp" occurs in the escaped form a&amp;b but not in the text a&b itself. Matching has to be
    // done on the plain text, or the bold tags would break the escape in two.
    w.EdtZoek->setText(QStringLiteral("amp"));
    w.GrdLijst->maakRijHuidig(1);
    EXPECT_EQ(w.GrdLijst->cel(0, 1), QStringLiteral("<FONT>a&amp;b</FONT>"));

    tekst(db.notities, QStringLiteral("een\ntwee\ndrie"));
    open(Notities);
    // The cell is asked for its effect and not its value: drawing up the contents leads to the row
    // height, which is in place once the pending events have run. A note of three lines then needs
    // at least three standard rows.
    w.GrdLijst->cel(0, 0);
    QApplication::processEvents();
    EXPECT_GE(w.GrdLijst->rijhoogte(0), 3 * w.GrdLijst->verticalHeader()->defaultSectionSize());
}

// A short text takes one line and a long one the lines it wraps into, where it shows whole.
TEST_F(OnderhoudVenster, EenKorteTekstEenRegelEenLangeDieVanZijnOmloop) {
    tekst(db.plaatsen, QStringLiteral("Kind"));
    tekst(db.plaatsen, QStringLiteral("Johannes Hendrikus Wilhelmus Bernardus Maria"));
    auto &w = open(Plaats);
    const int regel = w.GrdLijst->verticalHeader()->defaultSectionSize();
    // A fixed narrow column forces the long name to wrap while Kind still fits on one line. The
    // list is sorted, so the long name is row 1 although it was added second.
    w.GrdLijst->zetKolombreedte(0, 150);
    for (int rij = 1; rij <= 2; ++rij)
        w.GrdLijst->cel(0, rij);
    QApplication::processEvents();
    EXPECT_EQ(w.GrdLijst->rijhoogte(2), regel); // Kind
    EXPECT_GT(w.GrdLijst->rijhoogte(1), regel);
    // The laid-out document must fit inside its cell both ways: no higher than the row, so no line
    // is cut off, and no wider than the column.
    EXPECT_GE(w.GrdLijst->rijhoogte(1), w.GrdLijst->celDocument(0, 1)->size().height());
    EXPECT_LE(w.GrdLijst->celDocument(0, 1)->size().width(), w.GrdLijst->columnWidth(0));
}

// Typing in the search box positions by the start of a text in the sorted list, whereas
// zoekInLijst also finds the letters inside a text. Its second argument asks for the next match
// after the selected text.
TEST_F(OnderhoudVenster, PositionerenTijdensTypenEnZoekenMetPiepjes) {
    for (const char *s : {"Alkmaar", "Delft", "Leiden", "Peize", "Zwolle"})
        tekst(db.plaatsen, QString::fromUtf8(s));
    auto &w = open(Plaats);
    w.EdtZoek->setText(QStringLiteral("Le"));
    EXPECT_EQ(geselecteerd(), QStringLiteral("Leiden"));
    w.EdtZoek->setText(QStringLiteral("Zzz"));
    EXPECT_EQ(geselecteerd(), QStringLiteral("Alkmaar")) << "past the last: the first data row";

    // Alkmaar is already selected and contains an l, so without "next" it may be found again. With
    // "next" the search moves on to Delft, the following text with an l.
    w.zoekInLijst(QStringLiteral("l"), false);
    EXPECT_EQ(geselecteerd(), QStringLiteral("Alkmaar"));
    w.zoekInLijst(QStringLiteral("l"), true);
    EXPECT_EQ(geselecteerd(), QStringLiteral("Delft"));
    w.zoekInLijst(QStringLiteral("zwol"), false);
    w.zoekInLijst(QStringLiteral("l"), true); // the last text: a beep, then from the first
    EXPECT_EQ(geselecteerd(), QStringLiteral("Alkmaar"));
    EXPECT_EQ(TFrmOnderhoud::piepjes, 1);
    w.zoekInLijst(QStringLiteral("delf"), false);
    w.zoekInLijst(QStringLiteral("alk"), true); // only before the selected one: wraps to it
    EXPECT_EQ(geselecteerd(), QStringLiteral("Alkmaar"));
    w.zoekInLijst(QStringLiteral("xyz"), true);
    // The counter stood at 1 before the searches for alk and xyz and stands at 2 after both, so
    // just one of them beeps. A search without a match leaves the selection where it was.
    EXPECT_EQ(TFrmOnderhoud::piepjes, 2);
    EXPECT_EQ(geselecteerd(), QStringLiteral("Alkmaar"));
}

// The id `j` stays the same throughout: a rename changes the text behind the id, so whatever
// refers to that id follows along.
TEST_F(OnderhoudVenster, HernoemenViaDeDialoog) {
    const quint32 j = tekst(db.achternamen, QStringLiteral("jansen"));
    auto &w = open(Achternaam);
    w.EdtZoek->setText(QStringLiteral("jan"));
    QString gezien;
    // Cancel first: the dialog must offer the current text and the table must be left as it was.
    beantwoordDialoog(std::nullopt, &gezien);
    w.ButModify->click();
    EXPECT_EQ(gezien, QStringLiteral("Tekst wijzigen|jansen"));
    EXPECT_EQ(db.achternamen.geefTekst(j), QStringLiteral("jansen"));
    // The new text differs from the old one in case alone and must still count as a change.
    beantwoordDialoog(QStringLiteral("Jansen"));
    w.ButModify->click();
    EXPECT_EQ(db.achternamen.geefTekst(j), QStringLiteral("Jansen"));
    EXPECT_EQ(geselecteerd(), QStringLiteral("Jansen"));
    EXPECT_TRUE(log.regels().contains(QStringLiteral("Tekst gewijzigd: jansen ->  Jansen.")));
    beantwoordDialoog(QStringLiteral("Jansz"), &gezien);
    w.butSort->click();
    // Nothing follows the bar because no sort text has been set yet, so the dialog opens empty.
    EXPECT_EQ(gezien, QStringLiteral("Sorteren als|"));
    // The sort text is itself a text in the same table. geefSorteerAls gives its id, which still
    // has to be looked up.
    EXPECT_EQ(db.achternamen.geefTekst(db.achternamen.geefSorteerAls(j)), QStringLiteral("Jansz"));
}

TEST_F(OnderhoudVenster, PersonenZoekenPijltjesEnVerwijderen) {
    const quint32 p = tekst(db.plaatsen, QStringLiteral("Leiden"));
    tekst(db.plaatsen, QStringLiteral("Zwolle"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // One person refers to Leiden twice, as place of birth and of death. The search lists fields
    // and not persons, hence the two results below.
    t.wijzig(a, [&](ClsPersoonRecord &r) { r.geboortePlaats = r.overlijdensPlaats = p; });
    std::vector<std::tuple<quint32, QString, bool>> bezocht;
    nsTekstonderhoudHaken::gaNaarPersoon = [&](quint32 id, const QString &tab, bool tonen) {
        bezocht.emplace_back(id, tab, tonen);
    };
    auto &w = open(Plaats);
    w.EdtZoek->setText(QStringLiteral("Lei"));
    w.butZoek->click();
    ASSERT_EQ(w.resultaten.size(), 2u);
    EXPECT_TRUE(w.butRapport->isEnabled());
    EXPECT_EQ(w.StatusBar1->paneel(1), QStringLiteral("Gevonden: 2"));
    EXPECT_EQ(w.grdResultaat->cel(1, 0), QStringLiteral("Veld"));
    // Row 0 holds the headings, so row 1 is the first hit. Down and Left together must give
    // exactly one visit to the person.
    w.grdResultaat->maakRijHuidig(1);
    toets(w.grdResultaat, Qt::Key_Down);
    toets(w.grdResultaat, Qt::Key_Left);
    ASSERT_EQ(bezocht.size(), 1u);
    EXPECT_EQ(std::get<0>(bezocht[0]), a);
    EXPECT_FALSE(std::get<2>(bezocht[0]));

    // Leiden is still selected in the list and in use by Jan, so the deletion is refused with a
    // message.
    toets(w.GrdLijst, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(meldingen(),
              QStringList{QStringLiteral("De tekst is in gebruik en kan daarom niet verwijderd worden.")});
    // Moves to Zwolle, which nobody uses. Delete by itself must do nothing there, and with Shift
    // the text goes: the grid keeps the heading and Leiden, two rows.
    w.EdtZoek->setText(QStringLiteral("Zw"));
    toets(w.GrdLijst, Qt::Key_Delete);
    EXPECT_EQ(db.plaatsen.aantalTeksten(), 2u) << "Delete without Shift";
    toets(w.GrdLijst, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(db.plaatsen.aantalTeksten(), 1u);
    EXPECT_EQ(w.StatusBar1->paneel(0), QStringLiteral("Teksten: 1"));
    EXPECT_EQ(w.GrdLijst->aantalRijen(), 2);
}

TEST_F(OnderhoudVenster, OverbodigeTekstenEnHoofdletterschakelaar) {
    tekst(db.codes, QStringLiteral("A1"));
    tekst(db.codes, QStringLiteral("B2"));
    auto &w = open(Code);
    // No record refers to A1 or B2, so both count as superfluous and go.
    w.ButOnderhoud->click();
    EXPECT_EQ(meldingen().last(),
              QStringLiteral("Er zijn 2 overbodige teksten verwijderd. Zie het log-bestand voor meer informatie."));
    EXPECT_EQ(w.GrdLijst->aantalRijen(), 1) << "the header row only";

    tekst(db.achternamen, QStringLiteral("Jansen"));
    // Switched on before the second spelling is added, so that Jansen and jansen exist side by
    // side as two texts.
    db.achternamen.zetHoofdlettergevoelig(1);
    tekst(db.achternamen, QStringLiteral("jansen"));
    open(Achternaam);
    // The click asks to ignore case, which would make the two spellings duplicates. The change is
    // refused, so both the box and the table's flag must still be on afterwards.
    w.chkCase->click();
    EXPECT_TRUE(w.chkCase->isChecked());
    EXPECT_EQ(db.achternamen.hoofdlettergevoelig(), 1);
    EXPECT_TRUE(meldingen().last().startsWith(QStringLiteral("Er zijn dubbele namen gevonden")));
}

TEST_F(OnderhoudVenster, Standaardformaat) {
    auto &w = open(Plaats);
    w.zetStandaardformaat();
    EXPECT_EQ(w.pos(), QPoint(50, 50));
    EXPECT_EQ(w.size(), QSize(600, 600));
    EXPECT_EQ(w.pnlTree->width(), 300);
    EXPECT_EQ(w.grdResultaat->columnWidth(0), 100);

    // Closing keeps the layout for the next showing.
    w.resize(640, 500);
    w.pnlTree->resize(260, w.pnlTree->height());
    w.close();
    EXPECT_EQ(nsProgrammaSettings::Maintenance::ScreenWidth, 640);
    EXPECT_EQ(nsProgrammaSettings::Maintenance::ListWidth, 260);
    // A different size from the stored one, so the 640 by 500 found after show() can only have
    // come from the settings.
    w.resize(600, 600);
    w.show();
    EXPECT_EQ(w.size(), QSize(640, 500));
    EXPECT_EQ(w.pnlTree->width(), 260);
}

TEST_F(OnderhoudVenster, CtrlKlikZoektOpHetWebEnCtrlOverEenPersoonToontZijnSamenvatting) {
    const quint32 p = tekst(db.plaatsen, QStringLiteral("Leiden"));
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    t.wijzig(a, [&](ClsPersoonRecord &r) { r.geboortePlaats = p; });
    QStringList geopend;
    nsShell::Diensten d;
    // Stands in for the system's opening of an address: it notes the address and reports success,
    // so no browser starts.
    d.open = [&](const QUrl &adres) {
        geopend << adres.toString();
        return true;
    };
    nsShell::zetDiensten(d);
    nsToetsstatus::Toetsen toetsen{false, true, false};
    // The key state is captured by reference, so clearing toetsen.ctrl further on is what the
    // window sees at its next look.
    nsToetsstatus::zetBron([&] { return toetsen; });
    auto &w = open(Plaats);
    w.GrdLijstClickCell(0, 1);
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend[0].contains(QStringLiteral("Leiden")));
    open(Code);
    w.GrdLijstClickCell(0, 1);
    EXPECT_EQ(geopend.size(), 1) << "no look-up for codes";

    open(Plaats);
    w.EdtZoek->setText(QStringLiteral("Lei"));
    w.butZoek->click();
    ClsGescripteSamenvatting samenvatting;
    ISamenvattingBijMuis::installeer(&samenvatting);
    // Model row 1 is the first hit under the headings. The middle of that cell in screen
    // coordinates serves as the mouse position, so the test does not depend on the real pointer.
    const QRect cel = w.grdResultaat->visualRect(w.grdResultaat->model()->index(1, 0));
    const QPoint plek = w.grdResultaat->viewport()->mapToGlobal(cel.center());
    nsSamenvattingOnderMuis::cursorBron = [plek] { return plek; };
    // Called directly instead of waiting for the application to become idle. With Ctrl down the
    // summary appears for Jan; the second call, with Ctrl up, must hide it.
    w.IdleHandler();
    EXPECT_EQ(samenvatting.getoond, std::vector<quint32>{a});
    toetsen.ctrl = false;
    w.IdleHandler();
    EXPECT_FALSE(samenvatting.zichtbaar);
    // The sources and the summary refer to local variables of this test and are taken away before
    // those disappear.
    nsSamenvattingOnderMuis::cursorBron = nullptr;
    ISamenvattingBijMuis::installeer(nullptr);
    nsToetsstatus::zetBron({});
    nsShell::zetDiensten({});
}

TEST_F(OnderhoudVenster, HintVanDeLijstIsHetIdVanDeGekozenTekstBijUitgebreidLoggen) {
    tekst(db.plaatsen, QStringLiteral("Leiden"));
    const quint32 zwolle = tekst(db.plaatsen, QStringLiteral("Zwolle"));
    auto &w = open(Plaats);
    w.EdtZoek->setText(QStringLiteral("Zw"));
    ASSERT_EQ(geselecteerd(), QStringLiteral("Zwolle"));
    uitgebreidLoggen = false;
    EXPECT_EQ(w.GrdLijstGridHint(), QString()) << "no hint without verbose logging";
    uitgebreidLoggen = true;
    // With verbose logging the hint is the id of the selected text as a number, and the window
    // keeps the same id in geselecteerdeTekstId.
    EXPECT_EQ(w.GrdLijstGridHint(), QString::number(zwolle));
    EXPECT_EQ(w.geselecteerdeTekstId, zwolle);
}

// Each closing writes the position that the next window starts from, so even a shift of one pixel
// a round would add up to a visible drift.
TEST_F(OnderhoudVenster, HonderdKeerOpnieuwGemaaktStaatHetOpDezelfdePlaats) {
    namespace M = nsProgrammaSettings::Maintenance;
    M::ScreenLeft = 210, M::ScreenTop = 160, M::ScreenWidth = 620, M::ScreenHeight = 520;
    nsPlaatsproef::honderdKeer(
        [&] {
            open(Plaats);
            return venster.get();
        },
        [&](QWidget *w) {
            w->close();
            // Without this open() would reuse the closed window instead of building a new one from
            // the settings.
            venster.reset();
        },
        [] { return QRect(M::ScreenLeft, M::ScreenTop, M::ScreenWidth, M::ScreenHeight); });
}

TEST_F(OnderhoudVenster, EenPlaatsBuitenHetSchermKomtErWeerOp) {
    namespace M = nsProgrammaSettings::Maintenance;
    const QPoint buiten = nsPlaatsproef::buitenHetScherm();
    M::ScreenLeft = buiten.x(), M::ScreenTop = buiten.y(), M::ScreenWidth = 600, M::ScreenHeight = 600;
    auto &w = open(Plaats);
    // Lets pending move and resize events run before the position is judged.
    QApplication::processEvents();
    EXPECT_TRUE(nsPlaatsproef::titelbalkOpScherm(w)) << w.x() << "," << w.y();
}
