// The user's order of children and partners: the first switch, moves in both parents' links, the
// other parent's flag, the partner numbering and when children need a partner number.
#include "support/ClsTestStamboom.h"

#include "database/PrivacyFixture.h"

#include "database/ActieveDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"

#include <QFile>
#include <gtest/gtest.h>

using PrivacyHulp::link;

namespace {
// Gives a date with only a year, which is enough to put children and relations in order.
ClsDatum jaartal(int j) {
    ClsDatum d;
    d.zetJaar(j);
    return d;
}
} // namespace

// Builds two parents with three children whose id order (12, 25, 40) differs from their birth
// order (25, 40, 12). The order of a list thus tells whether it was sorted by hand or by date.
class HandmatigeVolgordeTest : public ::testing::Test {
protected:
    HandmatigeVolgordeTest() {
        actieveDatabase.store(&boom.db);
        ik = persoon(1);
        moeder = persoon(0);
        relatie = boom.relatie(ik, moeder);
        // Ids 12, 25 and 40, born in the order 25, 40, 12.
        const std::pair<quint32, int> kinderen[] = {{12, 1905}, {25, 1901}, {40, 1903}};
        for (auto [id, jaar] : kinderen) {
            // Adds unrelated persons until the next one gets the wanted id. For 12 the two parents
            // are there already, so nine are added to make eleven. This relies on ids being handed
            // out in sequence, which the check on `kind` guards.
            while (boom.db.personenlijst.aantal() + 1 < id)
                persoon(1);
            const quint32 kind = persoon(1, jaartal(jaar));
            EXPECT_EQ(kind, id);
            boom.koppeling(link(ik, kind, 3, 0, relatie));
            boom.koppeling(link(moeder, kind, 3, 0, relatie));
        }
    }
    ~HandmatigeVolgordeTest() override { actieveDatabase.store(nullptr); }

    quint32 persoon(quint8 geslacht, ClsDatum geboren = {}) {
        return boom.persoon(ClsTestStamboom::Naam{"Kind", "Jansen", {}, {}}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            r.geboorteDatum = geboren;
        });
    }
    // Loads a new model each time, so the order comes from what is stored and not from a model
    // that a test has already changed.
    std::vector<quint32> kinderenVan(quint32 id) {
        std::vector<quint32> uit;
        for (const ClsPersoonKoppeling &k : ClsPersoonHoofdvenster(id, true).kinderen)
            uit.push_back(k.persoon.recordId());
        return uit;
    }
    // The sort position of the link entry from `a` to `b` in the index, -1 when missing.
    qint32 positie(quint32 a, quint32 b, qint16 rol) {
        // Person and role are compared for each entry, so a neighbouring link in the range cannot
        // supply the position.
        for (const ClsKoppelingRecord &k : boom.db.koppelingen.geefReeks(link(a, b, rol)))
            if (k.anderePersoon == b && k.KoppelingRol == rol)
                return k.sorteerpositie;
        return -1;
    }
    bool handmatig(quint32 id) { return boom.db.geefPersoon(id).record.heeftVlag(ePersoonVlag::KinderenHandmatig); }
    // The link and person files as they stand on disk.
    QByteArray bestanden() { return bestand(boom.db.koppelingen.bestandsnaam) + bestand(boom.db.personen.bestandsnaam); }
    // A file that cannot be opened gives an empty result. Two failed reads would compare as equal,
    // which is why the test that uses this first requires some content.
    static QByteArray bestand(const QString &naam) {
        QFile f(naam);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ClsTestStamboom boom{directeModus};
    quint32 ik = 0, moeder = 0, relatie = 0;
};

