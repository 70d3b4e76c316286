// The search result's cells, its overview read back from the written page, and saving it as a group.
#include "GescriptePrivacy.h"
#include "MatchBron.h"

#include "database/PrivacyFixture.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsLijstHelper.h"
#include "reports/ClsRapportIntern.h"
#include "selection/ConditieOmschrijving.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsTestStamboom.h"
#include "windows/nsPrivacyvraag.h"
#include "windows/nsZoekresultaat.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Fixture with three persons whose surnames all contain "jan" and a rule that asks for exactly
// that. The tests hand the persons over as a finished search result; no search is run here. SetUp
// hooks the active database, the privacy dialog and the preview into global pointers, and TearDown
// has to release them before the members they point at are destroyed.
class Zoekresultaat : public ::testing::Test {
protected:
    void SetUp() override {
        actieveDatabase.store(&boom.db);
        IPrivacyDialoog::installeer(&dialoog);
        // Reads each page back from its file as soon as it is shown, so the tests judge what was
        // written and not a string in memory.
        ClsRapportIntern::toonVoorbeeld = [this](const QString &bestand) {
            QFile f(bestand);
            f.open(QIODevice::ReadOnly);
            paginas << QString::fromUtf8(f.readAll());
        };
        // Spelled out by omschrijving as: Persoon: achternaam bevat "jan".
        regel.zetTekst(81, 3, -1991, QStringLiteral("jan"), false, false, 0);
        // Born 150 and 120 years ago, Oud and Ander stay visible through the privacy filter.
        // Onbekend has no birth date and is hidden by it.
        oud = boom.persoon({QStringLiteral("Oud"), QStringLiteral("Jansen"), {}, {}},
                           [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(150); });
        onbekend = boom.persoon(QStringLiteral("Onbekend"), QStringLiteral("Janssen"));
        ander = boom.persoon({QStringLiteral("Ander"), QStringLiteral("Jantje"), {}, {}},
                             [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(120); });
    }
    void TearDown() override {
        IPrivacyDialoog::installeer(nullptr);
        ClsRapportIntern::toonVoorbeeld = nullptr;
        actieveDatabase.store(nullptr);
        // A global switch: if a test stops while it is on, the tests after it could not write to
        // their trees.
        alleenLezenModus = false;
    }
    std::vector<ClsPersoon> hits(std::initializer_list<quint32> ids) {
        std::vector<ClsPersoon> uit;
        for (quint32 id : ids)
            uit.push_back(boom.db.geefPersoon(id));
        return uit;
    }
    // A copy of a person the tree no longer holds.
    static ClsPersoon verdwenen() {
        // Represents a person deleted between the search and its use: the result still holds a
        // copy, but the tree has no id 999.
        ClsPersoon p;
        p.record.id = 999;
        return p;
    }
    std::vector<quint32> leden(quint32 groep) {
        std::vector<ClsGroepJoinRecord> joins;
        // Searched from the group's side (kind 6), so id2 is the member here.
        boom.db.groepkoppelingen.zoekJoinrecords(groep, 6, joins);
        std::vector<quint32> uit;
        for (const auto &j : joins)
            uit.push_back(j.id2);
        return uit;
    }

    PrivacyHulp::ClsPrivacyStandaard privacy;
    ClsTestStamboom boom;
    GescriptePrivacy dialoog;
    QStringList paginas;
    ClsConditieRegel regel;
    quint32 oud = 0, onbekend = 0, ander = 0;
};

