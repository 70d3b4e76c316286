// The main window's automatic update: the start's check finds a newer plug-in, the idle handler
// offers it, Installeren installs it, Annuleer puts the offer off a day, and closing a tree stops
// a running check.
#include "HoofdvensterFixture.h"

#include "plugins/ClsAutoUpdate.h"
#include "plugins/ui/TDlgAutoUpdate.h"
#include "plugins/ui/TDlgWachtOpPlugin.h"
#include "plugins/ui/TFrmPluginNieuw.h"

#include "foundation/ClsWWWWrapper.h"
#include "settings/nsVoorkeurenRapport.h"

#include "support/Bestandsinhoud.h"
#include "support/GetoondVenster.h"
#include "support/LokaleHttpServer.h"
#include "support/Pakketproef.h"
#include "support/Wachten.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

using nsTestWeb::LokaleHttpServer;

// Sets up an update that can be found: plug-in Kaart is installed as version 1, and a local server
// offers version 2 with its zip and hash. A test runs the check with controleer(), which leaves
// its result in venster.updateGevonden, and then calls idle() to have the offer shown and
// answered. The folders and the connection test are static settings, so the destructor sets them
// back.
class AutoUpdateHoofdvenster : public Hoofdvenster {
protected:
    AutoUpdateHoofdvenster() {
        ClsThreadPlugin::zetMappen(map.pad("programma/"), map.pad("plug/"));
        QDir().mkpath(map.pad("programma"));
        // Answers the connection test with yes, so the check goes on to the local server whatever
        // network the machine has.
        ClsWWWWrapper::zetVerbindingstest([] { return true; });
        nsInstellingen::PreferencesMain::CheckForUpdates = true;
        nsProgrammaSettings::Main::ShowAutoUpdate = 0;
        const QByteArray zip = nsTestPakket::maakZip({{"kaart.kplg", "pluginname=Kaart\r\nversion=2\r\n"},
                                                       {"kaart.txt", "nieuw"}});
        server.zet("/kaart.zip", {200, zip});
        // The version file holds the address of the zip and the hash of the same bytes the server
        // hands out, so the zip has to be made first. Changing one without the other would make
        // the download fail its hash.
        server.zet("/kaart.txt", {200, "currentversion=2\r\ndownload=" + server.adres("/kaart.zip").toUtf8() +
                                           "\r\nsha256=" + QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex()});
        // Version 1 here against currentversion=2 on the server makes the update newer. The
        // versionfile line is what leads the check to the local server.
        schrijf(map.pad("plug/Kaart/kaart.kplg"), "pluginname=Kaart\r\nversion=1\r\ncheckautoupdate=true\r\nversionfile=" +
                                                      server.adres("/kaart.txt").toUtf8() + "\r\n");
    }
    ~AutoUpdateHoofdvenster() override {
        ClsThreadPlugin::zetMappen({}, {});
        ClsWWWWrapper::zetVerbindingstest({});
    }
    static void schrijf(const QString &pad, const QByteArray &inhoud) {
        // A failing ASSERT returns from this helper alone; the constructor that called it goes on.
        // The same holds for controleer() and its tests, which is why they check updateGevonden
        // themselves.
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
    }
    // The start's check, run until its end handler has run.
    void controleer() {
        venster.startUpdatecontrole();
        ASSERT_TRUE(nsWachten::tot([&] { return venster.updatehouder().isGestopt(); }));
    }
    // One idle call; the dialog it shows is answered with the button.
    QString idle(const char *knop) {
        QString memo;
        // Registered before DoIdle, because the dialog appears during that call. The text is
        // copied before the click, while the dialog is certainly still open. If no dialog comes,
        // memo stays empty and the text checks fail.
        bijTonen<TDlgAutoUpdate>(&venster, [&memo, knop](TDlgAutoUpdate &d) {
            memo = d.Memo->toPlainText();
            d.findChild<QPushButton *>(knop)->click();
        });
        bool klaar = true;
        venster.DoIdle(klaar);
        return memo;
    }

    // As a member of the derived class it is destroyed before the base part with the window, so a
    // check still running at the end of a test would lose its server while the window still
    // exists.
    LokaleHttpServer server;
};

