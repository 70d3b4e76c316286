// The calendar's entries: substitutes, kinds, skipped persons, order and the first row.
#include "windows/nsKalender.h"

#include "dates/ClsDatum.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Returns the raw value, the form in which the calendar's persons and entries hold their dates.
quint32 d(int dag, int maand, int jaar) {
    return ClsDatum::vanDagMaandJaar(dag, maand, jaar).waarde();
}

// The other fields keep their defaults, so a case sets just the dates it is about.
ClsKalenderPersoon persoon(quint32 id) {
    ClsKalenderPersoon p;
    p.id = id;
    return p;
}

struct Geval {
    const char *naam;
    ClsKalenderPersoon persoon;
    std::vector<ClsKalenderRegel> regels; // unsorted, in the order the fill appends them
};

} // namespace

TEST(Kalender, RegelsPerSoortPersoon) {
    // The day and month decide whether an entry falls today, not the year: in the case "vandaag"
    // 10 June 1950 gets the flag against 10 June 2026.
    const quint32 vandaag = d(10, 6, 2026);
    // Takes a generic lambda, so that a person with its dates fits inside the table's initializer.
    auto metDatums = [](quint32 id, auto zet) {
        ClsKalenderPersoon p = persoon(id);
        zet(p);
        return p;
    };
    // An entry is date, person, kind and today flag. Baptism or registration of birth (kind 1)
    // counts when there is no birth date: the first case has a baptism but no entry for it. A
    // burial date takes its kind from lijkbezorging: 0 gives 4, 1 gives 3 and 5 gives 8.
    const std::vector<Geval> gevallen = {
        {"geboorte, doop en overlijden: twee regels",
         metDatums(1, [](auto &p) { p.geboorte = d(1, 2, 1900); p.doop = d(3, 2, 1900); p.overlijden = d(4, 5, 1980); }),
         {{d(1, 2, 1900), 1, 0, false}, {d(4, 5, 1980), 1, 2, false}}},
        {"alleen doop", metDatums(2, [](auto &p) { p.doop = d(3, 2, 1900); }), {{d(3, 2, 1900), 2, 1, false}}},
        {"alleen aangifte van geboorte", metDatums(3, [](auto &p) { p.aangifteGeboorte = d(7, 7, 1901); }),
         {{d(7, 7, 1901), 3, 1, false}}},
        {"begraven zonder overlijden, gecremeerd",
         metDatums(4, [](auto &p) { p.begrafenis = d(9, 9, 1950); p.lijkbezorging = 0; }),
         {{d(9, 9, 1950), 4, 4, false}}},
        {"begraven", metDatums(5, [](auto &p) { p.begrafenis = d(9, 9, 1950); p.lijkbezorging = 1; }),
         {{d(9, 9, 1950), 5, 3, false}}},
        {"geresomeerd", metDatums(6, [](auto &p) { p.begrafenis = d(9, 9, 1950); p.lijkbezorging = 5; }),
         {{d(9, 9, 1950), 6, 8, false}}},
        {"levenloos geboren met alleen een overlijdensdatum: doop en overlijden op dezelfde dag",
         metDatums(7, [](auto &p) { p.levenloos = true; p.overlijden = d(2, 3, 1920); }),
         {{d(2, 3, 1920), 7, 1, false}, {d(2, 3, 1920), 7, 2, false}}},
        {"vandaag", metDatums(8, [](auto &p) { p.geboorte = d(10, 6, 1950); }), {{d(10, 6, 1950), 8, 0, true}}},
        {"alleen een jaar telt mee", metDatums(9, [](auto &p) {
             // A year without day and month still makes an entry, whereas a day and month with
             // year 0, in the last case, makes none.
             p.geboorte = d(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1900);
         }),
         {{d(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1900), 9, 0, false}}},
        {"een lege datum niet", metDatums(10, [](auto &) {}), {}},
        {"zonder jaar niet", metDatums(11, [](auto &p) { p.geboorte = d(5, 5, 0); }), {}},
    };
    // Passing 0 for the last two arguments switches off both date limits, so no person is dropped
    // by them here.
    for (const Geval &g : gevallen)
        EXPECT_EQ(nsKalender::maakRegels({g.persoon}, vandaag, 0, 0), g.regels) << g.naam;
}

TEST(Kalender, GrenzenSlaanDeHelePersoonOver) {
    // Despite its name this person has a death date; what it lacks is a birth date. With a lower
    // limit on birth that is enough to leave it out, although 1990 lies after 1900.
    ClsKalenderPersoon zonderDatums = persoon(1);
    zonderDatums.overlijden = d(1, 1, 1990);
    ClsKalenderPersoon oud = persoon(2);
    oud.geboorte = d(1, 1, 1800);
    // The birth in 1800 lies before the limit of 1900 and takes the death entry along, so the
    // person yields no entries instead of one.
    oud.overlijden = d(1, 1, 1850);
    ClsKalenderPersoon jong = persoon(3);
    jong.geboorte = d(1, 1, 1950);

    const auto regels = nsKalender::maakRegels({zonderDatums, oud, jong}, d(1, 6, 2026), d(1, 1, 1900), 0);
    // An ASSERT, because regels[0] is read next and would be out of range on an empty result.
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].persoon, 3u);
    // With DiedAfter set, a person without a death date goes.
    EXPECT_TRUE(nsKalender::maakRegels({jong}, d(1, 6, 2026), 0, d(1, 1, 1900)).empty());
}

