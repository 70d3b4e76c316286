// The deceased estimate: each rule alone and in its order, the age limit, marking and its log line.
#include "ControleFixture.h"

#include "foundation/nsKwendel.h"

using E = eDatumKwalificatie;

namespace {
// Every age below is counted back from the current year, so the expected numbers stay the same
// whatever year the tests run in.
const int ditJaar = ClsDatum::vandaag().jaar();
// Gives a date with a year and no day or month: in a run during 2030, geleden(80) is the year
// 1950.
ClsDatum geleden(int jaren) {
    return jaar(ditJaar - jaren);
}
// Builds the text of a rule that reports a number of years. The generations rule has no number and
// breaks its line elsewhere, so its test spells the text out.
QString regel(const QString &label, int jaren, bool gemarkeerd = false) {
    return label + " " + QString::number(jaren) + " " +
           (gemarkeerd ? "(automatisch gemarkeerd als overleden)" : "(niet gemarkeerd als overleden)") +
           "\r\n";
}
} // namespace

class OverledenSchattingTest : public ControleFixture {
protected:
    // Reads the person from the database at each call, so a second estimate sees a flag that the
    // first one stored.
    QString schat(quint32 id) { return ClsControlePersonen().controleerLeeftijd(db.geefPersoon(id)); }
    // A person without birth or baptism date gives the age rule nothing to work on, which leaves
    // the decision to the rules about relatives and events.
    quint32 zonderData() { return persoon("Jan"); }
    // The date passed in is the other person's own baptism date, not the date of the event they
    // are linked to. The years in the message are counted from it.
    quint32 getuigeVan(quint32 ik, ClsDatum doop) {
        const quint32 ander = persoon("Kees", "Jansen", 1, [&](ClsPersoonRecord &r) { r.doopDatum = doop; });
        ClsKoppelingRecord k;
        k.persoon = ik;
        k.anderePersoon = ander;
        k.KoppelingRol = 15;
        k.Koppelingsoort = 1; // the baptism
        boom.koppeling(k);
        return ander;
    }
    // The new partner has no birth date, so the relation date is the one thing here that a rule
    // can count from.
    void relatieSinds(quint32 ik, ClsDatum datum) {
        boom.relatie(ik, persoon("Marie", "Smit", 0), [&](ClsRelatieRecord &r) { r.relatieDatum = datum; });
    }
};

TEST_F(OverledenSchattingTest, Leeftijd) {
    // With a birth on 1 January the birthday has passed on whatever day the test runs, so the age
    // is exactly 110.
    EXPECT_EQ(schat(geboren("Jan", dmj(1, 1, ditJaar - 110))), regel("Leeftijd", 110));
    // Without a birth date the baptism date supplies the age. 101 is the first age above the limit
    // of 100; exactly 100 stays silent further down.
    const quint32 gedoopt =
        persoon("Jan", "Jansen", 1, [](ClsPersoonRecord &r) { r.doopDatum = dmj(1, 1, ditJaar - 101); });
    EXPECT_EQ(schat(gedoopt), regel("Leeftijd", 101));
    // A birth date allows the age rule only, also below the limit.
    const quint32 jong = geboren("Jan", dmj(1, 1, ditJaar - 50));
    // A father born 300 years ago would fire the parent rule, which starts at 131. The empty
    // result shows that the child's own birth date keeps that rule from running.
    boom.ouderEnKind(geboren("Vader", geleden(300)), jong);
    EXPECT_EQ(schat(jong), QString());
    EXPECT_EQ(schat(geboren("Jan", dmj(1, 1, ditJaar - 100))), QString()) << "not above the limit";
    // Marked deceased, or with birth and death: nothing.
    EXPECT_EQ(schat(persoon("Jan", "Jansen", 1,
                            [](ClsPersoonRecord &r) {
                                r.geboorteDatum = geleden(200);
                                r.vlaggen |= 1u << 11;
                            })),
              QString());
    EXPECT_EQ(schat(geboren("Jan", geleden(200), geleden(150))), QString());
    Check::AgeLimit = 20;
    // The same person of 50 who gave nothing before is reported once the limit drops to 20.
    EXPECT_EQ(schat(jong), regel("Leeftijd", 50));
}

