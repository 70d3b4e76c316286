// Deleting persons: every trace in the member files and lists, the match requests of the relatives,
// the bulk deletion's progress and the switch that holds back index writes meanwhile.
#include "RecordopslagFixture.h"

#include "database/eKoppelingRol.h"
#include "database/nsDatabaseHaken.h"
#include "platform/EKwendelFout.h"
#include "storage/PersonenVerwijderenBezig.h"
#include "support/Koppelingrecord.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {
// Takes the place of the progress window and remembers what was last reported, so a test can look
// at it afterwards. The starting maximum of -1 tells a window that was never shown from one shown
// for an empty list.
class NepVoortgang : public IVoortgang {
public:
    void toon(const QString &t, const QString &, qint32 m) override {
        titel = t;
        maximum = m;
        zichtbaar = true;
    }
    void zetPositie(qint32 p) override { positie = p; }
    void verberg() override { zichtbaar = false; }
    QString titel;
    qint32 maximum = -1, positie = 0;
    bool zichtbaar = false;
};

using nsKoppelingrecord::link;
} // namespace

// Replaces the match queue and the history with functions that only write down which person they
// were called for, so the tests can see what a deletion passes on.
class PersoonVerwijderenTest : public RecordopslagTest {
protected:
    void SetUp() override {
        nsDatabaseHaken::zetMatchWachtrij(
            {},
            [this](ClsDatabase &, quint32 p, eMatchAanleiding, eMatchRelatie r, bool) {
                // Person and relation go into a set, so the order of the requests and any repeats
                // do not matter to the comparison.
                gevraagd.insert({p, qint32(r)});
                return true;
            },
            {});
        nsDatabaseHaken::zetVerwijderUitGeschiedenis([this](const ClsPersoon &p) { vergeten.push_back(p.recordId()); });
        db.matchenAan = true;
    }
    void TearDown() override {
        // The installed functions hold a pointer to this fixture. They have to go before it does,
        // or a later deletion would call into an object that no longer exists.
        nsDatabaseHaken::zetMatchWachtrij({}, {}, {});
        nsDatabaseHaken::zetVerwijderUitGeschiedenis({});
    }
    bool heeftKoppeling(quint32 persoon) {
        // A negative position means that not one link starts at this person; the other person and
        // the role are left at 0 as they play no part in the question.
        return db.koppelingen.zoekEerste(link(persoon, 0, 0), ClsKoppelingRecordIdVergelijk{}) >= 0;
    }
    qint32 aantalKoppelingen(quint32 persoon) { return qint32(db.geefAlleKoppelingen(persoon).size()); }

    std::set<std::pair<quint32, qint32>> gevraagd;
    // A stored match of the person with a value-add of each kind.
    void bewaarMatch(quint32 persoon) {
        ClsMyHeritageMatchRecord m;
        m.persoonId = persoon;
        m.provider = 1;
        db.voegMyHeritageMatchToe(m, false);
        // One value-add for each of the two kinds, which is why a person with a stored match
        // accounts for two of these records below.
        for (qint32 soort : {1, 2}) {
            ClsMyHeritageValueAddRecord v;
            v.persoonId = persoon;
            v.provider = 1;
            v.matchsoort = soort;
            db.voegMyHeritageValueAddToe(v, false);
        }
    }

    std::vector<quint32> vergeten;
};

// The refusal comes before the log line and before the history is told, so an empty person leaves
// no trace.
TEST_F(PersoonVerwijderenTest, IdNulDoetNiets) {
    EXPECT_FALSE(db.verwijderPersoon(ClsPersoon()));
    EXPECT_FALSE(log.regels().join('\n').contains("Persoon verwijderen"));
    EXPECT_TRUE(vergeten.empty());
}

