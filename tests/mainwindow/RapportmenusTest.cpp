// The main window's reports end to end on a real tree: a fixed report item, a plug-in report from
// the report pop-up, and a report named on the command line.
#include "RapportboomFixture.h"

#include "foundation/nsKwendelFolder.h"
#include "reports/ui/TFrmRapport.h"
#include "support/TijdelijkeMap.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTimer>

namespace {
class Rapportmenus : public Rapportboom {
protected:
    // Runs the item; the run window waits with "OK", which the test reads and presses.
    void draai(QAction *item) {
        ASSERT_TRUE(item);
        auto *klok = new QTimer;
        QObject::connect(klok, &QTimer::timeout, [this, klok] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *r = qobject_cast<TFrmRapport *>(w);
                if (!r || !r->isVisible() || r->Afbreken->text() != QStringLiteral("OK"))
                    continue;
                log = r->Log->toPlainText();
                balkVol = r->Voortgang->value() == r->Voortgang->maximum();
                klok->stop();
                r->Afbreken->click();
            }
        });
        klok->start(2);
        item->trigger();
        delete klok;
    }
    QString log;
    bool balkVol = false;
};
} // namespace

TEST_F(Rapportmenus, PersoonskaartVoorDeHuidigePersoon) {
    const QString pad = sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj");
    schrijf(pad, QStringLiteral("Kaart: _NAMEFIRS _SURN\n"));
    draai(venster.findChild<QAction *>(QStringLiteral("Persoonskaart2")));
    EXPECT_TRUE(log.startsWith(u"Kaart: Bert Bakker")) << log.toStdString();
    EXPECT_TRUE(balkVol);
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], pad);
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(Rapportmenus, OntbrekendSjabloonMeldtZich) {
    venster.findChild<QAction *>(QStringLiteral("GezinsbladZAV1"))->trigger();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Rapport niet gevonden: ") + nsKwendelFolder::sjablonenmap() +
                                     QStringLiteral("ZAV-rapporten/Gezinsblad (ZAV).ksj")});
    EXPECT_TRUE(nsProgrammaSettings::Path::RecentReports[0].isEmpty());
}

TEST_F(Rapportmenus, PluginRapportUitHetRapportmenu) {
    const QString pad = map.pad("plugins/Pakket/Eigen.ksj");
    schrijf(pad, QStringLiteral("Eigen: _NAMEFIRS\n"));
    schrijf(sjablonen + QStringLiteral("Kwendel-rapporten/Parenteel.ksj"), QStringLiteral("x"));
    venster.PupRapportPopup();
    auto *gebruiker = venster.PupRapport->findChild<QMenu *>(QStringLiteral("MenuGebruiker"));
    ASSERT_TRUE(gebruiker->menuAction()->isEnabled());
    QMenu *pakket = gebruiker->findChild<QMenu *>();
    ASSERT_TRUE(pakket);
    EXPECT_EQ(pakket->title(), QStringLiteral("Pakket"));
    ASSERT_EQ(pakket->actions().size(), 1);
    draai(pakket->actions()[0]);
    EXPECT_TRUE(log.startsWith(u"Eigen: Bert")) << log.toStdString();
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], pad);
    venster.PupRapportPopup();
    auto *recent = venster.PupRapport->findChild<QMenu *>(QStringLiteral("MenuRecenteRapporten"));
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("Eigen\tPakket > Eigen"));
}

TEST_F(Rapportmenus, RapportOpDeOpdrachtregelDraaitOnbewaakt) {
    const QString boom = map.pad("boom.kwst");
    venster.sluitStamboom(true);
    const QString pad = map.pad("los.ksj");
    schrijf(pad, QStringLiteral("Los: _NAMEFIRS\n"));
    venster.verwerkOpdrachtregel(QStringLiteral("stamboom=\"") + boom + QStringLiteral("\" rapport=\"") + pad + u'"');
    EXPECT_TRUE(nsKwendel::stilleModus.load());
    nsKwendel::stilleModus = false;
    QApplication::processEvents(); // the program's end, asked for the finished run
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], pad);
    EXPECT_TRUE(teksten().isEmpty());
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TFrmRapport *>(w) && w->isVisible());
}
