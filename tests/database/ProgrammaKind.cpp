#include "ProgrammaKind.h"

#include "OpenenFixture.h"
#include "support/Doorgeefbestandssysteem.h"
#include "support/Samenhang.h"

#include "platform/EKwendelFout.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace {
using namespace nsProgrammaKind;

// The real file system, that stops the program for good once the birth index file has been created
// for writing, before anything is written into it.
class StopBijGeboorteindex final : public ClsDoorgeefbestandssysteem {
public:
    StopBijGeboorteindex() { nsBestandssysteem::installeer(this); }
    std::unique_ptr<ClsStroom> open(const QString &p, eToegang t, eDelen d, eAanmaak a) override {
        auto stroom = m_echt.open(p, t, d, a);
        if (stroom && t != eToegang::Lezen && p.endsWith("_xpi.kwl")) {
            sein();
            wachtOpDood();
        }
        return stroom;
    }
};

void bewaarlus(ClsDatabase &db) {
    quint32 aantal = 0;
    const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); // the parent stops it long before
    while (!QFile::exists(inMap("stop")) && !uiterlijk.hasExpired()) {
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(aantal + 1), true) ||
            !db.bewaar())
            std::_Exit(2);
        ++aantal;
        QFile teller(inMap("aantal.tmp"));
        if (!teller.open(QIODevice::WriteOnly) || teller.write(QByteArray::number(aantal)) <= 0)
            std::_Exit(3);
        teller.close();
        QFile::remove(inMap("aantal"));
        QFile::rename(inMap("aantal.tmp"), inMap("aantal"));
        if (aantal == 1)
            sein();
    }
    db.sluit();
    std::_Exit(db.isOpen ? 4 : 0);
}
// Batches from the number in "start" on, each saved; every batch whose save reported success is
// appended to "bewaard" once that save has returned. Runs until it is killed.
void batchlus(ClsDatabase &db) {
    ClsGescripteVraagDialoog dialoog;
    int nummer = QString::fromUtf8([] {
                     QFile f(inMap("start"));
                     return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("1");
                 }()).toInt();
    for (const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); !uiterlijk.hasExpired(); ++nummer) {
        nsSamenhang::voerBatchUit(db, nummer);
        if (!db.bewaar())
            std::_Exit(2);
        QFile bewaard(inMap("bewaard"));
        if (!bewaard.open(QIODevice::Append) || bewaard.write(QByteArray::number(nummer) + '\n') <= 0)
            std::_Exit(3);
        bewaard.close();
    }
    std::_Exit(0);
}

// Opens and closes the tree over and over until `stop` appears, as a second program that its user
// starts and ends; a refused open (the other program has the tree) is tried again.
[[noreturn]] void opensluitlus(const QString &stamboom) {
    ClsGescripteVraagDialoog stil;
    quint32 aantal = 0;
    const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); // the parent stops it long before
    while (!QFile::exists(inMap("stop")) && !uiterlijk.hasExpired()) {
        try {
            ClsDatabase db(stamboom, directeModus);
            if (db.openStamboom(false)) {
                db.sluit();
                if (++aantal == 1)
                    sein();
            }
        } catch (const EKwendelFout &) {
            // the container held by the other program's open or close: tried again
        }
    }
    std::_Exit(aantal > 0 ? 0 : 5);
}
} // namespace

// The child's side. In the normal run it has nothing to do.
TEST(ProgrammaKind, Rol) {
    const QString rol = nsProgrammaKind::rol();
    if (rol.isEmpty())
        GTEST_SKIP() << "only as the child of a test";
    const QString stamboom = nsProgrammaKind::stamboom();
    if (rol == "aanmaken") {
        StopBijGeboorteindex stop;
        ClsDatabase(stamboom, directeModus).maakNieuweStamboom(QString());
        std::_Exit(1);
    }
    if (rol == "opensluitlus")
        opensluitlus(stamboom);
    ClsDatabase db(stamboom, qEnvironmentVariable(omgevingModus).toInt());
    if (rol == "uitpakken") {
        StopBijGeboorteindex stop;
        db.openStamboom(false);
        std::_Exit(1);
    }
    ASSERT_TRUE(db.openStamboom(false));
    if (rol == "bewaarlus")
        bewaarlus(db);
    if (rol == "batchlus")
        batchlus(db);
    ASSERT_TRUE(db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(42), true));
    if (rol == "houdopen") {
        sein();
        wachtOpDood();
    }
    ASSERT_EQ(rol, "bewaar");
    ASSERT_GE(db.geboorteIndex.voegToe(ClsIndexRecord{19000101, 42}), 0);
    ASSERT_TRUE(db.bewaar());
    sein();
    wachtOpDood();
}