TEST_F(Zoekresultaat, CelCodeertDeOmschrijvingEnToontDeMatchbox) {
    MatchBron bron(0);
    // The source is a local object, so the pointer is cleared again right after the cell is made,
    // before bron goes out of scope.
    nsLijstHelper::zetBron(&bron);
    const quint32 id = boom.persoon({QStringLiteral("Piet"), QStringLiteral("Smit & <Zn>"), {}, {}},
                                    [](ClsPersoonRecord &r) {
                                        r.vlaggen |= 1u << 25;
                                        r.aantalMatches = 2;
                                    });
    const QString cel = nsZoekresultaat::celTekst(boom.db, boom.db.geefPersoon(id));
    nsLijstHelper::zetBron(nullptr);
    EXPECT_TRUE(cel.startsWith(QStringLiteral("<FONT color=")));
    // The characters from the name are encoded while the FONT and link tags around them stay real
    // markup.
    EXPECT_TRUE(cel.contains(QStringLiteral("Smit &amp; &lt;Zn&gt;"))) << cel.toStdString();
    EXPECT_FALSE(cel.contains(QStringLiteral("<Zn>")));
    EXPECT_TRUE(cel.contains(QStringLiteral("<a href=\"") + QString::number(id) + u'"')) << cel.toStdString();
    EXPECT_TRUE(cel.endsWith(QStringLiteral("</FONT>")));
}

TEST_F(Zoekresultaat, OverzichtMetPrivacyantwoorden) {
    const std::vector<ClsPersoon> personen = hits({oud, onbekend, ander});
    // One answer with what it should lead to: whether a page appears, and whether the person
    // without a birth date is named on it.
    struct Geval {
        qint32 antwoord;
        bool getoond;
        bool metOnbekend;
    };
    // Annuleer has to come last: the check after the loop reads the mode that the final round left
    // behind.
    for (const Geval g : {Geval{7, true, true}, Geval{6, true, false}, Geval{2, false, false}}) {
        SCOPED_TRACE(g.antwoord);
        paginas.clear();
        // A value that differs from 2 tells the outcomes apart. A finished page resets the mode to
        // 2, and Annuleer leaves it at 5.
        nsKwendel::privacyModusPerThread.zetModus(5);
        dialoog.antwoord = g.antwoord;
        EXPECT_EQ(nsZoekresultaat::toonOverzicht(boom.db, regel, personen), g.getoond);
        // Must be an ASSERT, because paginas[0] is read below.
        ASSERT_EQ(paginas.size(), g.getoond ? 1 : 0);
        if (!g.getoond)
            continue;
        const QString &p = paginas[0];
        EXPECT_TRUE(p.contains(QStringLiteral("<table><tr><td><b>Groep</b></td></tr>")));
        // The count is the whole result's, also when the filter empties a person.
        EXPECT_TRUE(p.contains(QStringLiteral("<tr><td  bgcolor=\"#F0F0F0\">Zoekresultaat (3)</td></tr>")));
        // Two blank rows stand between the rule and the persons.
        EXPECT_TRUE(p.contains(QStringLiteral("<tr><td>&nbsp;</td></tr><tr><td>&nbsp;</td></tr>"
                                              "<tr><td><i>Personen:</i></td></tr>")));
        EXPECT_TRUE(p.contains(QStringLiteral("<tr><td>Jansen, Oud")));
        EXPECT_TRUE(p.contains(QStringLiteral("<tr><td>Jantje, Ander")));
        // With the filter on, Onbekend's name must not appear anywhere on the page, although he is
        // still part of the count of 3.
        EXPECT_EQ(p.contains(QStringLiteral("Onbekend")), g.metOnbekend);
        EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    }
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 5) << "Annuleer leaves the mode alone";
    // Undoes the 5 for the tests that follow on this thread.
    nsKwendel::privacyModusPerThread.zetModus(2);
}

TEST_F(Zoekresultaat, OverzichtCodeertDeRegelEnSlaatVerdwenenPersonenOver) {
    ClsConditieRegel getypt;
    // The search text is typed by the user and ends up in the page through the description of the
    // rule, so it has to be encoded, including the quotes around it.
    getypt.zetTekst(81, 3, -1991, QStringLiteral("<b>&"), false, false, 0);
    std::vector<ClsPersoon> personen = hits({ander});
    personen.push_back(verdwenen());
    const QString tekst = nsZoekresultaat::overzicht(boom.db, getypt, personen);
    EXPECT_FALSE(tekst.contains(QStringLiteral("<b>&")));
    EXPECT_TRUE(tekst.contains(
        QStringLiteral("<tr><td>Selectie: Persoon: achternaam bevat &quot;&lt;b&gt;&amp;&quot; </td></tr>")))
        << tekst.toStdString();
    // The count is that of the list handed in, 2, even though only one of the two gets a row.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Zoekresultaat (2)")));
    // One row after the heading: the deleted person has none.
    const QString rijen = tekst.section(QStringLiteral("Personen:</i></td></tr>"), 1);
    EXPECT_EQ(rijen.count(QStringLiteral("<tr>")), 1);
    EXPECT_TRUE(rijen.startsWith(QStringLiteral("<tr><td>Jantje, Ander")));
    EXPECT_TRUE(rijen.endsWith(QStringLiteral("</td></tr></table>")));
}

