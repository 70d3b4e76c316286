// The JSON fragments, the date texts, the settings block, the request key and the request text of a
// person with its close family.
#include "AanvraagFixture.h"

#include "database/PrivacyFixture.h"
#include "online/JsonTekst.h"
#include "online/MatchWachtrij.h"

#include "platform/nsAnsi.h"
#include "settings/nsEigenschappen.h"
#include "storage/Joinrecords.h"

#include <QDir>
#include <QFile>
#include "settings/nsVoorkeurenScherm.h"

using namespace nsOnlinetest;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

TEST(JsonTekst, ElkFragment) {
    const std::vector<std::pair<QString, const char *>> gevallen = {
        {jsonObjectBegin(), "{"},
        {jsonObjectEinde(true), "},"},
        {jsonObjectEinde(false), "}"},
        {jsonArrayBegin("close_family"), "\"close_family\" : ["},
        {jsonArrayEinde(true), "],"},
        {jsonArrayEinde(false), "]"},
        {jsonSleutelWaarde("first_name", "Kees", true), "\"first_name\" : \"Kees\","},
        {jsonSleutelWaarde("a\"b", "", false), "\"a\"b\" : \"\""},
        {jsonSleutelGetal("n", -5, false), "\"n\" : -5"},
        {jsonSleutelGetal("n", 0, true), "\"n\" : 0,"},
        {jsonEscape(""), ""},
        {jsonEscape("a\"b"), "a\\\"b"},
        {jsonEscape("\\"), "\\\\"},
        {jsonEscape("a\tb\x01"), "a\\u0009b\\u0001"},
        {jsonEscape("a\r\nb"), "a\r\nb"},
        {jsonEscape(QStringLiteral("é")), "é"},
    };
    // The expected texts are UTF-8 bytes in the source, so they are decoded as such; otherwise the
    // row with é would compare two different strings.
    for (const auto &[tekst, verwacht] : gevallen)
        EXPECT_EQ(tekst, QString::fromUtf8(verwacht));
}

// Each part of a date that cannot be right is dropped together with the finer parts below it, and
// the rest is still sent. The qualification goes in front as ABT, AFT or BEF, and a year before
// Christ gets BC behind it.
TEST(MatchAanvraagDatum, GedcomTekst) {
    // Year 12 is stored as a positive number with a separate flag for before Christ, which gives
    // "AFT 3 JAN 12 BC" and no minus sign.
    ClsDatum voorChristus = datum(3, 1, 12, eDatumKwalificatie::Na);
    voorChristus.zetVoorChristus(true);
    ClsDatum vraagjaar = datum(1, 1, 1850);
    // With the year unknown the text becomes empty, even though day 1 and month 1 are still filled
    // in: a day and month without a year are not sent.
    vraagjaar.zetJaar(ClsDatum::OnbekendJaar);
    // Month 14 does not exist, so day and month both go and "BEF 1850" remains. 10 October 1582
    // lies in the ten days that the change to the Gregorian calendar skipped, so the day goes and
    // "OCT 1582" remains, while the 15th is the first day that exists again. 31 April loses its
    // day for the same reason as 32 December: the month is shorter than that.
    const std::vector<std::pair<ClsDatum, const char *>> gevallen = {
        {datum(12, 3, 1850), "12 MAR 1850"},
        {datum(0, 3, 1850, eDatumKwalificatie::Omstreeks), "ABT MAR 1850"},
        {voorChristus, "AFT 3 JAN 12 BC"},
        {datum(0, 0, 1850), "1850"},
        {datum(1, 14, 1850, eDatumKwalificatie::Voor), "BEF 1850"},
        {datum(25, 10, 1582), "25 OCT 1582"},
        {datum(10, 10, 1582), "OCT 1582"},
        {datum(15, 10, 1582), "15 OCT 1582"},
        {vraagjaar, ""},
        {datum(31, 4, 1900), "APR 1900"},
        {datum(30, 4, 1900), "30 APR 1900"},
        {datum(32, 12, 1900), "DEC 1900"},
        {ClsDatum(), ""},
    };
    for (const auto &[d, verwacht] : gevallen)
        EXPECT_EQ(ClsMyHeritageMatchApi::datumAlsGedcomTekst(d), QString(verwacht)) << verwacht;
}

