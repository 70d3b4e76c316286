// The whole-tree check run: log lines, findings, the marking question, the stop and the restored order.
#include "ControleFixture.h"

#include "genealogy/ClsControleRun.h"
#include "genealogy/nsDubbelePersonen.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"
#include "settings/nsLijstkolommen.h"

namespace PersonsList = nsProgrammaSettings::PersonsList;
using eEinde = ClsControleRun::eEinde;

namespace {
// A window that stops the run at the n-th message pass and records the progress it is shown.
class StopVenster : public IControleRunVenster {
public:
    explicit StopVenster(ClsControleRun *&run, int stopBij = -1) : m_run(run), m_stopBij(stopBij) {}
    void zetMaximum(qint64 m) override { maximum = m; }
    void zetPositie(qint64 p) override {
        EXPECT_LE(p, maximum);
        positie = p;
    }
    void verwerkBerichten() override {
        if (++passen == m_stopBij)
            m_run->stop();
    }
    qint64 maximum = 0, positie = 0;
    int passen = 0;

private:
    ClsControleRun *&m_run;
    int m_stopBij;
};
} // namespace

class ControleRunTest : public ControleFixture {
protected:
    eEinde draai(int stopBij = -1) {
        ClsControleRun *wijzer = nullptr;
        StopVenster venster(wijzer, stopBij);
        ClsControleRun run(db, &venster);
        wijzer = &run;
        const eEinde einde = run.voerUit();
        meldingen = run.meldingen;
        return einde;
    }
    QStringList runLog() const {
        return log.regels().filter(QRegularExpression("^(Controle|CONTROLEER)"));
    }
    // A person whose sex is unknown: the sex check finds it.
    quint32 onbekendGeslacht(const QString &naam) { return persoon(naam, "Jansen", 2); }

    ClsGescripteVraagDialoog dialoog;
    std::vector<ClsControleMelding> meldingen;
};

TEST_F(ControleRunTest, EenLegeStamboomGeeftGeenResultaat) {
    EXPECT_EQ(draai(), eEinde::GeenResultaat);
    EXPECT_EQ(runLog(), QStringList({"CONTROLEER ALLE PERSONEN: START",
                                     "Controle personen: geen fouten of waarschuwingen"}));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Er is geen resultaat gevonden.");
}

TEST_F(ControleRunTest, DePersoonspasMeldtElkePersoonMetBevindingen) {
    Check::Gender = true;
    const quint32 a = onbekendGeslacht("Piet");
    persoon("Klaas");
    const quint32 c = onbekendGeslacht("Jan");
    EXPECT_EQ(draai(), eEinde::Resultaat);
    const QString tekstA = controleer(a), tekstC = controleer(c);
    ASSERT_FALSE(tekstA.isEmpty());
    EXPECT_EQ(meldingen, (std::vector<ClsControleMelding>{{a, 0, 0, tekstA}, {c, 0, 0, tekstC}}));
    EXPECT_EQ(runLog(), QStringList({"CONTROLEER ALLE PERSONEN: START", "Controle persoon [" +
                                         QString::number(a) + "]: " + tekstA,
                                     "Controle persoon [" + QString::number(c) + "]: " + tekstC,
                                     "CONTROLEER ALLE PERSONEN: EINDE"}));
}

TEST_F(ControleRunTest, DeMarkeringsvraagAlleenBijEenLeeftijdsgrensOnderHonderd) {
    Check::Mark = true;
    Check::AgeLimit = 90;
    dialoog.voegAntwoordToe(7);
    draai();
    ASSERT_GE(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Hierdoor worden alle personen van 90 jaar en ouder automatisch "
                                          "gemarkeerd als overleden. Wilt u dit?");
    EXPECT_EQ(dialoog.getoond()[0].nummer, 9);
    EXPECT_EQ(dialoog.getoond()[0].onthoudModus, 6);
    EXPECT_FALSE(Check::Mark);

    Check::Mark = true;
    Check::AgeLimit = 100;
    draai();
    ASSERT_EQ(dialoog.getoond().size(), 3); // the question, then each run's notice
    EXPECT_EQ(dialoog.getoond()[2].soort, 1);
    EXPECT_TRUE(Check::Mark);
}

