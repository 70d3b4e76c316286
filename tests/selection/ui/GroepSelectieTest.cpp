// The scope dialog: the scope it gives in each use, the remembered choices and its size.
#include "database/ClsDatabase.h"
#include "foundation/ui/nsStyle.h"
#include "platform/ui/TForm.h"
#include "platform/ui/nsToetsstatus.h"
#include "database/ui/IGroepSelectie.h"
#include "selection/ui/TDlgGroepSelectie.h"
#include "selection/ui/TFrmGroep.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenRapport.h"
#include "support/ClsTestStamboom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace gs = nsProgrammaSettings::GroupSelection;

namespace {
// The remembered choices, the font size and the key source are shared by the whole process, so
// every test starts from the same state: font size 10, only the person ticked, degree 3. The
// destructor takes away the key source, so a simulated Shift does not reach the next test.
class GroepSelectieTest : public ::testing::Test {
protected:
    GroepSelectieTest() {
        nsInstellingen::PreferencesMain::FontSize = 10;
        onthoud(0x1, 3);
    }
    ~GroepSelectieTest() override { nsToetsstatus::zetBron({}); }
    // Sets the remembered choices as if an earlier dialog had left them. Only the bits 0x1, 0x2,
    // 0x100 and 0x4000 are taken from the word; another bit is ignored and its choice stays off.
    static void onthoud(quint32 woord, qint32 graad) {
        bool *alle[] = {&gs::Person, &gs::Ancestor, &gs::Lineage, &gs::Matrilineal, &gs::AncestorAndDescendant,
                        &gs::Descendant, &gs::Genealogy, &gs::DescendantFemale, &gs::Relationship, &gs::Parent,
                        &gs::Sibling, &gs::SiblingPartner, &gs::SiblingParentPartner, &gs::Partner,
                        &gs::PartnerParent, &gs::Child, &gs::ChildPartner, &gs::ChildPartnerParent, &gs::Witness,
                        &gs::Connections};
        // All twenty are cleared first, otherwise a choice stored by a previous dialog would
        // survive.
        for (bool *b : alle)
            *b = false;
        gs::Person = woord & 0x1;
        gs::Ancestor = woord & 0x2;
        gs::Partner = woord & 0x100;
        gs::Witness = woord & 0x4000;
        gs::RelationshipGenerations = graad;
    }
    // Shows the dialog, lets `doe` work on it and closes it with the button.
    static int toon(TDlgGroepSelectie &d, const std::function<void()> &doe, bool ok = true) {
        // ShowModal does not return until the dialog closes, so the work has to be queued before
        // it and runs inside its event loop. The dialog is taken by reference, which holds because
        // it outlives that loop.
        QTimer::singleShot(0, [&, doe, ok] {
            doe();
            (ok ? d.ButOK : d.ButAnnuleer)->click();
        });
        return d.ShowModal();
    }
};
} // namespace

// With the scope block hidden, the remembered ancestors (0x2) give way to the person (0x1), while
// the remembered partners (0x100) still count: 0x101. No name was asked for, so no group is made
// and its id stays 0.
TEST_F(GroepSelectieTest, AHiddenScopeBlockGivesThePersonWithTheInclusions) {
    onthoud(0x2 | 0x100, 3); // remembered: ancestors with partners
    TDlgGroepSelectie d(nullptr, false, false, true, QString());
    ClsConditiePersoon gelezen;
    EXPECT_EQ(toon(d, [&] { gelezen = d.leesConditiePersoon(); }), nsModaal::OK);
    EXPECT_EQ(gelezen.bereik, 0x1u | 0x100u);
    EXPECT_EQ(d.nieuweGroep.id, 0u);
}

