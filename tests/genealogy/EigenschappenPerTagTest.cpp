// Every flag and kind of the current person by its tag: set, read back, only its own bytes changed;
// the deceased rules, the toggles, the relation forms and ends, and the media publish flag.
#include "VeldenPerTagFixture.h"

using B = VeldenPerTagTest;

TEST_F(VeldenPerTagTest, ElkeVlagEnSoort) {
    // The result is both what the setter must return and what must be read back after a reload.
    // The ranges name the record, the offset and the number of bytes that may change.
    struct Geval {
        const char *tag;
        quint8 waarde;
        bool resultaat;
        std::initializer_list<Bereik> bereik;
    };
    // The person flags share four bytes at offset 33, so the range alone cannot tell which flag
    // was set; reading it back by tag does. Remains kinds and sex are choices: their rows pass 0
    // and still expect true. _NORE has the widest range because it also clears other relation
    // fields, and it comes last.
    const Geval gevallen[] = {
        {"_PERSBOLD", 1, true, {{B::Persoon, 33, 4}}},   {"_PERSITAL", 1, true, {{B::Persoon, 33, 4}}},
        {"_PERSUNDE", 1, true, {{B::Persoon, 33, 4}}},   {"_INQUBIRT", 1, true, {{B::Persoon, 33, 4}}},
        {"_INQURELA", 1, true, {{B::Persoon, 33, 4}}},   {"_INQUCHIL", 1, true, {{B::Persoon, 33, 4}}},
        {"_INQUDEAT", 1, true, {{B::Persoon, 33, 4}}},   {"_INQUVAR1", 1, true, {{B::Persoon, 33, 4}}},
        {"_INQUVAR2", 1, true, {{B::Persoon, 33, 4}}},   {"_INQUVAR3", 1, true, {{B::Persoon, 33, 4}}},
        {"_DEAT", 1, true, {{B::Persoon, 33, 4}}},       {"_PRIV", 1, true, {{B::Persoon, 33, 4}}},
        {"_CHILLESS", 1, true, {{B::Persoon, 33, 4}}},   {"_RELALESS", 1, true, {{B::Persoon, 33, 4}}},
        {"_RELASORT", 1, true, {{B::Persoon, 33, 4}}},   {"_CHILSORT", 1, true, {{B::Persoon, 33, 4}}},
        {"_EXCLVERI", 1, true, {{B::Persoon, 33, 4}}},   {"_PERMCHCK", 1, true, {{B::Persoon, 33, 4}}},
        {"_PERSCOLO", 1, true, {{B::Persoon, 33, 4}}},   {"_STIL", 1, true, {{B::Persoon, 33, 4}}},
        {"_CREM", 0, true, {{B::Persoon, 21, 1}}},       {"_SCIE", 0, true, {{B::Persoon, 21, 1}}},
        {"_LOST", 0, true, {{B::Persoon, 21, 1}}},       {"_UNBU", 0, true, {{B::Persoon, 21, 1}}},
        {"_RESO", 0, true, {{B::Persoon, 21, 1}}},       {"_BURI", 0, true, {{B::Persoon, 21, 1}}},
        {"_FEMA", 0, true, {{B::Persoon, 32, 1}}},       {"_SEXUN", 0, true, {{B::Persoon, 32, 1}}},
        {"_MALE", 0, true, {{B::Persoon, 32, 1}}},
        {"_REGI", 1, true, {{B::Relatie, 12, 4}}},       {"_TOGE", 1, true, {{B::Relatie, 12, 4}}},
        {"_OTHE", 1, true, {{B::Relatie, 12, 4}}},       {"_UNRE", 1, true, {{B::Relatie, 12, 4}}},
        {"_MARR", 1, true, {{B::Relatie, 12, 4}}},       {"_DIVSPOK", 1, true, {{B::Relatie, 12, 4}}},
        {"_DIVREG", 1, true, {{B::Relatie, 12, 4}}},     {"_RELACHILLESS", 1, true, {{B::Relatie, 12, 4}}},
        {"_PHOTPRIV", 0, false, {{B::Heen, 24, 1}, {B::Terug, 24, 1}}},
        {"_NORE", 1, true, {{B::Relatie, 12, 20}}},
    };
    // All rows work on the same person and their changes pile up, so the bytes to compare with are
    // taken anew for each row.
    for (const Geval &g : gevallen) {
        const Bytes voor = opgeslagen();
        EXPECT_EQ(model->zetEigenschap(g.tag, g.waarde), g.resultaat) << g.tag;
        alleenVeranderd(voor, opgeslagen(), g.bereik, g.tag);
        // Reloading drops the working copy, so the value read next comes from the stored records.
        model->laad(false);
        EXPECT_EQ(model->eigenschap(0, g.tag, 0), g.resultaat) << g.tag;
    }
    // The online-matching flags stay in the working copy.
    const Bytes voor = opgeslagen();
    EXPECT_TRUE(model->zetEigenschap("_MHSRCH", 1));
    EXPECT_TRUE(model->zetEigenschap("_MHSRCHERR", 1));
    EXPECT_EQ(opgeslagen(), voor);
    // The reload discards the flag, which confirms that it was never stored.
    model->laad(false);
    EXPECT_FALSE(model->eigenschap(0, "_MHSRCH", 0));
}

