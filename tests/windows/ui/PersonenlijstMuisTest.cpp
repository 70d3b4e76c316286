// The person list's hover over a real grid: the row's person, the partner or parent on the line
// under the cursor, the header hint, and nothing without a tree.
#include "support/ClsGescripteSamenvatting.h"
#include "support/ClsTestStamboom.h"

#include "windows/ui/nsPersonenlijstMuis.h"

#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/ISamenvattingBijMuis.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"

#include "database/ActieveDatabase.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

using namespace nsSamenvattingBijMuis;

// Height in pixels of one text line, used for rows and for cursor positions alike, so that a line
// number can be turned into a point.
constexpr int kHoogte = 18;

// Calls the idle handler by hand on a shown grid. Cursor, keys and popup are replaced, so no real
// mouse is needed.
class PersonenlijstMuisTest : public ::testing::Test {
protected:
    PersonenlijstMuisTest() {
        actieveDatabase.store(&boom.db);
        piet = boom.persoon("Piet", "Aa");
        for (const char *naam : {"Anna", "Bep", "Cor"}) {
            const quint32 partner = boom.persoon(naam, "Zz");
            // Kept in the order of making, which is also the order of the lines in the partners
            // cell.
            partners.push_back(partner);
            boom.partners(piet, partner);
        }
        kees = boom.persoon("Kees", "Bb");
        // Kees gets one parent and no partner, which gives the tests both exceptions in a single
        // row.
        boom.ouderEnKind(partners[0], kees);
        ISamenvattingBijMuis::installeer(&popup);
        // The sources read the members at each call, so a test changes toetsen or plek and calls
        // run again.
        nsToetsstatus::zetBron([this] { return toetsen; });
        nsSamenvattingOnderMuis::cursorBron = [this] { return plek; };
        nsGenealogieHaken::startVolgendeMatchAanvraag = [this] { ++matches; };
        // Columns: 0 the surname (id 2, searchable), 1 partners (16), 2 parents (19), 3 id 13.
        raster.zetAfmetingen(4, int(boom.db.personenlijst.aantal()));
        raster.zetStandaardRijhoogte(kHoogte);
        raster.horizontalHeader()->setFixedHeight(kHoogte);
        for (int k = 0; k < 4; ++k)
            raster.zetKolombreedte(k, 80);
        // Three partners need three lines. rij counts from the header, so the grid's own row
        // number is one lower.
        raster.zetRijhoogte(rij(piet) - 1, 3 * kHoogte);
        raster.resize(400, 300);
        raster.show();
        lijst.raster = &raster;
        lijst.kolomId = [](int kolom) { return std::array{2, 16, 19, 13}[std::size_t(kolom)]; };
        // Column 3 has id 13 and is the only one that cannot be searched.
        lijst.isDoorzoekbaar = [](qint32 id) { return id != 13; };
    }
    ~PersonenlijstMuisTest() override {
        // The hooks refer to members of this fixture and are removed before those members are
        // destroyed.
        ISamenvattingBijMuis::installeer(nullptr);
        nsToetsstatus::zetBron(nullptr);
        nsSamenvattingOnderMuis::cursorBron = nullptr;
        nsGenealogieHaken::startVolgendeMatchAanvraag = nullptr;
        actieveDatabase.store(nullptr);
    }
    // The grid row (header 0) of the person.
    int rij(quint32 id) {
        // Searches the sorted list, as a person's place depends on the names and not on the id.
        // Gives -1 for an unknown id.
        for (quint32 i = 0; i < boom.db.personenlijst.aantal(); ++i)
            if (boom.db.personenlijst[i]->recordId() == id)
                return int(i) + 1;
        return -1;
    }
    // A point in the cell of the grid row and column, `regel` default lines below its top.
    QPoint in(int gridRij, int kolom, int regel = 0) {
        const QRect cel = raster.visualRect(raster.model()->index(gridRij - 1, kolom));
        return raster.viewport()->mapToGlobal(QPoint(cel.left() + 5, cel.top() + regel * kHoogte + 4));
    }
    // One idle step. `stand` lives on between calls, so successive runs behave like one moving
    // mouse.
    ClsMuisUitkomst run() { return nsPersonenlijstMuis::verwerkIdle(lijst, stand, nullptr); }

    ClsTestStamboom boom;
    quint32 piet = 0, kees = 0;
    std::vector<quint32> partners;
    ClsGescripteSamenvatting popup;
    // Ctrl starts pressed, as most of the tests need the popup.
    nsToetsstatus::Toetsen toetsen{false, true, false};
    QPoint plek;
    int matches = 0;
    ClsHtmlGrid raster;
    nsPersonenlijstMuis::ClsLijstraster lijst;
    ClsMuisstand stand;
};

TEST_F(PersonenlijstMuisTest, CtrlBovenEenRijToontDiePersoon) {
    plek = in(rij(kees), 0);
    run();
    EXPECT_EQ(popup.getoond, std::vector<quint32>{kees});
    // The popup stands 10 pixels right of and below the cursor.
    EXPECT_EQ(popup.plekken.front(), plek + QPoint(10, 10));
    EXPECT_EQ(matches, 1);
    toetsen.ctrl = false;
    run();
    EXPECT_FALSE(popup.zichtbaar);
}

TEST_F(PersonenlijstMuisTest, PartnerOpDeRegelOnderDeCursorEnDeEnigeOuder) {
    for (int regel = 0; regel < 3; ++regel) {
        plek = in(rij(piet), 1, regel);
        run();
    }
    EXPECT_EQ(popup.getoond, partners);
    // One parent wherever the cursor stands; without partners the row's own person.
    plek = in(rij(kees), 2);
    run();
    plek = in(rij(kees), 1);
    run();
    EXPECT_EQ(popup.getoond.back(), kees);
    // Entries 0 to 2 are the partners, 3 is the parent of Kees and 4 Kees himself.
    EXPECT_EQ(popup.getoond[3], partners[0]);
}

TEST_F(PersonenlijstMuisTest, KopHintEnKopMetCtrlVerbergt) {
    toetsen.ctrl = false;
    const QHeaderView *kop = raster.horizontalHeader();
    // x = 250 falls in the fourth column, which runs from 240 to 320.
    plek = kop->mapToGlobal(QPoint(3 * 80 + 10, 5));
    run();
    EXPECT_EQ(raster.toolTip(), "Deze kolom is niet doorzoekbaar");
    plek = kop->mapToGlobal(QPoint(10, 5));
    run();
    EXPECT_EQ(raster.toolTip(), "");
    toetsen.ctrl = true;
    // The popup must be open first, otherwise its absence over the header would prove nothing.
    plek = in(rij(kees), 0);
    run();
    ASSERT_TRUE(popup.zichtbaar);
    plek = kop->mapToGlobal(QPoint(10, 5));
    run();
    EXPECT_FALSE(popup.zichtbaar);
}

TEST_F(PersonenlijstMuisTest, ZonderStamboomNiets) {
    boom.db.isOpen = false;
    plek = in(rij(kees), 0);
    run();
    // The tree is marked open again before the fixture is taken down.
    boom.db.isOpen = true;
    EXPECT_TRUE(popup.getoond.empty());
    EXPECT_EQ(matches, 0);
}

} // namespace
