// Keeping memberships current: re-evaluation with scripted selection rules and without, the links,
// the privacy filter, changed texts, the pause switch, the window refresh and the writes that run it.
#include "GroepFixture.h"

#include "database/nsDatabaseHaken.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"

#include <QFile>
#include <map>

using namespace nsGroeptest;

namespace {
// A selection whose outcome the test decides per group.
class ClsGescripteSelectie final : public nsDatabaseHaken::IGroepSelectie {
public:
    // Takes the outcome as a function, so that a test can make a group accept or refuse a person
    // without building real conditions.
    ClsGescripteSelectie(std::function<bool(const ClsPersoon &)> test, bool relatieveld)
        : m_test(std::move(test)), m_relatieveld(relatieveld) {}
    bool voldoet(const ClsPersoon &persoon) override { return m_test(persoon); }
    // Tells the upkeep that the rule looks at relation data. A group that gains a member under
    // such a rule is also marked outdated, as a test below shows.
    bool gebruiktRelatieveld() const override { return m_relatieveld; }

private:
    std::function<bool(const ClsPersoon &)> m_test;
    bool m_relatieveld;
};

// The tests change persons, links or texts and then look at three things: the membership links,
// the outdated mark of a group and the number of window refreshes. The selection rules, the text
// comparison, the open windows and the pause switch are shared state outside the fixture, which is
// why TearDown resets them.
class GroepOnderhoud : public RecordopslagTest {
protected:
    struct Regel {
        std::function<bool(const ClsPersoon &)> test;
        bool relatieveld = false;
    };
    // Installs the selection rules: a group without a scripted rule is satisfied by everybody.
    void installeerSelectie() {
        // Looks up regels when a group is judged and not when the hook is installed, so a test can
        // add rules afterwards. The hook holds this fixture's address and must be removed before
        // the fixture is gone.
        nsDatabaseHaken::zetGroepselectie([this](ClsDatabase &, quint32 groepId) {
            const auto r = regels.find(groepId);
            return r == regels.end()
                       ? std::make_unique<ClsGescripteSelectie>([](const ClsPersoon &) { return true; }, false)
                       : std::make_unique<ClsGescripteSelectie>(r->second.test, r->second.relatieveld);
        });
    }
    void openGroepenvenster() {
        // Puts a stand-alone object in the list of open windows; its refresh callback just counts.
        nsKwendel::openVensters.registreer(qint32(eVenstersoort::Groep), &venster, [this] { ++verversd; });
    }
    // Runs after a failed test too, so that a hook, a window or a pause left behind cannot affect
    // the next test.
    void TearDown() override {
        nsDatabaseHaken::zetGroepselectie({});
        nsDatabaseHaken::zetVergelijkTekst({});
        nsKwendel::openVensters.leeg();
        ClsDatabase::groepenBijwerkenGepauzeerd = false;
    }
    // A copy of the listed person with the surname.
    ClsPersoon metAchternaam(quint32 id, const QString &naam) {
        // Changes a copy, so the stored person keeps the old surname. Tests pass the stored person
        // as the old state and this copy as the new one.
        ClsPersoon p = db.geefPersoon(id);
        p.record.achternaam = ClsTestStamboom::tekst(db.achternamen, naam);
        return p;
    }
    std::function<bool(const ClsPersoon &)> achternaamIs(const QString &naam) {
        // Looks up the text id once; the returned test then compares ids, as the person record
        // holds an id and not the name itself.
        const quint32 tekstId = ClsTestStamboom::tekst(db.achternamen, naam);
        return [tekstId](const ClsPersoon &p) { return p.record.achternaam == tekstId; };
    }

    // The scripted rules by group id. A group missing here accepts everybody.
    std::map<quint32, Regel> regels;
    QObject venster;
    int verversd = 0;
};
} // namespace

// No selection hook is installed here. A group of kind 1 without rule conditions then accepts the
// person, even if it has a person condition. A group with a rule cannot be judged, so it is marked
// outdated instead, and a group of kind 2 gets no new member.
TEST_F(GroepOnderhoud, ZonderSelectieregelsOordeeltAlleenOverGroepenZonderRegels) {
    const quint32 jan = t.persoon("Jan", "Bos");
    const quint32 leeg = groep(db, 1), metRegel = groep(db, 1), alleenBereik = groep(db, 1), handmatig = groep(db, 2);
    regel(db, metRegel, 3, "Smit");
    db.voegConditiePersoonToe(alleenBereik, jan, ClsConditiePersoon());
    EXPECT_TRUE(db.schrijfPersoon(db.geefPersoon(jan), metAchternaam(jan, "Smit"), false));
    EXPECT_TRUE(isLid(db, jan, leeg));
    EXPECT_TRUE(isLid(db, jan, alleenBereik));
    EXPECT_FALSE(isLid(db, jan, metRegel));
    EXPECT_TRUE(db.leesGroep(metRegel).isVerouderd());
    EXPECT_FALSE(isLid(db, jan, handmatig));
    EXPECT_FALSE(db.leesGroep(leeg).isVerouderd());
}