// The settings block is XML text compared as a whole, so the order of the elements is fixed too.
// It is built from global settings at the moment of the call, which is why the same function gives
// another text after each change below.
TEST_F(OnlineTest, QuelpSettingsStandaardOfflineEnZonderType) {
    MH::MyHeritageOffline = false;
    MH::MyHeritageError = 200;
    EXPECT_EQ(ClsMyHeritageMatchApi::maakQuelpSettings(),
              "<QuelpSettings><Offline>false</Offline><Error>200</Error><MinimalMatchConfidence>10"
              "</MinimalMatchConfidence><MatchType>all</MatchType></QuelpSettings>");
    MH::MyHeritageOffline = true;
    // The setting is a number and the block holds a word: 2 becomes smart_matches.
    MH::Type = 2;
    EXPECT_TRUE(ClsMyHeritageMatchApi::maakQuelpSettings().contains("<Offline>true</Offline>"));
    EXPECT_TRUE(ClsMyHeritageMatchApi::maakQuelpSettings().contains("<MatchType>smart_matches</MatchType>"));
    // A number without a word of its own leaves out the whole element, opening and closing tag,
    // instead of sending an empty one.
    MH::Type = 7;
    EXPECT_FALSE(ClsMyHeritageMatchApi::maakQuelpSettings().contains("MatchType"));
    // The settings are globals that outlive this test, so offline is switched off again.
    MH::MyHeritageOffline = false;
}

// The key is the MD5 of the request text in Windows-1252, written as 32 hexadecimal digits. The é
// of José is one byte there, E9, and two in UTF-8, C3 A9, so another encoding gives another key
// for the same request. A letter that Windows-1252 lacks becomes a question mark before hashing,
// which means that texts differing in such letters alone share a key.
TEST(MatchAanvraagSleutel, Md5VanDeWindows1252Bytes) {
    EXPECT_EQ(nsMatchWachtrij::aanvraagSleutel(""), "d41d8cd98f00b204e9800998ecf8427e");
    const QString e = nsMatchWachtrij::aanvraagSleutel(QStringLiteral("José"));
    EXPECT_EQ(e, "0e0585e17c958f267cf037825b8a684e"); // not the UTF-8 bytes' 301509102ebca4759d86a5ade3960059
    EXPECT_EQ(nsMatchWachtrij::aanvraagSleutel(QStringLiteral("Łukasz")), "098fc3c0b877d0ca52825e4a660877df"); // as "?ukasz"
}

// No person 42 is made here: the id is put together from the guid of the tree and the number,
// without looking the person up.
TEST_F(AanvraagTest, IndividueelIdUitDeGuidVanDeKopregel) {
    EXPECT_EQ(ClsMyHeritageMatchApi(t.db).individueelId(42), guid + "-42");
}