// One person gets a record of nearly every sort, while Klaas shares a fact and has a match of his
// own. That shows both that everything of Piet goes and that the deletion stops at what belongs to
// someone else.
TEST_F(PersoonVerwijderenTest, RecordsFeitenEnMateriaal) {
    const quint32 p = t.persoon("Piet", "Bos"), q = t.persoon("Klaas", "Bos");
    t.geboorte(p);
    t.overlijden(p);
    const quint32 eigen = t.feit(p, nsFeitsoort::Beroep), gedeeld = t.feit(p, nsFeitsoort::Titel);
    // A fact link is stored twice, from person to fact and from fact to person. A deletion has to
    // remove both, or the fact would keep pointing at a person who is gone.
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(q, 1, gedeeld, 4));
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(gedeeld, 4, q, 1));
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(p, 1, 77, 4)); // a fact that is not listed
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(77, 4, p, 1));
    ClsMateriaalRecord m(5);
    m.pad = 5;
    db.voegMateriaalToe(p, 1, m, ClsMateriaalJoinRecord(), false);
    db.groepkoppelingen.voegToe(ClsGroepJoinRecord(p, 1, 3, 6));
    db.groepkoppelingen.voegToe(ClsGroepJoinRecord(3, 6, p, 1));
    // The counts are taken just before the deletion, so the checks below measure only what it
    // adds.
    const quint32 voorP = db.personen.aantalVerwijderdeRecords(), voorG = db.geboortes.aantalVerwijderdeRecords(),
                  voorO = db.overlijdens.aantalVerwijderdeRecords(), voorF = db.feiten.aantalVerwijderdeRecords();
    const quint32 feitenVoor = db.feitenlijst.aantal();
    bewaarMatch(p);
    bewaarMatch(q);

    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(p)));
    EXPECT_TRUE(log.regels().contains(QStringLiteral("Persoon verwijderen (%1)").arg(p)));
    ClsPersoonRecord r;
    // Piet was added first and has slot 0 in the person, birth and death files. The record keeps
    // its slot and is marked as deleted there.
    EXPECT_EQ(db.personen.leesRecord(r, 0), eLeesresultaat::Verwijderd);
    ClsGeboorteRecord g;
    EXPECT_EQ(db.geboortes.leesRecord(g, 0), eLeesresultaat::Verwijderd);
    ClsOverlijdenRecord o;
    EXPECT_EQ(db.overlijdens.leesRecord(o, 0), eLeesresultaat::Verwijderd);
    EXPECT_EQ(db.personen.aantalVerwijderdeRecords(), voorP + 1);
    EXPECT_EQ(db.geboortes.aantalVerwijderdeRecords(), voorG + 1);
    EXPECT_EQ(db.overlijdens.aantalVerwijderdeRecords(), voorO + 1);
    EXPECT_FALSE(db.personenlijst.bevatId(p));
    // Only Piet had a birth and a death record, so both indexes end up empty.
    EXPECT_EQ(db.geboorteIndex.aantal(), 0u);
    EXPECT_EQ(db.overlijdenIndex.aantal(), 0u);
    // The own fact goes, the shared one stays with Klaas; nothing else is touched for the missing fact.
    EXPECT_FALSE(db.feitenlijst.bevatId(eigen));
    EXPECT_TRUE(db.feitenlijst.bevatId(gedeeld));
    EXPECT_EQ(db.feitenlijst.aantal(), feitenVoor - 1);
    EXPECT_EQ(db.feiten.aantalVerwijderdeRecords(), voorF + 1);
    // What is left is the shared fact's link with Klaas, in its two directions.
    EXPECT_EQ(db.feitenkoppelingen.aantal(), 2u);
    EXPECT_EQ(db.materiaalkoppelingen.aantal(), 0u);
    EXPECT_FALSE(db.materiaallijst.bevatId(5));
    EXPECT_EQ(db.groepkoppelingen.aantal(), 0u);
    EXPECT_EQ(vergeten, std::vector<quint32>{p});
    // The match and its value-adds go; Klaas keeps his.
    EXPECT_EQ(db.geefMyHeritageMatch(p, 1).persoonId, 0u);
    // Value-adds are looked up through a match. That of Piet is gone, so one with his id and
    // provider is filled in by hand.
    ClsMyHeritageMatchRecord vanP;
    vanP.persoonId = p;
    vanP.provider = 1;
    EXPECT_TRUE(db.geefMyHeritageValueAdds(vanP, 0).empty());
    EXPECT_EQ(db.myHeritageMatches.aantalVerwijderdeRecords(), 1u);
    EXPECT_EQ(db.myHeritageValueAdds.aantalVerwijderdeRecords(), 2u);
    const ClsMyHeritageMatchRecord vanQ = db.geefMyHeritageMatch(q, 1);
    EXPECT_EQ(vanQ.persoonId, q);
    EXPECT_EQ(db.geefMyHeritageValueAdds(vanQ, 0).size(), 2u);
    // The switch that holds back index writes may not outlast the call, or later changes would be
    // held back too.
    EXPECT_FALSE(personenVerwijderenBezig.isAan());
}

