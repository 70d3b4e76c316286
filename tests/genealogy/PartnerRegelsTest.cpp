// The partner rules of the per-person check: partners' life dates, same sex and the relation dates.
#include "ControleFixture.h"

#include "genealogy/nsControleTeksten.h"

class PartnerRegelsTest : public ControleFixture {
protected:
    PartnerRegelsTest() { Check::DateOrder = Check::Partner = true; }
    // The relation of the person and a new partner with the four dates ondertrouw, relation date,
    // church wedding and divorce.
    quint32 relatie(quint32 ik, quint16 vorm, ClsDatum t, ClsDatum r, ClsDatum k, ClsDatum s,
                    quint8 geslacht = 0) {
        const quint32 partner = persoon("Marie", "Smit", geslacht);
        boom.relatie(ik, partner, [&](ClsRelatieRecord &rel) {
            rel.zetRelatievorm(vorm);
            rel.ondertrouwDatum = t;
            rel.relatieDatum = r;
            rel.kerkelijkDatum = k;
            rel.scheidingDatum = s;
        });
        return partner;
    }
    QString bevindingen(quint32 id) { return controleer(id).mid(kop(id).size()); }
};

// Every relation rule for every form: the message of the form's column, or nothing.
TEST_F(PartnerRegelsTest, RelatieregelsPerVorm) {
    using R = nsControleTeksten::eRelatieDatum;
    const ClsDatum vroeg = jaar(1890), b = jaar(1900), midden = jaar(1910), d = jaar(1950), laat = jaar(1960);
    // For each rule, dates that make only its comparison hold: the later date goes to the first.
    for (std::size_t i = 0; i < nsControleTeksten::relatieRegels.size(); ++i) {
        const nsControleTeksten::RelatieRegel &regel = nsControleTeksten::relatieRegels[i];
        for (quint16 vorm = 0; vorm <= 6; ++vorm) {
            ClsDatum dat[4] = {};
            const auto zet = [&](R w, ClsDatum waarde) {
                if (w != R::B && w != R::D)
                    dat[int(w) - int(R::T)] = waarde;
            };
            // Relation dates that lie before the birth or after the death fire only the rule at hand.
            if (regel.eerste == R::B)
                zet(regel.tweede, vroeg);
            else if (regel.tweede == R::D)
                zet(regel.eerste, laat);
            else {
                zet(regel.eerste, jaar(1920));
                zet(regel.tweede, midden);
            }
            const quint32 ik = persoon("Jan", "Jansen", 1, [&](ClsPersoonRecord &r) {
                r.geboorteDatum = b;
                r.overlijdensDatum = d;
            });
            relatie(ik, vorm, dat[0], dat[1], dat[2], dat[3]);
            const char *tekst = vorm <= 5 ? regel.tekst[vorm] : nullptr;
            EXPECT_EQ(bevindingen(ik), tekst ? QString(tekst) + "\r\n" : QString())
                << "rule " << i + 1 << " form " << vorm;
        }
    }
}

TEST_F(PartnerRegelsTest, KerkelijkHuwelijkVoor1796) {
    const quint32 a = persoon("Jan"), b = persoon("Jan");
    relatie(a, 0, {}, jaar(1790), jaar(1789), {});
    relatie(b, 0, {}, jaar(1820), jaar(1819), {});
    EXPECT_EQ(controleer(a), QString());
    EXPECT_EQ(bevindingen(b), "Datum huwelijk na datum kerkelijk huwelijk\r\n");
}

TEST_F(PartnerRegelsTest, LevensdataVanPartnersMetNummers) {
    const quint32 ik = geboren("Jan", jaar(1900), jaar(1950));
    boom.partners(ik, geboren("Marie", jaar(1920), {}, 0));
    EXPECT_EQ(controleer(ik), QString());
    const quint32 tweede = geboren("Anna", jaar(1951), {}, 0);
    boom.partners(ik, tweede);
    const quint32 derde = geboren("Kees", jaar(1850), jaar(1899), 0);
    boom.partners(ik, derde);
    // The partners in the standard order: by relation start, then as linked.
    const ClsPersoonKoppelingen lijst = db.geefGekoppeldePersonen(ik, 1, 0);
    ASSERT_EQ(lijst.size(), 3u);
    QString verwacht;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const QString n = " " + QString::number(i + 1);
        if (lijst[i].persoon.recordId() == tweede)
            verwacht += "Datum overlijden voor datum geboorte van partner" + n + "\r\n";
        if (lijst[i].persoon.recordId() == derde)
            verwacht += "Datum geboorte na datum overlijden van partner" + n + "\r\n";
    }
    EXPECT_EQ(bevindingen(ik), verwacht);
}

TEST_F(PartnerRegelsTest, PartnerachtervoegselBijMeerPartners) {
    const quint32 ik = geboren("Jan", jaar(1900));
    relatie(ik, 0, {}, jaar(1930), {}, {});
    relatie(ik, 0, {}, jaar(1890), {}, {});
    const ClsPersoonKoppelingen lijst = db.geefGekoppeldePersonen(ik, 1, 0);
    ASSERT_EQ(lijst.size(), 2u);
    const int positie = lijst[0].begindatum == jaar(1890) ? 1 : 2;
    EXPECT_EQ(bevindingen(ik),
              "Datum burgerlijk huwelijk voor datum geboorte (partner " + QString::number(positie) + ")\r\n");
}

TEST_F(PartnerRegelsTest, GeslachtZonderDatumregels) {
    Check::DateOrder = Check::Partner = false;
    Check::Gender = true;
    const quint32 ik = geboren("Jan", jaar(1900));
    relatie(ik, 0, {}, jaar(1890), {}, {}, 1);
    EXPECT_EQ(bevindingen(ik), "Van hetzelfde geslacht als partner\r\n");
    // Two persons of unknown sex are not of the same sex.
    const quint32 onbekend = persoon("X", "Jansen", 2);
    boom.partners(onbekend, persoon("Y", "Jansen", 2));
    EXPECT_EQ(bevindingen(onbekend), "Geslacht niet bekend\r\n");
    // Gender and Partner without DateOrder: the group runs with all its rules.
    Check::Partner = true;
    EXPECT_EQ(bevindingen(ik),
              "Van hetzelfde geslacht als partner\r\nDatum burgerlijk huwelijk voor datum geboorte\r\n");
}

TEST_F(PartnerRegelsTest, GeenRelatieEnOntbrekendeRelatie) {
    const quint32 ik = geboren("Jan", jaar(1900));
    relatie(ik, 4, {}, jaar(1890), {}, {});
    boom.partners(ik, persoon("Anna", "Smit", 0)); // a partner link without a relation record
    EXPECT_EQ(controleer(ik), QString());
    const quint32 samen = geboren("Piet", jaar(1900));
    relatie(samen, 2, {}, {}, jaar(1930), jaar(1920));
    EXPECT_EQ(bevindingen(samen), "Datum samenlevingscontract na datum einde samenleven\r\n");
}
