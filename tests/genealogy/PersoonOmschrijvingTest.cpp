// The one-line description of a person: name, age, life years and the digest of its relations.
#include "ControleFixture.h"

#include "database/PrivacyFixture.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include <QFile>

namespace {

// Checks the one-line text that maakPersoonOmschrijving builds from a person's name, age, life
// years and a digest of relations and children. Small helpers create a person in the test tree,
// add relations, fetch the person again and return the text for comparison with a literal. The
// main test runs a table of worked examples. The others cover the surname-first order, relatives
// hidden by the privacy filter, and words replaced through the translation table, which is shared
// state and has to be emptied afterwards.
void overleden(ClsPersoonRecord &r) {
    r.zetVlag(ePersoonVlag::Overleden, true);
}

// Writes jaarveld straight into the year of an otherwise normal date. The tests pass 16381 and
// 16382, for which the text must not show a year number.
ClsDatum open(int jaarveld, eDatumKwalificatie k = eDatumKwalificatie::Exact) {
    ClsDatum d = dmj(1, 1, 1900);
    d.zetJaar(jaarveld);
    d.zetKwalificatie(k);
    return d;
}

} // namespace

class PersoonOmschrijvingTest : public ControleFixture {
protected:
    quint32 mens(const ClsTestStamboom::Naam &naam, const std::function<void(ClsPersoonRecord &)> &vul) {
        return boom.persoon(naam, vul);
    }
    quint32 jan(const std::function<void(ClsPersoonRecord &)> &vul) { return mens({"Jan", "Vries", "de"}, vul); }
    // Each call makes a new partner, so two calls for one person give two entries in the digest.
    // Leaving out eind stores a default date, and the digest then shows the begin alone, as in
    // r1905.
    quint32 relatie(quint32 a, quint16 vorm, ClsDatum begin, ClsDatum eind = {}) {
        const quint32 b = persoon("Partner");
        return boom.relatie(a, b, [&](ClsRelatieRecord &r) {
            r.zetRelatievorm(vorm);
            r.relatieDatum = begin;
            r.scheidingDatum = eind;
        });
    }
    // Fetches the person anew on each call, so changes made to the tree just before are seen.
    QString tekst(quint32 id, bool achternaamEerst = false) {
        return maakPersoonOmschrijving(db, db.geefPersoon(id), achternaamEerst, false);
    }
};

