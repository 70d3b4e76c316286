// The check and repair, then the clean-up, on a small tree with one kind of damage each: what was
// intact stays with its data, what the damage left is mended, and a person added afterwards is
// stored whole. And a tree that lacks a member is refused by all three runs.
#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ClsThreadBestandreparatie.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsTestStamboom.h"
#include "support/Logbestand.h"

#include <QFile>
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

template <typename Thread> void draai(Thread &thread) {
    alleenLezenModus = true;
    thread.Start();
    thread.WaitFor();
    alleenLezenModus = false;
    toegestaneThreadId = 0;
}

// Four persons with births and deaths: a couple with a marriage and their child, and a man whose
// relation names only him.
struct Boom {
    ClsTestStamboom t;
    quint32 a = 0, b = 0, c = 0, d = 0, paar = 0, eenzijdig = 0;
    qsizetype koppelingen = 0;

    Boom() {
        a = t.persoon(QStringLiteral("Anna"), QStringLiteral("Smit"));
        b = t.persoon(QStringLiteral("Bert"), QStringLiteral("Bos"));
        c = t.persoon(QStringLiteral("Cor"), QStringLiteral("Bos"));
        d = t.persoon(QStringLiteral("Dirk"), QStringLiteral("Maas"));
        const quint32 delft = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Delft"));
        for (quint32 id : {a, b, c, d}) {
            t.geboorte(id, [&](ClsGeboorteRecord &r) { r.gewicht = 3200; });
            t.overlijden(id);
        }
        paar = t.relatie(a, b, [&](ClsRelatieRecord &r) {
            r.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1900);
            r.relatiePlaats = delft;
        });
        t.ouderEnKind(a, c);
        t.ouderEnKind(b, c);
        // One partner, the other 0, as the import keeps a family with one parent: no partner link.
        ClsRelatieRecord r(t.db.nieuwRelatieId());
        r.persoon1 = d;
        r.relatieDatum = ClsDatum::vanDagMaandJaar(12, 1, 1497);
        r.relatiePlaats = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Ferrara"));
        ClsRelatieIndexRecord ingang(r.relatieId);
        ingang.persoon1 = d;
        ingang.recordnummer = t.db.relaties.aantalRecords();
        EXPECT_TRUE(t.db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true));
        EXPECT_GE(t.db.relatieIndex.voegToe(ingang), 0);
        eenzijdig = r.relatieId;
        // A person and a group joined both ways, twice (in join order).
        for (quint32 p : {a, b}) {
            ClsGroepJoinRecord j;
            j.id1 = p;
            j.soort1 = 1;
            j.id2 = 7;
            j.soort2 = 6;
            ClsGroepJoinRecord terug = j;
            terug.draaiOm();
            EXPECT_GE(t.db.groepkoppelingen.voegToe(j), 0);
            EXPECT_GE(t.db.groepkoppelingen.voegToe(terug), 0);
        }
        koppelingen = t.db.koppelingen.aantal();
    }

    QString voornaam(quint32 id) { return t.db.voornamen.geefTekst(t.db.geefPersoon(id).record.voornamen); }
    QString huwelijk(quint32 relatieId) {
        ClsRelatieRecord r;
        if (t.db.zoekRelatiePositie(relatieId) < 0)
            return QStringLiteral("weg");
        t.db.leesRelatie(relatieId, r, false);
        return QString::number(r.persoon1) + u'+' + QString::number(r.persoon2) + u' ' +
               QString::number(r.relatieDatum.waarde()) + u' ' + t.db.plaatsen.geefTekst(r.relatiePlaats);
    }
    // The birth and death entries of the person name live records of that person.
    bool heeftEigenGeboorteEnOverlijden(quint32 id) {
        const qint32 g = t.db.geboorteIndex.zoekPositie(ClsIndexRecord(id, 0));
        const qint32 o = t.db.overlijdenIndex.zoekPositie(ClsIndexRecord(id, 0));
        if (g < 0 || o < 0)
            return false;
        ClsGeboorteRecord geboorte;
        ClsOverlijdenRecord overlijden;
        return t.db.geboortes.leesRecord(geboorte, t.db.geboorteIndex.geefRecord(quint32(g))->recordnummer) ==
                   eLeesresultaat::Gelezen &&
               geboorte.persoonId == id && (id > d || geboorte.gewicht == 3200) &&
               t.db.overlijdens.leesRecord(overlijden, t.db.overlijdenIndex.geefRecord(quint32(o))->recordnummer) ==
                   eLeesresultaat::Gelezen &&
               overlijden.persoonId == id;
    }
};

struct Schade {
    const char *naam;
    std::function<void(Boom &)> maak;
    // What the damage left and the run must have mended (may be empty).
    std::function<void(Boom &)> hersteld;
};

} // namespace

