// The search-result window: caption, count and cells, its registration, the ways to the main window,
// the hover summary, the online-result hint over the match box, and saving the result as a group.
#include "../MatchBron.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/TFrmHint.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsGescripteSamenvatting.h"
#include "support/ClsTestStamboom.h"
#include "windows/nsZoekresultaat.h"
#include "windows/ui/TFrmZoekresultaat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Takes the place of the groups window. It records which group is to be shown and with which
// owner, and does nothing for the other calls, so saving a result can be tested without opening
// another window.
class GescripteGroepen : public IGroepSelectie {
public:
    std::optional<Keuze> vraagGroepSelectie(QWidget *, const QString &, bool) override {
        // An empty optional stands for no group chosen.
        return std::nullopt;
    }
    void stelGroepSamen(ClsDatabase &, quint32) override {}
    void toonGroepenvenster(QWidget *hoofdvenster, quint32 groepId) override {
        eigenaar = hoofdvenster;
        getoond.push_back(groepId);
    }
    void verversGroepenvenster() override {}
    void verversStatusbalk() override {}
    QWidget *eigenaar = nullptr;
    std::vector<quint32> getoond;
};

// One call of the go-to-person hook. The flag is kept along with the id, because Enter and the
// navigation keys differ in just that. The default comparison lets whole vectors be compared.
struct Bezoek {
    quint32 id;
    bool naarVoren;
    bool operator==(const Bezoek &) const = default;
};

// The result window hangs on a main window and reaches the rest of the program through hooks and
// installed interfaces. SetUp replaces these with recorders and scripted sources that live in the
// fixture, before the window is made. A test then acts on the grid and reads what was recorded.
class ZoekresultaatVenster : public ::testing::Test {
protected:
    void SetUp() override {
        actieveDatabase.store(&boom.db);
        a = boom.persoon(QStringLiteral("Anna"), QStringLiteral("Jansen"));
        b = boom.persoon(QStringLiteral("Bert"), QStringLiteral("Jansen"));
        c = boom.persoon(QStringLiteral("Cor"), QStringLiteral("Jansen"));
        regel.zetTekst(81, 3, -1991, QStringLiteral("jans"), false, false, 0);
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool naarVoren) {
            bezocht.push_back({id, naarVoren});
        };
        nsGenealogieHaken::titelAchtervoegsel = [] { return QStringLiteral(" - Familie"); };
        // The three arguments are written as one string, with booleans as 0 or 1, so a call with
        // false, 1 and true reads 0 1 1.
        nsGenealogieHaken::verversHoofdvenster = [this](bool h, qint32 w, bool s) {
            verversingen << QStringLiteral("%1 %2 %3").arg(h).arg(w).arg(s);
        };
        ISamenvattingBijMuis::installeer(&samenvatting);
        // Mouse and keys are read from members at each call, so a test moves the mouse or presses
        // Ctrl by assigning to plek or toetsen.
        nsSamenvattingOnderMuis::cursorBron = [this] { return plek; };
        nsToetsstatus::zetBron([this] { return toetsen; });
        IGroepSelectie::installeer(&groepen);
        hoofdvenster = new QWidget;
        // The main window is the parent and owns the result. The guarded pointer turns null
        // whether the result closes by itself or goes with its parent.
        venster = new TFrmZoekresultaat(hoofdvenster, QStringLiteral("Persoon: achternaam bevat \"jans\" "));
        venster->zetRegel(regel);
        venster->zetPersonen({boom.db.geefPersoon(a), boom.db.geefPersoon(b), boom.db.geefPersoon(c)});
    }
    void TearDown() override {
        delete hoofdvenster; // with the result window, when still there
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        nsGenealogieHaken::titelAchtervoegsel = nullptr;
        nsGenealogieHaken::verversHoofdvenster = nullptr;
        // One test sets this hook and one switches on the read-only mode. Both are reset here, so
        // that a failed assert in such a test does not carry over to the next.
        nsGenealogieHaken::onlineZoekresultaatTekst = nullptr;
        ISamenvattingBijMuis::installeer(nullptr);
        nsSamenvattingOnderMuis::cursorBron = nullptr;
        nsToetsstatus::zetBron(nullptr);
        IGroepSelectie::installeer(nullptr);
        actieveDatabase.store(nullptr);
        alleenLezenModus = false;
    }
    void toon() {
        venster->show();
        QApplication::processEvents();
    }
    // Sets the current row without sending a key, so it records no visit of its own.
    void kiesRij(int rij) {
        venster->GrdPersonen->setCurrentIndex(venster->GrdPersonen->model()->index(rij, 0));
    }
    // Sends one half of a keystroke, because the window treats them differently: Enter works on
    // the press, the navigation keys on the release.
    void toets(QEvent::Type soort, int key) {
        QKeyEvent e(soort, key, Qt::NoModifier);
        QApplication::sendEvent(venster->GrdPersonen, &e);
    }
    // Moves the scripted cursor to a point inside the row, 20 from the left and 5 below its top,
    // in screen coordinates. The real mouse is not touched, and nothing happens until the next
    // idle run.
    void wijs(int rij) {
        plek = venster->GrdPersonen->viewport()->mapToGlobal(
            QPoint(20, venster->GrdPersonen->rowViewportPosition(rij) + 5));
    }

    ClsTestStamboom boom;
    quint32 a = 0, b = 0, c = 0;
    ClsConditieRegel regel;
    std::vector<Bezoek> bezocht;
    QStringList verversingen;
    ClsGescripteSamenvatting samenvatting;
    GescripteGroepen groepen;
    ClsGescripteVraagDialoog vragen;
    // Far outside the window, so no row lies under the mouse until a test calls wijs.
    QPoint plek{-1000, -1000};
    nsToetsstatus::Toetsen toetsen;
    QWidget *hoofdvenster = nullptr;
    QPointer<TFrmZoekresultaat> venster;
};