TEST_F(VeldenPerTagTest, OverledenBlijftBijOverlijdensgegevens) {
    model->zetVeldwaarde("_BURIPLAC", "Ede");
    const Bytes voor = opgeslagen();
    // The return value is the resulting state, not success: asked to clear the flag, the model
    // answers true because the burial place keeps the person deceased, and nothing stored changes.
    EXPECT_TRUE(model->zetEigenschap("_DEAT", 0));
    EXPECT_EQ(opgeslagen(), voor);
    model->zetVeldwaarde("_BURIPLAC", "");
    // Emptying the burial place does not clear the flag by itself. It only lifts the block, so the
    // next request with 0 succeeds and returns false.
    EXPECT_TRUE(model->eigenschap(0, "_DEAT", 0));
    EXPECT_FALSE(model->zetEigenschap("_DEAT", 0));
    // A death-record field keeps it as well.
    model->zetVeldwaarde("_DEATSOUR", "akte");
    EXPECT_TRUE(model->zetEigenschap("_DEAT", 0));
}

TEST_F(VeldenPerTagTest, LevenloosGeborenEnOmschakelaars) {
    EXPECT_TRUE(model->zetEigenschap("_STIL", 1));
    // Stillborn brings deceased along, but clearing it does not take deceased away again; that
    // needs its own call.
    EXPECT_TRUE(model->eigenschap(0, "_DEAT", 0));
    EXPECT_FALSE(model->zetEigenschap("_STIL", 0));
    EXPECT_TRUE(model->eigenschap(0, "_DEAT", 0));
    EXPECT_FALSE(model->zetEigenschap("_DEAT", 0));
    // The menu items toggle whatever they pass.
    EXPECT_TRUE(model->zetEigenschap("_CHILLESS", 1));
    // The second call passes the same 1 and turns the flag off, and the next one turns a flag on
    // with 0: the value passed plays no part.
    EXPECT_FALSE(model->zetEigenschap("_CHILLESS", 1));
    EXPECT_TRUE(model->zetEigenschap("_RELALESS", 0));
    // Remains kind 0 is cremation.
    model->zetEigenschap("_CREM", 0);
    // The kinds share one stored value, so choosing one makes the others read false.
    EXPECT_FALSE(model->eigenschap(0, "_BURI", 0));
    EXPECT_TRUE(model->eigenschap(0, "_CREM", 0));
}