TEST_F(OverledenSchattingTest, ElkeRegelAlleen) {
    // Makes a new person for each case and lets the case add its one fact or relative, so nothing
    // from an earlier case can fire in a later one.
    const auto geval = [&](const std::function<void(quint32)> &vul) {
        const quint32 ik = zonderData();
        vul(ik);
        return schat(ik);
    };
    EXPECT_EQ(geval([&](quint32 ik) { relatieSinds(ik, geleden(80)); }),
              regel("Aantal jaar sinds start relatie", 80));
    EXPECT_EQ(geval([&](quint32 ik) { relatieSinds(ik, geleden(75)); }), QString());
    // A date qualified as "after" yields year 0 here and counts as no year, so even 200 years ago
    // does not reach the limit that 80 passes.
    EXPECT_EQ(geval([&](quint32 ik) { relatieSinds(ik, met(geleden(200), E::Na)); }), QString())
        << "after: year 0";
    EXPECT_EQ(geval([&](quint32 ik) {
                  boom.feit(ik, 1, [](ClsFeitRecord &f) { f.begindatum = geleden(101).waarde(); });
              }),
              regel("Aantal jaar sinds feit", 101));
    // The witness limit lies between these two cases: 90 years fires, 82 does not.
    EXPECT_EQ(geval([&](quint32 ik) { getuigeVan(ik, geleden(90)); }),
              regel("Aantal jaar sinds getuige", 90));
    EXPECT_EQ(geval([&](quint32 ik) { getuigeVan(ik, geleden(82)); }), QString());
    // 75 years is enough for a child's birth, while the same number since the start of a relation
    // is not.
    EXPECT_EQ(geval([&](quint32 ik) { boom.ouderEnKind(ik, geboren("Kind", geleden(75))); }),
              regel("Aantal jaar sinds geboorte kind", 75));
    EXPECT_EQ(geval([&](quint32 ik) { boom.partners(ik, geboren("Marie", geleden(101), {}, 0)); }),
              regel("Aantal jaar sinds geboorte partner", 101));
    // The parent limit is 130: 131 fires and the next case, with exactly 130, does not.
    EXPECT_EQ(geval([&](quint32 ik) { boom.ouderEnKind(geboren("Vader", geleden(131)), ik); }),
              regel("Aantal jaar sinds geboorte ouder", 131));
    EXPECT_EQ(geval([&](quint32 ik) { boom.ouderEnKind(geboren("Vader", geleden(130)), ik); }), QString());
    // With a death date but no birth date the rules still run.
    EXPECT_EQ(geval([&](quint32 ik) {
                  // Birth and death together end the estimate, as the age test shows; a death date
                  // alone does not, so the father of 140 years still decides.
                  boom.wijzig(ik, [](ClsPersoonRecord &r) { r.overlijdensDatum = geleden(10); });
                  boom.ouderEnKind(geboren("Vader", geleden(140)), ik);
              }),
              regel("Aantal jaar sinds geboorte ouder", 140));
}

TEST_F(OverledenSchattingTest, DeEersteRegelDieVuurtBeslist) {
    const quint32 ik = zonderData();
    // Parent (200), child (90) and relation (120) are each beyond their own limit. The result
    // names the relation, so its rule comes before the other two and the estimate stops there.
    boom.ouderEnKind(geboren("Vader", geleden(200)), ik);
    boom.ouderEnKind(ik, geboren("Kind", geleden(90)));
    relatieSinds(ik, geleden(120));
    EXPECT_EQ(schat(ik), regel("Aantal jaar sinds start relatie", 120));
    // A fact without a year is passed over; the first with one decides, firing or not.
    const quint32 feiten = zonderData();
    // The first fact has no usable year and is skipped. The second, 50 years old, settles the fact
    // rule without firing, so the child of 90 years is reported.
    boom.feit(feiten, 1, [](ClsFeitRecord &f) { f.begindatum = met(geleden(300), E::Na).waarde(); });
    boom.feit(feiten, 1, [](ClsFeitRecord &f) { f.begindatum = geleden(50).waarde(); });
    boom.ouderEnKind(feiten, geboren("Kind", geleden(90)));
    EXPECT_EQ(schat(feiten), regel("Aantal jaar sinds geboorte kind", 90));
}

TEST_F(OverledenSchattingTest, VierGeneratiesNageslacht) {
    const quint32 ik = zonderData();
    quint32 ouder = ik;
    // Builds one line of descent, each new child becoming the parent of the next. Nobody in it has
    // a date, so no rule that counts years can fire first.
    for (int g = 0; g < 4; ++g) {
        const quint32 kind = persoon("Kind");
        boom.ouderEnKind(ouder, kind);
        ouder = kind;
    }
    EXPECT_EQ(schat(ik), "4 of meer generaties nageslacht\r\n(niet gemarkeerd als overleden)\r\n");
    Check::Mark = true;
    // The second estimate can report again because the first, with marking off, stored no flag.
    EXPECT_EQ(schat(ik), "4 of meer generaties nageslacht\r\n(automatisch gemarkeerd als overleden)\r\n");
    EXPECT_TRUE(boom.opgeslagen(ik).heeftVlag(ePersoonVlag::Overleden));
    // The log holds one entry, from the marking call. Its inner line break has become a space,
    // while the break at the end stays.
    EXPECT_EQ(
        controleLog(),
        QStringList{
            "Controle personen: 4 of meer generaties nageslacht (automatisch gemarkeerd als overleden)\r\n"});
}