TEST_F(ControleRunTest, DeIngesteldeVolgordeKeertNaElkeRunTerug) {
    persoon("Piet", "Zeeman");
    persoon("Anna", "Bakker");
    persoon("Jan", "Mulder");
    PersonsList::ColumnSort.fill(0);
    PersonsList::ColumnSort[0] = 17;
    PersonsList::ColumnSort[20] = 99;
    db.sorteerPersonenlijst();
    const auto volgorde = [&] {
        std::vector<quint32> ids;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            ids.push_back(db.personenlijst[i]->recordId());
        return ids;
    };
    const std::vector<quint32> voor = volgorde();
    const auto kolommen = PersonsList::ColumnSort;
    for (auto [dubbel, database] : {std::pair{true, false}, {false, true}, {true, true}}) {
        Check::Double = dubbel;
        Check::Database = database;
        draai();
        EXPECT_EQ(PersonsList::ColumnSort, kolommen);
        EXPECT_EQ(volgorde(), voor);
    }
}

// The duplicate pass works out its order on the side: the same pairs, in the same order, as a search
// over the person list sorted by surname, first names, birth date and birth place, while the list
// itself keeps the configured order.
TEST_F(ControleRunTest, DeDubbelpasZoektInDeVolgordeVanNaamEnGeboorte) {
    const auto geboren = [&](const QString &voornamen, const QString &achternaam, int geboortejaar) {
        return persoon(voornamen, achternaam, 1, [&](ClsPersoonRecord &r) { r.geboorteDatum = jaar(geboortejaar); });
    };
    for (const char *naam : {"Zeeman", "zeeman", "Bakker", "Ébert", "Ebert", "", "Zeeman", "Bakker", "Ebert"})
        for (const char *voornaam : {"Jan", "jan", "Anna", ""})
            geboren(QString::fromUtf8(voornaam), QString::fromUtf8(naam), 1850 + int(qstrlen(naam)));
    PersonsList::ColumnSort.fill(0);
    PersonsList::ColumnSort[0] = 16; // the internal number: the pairs lie apart
    db.sorteerPersonenlijst();
    const auto lijst = [&] {
        std::vector<quint32> ids;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            ids.push_back(db.personenlijst[i]->recordId());
        return ids;
    };
    const std::vector<quint32> ingesteld = lijst();
    // What the search finds over the list as sorted for it.
    const auto kolommen = PersonsList::ColumnSort;
    PersonsList::ColumnSort.fill(0);
    for (int i = 0; i < 4; ++i)
        PersonsList::ColumnSort[size_t(i)] = std::array{2, 3, 5, 6}[size_t(i)];
    db.sorteerPersonenlijst();
    Check::MinimalSimilarity = 0; // every pair compared is reported
    ClsControlePersonen controle;
    const std::vector<ClsControleMelding> verwacht = nsDubbelePersonen::zoek(controle, db, lijst(), 0.0, {}, {});
    PersonsList::ColumnSort = kolommen;
    db.sorteerPersonenlijst();
    ASSERT_GT(verwacht.size(), 10u);

    Check::Double = true;
    EXPECT_EQ(draai(), eEinde::Resultaat);
    EXPECT_EQ(meldingen, verwacht);
    EXPECT_EQ(lijst(), ingesteld);
    EXPECT_EQ(PersonsList::ColumnSort, kolommen);
}

TEST_F(ControleRunTest, EenStopInDePersoonspasEindigtAltijdOnderbroken) {
    Check::Gender = true;
    const quint32 a = onbekendGeslacht("Piet");
    onbekendGeslacht("Jan");
    for (bool database : {false, true}) {
        SCOPED_TRACE(database);
        Check::Database = database;
        Check::Double = true;
        log.wis();
        EXPECT_EQ(draai(1), eEinde::Onderbroken);
        // The first person is always examined; the later passes skip all their steps.
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].persoon1, a);
        const QStringList regels = runLog();
        ASSERT_GE(regels.size(), 2);
        EXPECT_EQ(regels.mid(regels.size() - 2),
                  QStringList({"Controle personen: onderbroken door gebruiker", "CONTROLEER ALLE PERSONEN: EINDE"}));
    }
}

