// A real child killed during the check and repair: the next open does not take over its half-mended
// working folder but unpacks the tree file.
#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/nsWerkmap.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "settings/nsProgrammastatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsProgrammaKind.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Signals and waits to be killed when the step with the caption starts, or (for "stop<n>") when
// the n-th rebuild begins: a clean-up's pack is then done and its index not yet rebuilt.
class StopBijCheck final : public IBestandherstelEigenaar {
public:
    explicit StopBijCheck(QString titel) : m_titel(std::move(titel)) {}
    void zetStopAan(bool aan) override {
        if (!aan && m_titel == QStringLiteral("stop%1").arg(++m_herbouw))
            stop();
    }
    void toonStatus(const QString &tabel) override {
        if (tabel == m_titel)
            stop();
    }
    [[noreturn]] void stop() {
        nsProgrammaKind::sein();
        nsProgrammaKind::wachtOpDood();
    }
    void toonVoortgangStap(qint32, qint32) override {}
    void toonVoortgangTotaal(qint32, qint32) override {}
    void meldKlaar(bool, const QString &) override {}

private:
    QString m_titel;
    int m_herbouw = 0;
};

// The child's side: opens the tree and repairs ("reparatie:<caption>") or cleans it
// ("opschonen:<caption or stop<n>>") as the commands do, until it is killed where its role says.
TEST(OnderhoudKind, Rol) {
    const QString rol = nsProgrammaKind::rol();
    const bool reparatie = rol.startsWith("reparatie:");
    if (!reparatie && !rol.startsWith("opschonen:"))
        GTEST_SKIP() << "only as the child of a test";
    ClsDatabase db(nsProgrammaKind::stamboom(), directeModus);
    ASSERT_TRUE(db.openStamboom(false));
    ASSERT_TRUE(nsWerkmap::zetMerk(db, nsWerkmap::eWerkmapMerk::Opschonen));
    alleenLezenModus = true;
    StopBijCheck eigenaar(rol.section(u':', 1));
    std::unique_ptr<TThread> thread;
    if (reparatie)
        thread = std::make_unique<ClsThreadBestandreparatie>(db, &eigenaar);
    else
        thread = std::make_unique<ClsThreadBestandherstel>(db, false, &eigenaar);
    thread->Start();
    thread->WaitFor();
    std::_Exit(1); // never killed: the moment did not come
}

TEST(OnderhoudKind, GedoodTijdensDeReparatie) {
    TijdelijkeMap map;
    const QString pad = map.pad("/Gedood.kwst");
    quint32 a = 0;
    {
        // A person without birth record (check 1 adds one) and a link to a person that is gone.
        ClsTestStamboom boom(directeModus);
        a = boom.persoon("Anna", "Jansen");
        ClsKoppelingRecord k;
        k.persoon = a;
        k.anderePersoon = 99;
        k.KoppelingRol = 1;
        boom.koppeling(k);
        ASSERT_TRUE(boom.db.bewaar());
        ASSERT_TRUE(QFile::copy(boom.db.stamboompad, pad));
    }
    for (const char *check : {"Relatie", "Koppelingen", "Groepkoppelingen", "Niet-biologische ouder-kindrelatie"}) {
        SCOPED_TRACE(check);
        {
            ClsProgrammaKind kind("OnderhoudKind.Rol", QStringLiteral("reparatie:") + check, pad,
                                  map.pad(QStringLiteral("/kind_") + check));
            ASSERT_TRUE(kind.wachtOpSein());
            kind.dood();
        }
        LogOpvanger log;
        ClsDatabase db(pad, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        EXPECT_TRUE(log.regels().filter("Verwijder onvolledige werkmap").size() == 1) << log.regels().join('|').toStdString();
        // What the tree file holds, untouched by the half run: no birth added, the link still there.
        EXPECT_EQ(db.geboorteIndex.aantal(), 0u);
        EXPECT_EQ(db.koppelingen.aantal(), 2u);
        EXPECT_EQ(db.personenlijst.aantal(), 1u);
        db.sluit();
    }
}

TEST(OnderhoudKind, GedoodTijdensHetOpschonen) {
    TijdelijkeMap map;
    const QString pad = map.pad("/Opschonen.kwst");
    {
        // Twenty births of which five are deleted: the births are packed and their index rebuilt.
        ClsTestStamboom boom(directeModus);
        for (int i = 0; i < 20; ++i)
            boom.geboorte(boom.persoon(QStringLiteral("P%1").arg(i), QStringLiteral("Smit")));
        for (quint32 i = 0; i < 5; ++i)
            ASSERT_TRUE(boom.db.geboortes.verwijderRecord(i, true));
        ASSERT_TRUE(boom.db.bewaar());
        ASSERT_TRUE(QFile::copy(boom.db.stamboompad, pad));
    }
    // In the births' pack, between the births' pack and its index rebuild, in the text pass.
    for (const char *moment : {"Geboorte", "stop1", "Achternaam"}) {
        SCOPED_TRACE(moment);
        {
            ClsProgrammaKind kind("OnderhoudKind.Rol", QStringLiteral("opschonen:") + moment, pad,
                                  map.pad(QStringLiteral("/opschonen_") + moment));
            ASSERT_TRUE(kind.wachtOpSein());
            kind.dood();
        }
        LogOpvanger log;
        ClsGescripteVraagDialoog dialoog;
        ClsDatabase db(pad, directeModus);
        ASSERT_TRUE(db.openStamboom(true));
        EXPECT_EQ(log.regels().filter("Verwijder onvolledige werkmap").size(), 1);
        EXPECT_TRUE(dialoog.getoond().isEmpty());
        EXPECT_EQ(db.geboortes.aantalRecords(), 20u);
        EXPECT_EQ(db.geboortes.aantalVerwijderdeRecords(), 5u);
        EXPECT_EQ(db.geboorteIndex.aantal(), 20u);
        EXPECT_EQ(db.personenlijst.aantal(), 20u);
        db.sluit();
    }
}

} // namespace
