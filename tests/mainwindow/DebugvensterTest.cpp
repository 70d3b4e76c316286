// "Debugvenster..." end to end on a real tree: the one debugger window, a template from its
// report chooser, and a new current person during a paused run.
#include "RapportboomFixture.h"

#include "settings/nsVensterindeling.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "reports/ui/TFrmRapport.h"
#include "reports/ui/TFrmSjabloonDebugger.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

namespace {
class Debugvenster : public Rapportboom {
protected:
    Debugvenster() {
        namespace D = nsProgrammaSettings::Debugger;
        D::Width = 640, D::Height = 500;
        D::BreakpointActive = D::StopAutomatic = D::FailureMessage = true;
    }
    ~Debugvenster() override { delete debugger(); }
    TFrmSjabloonDebugger *debugger() {
        return qobject_cast<TFrmSjabloonDebugger *>(
            nsKwendel::openVensters.zoek(qint32(eVenstersoort::SjabloonDebugger)));
    }
};
} // namespace

TEST_F(Debugvenster, OpentEenmaalEnVolgtDeHuidigePersoon) {
    const QString pad = sjablonen + QStringLiteral("Kwendel-rapporten/Kaart.ksj");
    schrijf(pad, QStringLiteral("_NAMEFIRS\n_SURN\n_NAMEFIRS\n"));

    QAction *item = venster.findChild<QAction *>(QStringLiteral("MitDebugvenster"));
    ASSERT_TRUE(item);
    item->trigger();
    TFrmSjabloonDebugger *d = debugger();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    item->trigger();
    EXPECT_EQ(debugger(), d);

    // The report chooser lists the template; choosing it opens it in a page.
    d->vulRapportenkiezer();
    auto *tekst = d->MenuRapportenkiezer->findChild<QMenu *>(QStringLiteral("MenuOverzichtenTekst"));
    QAction *kaart = nullptr;
    for (QAction *a : tekst->findChildren<QAction *>())
        if (a->text() == QStringLiteral("Kaart"))
            kaart = a;
    ASSERT_TRUE(kaart);
    kaart->trigger();
    ASSERT_TRUE(d->actieveMemo());
    EXPECT_EQ(d->huidigBestand, pad);

    d->schakelBreekpunt(1);
    d->MitUitvoerenClick();
    nsWachten::tot([&] { return d->rapportvenster() && d->rapportvenster()->toestand() == eRapportStatus::Gepauzeerd; });
    ASSERT_TRUE(d->actief());
    EXPECT_EQ(d->status0->text(), pad + QStringLiteral(": 2"));

    // Another current person resumes and stops the run and empties the panes.
    // (The fixture's recording view stands in for the window build that calls the follower.)
    venster.gaNaarPersoon(anna, 1, true);
    ASSERT_EQ(huidigPersoonModel->persoon.recordId(), anna);
    EXPECT_TRUE(d->volgHuidigePersoon(false));
    EXPECT_FALSE(d->actief());
    EXPECT_TRUE(d->MemoTrace->toPlainText().isEmpty());
    EXPECT_EQ(d->gridMeldingen->model()->rowCount(), 1);
}