// On a tree of some hundreds of persons the checks run on a few threads: the findings and the log
// lines come as one thread checking one person after the other gives them (marking on keeps the
// pass on one thread), withheld persons and all, under the privacy mode of the run's own thread.
TEST_F(ControleRunTest, DePersoonspasOpDradenMeldtAlsEenPersoonNaDeAndere) {
    namespace P = nsInstellingen::PreferencesPrivacy;
    Check::Gender = Check::DateOrder = Check::Parent = Check::Child = true;
    std::vector<quint32> ids;
    for (int i = 0; i < 700; ++i) {
        ids.push_back(persoon("Piet" + QString::number(i), "Jansen", i % 7 == 0 ? 2 : 1, [&](ClsPersoonRecord &r) {
            r.geboorteDatum = jaar(1800 + i % 50);
            r.zetVlag(ePersoonVlag::Prive, i % 11 == 0);
        }));
        if (i % 5 == 4)
            boom.ouderEnKind(ids[std::size_t(i)], ids[std::size_t(i - 1)]);
    }
    const bool actief = P::Active;
    P::Active = true;
    for (const qint32 modus : {0, 2}) {
        SCOPED_TRACE(modus);
        nsKwendel::privacyModusPerThread.zetModus(modus);
        std::vector<std::vector<ClsControleMelding>> gevonden;
        std::vector<QStringList> regels;
        for (const bool markeren : {true, false}) {
            Check::Mark = markeren;
            log.wis();
            EXPECT_EQ(draai(), eEinde::Resultaat);
            gevonden.push_back(meldingen);
            regels.push_back(runLog());
        }
        EXPECT_GT(gevonden[1].size(), 100u);
        EXPECT_EQ(gevonden[1], gevonden[0]);
        EXPECT_EQ(regels[1], regels[0]);
        // Withheld persons are not found under the filter only.
        EXPECT_EQ(regels[1].filter(" niet gevonden").size(), modus == 0 ? 64 : 0);
    }
    nsKwendel::privacyModusPerThread.zetModus(0);
    P::Active = actief;
}

// While marking is on, a person's marking line stands right before the person's finding, as the
// check writes them.
TEST_F(ControleRunTest, BijMarkerenStaatDeMarkeringVlakVoorDeBevindingVanDePersoon) {
    Check::Age = true;
    Check::Mark = true;
    const int ditJaar = ClsDatum::vandaag().jaarAlsGetal();
    geboren("Jan", dmj(1, 1, ditJaar - 110));
    geboren("Piet", dmj(1, 1, ditJaar - 120));
    EXPECT_EQ(draai(), eEinde::Resultaat);
    const QStringList regels = runLog();
    ASSERT_EQ(regels.size(), 6) << regels.join("|").toStdString();
    for (const int k : {2, 4}) {
        EXPECT_TRUE(regels[k - 1].startsWith("Controle personen: Leeftijd 1")) << regels[k - 1].toStdString();
        EXPECT_TRUE(regels[k].startsWith("Controle persoon [")) << regels[k].toStdString();
    }
}

// On a large tree the duplicate and pedigree-loop passes take seconds: they let messages through at
// every step as the person pass does, so the stop button reaches them.
TEST_F(ControleRunTest, EenStopKomtOokInDeDubbelEnDeLuspasAan) {
    persoon("Piet", "Zeeman");
    persoon("Anna", "Zeeman");
    persoon("Jan", "Mulder");
    for (auto [dubbel, lus] : {std::pair{true, false}, {false, true}}) {
        SCOPED_TRACE(dubbel);
        Check::Double = dubbel;
        Check::Loop = lus;
        ClsControleRun *wijzer = nullptr;
        StopVenster venster(wijzer, 4); // the first message pass after the three of the person pass
        ClsControleRun run(db, &venster);
        wijzer = &run;
        EXPECT_EQ(run.voerUit(), eEinde::Onderbroken);
        EXPECT_EQ(venster.passen, 4);
        EXPECT_LE(venster.positie, 4); // at most the step that took the stop, none after it
    }
}