TEST_F(HandmatigeVolgordeTest, EersteHandmatigeVolgordeIsDieVanDeIds) {
    EXPECT_EQ(kinderenVan(ik), (std::vector<quint32>{25, 40, 12}));
    ClsPersoonHoofdvenster m(ik, true);
    m.startHandmatigeKindsortering();
    EXPECT_TRUE(handmatig(ik));
    // The flag must also be in both copies that the model keeps, the current person and the saved
    // one, so that they agree with the stored record.
    EXPECT_TRUE(m.persoon.record.heeftVlag(ePersoonVlag::KinderenHandmatig));
    EXPECT_TRUE(m.bewaardePersoon.record.heeftVlag(ePersoonVlag::KinderenHandmatig));
    EXPECT_TRUE(handmatig(moeder));
    EXPECT_EQ(kinderenVan(ik), (std::vector<quint32>{12, 25, 40}));
    EXPECT_EQ(kinderenVan(moeder), (std::vector<quint32>{12, 25, 40}));
    // The own link in this direction; the other parent's link in both.
    EXPECT_EQ(positie(ik, 40, 3), 40);
    EXPECT_EQ(positie(moeder, 40, 3), 40);
    EXPECT_EQ(positie(40, moeder, 2), 40);
}

TEST_F(HandmatigeVolgordeTest, EersteOmhoogOfLaatsteOmlaagSchrijftNiets) {
    ClsPersoonHoofdvenster m(ik, true);
    m.startHandmatigeKindsortering();
    m.laad(true);
    const QByteArray voor = bestanden();
    ASSERT_FALSE(voor.isEmpty());
    // Row 0 cannot go up, row 2 is the last and cannot go down, and row 5 does not exist.
    // Comparing the file contents also reveals a changed position or flag that would leave the
    // visible order as it is.
    m.verplaatsKind(0, -1);
    m.verplaatsKind(2, 1);
    m.verplaatsKind(5, 1);
    EXPECT_EQ(bestanden(), voor);
    EXPECT_EQ(kinderenVan(ik), (std::vector<quint32>{12, 25, 40}));
}

TEST_F(HandmatigeVolgordeTest, OmlaagWisseltBeideRichtingenVanBeideOuders) {
    ClsPersoonHoofdvenster m(ik, true);
    m.startHandmatigeKindsortering();
    m.laad(true);
    // The other parent starts in the standard order, so that the move has to switch it.
    ClsPersoon ouder = boom.db.geefPersoon(moeder);
    // Only the flag is taken away from the other parent; the positions 12, 25 and 40 written by
    // the first switch stay in the links.
    ClsPersoon zonder = ouder;
    zonder.record.zetVlag(ePersoonVlag::KinderenHandmatig, false);
    ASSERT_TRUE(boom.db.schrijfPersoon(ouder, zonder, false));
    // Moving row 0 down exchanges the positions of two neighbours: child 12 gets 25 and child 25
    // gets 12. Child 40 keeps its own.
    m.verplaatsKind(0, 1);
    // The list is read from the same model without loading it again, so the move has to update it
    // in memory as well.
    std::vector<quint32> ids;
    for (const ClsPersoonKoppeling &k : m.kinderen)
        ids.push_back(k.persoon.recordId());
    EXPECT_EQ(ids, (std::vector<quint32>{25, 12, 40}));
    // Eight values in total: two parents, two children and two directions, role 3 from parent to
    // child and role 2 back. If one direction lagged behind, the stored order would depend on the
    // side from which it is read.
    for (quint32 ouderId : {ik, moeder}) {
        EXPECT_EQ(positie(ouderId, 12, 3), 25);
        EXPECT_EQ(positie(12, ouderId, 2), 25);
        EXPECT_EQ(positie(ouderId, 25, 3), 12);
        EXPECT_EQ(positie(25, ouderId, 2), 12);
    }
    EXPECT_TRUE(handmatig(moeder));
    EXPECT_EQ(kinderenVan(moeder), (std::vector<quint32>{25, 12, 40}));
}