TEST_F(ZoekresultaatVenster, TitelAantalCellenEnRegistratie) {
    TFrmVensters lijst;
    // Replaces the three persons of SetUp, so the count and the cells must follow the last call.
    venster->zetPersonen({boom.db.geefPersoon(b)});
    toon();
    // Two spaces before the dash: the caption ends with one and the suffix starts with another.
    EXPECT_EQ(venster->windowTitle(), QStringLiteral("Persoon: achternaam bevat \"jans\"  - Familie"));
    EXPECT_EQ(venster->StatusPaneel0->text(), QStringLiteral("Aantal personen: 1"));
    EXPECT_EQ(venster->GrdPersonen->aantalRijen(), 1);
    EXPECT_EQ(venster->GrdPersonen->cel(0, 0), nsZoekresultaat::celTekst(boom.db, boom.db.geefPersoon(b)));
    EXPECT_EQ(ClsKwendelHelp::helpContext(venster), 40021000);
    // Looks for this very window under its own kind, so another entry in the register does not
    // count.
    const auto geregistreerd = [&lijst, this] {
        for (const ClsVensterItem &i : lijst.register_())
            if (i.form == venster && i.soort == eVenstersoort::Zoekresultaat)
                return true;
        return false;
    };
    EXPECT_TRUE(geregistreerd());
    venster->close();
    QApplication::processEvents();
    // Closing queues the deletion, which is carried out here so that the register and the guarded
    // pointer can be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(geregistreerd());
    EXPECT_TRUE(venster.isNull()) << "a closed result is released";
}

TEST_F(ZoekresultaatVenster, EnterEnDubbelklikHalenHetHoofdvensterNaarVoren) {
    toon();
    kiesRij(1);
    toets(QEvent::KeyPress, Qt::Key_Return);
    // The signal is emitted directly, which stands in for a double-click without mouse events.
    // Together with Enter it gives two visits to Bert, both bringing the main window forward.
    emit venster->GrdPersonen->doubleClicked(venster->GrdPersonen->model()->index(1, 0));
    EXPECT_EQ(bezocht, (std::vector<Bezoek>{{b, true}, {b, true}}));
}

TEST_F(ZoekresultaatVenster, NavigatietoetsenVolgenZonderHetHoofdvensterNaarVoren) {
    toon();
    for (const int key :
         {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Up, Qt::Key_Down}) {
        // The row is chosen again for each key. Since just the release is sent, the grid does not
        // move, and each of the six keys reports the current row: Cor, without bringing the main
        // window forward.
        kiesRij(2);
        toets(QEvent::KeyRelease, key);
    }
    EXPECT_EQ(bezocht, std::vector<Bezoek>(6, Bezoek{c, false}));
    bezocht.clear();
    // Left, Right and a letter do not change the row, so their release must not lead to a visit.
    for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_A})
        toets(QEvent::KeyRelease, key);
    EXPECT_TRUE(bezocht.empty());
}

