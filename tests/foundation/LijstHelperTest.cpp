/*
 * Checks the HTML that list cells show for a person: font colour, icons, the box with the number
 * of matches and the text of a relation. The helper functions get their facts from a source set
 * with zetBron and their settings from a replaceable reader. The fixture installs a TestBron and a
 * reader that looks in waarden first, so a test steers both by filling members. Expected strings
 * are compared character by character, spaces and order of tags included.
 */
#include "foundation/TFrmLog.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsLijstHelper.h"
#include "support/QStringAfdruk.h"

#include <QMap>
#include <gtest/gtest.h>

using nsFundamentHaken::eInstelling;
using nsLijstHelper::Koppeling;
using nsLijstHelper::Persoon;

namespace {

// An open tree as the cells see it.
class TestBron : public nsLijstHelper::IBron {
public:
    bool heeftBronvermelding(const Persoon &p) const override { return metNotitie.contains(p.id); }
    bool heeftFeiten(const Persoon &p) const override { return metFeiten.contains(p.id); }
    bool heeftMateriaal(const Persoon &p) const override { return metMateriaal.contains(p.id); }
    // Position 0 stands for a person who is not in the queue.
    qint32 positieInMatchWachtrij(quint32 id) const override { return wachtrij.value(id, 0); }
    QString kleurLijstregel(const Persoon &p) const override {
        // The colour comes back as bgcolor of the match box, so the expected strings show whether
        // the count was zero.
        return p.aantalMatches ? "#00CF00" : "#C0DCC0";
    }
    QString maakVerwantschapsterm(const Persoon &gekoppeld, const Persoon &referentie, quint16,
                                  const QString &tekst) const override {
        const QString kleur = nsLijstHelper::fontKleurPersoon(gekoppeld);
        // The result is left open for the caller to finish: here the cell text adds the closing i
        // and font tags, and in the other case it adds the description and the closing font tag.
        if (gekoppeld.id == referentie.id)
            return kleur + "<i>";
        return kleur + "[broer]</font>" + tekst + kleur;
    }
    QString maakPersoonOmschrijving(const Persoon &p) const override { return omschrijving.value(p.id); }
    qint32 matchingstatus() const override { return status; }

    QList<quint32> metNotitie, metFeiten, metMateriaal;
    QMap<quint32, qint32> wachtrij;
    QMap<quint32, QString> omschrijving;
    qint32 status = 0;
};

class LijstHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        nsLijstHelper::zetBron(&bron);
        nsFundamentHaken::Instellingen instellingen;
        instellingen.lees = [this](eInstelling soort) {
            // Tests with contains because 0 is a real value, an option switched off, and must not
            // fall back to the standard. The lookup happens at each call, so a test may change
            // waarden halfway.
            return waarden.contains(soort) ? waarden[soort] : nsFundamentHaken::standaard(soort);
        };
        nsFundamentHaken::zetInstellingen(instellingen);
        vrouw.id = 7;
        vrouw.geslacht = 0;
        // Holds the characters that HTML reserves, so that the cell text has something to escape.
        bron.omschrijving[7] = "Anna <Berg> & co (1900-1980)";
    }
    void TearDown() override {
        // The source and the reader point into this fixture object, so both must be detached
        // before it is destroyed.
        nsLijstHelper::zetBron(nullptr);
        nsFundamentHaken::zetInstellingen({});
        uitgebreidLoggen = false;
    }
    TestBron bron;
    QMap<eInstelling, qint32> waarden;
    Persoon vrouw;
};

} // namespace

