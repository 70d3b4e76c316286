// The lines of a person summary over a small family, and the copy and overview made of them.
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include "windows/nsSamenvatting.h"

#include "genealogy/nsPersoonOmschrijving.h"

#include <gtest/gtest.h>

namespace {
using Soort = eRegelsoort;

// Fixture around a fresh tree for each test. A test adds persons and links, then calls regels() or
// teksten(), which build the summary again from the database on each call. That lets one test
// compare the lines before and after it adds a relation or child.
class SamenvattingTest : public ::testing::Test {
protected:
    // Everyone gets the surname Jansen, so "Piet" is expected as "Piet Jansen". The sex is set
    // before vul runs, so vul can still overrule it. An empty vul is skipped, because calling an
    // empty std::function throws.
    quint32 persoon(const QString &voornaam, quint8 geslacht = 1,
                    const std::function<void(ClsPersoonRecord &)> &vul = {}) {
        return boom.persoon(ClsTestStamboom::Naam{voornaam, "Jansen", {}, {}}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            if (vul)
                vul(r);
        });
    }
    std::vector<ClsSamenvattingsregel> regels(quint32 id) { return nsSamenvatting::maak(boom.db, id).regels; }
    QStringList teksten(quint32 id) {
        QStringList uit;
        for (const ClsSamenvattingsregel &r : regels(id))
            uit.append(r.tekst);
        return uit;
    }
    // Expected text of a relative comes from the shared description function, so these tests check
    // the place, prefix and id of a line and not the wording of the description itself.
    QString omschrijving(quint32 id) { return maakPersoonOmschrijving(boom.db, boom.db.geefPersoon(id), false, false); }

    ClsTestStamboom boom;
};

TEST_F(SamenvattingTest, ZonderGegevensAlleenKopEnNaam) {
    const quint32 p = persoon("Piet");
    const std::vector<ClsSamenvattingsregel> verwacht{{0, 0, "Persoon:", Soort::Kop, 0},
                                                      {1, p, "Piet Jansen", Soort::Gegeven, 0}};
    EXPECT_EQ(regels(p), verwacht);
    // Id 0 and an id that was not handed out give no lines at all, not even the "Persoon:"
    // heading.
    EXPECT_TRUE(regels(0).empty());
    EXPECT_TRUE(regels(999).empty());
}

TEST_F(SamenvattingTest, GebeurtenissenMetDatumEnPlaats) {
    const quint32 utrecht = ClsTestStamboom::tekst(boom.db.plaatsen, "Utrecht");
    const quint32 code = ClsTestStamboom::tekst(boom.db.codes, "A1");
    const quint32 p = persoon("Piet", 1, [&](ClsPersoonRecord &r) {
        r.geboortePlaats = utrecht;
        r.overlijdensDatum = ClsDatum::vanDagMaandJaar(3, 5, 1900);
        // Value 0 is the word "crematie", so the place in begrafenisPlaats has to come out as
        // "crematie: Utrecht" and not under a burial.
        r.lijkbezorging = 0;
        r.begrafenisPlaats = utrecht;
        r.code = code;
    });
    const std::vector<ClsSamenvattingsregel> lijst = regels(p);
    // Heading, name, birth, death and cremation. Birth has only a place and death only a date, so
    // either one alone is enough for a line. The ASSERT guards the indexing below.
    ASSERT_EQ(lijst.size(), 5u);
    EXPECT_EQ(lijst[1].tekst, "Piet Jansen [A1]");
    EXPECT_EQ(lijst[2], (ClsSamenvattingsregel{101, p, "geboorte: Utrecht", Soort::Gegeven, 0}));
    EXPECT_EQ(lijst[3].tekst, "overlijden: " + ClsDatum::vanDagMaandJaar(3, 5, 1900).alsTekst(eDatumStijl::Numeriek, false, true));
    EXPECT_EQ(lijst[4].tekst, "crematie: Utrecht");
    EXPECT_EQ(nsSamenvatting::maak(boom.db, p).naam, "Piet Jansen [A1]");
}

TEST_F(SamenvattingTest, WoordenVanDeLijkbezorging) {
    // The position in this list is the value under test: 4 and 6 both read "onbekend", and 200,
    // far past the last word, must do so too instead of reading outside a table.
    const QStringList verwacht{"crematie", "begrafenis", "tbs", "vermist", "onbekend", "resomatie", "onbekend"};
    for (quint8 soort = 0; soort < 7; ++soort)
        EXPECT_EQ(nsSamenvatting::lijkbezorgingWoord(soort), verwacht[soort]) << int(soort);
    EXPECT_EQ(nsSamenvatting::lijkbezorgingWoord(200), "onbekend");
}

TEST_F(SamenvattingTest, KoppenEnkelvoudEnMeervoud) {
    const quint32 p = persoon("Piet");
    const quint32 a = persoon("Anna", 0);
    boom.relatie(p, a);
    const quint32 kind = persoon("Kees");
    boom.ouderEnKind(p, kind);
    QStringList t = teksten(p);
    EXPECT_TRUE(t.contains("Relatie:") && t.contains("Kind:")) << t.join('|').toStdString();
    // A second relation and two more children turn both headings into plurals.
    const quint32 b = persoon("Bep", 0);
    boom.relatie(p, b);
    for (const char *naam : {"Klaas", "Karel"})
        boom.ouderEnKind(p, persoon(naam));
    t = teksten(p);
    EXPECT_TRUE(t.contains("Relaties:") && t.contains("Kinderen:")) << t.join('|').toStdString();
    // QStringList::contains compares whole entries, so "Relaties:" does not count as "Relatie:"
    // and this really proves that the singular headings are gone.
    EXPECT_FALSE(t.contains("Relatie:") || t.contains("Kind:"));
}