// Surrounds P with a partner, witnesses, parents, a sister, a step relation and children. Relation
// r between P and Q has to disappear with everything hung on it, while the relation between Q and
// Z stays whole.
TEST_F(PersoonVerwijderenTest, RelatiesGetuigenEnMatchverzoeken) {
    const quint32 p = t.persoon("P", "A"), q = t.persoon("Q", "A"), z = t.persoon("Z", "A"), w = t.persoon("W", "A"),
                  w2 = t.persoon("W2", "A"), vader = t.persoon("V", "A"), adoptie = t.persoon("Ad", "A"),
                  zus = t.persoon("S", "A"), stief = t.persoon("St", "A"), kind = t.persoon("K", "A"),
                  pleeg = t.persoon("Pl", "A");
    const quint32 r = t.relatie(p, q), andere = t.relatie(q, z);
    // A witness link names the relation it belongs to. That is how the deletion can tell the
    // witnesses of r from those of the other relation, even when the same person, W2, is witness
    // to both.
    t.koppeling(link(p, w, 7, 0, r));  // a marriage witness of P
    t.koppeling(link(q, w2, 8, 0, r)); // a partnership witness of Q
    t.koppeling(link(q, w2, 7, 0, andere)); // witness of Q's other relation: stays
    t.ouderEnKind(vader, p);
    t.ouderEnKind(vader, zus);
    t.koppeling(link(vader, stief, 3, 3));  // a step child of the father
    t.koppeling(link(p, adoptie, 2, 1));    // an adoptive parent
    t.ouderEnKind(p, kind);
    t.koppeling(link(p, pleeg, 3, 2));      // a foster child

    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(p)));
    EXPECT_FALSE(heeftKoppeling(p));
    // W was linked only as a witness of r, so nothing of W is left in the links.
    EXPECT_FALSE(heeftKoppeling(w));
    EXPECT_LT(db.zoekRelatiePositie(r), 0);
    EXPECT_GE(db.zoekRelatiePositie(andere), 0);
    EXPECT_EQ(aantalKoppelingen(q), 2); // Z and the witness of that relation
    // W2 loses the link under r and keeps the one under the other relation.
    EXPECT_EQ(aantalKoppelingen(w2), 1);
    // Requests go out for the sister, the partner, the father and the child, each with the code of
    // their relation to the person asked for. The adoptive parent, the foster child, the father's
    // step child and the witnesses are not asked for.
    const std::set<std::pair<quint32, qint32>> verwacht{{zus, 6}, {q, 1}, {vader, 2}, {kind, 3}};
    EXPECT_EQ(gevraagd, verwacht);
}

