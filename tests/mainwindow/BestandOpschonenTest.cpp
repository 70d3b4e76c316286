// The file clean-up from the main window: the advice run after an open, "Bestand opschonen" with its
// questions, its save and what a failed run leaves.
#include "HoofdvensterFixture.h"

#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ui/TDlgBestandherstel.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "storage/AlleenLezenModus.h"
#include "support/Wachten.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Compared as a whole list element by QStringList::count, so the message has to match this text
// exactly.
const QString advies = QStringLiteral("U wordt geadviseerd Stamboom -> Bestand opschonen uit te voeren");

// Builds trees with a known number of deleted birth slots under fixed thresholds, and holds the
// steps for running the clean-up and waiting for it. Tests that run it trigger opschonen() and
// then need wachtOpOpschonen(), because the work goes on after the trigger returns.
class BestandOpschonen : public Hoofdvenster {
protected:
    BestandOpschonen() {
        nsProgrammaSettings::Main::PackFactor = 10;
        nsProgrammaSettings::Main::PackMinimum = 10;
    }
    // The read-only mode is global, so it is switched off here even when a test stops halfway
    // through a run.
    ~BestandOpschonen() override { alleenLezenModus = false; }

    // A tree of n persons, each with a birth, of which the first `weg` birth slots are deleted.
    QString boomMetGeboorten(quint32 n, quint32 weg) {
        ClsTestStamboom boom(directeModus);
        quint32 eerste = 0;
        for (quint32 i = 0; i < n; ++i) {
            const quint32 id = boom.persoon(QStringLiteral("P%1").arg(i), QStringLiteral("Smit"));
            // Keeps the first id: 0 stands for "none yet", and later persons leave the value
            // alone.
            eerste = eerste ? eerste : id;
            boom.geboorte(id);
        }
        // Deletes slots 0 to weg - 1, so weg may not exceed n. The slots stay in the table as
        // deleted records, which is what the clean-up has to pack.
        for (quint32 i = 0; i < weg; ++i)
            EXPECT_TRUE(boom.db.geboortes.verwijderRecord(i, true));
        // The counter keeps names apart within a test: two trees of 100 births with 11 deleted
        // become Opschonen100_11_1.kwst and Opschonen100_11_2.kwst.
        return bewaarAls(boom, eerste, QStringLiteral("Opschonen%1_%2_%3.kwst").arg(n).arg(weg).arg(++m_bomen));
    }
    bool wachtOpOpschonen() {
        // The result of the wait is not used. The dialog is looked at again after the pending
        // events, so a wait that ran out gives false.
        nsWachten::tot([&] { return !venster.herstelDialoog; });
        QCoreApplication::processEvents();
        return !venster.herstelDialoog;
    }
    void opschonen() { venster.findChild<QAction *>(QStringLiteral("ActBestandscontrole"))->trigger(); }
    // Dereferences without a check, so tests first ASSERT that a tree is open.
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
        // Names the case in a failure message: 100 births with 11 deleted shows as 100011.
        SCOPED_TRACE(g.aantal * 1000 + g.weg);
        const QString pad = boomMetGeboorten(g.aantal, g.weg);
        // The texts pile up over the rounds, so those from this position on belong to the current
        // case.
        const qsizetype voor = teksten().size();
        venster.openStamboom(pad, false);
        ASSERT_TRUE(venster.stamboom());
        wachtOpAdviesrun();
        const QStringList nieuw = teksten().mid(voor);
        EXPECT_EQ(nieuw.count(advies), g.advies ? 1 : 0) << nieuw.join('|').toStdString();
        // The advice run writes nothing.
        EXPECT_EQ(db().geboortes.aantalVerwijderdeRecords(), g.weg);
        venster.sluitStamboom(true);
    }
}

// The first paint of any widget of a window, and whether the advice run had started by then.
class EersteVerf : public QObject {
public:
    // Installed on the application object, the filter sees the events of all widgets in this
    // thread, including the children that the window paints through.
    explicit EersteVerf(TFrmPersoon &venster) : m_venster(venster) { QCoreApplication::instance()->installEventFilter(this); }
    ~EersteVerf() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool getekend = false;
    bool runAlGestart = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        // The test on getekend comes first, so the moment of the first paint is kept and later
        // paints do not overwrite it. Comparing window() lets a paint of a child widget count as
        // well.
        if (!getekend && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget *>(o)->window() == &m_venster) {
            getekend = true;
            // A filter runs before the widget gets the event, so this is the state just before the
            // first drawing. Returning false below lets the paint go on as usual.
            runAlGestart = m_venster.bestandherstelThread != nullptr;
        }
        return false;
    }

private:
    TFrmPersoon &m_venster;
};

