// The standard reports from every command of the main window: the report buttons' items, the
// "Overzichten" items and their keys, each running its shipped template into the preview; the
// keys of the shortcut tables, each sent to the window and reaching its action.
#include "RapportVragen.h"
#include "RapportboomFixture.h"

#include "foundation/nsKwendel.h"
#include "settings/nsVoorkeurenRapport.h"
#include "reports/ui/TDlgWizardRapport.h"
#include "reports/ui/TFrmRapport.h"
#include "reports/ui/TFrmRapporten.h"
#include "support/GeleverdeSjablonen.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {
namespace rp = nsInstellingen::PreferencesReportPath;

class Standaardrapporten : public Rapportboom {
protected:
    Standaardrapporten() {
        nsGeleverdeSjablonen::kopieer(sjablonen);
        // The report settings as a fresh install has them.
        const QString tekst = nsKwendelFolder::standaardRapportenmap();
        rp::TextAncestor = tekst + QStringLiteral("Kwartierstaat.ksj");
        rp::TextTreeRoot = tekst + QStringLiteral("Persoonskaart.ksj");
        rp::TextDecendant = tekst + QStringLiteral("Parenteel.ksj");
        rp::GraphicAncestor = nsKwendelFolder::grafischeRapportenmap() + QStringLiteral("Kwartierstaat (Grafisch).ksj");
        rp::GraphicDecendant = nsKwendelFolder::grafischeRapportenmap() + QStringLiteral("Parenteel (Grafisch).ksj");
        venster.show();
        QApplication::setActiveWindow(&venster);
        QApplication::processEvents();
    }
    ~Standaardrapporten() override {
        // The last key's modifiers stay the application's state until a key without them.
        QTest::keyRelease(&venster, Qt::Key_Shift, Qt::NoModifier);
        qDeleteAll(previews());
        rp::TextAncestor.clear(), rp::TextTreeRoot.clear(), rp::TextDecendant.clear();
        rp::GraphicAncestor.clear(), rp::GraphicDecendant.clear();
    }
    // Runs `start`, confirming every template dialog as it stands; a run window left waiting with
    // "OK" (a message in its log) is read and closed. Gives the page the preview shows.
    QString draai(const std::function<void()> &start) {
        log.clear();
        QTimer klok;
        QObject::connect(&klok, &QTimer::timeout, [this] {
            if (auto *d = zichtbaar<TFrmSjabDialog>())
                d->OkKnop->click();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *r = qobject_cast<TFrmRapport *>(w); r && r->isVisible() && r->Afbreken->text() == u"OK") {
                    log = r->Log->toPlainText();
                    r->Afbreken->click();
                }
        });
        klok.start(2);
        start();
        klok.stop();
        const QList<TFrmPreview *> getoond = previews();
        if (getoond.size() != 1)
            return QStringLiteral("%1 voorbeeldvensters").arg(getoond.size());
        const QString pagina = leesBestand(getoond[0]->getoondeMap() + u'/' + getoond[0]->getoondBestand());
        titel = getoond[0]->windowTitle();
        qDeleteAll(getoond);
        return pagina;
    }
    QString log, titel; // the run's log, the preview's title
};
} // namespace