// Father, mother, a partner with a marriage, a child and a brother, with dates, places and a fact.
TEST_F(AanvraagTest, VolledigeAanvraagVanEenGezin) {
    const quint32 leiden = plaats("Leiden");
    // Jan has both things that make his part of the request differ from the other relatives: the
    // flag for deceased, which turns is_alive into false, and a birth year with "about", which
    // becomes "ABT 1850".
    const quint32 jan = man("Jan", "Vries", "de", [&](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::Overleden, true);
        r.geboorteDatum = datum(0, 0, 1850, eDatumKwalificatie::Omstreeks);
        r.geboortePlaats = leiden;
    });
    // Marie gets no dates or facts, so her part must come out without an events key and not with
    // an empty list.
    const quint32 marie = vrouw("Marie", "Smit");
    const quint32 kees = man("Kees", "Vries", "de", [&](ClsPersoonRecord &r) {
        r.geboorteDatum = datum(12, 3, 1880);
        r.geboortePlaats = leiden;
    });
    const quint32 anna = vrouw("Anna", "Bos");
    const quint32 piet = man("Piet", "Vries", "de");
    const quint32 klaas = man("Klaas", "Vries", "de");
    // This partnership has no date. It still gives Marie a husband_last_name, but it adds no
    // family event to the request.
    t.partners(jan, marie);
    // Kees and Klaas share both parents, and that is what makes Klaas a sibling; no link is laid
    // between the two brothers themselves.
    for (quint32 kind : {kees, klaas}) {
        t.ouderEnKind(jan, kind);
        t.ouderEnKind(marie, kind);
    }
    // The marriage has a date and a place and therefore appears as MARR. It belongs to the
    // spouse's part of the request, under family_events, and not to the events of Kees.
    t.relatie(kees, anna, [&](ClsRelatieRecord &r) {
        r.relatieDatum = datum(0, 0, 1905);
        r.relatiePlaats = plaats("Delft");
    });
    // Piet is linked to Kees and not to Anna, so his parent_ids hold one id, although Kees has a
    // partner.
    t.ouderEnKind(kees, piet);
    // A fact stores its date as the raw value and its profession as an id in the table of
    // professions. The request turns them back into "1900" and the header "Bakker", next to the
    // event type OCCU.
    t.feit(kees, nsFeitsoort::Beroep, [&](ClsFeitRecord &f) {
        f.begindatum = datum(0, 0, 1900).waarde();
        f.beroep = ClsTestStamboom::tekst(t.db.beroepen, "Bakker");
        f.plaats = leiden;
    });

    // The whole text is compared, so the order of the keys and of the relatives is part of the
    // test: father, mother, spouse, child, sibling. The photo count appears for the person asked
    // about and not for the relatives. Child and sibling carry parent_ids; father, mother and
    // spouse have no known parents here and go without. The last item of a list or object has no
    // comma behind it.
    const QString verwacht =
        "{\"client_key\" : \"" + sleutel + "\",\"match_type\" : \"all\",\"individual_id\" : \"" + id(kees) +
        "\",\"first_name\" : \"Kees\",\"last_name\" : \"de Vries\",\"is_alive\" : \"true\",\"gender\" : \"M\","
        "\"parent_ids\" : [\"" + id(jan) + "\", \"" + id(marie) + "\"],\"photos_count\" : 0,"
        "\"events\" : [{\"event_type\" : \"BIRT\",\"date\" : \"12 MAR 1880\",\"place\" : \"Leiden\"},"
        "{\"event_type\" : \"OCCU\",\"date\" : \"1900\",\"place\" : \"Leiden\",\"header\" : \"Bakker\"}],"
        "\"close_family\" : ["
        "{\"relationship_type\" : \"father\",\"individual_id\" : \"" + id(jan) +
        "\",\"first_name\" : \"Jan\",\"last_name\" : \"de Vries\",\"is_alive\" : \"false\",\"gender\" : \"M\","
        "\"events\" : [{\"event_type\" : \"BIRT\",\"date\" : \"ABT 1850\",\"place\" : \"Leiden\"}]},"
        "{\"relationship_type\" : \"mother\",\"individual_id\" : \"" + id(marie) +
        "\",\"first_name\" : \"Marie\",\"last_name\" : \"Smit\",\"husband_last_name\" : \"de Vries\","
        "\"is_alive\" : \"true\",\"gender\" : \"F\"},"
        "{\"relationship_type\" : \"spouse\",\"individual_id\" : \"" + id(anna) +
        "\",\"first_name\" : \"Anna\",\"last_name\" : \"Bos\",\"husband_last_name\" : \"de Vries\","
        "\"is_alive\" : \"true\",\"gender\" : \"F\","
        "\"family_events\" : [{\"event_type\" : \"MARR\",\"date\" : \"1905\",\"place\" : \"Delft\"}]},"
        "{\"relationship_type\" : \"child\",\"individual_id\" : \"" + id(piet) +
        "\",\"first_name\" : \"Piet\",\"last_name\" : \"de Vries\",\"is_alive\" : \"true\",\"gender\" : \"M\","
        "\"parent_ids\" : [\"" + id(kees) + "\"]},"
        "{\"relationship_type\" : \"sibling\",\"individual_id\" : \"" + id(klaas) +
        "\",\"first_name\" : \"Klaas\",\"last_name\" : \"de Vries\",\"is_alive\" : \"true\",\"gender\" : \"M\","
        "\"parent_ids\" : [\"" + id(jan) + "\", \"" + id(marie) + "\"]}]}";
    EXPECT_EQ(aanvraag(kees), verwacht);
    // Building the request must leave the privacy mode of this thread at 2, since code that runs
    // later on the same thread reads the same value.
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

