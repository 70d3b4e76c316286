// The file clean-up from the main window: the advice run after an open, "Bestand opschonen" with its
// questions, its save and what a failed run leaves.
#include "HoofdvensterFixture.h"

#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ui/TDlgBestandherstel.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

const QString advies = QStringLiteral("U wordt geadviseerd Stamboom -> Bestand opschonen uit te voeren");

class BestandOpschonen : public Hoofdvenster {
protected:
    BestandOpschonen() {
        nsProgrammaSettings::Main::PackFactor = 10;
        nsProgrammaSettings::Main::PackMinimum = 10;
    }
    ~BestandOpschonen() override { alleenLezenModus = false; }

    // A tree of n persons, each with a birth, of which the first `weg` birth slots are deleted.
    QString boomMetGeboorten(quint32 n, quint32 weg) {
        ClsTestStamboom boom(directeModus);
        quint32 eerste = 0;
        for (quint32 i = 0; i < n; ++i) {
            const quint32 id = boom.persoon(QStringLiteral("P%1").arg(i), QStringLiteral("Smit"));
            eerste = eerste ? eerste : id;
            boom.geboorte(id);
        }
        for (quint32 i = 0; i < weg; ++i)
            EXPECT_TRUE(boom.db.geboortes.verwijderRecord(i, true));
        return bewaarAls(boom, eerste, QStringLiteral("Opschonen%1_%2_%3.kwst").arg(n).arg(weg).arg(++m_bomen));
    }
    void wachtOpAdvies() {
        if (venster.bestandherstelThread)
            venster.bestandherstelThread->WaitFor();
    }
    bool wachtOpOpschonen() {
        QElapsedTimer klok;
        klok.start();
        while (venster.herstelDialoog && klok.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return !venster.herstelDialoog;
    }
    void opschonen() { venster.findChild<QAction *>(QStringLiteral("ActBestandscontrole"))->trigger(); }
    ClsDatabase &db() { return *venster.stamboom(); }

private:
    qint32 m_bomen = 0;
};

TEST_F(BestandOpschonen, HetAdviesNaHetOpenenVolgtDeDrempels) {
    const struct {
        quint32 aantal, weg;
        bool advies;
    } gevallen[] = {{100, 11, true}, {100, 10, false}, {200, 11, false}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.aantal * 1000 + g.weg);
        const QString pad = boomMetGeboorten(g.aantal, g.weg);
        const qsizetype voor = teksten().size();
        venster.openStamboom(pad, false);
        ASSERT_TRUE(venster.stamboom());
        wachtOpAdvies();
        const QStringList nieuw = teksten().mid(voor);
        EXPECT_EQ(nieuw.count(advies), g.advies ? 1 : 0) << nieuw.join('|').toStdString();
        // The advice run writes nothing.
        EXPECT_EQ(db().geboortes.aantalVerwijderdeRecords(), g.weg);
        venster.sluitStamboom(true);
    }
}

TEST_F(BestandOpschonen, EenBewaringStoptHetAdviesEerst) {
    venster.openStamboom(boomMetGeboorten(100, 11), false);
    ASSERT_TRUE(venster.stamboom());
    EXPECT_TRUE(venster.bewaarStamboom());
    EXPECT_FALSE(venster.bestandherstelThread);
}

TEST_F(BestandOpschonen, OpschonenPaktBewaartEnOverleeftHeropenen) {
    const QString pad = boomMetGeboorten(20, 3);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    opschonen();
    EXPECT_TRUE(alleenLezenModus);
    ASSERT_TRUE(wachtOpOpschonen());
    EXPECT_FALSE(alleenLezenModus);
    EXPECT_EQ(db().geboortes.aantalRecords(), 17u);
    EXPECT_EQ(db().geboortes.aantalVerwijderdeRecords(), 0u);
    EXPECT_FALSE(db().isGewijzigd());
    EXPECT_TRUE(teksten().filter("fout").isEmpty()) << teksten().join('|').toStdString();
    venster.sluitStamboom(true);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    EXPECT_EQ(db().personenlijst.aantal(), 20u);
    EXPECT_EQ(db().geboortes.aantalRecords(), 17u);
    EXPECT_EQ(db().geboorteIndex.aantal(), 17u);
}

TEST_F(BestandOpschonen, EenGewijzigdeStamboomWordtEerstBewaardOfHerladen) {
    const struct {
        quint8 antwoord;
        bool gedraaid;
    } gevallen[] = {{nsModaal::Annuleer, false}, {nsModaal::Ja, true}, {nsModaal::Nee, true}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.antwoord);
        venster.openStamboom(boomMetGeboorten(20, 3), false);
        ASSERT_TRUE(venster.stamboom());
        db().gewijzigd = true;
        const qsizetype voor = teksten().size();
        dialoog.voegAntwoordToe(g.antwoord);
        opschonen();
        ASSERT_TRUE(wachtOpOpschonen());
        ASSERT_TRUE(venster.stamboom());
        EXPECT_TRUE(teksten().mid(voor).join('|').contains("Wijzigingen opslaan?"));
        EXPECT_EQ(db().geboortes.aantalVerwijderdeRecords(), g.gedraaid ? 0u : 3u);
        EXPECT_EQ(db().isGewijzigd(), !g.gedraaid);
        venster.sluitStamboom(true);
    }
}

TEST_F(BestandOpschonen, EenMisluktePackToontDeFoutEnHeropentDeStamboom) {
    const QString pad = boomMetGeboorten(20, 3);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    {
        ClsFoutBestandssysteem fs;
        fs.faalHernoemen(QFileInfo(db().geboortes.bestandsnaam).fileName());
        opschonen();
        ASSERT_TRUE(wachtOpOpschonen());
    }
    EXPECT_EQ(teksten().filter("Tijdens het bestand opschonen is de volgende fout opgetreden:").size(), 1)
        << teksten().join('|').toStdString();
    // Read again from its file, as it was saved before the run.
    ASSERT_TRUE(venster.stamboom());
    EXPECT_FALSE(alleenLezenModus);
    EXPECT_EQ(db().geboortes.aantalRecords(), 20u);
    EXPECT_EQ(db().geboortes.aantalVerwijderdeRecords(), 3u);
    EXPECT_EQ(db().geboorteIndex.aantal(), 20u);
}

} // namespace