TEST_F(PersoonOmschrijvingTest, UitgewerkteVoorbeeldenEnRanden) {
    // The persons are made by a function and not in the table itself, so a case builds its family
    // only when the loop reaches it.
    struct Geval {
        const char *naam;
        std::function<quint32()> maak;
        QString verwacht;
    };
    const Geval gevallen[] = {
        {"volledig",
         [&] {
             // The birthday in March 1920 has passed by the death in May, so the age is the full
             // 70. Form 0 gives x and form 3 gives r, the three children close the digest, and a
             // digest ends with a space.
             const quint32 id = jan([](ClsPersoonRecord &r) {
                 overleden(r);
                 r.geboorteDatum = dmj(12, 3, 1850);
                 r.overlijdensDatum = dmj(3, 5, 1920);
             });
             relatie(id, 0, jaar(1875), jaar(1900));
             relatie(id, 3, jaar(1905));
             for (int i = 0; i < 3; ++i)
                 boom.ouderEnKind(id, persoon("Kind"));
             return id;
         },
         "Jan de Vries, 70, 1850-1920 (x1875-1900, r1905, 3k) "},
        {"gedoopt",
         [&] {
             // With only a baptism date, both age and first year get a ~. The years differ by 69,
             // but January 1870 falls before the day in April, so the age is 68.
             return mens({"Maria", "Smit"}, [](ClsPersoonRecord &r) {
                 overleden(r);
                 r.doopDatum = dmj(10, 4, 1801);
                 r.overlijdensDatum = dmj(2, 1, 1870);
             });
         },
         "Maria Smit, ~68, ~1801-1870"},
        {"begraven",
         [&] {
             // A burial stands in for the missing death date and is marked with []. The
             // qualification Voor adds the <, and without a birth or baptism no age can be given.
             return mens({"Pieter", "Jansz"}, [](ClsPersoonRecord &r) {
                 overleden(r);
                 r.begrafenisDatum = met(jaar(1870), eDatumKwalificatie::Voor);
             });
         },
         "Pieter Jansz, ovl. []<1870"},
        {"levenloos", [&] { return mens({"Kees", "Jansen"}, [](ClsPersoonRecord &r) {
                            // A stillborn person gets age 0 and one year, followed by the word
                            // instead of a range.
                            r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
                            r.geboorteDatum = dmj(1, 6, 1880);
                        }); },
         "Kees Jansen, 0, 1880 levenloos"},
        {"levenloos omstreeks, jaar open", [&] { return mens({"Kees", "Jansen"}, [](ClsPersoonRecord &r) {
                                                 r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
                                                 // The year is dropped but its qualification is not,
                                                 // so the ± ends up directly before the word.
                                                 r.doopDatum = open(16381, eDatumKwalificatie::Omstreeks);
                                             }); },
         "Kees Jansen, 0, ±levenloos"},
        {"levenloos zonder datum", [&] { return mens({"Kees", "Jansen"}, [](ClsPersoonRecord &r) {
                                         r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
                                     }); },
         "Kees Jansen, 0, levenloos"},
        {"alleen een naam", [&] { return mens({"Anna", "Bos"}, {}); }, "Anna Bos"},
        {"geen naamdelen", [&] { return mens({}, [](ClsPersoonRecord &r) {
                                 // An empty name still gets its separator, which is why the text
                                 // starts with a comma.
                                 overleden(r);
                                 r.overlijdensDatum = jaar(1900);
                             }); },
         ", ovl. 1900"},
        {"alleen geboortejaar", [&] { return mens({"Anna", "Bos"}, [](ClsPersoonRecord &r) {
                                      overleden(r);
                                      r.geboorteDatum = jaar(1850);
                                  }); },
         "Anna Bos, geb. 1850"},
        {"geboortejaar open of niet gegeven", [&] { return mens({"Anna", "Bos"}, [](ClsPersoonRecord &r) {
                                                    // Neither date yields a year, so the whole life part
                                                    // falls away, including the > or ~ that could have
                                                    // gone with it.
                                                    overleden(r);
                                                    r.geboorteDatum = open(16382, eDatumKwalificatie::Na);
                                                    r.doopDatum = open(16381);
                                                }); },
         "Anna Bos"},
        {"voor Christus", [&] { return mens({"Anna", "Bos"}, [](ClsPersoonRecord &r) {
                                overleden(r);
                                // Years before Christ count as negative: from -50 to -20 is 30
                                // years. The range keeps its own hyphen, which gives two in a row.
                                r.geboorteDatum = vc(jaar(50));
                                r.overlijdensDatum = vc(jaar(20));
                            }); },
         "Anna Bos, 30, -50--20"},
        {"geen relatie en huwelijk zonder begin", [&] {
             const quint32 id = mens({"Anna", "Bos"}, {});
             // Form 4 is shown as a bare ?, and its years 1880 and 1890 are left out.
             relatie(id, 4, jaar(1880), jaar(1890));
             // A missing begin becomes ? when there is an end to show after it.
             relatie(id, 0, {}, jaar(1900));
             return id;
         },
         "Anna Bos (?, x?-1900) "},
        {"einde zonder bruikbaar jaar", [&] {
             const quint32 id = mens({"Anna", "Bos"}, {});
             // An end date that is filled in but has no usable year shows as ?, unlike an end date
             // that was not given.
             relatie(id, 2, jaar(1880), open(16382));
             return id;
         },
         "Anna Bos (s1880-?) "},
        {"alleen kinderen", [&] {
             const quint32 id = mens({"Anna", "Bos"}, {});
             boom.ouderEnKind(id, persoon("Kind"));
             boom.ouderEnKind(id, persoon("Kind"));
             return id;
         },
         "Anna Bos (2k) "},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(tekst(g.maak()), g.verwacht) << g.naam;
}

TEST_F(PersoonOmschrijvingTest, AchternaamEerstEnIdNul) {
    const quint32 id = jan([](ClsPersoonRecord &r) {
        overleden(r);
        r.geboorteDatum = dmj(12, 3, 1850);
        r.overlijdensDatum = dmj(3, 5, 1920);
    });
    // Form 1 gives the letter g, and the qualification Omstreeks puts ± before the year. In
    // surname-first order the prefix "de" moves behind the first name.
    relatie(id, 1, met(jaar(1875), eDatumKwalificatie::Omstreeks));
    EXPECT_EQ(tekst(id, true), "Vries, Jan de, 70, 1850-1920 (g±1875) ");
    // A copy that still has its name and dates; setting the id to 0 is enough to make the text
    // empty.
    ClsPersoon zonderId = db.geefPersoon(id);
    zonderId.record.id = 0;
    EXPECT_EQ(maakPersoonOmschrijving(db, zonderId, true, true), "");
}

TEST_F(PersoonOmschrijvingTest, VerborgenPartnersEnKinderenVallenWeg) {
    PrivacyHulp::ClsPrivacyStandaard instellingen;
    PrivacyHulp::kiesVorm(PrivacyHulp::eVorm::Niets);
    const quint32 id = mens({"Anna", "Bos"}, [](ClsPersoonRecord &r) {
        overleden(r);
        r.geboorteDatum = jaar(1800);
        r.overlijdensDatum = jaar(1850);
    });
    const quint32 jong = persoon("Jong", "Bos", 1, [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(10); });
    // The same young person is both child and partner, so hiding one person must remove both parts
    // of the digest.
    boom.ouderEnKind(id, jong);
    // Kept in a variable, so the relation and the expected text use the same year.
    const ClsDatum kortGeleden = PrivacyHulp::geleden(5);
    boom.relatie(id, jong, [&](ClsRelatieRecord &r) { r.relatieDatum = kortGeleden; });
    EXPECT_EQ(tekst(id), QString("Anna Bos, 50, 1800-1850 (x%1, 1k) ").arg(kortGeleden.jaar()));
    // Set after the first comparison, which needs the relatives visible. With both parts hidden,
    // the brackets and the closing space must go too.
    ClsTijdelijkePrivacyModus filter(0);
    EXPECT_EQ(tekst(id), "Anna Bos, 50, 1800-1850");
}

TEST_F(PersoonOmschrijvingTest, WoordenDoorDeVertaaltabel) {
    QFile f(boom.map.pad("English.ktr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("_LANG(2)\r\n\"geb.\" \"b.\"\r\n\"k\" \"ch\"\r\n\"levenloos\" \"stillborn\"\r\n\"x\" \"m\"\r\n");
    // Closed before loading, so that the buffered text is in the file when the table reads it.
    f.close();
    // The test does not create the second file, and loading must succeed without it.
    ASSERT_TRUE(ClsVertaaltabel::laad(boom.map.pad("English.ktr"), boom.map.pad("ontbreekt.utr")));
    const quint32 id = mens({"Anna", "Bos"}, [](ClsPersoonRecord &r) {
        overleden(r);
        r.geboorteDatum = jaar(1850);
    });
    relatie(id, 0, jaar(1875));
    boom.ouderEnKind(id, persoon("Kind"));
    const quint32 dood = mens({"Kees", "Bos"}, [](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
        r.geboorteDatum = jaar(1880);
    });
    // The words are translated one by one and then joined to the numbers: x with 1875 becomes
    // m1875, and one k becomes 1ch.
    EXPECT_EQ(tekst(id), "Anna Bos, b. 1850 (m1875, 1ch) ");
    EXPECT_EQ(tekst(dood), "Kees Bos, 0, 1880 stillborn");
    // The table is static and outlives the fixture. Left filled, it would give later tests "b."
    // where they expect "geb.".
    ClsVertaaltabel::leeg();
}
