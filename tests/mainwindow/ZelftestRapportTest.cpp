// A test template started from the report menu in developer mode: two report templates against
// their approved files and a GEDCOM round trip, its verdicts in the preview, and the preview's link
// that accepts a changed output.
#include "RapportboomFixture.h"

#include "foundation/nsKwendel.h"
#include "gedcom/nsGedcomZelftest.h"
#include "reports/nsVoorbeeldNavigatie.h"
#include "reports/ui/TFrmPreview.h"
#include "settings/nsInstellingen.h"
#include "templates/nsSjabloonZelftest.h"

#include "reports/ui/TFrmRapport.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Starts a package's test template the way a user does, through the report pop-up menu, and checks
// what it leaves on disk and in the preview. The fixture switches developer mode on and hooks up
// the GEDCOM export and import; start() then triggers the menu action, deals with a waiting run
// window and returns the visible previews. The test reads the verdicts from the page that the
// preview shows. It runs the template twice, because the second run depends on the approved files
// the first one laid down.
class ZelftestRapport : public Rapportboom {
protected:
    ZelftestRapport() {
        vorigeModus = nsInstellingen::isOntwikkelaarsmodus;
        nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
        nsGedcomZelftest::installeer();
    }
    // These hooks and the test mode flag are global, so without the reset they would carry over
    // into the tests that run after this one.
    ~ZelftestRapport() override {
        nsInstellingen::isOntwikkelaarsmodus = vorigeModus;
        nsSjabloonZelftest::exporteerGedcom = {};
        nsSjabloonZelftest::importeerGedcom = {};
        nsKwendel::testmodusActief = false;
    }
    // Starts the package's test template from the report pop-up; the previews it left.
    QList<TFrmPreview *> start() {
        venster.PupRapportPopup();
        QMenu *pakket = venster.PupRapport->findChild<QMenu *>(QStringLiteral("MenuGebruiker"))->findChild<QMenu *>();
        EXPECT_TRUE(pakket);
        if (!pakket)
            return {};
        // A run window that waits with "OK" (a run with errors) is read and closed.
        QTimer klok;
        // The callback runs from whichever event loop is active, so it can also reach a run window
        // that keeps trigger() from returning. log is filled only here, so an empty log means that
        // no window had to be closed.
        QObject::connect(&klok, &QTimer::timeout, [this, &klok] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *r = qobject_cast<TFrmRapport *>(w);
                    r && r->isVisible() && r->Afbreken->text() == QStringLiteral("OK")) {
                    log = r->Log->toPlainText();
                    klok.stop();
                    r->Afbreken->click();
                }
        });
        klok.start(2);
        for (QAction *item : pakket->actions())
            if (item->text().startsWith(u"Test"))
                item->trigger();
        QList<TFrmPreview *> lijst;
        // Every visible preview counts, also one from an earlier start. The caller has to delete
        // the returned windows before it calls start() again, or the next list holds both.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<TFrmPreview *>(w); p && p->isVisible())
                lijst << p;
        return lijst;
    }
    std::function<bool()> vorigeModus;
    QString log;
};

QString lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

