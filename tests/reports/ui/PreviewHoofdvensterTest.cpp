// The preview with the real main window: report links that go to a person, and the main window's
// commands that show an overview written earlier.
#include "PreviewFixture.h"
#include "support/Webweergave.h"

#include "mainwindow/HoofdvensterFixture.h"

#include "genealogy/nsGenealogieHaken.h"
#include "mainwindow/nsHoofdvensterStart.h"
#include "reports/ui/nsRapportvensters.h"

#include "reports/ClsRapportIntern.h"
#include "support/Wachten.h"

#include <QAction>
#include <QMenu>

namespace {
// Runs the previews against a live main window: the fixture hooks the report windows in before a
// test, and afterwards takes them out and frees the previews still on screen. A test puts a page
// in the numbered folder, opens it by a report call, a menu command or the open dialog, and reads
// the result from the window that previews() returns. That list holds visible windows only, so a
// preview that was closed is not freed by the destructor here.
class PreviewHoofdvenster : public Hoofdvenster {
protected:
    PreviewHoofdvenster() {
        QDir().mkpath(rapport);
        nsRapportvensters::installeer();
    }
    ~PreviewHoofdvenster() override {
        nsRapportvensters::verwijder();
        qDeleteAll(previews());
    }
    // Another number than the 4 of PreviewFixture, so the two fixtures do not write in each
    // other's folder.
    const QString rapport = nsKwendelFolder::rapportuitvoermap() + QStringLiteral("9");
};
} // namespace

TEST_F(PreviewHoofdvenster, EenSprongNaarEenPersoonMaaktHemHuidigEnDePaginaBlijft) {
    TFrmPersoon *hoofd = nsHoofdvensterStart::installeer();
    WeergaveOpnemer opnemer(*hoofd);
    hoofd->zetWeergave(&opnemer);
    hoofd->openStamboom(maakBoom("Familie.kwst"), true);
    // The jump has to start from someone else than anna, or the wait below would succeed without
    // any click.
    ASSERT_EQ(nsGenealogieHaken::huidigePersoon(), bert);
    schrijfBestand(rapport + "/tmpkwendel.html", linkpagina("[JUMP]" + QString::number(anna)));

    ClsRapportIntern::toonVoorbeeld(rapport + "/tmpkwendel.html");
    ASSERT_EQ(previews().size(), 1);
    TFrmPreview *preview = previews()[0];
    ASSERT_TRUE(preview->Browser->wachtOpLaden(nsWachten::kRuimMs));
    ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(preview->Browser)));
    QTest::mouseClick(weergaveVan(preview->Browser).focusProxy(), Qt::LeftButton, {}, QPoint(40, 40));
    // The result is kept rather than asserted here, so the tree is closed and the start hooks are
    // removed even when the jump fails.
    const bool gesprongen = nsWachten::totGelijk([&] { return nsGenealogieHaken::huidigePersoon(); }, anna) == anna;
    // Copied, with the address below, before the tree closes; the checks run on the state right
    // after the jump.
    const std::deque<quint32> terug = hoofd->geschiedenis.terugGeschiedenis;
    const QUrl adres = preview->Browser->url();
    hoofd->sluitStamboom(true);
    nsHoofdvensterStart::verwijder();
    EXPECT_TRUE(gesprongen);
    // One step back, to bert: the jump records the person it leaves, once.
    EXPECT_EQ(terug, std::deque<quint32>{bert});
    EXPECT_EQ(adres, QUrl::fromLocalFile(rapport + "/tmpkwendel.html"));
    EXPECT_TRUE(preview->verwijderMapBijSluiten);
}

TEST_F(PreviewHoofdvenster, OpenBestaandOverzichtToontHetGekozenBestand) {
    schrijfBestand(rapport + "/Parenteel.HTM", "<html><title>Parenteel</title>P</html>");
    auto *opdracht = venster.findChild<QAction *>("Openbestaandoverzicht1");
    ASSERT_NE(opdracht, nullptr);
    EXPECT_EQ(opdracht->text(), "Open bestaand overzicht...");
    EXPECT_EQ(opdracht->toolTip(), "Open bestaand overzicht...");
    EXPECT_TRUE(venster.findChild<QMenu *>("MenuExtra")->actions().contains(opdracht));

    // No answer is queued yet, so the file dialog ends without a choice and no preview may open.
    opdracht->trigger();
    EXPECT_TRUE(previews().isEmpty());
    bestanden.antwoorden << rapport + "/Parenteel.HTM";
    opdracht->trigger();
    // The dialog without a choice is recorded too, so the request that led to the preview is
    // number 1, not 0.
    ASSERT_EQ(bestanden.gevraagd.size(), 2);
    EXPECT_EQ(bestanden.gevraagd[1].map, nsKwendelFolder::rapportuitvoermap());
    EXPECT_EQ(bestanden.gevraagd[1].filter,
              "HTML bestand (*.htm;*.html;*.shtm;*.shtml)|*.htm;*.html;*.shtm;*.shtml");
    ASSERT_EQ(previews().size(), 1);
    TFrmPreview *preview = previews()[0];
    EXPECT_EQ(preview->getoondBestand(), "Parenteel.HTM");
    // A file the user picked stays on closing, unlike the report opened through toonVoorbeeld,
    // whose flag is true.
    EXPECT_FALSE(preview->verwijderMapBijSluiten);
    EXPECT_EQ(preview->bewaarfilter(), "HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml");
    ASSERT_TRUE(preview->Browser->wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_TRUE(preview->Browser->html(nsWachten::kRuimMs).contains("Parenteel"));
    preview->close();
    EXPECT_TRUE(QFile::exists(rapport + "/Parenteel.HTM"));
}

TEST_F(PreviewHoofdvenster, EenOverzichtUitDeOpenDialoogOpentEenPreview) {
    schrijfBestand(map.pad("Overzicht.html"), "<html>O</html>");
    bestanden.antwoorden << map.pad("Overzicht.html");
    venster.MenuBestandOpenClick();
    ASSERT_EQ(bestanden.gevraagd.size(), 1);
    EXPECT_TRUE(bestanden.gevraagd[0].filter.endsWith(
        "|Overzicht (*.htm;*.html;*.shtm;*.shtml)|*.htm;*.html;*.shtm;*.shtml"));
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews()[0]->getoondBestand(), "Overzicht.html");
    // The open dialog takes trees and overviews alike; an overview must not count as an opened
    // tree.
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_TRUE(venster.isEnabled());
}