class BeschadigdeBoom : public ::testing::Test {
protected:
    BeschadigdeBoom() { TFrmLog::OpenLog(logmap.pad("/onderhoud.log")); }
    ~BeschadigdeBoom() override {
        TFrmLog::SluitLog();
        alleenLezenModus = false;
        toegestaneThreadId = 0;
    }
    // A run on its thread writes its lines to the log file only; a new tree moves the log elsewhere,
    // so each case opens it again and keeps what it held.
    void openLog() { TFrmLog::OpenLog(logmap.pad("/onderhoud.log")); }
    void bewaarLog() { m_log += nsLogbestand::inhoud(logmap.pad("/onderhoud.log")); }
    const QString &log() const { return m_log; }
    TijdelijkeMap logmap;
    QString m_log;
};

TEST_F(BeschadigdeBoom, ReparatieEnOpschonenHoudenWatGaafWas) {
    const Schade gevallen[] = {
        {"geen schade", [](Boom &) {}, {}},
        // The records of a gone person whose id the next new person gets.
        {"verweesde geboorte en overlijden",
         [](Boom &b) {
             const quint32 weg = b.t.db.personenlijst.hoogsteId() + 1;
             b.t.geboorte(weg);
             b.t.overlijden(weg);
         },
         [](Boom &b) {
             const quint32 weg = b.t.db.personenlijst.hoogsteId() + 1;
             EXPECT_LT(b.t.db.geboorteIndex.zoekPositie(ClsIndexRecord(weg, 0)), 0);
             EXPECT_LT(b.t.db.overlijdenIndex.zoekPositie(ClsIndexRecord(weg, 0)), 0);
         }},
        {"relatie-index leeg",
         [](Boom &b) { b.t.db.relatieIndex.wijzigRecords([](auto &records) { records.clear(); }); }, {}},
        {"relatie-index met ingang voorbij het einde",
         [](Boom &b) {
             ClsRelatieIndexRecord ingang(9000);
             ingang.recordnummer = 99;
             ASSERT_GE(b.t.db.relatieIndex.voegToe(ingang), 0);
         },
         [](Boom &b) { EXPECT_LT(b.t.db.zoekRelatiePositie(9000), 0); }},
        {"relatie-index met verwisselde slots",
         [](Boom &b) {
             b.t.db.relatieIndex.wijzigRecords(
                 [](auto &records) { std::swap(records[0].recordnummer, records[1].recordnummer); });
         },
         {}},
        {"groepkoppelingen ongesorteerd",
         [](Boom &b) {
             b.t.db.groepkoppelingen.wijzigRecords([](auto &records) { std::reverse(records.begin(), records.end()); });
         },
         [](Boom &b) {
             std::vector<ClsGroepJoinRecord> leden;
             EXPECT_TRUE(b.t.db.groepkoppelingen.zoekJoinrecords(7, 6, leden));
             EXPECT_EQ(leden.size(), 2u);
         }},
        {"voornaam zonder tekst",
         [](Boom &b) { b.t.wijzig(b.c, [](ClsPersoonRecord &r) { r.voornamen = 9999; }); },
         [](Boom &b) {
             EXPECT_EQ(b.t.db.geefPersoon(b.c).record.voornamen, 0u);
             EXPECT_EQ(b.t.opgeslagen(b.c).voornamen, 0u);
             // A new text never shows as that person's name.
             ClsTestStamboom::tekst(b.t.db.voornamen, QStringLiteral("Nieuw"));
             EXPECT_EQ(b.voornaam(b.c), QString());
         }},
    };
    for (const Schade &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Boom b;
        openLog();
        g.maak(b);
        {
            ClsThreadBestandreparatie reparatie(b.t.db, nullptr);
            draai(reparatie);
            ASSERT_FALSE(reparatie.fout) << reparatie.foutmelding.toStdString();
        }
        bewaarLog();
        if (g.hersteld)
            g.hersteld(b);
        {
            ClsThreadBestandherstel opschonen(b.t.db, false, nullptr);
            draai(opschonen);
            ASSERT_FALSE(opschonen.fout) << opschonen.foutmelding.toStdString();
        }
        // Everything that was intact is still there with its data.
        EXPECT_EQ(b.voornaam(b.a), QStringLiteral("Anna"));
        EXPECT_EQ(b.voornaam(b.d), QStringLiteral("Dirk"));
        if (std::string_view(g.naam) != "voornaam zonder tekst") {
            EXPECT_EQ(b.voornaam(b.c), QStringLiteral("Cor"));
        }
        EXPECT_EQ(b.huwelijk(b.paar), QStringLiteral("%1+%2 %3 Delft")
                                          .arg(b.a)
                                          .arg(b.b)
                                          .arg(ClsDatum::vanDagMaandJaar(1, 5, 1900).waarde()));
        EXPECT_EQ(b.huwelijk(b.eenzijdig),
                  QStringLiteral("%1+0 %2 Ferrara").arg(b.d).arg(ClsDatum::vanDagMaandJaar(12, 1, 1497).waarde()));
        EXPECT_EQ(b.t.db.relatieIndex.aantal(), 2u);
        EXPECT_EQ(qsizetype(b.t.db.koppelingen.aantal()), b.koppelingen);
        for (quint32 id : {b.a, b.b, b.c, b.d})
            EXPECT_TRUE(b.heeftEigenGeboorteEnOverlijden(id)) << id;
        // A person added afterwards is stored whole.
        ClsPersoon nieuw;
        const quint32 id = b.t.db.voegPersoonToe(nieuw);
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(b.heeftEigenGeboorteEnOverlijden(id));
        // Saved, the tree opens again without a word and holds the same.
        ASSERT_TRUE(b.t.db.bewaar());
        const QString kopie = logmap.pad(QStringLiteral("/terug.kwst"));
        QFile::remove(kopie);
        ASSERT_TRUE(QFile::copy(b.t.db.stamboompad, kopie));
        ClsGescripteVraagDialoog dialoog;
        ClsDatabase terug(kopie, directeModus);
        ASSERT_TRUE(terug.openStamboom(false));
        EXPECT_TRUE(dialoog.getoond().isEmpty());
        EXPECT_EQ(terug.personenlijst.aantal(), 5u);
        EXPECT_EQ(terug.relatieIndex.aantal(), 2u);
        EXPECT_GE(terug.zoekRelatiePositie(b.eenzijdig), 0);
        EXPECT_GE(terug.zoekRelatiePositie(b.paar), 0);
        terug.sluit();
    }
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie relatie: index opnieuw opgebouwd")));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie groepkoppeling: index opnieuw gesorteerd")));
    EXPECT_TRUE(log().contains(QStringLiteral(
        "Bestandsreparatie teksten: Voornaam: 1 records verwezen naar ontbrekende teksten; verwijzingen gewist")));
}

