// End to end on a real tree: the person list's overview opens in the preview and its folder goes
// when the preview closes.
#include "PreviewFixture.h"

#include "windows/PersonenlijstFixture.h"

#include "reports/nsRapportenStart.h"
#include "reports/ui/nsRapportvensters.h"
#include "settings/nsInstellingen.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "support/Wachten.h"

#include <QToolButton>

// Follows one overview from the button in the person list to the closed preview. The report and
// window hooks are needed only while the button is clicked, so they go before the checks. The
// preview then lives on its own until it is closed, which removes its folder.
TEST_F(PersonenlijstFixture, HetOverzichtVanDePersonenlijstOpentInDePreview) {
    // The old value is kept and put back before the first ASSERT, since a failing one returns at
    // once and would leave the setting changed for later tests.
    const bool filter = std::exchange(nsInstellingen::PreferencesPrivacy::Active, false);
    boom.persoon(QStringLiteral("Grietje"), QStringLiteral("Visser"));
    boom.db.sorteerPersonenlijst();
    nsRapportenStart::installeer();
    nsRapportvensters::installeer();
    TCmpPersonenlijst frame(nullptr, false);
    frame.resize(900, 600);
    frame.show();
    frame.vernieuwLijst(ClsPersoon(), true);
    frame.ButLijst->click();
    nsRapportvensters::verwijder();
    nsRapportenStart::verwijder();
    nsInstellingen::PreferencesPrivacy::Active = filter;

    ASSERT_EQ(previews().size(), 1);
    QPointer<TFrmPreview> preview = previews()[0];
    ASSERT_TRUE(preview->Browser->wachtOpLaden(nsWachten::kRuimMs));
    const QString html = preview->Browser->html(nsWachten::kRuimMs);
    EXPECT_TRUE(html.contains("<title>Personenlijst</title>")) << html.toStdString();
    EXPECT_TRUE(html.contains("Grietje")) << html.toStdString();
    const QString map = preview->getoondeMap();
    EXPECT_TRUE(map.startsWith(nsKwendelFolder::rapportuitvoermap()));
    ASSERT_TRUE(QFile::exists(map + "/tmpkwendel.html"));
    preview->close();
    // The folder is gone as soon as close() returns; the window itself is freed later by the event
    // loop, hence the QPointer and the wait.
    EXPECT_FALSE(QFile::exists(map));
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.isNull(); }, nsWachten::kRuimMs));
}
