// The generated 2 000-person file imported into an empty tree: every count as the generator made
// it, and a link store whose entries all have their reverse, name no person 0 and are never equal.
#include "GedcomProef.h"

#include "support/GedcomGenerator.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {
constexpr int aantal = 2000;

// The role seen from the other person.
qint16 omgekeerd(qint16 rol) {
    switch (rol) {
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return rol;
    }
}
} // namespace

TEST(GedcomGegenereerd, TweeduizendPersonenMetHunGezinnen) {
    ClsGedcomProef proef;
    proef.zetBytes(nsGedcomGenerator::maak(aantal));
    proef.voerUit();
    ClsDatabase &db = proef.boom;
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"|"_qs).toStdString();

    const quint32 gezinnen = aantal / 4;
    EXPECT_EQ(db.personenlijst.aantal(), quint32(aantal));
    EXPECT_EQ(db.relatieIndex.aantal(), gezinnen);
    // Per family: husband and wife once each way, and each of the two children to both parents.
    EXPECT_EQ(db.koppelingen.aantal(), gezinnen * (2 + 2 * 2 * 2));
    // One occupation per person; a picture for every third person.
    EXPECT_EQ(db.feitenlijst.aantal(), quint32(aantal));
    EXPECT_EQ(db.materiaallijst.aantal(), quint32(aantal / 3));
    EXPECT_EQ(db.materiaalkoppelingen.aantal(), 2 * quint32(aantal / 3));

    using Sleutel = std::tuple<quint32, quint32, qint16, qint32, quint32>;
    std::set<Sleutel> alle;
    for (quint32 i = 0; i < db.koppelingen.aantal(); ++i) {
        const ClsKoppelingRecord &k = *db.koppelingen.geefRecord(i);
        EXPECT_NE(k.persoon, 0u) << i;
        EXPECT_NE(k.anderePersoon, 0u) << i;
        EXPECT_TRUE(alle.emplace(k.persoon, k.anderePersoon, k.KoppelingRol, k.Koppelingsoort, k.relatieId).second)
            << "entry " << i << " twice";
    }
    for (const auto &[a, b, rol, soort, relatieId] : alle)
        EXPECT_TRUE(alle.count({b, a, omgekeerd(rol), soort, relatieId})) << a << " " << b << " " << rol;

    // A family as written: person 1 married to 2, their children 3 and 4.
    const ClsPersoonKoppelingen kinderen = db.geefGekoppeldePersonen(1, 3, 0);
    ASSERT_EQ(kinderen.size(), 2u);
    EXPECT_EQ(kinderen[0].persoon.recordId() + kinderen[1].persoon.recordId(), 7u);
    const ClsPersoonKoppelingen partners = db.geefGekoppeldePersonen(1, 1, 0);
    ASSERT_EQ(partners.size(), 1u);
    EXPECT_EQ(partners[0].persoon.recordId(), 2u);
}

namespace {
enum class eNotitie { Persoon, Feit, Relatie };
} // namespace

// An unknown sub-line under each handler: reported once with its parent's tag and, with the option
// on, kept in the note of what the handler filled.
TEST(GedcomGegenereerd, OnbekendeRegelOnderElkeHandler) {
    struct Geval {
        const char16_t *records;
        const char16_t *ouder;
        eNotitie notitie;
        const char16_t *verder = u""; // records after person 1
    };
    const QString gezin = u"0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"_qs;
    const Geval gevallen[] = {
        {u"1 OCCU Smid\n2 _XQZ iets\n", u"OCCU", eNotitie::Feit},
        {u"1 RESI\n2 PLAC Ede\n2 _XQZ iets\n", u"RESI", eNotitie::Feit},
        {u"1 EVEN functie\n2 TYPE Functie\n2 _XQZ iets\n", u"EVEN", eNotitie::Feit},
        {u"1 OBJE\n2 FILE a.jpg\n2 _XQZ iets\n", u"OBJE", eNotitie::Persoon},
        {u"1 ASSO @I2@\n2 RELA godfather\n2 _XQZ iets\n", u"ASSO", eNotitie::Persoon, u"0 @I2@ INDI\n"},
        {u"1 FAMC @F1@\n2 PEDI adopted\n2 _XQZ iets\n", u"FAMC", eNotitie::Persoon,
         u"0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"},
        {u"1 MARR\n2 _XQZ iets\n", u"MARR", eNotitie::Relatie},
        {u"1 MARB\n2 _XQZ iets\n", u"MARB", eNotitie::Relatie},
        {u"1 MARL\n2 _XQZ iets\n", u"MARL", eNotitie::Relatie},
        {u"1 DIV\n2 _XQZ iets\n", u"DIV", eNotitie::Relatie},
        {u"1 CHIL @I1@\n2 _XQZ iets\n", u"CHIL", eNotitie::Relatie},
    };
    for (const Geval &g : gevallen) {
        const QString regels = QString::fromUtf16(g.records);
        const bool familie = g.notitie == eNotitie::Relatie;
        ClsGedcomProef proef;
        proef.gedcom->onbekendNaarNotitie = true;
        // The person lines go under person 1, the family lines under the family (with a third person
        // as the child).
        proef.importeer(familie ? u"0 @I3@ INDI\n"_qs + gezin + regels
                                : u"0 @I1@ INDI\n"_qs + regels + QString::fromUtf16(g.verder));
        const QString gemeld = u"GEDCOM-tag "_qs + QString::fromUtf16(g.ouder) + u"::_XQZ wordt niet ondersteund"_qs;
        const QStringList fouten = proef.ontvangen.fouten();
        EXPECT_EQ(fouten.filter(u"_XQZ wordt niet ondersteund"_qs).size(), 1) << regels.toStdString() << fouten.join(u"|"_qs).toStdString();
        EXPECT_EQ(fouten.filter(gemeld).size(), 1) << regels.toStdString() << fouten.join(u"|"_qs).toStdString();
        ClsDatabase &db = proef.boom;
        quint32 notitie = 0;
        if (g.notitie == eNotitie::Persoon) {
            notitie = proef.persoon(1).record.notitie;
        } else if (g.notitie == eNotitie::Feit) {
            std::vector<ClsFeitRecord> feiten;
            db.leesFeiten(1, 1, feiten);
            ASSERT_EQ(feiten.size(), 1u) << regels.toStdString();
            notitie = feiten[0].notitie;
        } else {
            ClsRelatieRecord r(db.geefGekoppeldePersonen(2, 1, 0).at(0).koppeling.relatieId);
            db.herleesRelatie(r);
            notitie = r.notitie;
        }
        EXPECT_TRUE(db.notities.geefTekst(notitie).contains(u"_XQZ iets"_qs))
            << regels.toStdString() << " -> " << db.notities.geefTekst(notitie).toStdString();
    }
}