TEST_F(Standaardrapporten, ElkVastRapportEnOverzichtMaaktZijnPagina) {
    const struct {
        const char *item, *titel;
    } items[] = {
        {"Afstammingsreeks1", "Afstammingsreeks"}, {"Kwartierstaat2", "Kwartierstaat"},
        {"Matrilineairereeks1", "Matrilineaire reeks"}, {"Naamreeks1", "Naamreeks"},
        {"Stamreeks1", "Stamreeks"}, {"Genealogie1", "Genealogie"},
        {"Naamgenealogie1", "Naamgenealogie"}, {"Nageslachtvrouwelijkelijn1", "Nageslacht vrouwelijke lijn"},
        {"Parenteel1", "Parenteel"}, {"Persoonskaart2", "Persoonskaart"},
        {"Voorgeslacht1", "Kwartierstaat"}, {"Persoonskaart1", "Persoonskaart"}, {"Nageslacht1", "Parenteel"},
        {"Afstammingsreeks2", "Afstammingsreeks (ZAV)"}, {"Kwartierstaat3", "Kwartierstaat (ZAV)"},
        {"KwartierstaatinstamreeksenZAV2", "Kwartierstaat in stamreeksen (ZAV)"},
        {"Matrilineairereeks2", "Matrilineaire reeks (ZAV)"}, {"Naamreeks2", "Naamreeks (ZAV)"},
        {"Stamreeks2", "Stamreeks (ZAV)"}, {"GenealogieZAV1", "Genealogie (ZAV)"},
        {"NaamgenealogieZAV1", "Naamgenealogie (ZAV)"}, {"Nageslachtvrouwelijkelijn2", "Nageslacht vrouwelijke lijn (ZAV)"},
        {"ParenteelZAV1", "Parenteel (ZAV)"}, {"GezinsbladZAV1", "Gezinsblad (ZAV)"},
        {"AfstammingsreeksGrafisch1", "Afstammingsreeks (Grafisch)"}, {"KwartierstaatGrafisch1", "Kwartierstaat (Grafisch)"},
        {"MatrilineairereeksGrafisch1", "Matrilineaire reeks (Grafisch)"}, {"NaamreeksGrafisch1", "Naamreeks (Grafisch)"},
        {"StamreeksGrafisch1", "Stamreeks (Grafisch)"}, {"GenealogieGrafisch1", "Genealogie (Grafisch)"},
        {"NaamgenealogieGrafisch1", "Naamgenealogie (Grafisch)"},
        {"NageslachtvrouwelijkelijnGrafisch1", "Nageslacht vrouwelijke lijn (Grafisch)"},
        {"ParenteelGrafisch1", "Parenteel (Grafisch)"},
        {"Voorgeslacht2", "Kwartierstaat (Grafisch)"}, {"Nageslachtgrafisch1", "Parenteel (Grafisch)"},
        {"ActOvzKSGrafisch", "Kwartierstaat (Grafisch)"}, {"ActOvzGENGrafisch", "Parenteel (Grafisch)"},
    };
    for (const auto &i : items) {
        SCOPED_TRACE(i.item);
        QAction *a = venster.findChild<QAction *>(QString::fromLatin1(i.item));
        ASSERT_NE(a, nullptr);
        const QString pagina = draai([a] { a->trigger(); });
        EXPECT_TRUE(pagina.contains(QStringLiteral("<h1>%1 van Bert Bakker</h1>").arg(QString::fromUtf8(i.titel))))
            << pagina.left(400).toStdString();
        EXPECT_TRUE(pagina.contains(QStringLiteral("id=\"p%1\"").arg(bert)));
        EXPECT_EQ(titel, QString::fromUtf8(i.titel)) << "the preview is named after its report";
        EXPECT_EQ(log, QString()) << "no message in the run";
        EXPECT_EQ(teksten(), QStringList());
    }
    // The graphic tool buttons start their overview.
    for (const char *knop : {"ButPrnGKwartier", "ButPrnGGenealogie"}) {
        SCOPED_TRACE(knop);
        auto *b = venster.findChild<QToolButton *>(QString::fromLatin1(knop));
        ASSERT_NE(b, nullptr);
        const QString pagina = draai([b] { b->click(); });
        EXPECT_TRUE(pagina.contains(QStringLiteral("(Grafisch) van Bert Bakker</h1>"))) << pagina.left(400).toStdString();
        EXPECT_TRUE(pagina.contains(QStringLiteral("<div class=\"kaart ")));
        EXPECT_EQ(log, QString());
        EXPECT_EQ(teksten(), QStringList());
    }
}

