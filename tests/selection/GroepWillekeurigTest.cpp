// Random edits (new persons, parent links added and removed) against the stored memberships of
// selection groups: after every edit each group is either current or marked outdated, and what was
// saved reads back the same when the tree is opened again.
#include "CategorieFixture.h"

#include "selection/nsGroepBewerkingen.h"
#include "selection/nsSelectieStart.h"

#include "database/PrivacyFixture.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <random>

using namespace nsOperator;
using PrivacyHulp::link;

namespace {
// Makes a long, repeatable series of random edits and checks after each one that no group holds
// wrong members without being marked outdated. The groups have different kinds of rules, so that
// new persons and changed parent links affect them differently. Outdated groups are recalculated
// after the check, which gives the next edit a current state to disturb. Every twentieth round the
// tree is saved, and a copy is opened in both storage modes to compare what was stored.
constexpr qint32 koppelingen = 14;

// An empty list gives a group without conditions, which is used below as a case of its own.
quint32 selectiegroep(ClsDatabase &db, const std::vector<ClsConditieRegel> &regels) {
    ClsGroepRecord g;
    g.soortwoord = quint32(ClsGroepRecord::selectiegroep);
    EXPECT_TRUE(db.voegGroepToe(g));
    for (const ClsConditieRegel &r : regels) {
        ClsConditieRecord c(g.id, r);
        EXPECT_TRUE(db.voegConditieRecordToe(c));
    }
    return g.id;
}

// Whether the group is outdated or holds exactly the persons its rules select.
::testing::AssertionResult klopt(ClsDatabase &db, quint32 groepId, const std::vector<quint32> &personen) {
    if (db.leesGroep(groepId).isVerouderd())
        return ::testing::AssertionSuccess();
    ClsSelectie selectie(db, groepId);
    for (quint32 id : personen) {
        const bool lid = db.groepkoppelingen.zoekPositie(ClsGroepJoinRecord(id, 1, groepId, 6)) >= 0;
        if (lid != selectie.voldoet(db.geefPersoonVoorBijwerken(id)))
            return ::testing::AssertionFailure() << "group " << groepId << " person " << id << " member " << lid;
    }
    return ::testing::AssertionSuccess();
}

class GroepWillekeurig : public ::testing::TestWithParam<qint32> {
protected:
    GroepWillekeurig() { nsSelectieStart::installeer(); }
    ~GroepWillekeurig() override { nsSelectieStart::verwijder(); }
};

TEST_P(GroepWillekeurig, NieuwePersonenEnKoppelingenLatenGeenGroepStilVerouderen) {
    ClsTestStamboom boom(GetParam());
    ClsDatabase &db = boom.db;
    const std::vector<quint32> groepen = {
        selectiegroep(db, {}),
        selectiegroep(db, {nsRegels::getalregel(koppelingen, -985, groterGelijk, 2)}), // generations of ancestors
        selectiegroep(db, {nsRegels::getalregel(koppelingen, 50, groter, 0)}),         // has children
        selectiegroep(db, {nsRegels::tekstregel(6, 3, gelijk, QStringLiteral("Smit"))}),
    };
    std::vector<quint32> personen;
    // Holds only the links that were really added, so that a removal always picks an existing one
    // and has to succeed.
    std::vector<std::pair<quint32, quint32>> ouderlinks; // (child, parent)
    // The fixed seed gives the same series of draws in each run, so a failure can be repeated.
    std::mt19937 kans(101);
    // An ASSERT inside the lambda leaves the lambda and not the test. A person who was not stored
    // is then not added to the list.
    const auto nieuwePersoon = [&] {
        ClsPersoon p;
        p.record.achternaam = ClsTestStamboom::tekst(db.achternamen, kans() % 2 ? QStringLiteral("Smit") : QStringLiteral("Bos"));
        const quint32 id = db.voegPersoonToe(p);
        ASSERT_NE(id, 0u);
        personen.push_back(id);
    };
    // Three persons at the start keep the draws modulo the list size from dividing by zero and
    // make a parent link possible from the first round.
    for (int i = 0; i < 3; ++i)
        nieuwePersoon();
    for (int ronde = 0; ronde < 80; ++ronde) {
        SCOPED_TRACE(ronde);
        const unsigned keuze = kans() % 3;
        SCOPED_TRACE(keuze);
        if (keuze == 0) {
            nieuwePersoon();
        } else if (keuze == 1) {
            const quint32 kind = personen[kans() % personen.size()], ouder = personen[kans() % personen.size()];
            // Child and parent are drawn independently and can be the same person, in which case
            // the round adds nothing. A link that the database refuses is not remembered either.
            if (kind != ouder && db.voegKoppelingToe(link(kind, ouder, 2), true, true, true))
                ouderlinks.emplace_back(kind, ouder);
        } else if (!ouderlinks.empty()) {
            // While there are no links yet this choice does nothing, and the round just checks the
            // groups again.
            const size_t i = kans() % ouderlinks.size();
            ASSERT_TRUE(db.verwijderKoppeling(link(ouderlinks[i].first, ouderlinks[i].second, 2), true));
            ouderlinks.erase(ouderlinks.begin() + qsizetype(i));
        }
        // This check must come before the recalculation, which would repair a silently outdated
        // group and hide the mistake.
        for (quint32 g : groepen)
            ASSERT_TRUE(klopt(db, g, personen));
        // The user recomputes what went outdated, as the groups window offers.
        for (quint32 g : groepen)
            if (db.leesGroep(g).isVerouderd())
                nsGroepBewerkingen::herberekenGroep(db, g);
        // True in rounds 19, 39, 59 and 79, so the last save follows the final edit.
        if (ronde % 20 == 19) {
            ASSERT_TRUE(db.bewaar());
            TijdelijkeMap map;
            // A copy is opened because the original stays open and is edited further. It can only
            // show what is in the file, so the save has to come first.
            ASSERT_TRUE(QFile::copy(db.stamboompad, map.pad("Kopie.kwst")));
            for (qint32 modus : {geheugenModus, directeModus}) {
                ClsDatabase kopie(map.pad("Kopie.kwst"), modus);
                ASSERT_TRUE(kopie.openStamboom(false));
                for (quint32 g : groepen) {
                    // All groups were brought up to date before the save, so none may read back as
                    // outdated. This also means that klopt does not take its early way out and
                    // really compares the members.
                    EXPECT_FALSE(kopie.leesGroep(g).isVerouderd());
                    EXPECT_TRUE(klopt(kopie, g, personen));
                }
                // Closed before the next mode opens the same copy.
                kopie.sluit();
            }
        }
    }
}

// The whole series runs once per storage mode, with the same draws.
INSTANTIATE_TEST_SUITE_P(BeideModi, GroepWillekeurig, ::testing::Values(geheugenModus, directeModus));
} // namespace
