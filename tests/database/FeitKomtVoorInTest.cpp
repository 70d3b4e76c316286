// Whether an equal fact is already held by one of a list of linked persons.
#include "support/ClsTestStamboom.h"

#include "database/ActieveDatabase.h"

#include <gtest/gtest.h>

TEST(FeitKomtVoorIn, EenGelijkFeitOnderEenAnderIdTelt) {
    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
    actieveDatabase = &db;
    const quint32 ik = boom.persoon("Jan", "Smit"), broer = boom.persoon("Piet", "Smit");
    boom.ouderEnKind(ik, broer); // any link will do: the list holds linked persons
    ClsFeitRecord beroep;
    beroep.soort = 1;
    beroep.waarde = 12;
    ASSERT_NE(db.voegFeitToe(ik, 1, beroep, false), 0u);
    const ClsPersoonKoppelingen mijzelf = db.geefGekoppeldePersonen(broer, 2, 0);
    ASSERT_EQ(mijzelf.size(), 1u);
    EXPECT_FALSE(beroep.komtVoorIn(mijzelf)); // the fact's own id does not count
    EXPECT_FALSE(beroep.komtVoorIn({}));

    ClsFeitRecord zelfde = beroep;
    ASSERT_NE(db.voegFeitToe(broer, 1, zelfde, false), 0u);
    const ClsPersoonKoppelingen broers = db.geefGekoppeldePersonen(ik, 3, 0);
    EXPECT_TRUE(beroep.komtVoorIn(broers));
    ClsFeitRecord ander = beroep;
    ander.waarde = 13;
    EXPECT_FALSE(ander.komtVoorIn(broers));
    actieveDatabase = nullptr;
}