TEST_F(SamenvattingTest, PartnerZonderDatumsEnKinderen) {
    const quint32 p = persoon("Piet");
    const quint32 a = persoon("Anna", 0);
    boom.relatie(p, a, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(2)); });
    const quint32 kind = persoon("Kees");
    boom.ouderEnKind(p, kind);
    const std::vector<ClsSamenvattingsregel> lijst = regels(p);
    // Heading, name, separator, "Relatie:", partner, separator, "Kind:", child: indexes 0 to 7.
    // The relation has no dates, so nothing comes between the partner and the next separator.
    ASSERT_EQ(lijst.size(), 8u);
    EXPECT_EQ(lijst[2].soort, Soort::Scheiding);
    EXPECT_EQ(lijst[3], (ClsSamenvattingsregel{0, 0, "Relatie:", Soort::Kop, 0}));
    // The wording of relation form 2 is read back from the database. It must not be empty, or the
    // expected partner line would shrink to " met " plus the description and a missing word would
    // go unnoticed.
    const QString vorm = boom.db.geefGekoppeldePersonen(p, 1, 0).front().relatievormTekst(false, false);
    EXPECT_FALSE(vorm.isEmpty());
    EXPECT_EQ(lijst[4], (ClsSamenvattingsregel{0, a, vorm + " met " + omschrijving(a), Soort::Verwant, 0}));
    EXPECT_EQ(lijst[5].soort, Soort::Scheiding);
    EXPECT_EQ(lijst[6].tekst, "Kind:");
    EXPECT_EQ(lijst[7], (ClsSamenvattingsregel{1, kind, omschrijving(kind), Soort::Verwant, 0}));
}

TEST_F(SamenvattingTest, OudersEnGezinMetDePersoonZelfEnHalfbroer) {
    const quint32 vader = persoon("Vader");
    const quint32 moeder = persoon("Moeder", 0);
    const quint32 p = persoon("Piet");
    const quint32 half = persoon("Henk");
    boom.ouderEnKind(vader, p);
    boom.ouderEnKind(moeder, p);
    // Henk shares only the mother with Piet, which is what earns him the "[half]" prefix below.
    boom.ouderEnKind(moeder, half);
    const std::vector<ClsSamenvattingsregel> lijst = regels(p);
    QStringList t;
    for (const ClsSamenvattingsregel &r : lijst)
        t.append(r.tekst);
    // Without a double separator find_if returns end(), which makes this index equal to the list
    // size; the assertion below stops the test before t[dubbel + 1] is read.
    const int dubbel = int(std::find_if(lijst.begin(), lijst.end(), [](const auto &r) {
                               return r.soort == Soort::DubbeleScheiding;
                           }) - lijst.begin());
    ASSERT_LT(dubbel, int(lijst.size()));
    EXPECT_EQ(t[dubbel + 1], "Ouders:");
    // indexOf gives -1 when the heading is absent. The next assertion catches that as well, since
    // dubbel is at least 0.
    const int gezin = int(t.indexOf("Gezin:"));
    ASSERT_GT(gezin, dubbel);
    EXPECT_EQ(lijst[std::size_t(gezin - 1)].soort, Soort::Scheiding);
    // Only the lines from "Gezin:" on are searched, because Piet himself must be listed among the
    // children of his parents.
    EXPECT_TRUE(t.mid(gezin).contains(omschrijving(p))) << t.join('|').toStdString();
    EXPECT_TRUE(t.mid(gezin).contains("[half] " + omschrijving(half))) << t.join('|').toStdString();
}

TEST_F(SamenvattingTest, KopieEnOverzicht) {
    // Built by hand, without the tree, so that both kinds of separator and the characters that
    // need encoding occur in one short list.
    const std::vector<ClsSamenvattingsregel> lijst{{0, 0, "Persoon:", Soort::Kop, 0},
                                                   {1, 1, "Piet <&>", Soort::Gegeven, 0},
                                                   {0, 0, {}, Soort::Scheiding, 0},
                                                   {0, 2, "met Anna", Soort::Verwant, 0},
                                                   {0, 0, {}, Soort::DubbeleScheiding, 0}};
    // The texts stay raw and are joined with CR LF. Each separator is an empty line, so the last
    // one leaves only the line break after "met Anna".
    EXPECT_EQ(nsSamenvatting::kopie(lijst), "Persoon:\r\nPiet <&>\r\n\r\nmet Anna\r\n");
    // Here a break follows every line, the last one included, and the text is encoded for HTML.
    // Only the heading is bold.
    EXPECT_EQ(nsSamenvatting::overzicht(lijst), "<p><b>Samenvatting </b></p><b>Persoon:</b><br />"
                                                "Piet &lt;&amp;&gt;<br /><br />met Anna<br /><br />");
}
} // namespace