TEST_F(GroepOnderhoud, EenNieuwOordeelWijzigtHetLidmaatschapEnVerversthetOpenVenster) {
    installeerSelectie();
    const quint32 jan = t.persoon("Jan", "Bos");
    const quint32 smit = groep(db, 1);
    regels[smit] = {achternaamIs("Smit")};
    // The surname Bos fails the rule and Jan is no member yet, so nothing changes and the result
    // is false.
    EXPECT_FALSE(db.werkSelectiegroepenBij(db.geefPersoon(jan), db.geefPersoon(jan)));
    EXPECT_TRUE(db.werkSelectiegroepenBij(db.geefPersoon(jan), metAchternaam(jan, "Smit"))); // window closed
    EXPECT_TRUE(isLid(db, jan, smit));
    openGroepenvenster();
    // The stored person is still called Bos, because the call above judged a copy. Judging him
    // again ends the membership, and with the window open that gives one refresh.
    EXPECT_TRUE(db.werkSelectiegroepenBij(db.geefPersoon(jan), db.geefPersoon(jan)));
    EXPECT_FALSE(isLid(db, jan, smit));
    EXPECT_EQ(verversd, 1);
    EXPECT_FALSE(db.leesGroep(smit).isVerouderd());
}

// One group already has Jan as a member and keeps him; the other refuses him and never had him.
// Neither verdict changes anything, so no links are written, no group is marked and the window is
// left alone.
TEST_F(GroepOnderhoud, EenGelijkOordeelSchrijftNietsEnVerversNiets) {
    ClsTestStamboom direct(directeModus);
    ClsDatabase &d = direct.db;
    installeerSelectie();
    openGroepenvenster();
    const quint32 jan = direct.persoon("Jan", "Bos");
    const quint32 lid = groep(d, 1), geenLid = groep(d, 1);
    // The relation flag is set here on purpose: without a membership it must not mark the group
    // outdated.
    regels[geenLid] = {[](const ClsPersoon &) { return false; }, true};
    d.voegGroepskoppelingenToe({ClsGroepJoinRecord(jan, 1, lid, 6)});
    // Clears the traces of the preparation, so that the check on dirty below sees just the effect
    // of the call under test.
    d.zetGewijzigd(0);
    // With the file removed, a write of the links would show as the file coming back.
    ASSERT_TRUE(QFile::remove(d.groepkoppelingen.bestandsnaam));
    EXPECT_FALSE(d.werkSelectiegroepenBij(d.geefPersoon(jan), d.geefPersoon(jan)));
    EXPECT_FALSE(QFile::exists(d.groepkoppelingen.bestandsnaam));
    EXPECT_EQ(d.groepen.dirty, 0);
    EXPECT_EQ(verversd, 0);
}

TEST_F(GroepOnderhoud, EenRelatieveldMaaktLidEnZetVerouderd) {
    installeerSelectie();
    const quint32 jan = t.persoon("Jan", "Bos");
    const quint32 g = groep(db, 1);
    regels[g] = {[](const ClsPersoon &) { return true; }, true};
    // The same flag as in the test above, but now the rule holds: Jan becomes a member and the
    // group is marked outdated as well.
    EXPECT_TRUE(db.werkSelectiegroepenBij(db.geefPersoon(jan), db.geefPersoon(jan)));
    EXPECT_TRUE(isLid(db, jan, g));
    EXPECT_TRUE(db.leesGroep(g).isVerouderd());
}

TEST_F(GroepOnderhoud, DePauzeschakelaarHoudtAllesTegen) {
    installeerSelectie();
    const quint32 jan = t.persoon("Jan", "Bos");
    const quint32 g = groep(db, 1);
    ClsDatabase::groepenBijwerkenGepauzeerd = true;
    // While paused the call reports true although it changes no membership, so the result does not
    // prove that groups were updated.
    EXPECT_TRUE(db.werkSelectiegroepenBij(db.geefPersoon(jan), metAchternaam(jan, "Smit")));
    // The pause holds back the group upkeep but not the write of the person, which still succeeds.
    EXPECT_TRUE(db.schrijfPersoon(db.geefPersoon(jan), metAchternaam(jan, "Smit"), false));
    EXPECT_FALSE(isLid(db, jan, g));
}