namespace {
// A proband made by `maak`, and what its request must and must not hold.
struct Randgeval {
    // Shown when an expectation fails, to tell which row of the table it was.
    const char *naam;
    // Fills the empty tree it is given and returns the id of the person to build the request for.
    // It runs before the request is built, so it may change settings as well.
    std::function<quint32(ClsTestStamboom &)> maak;
    std::vector<QString> bevat;
    // The default lets a row leave out this list when nothing is forbidden.
    std::vector<QString> bevatNiet = {};
};

} // namespace

TEST_F(AanvraagTest, NamenVerwantenEnGebeurtenissen) {
    using B = ClsTestStamboom;
    // The rows call the functions of nsOnlinetest with the tree as argument, because the fixture's
    // own man, vrouw and plaats would put the people in the fixture's tree. A particle at the end
    // of the first names moves to the surname: "Pieter van" with "Dijk" becomes "Pieter" and "van
    // Dijk". It must be a word of its own, so "Ivan" stays whole, and with "van" alone no first
    // name remains and the key disappears. A line break inside a name is taken out before sending,
    // although jsonEscape would let it through.
    const std::vector<Randgeval> gevallen = {
        {"particle field", [](B &b) { return nsOnlinetest::man(b, "Kees", "Dijk", "van der"); },
         {"\"first_name\" : \"Kees\",\"last_name\" : \"van der Dijk\","}},
        {"van after the first names", [](B &b) { return nsOnlinetest::man(b, "Pieter van", "Dijk"); },
         {"\"first_name\" : \"Pieter\",\"last_name\" : \"van Dijk\","}},
        {"Van der keeps its capital", [](B &b) { return nsOnlinetest::man(b, "Pieter Van der", "Dijk"); },
         {"\"first_name\" : \"Pieter\",\"last_name\" : \"Van der Dijk\","}},
        {"van alone", [](B &b) { return nsOnlinetest::man(b, "van", "Dijk"); }, {"{\"client_key\""}, {"first_name"}},
        {"a name merely ending in van", [](B &b) { return nsOnlinetest::man(b, "Ivan", "Dijk"); },
         {"\"first_name\" : \"Ivan\",\"last_name\" : \"Dijk\","}},
        {"father with the same surname",
         [](B &b) {
             // The father's surname is sent separately only when it differs from the child's; here
             // both are Dijk, so the key must be missing while the father himself is still listed.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.ouderEnKind(nsOnlinetest::man(b, "Jan", "Dijk"), k);
             return k;
         },
         {"\"relationship_type\" : \"father\""}, {"father_last_name"}},
        {"father with another surname",
         [](B &b) {
             // The particle counts as part of the father's surname and comes first: "ter Bos".
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.ouderEnKind(nsOnlinetest::man(b, "Jan", "Bos", "ter"), k);
             return k;
         },
         {"\"last_name\" : \"Dijk\",\"father_last_name\" : \"ter Bos\","}},
        {"a woman's partners in order",
         [](B &b) {
             // The surnames come in the order in which the partners were added, joined by a comma
             // without a space.
             const quint32 k = nsOnlinetest::vrouw(b, "Anna", "Dijk");
             b.partners(k, nsOnlinetest::man(b, "Jan", "Vries", "de"));
             b.partners(k, nsOnlinetest::man(b, "Piet", "Smit"));
             return k;
         },
         {"\"husband_last_name\" : \"de Vries,Smit\","}},
        {"a man has no husband names",
         [](B &b) {
             // The forbidden text includes the name Smit, because the key alone does occur: Anna,
             // as the spouse, carries husband_last_name with the value Dijk.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.partners(k, nsOnlinetest::vrouw(b, "Anna", "Smit"));
             return k;
         },
         {"\"relationship_type\" : \"spouse\""}, {"husband_last_name\" : \"Smit"}},
        {"no relatives", [](B &b) { return nsOnlinetest::man(b, "Kees", "Dijk"); },
         {"\"gender\" : \"M\",\"photos_count\" : 0}"}, {"close_family", "events"}},
        {"undetermined sex is a mother",
         [](B &b) {
             // Lou is made without a sex. The role then falls to mother, yet the gender is still
             // sent as U and not as F.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.ouderEnKind(b.persoon("Lou", "Dijk"), k);
             return k;
         },
         {"\"relationship_type\" : \"mother\"", "\"gender\" : \"U\""}},
        {"non-biological parent and child",
         [](B &b) {
             // Kees is the child in the first link and the parent in the second, so both
             // directions are covered. Neither relative may appear, nor the adoptive father's id
             // in parent_ids. Nobody is left after that, so the request closes straight after the
             // photo count.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.koppeling(PrivacyHulp::link(k, nsOnlinetest::man(b, "Adoptievader", "Bos"), 2, 1));
             b.koppeling(PrivacyHulp::link(nsOnlinetest::man(b, "Pleegkind", "Smit"), k, 2, 2));
             return k;
         },
         {"\"photos_count\" : 0}"}, {"Adoptievader", "Pleegkind", "parent_ids"}},
        {"partner form 4",
         [](B &b) {
             // For this form the event type is the text "No partners" instead of MARR. The date of
             // 1910 is filled in on purpose: it must not lead to a DIV event.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.relatie(k, nsOnlinetest::vrouw(b, "Anna", "Smit"), [](ClsRelatieRecord &r) {
                 r.zetRelatievorm(4);
                 r.relatieDatum = datum(0, 0, 1905);
                 r.scheidingDatum = datum(0, 0, 1910);
             });
             return k;
         },
         {"\"family_events\" : [{\"event_type\" : \"No partners\",\"date\" : \"1905\"}]}"}, {"DIV"}},
        {"partner form 5",
         [](B &b) {
             // The relation has a date, yet no family event is written for this form. Anna remains
             // in the list as a spouse.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.relatie(k, nsOnlinetest::vrouw(b, "Anna", "Smit"), [](ClsRelatieRecord &r) {
                 r.zetRelatievorm(5);
                 r.relatieDatum = datum(0, 0, 1905);
             });
             return k;
         },
         {"\"relationship_type\" : \"spouse\""}, {"family_events"}},
        {"postcode-only address",
         [](B &b) {
             // An address without street, place or date still gives an event: the postcode alone
             // fills the header, and the keys date and place are left out.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.feit(k, nsFeitsoort::Adres, [](ClsFeitRecord &f) { std::strcpy(f.postcode.data(), "1234 AB"); });
             return k;
         },
         {"\"events\" : [{\"event_type\" : \"RESI\",\"header\" : \"1234 AB\"}]}"}},
        {"hidden text left out",
         [](B &b) {
             // The part between [* and *] is cut out and the pieces around it are joined, so
             // "Dorps[*geheim*]straat" becomes "Dorpsstraat". The place follows in the same header
             // after a comma.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.feit(k, nsFeitsoort::Adres, [&](ClsFeitRecord &f) {
                 f.waarde = B::tekst(b.db.straten, "Dorps[*geheim*]straat");
                 f.plaats = nsOnlinetest::plaats(b, "Leiden");
             });
             return k;
         },
         {"\"header\" : \"Dorpsstraat, Leiden\""}, {"geheim"}},
        {"Type 7", [](B &b) {
             // The setting is changed here because the request is built right after this function
             // returns. Without a word for 7 the key match_type is skipped, and individual_id
             // follows client_key directly.
             MH::Type = 7;
             return nsOnlinetest::man(b, "Kees", "Dijk");
         },
         {"{\"client_key\" : \"" + sleutel + "\",\"individual_id\""}, {"match_type"}},
        {"a quote, a backslash and a tab", [](B &b) { return nsOnlinetest::man(b, "K\"e\\e\ts", "Dijk"); },
         {"\"first_name\" : \"K\\\"e\\\\e\\u0009s\""}},
        {"a line break joined", [](B &b) { return nsOnlinetest::man(b, "Ke\r\nes", "Dijk"); }, {"\"first_name\" : \"Kees\""}},
        {"an only relative without names",
         [](B &b) {
             // The parent exists and is linked, but has no name to send. As the only relative is
             // skipped, the list must not be opened at all; an empty close_family would be wrong
             // here.
             const quint32 k = nsOnlinetest::man(b, "Kees", "Dijk");
             b.ouderEnKind(b.persoon(B::Naam{}), k);
             return k;
         },
         {"\"photos_count\" : 0}"}, {"close_family"}},
    };
    for (const Randgeval &g : gevallen) {
        ClsTestStamboom boom; // a tree of its own for each case
        // The individual ids are built from this guid, and a new tree has to be given it before
        // the request is made.
        zetGuid(boom.db);
        // The global pointer moves along with the tree, before maak runs, so that it refers to the
        // same tree as the one handed to aanvraag.
        actieveDatabase.store(&boom.db);
        const QString tekst = nsOnlinetest::aanvraag(boom.db, g.maak(boom));
        for (const QString &deel : g.bevat)
            EXPECT_TRUE(tekst.contains(deel)) << g.naam << "\n" << tekst.toStdString();
        for (const QString &deel : g.bevatNiet)
            EXPECT_FALSE(tekst.contains(deel)) << g.naam << "\n" << tekst.toStdString();
        // One row sets the type to 7; without this line that value would carry over into the rows
        // after it.
        MH::Type = 0;
    }
}

