// The names of a person composed from the tree's text tables.
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include "settings/nsVoorkeurenScherm.h"

#include <gtest/gtest.h>

namespace {
using nsInstellingen::PreferencesPrivacy::TextToPublish;

// Persons are stored in a real test tree and read back by id, so their record holds ids into the
// text tables and the name functions have to look each text up.
class PersoonNamenTest : public ::testing::Test {
protected:
    // TextToPublish is global and outlives the test. Clearing it in the destructor also covers a
    // test that stops halfway.
    ~PersoonNamenTest() override { TextToPublish.clear(); }
    ClsPersoon persoon(const ClsTestStamboom::Naam &naam) { return boom.db.geefPersoon(boom.persoon(naam)); }
    ClsTestStamboom boom;
};
} // namespace

// A prefix that ends in an apostrophe joins the surname without a space: "van de l'" and "Olde"
// give "van de l'Olde", but "'t" and "Hart" give "'t Hart". The comma appears only with a surname
// and something to put behind it.
TEST_F(PersoonNamenTest, VolledigeNaamInBeideVolgordes) {
    const struct {
        ClsTestStamboom::Naam naam;
        QString gewoon, achternaamEerst;
    } gevallen[] = {
        {{"Jan", "Olde", "van de l'"}, "Jan van de l'Olde", "Olde, Jan van de l'"},
        {{"Jan", "Hart", "'t"}, "Jan 't Hart", "Hart, Jan 't"},
        {{"Jan", "Olde", "l'"}, "Jan l'Olde", "Olde, Jan l'"},
        {{"", "Olde", ""}, "Olde", "Olde"},
        {{"", "Olde", "van"}, "van Olde", "Olde, van"},
        {{"Jan", "", "van"}, "Jan van", "Jan van"},
        {{"Jan", "", ""}, "Jan", "Jan"},
        {{"", "", "", "Janneke"}, "Janneke", "Janneke"}, // the call name without first names
        {{"Jan", "Olde", "", "Janneke"}, "Jan Olde", "Olde, Jan"},
        {{"", "", ""}, "", ""},
    };
    for (const auto &g : gevallen) {
        const ClsPersoon p = persoon(g.naam);
        for (qint32 vorm = 1; vorm <= 4; ++vorm) { // the form does not change the full name
            EXPECT_EQ(boom.db.naamVanPersoon(p, vorm, false), g.gewoon);
            EXPECT_EQ(boom.db.naamVanPersoon(p, vorm, true), g.achternaamEerst);
        }
    }
}

// The surname id is replaced by a marker value, for which the name shows TextToPublish. With that
// text empty the surname drops out, and its comma with it: "Jan van".
TEST_F(PersoonNamenTest, AchternaamDieNietGepubliceerdWordt) {
    ClsPersoon p = persoon({"Jan", "Olde", "van"});
    // Only this copy of the person changes; the record in the tree keeps its surname.
    p.record.achternaam = achternaamNietPubliceren;
    TextToPublish = "Niet publiceren";
    EXPECT_EQ(boom.db.naamVanPersoon(p, 1, false), "Jan van Niet publiceren");
    EXPECT_EQ(boom.db.naamVanPersoon(p, 1, true), "Niet publiceren, Jan van");
    TextToPublish.clear();
    EXPECT_EQ(boom.db.naamVanPersoon(p, 1, false), "Jan van");
    EXPECT_EQ(boom.db.naamVanPersoon(p, 1, true), "Jan van");
}

// Form 1 gives the first names, 2 the call name or else the first names, 3 both with the call name
// in brackets, 4 the first names or else the call name. Number 5 has no form and gives an empty
// text.
TEST_F(PersoonNamenTest, VoornaamPerVorm) {
    ClsPersoon zelfde = persoon({"Jan", "", "", ""});
    // With the same text id in both fields, form 3 must give "Jan" and not "Jan (Jan)".
    zelfde.record.roepnaam = zelfde.record.voornamen;
    const struct {
        ClsPersoon p;
        QString vorm[5];
    } gevallen[] = {
        {persoon({"Johannes", "", "", "Jan"}), {"Johannes", "Jan", "Johannes (Jan)", "Johannes", ""}},
        {persoon({"", "", "", "Jan"}), {"", "Jan", "Jan", "Jan", ""}},
        {persoon({"Johannes", "", "", ""}), {"Johannes", "Johannes", "Johannes", "Johannes", ""}},
        {zelfde, {"Jan", "Jan", "Jan", "Jan", ""}},
    };
    for (const auto &g : gevallen)
        for (qint32 vorm = 1; vorm <= 5; ++vorm)
            EXPECT_EQ(boom.db.voornaamVanPersoon(g.p, vorm), g.vorm[vorm - 1]) << "vorm " << vorm;
}

TEST_F(PersoonNamenTest, RoepnaamOfVoornamen) {
    EXPECT_EQ(boom.db.roepnaamOfVoornamen(persoon({"Johannes", "", "", "Jan"})), "Jan");
    EXPECT_EQ(boom.db.roepnaamOfVoornamen(persoon({"Johannes", "", "", ""})), "Johannes");
    // A surname alone is no substitute. The result must be a null string, which is stricter than
    // an empty one.
    EXPECT_TRUE(boom.db.roepnaamOfVoornamen(persoon({"", "Olde", "", ""})).isNull());
}