TEST_F(VeldenPerTagTest, RelatievormenEnEinde) {
    // A woman choosing marriage puts her partner in person 1.
    model->zetEigenschap("_FEMA", 1);
    EXPECT_TRUE(model->zetEigenschap("_MARR2", 1));
    ClsRelatieRecord r(0);
    // Read from the database and not from the model, to show that the swapped persons were stored.
    // The sex has to be set first, since it decides who becomes person 1.
    db.leesRelatie(relatie, r, false);
    EXPECT_EQ(r.persoon1, vrouw);
    EXPECT_EQ(r.persoon2, ik);
    EXPECT_EQ(model->partners[0].relatievorm, 0);

    // These fields are filled only to give _NORE something to erase.
    model->zetVeldwaarde("_MARCPLAC", "Oss");
    model->zetVeldwaarde("_DIVREAS", "ruzie");
    model->zetVeldwaarde("_RELANOTE", "n");
    model->zetEigenschap("_RELACHILLESS", 1);
    EXPECT_TRUE(model->zetEigenschap("_NORE", 1));
    db.leesRelatie(relatie, r, false);
    // The expected record holds what may survive: the id, both persons in their swapped order, and
    // form 4. A place, reason, note or flag left behind would make the comparison fail.
    ClsRelatieRecord leeg(relatie);
    leeg.persoon1 = vrouw;
    leeg.persoon2 = ik;
    leeg.zetRelatievorm(4);
    EXPECT_TRUE(relatieRecordsGelijk(r, leeg));
    EXPECT_EQ(model->partners[0].relatievorm, 4);

    EXPECT_TRUE(model->zetEigenschap("_DIVREG", 1));
    // Clearing one kind of ending clears the other as well, and setting one replaces the other: a
    // relation has at most one of the two.
    EXPECT_FALSE(model->zetEigenschap("_DIVSPOK", 0));
    EXPECT_FALSE(model->eigenschap(0, "_DIVREG", 0));
    EXPECT_TRUE(model->zetEigenschap("_DIVSPOK", 1));
    EXPECT_FALSE(model->eigenschap(0, "_DIVREG", 0));

    // With no partner selected there is no relation to work on, so setting fails and reading gives
    // false, although _DIVSPOK was set just before.
    model->geselecteerdePartnerIndex = -1;
    EXPECT_FALSE(model->zetEigenschap("_MARR", 1));
    EXPECT_FALSE(model->eigenschap(0, "_DIVSPOK", 0));
}

TEST_F(VeldenPerTagTest, KinderloosMetGemeenschappelijkKind) {
    const quint32 kind = persoon("Kind");
    // Both parents are linked to the child under the same relation id, which makes it a child of
    // this relation and not of one parent alone.
    for (quint32 ouder : {ik, vrouw}) {
        ClsKoppelingRecord k;
        k.persoon = ouder;
        k.anderePersoon = kind;
        k.relatieId = relatie;
        k.KoppelingRol = 3;
        boom.koppeling(k);
    }
    // The links went straight into the store, so the model must reload to know of the child. After
    // that the relation can no longer be marked childless.
    model->laad(false);
    EXPECT_FALSE(model->zetEigenschap("_RELACHILLESS", 1));
    EXPECT_FALSE(model->eigenschap(0, "_RELACHILLESS", 0));
}

TEST_F(VeldenPerTagTest, PubliceervlagMetShift) {
    // The hook stands in for the keyboard. With Shift held, the change reaches both links and not
    // just the selected one.
    nsGenealogieHaken::shiftIngedrukt = [] { return true; };
    model->selecteerMateriaal(1);
    EXPECT_FALSE(model->zetEigenschap("_PHOTPRIV", 0));
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(ik, 1, joins);
    // This must be an ASSERT, as joins[1] is read further down.
    ASSERT_EQ(joins.size(), 2u);
    for (const ClsMateriaalJoinRecord &j : joins)
        EXPECT_EQ(j.publiceren, 0);
    // Without Shift only the selected link.
    nsGenealogieHaken::shiftIngedrukt = nullptr;
    model->laad(false);
    EXPECT_TRUE(model->zetEigenschap("_PHOTPRIV", 1));
    db.materiaalkoppelingen.zoekJoinrecords(ik, 1, joins);
    // Both links were 0 after the first half. Only the second returns to 1, the one selected
    // above, so the selection outlived the reload.
    EXPECT_EQ(joins[0].publiceren, 0);
    EXPECT_EQ(joins[1].publiceren, 1);
}
