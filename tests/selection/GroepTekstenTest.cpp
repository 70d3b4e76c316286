// The selection rules' services to the groups: the text test behind a renamed text, and the lines of
// a group's conditions.
#include "selection/GroepConditiesTekst.h"
#include "selection/nsSelectieStart.h"

#include "database/GroepFixture.h"
#include "database/nsDatabaseHaken.h"

#include <gtest/gtest.h>

namespace {
// Checks two things that the selection rules provide to groups: judging whether a renamed text
// changes a group's answer, and writing out a group's conditions as lines of text. The constructor
// installs the selection and the destructor removes it; the first test relies on the text
// comparison that this puts in place. Groups for the renaming test come from groepMet and differ
// only in their criterion.
class GroepTeksten : public ::testing::Test {
protected:
    GroepTeksten() { nsSelectieStart::installeer(); }
    ~GroepTeksten() override { nsSelectieStart::verwijder(); }
    // A selection group with one rule "Plaats geboorte bevat <criterium>".
    quint32 groepMet(const QString &criterium) {
        const quint32 id = nsGroeptest::groep(boom.db, ClsGroepRecord::selectiegroep, criterium);
        nsGroeptest::regel(boom.db, id, 38, criterium);
        return id;
    }
    ClsTestStamboom boom;
};

TEST_F(GroepTeksten, EenHernoemdePlaatsMaaktAlleenDeGroepVerouderdDieOudEnNieuwAndersBeoordeelt) {
    // The outcome below depends on this comparison being installed, so the test stops here if it
    // is not.
    ASSERT_TRUE(nsDatabaseHaken::vergelijkTekst());
    const quint32 amster = groepMet("Amster");
    const quint32 rotter = groepMet("Rotter");
    const quint32 dam = groepMet("dam");
    // "Amster" and "dam" both occur in Amsterdam but not in Amstelveen, so the answer of those two
    // groups can change. The call returns true because at least one group was marked.
    EXPECT_TRUE(boom.db.markeerGroepenNaTekstwijziging("Amsterdam", "Amstelveen", false));
    EXPECT_TRUE(boom.db.leesGroep(amster).isVerouderd());
    EXPECT_FALSE(boom.db.leesGroep(rotter).isVerouderd()) << "neither name holds it";
    EXPECT_TRUE(boom.db.leesGroep(dam).isVerouderd());
    // "Rotter" and "dam" occur in both names and "Amster" in neither, so no answer changes and the
    // call returns false, although two groups are still outdated from the first renaming.
    EXPECT_FALSE(boom.db.markeerGroepenNaTekstwijziging("Rotterdam", "Rotterdam-Zuid", false));
    EXPECT_FALSE(boom.db.leesGroep(rotter).isVerouderd()) << "both names hold it";
}

TEST_F(GroepTeksten, DeRegelsVanEenGroepMetDePersoonVanEenBereik) {
    const quint32 anna = boom.persoon("Anna", "Jansen");
    const quint32 id = nsGroeptest::groep(boom.db, ClsGroepRecord::selectiegroep, "Familie");
    ClsConditieRegel regel;
    // This rule should come out as a readable line: subject, field, operator and the criterion in
    // quotes.
    regel.zetTekst(81, 3, -1991, "jan", false, false, 0);
    ClsConditieRecord c(id, regel);
    ASSERT_TRUE(boom.db.voegConditieRecordToe(c));
    // Adds a scope that refers to Anna, so her name has to appear in the text besides the rule
    // itself.
    boom.db.voegConditiePersoonToe(id, anna, ClsConditiePersoon{0x8, 3});
    const QString tekst = groepConditiesTekst(boom.db, boom.db.leesGroep(id));
    const QStringList regels = tekst.split(QStringLiteral("\r\n"));
    // Each line ends in a line break, so splitting gives an empty fourth part after the name, the
    // scope and the rule. The test stops on another count, since the checks below index the list.
    ASSERT_EQ(regels.size(), 4) << tekst.toStdString();
    EXPECT_EQ(regels[0], "Familie");
    // The scope was added last, so it comes first.
    EXPECT_TRUE(regels[1].startsWith("Anna Jansen")) << regels[1].toStdString();
    EXPECT_TRUE(regels[1].endsWith(": nageslacht")) << regels[1].toStdString();
    // The space after the closing quote is part of the line.
    EXPECT_EQ(regels[2], "Persoon: achternaam bevat \"jan\" ");
    EXPECT_EQ(regels[3], "");
}
} // namespace
