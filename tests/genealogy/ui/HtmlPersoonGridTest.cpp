// The current-person model filling the program's HTML grid through its adapter: the repaired
// partner row current without a selection signal, hidden columns and the facts' scroll bars.
#include "support/ClsTestStamboom.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ui/ClsHtmlPersoonGrid.h"

#include "database/ActieveDatabase.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <gtest/gtest.h>

// Gives one person three partners, all named Anna Smit, so rows are told apart by record id and
// not by name. gekozen counts the celGekozen signals, and the destructor body clears the global
// database pointer while boom still exists.
class HtmlPersoonGridTest : public ::testing::Test {
protected:
    HtmlPersoonGridTest() {
        actieveDatabase.store(&boom.db);
        ik = boom.persoon("Jan", "Jansen");
        for (int i = 0; i < 3; ++i)
            boom.relatie(ik, boom.persoon("Anna", "Smit"));
        QObject::connect(&grid, &ClsHtmlGrid::celGekozen, [this](int, int) { ++gekozen; });
        grid.resize(600, 300);
        grid.show();
    }
    ~HtmlPersoonGridTest() override { actieveDatabase.store(nullptr); }

    ClsTestStamboom boom;
    quint32 ik = 0;
    ClsHtmlGrid grid;
    ClsHtmlPersoonGrid adapter{grid};
    int gekozen = 0;
};

TEST_F(HtmlPersoonGridTest, PartnersgridToontDeHersteldeRij) {
    grid.zetAfmetingen(3, 1);
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_EQ(m.partners.size(), 3u);
    // Three partners have indexes 0 to 2, so 3 is one past the end; the fill must come back to row
    // 0.
    m.geselecteerdePartnerIndex = 3;
    m.vulGrid(86, adapter);
    EXPECT_EQ(grid.aantalRijen(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.celGetal(2, 1), int(m.partners[1].persoon.recordId()));
    m.geselecteerdePartnerIndex = 2;
    m.vulGrid(86, adapter);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(gekozen, 0);
    EXPECT_TRUE(grid.zetSelectieMeldingen(true)) << "the fill put the selection events back";
}

TEST_F(HtmlPersoonGridTest, FeitenMetSchuifbalkEnVerborgenKolom) {
    boom.feit(ik, nsFeitsoort::Categorie, [&](ClsFeitRecord &f) {
        f.waarde = ClsTestStamboom::tekst(boom.db.categorieen, "Hobby");
        f.notitie = ClsTestStamboom::tekst(boom.db.notities, "Lang verhaal");
    });
    grid.zetAfmetingen(5, 1);
    ClsPersoonHoofdvenster m(ik, true);
    m.vulGrid(164, adapter);
    // columnSpan takes row then column, the grid's own cell calls take column then row: both
    // checks look at row 1, column 3, whose cell also covers column 4.
    EXPECT_EQ(grid.columnSpan(1, 3), 2);
    EXPECT_TRUE(grid.heeftCelSchuifbalk(3, 1));
    grid.setColumnHidden(4, true);
    EXPECT_EQ(adapter.kolombreedte(4), 0);
    // The second fill must undo the span that the first one left; the note and its scroll bar then
    // belong to the hidden column 4 itself.
    m.vulGrid(164, adapter);
    EXPECT_EQ(grid.columnSpan(1, 3), 1);
    EXPECT_FALSE(grid.heeftCelSchuifbalk(3, 1));
    EXPECT_TRUE(grid.heeftCelSchuifbalk(4, 1));
    EXPECT_EQ(grid.cel(4, 1), "<FONT>Lang verhaal</FONT>");
}