TEST(Kalender, VolgordeMaandDagJaarSoortPersoon) {
    std::vector<ClsKalenderRegel> regels = {
        {d(ClsDatum::OnbekendeDag, 3, 1900), 1, 0, false}, {d(5, 3, 1950), 2, 2, false},
        {d(5, 3, 1950), 3, 0, false},                        {d(5, 3, 1950), 1, 0, false},
        {d(5, 3, 1900), 9, 2, false},                        {d(31, 12, 1900), 4, 0, false},
        {d(1, ClsDatum::GeenMaand, 1900), 5, 0, false},
    };
    nsKalender::sorteer(regels);
    std::vector<quint32> personen;
    for (const auto &r : regels)
        personen.push_back(r.persoon);
    // 5 March comes first, 1900 before 1950; within 5 March 1950 kind 0 precedes kind 2, and
    // person 1 precedes 3. The unknown day follows the known days of March, hence the second 1,
    // and the entry without a month comes after 31 December.
    EXPECT_EQ(personen, (std::vector<quint32>{9, 1, 3, 2, 1, 4, 5}));
}

TEST(Kalender, TeSelecterenRij) {
    // The entries must already be in calendar order, as the search takes the first one on or after
    // today by month and day.
    const std::vector<ClsKalenderRegel> regels = {
        {d(1, 1, 1900), 1, 0, false}, {d(28, 2, 1900), 2, 0, false}, {d(29, 2, 1904), 3, 0, false},
        {d(1, 3, 1900), 4, 0, false}};
    // Rows count from 1 and -1 means that no row is remembered. 28 February lies before the 29th,
    // so row 3 is the first that fits, although its year is 1904.
    EXPECT_EQ(nsKalender::teSelecterenRij(regels, d(29, 2, 2024), -1), 3);
    EXPECT_EQ(nsKalender::teSelecterenRij(regels, d(1, 1, 2024), -1), 1);
    // After every entry: the last row.
    EXPECT_EQ(nsKalender::teSelecterenRij(regels, d(31, 12, 2024), -1), 4);
    // A remembered row stays, within the count.
    EXPECT_EQ(nsKalender::teSelecterenRij(regels, d(1, 1, 2024), 2), 2);
    // A remembered row 9 is brought back to the last of the four rows, which matters when the list
    // has become shorter. An empty list gives 0, no row.
    EXPECT_EQ(nsKalender::teSelecterenRij(regels, d(1, 1, 2024), 9), 4);
    EXPECT_EQ(nsKalender::teSelecterenRij({}, d(1, 1, 2024), -1), 0);
}

TEST(Kalender, RedenTeksten) {
    EXPECT_EQ(nsKalender::redenTekst(0), QStringLiteral("Geboorte"));
    EXPECT_EQ(nsKalender::redenTekst(5), QStringLiteral("Lichaam ter beschikking gesteld"));
    EXPECT_EQ(nsKalender::redenTekst(8), QStringLiteral("Resomatie"));
    EXPECT_EQ(nsKalender::redenTekst(14), QStringLiteral("Onbekende relatie"));
    // 14 is the highest kind with a text. Numbers on either side of the range give an empty text
    // instead of reading outside the table.
    EXPECT_EQ(nsKalender::redenTekst(15), QString());
    EXPECT_EQ(nsKalender::redenTekst(-1), QString());
}

TEST(Kalender, PersoonUitHetRecord) {
    ClsPersoon p;
    p.record.id = 42;
    p.record.geboorteDatum = ClsDatum::vanWaarde(d(1, 2, 1900));
    // The record has a burial but no death date, so the burial must come back as the substitute
    // for the date of death.
    p.record.begrafenisDatum = ClsDatum::vanWaarde(d(3, 4, 1970));
    p.record.vlaggen = nsKalenderPersoon::vlagLevenloos;
    p.record.lijkbezorging = 0;
    const ClsKalenderPersoon k = nsKalenderPersoon::lees(p);
    EXPECT_EQ(k.id, 42u);
    EXPECT_EQ(k.geboortedatumOfVervanger(), d(1, 2, 1900));
    EXPECT_EQ(k.overlijdensdatumOfVervanger(), d(3, 4, 1970));
    EXPECT_TRUE(k.levenloos);
    EXPECT_EQ(k.lijkbezorging, 0);
    // Kind 4 takes the year of the burial, 1970, and kind 0 that of the birth, 1900. For kind 9
    // this person has no date to use, and the year passed in comes back.
    EXPECT_EQ(nsKalender::jaarVanRegel(k, 4, 2026), 1970);
    EXPECT_EQ(nsKalender::jaarVanRegel(k, 0, 2026), 1900);
    EXPECT_EQ(nsKalender::jaarVanRegel(k, 9, 2026), 2026);
}