TEST_F(HandmatigeVolgordeTest, BovenaanInStappenEnOnderaanVanDeLaatsteRij) {
    // The fourth child gets id 41, the highest, and so starts in row 3 of the manual order. It is
    // linked to `ik` only, so its moves have to work without another parent.
    const quint32 vierde = persoon(1, jaartal(1910));
    boom.koppeling(link(ik, vierde, 3, 0, relatie));
    ClsPersoonHoofdvenster m(ik, true);
    m.startHandmatigeKindsortering();
    m.laad(true);
    ASSERT_EQ(m.kinderen[3].persoon.recordId(), vierde);
    // "Bovenaan" from row 3: -1 from the row down to row 0.
    for (qint32 rij = 3; rij > 0; --rij)
        m.verplaatsKind(rij, -1);
    // Child 41 passes its neighbours one at a time: 12, 25, 41, 40, then 12, 41, 25, 40, and
    // finally 41, 12, 25, 40.
    EXPECT_EQ(kinderenVan(ik), (std::vector<quint32>{vierde, 12, 25, 40}));
    // "Onderaan" from the last row: +1 from the row up to the last row, which is none.
    m.verplaatsKind(3, 1);
    EXPECT_EQ(kinderenVan(ik), (std::vector<quint32>{vierde, 12, 25, 40}));
}

TEST_F(HandmatigeVolgordeTest, AutomatischWistDeVlaggenEnLaatDePosities) {
    ClsPersoonHoofdvenster m(ik, true);
    m.startHandmatigeKindsortering();
    m.laad(true);
    // What the menu does: the person's own flag (through its field tag), then every other parent.
    boom.wijzig(ik, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::KinderenHandmatig, false); });
    // The three children share the same other parent, so the flag is cleared at the first row and
    // the later calls have to accept that it is already off.
    for (qint32 i = 0; i < qint32(m.kinderen.size()); ++i)
        m.zetKindsorteringAndereOuder(i, 0);
    EXPECT_FALSE(handmatig(moeder));
    EXPECT_FALSE(handmatig(ik));
    // The position survives, but without the flag it no longer counts: the list is back in the
    // order of birth years.
    EXPECT_EQ(positie(moeder, 40, 3), 40);
    EXPECT_EQ(kinderenVan(ik), (std::vector<quint32>{25, 40, 12}));
    m.zetKindsorteringAndereOuder(0, 1);
    EXPECT_TRUE(handmatig(moeder));
}

TEST_F(HandmatigeVolgordeTest, PartnersGenummerdInDeGetoondeVolgorde) {
    const quint32 tweede = persoon(0), derde = persoon(0);
    const quint32 r2 = boom.relatie(ik, tweede, [](ClsRelatieRecord &r) { r.relatieDatum = jaartal(1950); });
    const quint32 r3 = boom.relatie(ik, derde, [](ClsRelatieRecord &r) { r.relatieDatum = jaartal(1940); });
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_EQ(m.partners.size(), 3u);
    // The order shown before the switch is kept as the expectation, so the test does not lay down
    // how the standard order places the relation without a date.
    std::vector<quint32> getoond;
    for (const ClsPersoonKoppeling &p : m.partners)
        getoond.push_back(p.persoon.recordId());
    m.startHandmatigeRelatiesortering();
    EXPECT_TRUE(boom.db.geefPersoon(ik).record.heeftVlag(ePersoonVlag::PartnersHandmatig));
    for (std::size_t i = 0; i < getoond.size(); ++i) {
        // Partners are numbered from 1 in the order shown, unlike children, whose first positions
        // are their ids. The entries in memory get the same numbers as the stored links.
        EXPECT_EQ(positie(ik, getoond[i], 1), qint32(i + 1));
        EXPECT_EQ(m.partners[i].koppeling.sorteerpositie, qint32(i + 1));
    }
    // A new model sorts by the stored numbers and must arrive at the same order.
    ClsPersoonHoofdvenster opnieuw(ik, true);
    for (std::size_t i = 0; i < getoond.size(); ++i)
        EXPECT_EQ(opnieuw.partners[i].persoon.recordId(), getoond[i]);
    (void)r2;
    (void)r3;
}

