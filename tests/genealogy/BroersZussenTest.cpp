// The sibling rule: a brother or sister of the same first name alive at the same time as the person.
#include "ControleFixture.h"

using E = eDatumKwalificatie;

// Siblings arise by linking children to the current parent. Putting another person in that field
// starts a new family, so that children of earlier cases no longer count.
class BroersZussenTest : public ControleFixture {
protected:
    BroersZussenTest() {
        Check::DateOrder = Check::Person = true;
        ouder = persoon("Vader");
    }
    quint32 kind(const QString &naam, ClsDatum geboorte, ClsDatum overlijden = {}) {
        const quint32 id = geboren(naam, geboorte, overlijden);
        boom.ouderEnKind(ouder, id);
        return id;
    }
    // The finding for the sibling at its place in the person's sibling list, or nothing.
    QString verwacht(quint32 ik, quint32 broer) {
        const ClsPersoonKoppelingen lijst =
            geefKinderenVanPersonen(db, db.geefGekoppeldePersonen(ik, 2, 0), 0);
        // The finding names the sibling by its place counted from 1, so index 0 is printed as 1.
        // The list is fetched again at each call, because the place depends on who has been linked
        // so far.
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i].persoon.recordId() == broer)
                return kop(ik) + "Broer of zus met dezelfde voornaam tegelijkertijd in leven " +
                       QString::number(i + 1) + "\r\n";
        // This text matches no report, so a mistake in setting up the family fails the test
        // instead of passing for "no finding".
        return "not a sibling";
    }
    quint32 ouder = 0;
};

// Each row gives birth and death of the person, then those of the sibling. Both are called Jan, so
// the dates alone decide. With "before 1852" taken as 1851, a sibling who died in 1851 no longer
// overlaps. A younger sibling is not reported when the person's own death is unknown.
TEST_F(BroersZussenTest, LevensOverlappen) {
    // A birth date whose year is unknown differs from no date at all: against a life from 1850 to
    // 1860 the first gives a finding and the second does not.
    const ClsDatum onbekend = jaar(ClsDatum::OnbekendJaar);
    const struct {
        const char *naam;
        ClsDatum pb, pd, sb, sd;
        bool gevonden;
    } gevallen[] = {
        {"zus geboren na de dood", jaar(1850), jaar(1852), jaar(1853), {}, false},
        {"broer geboren tijdens het leven", jaar(1850), jaar(1860), jaar(1855), {}, true},
        {"ouder broer leefde bij de geboorte", jaar(1850), {}, jaar(1845), jaar(1851), true},
        {"jongere broer", jaar(1850), {}, jaar(1852), jaar(1890), false},
        {"voor 1852 wordt 1851", {}, met(jaar(1852), E::Voor), jaar(1850), jaar(1851), false},
        {"gestorven tijdens het leven van de broer", {}, jaar(1852), jaar(1850), jaar(1860), true},
        {"broer stierf tijdens het leven", jaar(1850), jaar(1860), {}, jaar(1855), true},
        {"broer stierf voor de geboorte", jaar(1850), jaar(1860), {}, jaar(1849), false},
        {"beide levens bekend, na elkaar", jaar(1850), jaar(1860), jaar(1861), jaar(1870), false},
        {"beide levens bekend, overlappend", jaar(1850), jaar(1860), jaar(1855), jaar(1870), true},
        {"onbekend geboortejaar", jaar(1850), jaar(1860), onbekend, {}, true},
        {"broer zonder data", jaar(1850), jaar(1860), {}, {}, false},
        {"alleen geboren, broer alleen geboren", jaar(1850), {}, jaar(1849), {}, false},
    };
    for (const auto &g : gevallen) {
        const quint32 ik = kind("Jan", g.pb, g.pd), broer = kind("Jan", g.sb, g.sd);
        // The check returns its report as text, and an empty text means that nothing was found.
        EXPECT_EQ(controleer(ik), g.gevonden ? verwacht(ik, broer) : QString()) << g.naam;
        ouder = persoon("Vader"); // a new family for the next case
    }
}

TEST_F(BroersZussenTest, NamenMoetenGelijkZijn) {
    const quint32 ik = kind("Jan", jaar(1850), jaar(1860));
    kind("Piet", jaar(1855));
    EXPECT_EQ(controleer(ik), QString());
    // The call name stands in for a person without first names.
    const quint32 roep =
        boom.persoon({{}, "Jansen", {}, "Jan"}, [](ClsPersoonRecord &r) { r.geboorteDatum = jaar(1856); });
    boom.ouderEnKind(ouder, roep);
    // The nickname bearer, born in 1856, falls within the life from 1850 to 1860. Piet is still in
    // the family and must add nothing to the report.
    EXPECT_EQ(controleer(ik), verwacht(ik, roep));
    // Without any name, or without parents, nothing is compared.
    const quint32 naamloos = boom.persoon({}, [](ClsPersoonRecord &r) { r.geboorteDatum = jaar(1850); });
    boom.ouderEnKind(ouder, naamloos);
    EXPECT_EQ(controleer(naamloos), QString());
    EXPECT_EQ(controleer(geboren("Jan", jaar(1850))), QString());
}

// The lives share the years 1855 to 1860, and the rule works from both sides: each check reports
// the other one under the person's own heading.
TEST_F(BroersZussenTest, BeideNaamgenotenZienElkaar) {
    const quint32 a = kind("Jan", jaar(1850), jaar(1860)), b = kind("Jan", jaar(1855), jaar(1870));
    EXPECT_EQ(controleer(a), verwacht(a, b));
    EXPECT_EQ(controleer(b), verwacht(b, a));
}

TEST_F(BroersZussenTest, EenHalfbroerViaDeTweedeOuderTeltMee) {
    const quint32 ik = kind("Jan", jaar(1850), jaar(1860));
    const quint32 moeder = persoon("Moeder", "Jansen", 0);
    boom.ouderEnKind(moeder, ik);
    kind("Piet", jaar(1852)); // a full brother of another name
    // This child is made without the helper, which would also link it to the father. It shares
    // only the mother with the person, so it can be found only by way of the second parent.
    const quint32 half = geboren("Jan", jaar(1855));
    boom.ouderEnKind(moeder, half);
    EXPECT_EQ(controleer(ik), verwacht(ik, half));
}
