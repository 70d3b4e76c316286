// The pair check and the duplicate search over a sorted person list.
#include "ControleFixture.h"

#include "genealogy/nsDubbelePersonen.h"

#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"

class DubbelePersonenTest : public ControleFixture {
protected:
    // The two header lines and the finding; two equal descriptions carry the internal numbers.
    QString paar(quint32 a, quint32 b) {
        QString x = kop(a), y = kop(b);
        if (x == y) {
            x = x.chopped(2) + " (Intern#: " + QString::number(a) + ")\r\n";
            y = y.chopped(2) + " (Intern#: " + QString::number(b) + ")\r\n";
        }
        return x + y + "Personen mogelijk gelijk.";
    }
};

// A user who brought a tree from another program meets "Moreno / Moreno": two persons the
// description cannot tell apart are named by their internal numbers too.
TEST_F(DubbelePersonenTest, GelijkeOmschrijvingenKrijgenHunInternNummer) {
    const quint32 a = persoon({}, "Moreno"), b = persoon({}, "Moreno");
    EXPECT_EQ(ClsControlePersonen().controleerDubbel(a, b, 0.85),
              QString("Moreno (Intern#: %1)\r\nMoreno (Intern#: %2)\r\nPersonen mogelijk gelijk.").arg(a).arg(b));
    // With years the description tells them apart already.
    const quint32 c = geboren("Jan", jaar(1850)), d = geboren("Jan", jaar(1851));
    ASSERT_NE(kop(c), kop(d));
    EXPECT_EQ(ClsControlePersonen().controleerDubbel(c, d, 0.85), kop(c) + kop(d) + "Personen mogelijk gelijk.");
}

TEST_F(DubbelePersonenTest, GelijkePersonenMogelijkGelijk) {
    const quint32 a = geboren("Jan", jaar(1850)), b = geboren("Jan", jaar(1851)),
                  c = geboren("Piet", jaar(1850));
    ClsControlePersonen controle;
    // Surname, first names, sex and birth year take part; places known for neither do not.
    EXPECT_EQ(controle.controleerDubbel(a, b, 0.85), paar(a, b)); // 3.5 of 4
    EXPECT_EQ(controle.controleerDubbel(a, b, 0.9), QString());
    EXPECT_EQ(controle.controleerDubbel(a, c, 0.8), QString());
    EXPECT_EQ(controle.controleerDubbel(a, c, 0.75), paar(a, c)); // 3 of 4: the test passes on equality
}

TEST_F(DubbelePersonenTest, OntbrekendeEnDezelfdePersoonAlleenInHetLogboek) {
    const quint32 a = geboren("Jan", jaar(1850));
    ClsControlePersonen controle;
    EXPECT_EQ(controle.controleerDubbel(77, 78, 0.5), QString());
    EXPECT_EQ(controle.controleerDubbel(a, 78, 0.5), QString());
    EXPECT_EQ(controle.controleerDubbel(a, a, 0.5), QString());
    EXPECT_EQ(controleLog(),
              (QStringList{"Controle personen: [FOUT] persoon 77 niet gevonden\r\n",
                           "Controle personen: [FOUT] persoon 78 niet gevonden\r\n",
                           "Controle personen: [FOUT] voer bestandscontrole en -reparatie uit!"}));
}

TEST_F(DubbelePersonenTest, UitgeslotenPersoonAlleenMetExcluded) {
    const quint32 a = geboren("Jan", jaar(1850));
    const quint32 b = persoon("Jan", "Jansen", 1, [](ClsPersoonRecord &r) {
        r.geboorteDatum = jaar(1850);
        r.vlaggen |= 1u << 21;
    });
    EXPECT_EQ(ClsControlePersonen().controleerDubbel(a, b, 0.85), QString());
    Check::Excluded = true;
    EXPECT_EQ(ClsControlePersonen().controleerDubbel(a, b, 0.85), paar(a, b));
}

TEST_F(DubbelePersonenTest, VerwantenTellenMeeZolangDeDrempelHaalbaarIs) {
    // Alike in everything they have (surname, first names, sex): 3 of 3.
    const quint32 a = persoon("Jan"), b = persoon("Jan");
    const quint32 partner = persoon("Marie", "Smit", 0);
    boom.partners(a, partner);
    ClsControlePersonen controle;
    // Partners on one side only: 3.15 of 4 (0.7875); parents and children then add nothing.
    EXPECT_EQ(controle.controleerDubbel(a, b, 0.78), paar(a, b));
    EXPECT_EQ(controle.controleerDubbel(a, b, 0.79), QString());

    // Both with a partner alike in all but the sex: the best ratio 2/3 counts.
    const quint32 c = persoon("Jan"), d = persoon("Jan");
    boom.partners(c, persoon("Marie", "Smit", 0));
    boom.partners(d, persoon("Marie", "Smit", 1));
    boom.partners(d, persoon("Anna", "Bos", 0));
    EXPECT_EQ(controle.controleerDubbel(c, d, 0.91), paar(c, d)); // (3 + 2/3) / 4 = 0.9167
    EXPECT_EQ(controle.controleerDubbel(c, d, 0.92), QString());

    // A pair that cannot reach the threshold reads no relatives: children alike would have lifted it.
    const quint32 e = geboren("Jan", jaar(1850)), f = geboren("Jan", jaar(1852));
    const quint32 kind1 = persoon("Kees"), kind2 = persoon("Kees");
    boom.ouderEnKind(e, kind1);
    boom.ouderEnKind(f, kind2);
    // 3 of 4: the children could bring it to 4 of 5 at most.
    EXPECT_EQ(controle.controleerDubbel(e, f, 0.81), QString());
    EXPECT_EQ(controle.controleerDubbel(e, f, 0.79), paar(e, f));
}