// A mother and a father born ten years ago are hidden by the privacy filter only while both filters are on.
TEST_F(AanvraagTest, VerborgenVerwantEnZijnOuderIdAlleenMetBeideFilters) {
    namespace P = nsInstellingen::PreferencesPrivacy;
    // Born in 1900, Kees lies outside the hundred years set below, so he stays visible himself and
    // only his parents are affected by the filter.
    const quint32 kees = man("Kees", "Dijk", {}, [](ClsPersoonRecord &r) { r.geboorteDatum = datum(1, 1, 1900); });
    // Her id is kept because the test looks for it in the request: hiding her name is not enough
    // if parent_ids still points to her.
    const quint32 moeder = t.persoon(ClsTestStamboom::Naam{"Geheim", "Smit"}, [](ClsPersoonRecord &r) {
        r.geslacht = 0;
        // Counting back from today keeps her ten years old in whatever year the test runs; a fixed
        // year would one day fall outside the period.
        r.geboorteDatum = datum(1, 1, ClsDatum::vandaag().jaar() - 10);
    });
    t.ouderEnKind(moeder, kees);
    // The father needs no id here. His surname differs from Dijk, so it would show up in the part
    // of Kees himself as father_last_name, and that is where it is looked for.
    t.ouderEnKind(man("Geheim", "Verborgen", {}, [](ClsPersoonRecord &r) {
                      r.geboorteDatum = datum(1, 1, ClsDatum::vandaag().jaar() - 10);
                  }),
                  kees);
    // These settings are global, so their values are kept to be put back at the end.
    const bool niets = P::PublishNothing, naam = P::PublishName, metTekst = P::PublishText;
    const qint32 jaren = P::YearsAfterBirth;
    // With nothing published, not even the name or the text, a person who falls under the filter
    // has nothing left to show.
    P::PublishNothing = true;
    P::PublishName = P::PublishText = false;
    P::YearsAfterBirth = 100;
    // The first pair has both switches on and must hide the parents. The other two have one switch
    // off each and must show them.
    for (const auto &[privacyFilter, actief] : {std::pair{true, true}, {false, true}, {true, false}}) {
        nsInstellingen::PreferencesOnlineServices::PrivacyFilter = privacyFilter;
        P::Active = actief;
        const bool verborgen = privacyFilter && actief;
        const QString tekst = aanvraag(kees);
        // Both parents have the first name Geheim, so this one search covers the two of them.
        EXPECT_EQ(tekst.contains("Geheim"), !verborgen) << privacyFilter << actief;
        EXPECT_EQ(tekst.contains(id(moeder)), !verborgen) << privacyFilter << actief;
        EXPECT_EQ(tekst.contains("\"father_last_name\" : \"Verborgen\""), !verborgen) << privacyFilter << actief;
        EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    }
    P::PublishNothing = niets;
    P::PublishName = naam;
    P::PublishText = metTekst;
    P::YearsAfterBirth = jaren;
    P::Active = false;
}

