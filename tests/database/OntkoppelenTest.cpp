// Unlinking a parent and a child: both questions from either side, keeping the other parent's link
// in a family of its own, and the cases that ask only once or not at all.
#include "KoppelFixture.h"

namespace {
// A couple with a common child; the mother's link has a certainty and a sort position.
struct Paar : KoppelStamboom {
    // The ids are ready here because the member initialisers run before this body. The mother's
    // link is filled in by hand instead of through `ouder`, so that it holds a certainty and sort
    // position whose fate can be followed when the link moves.
    Paar() {
        gezin = boom.relatie(jan, an);
        ouder(jan, kind, gezin);
        ClsKoppelingRecord k = koppelingVan(an, kind, 3, gezin);
        k.zekerheid = 2;
        k.sorteerpositie = 9;
        boom.koppeling(k);
    }
    // Builds the entry as seen from `persoon`: role 2 when the child's side points at a parent, 3
    // when a parent's side points at the child. It fills in `gezin`, so it only fits links within
    // this couple's family.
    ClsPersoonKoppeling entry(quint32 persoon, quint32 ander, qint16 rol, qint32 soort = 0) {
        return ClsPersoonKoppeling(koppelingVan(persoon, ander, rol, gezin, soort), db.geefPersoon(ander));
    }
    quint32 jan = persoon("Jan", 1), an = persoon("An", 0), kind = persoon("Kind", 2);
    quint32 gezin = 0;
};
} // namespace

class OntkoppelenTest : public ::testing::Test, public Paar {};

TEST_F(OntkoppelenTest, VanuitHetKindBeideVragenEnBeideKoppelingenWeg) {
    // Answer 6 is yes and 7 is no; one is queued for each question expected.
    vragen.voegAntwoordToe(6);
    vragen.voegAntwoordToe(6);
    db.ontkoppelOuderEnKind(jan, -1, kind, entry(kind, jan, 2), 0, kind);
    EXPECT_EQ(teksten(), (QStringList{QStringLiteral("Koppeling opheffen tussen kind Kind Smit en ouder Jan Smit?"),
                                      QStringLiteral("Ook de koppeling opheffen tussen kind Kind Smit en de andere "
                                                     "ouder An Smit?")}));
    EXPECT_TRUE(db.geefOuders(kind).empty());
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, an, 1, gezin)));
    // The order counts in this comparison: the mother joins the queue last, after the pair that
    // was unlinked first.
    EXPECT_EQ(wachtrij, (std::vector<quint32>{jan, kind, an}));
}

TEST_F(OntkoppelenTest, VanuitDeOuderNeeHoudtDeMoederInEenEigenGezin) {
    vragen.voegAntwoordToe(6);
    vragen.voegAntwoordToe(7);
    db.ontkoppelOuderEnKind(jan, 0, kind, entry(jan, kind, 3), 0, jan);
    EXPECT_EQ(teksten(), (QStringList{QStringLiteral("Koppeling opheffen tussen ouder Jan Smit en kind Kind Smit?"),
                                      QStringLiteral("Ook de koppeling opheffen tussen de andere ouder (An Smit) en "
                                                     "kind Kind Smit?")}));
    EXPECT_FALSE(heeft(koppelingVan(jan, kind, 3, gezin)));
    // The number of the new family is chosen during the unlinking, so it is read back from the
    // link and used in the lookups below.
    const quint32 eigen = relatieVan(an, kind);
    EXPECT_NE(eigen, 0u);
    EXPECT_NE(eigen, gezin);
    const ClsKoppelingRecord *k = ingang(koppelingVan(an, kind, 3, eigen));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->zekerheid, 2);
    // The certainty 2 goes along to the new family, but the sort position drops from 9 to 0.
    EXPECT_EQ(k->sorteerpositie, 0);
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, eigen)));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, an, 1, gezin)));
    // The mother is not queued here, although her link now has another relation number.
    EXPECT_EQ(wachtrij, (std::vector<quint32>{jan, kind}));
}

TEST_F(OntkoppelenTest, AdoptieouderAlleenDeEersteVraag) {
    const quint32 pleeg = persoon("Kees", 1);
    // Kind 1 in a relation of its own, 70, gives the child a third parent beside the two
    // biological ones, who must both remain.
    ouder(pleeg, kind, 70, 1);
    vragen.voegAntwoordToe(6);
    db.ontkoppelOuderEnKind(pleeg, -1, kind, ClsPersoonKoppeling(koppelingVan(kind, pleeg, 2, 70, 1), {}), 0, kind);
    EXPECT_EQ(teksten().size(), 1);
    EXPECT_FALSE(heeft(koppelingVan(pleeg, kind, 3, 70, 1)));
    EXPECT_EQ(db.geefBiologischeOuders(kind).size(), 2u);
}

TEST_F(OntkoppelenTest, AlleenJaOpDeEersteVraagVerandertIets) {
    for (const qint32 antwoord : {7, 2}) {
        // A new tree for each answer, so that the second round does not start from what the first
        // one left.
        Paar t;
        const auto voor = t.index();
        t.vragen.voegAntwoordToe(antwoord);
        t.db.ontkoppelOuderEnKind(t.jan, -1, t.kind, t.entry(t.kind, t.jan, 2), 0, t.kind);
        EXPECT_EQ(t.index(), voor) << antwoord;
        EXPECT_TRUE(t.wachtrij.empty()) << antwoord;
    }
}

TEST_F(OntkoppelenTest, GeenTweedeVraagZonderPartnerOfMetOnbekendGeslacht) {
    const quint32 els = persoon("Els", 0), onbekend = persoon("Onbekend", 2), b = persoon("B", 1), c = persoon("C", 1);
    ouder(b, c, 80);
    ouder(els, c, 81);
    ouder(jan, b, 82);
    ouder(onbekend, b, 82);
    // Makes the two partners as well, so that the absent second question cannot be put down to a
    // missing partner.
    boom.relatie(jan, onbekend);
    vragen.voegAntwoordToe(6);
    vragen.voegAntwoordToe(6);
    // Els is also a parent of c, but in relation 81 and not 80, so she does not count as the other
    // parent. In the next call the other parent does share relation 82, but has gender 2.
    db.ontkoppelOuderEnKind(b, 0, c, ClsPersoonKoppeling(koppelingVan(b, c, 3, 80), {}), 0, b);
    db.ontkoppelOuderEnKind(jan, -1, b, ClsPersoonKoppeling(koppelingVan(b, jan, 2, 82), {}), 0, b);
    // One text for each call; a second question in either would make it three.
    EXPECT_EQ(teksten().size(), 2);
    EXPECT_TRUE(heeftPaar(koppelingVan(els, c, 3, 81)));
    EXPECT_TRUE(heeftPaar(koppelingVan(onbekend, b, 3, 82)));
}

TEST_F(OntkoppelenTest, OuderOfKindNietGevonden) {
    const auto voor = index();
    // Each call has one id that does not exist, while its entry still describes real people. No
    // answer is queued, as only a message is expected.
    db.ontkoppelOuderEnKind(999, -1, kind, entry(kind, jan, 2), 0, kind);
    db.ontkoppelOuderEnKind(jan, 0, 998, entry(jan, kind, 3), 0, jan);
    EXPECT_EQ(teksten(), (QStringList{QStringLiteral("Ouder niet gevonden"), QStringLiteral("Kind niet gevonden")}));
    EXPECT_EQ(index(), voor);
}