// A degree below one is never handed out: "0" and an empty box both read as 1, and "7" stays 7.
TEST_F(GroepSelectieTest, DegreeZeroOrEmptyGivesOne) {
    TDlgGroepSelectie d(nullptr, true, false, true, QString());
    for (const char *tekst : {"0", "", "7"}) {
        d.EdtGraad->setText(tekst);
        EXPECT_EQ(d.leesConditiePersoon().graad, QString(tekst) == "7" ? 7 : 1) << tekst;
    }
    d.EdtGraad->setText("");
    // Typed keys pass the box's input check, which setText skips, so the letter drops out and "12"
    // remains.
    QTest::keyClicks(d.EdtGraad, "1a2");
    EXPECT_EQ(d.EdtGraad->text(), "12");
}

TEST_F(GroepSelectieTest, ShiftClickOnWitnessesSetsAllElevenAndTheDependentOnes) {
    // Stands in for the keyboard: the dialog takes the state of Shift from this source when a box
    // is clicked.
    nsToetsstatus::zetBron([] { return nsToetsstatus::Toetsen{true, false, false}; });
    TDlgGroepSelectie d(nullptr, true, false, true, QString());
    QAbstractButton *getuigen = d.keuzes.value(0x4000);
    toon(d, [&] {
        EXPECT_FALSE(d.keuzes.value(0x400)->isEnabled());
        getuigen->click();
        // 0xFFE0 is bits 5 up to and including 15, the eleven inclusions; with the person's 0x1
        // the scope is 0xFFE1. The second click clears the eleven and leaves 0x1.
        EXPECT_EQ(d.leesConditiePersoon().bereik, 0x1u | 0xFFE0u);
        // These five boxes can be used only while another inclusion allows them, so they must
        // follow the Shift+click both ways.
        for (quint32 bit : {0x1000u, 0x2000u, 0x20u, 0x400u, 0x800u})
            EXPECT_TRUE(d.keuzes.value(bit)->isEnabled()) << bit;
        getuigen->click();
        EXPECT_EQ(d.leesConditiePersoon().bereik, 0x1u);
        for (quint32 bit : {0x1000u, 0x2000u, 0x20u, 0x400u, 0x800u})
            EXPECT_FALSE(d.keuzes.value(bit)->isEnabled()) << bit;
    });
}

TEST_F(GroepSelectieTest, TheEditUseShowsItsScopeAndRemembersItAlsoOnCancel) {
    // Deliberately differs from the scope passed in, so a dialog that showed the remembered
    // choices instead would fail on 0x2, 0x4000 and the degree.
    onthoud(0x2 | 0x4000, 5);
    TDlgGroepSelectie d(nullptr, ClsConditiePersoon{0x10 | 0x200 | 0x400, 4});
    toon(
        d,
        [&] {
            EXPECT_TRUE(d.keuzes.value(0x10)->isChecked());
            EXPECT_FALSE(d.keuzes.value(0x2)->isChecked());
            EXPECT_FALSE(d.keuzes.value(0x4000)->isChecked());
            EXPECT_EQ(d.EdtGraad->text(), "4");
            EXPECT_TRUE(d.EdtGraad->isEnabled());
            EXPECT_TRUE(d.keuzes.value(0x400)->isEnabled());
        },
        false);
    // The dialog was cancelled, yet its scope of 0x10, 0x200 and 0x400 with degree 4 has replaced
    // the remembered one.
    EXPECT_TRUE(gs::Relationship && gs::Child && gs::ChildPartner);
    EXPECT_FALSE(gs::Ancestor || gs::Person || gs::Witness);
    EXPECT_EQ(gs::RelationshipGenerations, 4);
}

