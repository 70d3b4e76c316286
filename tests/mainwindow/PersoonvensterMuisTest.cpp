// The hover summaries of the person display on a real tree: Ctrl over a parent row shows the shared
// popup once per cursor position, Ctrl+Shift opens one separate window per Ctrl press, releasing Ctrl
// hides the popup, and a popup shown by other means stays.
#include "PersoonvensterOpBoom.h"

#include "foundation/ui/TFrmHint.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "support/ClsGescripteSamenvatting.h"

#include <QPlainTextEdit>


namespace {
// The tests script the mouse and keyboard here: plek is the cursor in screen coordinates, toetsen
// the keys held, and samenvatting records what the window asks to be shown. A change to plek or
// toetsen has its effect at the next idle() call, so each step sets the state first and then runs
// one pass.
class PersoonvensterMuis : public PersoonvensterOpBoom {
protected:
    PersoonvensterMuis() {
        ISamenvattingBijMuis::installeer(&samenvatting);
        nsSamenvattingOnderMuis::cursorBron = [this] { return plek; };
        nsToetsstatus::zetBron([this] { return toetsen; });
    }
    // The installed pointer and both lambdas refer to this fixture and outlive it unless they are
    // taken back here; a later window would then read a destroyed object.
    ~PersoonvensterMuis() override {
        ISamenvattingBijMuis::installeer(nullptr);
        nsSamenvattingOnderMuis::cursorBron = nullptr;
        nsToetsstatus::zetBron({});
    }
    // Anna is Bert's mother; Bert is current.
    void openMetOuder() {
        openBoom([this](ClsTestStamboom &boom) { boom.ouderEnKind(anna, bert); });
    }
    // The cursor over a point of the grid's viewport.
    void wijsAan(const char *grid, const QPoint &punt) {
        // The viewport is the origin, so a small y falls in the first row whatever frame surrounds
        // the rows.
        plek = object<ClsHtmlGrid>(grid)->viewport()->mapToGlobal(punt);
    }
    void idle() {
        bool klaar = true;
        venster.DoIdle(klaar);
    }

    ClsGescripteSamenvatting samenvatting;
    QPoint plek;
    nsToetsstatus::Toetsen toetsen;
};

TEST_F(PersoonvensterMuis, CtrlBovenEenOuderToontDeSamenvatting) {
    openMetOuder();
    wijsAan("GrdOuder", {5, 5});
    idle();
    EXPECT_TRUE(samenvatting.getoond.empty()) << "nothing without Ctrl";
    toetsen.ctrl = true;
    idle();
    ASSERT_EQ(samenvatting.getoond, std::vector<quint32>{anna});
    EXPECT_EQ(samenvatting.plekken.back(), plek + QPoint(10, 10));
    idle();
    EXPECT_EQ(samenvatting.getoond.size(), 1u) << "a resting cursor shows nothing new";
    // Past the grid's rows there is no person: the popup goes.
    wijsAan("GrdOuder", {5, object<ClsHtmlGrid>("GrdOuder")->viewport()->height() - 2});
    idle();
    EXPECT_FALSE(samenvatting.zichtbaar);
    wijsAan("GrdOuder", {6, 5});
    // Ctrl has stayed down since the first popup, so coming back over the row is enough to show it
    // again without a new press.
    idle();
    EXPECT_TRUE(samenvatting.zichtbaar);
    toetsen.ctrl = false;
    idle();
    EXPECT_FALSE(samenvatting.zichtbaar) << "releasing Ctrl hides it";
}

TEST_F(PersoonvensterMuis, CtrlShiftOpentEenVensterPerCtrlDruk) {
    openMetOuder();
    wijsAan("GrdOuder", {5, 5});
    toetsen = {true, true, false};
    idle();
    // Two pixels further with the keys still held is a new position but the same press, so apart
    // must keep its single entry.
    wijsAan("GrdOuder", {7, 5});
    idle();
    EXPECT_EQ(samenvatting.apart, std::vector<quint32>{anna});
    toetsen = {};
    // This pass lets the window see the keys released. Without it the passes before and after
    // would both find Ctrl down, and no second press could be noticed.
    idle();
    toetsen = {true, true, false};
    idle();
    EXPECT_EQ(samenvatting.apart.size(), 2u) << "a new Ctrl press opens another";
}

TEST_F(PersoonvensterMuis, CtrlBovenEenGroepToontDeGroepEnZijnCondities) {
    // Bert belongs to "Familie": a surname rule and a scope around Anna.
    openBoom([this](ClsTestStamboom &boom) {
        ClsGroepRecord groep;
        groep.soortwoord = ClsGroepRecord::selectiegroep;
        groep.naam = ClsTestStamboom::tekst(boom.db.groepnamen, "Familie");
        // The group goes in first because the condition, the person and the link below all refer
        // to it by groep.id.
        ASSERT_TRUE(boom.db.voegGroepToe(groep));
        ClsConditieRegel regel;
        regel.zetTekst(81, 3, -1991, "bak", false, false, 0);
        ClsConditieRecord conditie(groep.id, regel);
        ASSERT_TRUE(boom.db.voegConditieRecordToe(conditie));
        boom.db.voegConditiePersoonToe(groep.id, anna, ClsConditiePersoon{0x2, 3});
        ASSERT_TRUE(boom.db.voegGroepskoppelingenToe({ClsGroepJoinRecord(bert, 1, groep.id, 6)}));
    });
    TFrmHint hint;
    TFrmHint *vorige = FrmHint;
    // The group summary appears in the form FrmHint points to, so the test lends it a local one
    // whose Memo it can read.
    FrmHint = &hint;
    venster.PageMain->setCurrentIndex(6);
    QApplication::processEvents();
    ASSERT_EQ(huidigPersoonModel->groepen.size(), 1u);
    wijsAan("GrdGroep", {5, 5});
    idle();
    EXPECT_FALSE(hint.isVisible()) << "nothing without Ctrl";
    toetsen.ctrl = true;
    idle();
    ASSERT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.pos(), plek + QPoint(10, 10));
    const QStringList regels = hint.Memo->toPlainText().split(u'\n');
    // Three lines are needed before indexing 0 to 2: the group name, the person of the scope, then
    // the rule.
    ASSERT_GE(regels.size(), 3) << hint.Memo->toPlainText().toStdString();
    EXPECT_EQ(regels[0].trimmed(), "Familie");
    EXPECT_TRUE(regels[1].startsWith("Anna Jansen")) << regels[1].toStdString();
    EXPECT_TRUE(regels[1].trimmed().endsWith(": voorgeslacht")) << regels[1].toStdString();
    EXPECT_EQ(regels[2].trimmed(), "Persoon: achternaam bevat \"bak\"");
    EXPECT_TRUE(samenvatting.getoond.empty()) << "a group row shows no person";
    toetsen.ctrl = false;
    idle();
    EXPECT_FALSE(hint.isVisible()) << "releasing Ctrl hides it";
    FrmHint = vorige;
}

TEST_F(PersoonvensterMuis, EenVastGetoondeSamenvattingBlijft) {
    openMetOuder();
    samenvatting.zichtbaar = samenvatting.vast = true;
    wijsAan("GrdOuder", {5, 5});
    // The pass without Ctrl must not hide the pinned popup, and the next one, with Ctrl over
    // Anna's row, must not replace it.
    idle();
    toetsen.ctrl = true;
    idle();
    EXPECT_TRUE(samenvatting.zichtbaar);
    EXPECT_TRUE(samenvatting.getoond.empty());
}
} // namespace