// Group 3 holds a rule and one condition for each person, group 4 two conditions on Jan. His three
// go, also where that leaves a group empty; the rule and the condition on Piet stay.
TEST_F(PersoonVerwijderenTest, AlleenBereikconditiesOpDePersoonGaan) {
    const quint32 p = t.persoon("Jan", "Smit"), q = t.persoon("Piet", "Smit");
    ClsConditieRegel r;
    r.veld = 10;
    ClsConditieRecord regelOpGroep3(3, r);
    db.voegConditieRecordToe(regelOpGroep3);
    db.voegConditiePersoonToe(3, p, ClsConditiePersoon());
    db.voegConditiePersoonToe(3, q, ClsConditiePersoon());
    db.voegConditiePersoonToe(4, p, ClsConditiePersoon());
    db.voegConditiePersoonToe(4, p, ClsConditiePersoon{0x40, 2});
    const quint32 voor = db.condities.aantalVerwijderdeRecords();
    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(p)));
    std::vector<ClsConditieRecord> over;
    db.leesCondities(3, over);
    ASSERT_EQ(over.size(), 2u);
    for (const ClsConditieRecord &c : over)
        EXPECT_TRUE(c.soort == ClsConditieRecord::regelSoort || c.tweedeSleutel == q);
    db.leesCondities(4, over);
    EXPECT_TRUE(over.empty());
    // Five condition records were added and three removed, so the index keeps two.
    EXPECT_EQ(db.conditieIndex.aantal(), 2u);
    EXPECT_EQ(db.condities.aantalVerwijderdeRecords(), voor + 3);
}

// An empty person in the middle must not end the run: the person behind it is deleted as well. The
// maximum is the length of the list, 3, with the empty entry counted.
TEST_F(PersoonVerwijderenTest, EenLijstMetEenLegeIngang) {
    NepVoortgang venster;
    IVoortgang::installeer(&venster);
    const quint32 a = t.persoon("A", "A"), b = t.persoon("B", "B");
    const std::vector<ClsPersoon> lijst{db.geefPersoon(a), ClsPersoon(), db.geefPersoon(b)};
    db.verwijderPersonen(lijst);
    // The installed window is a local object, so the pointer is taken back before the test ends.
    IVoortgang::installeer(nullptr);
    EXPECT_EQ(venster.titel, "Personen verwijderen");
    EXPECT_EQ(venster.maximum, 3);
    EXPECT_EQ(venster.positie, 2);
    EXPECT_FALSE(venster.zichtbaar);
    EXPECT_EQ(db.personenlijst.aantal(), 0u);
    // A deletion in bulk does not write the log line per person that a single deletion does.
    EXPECT_FALSE(log.regels().join('\n').contains("Persoon verwijderen"));
}

// The exception comes from the history function in the middle of a deletion and must reach the
// caller, but the switch and the window still have to be put back on the way out.
TEST_F(PersoonVerwijderenTest, EenUitzonderingZetDeSchakelaarUit) {
    NepVoortgang venster;
    IVoortgang::installeer(&venster);
    nsDatabaseHaken::zetVerwijderUitGeschiedenis([](const ClsPersoon &) { throw EKwendelFout("mis"); });
    const quint32 a = t.persoon("A", "A");
    EXPECT_THROW(db.verwijderPersonen({db.geefPersoon(a)}), EKwendelFout);
    IVoortgang::installeer(nullptr);
    EXPECT_FALSE(personenVerwijderenBezig.isAan());
    EXPECT_FALSE(venster.zichtbaar);
    // The person is evidently still listed after the failed run: an empty person would be refused
    // with false before the history function is called. The single deletion has to clear the
    // switch in the same way.
    EXPECT_THROW(db.verwijderPersoon(db.geefPersoon(a)), EKwendelFout);
    EXPECT_FALSE(personenVerwijderenBezig.isAan());
}

