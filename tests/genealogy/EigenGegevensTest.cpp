// The per-person check as a whole and its rules on the person's own data: sex, stillbirth, own dates
// and the registration dates.
#include "ControleFixture.h"

using E = eDatumKwalificatie;

namespace {
// Moves today's date a number of years ahead and leaves day and month as they are: morgen() is one
// year from now, morgen(1) two. With a whole year of margin the date is still in the future if
// midnight passes during the run.
ClsDatum morgen(int jaren = 0) {
    ClsDatum d = ClsDatum::vandaag();
    d.zetJaar(d.jaar() + jaren + 1);
    return d;
}
} // namespace

class EigenGegevensTest : public ControleFixture {
protected:
    // The order of these members is what the tables below rely on: a row fills them from the left,
    // {} skips one, and members left off at the end stay empty dates.
    struct Datums {
        ClsDatum geboorte, doop, overlijden, begrafenis, aangifteGeboorte, aangifteOverlijden;
    };
    // The flags are assigned, not or-ed in, so the person has exactly the bits passed here. Bit 14
    // marks a stillborn person and bit 21 an excluded one.
    quint32 metDatums(const Datums &d, quint8 geslacht = 1, quint32 vlaggen = 0) {
        const quint32 id = persoon("Jan", "Jansen", geslacht, [&](ClsPersoonRecord &r) {
            r.geboorteDatum = d.geboorte;
            r.doopDatum = d.doop;
            r.overlijdensDatum = d.overlijden;
            r.begrafenisDatum = d.begrafenis;
            r.vlaggen = vlaggen;
        });
        // The registration dates are not in the person record but in separate birth and death
        // records. Those are made only for a date that is filled in, so most rows test a person
        // who has neither.
        if (!d.aangifteGeboorte.isLeeg())
            boom.geboorte(id, [&](ClsGeboorteRecord &g) { g.aangifteDatum = d.aangifteGeboorte.waarde(); });
        if (!d.aangifteOverlijden.isLeeg())
            boom.overlijden(id,
                            [&](ClsOverlijdenRecord &o) { o.aangifteDatum = d.aangifteOverlijden.waarde(); });
        return id;
    }
    // The finding lines of the check, without the header line.
    QStringList regels(quint32 id) {
        // No text at all gives an empty list. A test that expects {} therefore also proves that no
        // header line was written without a finding under it.
        const QString tekst = controleer(id);
        if (tekst.isEmpty())
            return {};
        EXPECT_TRUE(tekst.startsWith(kop(id)));
        EXPECT_TRUE(tekst.endsWith("\r\n"));
        // The text ends in a line break, so the split leaves an empty last item: "A\r\nB\r\n"
        // gives A, B and "". Dropping it leaves just the findings.
        QStringList r = tekst.mid(kop(id).size()).split("\r\n");
        r.removeLast();
        return r;
    }
};

TEST_F(EigenGegevensTest, GeslachtOnbekendGeeftKopEnEenRegel) {
    const quint32 id = persoon("Jan", "Jansen", 2);
    // With the switch still off, sex 2 goes unreported; the same person is reported as soon as it
    // is on.
    EXPECT_EQ(controleer(id), QString());
    Check::Gender = true;
    EXPECT_EQ(controleer(id), kop(id) + "Geslacht niet bekend\r\n");
    EXPECT_EQ(controleer(persoon("Piet", "Jansen", 0)), QString());
}

TEST_F(EigenGegevensTest, AlleSchakelaarsUitGeeftNiets) {
    // This person breaks several rules at once: sex 2, stillborn, birth and baptism in the future,
    // and a death in 1800 after a burial in 1700. Silence can then only come from the switches,
    // which the second half confirms by turning them on.
    const quint32 id = metDatums({morgen(), morgen(), jaar(1800), jaar(1700)}, 2, 1u << 14);
    EXPECT_EQ(controleer(id), QString());
    zetAlleSchakelaars(true);
    Check::Mark = false;
    EXPECT_FALSE(controleer(id).isEmpty());
}

