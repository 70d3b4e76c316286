// The INDI lines that change links or flags: witnesses, adoptive and other parent links, the
// publication flags and the creation of the record.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
// person, other person, role, certainty, link kind, relation id given (not 0)
using Koppeling = std::tuple<quint32, quint32, qint32, qint32, qint32, bool>;

// Flattens every link record into a tuple that can be sorted and compared. The relation id becomes
// a yes or no, because the tests fix whether a link belongs to a relation and not which number it
// gets.
std::vector<Koppeling> koppelingen(const ClsGedcomProef &proef) {
    std::vector<Koppeling> l;
    for (quint32 i = 0; i < proef.boom.koppelingen.aantal(); ++i) {
        const ClsKoppelingRecord &k = *proef.boom.koppelingen.geefRecord(i);
        l.emplace_back(k.persoon, k.anderePersoon, k.KoppelingRol, k.zekerheid, k.Koppelingsoort, k.relatieId != 0);
    }
    // Tuples sort field by field from the left, so the result no longer depends on the order in
    // which the import wrote the links. A list compared with it has to be sorted too.
    std::sort(l.begin(), l.end());
    return l;
}

// Person 2 stands in both families and F2 has no HUSB, which gives the tests a relation without a
// first partner. The children I3 and I4 are only pointed at here; metKind adds their records.
const QString gezin = u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 @I1@ INDI\n0 @I2@ INDI\n"
                      u"0 @F2@ FAM\n1 WIFE @I2@\n1 CHIL @I4@\n"_qs;

// The family with person 3's own lines; persons are numbered in the order of their records.
QString metKind(const char16_t *regels) {
    // The given lines land directly under I3, so they are read as lines of person 3. Each must end
    // in a newline, or the I4 record would be glued to the last of them.
    return gezin + u"0 @I3@ INDI\n"_qs + QString::fromUtf16(regels) + u"0 @I4@ INDI\n"_qs;
}
// Each tie is stored twice, once from either side: role 1 between partners, role 3 from parent to
// child, role 2 from child to parent. F1 gives three pairs and so six rows, F2 gives one pair and
// two rows, eight in all.
const std::vector<Koppeling> gezinKoppelingen = {
    {1, 2, 1, 0, 0, true}, {1, 3, 3, 0, 0, true}, {2, 1, 1, 0, 0, true}, {2, 3, 3, 0, 0, true},
    {2, 4, 3, 0, 0, true}, {3, 1, 2, 0, 0, true}, {3, 2, 2, 0, 0, true}, {4, 2, 2, 0, 0, true},
};
} // namespace

TEST(GedcomKoppelingen, Getuigen) {
    struct Geval {
        const char16_t *asso;
        std::vector<Koppeling> erbij; // the witness links beyond the family's, both directions
    };
    // The returning link has the role number plus 6: 9 comes back as 15, 7 as 13. A pointer to a
    // person gives links without a relation id. One to F1 gives links with an id, and only to its
    // first partner, person 1. An unknown RELA, or a TYPE that contradicts the pointer, adds
    // nothing.
    const Geval gevallen[] = {
        {u"1 ASSO @I1@\n2 RELA baptize\n2 _QUAY 2\n", {{1, 3, 9, 2, 1, false}, {3, 1, 15, 2, 1, false}}},
        {u"1 ASSO @I1@\n2 RELA Birth registration\n", {{1, 3, 9, 0, 0, false}, {3, 1, 15, 0, 0, false}}},
        {u"1 ASSO @I2@\n2 RELA burial\n2 TYPE INDI\n", {{2, 3, 10, 0, 1, false}, {3, 2, 16, 0, 1, false}}},
        {u"1 ASSO @F1@\n2 TYPE FAM\n2 RELA Religious\n", {{1, 3, 7, 0, 1, true}, {3, 1, 13, 0, 1, true}}},
        {u"1 ASSO @F1@\n2 RELA licence\n", {{1, 3, 7, 0, 2, true}, {3, 1, 13, 0, 2, true}}},
        {u"1 ASSO @F1@\n2 RELA registered\n", {{1, 3, 8, 0, 0, true}, {3, 1, 14, 0, 0, true}}},
        {u"1 ASSO @I1@\n2 RELA godfather\n", {}},
        {u"1 ASSO @F1@\n2 RELA civil\n2 TYPE INDI\n", {}},
        // A relation without a first partner, and an unknown person: nothing names person 0.
        {u"1 ASSO @F2@\n2 RELA civil\n", {}},
        {u"1 ASSO @X1@\n2 RELA burial\n", {}},
        {u"1 ASSO\n2 RELA burial\n", {}},
    };
    for (const Geval &g : gevallen) {
        ClsGedcomProef proef;
        proef.importeer(metKind(g.asso));
        // Comparing the whole set of links also catches a family link that was lost or a witness
        // link written twice, which a search for the expected rows would miss.
        std::vector<Koppeling> verwacht = gezinKoppelingen;
        verwacht.insert(verwacht.end(), g.erbij.begin(), g.erbij.end());
        std::sort(verwacht.begin(), verwacht.end());
        EXPECT_EQ(koppelingen(proef), verwacht) << QString::fromUtf16(g.asso).toStdString();
    }
}