TEST_F(ZelftestRapport, TestsjabloonUitHetRapportmenu) {
    const QString uit = map.pad("uitvoer/zelftest/");
    schrijf(map.pad("plugins/Pakket/a/a.ksj"), QStringLiteral("_FILEMODE(\"txt\")_WRITBEGI A: _NAMEFIRS _WRITEND"));
    schrijf(map.pad("plugins/Pakket/b/b.ksj"), QStringLiteral("_FILEMODE(\"txt\")_WRITBEGI B: _SURN _WRITEND"));
    // The round trip exports the tree to rond/x.ged, imports that file into the same tree and
    // exports again to rond/y.ged. The order matters: y.ged can only hold both copies when the
    // import has run in between.
    schrijf(map.pad("plugins/Pakket/Test.ksj"),
            QStringLiteral("_METAPATH(\"zelftest\",\"g\")_FILEMODE(\"html\")_FILENAME(\"uitslag\")_WRITBEGI<html><body>\n"
                           "_TESTBEGI\n"
                           "<p>a=_TESTAPPR(_PLUGPATH,\"Pakket\\a\\a.ksj\")</p>\n"
                           "<p>b=_TESTAPPR(_PLUGPATH,\"Pakket\\b\\b.ksj\")</p>\n"
                           "_TESTEXECGEDCEXPO(\"rond\\x\")\n"
                           "_TESTEXECGEDCIMPO(\"") + uit + QStringLiteral("rond/x.ged\")\n"
                           "_TESTEXECGEDCEXPO(\"rond\\y\")\n"
                           "<p>g=_TESTFILEAPPR(\"") + uit + QStringLiteral("rond/y.ged\",\"goedgekeurd\\y.ged\")</p>\n"
                           "<a href=\"[Overwrite]") + uit + QStringLiteral("Pakket/a/a.test|") + uit +
                QStringLiteral("Pakket/a/a.approved\">aanvaarden</a>\n"
                               "_TESTEND\n"
                               "</body></html>_WRITEND"));
    QList<TFrmPreview *> getoond = start();
    ASSERT_EQ(getoond.size(), 1) << qPrintable(log);
    const QString pagina = getoond[0]->getoondeMap() + u'/' + getoond[0]->getoondBestand();
    const QString uitslag = lees(pagina);
    EXPECT_TRUE(uitslag.contains(u"<p>a=1</p>") && uitslag.contains(u"<p>b=1</p>") && uitslag.contains(u"<p>g=1</p>"))
        << qPrintable(uitslag);
    // The test writes no approved files itself. On the first run the output becomes the approved
    // file, which is why all three verdicts are 1.
    EXPECT_EQ(lees(uit + QStringLiteral("Pakket/a/a.test")), QStringLiteral(" A: Bert "));
    EXPECT_EQ(lees(uit + QStringLiteral("Pakket/b/b.approved")), QStringLiteral(" B: Bakker "));
    // The import doubled the tree: the second export holds both copies.
    EXPECT_EQ(venster.stamboom()->personenlijst.aantal(), 4u);
    EXPECT_EQ(lees(uit + QStringLiteral("rond/y.ged")).count(QStringLiteral("0 @I")), 4);
    // The approved file takes the extension .approved, although the template names it y.ged.
    EXPECT_TRUE(QFileInfo::exists(uit + QStringLiteral("goedgekeurd/y.approved")));
    EXPECT_FALSE(nsKwendel::testmodusActief.load());
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log);
    qDeleteAll(getoond);

    // A changed template fails; the page's link copies the new output over the approved one.
    schrijf(map.pad("plugins/Pakket/a/a.ksj"), QStringLiteral("_FILEMODE(\"txt\")_WRITBEGI A2: _NAMEFIRS _WRITEND"));
    getoond = start();
    ASSERT_EQ(getoond.size(), 1);
    const QString tweede = getoond[0]->getoondeMap() + u'/' + getoond[0]->getoondBestand();
    EXPECT_TRUE(lees(tweede).contains(u"<p>a=</p>")) << qPrintable(lees(tweede));
    EXPECT_EQ(lees(uit + QStringLiteral("Pakket/a/a.approved")), QStringLiteral(" A: Bert "));
    // beoordeel only turns the link, source and target separated by a bar, into a decision. The
    // approved file changes when voerUit carries it out.
    const auto besluit = nsVoorbeeldNavigatie::beoordeel(
        QStringLiteral("[Overwrite]") + uit + QStringLiteral("Pakket/a/a.test|") + uit + QStringLiteral("Pakket/a/a.approved"),
        true, tweede);
    ASSERT_EQ(besluit.actie, nsVoorbeeldNavigatie::eActie::Overschrijf);
    nsVoorbeeldNavigatie::voerUit(besluit);
    EXPECT_EQ(lees(uit + QStringLiteral("Pakket/a/a.approved")), QStringLiteral(" A2: Bert "));
    qDeleteAll(getoond);
}