TEST_F(EigenGegevensTest, GeenStamboomOnbekendeEnUitgeslotenPersoon) {
    Check::Gender = true;
    const quint32 uitgesloten = metDatums({}, 2, 1u << 21);
    EXPECT_EQ(controleer(uitgesloten), QString());
    Check::Excluded = true;
    EXPECT_EQ(regels(uitgesloten), QStringList{"Geslacht niet bekend"});
    // An id that does not exist gives the caller the same empty text as a person without findings;
    // only the log tells them apart.
    EXPECT_EQ(controleer(999), QString());
    EXPECT_EQ(controleLog(), QStringList{"Controle personen: persoon 999 niet gevonden\r\n"});
    // The same person gave a finding a few lines up, so the empty result now comes from the absent
    // database alone.
    actieveDatabase.store(nullptr);
    EXPECT_EQ(controleer(uitgesloten), QString());
}

TEST_F(EigenGegevensTest, Levenloos) {
    Check::Stillborn = true;
    const quint32 stil = 1u << 14;
    // Birth and death must match in the qualifier too: 1 January 1900 against "omstreeks" the same
    // day is a difference. For a baptism only one later than the death is reported.
    const struct {
        const char *naam;
        Datums datums;
        QStringList verwacht;
    } gevallen[] = {
        {"gelijke data", {dmj(1, 1, 1900), {}, dmj(1, 1, 1900)}, {}},
        {"omstreeks verschilt in het woord",
         {dmj(1, 1, 1900), {}, met(dmj(1, 1, 1900), E::Omstreeks)},
         {"Levenloos geboren, maar geboorte- en overlijdensdatum verschillen"}},
        {"doop na overlijden",
         {{}, dmj(2, 1, 1900), dmj(1, 1, 1900)},
         {"Levenloos geboren, maar doop- en overlijdensdatum verschillen"}},
        {"doop voor overlijden", {{}, dmj(1, 1, 1900), dmj(2, 1, 1900)}, {}},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(regels(metDatums(g.datums, 1, stil)), g.verwacht) << g.naam;
    // These dates differ by a day, which would be a finding with bit 14 set.
    EXPECT_EQ(regels(metDatums({dmj(1, 1, 1900), {}, dmj(2, 1, 1900)})), QStringList()) << "not stillborn";

    // Without dates only the rules on relatives can speak. One partner and three children here,
    // two partners and one child below, cover the singular and plural wording of both messages.
    const quint32 id = metDatums({}, 1, stil);
    boom.partners(id, persoon("Marie"));
    for (int i = 0; i < 3; ++i)
        boom.ouderEnKind(id, persoon("Kind"));
    EXPECT_EQ(regels(id), (QStringList{"Levenloos geboren, maar er is wel een partner ingevoerd",
                                       "Levenloos geboren, maar er zijn wel kinderen ingevoerd"}));
    const quint32 twee = metDatums({}, 1, stil);
    boom.partners(twee, persoon("Marie"));
    boom.partners(twee, persoon("Anna"));
    boom.ouderEnKind(twee, persoon("Kind"));
    EXPECT_EQ(regels(twee), (QStringList{"Levenloos geboren, maar er zijn wel partners ingevoerd",
                                         "Levenloos geboren, maar er is wel een kind ingevoerd"}));
}

TEST_F(EigenGegevensTest, EigenDatums) {
    Check::DateOrder = Check::Person = true;
    const ClsDatum onbekend = jaar(ClsDatum::OnbekendJaar);
    // A date after today is reported once per pair: a future birth silences the baptism, a future
    // death the burial. A bare year sorts before a day in that year, so birth 1900 with baptism 5
    // May 1900 passes and the reverse is a finding. "Na 1900" sorts after plain 1900. A date with
    // the unknown year is left out of every comparison, while the known dates beside it are still
    // compared.
    const struct {
        const char *naam;
        Datums datums;
        QStringList verwacht;
    } gevallen[] = {
        {"geboorte en doop na vandaag: alleen de geboorte",
         {morgen(), morgen(1)},
         {"Datum geboorte na vandaag"}},
        {"doop na vandaag", {{}, morgen()}, {"Datum doop na vandaag"}},
        {"overlijden en begrafenis na vandaag",
         {{}, {}, morgen(), morgen(1)},
         {"Datum overlijden na vandaag"}},
        {"begrafenis na vandaag", {{}, {}, {}, morgen()}, {"Datum begrafenis na vandaag"}},
        {"geboorte jaar, doop 5 mei", {jaar(1900), dmj(5, 5, 1900)}, {}},
        {"geboorte 5 mei, doop jaar", {dmj(5, 5, 1900), jaar(1900)}, {"Datum geboorte na datum doop"}},
        {"geboorte na 1900, doop 1900",
         {met(jaar(1900), E::Na), jaar(1900)},
         {"Datum geboorte na datum doop"}},
        {"geboorte na overlijden en begrafenis",
         {jaar(1901), {}, jaar(1900), jaar(1900)},
         {"Datum geboorte na datum overlijden", "Datum geboorte na datum begrafenis"}},
        {"doop na overlijden en begrafenis",
         {{}, jaar(1901), jaar(1900), jaar(1900)},
         {"Datum doop na datum overlijden", "Datum doop na datum begrafenis"}},
        {"overlijden na begrafenis",
         {{}, {}, dmj(2, 1, 1900), dmj(1, 1, 1900)},
         {"Datum overlijden na datum begrafenis"}},
        {"onbekend jaar", {onbekend, onbekend, onbekend, onbekend, onbekend, onbekend}, {}},
        {"onbekend jaar tegen echte data",
         {onbekend, onbekend, jaar(1700), onbekend, jaar(1600), onbekend},
         {}},
        {"onbekend jaar tegen later jaar",
         {jaar(1800), onbekend, jaar(1700), onbekend, {}, onbekend},
         {"Datum geboorte na datum overlijden"}},
        {"geboorte na aangifte",
         {dmj(3, 3, 1900), {}, {}, {}, dmj(2, 3, 1900)},
         {"Datum geboorte na datum aangifte geboorte"}},
        {"overlijden en begrafenis voor aangifte: alleen het overlijden",
         {{}, {}, dmj(3, 3, 1900), dmj(3, 3, 1900), dmj(4, 3, 1900)},
         {"Datum overlijden voor datum aangifte geboorte"}},
        {"begrafenis voor aangifte",
         {{}, {}, {}, dmj(3, 3, 1900), dmj(4, 3, 1900)},
         {"Datum begrafenis voor datum aangifte geboorte"}},
        {"geboorte en doop na aangifte overlijden: alleen de geboorte",
         {jaar(1901), jaar(1901), {}, {}, {}, jaar(1900)},
         {"Datum geboorte na datum aangifte overlijden"}},
        {"doop na aangifte overlijden",
         {{}, jaar(1901), {}, {}, {}, jaar(1900)},
         {"Datum doop na datum aangifte overlijden"}},
        {"overlijden na aangifte overlijden",
         {{}, {}, jaar(1901), {}, {}, jaar(1900)},
         {"Datum overlijden na datum aangifte overlijden"}},
    };
    // Each row gets a new person, so no row sees the dates of another; the name tells which one
    // failed.
    for (const auto &g : gevallen)
        EXPECT_EQ(regels(metDatums(g.datums)), g.verwacht) << g.naam;

    // Both switches are needed.
    Check::Person = false;
    // The first row of the table shows that a future birth is a finding; with Person off it is
    // not, although DateOrder is still on.
    EXPECT_EQ(controleer(metDatums({morgen()})), QString());
}
