// The backup dialog offscreen: the bar reaches its end, Stop leaves an older archive as it was.
#include "maintenance/ui/TDlgVeiligheidskopie.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsStamboomBestand.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/VerplichtSchrijven.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using nsVeiligheidskopie::eUitkomst;

namespace {
using nsBestandsinhoud::lees;
using nsBestandsinhoud::verplicht::schrijf;
}  // namespace

TEST(DlgVeiligheidskopie, WachtendGereedMetVolleBalk) {
    ClsTestStamboom boom;
    LogOpvanger log;
    schrijf(boom.db.containerpad(), "boom");
    schrijf(nsBestand::logbestand(boom.db.containerpad()), "log");
    QList<eUitkomst> uitkomsten;
    // With these arguments start() returns only when the backup is done, so the outcome and the
    // bar are checked right after it without running the event loop. The QPointer shows later that
    // the dialog deleted itself.
    QPointer<TDlgVeiligheidskopie> dlg = new TDlgVeiligheidskopie(
        nullptr, true, boom.db, boom.map.pad("k.kwx"), true,
        [&](eUitkomst u, const QString &, const ClsWeggelatenMateriaal &) { uitkomsten.append(u); });
    dlg->show();
    EXPECT_EQ(dlg->windowTitle(), "Veiligheidskopie");
    QProgressBar *balk = dlg->findChild<QProgressBar *>("pbTotaal");
    dlg->start();
    EXPECT_EQ(uitkomsten, QList<eUitkomst>{eUitkomst::Gereed});
    // Two files go into the archive, the tree and its log, and the bar counts one step for each.
    EXPECT_EQ(balk->maximum(), 2);
    EXPECT_EQ(balk->value(), 2);
    EXPECT_TRUE(QFile::exists(boom.map.pad("k.kwx")));
    // A deferred delete is carried out by the event loop, and none runs in this test, so the
    // pending one is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

TEST(DlgVeiligheidskopie, StopLaatHetOudeArchiefStaan) {
    ClsTestStamboom boom;
    LogOpvanger log;
    // 40 << 20 is 41,943,040 bytes. Random content hardly compresses, which keeps the backup busy
    // long enough for Stop to arrive while it runs; a small or repetitive file could be finished
    // first. The fixed seed gives the same bytes in every run.
    QByteArray groot(40 << 20, Qt::Uninitialized);
    QRandomGenerator gen(7);
    // The range is counted in 32-bit words, hence the size divided by four.
    gen.fillRange(reinterpret_cast<quint32 *>(groot.data()), groot.size() / 4);
    schrijf(boom.db.containerpad(), groot);
    schrijf(boom.map.pad("k.kwx"), "oud");
    QList<eUitkomst> uitkomsten;
    auto *dlg = new TDlgVeiligheidskopie(
        nullptr, false, boom.db, boom.map.pad("k.kwx"), false,
        [&](eUitkomst u, const QString &, const ClsWeggelatenMateriaal &) { uitkomsten.append(u); });
    dlg->show();
    dlg->start();
    QPushButton *stop = dlg->findChild<QPushButton *>("ButStop");
    stop->click();
    // The outcome is already there when click() returns: Stop waits for the backup to end and
    // reports once, as stopped and not as ready.
    EXPECT_EQ(uitkomsten, QList<eUitkomst>{eUitkomst::Gestopt});
    EXPECT_EQ(lees(boom.map.pad("k.kwx")), "oud");
    // The unfinished archive was written under a temporary name, and that file must be gone as
    // well.
    EXPECT_FALSE(QFile::exists(nsBestand::tijdelijkeKopie(boom.map.pad("k.kwx"))));
    // Delivers a pending delete now, while the tree whose database the dialog was given still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
