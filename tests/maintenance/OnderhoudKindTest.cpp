// A real child killed during the check and repair: the next open does not take over its half-mended
// working folder but unpacks the tree file.
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/nsWerkmap.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsProgrammaKind.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Signals and waits to be killed when the check with the caption starts.
class StopBijCheck final : public IBestandherstelEigenaar {
public:
    explicit StopBijCheck(QString titel) : m_titel(std::move(titel)) {}
    void zetStopAan(bool) override {}
    void toonStatus(const QString &tabel) override {
        if (tabel == m_titel) {
            nsProgrammaKind::sein();
            nsProgrammaKind::wachtOpDood();
        }
    }
    void toonVoortgangStap(qint32, qint32) override {}
    void toonVoortgangTotaal(qint32, qint32) override {}
    void meldKlaar(bool, const QString &) override {}

private:
    QString m_titel;
};

// The child's side: opens the tree and repairs it as the command does, until it is killed in the
// check its role names ("reparatie:<caption>").
TEST(OnderhoudKind, Rol) {
    const QString rol = nsProgrammaKind::rol();
    if (!rol.startsWith("reparatie:"))
        GTEST_SKIP() << "only as the child of a test";
    ClsDatabase db(nsProgrammaKind::stamboom(), directeModus);
    ASSERT_TRUE(db.openStamboom(false));
    ASSERT_TRUE(nsWerkmap::zetMerk(db, nsWerkmap::eWerkmapMerk::Opschonen));
    alleenLezenModus = true;
    StopBijCheck eigenaar(rol.mid(10));
    ClsThreadBestandreparatie thread(db, &eigenaar);
    thread.Start();
    thread.WaitFor();
    std::_Exit(1); // never killed: the caption did not come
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
    for (const char *check : {"Relatie", "Koppelingen"}) {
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

} // namespace
