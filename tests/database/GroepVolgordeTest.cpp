// The order of groups: name ignoring case (natural or plain), sort-as, size, id; and the sort callbacks.
#include "GroepFixture.h"

#include "database/ClsGroepVergelijkRecord.h"
#include "foundation/Sorteren.h"
#include "foundation/nsStringTool.h"

using namespace nsGroeptest;

namespace {
// While it lives, the numeric sort setting has the given value.
struct NatuurlijkSorteren {
    // Initialised before the constructor body changes the setting, so the destructor can put back
    // what was there; otherwise one case would leak into the next.
    bool vorige = nsStringTool::natuurlijkSorteren.load();
    explicit NatuurlijkSorteren(bool aan) { nsStringTool::natuurlijkSorteren = aan; }
    ~NatuurlijkSorteren() { nsStringTool::natuurlijkSorteren = vorige; }
};
} // namespace

TEST_F(RecordopslagTest, GroepvolgordeAlsTabel) {
    // Takes the group first, while the join record takes the person first.
    const auto lid = [&](quint32 groepId, quint32 persoon) {
        db.voegGroepskoppelingenToe({ClsGroepJoinRecord(persoon, 1, groepId, 6)});
    };
    // The names differ only in case, so size decides: one member against two puts kleinSmit first.
    const quint32 grootSmit = groep(db, 1, "smit"), kleinSmit = groep(db, 1, "SMIT");
    lid(grootSmit, 1);
    lid(grootSmit, 2);
    lid(kleinSmit, 1);
    const quint32 tien = groep(db, 1, "Groep 10"), twee = groep(db, 1, "Groep 2");
    const quint32 zonderNaam = groep(db, 1), anderZonderNaam = groep(db, 1);
    const quint32 onbekendeNaam = groep(db, 2);
    ClsGroepRecord g = db.leesGroep(onbekendeNaam);
    g.naam = 999;
    db.wijzigGroep(g);
    const quint32 zz = groep(db, 2, "Zz"), sorteerAls = groep(db, 2, "Aa");
    // Zz now sorts as Aa and comes before Ab; by its own name it would come after.
    db.groepnamen.zetSorteerAls(db.leesGroep(zz).naam, db.leesGroep(sorteerAls).naam, true);
    const quint32 a = groep(db, 2, "Ab");

    struct Geval {
        const char *wat;
        quint32 links, rechts;
        bool natuurlijk;
        qint16 verwacht;
    };
    // Each pair stands in its expected order, hence -1 for all but the last. The loop also swaps
    // the pair and wants the sign turned.
    for (const Geval &c : {Geval{"hoofdletters tellen niet, de kleinere groep eerst", kleinSmit, grootSmit, true, -1},
                           Geval{"numeriek aan: 2 voor 10", twee, tien, true, -1},
                           Geval{"numeriek uit: 10 voor 2", tien, twee, false, -1},
                           Geval{"zonder naam voor elke naam", zonderNaam, a, true, -1},
                           Geval{"een onbekende naam als geen naam", onbekendeNaam, a, true, -1},
                           Geval{"gelijke namen en grootte: het id", zonderNaam, anderZonderNaam, true, -1},
                           Geval{"sorteer-als telt, niet de naam", zz, a, true, -1},
                           Geval{"een groep met zichzelf", a, a, true, 0}}) {
        // Set before the comparer is made and kept to the end of the round, so both directions are
        // judged under one setting.
        const NatuurlijkSorteren stand(c.natuurlijk);
        const ClsGroepVergelijkRecord volgorde{db};
        const ClsGroepRecord l = db.leesGroep(c.links), r = db.leesGroep(c.rechts);
        EXPECT_EQ(volgorde(l, r), c.verwacht) << c.wat;
        EXPECT_EQ(volgorde(r, l), qint16(-c.verwacht)) << c.wat;
    }
}

TEST_F(RecordopslagTest, SorteercallbacksVanHetGroepenvenster) {
    const quint32 b = groep(db, 1, "b"), a1 = groep(db, 1, "a"), a2 = groep(db, 1, "A");
    // Starts with b in front, so the sort has to move it. Positions count from 0: 1 and 2 below
    // are a1 and a2.
    std::vector<ClsGroepRecord> lijst{db.leesGroep(b), db.leesGroep(a1), db.leesGroep(a2)};
    // Equal names and counts compare equal here: no id tie.
    EXPECT_EQ(vergelijkGroepen(&db, 1, 2, lijst.data()), 0);
    sorteer(0, 3, vergelijkGroepen, &db, verwisselGroepen, &db, lijst.data());
    EXPECT_EQ(lijst[2].id, b);
    // a1 and a2 may end up in either order; the sum of their name ids is the same both ways.
    EXPECT_EQ(lijst[0].naam + lijst[1].naam, db.leesGroep(a1).naam + db.leesGroep(a2).naam);
}