// Alt+F1, F2 and F3 start the three text overviews; Ctrl+Shift+R opens the catalogue, whose
// text root holds the ten reports and the ZAV folder and whose graphic root the nine charts, and
// Ctrl+Shift+W the wizard.
TEST_F(Standaardrapporten, ToetsenStartenRapportenCatalogusEnWizard) {
    const struct {
        Qt::Key toets;
        const char *titel;
    } overzichten[] = {{Qt::Key_F1, "Kwartierstaat"}, {Qt::Key_F2, "Persoonskaart"}, {Qt::Key_F3, "Parenteel"}};
    for (const auto &o : overzichten) {
        SCOPED_TRACE(o.titel);
        QApplication::setActiveWindow(&venster); // the last preview took the focus
        QApplication::processEvents();
        const QString pagina = draai([&] { QTest::keyClick(&venster, o.toets, Qt::AltModifier); });
        EXPECT_TRUE(pagina.contains(QStringLiteral("<h1>%1 van Bert Bakker</h1>").arg(QString::fromUtf8(o.titel))))
            << pagina.left(400).toStdString();
    }

    QApplication::setActiveWindow(&venster);
    QApplication::processEvents();
    QTest::keyClick(&venster, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    const QList<TFrmRapporten *> catalogus = getoondeVensters<TFrmRapporten>();
    ASSERT_EQ(catalogus.size(), 1);
    auto *boom = catalogus[0]->findChild<QTreeWidget *>();
    ASSERT_NE(boom, nullptr);
    QTreeWidgetItem *tekst = boom->topLevelItem(0);
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->text(0), QStringLiteral("Standaard tekstrapporten..."));
    ASSERT_EQ(tekst->childCount(), 2);
    EXPECT_EQ(tekst->child(1)->text(0), QStringLiteral("ZAV-rapporten..."));
    EXPECT_EQ(tekst->child(1)->childCount(), 11);
    QTreeWidgetItem *grafisch = boom->topLevelItem(1);
    ASSERT_NE(grafisch, nullptr);
    EXPECT_EQ(grafisch->text(0), QStringLiteral("Standaard grafische rapporten..."));
    EXPECT_EQ(grafisch->childCount(), 9);
    QTreeWidgetItem *map = tekst->child(0);
    EXPECT_EQ(map->text(0), QStringLiteral("Kwendel-rapporten..."));
    QStringList rapporten;
    for (int i = 0; i < map->childCount(); ++i)
        rapporten << map->child(i)->text(0);
    EXPECT_EQ(rapporten, QStringList({"Afstammingsreeks", "Genealogie", "Kwartierstaat", "Matrilineaire reeks",
                                      "Naamgenealogie", "Naamreeks", "Nageslacht vrouwelijke lijn", "Parenteel",
                                      "Persoonskaart", "Stamreeks"}));

    QApplication::setActiveWindow(&venster); // the catalogue took the focus
    QApplication::processEvents();
    bool wizard = false;
    QTimer::singleShot(0, [&] {
        if (auto *w = qobject_cast<TDlgWizardRapport *>(QApplication::activeModalWidget())) {
            wizard = true;
            w->close();
        }
    });
    QTest::keyClick(&venster, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(wizard);
}

// Every key that the window's actions carry, pressed on the window, triggers that action and no
// other, unless the window has switched the action off for now (then nothing fires); the actions'
// own work is set aside for the count.
TEST_F(Standaardrapporten, ElkeToetsVanDeTabellenBereiktZijnActie) {
    std::map<QAction *, int> keren;
    std::vector<QAction *> acties;
    for (QAction *a : venster.findChildren<QAction *>()) {
        if (a->shortcut().isEmpty() || a->shortcutContext() == Qt::WidgetShortcut)
            continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::disconnect(a, &QAction::toggled, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, [&keren, a] { ++keren[a]; });
        acties.push_back(a);
    }
    ASSERT_GT(acties.size(), 40u);
    size_t werkend = 0;
    venster.setFocus();
    for (QAction *a : acties) {
        SCOPED_TRACE(a->objectName().toStdString() + ' ' + a->shortcut().toString().toStdString());
        keren.clear();
        const QKeyCombination toets = a->shortcut()[0];
        const bool aan = a->isEnabled() && a->isVisible();
        werkend += aan;
        const bool aangevinkt = a->isChecked();
        QTest::keyClick(&venster, toets.key(), toets.keyboardModifiers());
        a->setChecked(aangevinkt); // a switch item goes back as it was
        EXPECT_EQ(keren[a], aan ? 1 : 0);
        EXPECT_EQ(keren.size(), 1u) << "no other action";
    }
    EXPECT_GT(werkend, 40u);
    for (const char *naam : {"ActVensterRapporten", "ActVenserWizard", "ActOvzKSTekst", "ActOvzPRS", "ActOvzGENTekst"})
        EXPECT_TRUE(venster.findChild<QAction *>(QString::fromLatin1(naam))->isEnabled()) << naam;
}
