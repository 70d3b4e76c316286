// The composition's window: shown application-modal while composing, Stop honoured, gone after.
#include "database/ClsDatabase.h"
#include "selection/ClsSelectie.h"
#include "selection/ui/TDlgSelectiePersoonBewaar.h"
#include "support/ClsTestStamboom.h"
#include "support/GetoondVenster.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// Builds a line of 20000 ancestors above one child, composes a group from that child and presses
// Stop from a timer as soon as the window is up. The line is long so that the work is still going
// on when Stop comes.
TEST(SamenstellingVensterTest, StopInTheWindowStoresWhatWasFoundAndFlagsTheGroup) {
    nsSelectieVensters::installeer();
    ClsTestStamboom boom;
    quint32 vorige = boom.persoon("Kind", "Lijn");
    const quint32 start = vorige;
    for (int i = 0; i < 20000; ++i) {
        const quint32 ouder = boom.persoon("Ouder", "Lijn");
        boom.ouderEnKind(ouder, vorige);
        vorige = ouder;
    }
    ClsGroepRecord g;
    ASSERT_TRUE(boom.db.voegGroepToe(g));
    boom.db.voegConditiePersoonToe(g.id, start, ClsConditiePersoon{0x2, 3});
    bool modaal = false;
    // Runs at the window's first handling of messages, right after it shows.
    QTimer::singleShot(0, [&] {
        // The ASSERT leaves only the lambda; modaal then stays false and the check after the
        // composition fails as well.
        TDlgSelectiePersoonBewaar *venster = getoondVenster<TDlgSelectiePersoonBewaar>();
        ASSERT_NE(venster, nullptr);
        TDlgSelectiePersoonBewaar &d = *venster;
        modaal = d.windowModality() == Qt::ApplicationModal;
        EXPECT_EQ(d.windowTitle(), "Selectie samenstellen");
        d.butStop->click();
        EXPECT_EQ(d.butStop->text(), "Moment");
        EXPECT_FALSE(d.butStop->isEnabled());
    });
    ClsSelectie(boom.db, g.id).stelGroepSamen(0);
    EXPECT_TRUE(modaal);
    EXPECT_TRUE(boom.db.leesGroep(g.id).isVerouderd());
    const size_t leden = boom.db.groepkoppelingen.geefJoinsVan(g.id, 6).size();
    EXPECT_GE(leden, 1u);
    // The whole line counts 20001 persons, the child plus 20000 ancestors, so a smaller group
    // proves that Stop cut the work short.
    EXPECT_LT(leden, 20001u);
    EXPECT_EQ(getoondVenster<TDlgSelectiePersoonBewaar>(), nullptr);
    // The hook is global; clearing it keeps later tests in the same process from opening this
    // window.
    nsSamenstelling::maakVenster = nullptr;
}
