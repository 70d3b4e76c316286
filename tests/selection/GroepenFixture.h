// A real tree of four persons with three groups: A = {1, 2} (outdated), B = {2, 3} (manual) and
// C = {3, 4}, named "A", "<b>&" and "C" (the middle one with markup).
#pragma once

#include "database/ClsDatabase.h"
#include "support/ClsTestStamboom.h"

#include <gtest/gtest.h>
#include <vector>

// Builds a small test database in the constructor and offers helpers to add groups and read their
// members back. The persons must come first, because groep() links members by the ids in p. Each
// groep() call stores the group record before its links, which need the id in that record. db is a
// reference into boom, so boom has to be declared above it.
class GroepenFixture : public ::testing::Test {
protected:
    GroepenFixture() {
        for (const char *naam : {"Anna", "Bert", "Cor", "Dirk"})
            p.push_back(boom.persoon(QString::fromLatin1(naam), QStringLiteral("Smit")));
        a = groep("A", {p[0], p[1]}, ClsGroepRecord::selectiegroep, true);
        b = groep("<b>&", {p[1], p[2]}, ClsGroepRecord::handmatigeGroep);
        c = groep("C", {p[2], p[3]}, ClsGroepRecord::selectiegroep);
    }
    quint32 groep(const char *naam, const std::vector<quint32> &leden, qint32 soort, bool verouderd = false) {
        ClsGroepRecord g;
        g.naam = db.groepnamen.schrijfTekstrecord(QString::fromUtf8(naam), true);
        g.soortwoord = quint32(soort);
        g.vlaggen = verouderd ? ClsGroepRecord::verouderd : 0;
        EXPECT_TRUE(db.voegGroepToe(g));
        std::vector<ClsGroepJoinRecord> j;
        for (quint32 id : leden)
            j.emplace_back(id, 1, g.id, 6);
        // A group without members is legal here and simply gets no link records.
        if (!j.empty()) {
            EXPECT_TRUE(db.voegGroepskoppelingenToe(j));
        }
        return g.id;
    }
    std::vector<quint32> ledenVan(quint32 groepId) {
        std::vector<quint32> uit;
        for (const ClsGroepJoinRecord &j : db.groepkoppelingen.geefJoinsVan(groepId, 6))
            uit.push_back(j.id2);
        // Sorted, so that a test can compare with an ascending list whatever order the links come
        // in.
        std::sort(uit.begin(), uit.end());
        return uit;
    }

    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
    std::vector<quint32> p;
    quint32 a = 0, b = 0, c = 0;
};
