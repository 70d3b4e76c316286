// A small tree built in memory for the rules on facts, relations, media, links and all data, and a
// selection asked about a person for a list of rules in their order.
#pragma once

#include "Regels.h"

#include "selection/ClsSelectie.h"

#include "support/ClsTestStamboom.h"

#include <gtest/gtest.h>
#include <vector>

namespace nsOperator {
enum : qint16 {
    gelijk = -1997, ongelijk = -1996, groter = -1995, groterGelijk = -1994, kleiner = -1993, bevat = -1991,
    leeg = -1989, eindigt = -1984, bevatGeen = -1981, geen = -2000,
};
} // namespace nsOperator

class CategorieBoom : public ::testing::Test {
protected:
    static constexpr quint32 gc = 4; // the joint option
    using T = ClsTestStamboom;

    static ClsConditieRegel tekst(qint32 onderwerp, qint32 veld, qint32 op, const QString &t, quint32 opties = 0) {
        return nsRegels::tekstregel(onderwerp, veld, op, t, opties);
    }
    static ClsConditieRegel getal(qint32 onderwerp, qint32 veld, qint16 op, qint32 n, quint32 opties = 0) {
        return nsRegels::getalregel(onderwerp, veld, op, n, opties);
    }
    static qint32 datum(int jaar) { return qint32(ClsDatum::vanDagMaandJaar(1, 1, jaar).waarde()); }
    static ClsConditieRegel datumregel(qint32 onderwerp, qint32 veld, qint16 op, int jaar, quint32 opties = 0) {
        return getal(onderwerp, veld, op, datum(jaar), opties);
    }

    // Stands for a relationship-scope condition in a list of rules.
    static ClsConditieRegel bereik() { return getal(bereikMerk, bereikMerk, geenOperator, 0); }

    // Whether the person satisfies all the rules, stored in this order as the conditions of a new
    // group (newest first in the index) and walked as the group's selection walks them.
    bool voldoet(quint32 id, const std::vector<ClsConditieRegel> &regels) {
        const quint32 groep = ++m_groep;
        for (auto r = regels.rbegin(); r != regels.rend(); ++r) {
            if (r->onderwerp == bereikMerk) {
                db.voegConditiePersoonToe(groep, id, ClsConditiePersoon{});
                continue;
            }
            ClsConditieRecord c(groep, *r);
            EXPECT_TRUE(db.voegConditieRecordToe(c));
        }
        ClsSelectie selectie(db, groep);
        EXPECT_EQ(selectie.condities().size(), regels.size());
        return selectie.voldoet(db.geefPersoon(id));
    }
    bool voldoet(quint32 id, const ClsConditieRegel &regel) { return voldoet(id, std::vector{regel}); }

    ClsTestStamboom bouw;
    ClsDatabase &db = bouw.db;

private:
    static constexpr qint32 bereikMerk = 0x7fffffff;
    static constexpr qint16 geenOperator = -2000;
    quint32 m_groep = 1000;
};
