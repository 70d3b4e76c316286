// An imported tree with stepfamilies, then the family commands of the main window on it: the
// family rules hold after the import and after every command.
#include "GedcomProef.h"

#include "database/ClsPersoonNieuw.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "support/FamilieControle.h"

#include <gtest/gtest.h>

namespace {
// Jan and Marie married (F1); Kees is Jan's son from an earlier family (F2, mother unknown) and
// Marie's stepson. Marie and Piet (F3) adopted Anna. Wil and Vincent are in no family yet.
const QString stiefgezinnen =
    u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n"
    u"0 @I2@ INDI\n1 NAME Marie /Bos/\n1 SEX F\n1 FAMS @F1@\n1 FAMS @F3@\n"
    u"0 @I3@ INDI\n1 NAME Kees /Smit/\n1 SEX M\n1 FAMC @F1@\n2 PEDI steph\n1 FAMC @F2@\n"
    u"0 @I4@ INDI\n1 NAME Wil /Vos/\n1 SEX F\n"
    u"0 @I5@ INDI\n1 NAME Piet /Bos/\n1 SEX M\n1 FAMS @F3@\n"
    u"0 @I6@ INDI\n1 NAME Anna /Bos/\n1 SEX F\n1 FAMC @F3@\n2 PEDI adopted\n"
    u"0 @I7@ INDI\n1 NAME Vincent /Vos/\n1 SEX M\n"
    u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1990\n1 CHIL @I3@\n"
    u"0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I3@\n"
    u"0 @F3@ FAM\n1 HUSB @I5@\n1 WIFE @I2@\n1 CHIL @I6@\n"_qs;
constexpr quint32 jan = 1, marie = 2, kees = 3, wil = 4, piet = 5, anna = 6, vincent = 7;

ClsKoppelingRecord ouderVan(ClsDatabase &db, quint32 ouder, quint32 kind, qint32 soort) {
    for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(ouder, 3, 0))
        if (k.koppeling.anderePersoon == kind && k.koppeling.Koppelingsoort == soort)
            return k.koppeling;
    ADD_FAILURE() << "geen koppeling van " << ouder << " naar " << kind << " soort " << soort;
    return {};
}
} // namespace

TEST(GedcomStiefgezinnen, DeFamilieregelsHoudenNaDeKoppelopdrachten) {
    ClsGedcomProef proef;
    proef.importeer(stiefgezinnen);
    ClsDatabase &db = proef.boom;
    ASSERT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"\n"_qs).toStdString();
    ASSERT_EQ(db.telOudersVanSoort(kees, 3), 2);
    ASSERT_EQ(db.telOudersVanSoort(kees, 0), 1);
    ASSERT_EQ(db.telOudersVanSoort(anna, 1), 2);
    EXPECT_EQ(familieFouten(db), QStringList());
    ClsGescripteVraagDialoog vragen;

    // Wil is Kees's mother: she and Jan become a couple of their own.
    db.koppelKindAanOuder(wil, kees, 0, 2);
    EXPECT_EQ(familieFouten(db), QStringList());
    EXPECT_EQ(db.telOudersVanSoort(kees, 0), 2);
    const quint32 wilEnJan = db.geefKoppeling(wil, jan, 1).relatieId;
    ASSERT_NE(wilEnJan, 0u);
    EXPECT_EQ(ouderVan(db, jan, kees, 0).relatieId, wilEnJan);

    // Vincent, Marie's new partner: her stepson has a father and keeps his links; the adopted
    // Anna, without a biological father, gets Vincent as her adoptive father.
    ClsPersoonNieuw nieuw;
    nieuw.persoon = db.geefPersoon(vincent);
    nieuw.soort = 0;
    db.voegPartnerToe(nieuw, 2, marie, 0, 2);
    EXPECT_EQ(familieFouten(db), QStringList());
    EXPECT_EQ(db.telOudersVanSoort(kees, 3), 2);

    // Marie can no longer be Kees's biological mother; Piet becomes Anna's biological father
    // without an offer of Marie, her adoptive mother.
    ClsKoppelingRecord stief = ouderVan(db, marie, kees, 3);
    EXPECT_FALSE(db.wijzigKoppelingsoortOuderKind(stief, marie, kees, 0));
    EXPECT_EQ(familieFouten(db), QStringList());
    ClsKoppelingRecord adoptie = ouderVan(db, piet, anna, 1);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(adoptie, piet, anna, 0));
    EXPECT_EQ(familieFouten(db), QStringList());
    EXPECT_EQ(db.telOudersVanSoort(anna, 0), 1);

    // Unlinking Jan and Kees, keeping Wil's link; then deleting Marie with her two marriages.
    const ClsPersoonKoppelingen ouders = db.geefOuders(kees);
    for (const ClsPersoonKoppeling &o : ouders)
        if (o.koppeling.anderePersoon == jan && o.koppeling.Koppelingsoort == 0)
            db.ontkoppelOuderEnKind(jan, -1, kees, o, 1, kees);
    EXPECT_EQ(familieFouten(db), QStringList());
    EXPECT_EQ(db.telOudersVanSoort(kees, 0), 1);
    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(marie)));
    EXPECT_EQ(familieFouten(db), QStringList());
    EXPECT_GE(db.zoekRelatiePositie(wilEnJan), 0);
}