TEST_F(Zoekresultaat, BewaarAlsGroepMetRegelEnLeden) {
    nsZoekresultaat::ClsGroepOpslag opslag(boom.db);
    std::vector<ClsPersoon> personen = hits({oud, onbekend, ander});
    personen.push_back(verdwenen());
    const quint32 groep = opslag.bewaar(regel, personen);
    ASSERT_NE(groep, 0u);
    const ClsGroepRecord r = boom.db.leesGroep(groep);
    EXPECT_EQ(r.soortwoord, quint32(ClsGroepRecord::selectiegroep));
    // The group is named after the description of its rule, stored as an ordinary text in the
    // table of group names.
    EXPECT_EQ(boom.db.groepnamen.geefTekst(r.naam), omschrijving(regel));
    std::vector<ClsConditieRecord> condities;
    boom.db.leesCondities(groep, condities);
    // The rule is kept whole as a single condition, so the group can be compared with, or run as,
    // the same search later.
    ASSERT_EQ(condities.size(), 1u);
    EXPECT_EQ(condities[0].soort, ClsConditieRecord::regelSoort);
    EXPECT_TRUE(condities[0].regel == regel);
    // The person deleted since the search gets no membership.
    EXPECT_EQ(leden(groep), (std::vector<quint32>{oud, onbekend, ander}));

    // The same rule again: another group under the same name text.
    const quint32 tweede = nsZoekresultaat::ClsGroepOpslag(boom.db).bewaar(regel, hits({oud}));
    ASSERT_NE(tweede, 0u);
    EXPECT_NE(tweede, groep);
    // The name table holds a text once, so both groups refer to the same id while their own ids
    // differ.
    EXPECT_EQ(boom.db.leesGroep(tweede).naam, r.naam);
}

TEST_F(Zoekresultaat, MislukteOpslagLaatNietsAchter) {
    // One way for saving to go wrong: the condition, the members, or a database that may only be
    // read.
    struct Geval {
        const char *naam;
        bool conditieFaalt, ledenFalen, alleenLezen;
    };
    for (const Geval g : {Geval{"condition", true, false, false}, Geval{"members", false, true, false},
                          Geval{"read-only", false, false, true}}) {
        SCOPED_TRACE(g.naam);
        alleenLezenModus = g.alleenLezen;
        nsZoekresultaat::ClsGroepOpslag opslag(boom.db);
        // The steps of the save are replaceable functions, so a failure can be forced at one step
        // while the others do their real work.
        if (g.conditieFaalt)
            opslag.voegConditieToe = [](ClsConditieRecord &) { return false; };
        if (g.ledenFalen)
            opslag.voegLedenToe = [](std::vector<ClsGroepJoinRecord>) { return false; };
        // Id 0 reports the failure. In the members case the group and its condition were already
        // written by then, so bewaar has to take them back.
        EXPECT_EQ(opslag.bewaar(regel, hits({oud, ander})), 0u);
        // In a new tree the first group gets id 1. Nothing is left after a failed round, so 1 is
        // also the id to look for in the next round.
        EXPECT_FALSE(boom.db.bestaatGroep(1));
        std::vector<ClsConditieRecord> condities;
        boom.db.leesCondities(0, condities);
        EXPECT_TRUE(condities.empty());
        EXPECT_TRUE(leden(1).empty());
        // Switched off before the next round, which sets its own value again.
        alleenLezenModus = false;
    }
}

} // namespace
