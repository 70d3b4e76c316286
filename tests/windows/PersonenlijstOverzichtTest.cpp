// The person list's overview body and command, and the column-choice and group logic of its menus.
#include "GescriptePrivacy.h"
#include "MatchBron.h"
#include "PersonenlijstFixture.h"

#include "database/PrivacyFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/nsPersonenlijstMenus.h"
#include "windows/nsPersonenlijstOverzicht.h"
#include "windows/nsPrivacyvraag.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace {

namespace PL = nsProgrammaSettings::PersonsList;
using namespace nsPersonenlijstKolommen;

// Runs the person list's overview and the logic of its menus on the small tree of the base
// fixture. In a full run, toon asks the privacy question through dialoog, builds the text, and
// hands a file to toonVoorbeeld, which stores the contents in paginas. Tests of the text alone
// skip the question and call lichaam or cel directly. The dialog and the preview hook are global
// and refer to this object, so both are removed in TearDown.
class PersonenlijstOverzicht : public PersonenlijstFixture {
protected:
    void SetUp() override {
        // The base comes first, as it sets the standard columns and the active tree.
        PersonenlijstFixture::SetUp();
        IPrivacyDialoog::installeer(&dialoog);
        // Takes the place of showing the page. The file is read during the call itself, so it need
        // not exist afterwards.
        ClsRapportIntern::toonVoorbeeld = [this](const QString &bestand) {
            QFile f(bestand);
            f.open(QIODevice::ReadOnly);
            paginas << QString::fromUtf8(f.readAll());
        };
    }
    void TearDown() override {
        // Both hooks lead to members of this fixture, which is destroyed after the test. A later
        // test would otherwise call into a dead object.
        IPrivacyDialoog::installeer(nullptr);
        ClsRapportIntern::toonVoorbeeld = nullptr;
        PersonenlijstFixture::TearDown();
    }
    // Only the given columns shown, in this order first.
    static void toonAlleen(std::initializer_list<qint32> kolommen) {
        // Width 0 means hidden. The columns asked for get a width again in the loop.
        PL::ColumnVWidth.fill(0);
        size_t p = 0;
        for (const qint32 k : kolommen) {
            PL::ColumnVWidth[size_t(k)] = 50;
            auto it = std::find(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), k);
            // A swap keeps every column in the order exactly once. The one pushed out of place p
            // moves to the old spot of k; for {Achternaam, Voornaam} these end up at places 0 and
            // 1.
            std::iter_swap(it, PL::ColumnOrder.begin() + qint64(p++));
        }
    }
    QString cel(quint32 id, qint32 kolom) { return nsPersonenlijstOverzicht::cel(boom.db, boom.db.geefPersoon(id), kolom); }
    QString alles() {
        // A run that was broken off gives "-", so that the text checks fail in a readable way.
        return nsPersonenlijstOverzicht::lichaam(boom.db, [](qint32) { return true; }).value_or(QStringLiteral("-"));
    }

    GescriptePrivacy dialoog;
    PrivacyHulp::ClsPrivacyStandaard privacy;
    QStringList paginas;
};

TEST_F(PersonenlijstOverzicht, KoppenEnRijenVolgenDeGetoondeKolommen) {
    boom.persoon(QStringLiteral("Jan"), QStringLiteral("Vries"));
    // Symbolen gets a width and the middle place, yet the expected heading and row go straight
    // from first name to surname: the overview leaves that column out.
    toonAlleen({Voornaam, Symbolen, Achternaam});
    const QString tekst = alles();
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("<p><b>Personenlijst ") + boom.db.stamboomnaam + "</b></p>"));
    EXPECT_TRUE(tekst.contains(QStringLiteral("<table><tr><td><i>Voornaam</i></td><td><i>Achternaam</i></td></tr>")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("<tr><td>Jan</td><td>Vries</td></tr></table>")));
    // Moving a column moves it in the overview.
    toonAlleen({Achternaam, Voornaam});
    EXPECT_TRUE(alles().contains(QStringLiteral("<tr><td>Vries</td><td>Jan</td></tr>")));
}