TEST_F(OverledenSchattingTest, MarkerenSchrijftDeOverledenVlag) {
    const quint32 ik = geboren("Jan", dmj(1, 1, ditJaar - 110));
    EXPECT_EQ(schat(ik), regel("Leeftijd", 110));
    // With marking off the estimate is a pure report: the stored record and the log are both
    // unchanged.
    EXPECT_FALSE(boom.opgeslagen(ik).heeftVlag(ePersoonVlag::Overleden));
    EXPECT_TRUE(controleLog().isEmpty());
    Check::Mark = true;
    EXPECT_EQ(schat(ik), regel("Leeftijd", 110, true));
    const ClsPersoonRecord opgeslagen = boom.opgeslagen(ik);
    EXPECT_TRUE(opgeslagen.heeftVlag(ePersoonVlag::Overleden));
    // Setting the flag rewrites the stored person, and the other data must survive that.
    EXPECT_EQ(opgeslagen.geboorteDatum, dmj(1, 1, ditJaar - 110));
    EXPECT_EQ(controleLog(),
              QStringList{"Controle personen: Leeftijd 110 (automatisch gemarkeerd als overleden)\r\n"});
    EXPECT_EQ(schat(ik), QString()) << "now marked";
}

TEST_F(OverledenSchattingTest, MarkerenSchrijftDeOpgeslagenPersoonNietDeGegevenKopie) {
    Check::Mark = true;
    const quint32 ik = geboren("Jan", dmj(1, 1, ditJaar - 110));
    // A hidden form keeps only the id: marking must not store it over the full record.
    ClsPersoon verborgen;
    // This record has an id and no names or dates. Written back as it is, it would wipe the birth
    // date and first name checked below.
    verborgen.record.id = ik;
    EXPECT_EQ(ClsControlePersonen().meldOverleden(verborgen, "Leeftijd", "110"),
              regel("Leeftijd", 110, true));
    const ClsPersoonRecord opgeslagen = boom.opgeslagen(ik);
    EXPECT_TRUE(opgeslagen.heeftVlag(ePersoonVlag::Overleden));
    EXPECT_EQ(opgeslagen.geboorteDatum, dmj(1, 1, ditJaar - 110));
    EXPECT_EQ(db.voornamen.geefTekst(opgeslagen.voornamen), "Jan");
}

TEST_F(OverledenSchattingTest, DePrivacymodusKomtTerug) {
    const quint32 ik = zonderData();
    boom.ouderEnKind(geboren("Vader", geleden(131)), ik);
    // The mode belongs to the thread. The estimate must still find the father's date under mode 1,
    // and must hand the thread back in that same mode.
    nsKwendel::privacyModusPerThread.zetModus(1);
    EXPECT_EQ(schat(ik), regel("Aantal jaar sinds geboorte ouder", 131));
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 1);
    // The setting outlives this test, so it is put to 2 here; otherwise later tests on the same
    // thread would run in mode 1.
    nsKwendel::privacyModusPerThread.zetModus(2);
}

TEST_F(OverledenSchattingTest, EenJaarNaVandaagTeltNooit) {
    Check::Mark = true;
    const quint32 ik = zonderData();
    // The difference from this year to 2999 is negative. Treated as an unsigned number it would be
    // huge and pass every limit, and with marking on it would also be stored.
    boom.ouderEnKind(ik, geboren("Kind", jaar(2999)));
    EXPECT_EQ(schat(ik), QString());
    EXPECT_EQ(schat(geboren("Jan", dmj(1, 1, 2999))), QString());
    EXPECT_FALSE(boom.opgeslagen(ik).heeftVlag(ePersoonVlag::Overleden));
}

TEST_F(OverledenSchattingTest, LeeftijdsgrensTwintig) {
    Check::AgeLimit = 20;
    const quint32 ik = zonderData();
    // At the limit of 100 both the relation and the child, each 100 years back, would fire. With
    // 20 they must stay silent and let the parent rule decide.
    relatieSinds(ik, geleden(100));
    boom.ouderEnKind(ik, geboren("Kind", geleden(100)));
    // The parent limit moves along with the age limit and stays 30 above it: 20 gives 50, so 51 is
    // the first number that fires.
    boom.ouderEnKind(geboren("Vader", geleden(51)), ik);
    // The relation-start and child-birth limits lie below 0 and are never exceeded.
    EXPECT_EQ(schat(ik), regel("Aantal jaar sinds geboorte ouder", 51));
}

TEST_F(OverledenSchattingTest, InDePersoonscontrole) {
    const quint32 ik = geboren("Jan", dmj(1, 1, ditJaar - 110));
    EXPECT_EQ(controleer(ik), QString());
    // The full check on a person includes the estimate when this switch is on, and puts the
    // finding under that person's heading.
    Check::Age = true;
    EXPECT_EQ(controleer(ik), kop(ik) + regel("Leeftijd", 110));
}
