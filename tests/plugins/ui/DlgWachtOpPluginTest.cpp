// The wait dialog offscreen: a normal end, Annuleer, and Annuleer during a hanging fetch.
#include "plugins/ui/TDlgWachtOpPlugin.h"

#include "plugins/ClsThreadOndersteuningPlugin.h"

#include "foundation/ClsWWWWrapper.h"

#include "support/LogOpvanger.h"
#include "support/LokaleHttpServer.h"
#include "support/TijdelijkeMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using nsTestWeb::LokaleHttpServer;

namespace {
// Gives each test its own program and plug-in folders, with one package folder "a", and a
// connection test that answers yes without looking at the network. The list and the thread holder
// are lent to the dialog by pointer.
class DlgWachtOpPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        ClsThreadPlugin::zetMappen(map.pad("programma/"), map.pad("plug/"));
        ClsWWWWrapper::zetVerbindingstest([] { return true; });
        QDir().mkpath(map.pad("plug/a"));
    }
    void TearDown() override {
        // Both settings are static and outlive the fixture, so they are emptied again.
        ClsThreadPlugin::zetMappen({}, {});
        ClsWWWWrapper::zetVerbindingstest({});
    }
    // Writes a descriptor that asks for an update check against the given address, which makes the
    // check fetch it.
    void pakket(const QString &versiebestand) {
        QFile f(map.pad("plug/a/a.kplg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("checkautoupdate=true\r\nversionfile=" + versiebestand.toUtf8() + "\r\n");
    }

    // Members are destroyed in reverse order, so the holder goes first, while the list and the
    // folder still exist.
    TijdelijkeMap map;
    std::vector<ClsPlugin> lijst;
    ClsThreadOndersteuningPlugin houder;
};
} // namespace

TEST_F(DlgWachtOpPlugin, NormaalEindeGeeftOk) {
    QFile f(map.pad("plug/a/a.kplg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // No version file is named, so this check ends without a server.
    f.write("version=1\r\n");
    // Closed by hand because f lives until the end of the test, and the text must be on disk
    // before the dialog starts.
    f.close();
    LogOpvanger log;
    // Allocated with new because the dialog deletes itself; on the stack it would be destroyed
    // twice.
    auto *dlg = new TDlgWachtOpPlugin(nullptr, &houder, eInvoegtoepassingTaak::ControleerInvoegtoepassingen, &lijst);
    QPointer<TDlgWachtOpPlugin> weg(dlg);
    EXPECT_EQ(dlg->ShowModal(), nsModaal::OK);
    EXPECT_EQ(lijst.size(), 1u);
    EXPECT_TRUE(houder.isGestopt());
    EXPECT_TRUE(log.regels().last().endsWith("]: normaal gestopt"));
    // A deferred delete waits for the event loop, so it is delivered here explicitly before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull()); // it frees itself on closing
}

TEST_F(DlgWachtOpPlugin, AnnuleerTijdensEenHangendVersiebestand) {
    LokaleHttpServer server;
    LokaleHttpServer::Reactie hangen;
    hangen.gedrag = LokaleHttpServer::eGedrag::Hangen;
    server.zet("/v.txt", hangen);
    pakket(server.adres("/v.txt"));
    LogOpvanger log;
    auto *dlg = new TDlgWachtOpPlugin(nullptr, &houder, eInvoegtoepassingTaak::ControleerInvoegtoepassingen, &lijst);
    EXPECT_EQ(dlg->findChild<QPlainTextEdit *>("Memo1")->toPlainText(),
              "Het venster voor versiebeheer \nsamenstellen. \n\nEen ogenblik geduld");
    QElapsedTimer klok;
    // -1 means that Annuleer has not been clicked yet.
    qint64 duur = -1;
    QTimer wachter;
    QObject::connect(&wachter, &QTimer::timeout, [&] {
        // Waits for the request to arrive, so that the click hits a fetch under way, and then
        // clicks only once.
        if (server.aantalVerzoeken() == 0 || duur >= 0)
            return;
        klok.start();
        dlg->findChild<QPushButton *>("ButAnnuleer")->click();
        // click() runs its handlers before it returns, so this measures how long cancelling held
        // the window.
        duur = klok.elapsed();
    });
    wachter.start(10);
    EXPECT_EQ(dlg->ShowModal(), nsModaal::Annuleer);
    EXPECT_GE(duur, 0);
    EXPECT_LT(duur, 30000); // far below the fetch's own limit of a minute: it was cut short
    EXPECT_TRUE(houder.isGestopt());
    EXPECT_TRUE(log.regels().last().endsWith("]: afgebroken"));
    const QStringList voor = log.regels();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.regels(), voor); // no handler ran, no "normaal gestopt"
}