TEST_F(BestandOpschonen, HetAdviesWachtTotHetVensterIsGetekend) {
    venster.resize(900, 600);
    // A hidden window gets no paint events, so it has to be visible before the tree is opened.
    venster.show();
    QCoreApplication::processEvents();
    const qsizetype voor = teksten().size();
    venster.openStamboom(boomMetGeboorten(100, 11), false);
    ASSERT_TRUE(venster.stamboom());
    // The open may paint the window on its way; the person shown is painted after it returns.
    EersteVerf verf(venster);
    // Straight after the open the run is planned but has no thread yet; both checks must come
    // before the wait, which lets events through.
    EXPECT_TRUE(venster.adviesrunWacht());
    EXPECT_FALSE(venster.bestandherstelThread);
    wachtOpAdviesrun();
    EXPECT_TRUE(verf.getekend);
    EXPECT_FALSE(verf.runAlGestart);
    // The advice itself is that of a run started at once.
    EXPECT_EQ(teksten().mid(voor).count(advies), 1) << teksten().mid(voor).join('|').toStdString();
    venster.sluitStamboom(true);
    venster.hide();
}

TEST_F(BestandOpschonen, EenBewaringStoptHetAdviesEerst) {
    // Saved before the run has started (it waits for the window's turn) and while it runs.
    for (const bool gestart : {false, true}) {
        SCOPED_TRACE(gestart);
        const qsizetype voor = teksten().size();
        venster.openStamboom(boomMetGeboorten(100, 11), false);
        ASSERT_TRUE(venster.stamboom());
        if (gestart) {
            // The end of the waiting state is the start of the run, so the thread must exist right
            // after it.
            nsWachten::tot([&] { return !venster.adviesrunWacht(); });
            EXPECT_TRUE(venster.bestandherstelThread);
        }
        EXPECT_TRUE(venster.bewaarStamboom());
        // Checked without handling events in between: the save itself has to end the run before it
        // returns.
        EXPECT_FALSE(venster.bestandherstelThread);
        EXPECT_FALSE(venster.adviesrunWacht());
        // A cancelled run does not start at a later turn either.
        for (int i = 0; i < 5; ++i) {
            // processEvents does not by itself carry out a deleteLater posted at this loop level,
            // so those deletions are sent explicitly. The five turns give a wrongly kept start the
            // chance to show itself.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_FALSE(venster.bestandherstelThread);
        // Checked for the run that never started. One that was already running may have given its
        // advice before the save stopped it.
        if (!gestart)
            EXPECT_EQ(teksten().mid(voor).count(advies), 0);
        venster.sluitStamboom(true);
    }
}

TEST_F(BestandOpschonen, OpschonenPaktBewaartEnOverleeftHeropenen) {
    const QString pad = boomMetGeboorten(20, 3);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    opschonen();
    // The mode is on as soon as the trigger returns and must be off again when the dialog has
    // gone, so the tree cannot be edited during the run.
    EXPECT_TRUE(alleenLezenModus);
    ASSERT_TRUE(wachtOpOpschonen());
    EXPECT_FALSE(alleenLezenModus);
    // Of the 20 birth slots 3 were deleted, so packing leaves 17 records and no deleted ones.
    EXPECT_EQ(db().geboortes.aantalRecords(), 17u);
    EXPECT_EQ(db().geboortes.aantalVerwijderdeRecords(), 0u);
    EXPECT_FALSE(db().isGewijzigd());
    EXPECT_TRUE(teksten().filter("fout").isEmpty()) << teksten().join('|').toStdString();
    venster.sluitStamboom(true);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    // Read back from the file: packing the births has not touched the 20 persons, and the index
    // holds the 17 births that are left.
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
        // Sets the flag alone, without a real edit: enough to bring up the question, while the
        // table counts stay predictable.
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
        // The failure is tied to the bare file name of the births table, read while the tree is
        // still open. The wait belongs inside the block too, because the renaming happens after
        // the trigger has returned.
        fs.faalHernoemen(QFileInfo(db().geboortes.bestandsnaam).fileName());
        opschonen();
        ASSERT_TRUE(wachtOpOpschonen());
    }
    EXPECT_EQ(teksten().filter("Tijdens het bestand opschonen is de volgende fout opgetreden:").size(), 1)
        << teksten().join('|').toStdString();
    // Read again from its file, as it was saved before the run.
    ASSERT_TRUE(venster.stamboom());
    EXPECT_FALSE(alleenLezenModus);
    // The count of 20 includes the 3 deleted slots, against 17 after a run that succeeds. Nothing
    // of the half-done packing has reached the tree.
    EXPECT_EQ(db().geboortes.aantalRecords(), 20u);
    EXPECT_EQ(db().geboortes.aantalVerwijderdeRecords(), 3u);
    EXPECT_EQ(db().geboorteIndex.aantal(), 20u);
}

} // namespace