TEST_F(PersoonVerwijderenTest, EenGeweigerdeVerwijderingStoptDeLus) {
    const quint32 a = t.persoon("A", "A"), b = t.persoon("B", "B");
    t.partners(a, b);
    {
        AlleenLezenAan alleenLezen;
        // A link that storage refuses to delete does not change the result, which is still true.
        // The link stays, and the log is where it shows.
        EXPECT_TRUE(db.verwijderPersoon(db.geefPersoon(a)));
    }
    EXPECT_TRUE(heeftKoppeling(a));
    EXPECT_TRUE(log.regels().join('\n').contains("koppeling niet verwijderd"));
}

// The relation of a deleted parent goes; the other parent's links to their child, both ways, no
// longer carry its id.
TEST_F(PersoonVerwijderenTest, DeAndereOuderVerliestHetIdVanDeRelatie) {
    const quint32 man = t.persoon("M", "A"), vrouw = t.persoon("V", "A"), kind = t.persoon("K", "A");
    const quint32 r = t.relatie(man, vrouw);
    // Both parents are linked to the child under the same relation, so its id also stands in links
    // that do not belong to the deleted person.
    for (const quint32 ouder : {man, vrouw})
        t.koppeling(link(ouder, kind, 3, 0, r));
    // Gives the relation id of each link of a person, in the order in which the links are listed.
    const auto relatieIds = [&](quint32 persoon) {
        std::vector<quint32> ids;
        for (const ClsPersoonKoppeling &k : db.geefAlleKoppelingen(persoon))
            ids.push_back(k.koppeling.relatieId);
        return ids;
    };
    const std::vector<quint32> voor = relatieIds(vrouw);
    // First makes sure that both links of the mother really carry the id. Otherwise a 0 at the end
    // would prove nothing.
    ASSERT_EQ(voor.size(), 2u);  // the partner and the child, under one relation
    ASSERT_EQ(voor, (std::vector<quint32>{r, r}));
    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(man)));
    EXPECT_LT(db.zoekRelatiePositie(r), 0);
    // Her partner link is gone. The link to the child stays, with relation 0 instead of the id of
    // a relation that no longer exists.
    EXPECT_EQ(relatieIds(vrouw), std::vector<quint32>{0});
    EXPECT_EQ(relatieIds(kind), std::vector<quint32>{0});
}

namespace {
std::vector<ClsKoppelingRecord> alleKoppelingen(const ClsDatabase &db) {
    std::vector<ClsKoppelingRecord> uit;
    // The records are copied inside the callback, because the span only refers to the array of the
    // store and does not own it.
    db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) { uit.assign(alle.begin(), alle.end()); });
    return uit;
}
// Comparing the 32 bytes as written also shows a difference in a field that the sort order would
// ignore.
std::vector<std::array<quint8, 32>> bytesVan(const std::vector<ClsKoppelingRecord> &koppelingen) {
    std::vector<std::array<quint8, 32>> uit;
    for (const ClsKoppelingRecord &k : koppelingen)
        k.schrijfNaar(uit.emplace_back());
    return uit;
}
} // namespace