TEST_F(GroepOnderhoud, NaEenKoppelingWordenBereikgroepenVerouderd) {
    installeerSelectie();
    openGroepenvenster();
    const quint32 jan = t.persoon("Jan", "Bos");
    const quint32 bereik = groep(db, 2), handmatig = groep(db, 2), selectie = groep(db, 1);
    // The condition names person 99 and not Jan. That Jan is a member of the group is enough to
    // have it marked after a change in his links.
    db.voegConditiePersoonToe(bereik, 99, ClsConditiePersoon{0x40, 3});
    // A rule condition alone does not make the group depend on links, so this group must stay
    // current.
    regel(db, handmatig, 3, "x");
    regels[selectie] = {[](const ClsPersoon &) { return true; }};
    db.voegGroepskoppelingenToe({ClsGroepJoinRecord(jan, 1, bereik, 6), ClsGroepJoinRecord(jan, 1, handmatig, 6),
                                 ClsGroepJoinRecord(jan, 1, selectie, 6)});
    EXPECT_TRUE(db.werkGroepenBijNaKoppeling(jan));
    EXPECT_TRUE(db.leesGroep(bereik).isVerouderd());
    EXPECT_FALSE(db.leesGroep(handmatig).isVerouderd());
    EXPECT_FALSE(db.leesGroep(selectie).isVerouderd());
    EXPECT_EQ(verversd, 0); // no membership changed
    db.verwijderGroep(bereik);
    // With the group that had the person condition gone, nothing is left to mark and the result
    // becomes false.
    EXPECT_FALSE(db.werkGroepenBijNaKoppeling(jan));
}

// A group is touched when its criterion gives another answer for the old text than for the new
// one, not simply when a text changes.
TEST_F(GroepOnderhoud, EenGewijzigdeTekstRaaktDeGroepenDieErAndersOverOordelen) {
    const quint32 dam = groep(db, 1), beide = groep(db, 1), leeg = groep(db, 1), handmatig = groep(db, 2);
    regel(db, dam, 60, "dam");
    regel(db, beide, 60, "e");
    regel(db, leeg, 60);
    regel(db, handmatig, 60, "dam");
    // A plain case-sensitive search stands in for the comparison. It also checks that the operator
    // stored in the condition, the helper's default -1991, is passed on.
    nsDatabaseHaken::zetVergelijkTekst([](const QString &waarde, const QString &criterium, qint32 op, bool, bool) {
        EXPECT_EQ(op, -1991);
        return waarde.contains(criterium);
    });
    openGroepenvenster();
    // "Amsterdam" contains "dam" and "Utrecht" does not, so the first group is touched. Both
    // contain "e", so the second is not. The group without a criterion and the one of kind 2 are
    // left out.
    EXPECT_TRUE(db.markeerGroepenNaTekstwijziging("Amsterdam", "Utrecht", false));
    EXPECT_TRUE(db.leesGroep(dam).isVerouderd());
    EXPECT_FALSE(db.leesGroep(beide).isVerouderd());
    EXPECT_FALSE(db.leesGroep(leeg).isVerouderd());
    EXPECT_FALSE(db.leesGroep(handmatig).isVerouderd());
    EXPECT_EQ(verversd, 1);
    // Neither text contains "dam" or "e", so no verdict changes and the result is false. The last
    // argument still asks for a refresh.
    EXPECT_FALSE(db.markeerGroepenNaTekstwijziging("x", "y", true));
    EXPECT_EQ(verversd, 2); // asked for by the group-name table

    // Without the text test every selection group with a criterion text counts as touched.
    nsDatabaseHaken::zetVergelijkTekst({});
    EXPECT_TRUE(db.markeerGroepenNaTekstwijziging("x", "y", false));
    EXPECT_TRUE(db.leesGroep(beide).isVerouderd());
    EXPECT_FALSE(db.leesGroep(leeg).isVerouderd());
}

TEST_F(GroepOnderhoud, HetPrivacyfilterRaaktGroepenVanBeideSoorten) {
    const quint32 selectie = groep(db, 1), handmatig = groep(db, 2), anders = groep(db, 1);
    regel(db, selectie, 3, "x");
    // Field -999 with operator -1998 is the condition that ties a group to the privacy filter. One
    // such condition is enough, even beside an ordinary rule.
    regel(db, selectie, -999, {}, -1998);
    regel(db, handmatig, -999, {}, -1998);
    regel(db, anders, 3, "x");
    EXPECT_TRUE(db.markeerPrivacyfilterGroepen()); // window closed: nothing to refresh
    EXPECT_TRUE(db.leesGroep(selectie).isVerouderd());
    EXPECT_TRUE(db.leesGroep(handmatig).isVerouderd());
    EXPECT_FALSE(db.leesGroep(anders).isVerouderd());
    openGroepenvenster();
    // With both filter groups gone just the ordinary rule remains, so the call returns false and
    // leaves the open window alone.
    db.verwijderGroep(selectie);
    db.verwijderGroep(handmatig);
    EXPECT_FALSE(db.markeerPrivacyfilterGroepen());
    EXPECT_EQ(verversd, 0);
}