TEST_F(GroepSelectieTest, TheFormShrinksWithWhatItHides) {
    struct Geval {
        bool samenstelling, naam;
        int breedte, hoogte;
    };
    // Leaving out the scope block takes 180 off the width (480 to 300), leaving out the name row
    // 40 off the height (470 to 430).
    for (const Geval &g : {Geval{true, true, 480, 470}, Geval{false, false, 300, 430}, Geval{true, false, 480, 430}}) {
        TDlgGroepSelectie d(nullptr, g.samenstelling, g.naam, false, QString());
        EXPECT_EQ(d.width(), g.breedte);
        EXPECT_EQ(d.height(), g.hoogte);
    }
    // Sizes grow with the font against a base of 10: 480 becomes 576 and 430 becomes 516. The edit
    // use has the scope block but no name row. The fixture sets the size back to 10 for the next
    // test.
    nsInstellingen::PreferencesMain::FontSize = 12;
    TDlgGroepSelectie groot(nullptr, ClsConditiePersoon{});
    EXPECT_EQ(groot.width(), 480 * 12 / 10);
    EXPECT_EQ(groot.height(), 430 * 12 / 10);
}

// OK stores the group itself when a name row and a database are given. The record holds only a
// reference to its name, so the text is looked up in groepnamen.
TEST_F(GroepSelectieTest, TheNewGroupUseAddsAManualGroupUnderTheName) {
    ClsTestStamboom boom;
    onthoud(0x2, 3);
    TDlgGroepSelectie d(nullptr, true, true, true, "Voorouders van Jan", &boom.db);
    ClsConditiePersoon gelezen;
    EXPECT_EQ(toon(d, [&] { gelezen = d.leesConditiePersoon(); }), nsModaal::OK);
    EXPECT_EQ(gelezen.bereik, 0x2u);
    ASSERT_NE(d.nieuweGroep.id, 0u);
    const ClsGroepRecord opgeslagen = boom.db.leesGroep(d.nieuweGroep.id);
    EXPECT_EQ(opgeslagen.soort(), ClsGroepRecord::handmatigeGroep);
    EXPECT_EQ(boom.db.groepnamen.geefTekst(opgeslagen.naam), "Voorouders van Jan");
}

// Adding to an existing group (the main window's and the person list's submenus): no name row, but
// the scope block and the inclusions "Inclusief koppelingen met" are offered, and a ticked
// inclusion reaches the condition that the caller stores.
TEST_F(GroepSelectieTest, AnExistingGroupOffersScopeAndInclusionsWithoutTheNameRow) {
    // Registers the dialog behind the IGroepSelectie interface, the way callers outside this
    // folder reach it.
    nsGroepenvensters::installeer();
    IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
    ASSERT_NE(selectie, nullptr);
    // Each starts at the opposite of what is expected, so the test also fails when the callback
    // never gets to the dialog.
    bool naamrij = true, samenstelling = false, koppelingen = false;
    QTimer::singleShot(0, [&] {
        // The dialog is created inside vraagGroepSelectie, so it can be found only as the active
        // modal window. Visibility is copied here because it is lost once the dialog closes.
        auto *d = qobject_cast<TDlgGroepSelectie *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        naamrij = d->PnlTop->isVisible();
        samenstelling = d->PnlBottomLeft->isVisible();
        auto *kop = d->findChild<QLabel *>("Label1");
        koppelingen = kop && kop->isVisible() && kop->text() == "Inclusief koppelingen met";
        // Ancestors give 0x2 and partners 0x100, together the 0x102 expected at the end.
        d->findChild<QAbstractButton *>("RadVoorgeslacht")->click();
        d->findChild<QAbstractButton *>("ChkPartners")->click();
        d->ButOK->click();
    });
    const auto keuze = selectie->vraagGroepSelectie(nullptr, QString(), false);
    // Comes before the assertion, which could leave the test early and keep the registration in
    // place.
    nsGroepenvensters::verwijder();
    ASSERT_TRUE(keuze.has_value());
    EXPECT_FALSE(naamrij);
    EXPECT_TRUE(samenstelling);
    EXPECT_TRUE(koppelingen);
    EXPECT_EQ(keuze->groepId, 0u);
    EXPECT_EQ(keuze->bereik.bereik, 0x2u | 0x100u);
}