// The reverse entries of the deleted person's links go together; the array left is, byte for byte,
// the one that taking out the first equal reverse of each link in turn, then the person's own range,
// leaves: with doubled links, a doubled reverse, a link without its reverse and links to itself.
TEST_F(PersoonVerwijderenTest, DeOmgekeerdeKoppelingenGaanZoalsEenVoorEen) {
    const quint32 a = t.persoon("A", "A"), p = t.persoon("P", "A"), b = t.persoon("B", "A"), c = t.persoon("C", "A"),
                  d = t.persoon("D", "A");
    // Gives otherwise equal links a different certainty, so the byte comparison can tell which of
    // the doubles was removed.
    const auto met = [](ClsKoppelingRecord k, qint32 zekerheid) {
        k.zekerheid = zekerheid;
        return k;
    };
    const std::vector<ClsKoppelingRecord> ruw = {
        link(p, a, 2), met(link(p, a, 2), 1), met(link(a, p, 3), 2), met(link(a, p, 3), 3), link(a, p, 3),
        link(p, b, 3), met(link(b, p, 2), 1), met(link(b, p, 2), 2), link(p, c, 9), link(p, p, 3), link(p, p, 2),
        link(d, p, 3), link(c, d, 3), link(d, c, 2), link(b, d, 15), link(d, b, 9)};
    // The raw list replaces the stored links in one go, because normal adding would pair each link
    // with its reverse. It has to be sorted before it is handed back, as links are found by binary
    // search. A stable sort keeps equal links in the order written above, which fixes which one
    // counts as the first.
    db.koppelingen.wijzigRecords([&](std::vector<ClsKoppelingRecord> &records) {
        records = ruw;
        std::stable_sort(records.begin(), records.end(), ClsKoppelingRecordVolledigVergelijk{});
    });
    std::vector<ClsKoppelingRecord> verwacht = alleKoppelingen(db);
    const ClsKoppelingRecordVolledigVergelijk volgorde;
    // The own links are copied out first, because the loop below erases from the array they come
    // from.
    std::vector<ClsKoppelingRecord> eigen;
    std::copy_if(verwacht.begin(), verwacht.end(), std::back_inserter(eigen),
                 [&](const ClsKoppelingRecord &k) { return k.persoon == p; });
    for (const ClsKoppelingRecord &e : eigen) {
        // A link of P to itself is already in P's own range and goes with it at the end. Looking
        // for a reverse here would take it out too early.
        if (e.anderePersoon == p)
            continue;
        const ClsKoppelingRecord terug = nsKoppelingRol::omgekeerd(e);
        const auto plek = std::lower_bound(verwacht.begin(), verwacht.end(), terug, volgorde);
        // The search gives the first entry that is not smaller, which need not be equal. The
        // second half of the test makes sure of that, so the link to C, which has no reverse,
        // erases nothing.
        if (plek != verwacht.end() && !volgorde(terug, *plek))
            verwacht.erase(plek);
    }
    // Only links that start at P go here. The link from D to P has no counterpart in P's own
    // links, so it stays in the expected array.
    std::erase_if(verwacht, [&](const ClsKoppelingRecord &k) { return k.persoon == p; });

    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(p)));
    EXPECT_EQ(bytesVan(alleKoppelingen(db)), bytesVan(verwacht));
}

// A match request is built from the relative's links as they stand: when it is asked for, the reverse
// entries of the links handled before it are gone and its own is still there.
TEST_F(PersoonVerwijderenTest, EenMatchverzoekZietDeKoppelingenZoalsEenVoorEen) {
    const quint32 p = t.persoon("P", "A"), vader = t.persoon("V", "A"), moeder = t.persoon("M", "A"),
                  kind = t.persoon("K", "A");
    // Each pair is stored in both directions, so three pairs make six entries, three of them
    // starting at P.
    t.ouderEnKind(vader, p);
    t.ouderEnKind(moeder, p);
    t.ouderEnKind(p, kind);
    std::vector<std::pair<quint32, quint32>> gezien; // the relative and the number of links then
    // Takes the place of the queue function from SetUp, because here the order of the requests and
    // the number of links at each moment matter, which a set of persons cannot show.
    nsDatabaseHaken::zetMatchWachtrij(
        {},
        [&](ClsDatabase &, quint32 wie, eMatchAanleiding, eMatchRelatie, bool) {
            gezien.emplace_back(wie, db.koppelingen.aantal());
            return true;
        },
        {});
    // The father is asked for with all six entries present. Then his link to P goes and the mother
    // sees five, and after hers goes the child sees four. Removing all reverse entries before the
    // first request would give lower counts.
    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(p)));
    // Six entries; P's own three stay until the end.
    const std::vector<std::pair<quint32, quint32>> verwacht{{vader, 6}, {moeder, 5}, {kind, 4}};
    EXPECT_EQ(gezien, verwacht);
}