TEST_F(PersonenlijstOverzicht, Cellen) {
    const quint32 a = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Vries"), QStringLiteral("de"));
    const quint32 b = boom.persoon({QStringLiteral("Anna"), QStringLiteral("Hooghe"), QStringLiteral("d'"), {}},
                                   [](ClsPersoonRecord &r) {
                                       // There is no birth date, so the Geboren cell falls back on
                                       // the baptism and marks it with a tilde.
                                       r.doopDatum = ClsDatum::vanDagMaandJaar(2, 3, 1901);
                                       r.invoersoort = 1;
                                       r.aanmaakDatum = ClsDatum::vanDagMaandJaar(4, 5, 2001);
                                       r.geslacht = 1;
                                       // Bits 4, 6 and 9 go with the text "GK!" that is expected
                                       // in the Uitzoeken cell.
                                       r.vlaggen = (1U << 4) | (1U << 6) | (1U << 9);
                                   });
    const quint32 c = boom.persoon(QStringLiteral("Piet"), QStringLiteral("Smit"));
    boom.wijzig(c, [](ClsPersoonRecord &r) {
        r.invoersoort = 2;
        r.aanmaakDatum = ClsDatum::vanDagMaandJaar(4, 5, 2001);
        // Sex 0 is a real value, "Vrouw", and 1 is "Man". Person a is left without one and shows
        // "?", so unset must not be read as 0.
        r.geslacht = 0;
        r.vlaggen = 1U << 25;
        r.aantalMatches = 4;
    });
    boom.wijzig(a, [](ClsPersoonRecord &r) {
        r.invoersoort = 0;
        r.aanmaakDatum = ClsDatum::vanDagMaandJaar(4, 5, 2001);
    });
    // All three persons get the same date and none gets a time, so one expected text serves them
    // all; the mark for the kind of entry comes after it.
    const QString datum = ClsDatum::vanDagMaandJaar(4, 5, 2001).alsHtml() + " " + ClsTijd().alsTekst(2);

    // With the prefix column hidden, the prefix moves into the surname cell: "de" with a space,
    // "d'" without one. Once the column is shown, the same person gives "Vries" and "de" in
    // separate cells.
    PL::ColumnVWidth[Tussenvoegsel] = 0;
    EXPECT_EQ(cel(a, Achternaam), "de Vries");
    EXPECT_EQ(cel(b, Achternaam), "d'Hooghe");
    PL::ColumnVWidth[Tussenvoegsel] = 40;
    EXPECT_EQ(cel(a, Achternaam), "Vries");
    EXPECT_EQ(cel(a, Tussenvoegsel), "de");

    EXPECT_EQ(cel(b, Geboren), "<nobr>&tilde;" + ClsDatum::vanDagMaandJaar(2, 3, 1901).alsHtml() + "</nobr>");
    // Without a birth or baptism date the nobr tags remain, with nothing between them.
    EXPECT_EQ(cel(a, Geboren), "<nobr></nobr>");
    EXPECT_EQ(cel(a, Gewijzigd), "<nobr>" + datum + "</nobr>"); // kind 0: no mark
    // The kind of entry picks the mark: 1 gives [NA] and 2 gives [NG].
    EXPECT_EQ(cel(b, Gewijzigd), "<nobr>" + datum + "[NA]</nobr>");
    EXPECT_EQ(cel(c, Gewijzigd), "<nobr>" + datum + "[NG]</nobr>");
    EXPECT_EQ(cel(b, Uitzoeken), "GK!");
    EXPECT_EQ(cel(b, Geslacht), "Man");
    EXPECT_EQ(cel(a, Geslacht), "?");
    EXPECT_EQ(cel(c, Geslacht), "Vrouw");
    EXPECT_EQ(cel(c, Intern), QString::number(c));
    EXPECT_EQ(cel(c, Voorletters), "P.");
    EXPECT_EQ(cel(a, Leeg6), "");
    EXPECT_EQ(cel(a, Symbolen), "");
}