TEST_F(BeschadigdeBoom, EenNieuwePersoonKrijgtGeenIdDatEenIngangNogNoemt) {
    // Without a repair: the entries of a gone person stay, and the new person passes above them.
    Boom b;
    const quint32 weg = b.t.db.personenlijst.hoogsteId() + 1;
    b.t.geboorte(weg, [](ClsGeboorteRecord &r) { r.gewicht = 4100; });
    b.t.overlijden(weg);
    {
        ClsThreadBestandherstel opschonen(b.t.db, false, nullptr);
        draai(opschonen);
        ASSERT_FALSE(opschonen.fout) << opschonen.foutmelding.toStdString();
    }
    const quint32 id = b.t.db.voegPersoonToe(ClsPersoon());
    EXPECT_EQ(id, weg + 1);
    EXPECT_TRUE(b.heeftEigenGeboorteEnOverlijden(id));
    ClsGeboorteRecord geboorte;
    b.t.db.geboortes.leesRecord(geboorte,
                                b.t.db.geboorteIndex.geefRecord(quint32(b.t.db.geboorteIndex.zoekPositie(ClsIndexRecord(id, 0))))->recordnummer);
    EXPECT_EQ(geboorte.gewicht, 0);
}

TEST_F(BeschadigdeBoom, OntbrekendOfLeegDeelbestandWordtGeweigerd) {
    const struct {
        const char *achtervoegsel;
        bool leeg;
    } gevallen[] = {{"_sp", true}, {"_sp", false}, {"_sh", false}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.achtervoegsel) + (g.leeg ? " leeg" : " weg"));
        Boom b;
        const QString pad = b.t.db.basispad + QString::fromLatin1(g.achtervoegsel) + QStringLiteral(".kwl");
        ASSERT_TRUE(QFile::exists(pad));
        if (g.leeg)
            ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, QByteArray()));
        else
            ASSERT_TRUE(QFile::remove(pad));
        b.t.db.bepaalOntbrekendeDeelbestanden();
        const QString naam = b.t.db.stamboomnaam + QString::fromLatin1(g.achtervoegsel) + QStringLiteral(".kwl");
        ASSERT_EQ(b.t.db.ontbrekendeDeelbestanden(), QStringList{naam});
        EXPECT_TRUE(b.t.db.ontbrekendeDeelbestandenTekst().contains(naam));
        const quint32 relaties = b.t.db.relaties.aantalVerwijderdeRecords();
        const auto weigert = [&](ClsOnderhoudsthread &thread) {
            draai(thread);
            EXPECT_TRUE(thread.fout);
            EXPECT_TRUE(thread.foutmelding.contains(QStringLiteral("de stamboom is onvolledig"))) <<
                thread.foutmelding.toStdString();
            EXPECT_TRUE(thread.foutmelding.contains(naam));
            EXPECT_FALSE(thread.foutmelding.contains(QStringLiteral("fileheader")));
        };
        ClsThreadBestandreparatie reparatie(b.t.db, nullptr);
        weigert(reparatie);
        ClsThreadBestandherstel advies(b.t.db, true, nullptr);
        weigert(advies);
        ClsThreadBestandherstel opschonen(b.t.db, false, nullptr);
        weigert(opschonen);
        // Nothing that names the missing records went.
        EXPECT_EQ(qsizetype(b.t.db.koppelingen.aantal()), b.koppelingen);
        EXPECT_EQ(b.t.db.relaties.aantalVerwijderdeRecords(), relaties);
    }
}