// Without a selection hook and without conditions the group accepts Jan each time it is judged.
// Finding him back in it therefore shows that the write ran the upkeep.
TEST_F(GroepOnderhoud, DeSchrijfbewerkingenWerkenDeGroepenBij) {
    const quint32 jan = t.persoon("Jan", "Bos"), piet = t.persoon("Piet", "Bos");
    db.voegGeboorteToe(ClsGeboorteRecord(jan));
    const quint32 g = groep(db, 1);
    // Shared by the three fact steps below, which have to stay in order: the fact is added, then
    // changed, then unlinked by its id.
    ClsFeitRecord feit;
    feit.soort = nsFeitsoort::Beroep;
    const std::vector<std::pair<const char *, std::function<void()>>> bewerkingen{
        {"geboorte geschreven", [&] { ClsGeboorteRecord r(jan); r.lengte = 50; db.schrijfGeboorte(r); }},
        {"feit toegevoegd", [&] { db.voegFeitToe(jan, 1, feit, false); }},
        {"feit gewijzigd", [&] { feit.beroep = 7; db.wijzigFeit(feit); }},
        {"feit ontkoppeld", [&] { db.ontkoppelFeit(jan, 1, feit.id); }},
        {"relatie toegevoegd", [&] { ClsRelatieRecord r(db.nieuwRelatieId()); r.persoon1 = jan; r.persoon2 = piet;
                                     db.voegRelatieToe(r, false); }},
    };
    for (const auto &[wat, bewerking] : bewerkingen) {
        // Emptied before each step, so that a membership left by an earlier step cannot hide a
        // write that skips the upkeep.
        db.maakGroepLeeg(g);
        bewerking();
        EXPECT_TRUE(isLid(db, jan, g)) << wat;
    }
}

TEST_F(GroepOnderhoud, KoppelingenWerkenDeGroepenVanBeidePersonenBij) {
    const quint32 jan = t.persoon("Jan", "Bos"), piet = t.persoon("Piet", "Bos");
    // Two groups of kind 2 with a person condition and one member each, so that the mark of each
    // group shows whether that person's side of the link was handled.
    const quint32 vanJan = groep(db, 2), vanPiet = groep(db, 2);
    db.voegConditiePersoonToe(vanJan, jan, ClsConditiePersoon());
    db.voegConditiePersoonToe(vanPiet, piet, ClsConditiePersoon());
    db.voegGroepskoppelingenToe({ClsGroepJoinRecord(jan, 1, vanJan, 6), ClsGroepJoinRecord(piet, 1, vanPiet, 6)});
    ClsKoppelingRecord k;
    k.persoon = jan;
    k.anderePersoon = piet;
    k.KoppelingRol = 1;
    ASSERT_TRUE(db.voegKoppelingToe(k, false, true, true));
    EXPECT_TRUE(db.leesGroep(vanJan).isVerouderd());
    EXPECT_TRUE(db.leesGroep(vanPiet).isVerouderd());

    // A removal runs the upkeep as an addition does; the window is refreshed only while it is open.
    const auto maakActueel = [&](quint32 g) {
        ClsGroepRecord r = db.leesGroep(g);
        // Clearing the flags removes the outdated mark, so that a mark found later comes from the
        // step in between.
        r.vlaggen = 0;
        db.wijzigGroep(r);
    };
    maakActueel(vanJan);
    ASSERT_TRUE(db.verwijderKoppeling(k, false));
    EXPECT_TRUE(db.leesGroep(vanJan).isVerouderd());
    EXPECT_EQ(verversd, 0);
    // Puts the link back so that there is something to remove again. This marks the group as well,
    // which is why it is made current once more before the window opens.
    ASSERT_TRUE(db.voegKoppelingToe(k, false, true, true));
    maakActueel(vanJan);
    openGroepenvenster();
    ASSERT_TRUE(db.verwijderKoppeling(k, false));
    EXPECT_TRUE(db.leesGroep(vanJan).isVerouderd());
    // One refresh for the whole removal, although the link concerns two persons with a group each.
    EXPECT_EQ(verversd, 1);
}
