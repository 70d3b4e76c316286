// The links listing of the current person: its exact lines without media and links, the partner's
// form word only in the person's own listing, and an unknown form.
#include "genealogy/nsKoppelingenlijst.h"

#include "genealogy/ClsPersoonHoofdvenster.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
// Each test gets its own tree, made the active database for as long as the test runs. The global
// is reset afterwards because the tree dies with the fixture.
class KoppelingenlijstTest : public ::testing::Test {
protected:
    KoppelingenlijstTest() { actieveDatabase.store(&boom.db); }
    ~KoppelingenlijstTest() override { actieveDatabase.store(nullptr); }
    // The model lives only for this call; the returned lines are plain strings and do not depend
    // on it.
    QStringList lijst(quint32 id) {
        ClsPersoonHoofdvenster model(id, true);
        return nsKoppelingenlijst::regels(boom.db, model);
    }
    // Pads a label to 21 columns and cuts a longer one to 21. "Partner" has 7 characters and so
    // gets 14 spaces.
    static QString op21(const QString &t) { return t.leftJustified(21, u' ', true); }
    ClsTestStamboom boom;
};
} // namespace

TEST_F(KoppelingenlijstTest, ZonderMateriaalEnKoppelingen) {
    const quint32 jan = boom.persoon("Jan", "Smit");
    // Read before the listing and compared after it: building the lines must leave the thread's
    // privacy mode as it was.
    const qint32 modus = nsKwendel::privacyModusPerThread.modus();
    const QStringList r = lijst(jan);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), modus);
    // The record number is looked up, since the listing prints it separately from the person's id.
    const qint32 record = boom.db.geefPersoon(jan).recordnummer();
    EXPECT_EQ(r, (QStringList{"Materiaal", "---------", "Huidige: -1", "", "", QString(80, u'='),
                              op21("Koppelingen") + QString::number(jan) + " (Jan Smit)",
                              op21("record") + QString::number(record), "Niet privacygevoelig", QString(80, u'-'),
                              op21("Persoon") + QString::number(jan)}));
}

TEST_F(KoppelingenlijstTest, PartnerMetVormwoordAlleenInDeEigenRegel) {
    const quint32 jan = boom.persoon("Jan", "Smit"), ans = boom.persoon("Ans", "Vos");
    const quint32 kind = boom.persoon("Kim", "Smit"), bob = boom.persoon("Bob", "Vos");
    const quint32 r1 = boom.relatie(jan, ans, [](ClsRelatieRecord &r) { r.zetRelatievorm(1); });
    // Form 5 has no short word, as Woordtabellen checks, so the line expected for Bob ends in a
    // comma and a space with nothing behind them.
    const quint32 r2 = boom.relatie(jan, bob, [](ClsRelatieRecord &r) { r.zetRelatievorm(5); });
    boom.ouderEnKind(jan, kind);
    const QStringList r = lijst(jan);
    const QString ansRegel = op21("Partner") + QString::number(ans) + " (Ans Vos), Relatie id " + QString::number(r1);
    EXPECT_TRUE(r.contains(ansRegel + ", Geregistreerd")) << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains(op21("Partner") + QString::number(bob) + " (Bob Vos), Relatie id " + QString::number(r2) +
                           ", "));
    // A parent and child link belongs to no relation, hence relation id 0; the word at the end is
    // the kind of the link.
    EXPECT_TRUE(r.contains(op21("Kind") + QString::number(kind) + " (Kim Smit), Relatie id 0, Biologisch"));
    // In the person blocks: no names, no form words; each link again, reversed, under the other.
    EXPECT_TRUE(r.contains(op21("Partner") + QString::number(ans) + ", Relatie id " + QString::number(r1)));
    EXPECT_TRUE(r.contains(op21("Partner") + QString::number(jan) + ", Relatie id " + QString::number(r1)));
    EXPECT_TRUE(r.contains(op21("Ouder") + QString::number(jan) + ", Relatie id 0, Biologisch"));
    // Counts lines, not words: one hit proves that the form word stays out of both person blocks,
    // Jan's and Ans's.
    EXPECT_EQ(r.filter("Geregistreerd").size(), 1);
}

TEST(Koppelingenlijst, Woordtabellen) {
    using namespace nsKoppelingenlijst;
    // Role 18 has a text and 19 does not. Numbers outside the table, on either side, give an empty
    // text, while role 0 has a visible text of its own.
    EXPECT_EQ(koppelingRolTekst(0), "<Geen>");
    EXPECT_EQ(koppelingRolTekst(14), "Als getuige reg");
    EXPECT_EQ(koppelingRolTekst(18), "Als getuige bgr");
    EXPECT_EQ(koppelingRolTekst(19), "");
    EXPECT_EQ(koppelingRolTekst(-1), "");
    EXPECT_EQ(relatievormTekstKort(4), "Geen");
    EXPECT_EQ(relatievormTekstKort(5), "");
}