// Three pictures of which two are JPEGs: one is announced as an image, the other two counted.
TEST_F(AanvraagTest, FotoAantalEnEenAfbeelding) {
    const quint32 kees = man("Kees", "Dijk");
    // The folder must be set before the files are linked: further on their texts are looked up by
    // the bare name, such as "b.jpg", while the linking gets the full path.
    nsEigenschappen::materiaalmap = t.map.pad("m/");
    QDir().mkpath(t.map.pad("m"));
    qint32 positie = 0;
    // The PNG comes first in the order, so the image that is sent cannot simply be the first
    // picture. The capitals in "c.JPEG" test that the extension is compared without regard to
    // case.
    for (const char *naam : {"a.png", "b.jpg", "c.JPEG"}) {
        QFile f(t.map.pad("m/") + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte is no readable picture, so the width of 96 and height of 128 expected below
        // cannot come from the file.
        f.write("x");
        f.close();
        t.db.koppelBestand(f.fileName(), quint32(positie), kees, false);
        const quint32 mid = t.db.materiaalteksten.zoekTekst(QString::fromLatin1(naam)).id;
        // This is a copy of the record; the changes have no effect on the tree until
        // wijzigMateriaal writes it back.
        ClsMateriaalRecord m = *t.db.materiaallijst.zoekOpId(mid);
        m.soort = 0;
        m.publiceren = 1;
        t.db.wijzigMateriaal(m);
        ClsMateriaalJoinRecord j(kees, 1, mid, 5);
        // The position goes up here, after koppelBestand has used the same value, so the pictures
        // get 0, 1 and 2 in the order of the list.
        j.volgorde = positie++;
        j.publiceren = 1;
        t.db.materiaalkoppelingen.wijzigJoinrecord(j);
    }
    // The announced picture is left out of the count: three pictures minus one makes 2. Kees has
    // no events or relatives, so the images close the request and comparing the end is enough.
    EXPECT_TRUE(aanvraag(kees).endsWith(
        "\"photos_count\" : 2,\"images\" : [{\"url\" : \"data:image/jpg;base64,B3E743\",\"width\" : 96,"
        "\"height\" : 128}]}"))
        << aanvraag(kees).toStdString();
    // The folder is a global setting; cleared, it no longer points into the tree of this test.
    nsEigenschappen::materiaalmap.clear();
}

// A relation that can no longer be read while the relatives are tested: mode 2 all the same.
TEST_F(AanvraagTest, ModusTweeOokAlsEenLeesfoutOpgooit) {
    const quint32 kees = man("Kees", "Dijk");
    // This relation is the record that can no longer be read later on. Without a partner there
    // would be nothing to read from the missing file.
    t.relatie(kees, vrouw("Anna", "Smit"), [](ClsRelatieRecord &r) { r.relatieDatum = datum(0, 0, 1905); });
    // The model is made while the table is still readable, so that the error arises while the
    // request is being built and not already here.
    const ClsPersoonHoofdvenster model(kees, false);
    // Save first, then close: the relation has to be on disk and the file released before it can
    // be moved away.
    t.db.relaties.bewaar();
    t.db.relaties.sluit();
    const QString bestand = t.db.relaties.bestandsnaam;
    QFile::setPermissions(bestand, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::rename(bestand, bestand + ".weg"));
    // The type of the exception does not matter here, only that the error reaches the caller
    // instead of giving half a request.
    EXPECT_ANY_THROW(ClsMyHeritageMatchApi(t.db).maakMatchAanvraag(model));
    // The mode has to be put back on the way out of an exception too; otherwise the next work on
    // this thread would run under the mode of a request that failed.
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    // The file returns to its place so that the tree is complete again when the fixture clears up.
    ASSERT_TRUE(QFile::rename(bestand + ".weg", bestand));
}