TEST_F(PersonenlijstOverzicht, MatchAlleenMetOnlineMatching) {
    const quint32 c = boom.persoon(QStringLiteral("Piet"), QStringLiteral("Smit"));
    boom.wijzig(c, [](ClsPersoonRecord &r) {
        r.vlaggen = 1U << 25;
        r.aantalMatches = 4;
    });
    // The person stays the same and only the status of the source changes: 0 shows the number of
    // matches, 3 leaves the cell empty.
    for (const auto &[status, verwacht] : {std::pair{0, "4"}, std::pair{3, ""}}) {
        MatchBron bron(status);
        nsLijstHelper::zetBron(&bron);
        EXPECT_EQ(cel(c, Match), QString::fromLatin1(verwacht)) << status;
        // bron lives for one turn of the loop, so the helper has to let go of it before the turn
        // ends.
        nsLijstHelper::zetBron(nullptr);
    }
}

TEST_F(PersonenlijstOverzicht, PartnersEnOuders) {
    const quint32 kind = boom.persoon(QStringLiteral("Kees"), QStringLiteral("Bos"));
    const quint32 p1 = boom.persoon(QStringLiteral("Els"), QStringLiteral("Dijk"));
    const quint32 p2 = boom.persoon(QStringLiteral("Mia"), QStringLiteral("Berg"));
    boom.partners(kind, p1);
    boom.partners(kind, p2);
    const quint32 vader = boom.persoon(QStringLiteral("Wim"), QStringLiteral("Bos"));
    const quint32 adoptief = boom.persoon(QStringLiteral("Ria"), QStringLiteral("Wit"));
    boom.ouderEnKind(vader, kind);
    // The adoptive parent is linked by a record made by hand, because its Koppelingsoort must be
    // 1. That value brings the "[A] " before the name.
    ClsKoppelingRecord k;
    k.persoon = kind;
    k.anderePersoon = adoptief;
    k.KoppelingRol = 2;
    k.Koppelingsoort = 1;
    boom.koppeling(k);

    const QString partners = cel(kind, Relatie);
    // Every partner is followed by a break, the last one included: two partners, two breaks.
    EXPECT_EQ(partners.count(QStringLiteral("<br />")), 2);
    EXPECT_TRUE(partners.endsWith(QStringLiteral("<br />")));
    const QString ouders = cel(kind, Ouders);
    // Parents have a break only in between, so two parents give one. The tag is also written
    // differently from that of the partners.
    EXPECT_EQ(ouders.count(QStringLiteral("<br>")), 1);
    EXPECT_FALSE(ouders.endsWith(QStringLiteral("<br>")));
    const QString omschrijving = maakPersoonOmschrijving(boom.db, boom.db.geefPersoon(adoptief), false, true);
    EXPECT_TRUE(ouders.contains(QStringLiteral("[A] ") + nsStringTool::alsHtml(omschrijving, 0, false, false)));
}

TEST_F(PersonenlijstOverzicht, RijenInLijstvolgordeAlleenGeselecteerde) {
    toonAlleen({Voornaam});
    sorteerOp({Voornaam});
    for (const char *naam : {"Dirk", "Bert", "Cor", "Arie"})
        boom.persoon(QString::fromLatin1(naam), QStringLiteral("X"));
    // The persons were added after sorteerOp, so the list has to be sorted again to get Arie,
    // Bert, Cor, Dirk.
    boom.db.sorteerPersonenlijst();
    // The selection goes by row in the sorted list and not by person id. Rows 0 and 3 are Arie and
    // Dirk, and they come out in list order whichever way the condition is written.
    const auto tekst = nsPersonenlijstOverzicht::lichaam(boom.db, [](qint32 i) { return i == 3 || i == 0; });
    ASSERT_TRUE(tekst);
    EXPECT_TRUE(tekst->contains(QStringLiteral("<tr><td>Arie</td></tr><tr><td>Dirk</td></tr></table>")));
    // The heading row and the two selected persons.
    EXPECT_EQ(tekst->count(QStringLiteral("<tr>")), 3);
}