TEST_F(ZoekresultaatVenster, EenVerwijderdePersoonIsNergensMeerHeen) {
    toon();
    const ClsPersoon weg = boom.db.geefPersoon(b);
    // The person is taken out of the tree's list while the window keeps the result it was given,
    // so row 1 still exists but its person can no longer be found.
    ASSERT_TRUE(boom.db.personenlijst.verwijder(
        weg, [](const ClsPersoon &, const ClsPersoon &) { return false; }, true));
    kiesRij(1);
    // Both routes to the main window are tried, the press of Enter and the release of an arrow
    // key.
    toets(QEvent::KeyPress, Qt::Key_Return);
    toets(QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_TRUE(bezocht.empty());
    // The cell still shows the copy the search made.
    EXPECT_TRUE(venster->GrdPersonen->cel(0, 1).contains(QStringLiteral("Bert")));
}

TEST_F(ZoekresultaatVenster, CtrlToontDeSamenvattingVanDeRijOnderDeMuis) {
    toon();
    toetsen.ctrl = true;
    // One idle run for each row, so each change of row must replace the summary by that of the new
    // person.
    for (int rij : {0, 1, 2}) {
        wijs(rij);
        venster->verwerkIdle();
    }
    EXPECT_EQ(samenvatting.getoond, (std::vector<quint32>{a, b, c}));
    // The summary is placed 10 pixels right of and below the mouse.
    EXPECT_EQ(samenvatting.plekken.back(), plek + QPoint(10, 10));
    // Past the rows: hidden.
    plek = venster->GrdPersonen->viewport()->mapToGlobal(QPoint(20, 500));
    venster->verwerkIdle();
    EXPECT_FALSE(samenvatting.zichtbaar);
    // With Shift one window, no second until Ctrl is released.
    toetsen.shift = true;
    // The first run opens a separate window for Anna. The second is over Cor with the keys still
    // down, and must not open another.
    wijs(0);
    venster->verwerkIdle();
    wijs(2);
    venster->verwerkIdle();
    EXPECT_EQ(samenvatting.apart, std::vector<quint32>{a});
    // With the keys released, one idle run clears the remembered state, after which Ctrl can work
    // again.
    toetsen = {};
    venster->verwerkIdle();
    EXPECT_EQ(venster->muisCtrl, 0);
    // A popup that may not be replaced stays as it is.
    samenvatting.zichtbaar = true;
    samenvatting.vast = true;
    toetsen.ctrl = true;
    wijs(1);
    venster->verwerkIdle();
    // Still the three of the loop at the start: the idle run over Bert has not replaced the
    // summary.
    EXPECT_EQ(samenvatting.getoond.size(), 3u);
    EXPECT_TRUE(samenvatting.zichtbaar);
}

TEST_F(ZoekresultaatVenster, HintOverDeMatchboxAlleenMetMatchesInHetActieveVenster) {
    TFrmHint hint;
    TFrmHint *vorige = FrmHint;
    // The window uses the global hint, so the local one is put in its place and the previous one
    // is restored at the end, before the local one is destroyed.
    FrmHint = &hint;
    nsGenealogieHaken::onlineZoekresultaatTekst = [](quint32 id) {
        return QStringLiteral("Matches van %1").arg(id);
    };
    toon();
    // The hint is meant for the active window alone, so the activation is forced and checked
    // first. Otherwise the expectations of no hint would pass for the wrong reason.
    venster->activateWindow();
    QApplication::setActiveWindow(venster);
    ASSERT_TRUE(venster->isActiveWindow());
    emit venster->GrdPersonen->ankerBinnen(0, 0, QString::number(a), QPoint(100, 100));
    EXPECT_FALSE(hint.isVisible()) << "Anna has no matches";
    // Changes the person in the tree's list after the window was filled, so the number of matches
    // has to be looked up at the moment of hovering.
    boom.db.personenlijst.zoekOpId(a)->record.aantalMatches = 2;
    // The anchor carries the person's id as text. Text that is not a number leads to no person and
    // shows no hint, although Anna has matches by now.
    emit venster->GrdPersonen->ankerBinnen(0, 0, QStringLiteral("geen getal"), QPoint(100, 100));
    EXPECT_FALSE(hint.isVisible());
    emit venster->GrdPersonen->ankerBinnen(0, 0, QString::number(a), QPoint(100, 100));
    ASSERT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.Memo->toPlainText(), QStringLiteral("Matches van %1").arg(a));
    // The hint appears 15 pixels right of and below the point given with the signal, so 100
    // becomes 115.
    EXPECT_EQ(hint.pos(), QPoint(115, 115));
    emit venster->GrdPersonen->ankerBuiten();
    EXPECT_FALSE(hint.isVisible());
    FrmHint = vorige;
}

TEST_F(ZoekresultaatVenster, BewaarAlsGroepToontDeGroepEnSluit) {
    toon();
    venster->ButGroep->click();
    // Stops here when no group was shown, because the next line reads the first element.
    ASSERT_EQ(groepen.getoond.size(), 1u);
    const quint32 groep = groepen.getoond[0];
    EXPECT_TRUE(boom.db.bestaatGroep(groep));
    EXPECT_EQ(groepen.eigenaar, hoofdvenster) << "the groups window belongs to the main window";
    EXPECT_EQ(verversingen, QStringList{"0 1 1"});
    // A successful save asks and reports nothing.
    EXPECT_TRUE(vragen.getoond().empty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(venster.isNull());
}

TEST_F(ZoekresultaatVenster, MislukteOpslagToontDeFoutEnHoudtHetVensterOpen) {
    toon();
    // The read-only mode makes the save fail. The window must then report it once and stop: no
    // group is shown and the main window is not refreshed.
    alleenLezenModus = true;
    venster->ButGroep->click();
    ASSERT_EQ(vragen.getoond().size(), 1u);
    EXPECT_EQ(vragen.getoond()[0].tekst, QStringLiteral("De groep kan niet worden opgeslagen."));
    EXPECT_TRUE(groepen.getoond.empty());
    EXPECT_TRUE(verversingen.isEmpty());
    EXPECT_FALSE(boom.db.bestaatGroep(1));
    // Carries out deletions that may be queued, so that the window still existing afterwards
    // proves it was not closed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(venster.isNull());
    EXPECT_TRUE(venster->isVisible());
}

} // namespace