TEST_F(LijstHelperTest, Kleuren) {
    Persoon p;
    p.id = 1;
    EXPECT_EQ(nsLijstHelper::fontKleurPersoon(p), R"(<FONT color="#000000">)");
    // This flag makes the person's own colour count; without it the result above is black.
    p.vlaggen = 1U << 24;
    // Red sits in the lowest byte: blue 0x10, green 0x20 and red 0x30. HTML writes red first,
    // which gives #302010.
    p.eigenKleur = 0x102030;
    EXPECT_EQ(nsLijstHelper::fontKleurPersoon(p), R"(<FONT color="#302010">)");
    p.stamboomstatus = 2; // an ancestor: its own colour does not count
    EXPECT_EQ(nsLijstHelper::fontKleurPersoon(p), R"(<FONT color="#3C0077">)");
    p.stamboomstatus = 1;
    EXPECT_EQ(nsLijstHelper::fontKleurPersoon(p), R"(<FONT color="#FF0000">)");
}

TEST_F(LijstHelperTest, IconenEnMatchbox) {
    Persoon p;
    EXPECT_EQ(nsLijstHelper::persoonsIconen(p, true), ""); // no person
    p.id = 12;
    p.vlaggen = (1U << 12) | (1U << 23) | (1U << 5) | (1U << 25);
    p.aantalMatches = 3;
    bron.metNotitie = {12};
    bron.metFeiten = {12};
    bron.metMateriaal = {12};
    // The second argument asks for the match box: with false there is none, in spite of three
    // matches.
    EXPECT_EQ(nsLijstHelper::persoonsIconen(p, false),
              R"(<IMG src="idx:15"><IMG src="idx:17"><IMG src="idx:10">)"
              R"(<IMG src="idx:7"><IMG src="idx:9"><IMG src="idx:8">)");
    waarden[eInstelling::ShowPersonTodo] = 0;
    waarden[eInstelling::ShowPersonFact] = 0;
    // The count is a link to the person's id, 12. At a count of zero, further down, the box holds
    // plain grey text without a link.
    EXPECT_EQ(nsLijstHelper::persoonsIconen(p, true),
              R"(<IMG src="idx:7"><IMG src="idx:8">&nbsp;<FONT size="10" bgcolor="#00CF00" color="#000000">)"
              R"(&nbsp;<a href="12">3</a>&nbsp;</FONT>)");
    waarden[eInstelling::ShowPersonNote] = 0;
    waarden[eInstelling::ShowPersonFile] = 0;
    waarden[eInstelling::FontSize] = 10;
    p.aantalMatches = 0;
    EXPECT_EQ(nsLijstHelper::persoonsIconen(p, true),
              R"(&nbsp;<FONT size="9" bgcolor="#C0DCC0" color="#999999">&nbsp;0&nbsp;</FONT>)");
    bron.wachtrij[12] = 2; // queued: the blinking box, whatever the count
    p.aantalMatches = 5;
    EXPECT_EQ(
        nsLijstHelper::persoonsIconen(p, true),
        R"(>&nbsp;<FONT size="9" bgcolor="#00CF00" color="#000000"><BLINK>&nbsp;?&nbsp;<BLINK></FONT>)");
    // Goes before the queue, in which person 12 still stands.
    bron.status = 3; // matching off
    EXPECT_EQ(nsLijstHelper::persoonsIconen(p, true), "");
    bron.status = 0;
    bron.wachtrij.clear();
    // Without flags the box stays away too, although five matches remain and matching is on again.
    p.vlaggen = 0;
    EXPECT_EQ(nsLijstHelper::persoonsIconen(p, true), "");
}

TEST_F(LijstHelperTest, KoppelingIconen) {
    Koppeling getuige{0, 13, 2, 0};
    Koppeling kind{0, 3, 1, 0};
    EXPECT_EQ(nsLijstHelper::koppelingIconen(vrouw, getuige), R"(<IMG src="idx:2">)");
    EXPECT_EQ(nsLijstHelper::koppelingIconen(vrouw, kind), R"(<IMG src="idx:1"><IMG src="idx:4"> )");
    waarden[eInstelling::ShowReliability] = 0;
    // A copy, so vrouw keeps the values of SetUp. Sex 9 has no icon, and with the reliability icon
    // off nothing is left to show.
    Persoon onbekend = vrouw;
    onbekend.geslacht = 9;
    EXPECT_EQ(nsLijstHelper::koppelingIconen(onbekend, kind), "");
}

TEST_F(LijstHelperTest, CelTekst) {
    Persoon ik;
    ik.id = 1;
    const QString beschrijving = "Anna &lt;Berg&gt; &amp; co (1900-1980)";
    struct Geval {
        Koppeling koppeling;
        quint16 rol;
        const Persoon *gekoppeld;
        QString verwacht;
    };
    // The first number of a Koppeling is the relation id; a 1 in the last place puts [adoptie]
    // before the text. Role 3 sets the given text directly before the description, role 8 passes
    // it to the source for the relationship term. In the last case both persons have id 1: the
    // source answers with an opening i tag only, and it knows no description for 1, so the tags
    // stay empty.
    const Geval gevallen[] = {
        {{5, 3, 0, 1}, 3, &vrouw, R"(<FONT color="#000000">[adoptie] kind: )" + beschrijving + "</font>"},
        {{5, 3, 0, 0}, 3, &vrouw, R"(<FONT color="#000000">kind: )" + beschrijving + "</font>"},
        {{5, 8, 0, 0},
         8,
         &vrouw,
         R"(<FONT color="#000000">[broer]</font>kind: <FONT color="#000000"> )" + beschrijving + "</font>"},
        {{5, 8, 0, 0}, 8, &ik, R"(<FONT color="#000000"><i></i></font>)"},
    };
    for (const Geval &geval : gevallen)
        EXPECT_EQ(nsLijstHelper::persoonCelTekst(ik, *geval.gekoppeld, geval.koppeling, geval.rol, "kind: "),
                  geval.verwacht);

    // The relation id only while detailed logging is on.
    waarden[eInstelling::ShowRelationId] = 1;
    const Koppeling koppeling{5, 3, 0, 0};
    EXPECT_FALSE(nsLijstHelper::persoonCelTekst(ik, vrouw, koppeling, 3, "").startsWith("<b>"));
    uitgebreidLoggen = true;
    EXPECT_TRUE(nsLijstHelper::persoonCelTekst(ik, vrouw, koppeling, 3, "").startsWith("<b>5</b> <FONT"));
    // Ids are unsigned: the highest one is no negative number.
    const Koppeling hoogste{0xFFFFFFFFu, 3, 0, 0};
    EXPECT_TRUE(nsLijstHelper::persoonCelTekst(ik, vrouw, hoogste, 3, "").startsWith("<b>4294967295</b> "));
}

TEST_F(LijstHelperTest, ZonderBoomGeenIconen) {
    // Takes away the source that SetUp installed; the icons have to cope with having none to ask.
    nsLijstHelper::zetBron(nullptr);
    Persoon p = vrouw;
    p.vlaggen = 1U << 25;
    p.aantalMatches = 4;
    EXPECT_EQ(nsLijstHelper::persoonsIconen(p, true), "");
}