TEST_F(PersonenlijstOverzicht, EenGeslotenStamboomStoptDeRun) {
    boom.persoon(QStringLiteral("Jan"), QStringLiteral("Vries"));
    boom.persoon(QStringLiteral("Piet"), QStringLiteral("Vries"));
    int stappen = 0;
    const auto tekst = nsPersonenlijstOverzicht::lichaam(boom.db, [](qint32) { return true; }, [&] {
        // The callback runs during the loop over the persons. Closing the tree at the second call
        // must give no text at all, and not a table with only the first person.
        if (++stappen == 2)
            actieveDatabase.store(nullptr);
    });
    EXPECT_FALSE(tekst);
}

TEST_F(PersonenlijstOverzicht, PrivacyvraagEnModus) {
    using namespace PrivacyHulp;
    toonAlleen({Voornaam});
    boom.persoon({QStringLiteral("Oud"), QStringLiteral("A"), {}, {}},
                 [](ClsPersoonRecord &r) { r.geboorteDatum = geleden(150); });
    // Has no dates, so whether this person is shown depends on the answer. The one born 150 years
    // ago is shown with both 6 and 7.
    boom.persoon(QStringLiteral("Onbekend"), QStringLiteral("B"));
    const auto alle = [](qint32) { return true; };
    struct Geval {
        qint32 antwoord;
        bool getoond;
        bool metOnbekend;
    };
    // Answer 6 makes the page without the undated person, 7 makes it with that person, and 2
    // cancels, so that no page appears.
    for (const Geval g : {Geval{6, true, false}, Geval{7, true, true}, Geval{2, false, false}}) {
        SCOPED_TRACE(g.antwoord);
        paginas.clear();
        // A value other than 2, so that finding 2 afterwards proves that the run has set it.
        nsKwendel::privacyModusPerThread.zetModus(5);
        dialoog.antwoord = g.antwoord;
        EXPECT_EQ(nsPersonenlijstOverzicht::toon(alle), g.getoond);
        // Fatal, because paginas[0] is read below. After a cancel the list must still be empty.
        ASSERT_EQ(paginas.size(), g.getoond ? 1 : 0);
        if (g.getoond) {
            EXPECT_TRUE(paginas[0].contains(QStringLiteral("<td>Oud</td>")));
            EXPECT_EQ(paginas[0].contains(QStringLiteral("<td>Onbekend</td>")), g.metOnbekend);
            EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
        }
    }
    // No tree: nothing asked.
    actieveDatabase.store(nullptr);
    // Counts from zero again, since the three turns above did ask the question.
    dialoog.gevraagd = 0;
    EXPECT_FALSE(nsPersonenlijstOverzicht::toon(alle));
    EXPECT_EQ(dialoog.gevraagd, 0);
}