TEST_F(DubbelePersonenTest, ZoektochtVergelijktAlleenBurenMetGelijkeAchternaamEnVoorletter) {
    // In the caller's order: the scan for a stops at the first non-candidate.
    const quint32 a = persoon("Anna"), b = persoon("Bart"), c = persoon("Cor");
    const quint32 leeg1 = persoon("Jan", {}), leeg2 = persoon("Jan", {});
    const quint32 x = persoon({}, "Smit"), y = persoon("Piet", "Smit"), z = persoon("Kees", "Smit");
    const quint32 andere = persoon("Piet", "Bos");
    std::vector<std::pair<quint32, quint32>> gevraagd;
    ClsControlePersonen controle;
    qint32 stappen = 0;
    // Threshold 0 reports every pair that is compared.
    const auto gevonden = nsDubbelePersonen::zoek(controle, db, {a, b, c, leeg1, leeg2, x, y, z, andere}, 0.0,
                                                  {}, [&] { ++stappen; });
    for (const ClsControleMelding &m : gevonden)
        gevraagd.emplace_back(m.persoon1, m.persoon2);
    EXPECT_EQ(stappen, 9);
    // No a-b (initials differ), so no a-c either; no pair begins with an empty surname; x without first
    // names pairs with y and z, then meets a different surname.
    EXPECT_EQ(gevraagd, (std::vector<std::pair<quint32, quint32>>{{x, y}, {x, z}}));
    ASSERT_EQ(gevonden.size(), 2u);
    EXPECT_EQ(gevonden[0], (ClsControleMelding{x, y, 0, paar(x, y)}));
    EXPECT_EQ(log.regels().back(),
              "Controle persoon [" + QString::number(x) + "] en [" + QString::number(z) + "]: " + paar(x, z));
}

TEST_F(DubbelePersonenTest, ZoektochtStoptOpVerzoek) {
    const quint32 a = persoon("Jan"), b = persoon("Jan"), c = persoon("Jan");
    ClsControlePersonen controle;
    qint32 gevraagd = 0;
    const auto gevonden =
        nsDubbelePersonen::zoek(controle, db, {a, b, c}, 0.0, [&] { return ++gevraagd < 2; });
    // Only the first position ran: a with b and a with c.
    EXPECT_EQ(gevonden.size(), 2u);
    EXPECT_EQ(gevraagd, 2);
}