// Whether the children need a partner number, from the partners and the children's other parents.
TEST(KinderenZonderRelatienummer, Gevallen) {
    // Builds a child entry from the three values the decision looks at. Other parent 0 means that
    // none is known.
    auto kind = [](quint32 andereOuder, qint32 eigenSoort, qint32 soortAndereOuder) {
        ClsPersoonKoppeling k;
        k.koppeling.Koppelingsoort = eigenSoort;
        k.andereOuder = andereOuder;
        k.koppelingsoortAndereOuder = soortAndereOuder;
        return k;
    };
    auto partner = [](quint32 id) {
        ClsPersoonKoppeling p;
        p.persoon.record.id = id;
        return p;
    };
    struct Geval {
        const char *naam;
        ClsPersoonKoppelingen partners, kinderen;
        bool zonder;
    };
    // No number is needed with at most one partner, provided that partner is the other parent of
    // the children and the link kinds agree. Own kind 0 against kind 1 for the other parent
    // already breaks that, and two partners always need numbers, even without children.
    const Geval gevallen[] = {
        {"geen partners", {}, {kind(0, 0, 0)}, true},
        {"een partner, geen kinderen", {partner(7)}, {}, true},
        {"een partner, twee gewone kinderen", {partner(7)}, {kind(7, 0, 0), kind(7, 0, 0)}, true},
        {"alleen door de partner geadopteerd", {partner(7)}, {kind(7, 0, 0), kind(7, 0, 1)}, false},
        {"kind van een ander", {partner(7)}, {kind(7, 0, 0), kind(0, 0, 0)}, false},
        {"twee partners", {partner(7), partner(8)}, {}, false},
    };
    for (const Geval &g : gevallen) {
        // The model is made for person 0 and gets its lists directly, so this test needs no tree.
        ClsPersoonHoofdvenster m(0, true);
        m.partners = g.partners;
        m.kinderen = g.kinderen;
        EXPECT_EQ(m.kinderenZonderRelatienummer(), g.zonder) << g.naam;
    }
}

// The other parent is written from the listed person: a copy that the privacy filter blanked to its
// name would overwrite the stored dates.
TEST_F(HandmatigeVolgordeTest, AndereOuderOnderPrivacyfilterHoudtZijnGegevens) {
    PrivacyHulp::ClsPrivacyStandaard instellingen;
    PrivacyHulp::kiesVorm(PrivacyHulp::eVorm::Naam);
    const ClsDatum geboren = PrivacyHulp::geleden(30);
    boom.wijzig(moeder, [&](ClsPersoonRecord &r) { r.geboorteDatum = geboren; });
    nsKwendel::privacyModusPerThread.zetModus(0);
    // First shows that the filter really blanks the date in this setup while the record id
    // remains. Without this the test could pass with nothing being filtered.
    ClsPersoon getest = boom.db.geefPersoon(moeder);
    boom.db.magPubliceren(getest, true);
    ASSERT_EQ(getest.recordId(), moeder);
    ASSERT_TRUE(getest.record.geboorteDatum.isLeeg());
    // The model is loaded while mode 0 holds, so the switch starts from filtered persons and must
    // not write such a copy back.
    ClsPersoonHoofdvenster m(ik, true);
    m.startHandmatigeKindsortering();
    // Mode 2 is restored before the stored record is read, for the comparison and for later tests
    // on this thread.
    nsKwendel::privacyModusPerThread.zetModus(2);
    const ClsPersoonRecord opgeslagen = boom.opgeslagen(moeder);
    EXPECT_EQ(opgeslagen.geboorteDatum.waarde(), geboren.waarde());
    // The flag proves that the other parent was written at all; an unchanged date alone would also
    // fit a switch that skipped the record.
    EXPECT_TRUE(opgeslagen.heeftVlag(ePersoonVlag::KinderenHandmatig));
}