TEST_F(PersonenlijstOverzicht, ModusTweeOokNaEenFout) {
    boom.persoon(QStringLiteral("Jan"), QStringLiteral("Vries"));
    // This answer lets the run go on past the question, so that it gets to the selection callback,
    // which throws.
    dialoog.antwoord = 6;
    nsKwendel::privacyModusPerThread.zetModus(5);
    // The return type is written out because a lambda that only throws would otherwise return void
    // and not fit as a selection.
    EXPECT_THROW(nsPersonenlijstOverzicht::toon([](qint32) -> bool { throw std::runtime_error("kapot"); }),
                 std::runtime_error);
    // The exception reaches the caller, yet the mode has been set to 2. Code placed only after a
    // normal end would leave it at 5.
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

// --- Menus

TEST_F(PersonenlijstOverzicht, KolommenmenuInRasterVolgorde) {
    namespace Online = nsInstellingen::PreferencesOnlineServices;
    Online::UseOnlineServices = true;
    // The general switch is on but this service is off, and that is enough to keep the Match
    // column out of the menu.
    Online::UseMyHeritage = false;
    auto items = nsPersonenlijstMenus::kolomItems();
    QList<qint32> tags;
    for (const auto &i : items)
        tags << i.tag;
    QList<qint32> verwacht;
    // The menu follows the order on screen and not the column ids. Columns 6 and 9 are never
    // offered, and the entries 21 and 22 close the menu.
    for (const qint32 c : PL::ColumnOrder)
        if (c != 6 && c != 9 && c != Match)
            verwacht << c;
    verwacht << 21 << 22;
    EXPECT_EQ(tags, verwacht);
    for (const auto &i : items) {
        // A column that the list is sorted on cannot be switched off here, so its item is
        // disabled.
        if (i.tag == Achternaam || i.tag == Voornaam)
            EXPECT_FALSE(i.ingeschakeld) << i.tag; // the sort columns
        else
            EXPECT_TRUE(i.ingeschakeld) << i.tag;
        // Below 21 a tag is a column id and the tick follows its width. Tags 21 and 22 are no
        // index into ColumnVWidth.
        if (i.tag < 21)
            EXPECT_EQ(i.aangevinkt, PL::ColumnVWidth[size_t(i.tag)] != 0) << i.tag;
    }
    Online::UseMyHeritage = true;
    items = nsPersonenlijstMenus::kolomItems();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto &i) { return i.tag == Match; }));
    // These settings are global, so they are switched off again for the tests that follow.
    Online::UseOnlineServices = Online::UseMyHeritage = false;
}

TEST_F(PersonenlijstOverzicht, KolomVerbergenEnTerugMetZijnBreedte) {
    // A chosen width, so that its return below shows that the width was remembered and not
    // replaced by a standard one.
    PL::ColumnVWidth[Geboren] = 93;
    nsPersonenlijstMenus::wisselKolom(Geboren);
    // Hiding overwrites the width with 0, so the 93 has to be kept somewhere outside ColumnVWidth
    // for the second call.
    EXPECT_EQ(PL::ColumnVWidth[Geboren], 0);
    nsPersonenlijstMenus::wisselKolom(Geboren);
    EXPECT_EQ(PL::ColumnVWidth[Geboren], 93);
}

TEST_F(PersonenlijstOverzicht, GroepsnaamEnCondities) {
    const quint32 a = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Vries"));
    boom.persoon(QStringLiteral("Piet"), QStringLiteral("Smit"));
    boom.persoon(QStringLiteral("Kees"), QStringLiteral("Bos"));
    boom.persoon(QStringLiteral("Wim"), QStringLiteral("Dijk"));
    // The second argument is the number of selected persons. For one person the name is that
    // person's description, for two it is a general name.
    EXPECT_EQ(nsPersonenlijstMenus::voorgesteldeGroepsnaam(boom.db, 1, a),
              maakPersoonOmschrijving(boom.db, boom.db.geefPersoon(a), false, false));
    EXPECT_EQ(nsPersonenlijstMenus::voorgesteldeGroepsnaam(boom.db, 2, a), "Selectie personenlijst");

    ClsGroepRecord groep;
    groep.soortwoord = 2;
    // A group holds the id of its name, so the name is written to groepnamen first.
    groep.naam = boom.db.groepnamen.schrijfTekstrecord(QStringLiteral("G"), true);
    // Fatal, because the calls below need groep.id of a group that has been stored.
    ASSERT_TRUE(boom.db.voegGroepToe(groep));
    const ClsConditiePersoon persoon; // scope "persoon"
    // Of the four rows 0 to 3 only row 1 is left out, so three conditions are added and the result
    // is 3.
    EXPECT_EQ(nsPersonenlijstMenus::voegSelectieToe(boom.db, groep.id, persoon, [](qint32 i) { return i != 1; }), 3);
    std::vector<ClsConditieRecord> condities;
    boom.db.leesCondities(groep.id, condities);
    // The count returned is checked against the stored conditions: one for each selected person.
    ASSERT_EQ(condities.size(), 3u);
    for (const ClsConditieRecord &c : condities)
        EXPECT_EQ(c.soort, ClsConditieRecord::bereikSoort);
}

} // namespace