TEST_F(AutoUpdateHoofdvenster, DeStartVindtEenNieuwereInvoegtoepassingEnInstallerenInstalleertHem) {
    controleer();
    ASSERT_TRUE(venster.updateGevonden);
    const QString memo = idle("ButBijwerken");
    EXPECT_TRUE(memo.startsWith("Nieuwe versie beschikbaar\n\nVan het onderstaande onderdeel is een nieuwe versie "
                                "beschikbaar."))
        << memo.toStdString();
    EXPECT_TRUE(memo.endsWith("Nieuwe versie invoegtoepassing:\n\u2022 Kaart: 2")) << memo.toStdString();
    // The offer clears the mark, so a later idle call does not find the same update waiting.
    EXPECT_FALSE(venster.updateGevonden);
    QFile f(map.pad("plug/Kaart/kaart.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The setup wrote just kaart.kplg into the plug-in's folder, so this text can only have come
    // out of the zip.
    EXPECT_EQ(f.readAll(), "nieuw");
    EXPECT_TRUE(heeftLogregel("Invoegtoepassing Kaart geïnstalleerd"));
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(AutoUpdateHoofdvenster, AnnuleerStelDeAanbiedingEenDagUit) {
    controleer();
    idle("ButAnnuleer");
    // The date is kept as a day number, and Annuleer stores that of tomorrow.
    EXPECT_EQ(nsProgrammaSettings::Main::ShowAutoUpdate, qint32(nsAutoUpdate::morgen().waarde()));
    EXPECT_FALSE(QFile::exists(map.pad("plug/Kaart/kaart.txt")));
    controleer(); // later the same day
    EXPECT_FALSE(venster.updateGevonden);
    // The clock cannot be moved, so the stored day is: with today's number in it the situation is
    // that of the day after the Annuleer. The check then finds the update again and puts the
    // setting back to 0.
    nsProgrammaSettings::Main::ShowAutoUpdate = qint32(ClsDatum::vandaag().waarde()); // the next day
    controleer();
    EXPECT_TRUE(venster.updateGevonden);
    EXPECT_EQ(nsProgrammaSettings::Main::ShowAutoUpdate, 0);
}

TEST_F(AutoUpdateHoofdvenster, ZonderCheckForUpdatesGeenControle) {
    nsInstellingen::PreferencesMain::CheckForUpdates = false;
    venster.startUpdatecontrole();
    // Checked without waiting: no check was started, so there is none to end, and the server has
    // seen no request.
    EXPECT_TRUE(venster.updatehouder().isGestopt());
    EXPECT_EQ(server.aantalVerzoeken(), 0);
}

TEST_F(AutoUpdateHoofdvenster, EenStamboomSluitenBreektEenLopendeControleAf) {
    LokaleHttpServer::Reactie hangen;
    // A reply that hangs keeps the check busy for as long as the test needs it.
    hangen.gedrag = LokaleHttpServer::eGedrag::Hangen;
    server.zet("/kaart.txt", hangen);
    venster.openStamboom(maakBoom("a.kwo"), true);
    venster.startUpdatecontrole();
    // Makes sure that a check is really running; otherwise the closing below would have nothing to
    // cut short and the test would prove nothing.
    ASSERT_FALSE(venster.updatehouder().isGestopt());
    QElapsedTimer klok;
    klok.start();
    EXPECT_EQ(venster.vraagOpslaanEnSluit(true), 2);
    EXPECT_TRUE(venster.updatehouder().isGestopt());
    EXPECT_LT(klok.elapsed(), 30000); // far below the fetch's own limit of a minute: it was cut short
    EXPECT_FALSE(venster.updateGevonden);
}

TEST_F(AutoUpdateHoofdvenster, DeHelpmenuitemsTonenEerstHetWachtvensterEnDanHetVersiebeheer) {
    QAction *kwendel = venster.findChild<QAction *>("MitPluginBeheer");
    QAction *invoeg = venster.findChild<QAction *>("MitPluginNieuw");
    ASSERT_NE(kwendel, nullptr);
    ASSERT_NE(invoeg, nullptr);
    EXPECT_EQ(kwendel->text(), "Versiebeheer Kwendel...");
    EXPECT_EQ(invoeg->text(), "Versiebeheer invoegtoepassingen...");
    invoeg->trigger();
    ASSERT_NE(venster.pluginvenster(2), nullptr);
    EXPECT_TRUE(venster.pluginvenster(2)->isVisible());
    EXPECT_EQ(venster.pluginvenster(2)->windowTitle(), "Versiebeheer invoegtoepassingen");
    EXPECT_EQ(venster.pluginvenster(2)->Tree->topLevelItem(0)->text(0), "Kaart");
    // A QPointer turns null when its object is deleted, so the check after the second trigger is
    // possible; a plain pointer would be left dangling.
    QPointer<TFrmPluginNieuw> tweede = venster.pluginvenster(2);
    kwendel->trigger();
    EXPECT_TRUE(tweede.isNull()); // the other mode's window is freed
    ASSERT_NE(venster.pluginvenster(1), nullptr);
    EXPECT_EQ(venster.pluginvenster(1)->windowTitle(), "Versiebeheer Kwendel");
    // Annuleer in the wait dialog: no window.
    LokaleHttpServer::Reactie hangen;
    hangen.gedrag = LokaleHttpServer::eGedrag::Hangen;
    server.zet("/kaart.txt", hangen);
    // With the hanging reply the wait dialog stays up long enough for Annuleer to be clicked. The
    // handler has to be in place before the trigger that shows the dialog.
    bijTonen<TDlgWachtOpPlugin>(&venster, [](TDlgWachtOpPlugin &d) { d.ButAnnuleer->click(); });
    invoeg->trigger();
    // The earlier window of this mode was freed when the other one opened, so null here means that
    // no new one was made.
    EXPECT_EQ(venster.pluginvenster(2), nullptr);
    // The cut-short fetch winds down on its own thread (slowly in a sanitizer build under load).
    EXPECT_TRUE(nsWachten::tot([&] { return venster.updatehouder().isGestopt(); }));
}
