// The close procedure and saving: the question, what each answer does, the order of the stops.
#include "mainwindow/core/ClsSluitprocedure.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/QStringAfdruk.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// A file that cannot be opened gives the same empty array as an empty file.
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
const QString bewaard = QStringLiteral("***** Wijzigingen zijn bewaard *****");
const QString nietBewaard = QStringLiteral("***** Wijzigingen zijn NIET bewaard *****");

// Puts a recording function in place of the procedure's stops, so that a test can compare which of
// them ran and in what order. The scripted dialog supplies the answers and the log catcher keeps
// the lines, both for the length of one test.
class Sluitprocedure : public ::testing::Test {
protected:
    Sluitprocedure() : boom(directeModus) {
        // Only the first pair spells out its type and the braces after it take that type over, so
        // all these members of p must have the same function type.
        for (auto [stap, naam] : {std::pair{&p.stopPlugin, "plugin"}, {&p.stopBestandherstel, "herstel"},
                                  {&p.stopVerwanten, "verwanten"}, {&p.stopGroepsleden, "groep"},
                                  {&p.breekMatchAf, "match"}, {&p.leegMatchWachtrij, "wachtrij"},
                                  {&p.sluitToolvensters, "vensters"}, {&p.verbergPersoonweergave, "weergave"}})
            *stap = [this, naam = QString::fromLatin1(naam)] {
                // The "+" records that bezigMetSluiten was already set at the moment this stop
                // ran, which makes the place of the flag in the sequence testable.
                stappen << naam + (nsKwendel::bezigMetSluiten ? "+" : "");
            };
    }
    // The flags are global and stay set after a successful close, so without this the next test
    // would start as if the program were closing.
    ~Sluitprocedure() override {
        nsKwendel::bezigMetSluiten = false;
        nsKwendel::bezigMetVullen = false;
    }
    QStringList logregels() const {
        QStringList r;
        // Keeps the lines with the star marker and cuts off whatever stands before it, so a test
        // can compare the bare message.
        for (const QString &regel : log.regels())
            if (regel.contains("*****"))
                r << regel.mid(regel.indexOf("*****"));
        return r;
    }
    ClsTestStamboom boom;
    ClsSluitprocedure p;
    QStringList stappen;
    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
    // The flag goes up between "wachtrij" and "vensters": the first six stops still run without
    // it, the last two with it.
    const QStringList alleStappen = {"plugin", "herstel", "verwanten", "groep", "match", "wachtrij",
                                     "vensters+", "weergave+"};
};
} // namespace

TEST_F(Sluitprocedure, OngewijzigdVraagtNietsEnLogtNiets) {
    // The result 1 means that closing may go on, 0 that it is called off.
    EXPECT_EQ(p.vraagOpslaanBijSluiten(boom.db, true), 1);
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_TRUE(logregels().isEmpty());
    EXPECT_EQ(stappen, alleStappen);
    EXPECT_TRUE(nsKwendel::bezigMetSluiten);
    EXPECT_TRUE(nsKwendel::bezigMetVullen);
}

TEST_F(Sluitprocedure, NeeLaatHetBestandStaanEnWistDeVlaggen) {
    // Read before the close, to show afterwards that answering No left the bytes on disk
    // unchanged.
    const QByteArray oud = lees(boom.db.stamboompad);
    boom.db.zetGewijzigd(1);
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    EXPECT_EQ(p.vraagOpslaanBijSluiten(boom.db, true), 1);
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst,
              "Bestand " + boom.db.stamboompad + " is aangepast.\r\n\r\nWijzigingen opslaan?");
    // Whether Cancel is offered follows the second argument: true here, false in the test that
    // answers Ja.
    EXPECT_TRUE(dialoog.getoond()[0].toonAnnuleer);
    EXPECT_EQ(logregels(), QStringList{nietBewaard});
    EXPECT_FALSE(boom.db.isGewijzigd());
    EXPECT_EQ(lees(boom.db.stamboompad), oud);
    EXPECT_EQ(stappen, alleStappen);
}

TEST_F(Sluitprocedure, AnnuleerLaatAllesZoals) {
    boom.db.zetGewijzigd(1);
    dialoog.voegAntwoordToe(nsAntwoord::Annuleer);
    EXPECT_EQ(p.vraagOpslaanBijSluiten(boom.db, true), 0);
    EXPECT_TRUE(boom.db.isGewijzigd());
    // The question comes before the stops, so a cancelled close leaves everything running.
    EXPECT_TRUE(stappen.isEmpty());
    EXPECT_TRUE(logregels().isEmpty());
    EXPECT_FALSE(nsKwendel::bezigMetSluiten);
}

TEST_F(Sluitprocedure, JaBewaartNaHetStoppenVanHetHerstel) {
    boom.db.zetGewijzigd(1);
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    EXPECT_EQ(p.vraagOpslaanBijSluiten(boom.db, false), 1);
    EXPECT_FALSE(dialoog.getoond()[0].toonAnnuleer);
    EXPECT_EQ(logregels(), QStringList{bewaard});
    EXPECT_FALSE(boom.db.isGewijzigd());
    EXPECT_TRUE(boom.db.isBewaard);
    // "herstel" appears twice: the save stops it first, before writing, and the full series then
    // stops it again.
    EXPECT_EQ(stappen, QStringList{"herstel"} + alleStappen);
}

TEST_F(Sluitprocedure, EenMislukteOpslagSluitNiet) {
    boom.db.zetGewijzigd(1);
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    {
        // The failing file system lives only inside this block, so the checks after it run without
        // it.
        ClsFoutBestandssysteem fs;
        fs.faalOpenen("Test_sp.kwl");
        EXPECT_EQ(p.vraagOpslaanBijSluiten(boom.db, true), 0);
    }
    EXPECT_EQ(logregels(), QStringList{nietBewaard});
    EXPECT_TRUE(boom.db.isGewijzigd());
    // The question was shown first and the error after it, hence last().
    EXPECT_TRUE(dialoog.getoond().last().tekst.contains("Er is een fout opgetreden tijdens het bewaren."));
    EXPECT_EQ(stappen, QStringList{"herstel"}); // only the save's own stop
    EXPECT_FALSE(nsKwendel::bezigMetSluiten);
}