// The search reads every person and relative once, ahead; each pair it compares must come out as
// the pair check alone gives it: names, call names standing in, places with their substitutes, years,
// partners, parents and children, an excluded person, and relatives the privacy filter masks.
TEST_F(DubbelePersonenTest, ZoektochtGeeftPerPaarWatDePaarcontroleGeeft) {
    namespace P = nsInstellingen::PreferencesPrivacy;
    const quint32 ede = ClsTestStamboom::tekst(db.plaatsen, "Ede"), epe = ClsTestStamboom::tekst(db.plaatsen, "Epe");
    std::vector<quint32> ids;
    for (int i = 0; i < 48; ++i) {
        const QString voornaam = QStringList{"Jan", "Johan", "", "Piet"}[i % 4];
        const quint32 id = boom.persoon({voornaam, i % 5 == 0 ? "Smit" : "Jansen", {}, i % 3 ? "" : "Hans"},
                                        [&](ClsPersoonRecord &r) {
                                            r.geslacht = quint8(i % 3 == 1);
                                            r.geboorteDatum = jaar(1850 + i % 4);
                                            r.doopPlaats = i % 2 ? ede : 0;
                                            r.overlijdensPlaats = i % 7 == 0 ? epe : 0;
                                            if (i == 9)
                                                r.vlaggen |= 1u << 21;
                                            if (i % 6 == 0)
                                                r.overlijdensDatum = jaar(1900 + i % 3);
                                        });
        ids.push_back(id);
    }
    // Relatives: partners and parents for some, a child for each, half of the children private and
    // so masked by the filter.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i % 3 == 0) {
            boom.partners(ids[i], persoon("Marie", i % 2 ? "Smit" : "Bos", 0));
            boom.ouderEnKind(persoon("Kees", "Jansen", 1, [&](ClsPersoonRecord &r) { r.geboorteDatum = jaar(1820); }),
                             ids[i]);
        }
        boom.ouderEnKind(ids[i], persoon("Anna", "Jansen", 0, [&](ClsPersoonRecord &r) {
                             r.geboorteDatum = jaar(1880);
                             r.zetVlag(ePersoonVlag::Prive, i % 2 == 0);
                         }));
    }
    // In the order of the search: runs of one surname, the first names as they come.
    const auto achternaam = [&](quint32 id) { return db.achternamen.geefTekst(db.geefPersoon(id).record.achternaam); };
    std::stable_sort(ids.begin(), ids.end(), [&](quint32 a, quint32 b) { return achternaam(a) < achternaam(b); });
    const bool actief = P::Active, niets = P::PublishNothing, naam = P::PublishName, tekst = P::PublishText;
    P::Active = true;
    P::PublishNothing = P::PublishName = false;
    P::PublishText = true;
    nsKwendel::privacyModusPerThread.zetModus(0);
    for (const double drempel : {0.0, 0.7, 0.85, 0.95}) {
        SCOPED_TRACE(drempel);
        ClsControlePersonen controle;
        std::vector<ClsControleMelding> verwacht;
        const auto tekstVan = [&](ClsBestandMetTekstrecords &t, quint32 id) { return id ? t.geefTekst(id) : QString(); };
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const ClsPersoonRecord a = db.geefPersoon(ids[i]).record;
            for (std::size_t j = i + 1; j < ids.size(); ++j) {
                const ClsPersoonRecord b = db.geefPersoon(ids[j]).record;
                const QString na = tekstVan(db.achternamen, a.achternaam), va = tekstVan(db.voornamen, a.voornamen),
                              vb = tekstVan(db.voornamen, b.voornamen);
                if (na.isEmpty() || na != tekstVan(db.achternamen, b.achternaam) ||
                    (!va.isEmpty() && !vb.isEmpty() && va[0] != vb[0]))
                    break;
                if (const QString t = controle.controleerDubbel(ids[i], ids[j], drempel); !t.isEmpty())
                    verwacht.push_back({ids[i], ids[j], 0, t});
            }
        }
        EXPECT_EQ(nsDubbelePersonen::zoek(controle, db, ids, drempel), verwacht);
        if (drempel == 0.85)
            EXPECT_GT(verwacht.size(), 3u);
    }
    nsKwendel::privacyModusPerThread.zetModus(2);
    P::Active = actief;
    P::PublishNothing = niets;
    P::PublishName = naam;
    P::PublishText = tekst;
}

// A walk of many blocks of positions, weighed on several threads: runs of one surname that cross the
// blocks' bounds, one person listed twice, and pairs whose relatives decide; the findings and the
// log come out in the walk's order, as the pair check gives them one by one.
TEST_F(DubbelePersonenTest, ZoektochtOverVeleBlokkenInDeVolgordeVanDeWandeling) {
    std::vector<quint32> ids;
    for (int i = 0; i < 2400; ++i) {
        const QString achternaam = "Naam" + QString::number(i / 90);
        const quint32 id = persoon(QStringList{"Jan", "Jaap", "Joost"}[i % 3], achternaam, quint8(i % 2),
                                   [&](ClsPersoonRecord &r) { r.geboorteDatum = jaar(1800 + i % 7); });
        if (i % 5 == 0)
            boom.ouderEnKind(id, persoon("Kind", achternaam, 0));
        ids.push_back(id);
    }
    ids.insert(ids.begin() + 1000, ids[999]); // listed twice: the pair check logs it
    ClsControlePersonen controle;
    std::vector<ClsControleMelding> verwacht;
    QStringList verwachtLog;
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            if (db.geefPersoon(ids[i]).record.achternaam != db.geefPersoon(ids[j]).record.achternaam)
                break; // every first name begins with J: the runs are those of the surnames
            if (ids[i] == ids[j])
                verwachtLog << "Controle personen: [FOUT] voer bestandscontrole en -reparatie uit!";
            else if (const QString t = controle.controleerDubbel(ids[i], ids[j], 0.85); !t.isEmpty()) {
                verwacht.push_back({ids[i], ids[j], 0, t});
                verwachtLog << "Controle persoon [" + QString::number(ids[i]) + "] en [" + QString::number(ids[j]) +
                                   "]: " + t;
            }
        }
    log.wis();
    EXPECT_EQ(nsDubbelePersonen::zoek(controle, db, ids, 0.85), verwacht);
    EXPECT_EQ(controleLog(), verwachtLog);
    EXPECT_GT(verwacht.size(), 100u);
}
