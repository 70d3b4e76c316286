// FAM records into relations and links: partner and child links with their roles, certainties and
// sort positions, relation forms and events, and the stop at a second husband or wife.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
const QString personen = u"0 @I1@ INDI\n0 @I2@ INDI\n0 @I3@ INDI\n0 @I4@ INDI\n"_qs;

// person, other person, role, certainty, sort position
using Koppeling = std::tuple<quint32, quint32, qint32, qint32, qint32>;

std::vector<Koppeling> koppelingen(const ClsGedcomProef &proef) {
    std::vector<Koppeling> l;
    for (quint32 i = 0; i < proef.boom.koppelingen.aantal(); ++i) {
        const ClsKoppelingRecord &k = *proef.boom.koppelingen.geefRecord(i);
        l.emplace_back(k.persoon, k.anderePersoon, k.KoppelingRol, k.zekerheid, k.sorteerpositie);
    }
    std::sort(l.begin(), l.end());
    return l;
}

// The relation that the links carry (every test family has at least one link).
ClsRelatieRecord relatie(ClsGedcomProef &proef) {
    ClsRelatieRecord r(proef.boom.koppelingen.geefRecord(0)->relatieId);
    proef.boom.herleesRelatie(r);
    return r;
}

quint32 datum(const char16_t *tekst) {
    ClsDatum een, twee;
    ClsGedcom::leesDatum(QStringView(tekst), een, twee);
    return een.waarde();
}
} // namespace

TEST(GedcomFamilies, PartnersEnTweeKinderen) {
    ClsGedcomProef proef;
    proef.importeer(personen + u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n2 _QUAYHUSB 1\n"
                               u"2 _QUAYWIFE 3\n1 CHIL @I4@\n"_qs);
    const std::vector<Koppeling> verwacht = {
        {1, 2, 1, 0, 0}, {1, 3, 3, 1, 3}, {1, 4, 3, 0, 4}, {2, 1, 1, 0, 0}, {2, 3, 3, 3, 3},
        {2, 4, 3, 0, 4}, {3, 1, 2, 1, 3}, {3, 2, 2, 3, 3}, {4, 1, 2, 0, 4}, {4, 2, 2, 0, 4},
    };
    EXPECT_EQ(koppelingen(proef), verwacht);
    const ClsRelatieRecord r = relatie(proef);
    EXPECT_EQ(r.persoon1, 1u);
    EXPECT_EQ(r.persoon2, 2u);
    EXPECT_EQ(r.relatievorm(), 0);
    for (quint32 i = 0; i < proef.boom.koppelingen.aantal(); ++i)
        EXPECT_EQ(proef.boom.koppelingen.geefRecord(i)->relatieId, r.relatieId);
    // A later relation id never takes one that the links carry.
    EXPECT_NE(proef.boom.nieuwRelatieId(), r.relatieId);
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"\n"_qs).toStdString();
}

TEST(GedcomFamilies, OnvolledigeEnDubbeleFamilies) {
    struct Geval {
        const char16_t *fam;
        std::vector<Koppeling> koppelingen;
    };
    const Geval gevallen[] = {
        // Only a wife: the child's links, no partner links.
        {u"1 WIFE @I2@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
        // An unknown husband counts as none.
        {u"1 HUSB @X9@\n1 WIFE @I2@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
        // The certainty read after whichever partner came last.
        {u"1 HUSB @I1@\n2 _QUAY 2\n1 WIFE @I2@\n", {{1, 2, 1, 0, 0}, {2, 1, 1, 0, 0}}},
        {u"1 HUSB @I1@\n1 WIFE @I2@\n1 _QUAY 2\n", {{1, 2, 1, 2, 0}, {2, 1, 1, 2, 0}}},
        // A child listed twice is linked once.
        {u"1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
        // An unknown child gets no links.
        {u"1 WIFE @I2@\n1 CHIL @X8@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
    };
    for (const Geval &g : gevallen) {
        ClsGedcomProef proef;
        proef.importeer(personen + u"0 @F1@ FAM\n"_qs + QString::fromUtf16(g.fam));
        EXPECT_EQ(koppelingen(proef), g.koppelingen) << QString::fromUtf16(g.fam).toStdString();
        if (!QStringView(g.fam).contains(u"@I1@")) {
            // Stored without partners, as the common relation of the child's links.
            const ClsRelatieRecord r = relatie(proef);
            EXPECT_EQ(r.persoon1, 0u);
            EXPECT_EQ(r.persoon2, 0u);
            EXPECT_NE(r.relatievorm(), 5) << QString::fromUtf16(g.fam).toStdString();
        }
    }
}

TEST(GedcomFamilies, TweedePartnerStoptHetImporteren) {
    for (const char16_t *fam : {u"1 HUSB @I1@\n1 MARR\n2 HUSB @I3@\n", u"1 WIFE @I1@\n1 WIFE @I3@\n"}) {
        ClsGedcomProef proef;
        proef.importeer(u"0 @F1@ FAM\n"_qs + QString::fromUtf16(fam) + personen);
        const QStringList fouten = proef.ontvangen.fouten();
        ASSERT_GE(fouten.size(), 2) << QString::fromUtf16(fam).toStdString();
        const QString tag = QStringView(fam).contains(u"HUSB @I3") ? u"HUSB"_qs : u"WIFE"_qs;
        EXPECT_EQ(fouten[fouten.size() - 2], u"Fout: Meer dan een "_qs + tag + u" in FAM-record"_qs);
        // The offending line by its number in the file (the header takes two lines).
        const QString regel = tag == u"HUSB"_qs ? u"6"_qs : u"5"_qs;
        EXPECT_EQ(fouten.back(), u"Het importeren van de GEDCOM is gestopt op regel "_qs + regel);
        EXPECT_TRUE(proef.gedcom->afgebroken);
        EXPECT_EQ(proef.boom.koppelingen.aantal(), 0u);
        EXPECT_EQ(proef.boom.relatieIndex.aantal(), 0u);
        EXPECT_EQ(proef.boom.aantalPersonen(), 0u);
    }
}
