// A surname typed into the real main window's person field and left keeps the selection groups current.
#include "PersoonvensterOpBoom.h"

#include "selection/nsSelectieStart.h"

#include "storage/ClsConditieRecord.h"
#include "storage/ClsGroepRecord.h"

namespace {
// Gives a tree one selection group with a rule on the text Smit, edits the surname through the
// person field and looks for Bert's link record. The constructor installs the selection hooks
// before the test opens its tree, and the destructor takes them away again.
class GroepNaVeldwijziging : public PersoonvensterOpBoom {
protected:
    GroepNaVeldwijziging() { nsSelectieStart::installeer(); }
    ~GroepNaVeldwijziging() override { nsSelectieStart::verwijder(); }
};

TEST_F(GroepNaVeldwijziging, EenGetypteAchternaamMaaktLid) {
    quint32 groepId = 0;
    openBoom([&](ClsTestStamboom &boom) {
        ClsGroepRecord groep;
        groep.soortwoord = quint32(ClsGroepRecord::selectiegroep);
        ASSERT_TRUE(boom.db.voegGroepToe(groep));
        groepId = groep.id;
        ClsConditieRegel regel;
        regel.zetTekst(81, 3, -1997, QStringLiteral("Smit"), false, false, 0);
        ClsConditieRecord conditie(groepId, regel);
        ASSERT_TRUE(boom.db.voegConditieRecordToe(conditie));
    });
    ClsDatabase *db = actieveDatabase.load();
    ASSERT_NE(db, nullptr);
    const auto isLid = [&] { return db->groepkoppelingen.zoekPositie(ClsGroepJoinRecord(bert, 1, groepId, 6)) >= 0; };
    // Without this check the last expectation could pass on a link that was there before the edit.
    ASSERT_FALSE(isLid());
    auto *achternaam = venster.findChild<QLineEdit *>("_SURN");
    ASSERT_NE(achternaam, nullptr);
    // Setting the text moves no focus, so entering and leaving are called by hand, in that order.
    venster.weergave()->VeldEnter(achternaam);
    achternaam->setText("Smit");
    static_cast<ClsPersoonvenster *>(venster.weergave())->VeldExit(achternaam);
    EXPECT_TRUE(isLid());
}
} // namespace
