// Selection groups kept current by the installed selection after changes through the stores.
#include "CategorieFixture.h"

#include "selection/nsSelectieStart.h"

#include "database/nsDatabaseHaken.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsRelatieRecord.h"

#include <QObject>

using namespace nsOperator;

namespace {
class GroepBijwerken : public CategorieBoom {
protected:
    GroepBijwerken() {
        nsSelectieStart::installeer();
        nsKwendel::openVensters.registreer(qint32(eVenstersoort::Groep), &venster, [this] { ++verversd; });
    }
    // The registered callback holds a pointer to this fixture, so the list of windows is emptied
    // before the object goes. The selection is removed as well, so that later tests start without
    // it.
    ~GroepBijwerken() override {
        nsKwendel::openVensters.leeg();
        nsSelectieStart::verwijder();
    }
    // A selection group with the rules in this order.
    quint32 groep(const std::vector<ClsConditieRegel> &regels) {
        ClsGroepRecord g;
        g.soortwoord = quint32(ClsGroepRecord::selectiegroep);
        EXPECT_TRUE(db.voegGroepToe(g));
        for (auto r = regels.rbegin(); r != regels.rend(); ++r) {
            ClsConditieRecord c(g.id, *r);
            EXPECT_TRUE(db.voegConditieRecordToe(c));
        }
        return g.id;
    }
    bool isLid(quint32 persoon, quint32 groepId) {
        // A membership is found by its complete key, person and group together with the fixed 1
        // and 6; a negative position means that there is none.
        return db.groepkoppelingen.zoekPositie(ClsGroepJoinRecord(persoon, 1, groepId, 6)) >= 0;
    }

    QObject venster;
    int verversd = 0;
};

TEST_F(GroepBijwerken, EenFeitMaaktLidEnEenNieuweDatumNeemtHetWeg) {
    const quint32 jan = bouw.persoon("Jan", "Smit");
    // Both rules are joint, so one fact has to be a smid and begin before 1850.
    const quint32 smeden = groep({tekst(165, 150, gelijk, "smid", gc), datumregel(165, 141, kleiner, 1850, gc)});
    ClsFeitRecord feit;
    feit.soort = 1;
    feit.beroep = T::tekst(db.beroepen, "smid");
    feit.begindatum = quint32(datum(1840));
    ASSERT_NE(db.voegFeitToe(jan, 1, feit, false), 0u);
    EXPECT_TRUE(isLid(jan, smeden));
    EXPECT_EQ(verversd, 1);
    // The occupation still fits, but 1870 is past the limit of 1850, so the same fact no longer
    // meets both rules. The window is refreshed once per change, which makes the count 2.
    feit.begindatum = quint32(datum(1870));
    ASSERT_TRUE(db.wijzigFeit(feit));
    EXPECT_FALSE(isLid(jan, smeden));
    EXPECT_EQ(verversd, 2);
}

TEST_F(GroepBijwerken, EenRelatiedatumBrengtBeidePartnersInDeGroep) {
    const quint32 ad = bouw.persoon("Ad", "Bos"), bep = bouw.persoon("Bep", "Kok");
    const quint32 id = bouw.relatie(ad, bep, [](ClsRelatieRecord &r) { r.relatieDatum = ClsDatum::vanDagMaandJaar(1, 1, 1850); });
    // The relation date of 1850 does not meet "after 1900", so neither partner belongs to the
    // group until the date is changed.
    const quint32 laat = groep({datumregel(86, 89, groter, 1900)});
    ClsRelatieRecord relatie(id);
    // The stored relation is read first, so that writing it back changes the date and leaves its
    // other fields as they were.
    db.leesRelatie(id, relatie, false);
    relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 1, 1950);
    ASSERT_TRUE(db.schrijfRelatie(relatie, false));
    EXPECT_TRUE(isLid(ad, laat));
    EXPECT_TRUE(isLid(bep, laat));
    // Both partners are already up to date at this point, and the group is still marked outdated
    // as a whole.
    EXPECT_TRUE(db.leesGroep(laat).isVerouderd()) << "a relation field may change other persons' answers";
}
} // namespace
