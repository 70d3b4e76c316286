// A report template reaches the address of a person's matches page through the online layer.
#include "OnlineFixture.h"

#include "online/OnlineResultaat.h"
#include "online/nsOnlineStart.h"
#include "support/ClsSjabloonProef.h"

using namespace nsOnlinetest;

TEST_F(OnlineTest, DeMatchespaginaInEenSjabloon) {
    ClsTestStamboom t;
    const quint32 id = t.persoon(QStringLiteral("Jan"), QStringLiteral("Smit"));
    // The prefix text goes into a table of the database; the match record refers to it by this
    // number.
    const quint32 prefix = ClsTestStamboom::tekst(t.db.myHeritageUrlPrefixen, "https://www.myheritage.nl/matches/");
    const ClsMyHeritageMatchRecord m = match(id, "abc", prefix);
    ASSERT_TRUE(t.db.voegMyHeritageMatchToe(m, true));
    nsOnlineStart::installeer();
    const QString adres = maakMatchesUrl(t.db, m);
    // An empty address would also equal the output of a template field that yields nothing.
    ASSERT_FALSE(adres.isEmpty());
    EXPECT_EQ(nsSjabloonProef::draai(QStringLiteral("_MHRSLT"), t, id).uitvoer, adres);
    nsOnlineStart::verwijder();
    // Without the online layer the field becomes empty text; the brackets show that its name is
    // not left standing.
    EXPECT_EQ(nsSjabloonProef::draai(QStringLiteral("[_MHRSLT]"), t, id).uitvoer, QStringLiteral("[]"));
}