TEST(GedcomKoppelingen, GetuigeVanEenRelatieZonderEerstePartnerGemeld) {
    ClsGedcomProef proef;
    // The option has to be set before the import, which is when the unread lines go to the note.
    proef.gedcom->onbekendNaarNotitie = true;
    proef.importeer(metKind(u"1 ASSO @F2@\n2 RELA civil\n2 XYZ\n"));
    const QString alle = proef.ontvangen.fouten().join(u'\n');
    EXPECT_TRUE(alle.contains(u"GEDCOM-tag INDI::ASSO wordt niet ondersteund"_qs)) << alle.toStdString();
    EXPECT_TRUE(alle.contains(u"GEDCOM-tag ASSO::XYZ wordt niet ondersteund"_qs)) << alle.toStdString();
    EXPECT_TRUE(proef.boom.notities.geefTekst(proef.persoon(3).record.notitie).contains(u"ASSO @F2@"_qs));
}

TEST(GedcomKoppelingen, Afstamming) {
    struct Geval {
        const char16_t *famc;
        qint32 soort; // of the child's links with F1's parents
        bool eigenRelaties;
    };
    // An unknown PEDI changes nothing: after foster the kind stays 2, and on its own it stays 0.
    // The last case names F2, of which person 3 is no child, so the links with F1's parents stay
    // as they were.
    const Geval gevallen[] = {
        {u"1 FAMC @F1@\n2 PEDI birth\n", 0, false},   {u"1 FAMC @F1@\n2 PEDI adopted\n", 1, true},
        {u"1 FAMC @F1@\n2 _PEDI Pleeg\n", 2, true},   {u"1 FAMC @F1@\n2 PEDI steph\n", 3, true},
        {u"1 FAMC @F1@\n2 PEDI wettig\n", 4, true},   {u"1 FAMC @F1@\n2 PEDI foster\n2 PEDI xyz\n", 2, true},
        {u"1 FAMC @F1@\n2 PEDI xyz\n", 0, false},     {u"1 FAMC @F2@\n2 PEDI adopted\n", 0, false},
    };
    for (const Geval &g : gevallen) {
        ClsGedcomProef proef;
        proef.importeer(metKind(g.famc));
        ClsDatabase &db = proef.boom;
        std::vector<quint32> relaties;
        for (quint32 i = 0; i < db.koppelingen.aantal(); ++i) {
            const ClsKoppelingRecord &k = *db.koppelingen.geefRecord(i);
            if (k.persoon != 3)
                continue;
            EXPECT_EQ(k.Koppelingsoort, g.soort) << QString::fromUtf16(g.famc).toStdString();
            relaties.push_back(k.relatieId);
        }
        // Stops the test here if the count is off, since both elements are indexed below.
        ASSERT_EQ(relaties.size(), 2u);
        // Serves only to hold F1's relation id, taken from the link of person 1 to person 2.
        ClsRelatieRecord f1(0);
        for (quint32 i = 0; i < db.koppelingen.aantal(); ++i)
            if (db.koppelingen.geefRecord(i)->persoon == 1 && db.koppelingen.geefRecord(i)->anderePersoon == 2)
                f1.relatieId = db.koppelingen.geefRecord(i)->relatieId;
        // Adopted and the like: each parent link with a relation id of its own.
        EXPECT_EQ(relaties[0] != relaties[1], g.eigenRelaties) << QString::fromUtf16(g.famc).toStdString();
        // For kind 0 both parent links share the id of the parents' own relation; for the other
        // kinds the first one has left it.
        EXPECT_EQ(relaties[0] != f1.relatieId, g.eigenRelaties);
        // A FAMC line alters the existing links and adds none, so the family's eight remain.
        EXPECT_EQ(db.koppelingen.aantal(), 8u);
    }
}

TEST(GedcomKoppelingen, PrivacyEnAanmaak) {
    ClsGedcomProef proef;
    // Person 1 has two DATE lines under _NEW and the first one counts; for person 2 the _DATE
    // overrules the DATE before it. TYPE 257 is expected back as 1, which is 257 - 256, and
    // without a TYPE the value is 2.
    proef.importeer(u"0 @I1@ INDI\n1 _PRIVACY\n2 _OBJECTION\n2 _PUBLISH\n2 NOTE Akkoord\n"
                    u"1 _NEW\n2 DATE 1 JAN 2001\n2 DATE 2 FEB 2002\n2 TIME 10:11:12\n2 TYPE 257\n"
                    u"0 @I2@ INDI\n1 _PRIVACY\n2 _PRIVATE\n1 _NEW\n2 DATE 1 JAN 2001\n2 _DATE 3 MAR 2003\n"_qs);
    const ClsPersoonRecord een = proef.persoon(1).record, twee = proef.persoon(2).record;
    EXPECT_TRUE(een.heeftVlag(ePersoonVlag::Prive));
    EXPECT_TRUE(een.heeftVlag(ePersoonVlag::Toestemming));
    EXPECT_EQ(proef.boom.notities.geefTekst(een.toestemmingNotitie), u"Akkoord"_qs);
    EXPECT_EQ(een.aanmaakDatum.waarde(), ClsDatum::leesTekst(u"1 JAN 2001", true).waarde());
    EXPECT_EQ(een.invoersoort, 1);
    EXPECT_TRUE(twee.heeftVlag(ePersoonVlag::Prive));
    EXPECT_FALSE(twee.heeftVlag(ePersoonVlag::Toestemming));
    EXPECT_EQ(twee.aanmaakDatum.waarde(), ClsDatum::leesTekst(u"3 MAR 2003", true).waarde());
    EXPECT_EQ(twee.invoersoort, 2);
}
