// The report catalogue and the report wizard from the main window, end to end on a real tree.
#include "RapportVragen.h"
#include "RapportboomFixture.h"

#include "foundation/nsKwendelFolder.h"
#include "foundation/eVenstersoort.h"
#include "platform/ui/web/ClsWebweergave.h"
#include "reports/ui/TDlgWizardRapport.h"
#include "reports/ui/TFrmRapport.h"
#include "reports/ui/TFrmRapporten.h"
#include "settings/nsVensterindeling.h"
#include "support/TijdelijkeMap.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {
template <typename T> T *bovenvenster() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<T *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

class Rapportcatalogus : public Rapportboom {
protected:
    TFrmRapporten *catalogus() {
        venster.findChild<QAction *>(QStringLiteral("ActVensterRapporten"))->trigger();
        return bovenvenster<TFrmRapporten>();
    }
    void kies(TFrmRapporten *c, const QStringList &pad) {
        QTreeWidgetItem *k = c->TreeViewRapporten->invisibleRootItem();
        for (const QString &titel : pad) {
            QTreeWidgetItem *kind = nullptr;
            for (int i = 0; i < k->childCount(); ++i)
                if (k->child(i)->text(0) == titel)
                    kind = k->child(i);
            ASSERT_TRUE(kind) << titel.toStdString();
            k = kind;
        }
        c->TreeViewRapporten->setCurrentItem(k);
    }
    // Clicks "Toon rapport"; `bijRun` handles the run window once, `klaar` says when it has.
    void draai(TFrmRapporten *c, const std::function<bool(TFrmRapport &)> &bijRun) {
        auto *klok = new QTimer;
        QObject::connect(klok, &QTimer::timeout, [klok, bijRun] {
            if (auto *r = bovenvenster<TFrmRapport>(); r && bijRun(*r))
                klok->stop();
        });
        klok->start(2);
        c->ButRapport->click();
        delete klok;
    }
};
} // namespace

TEST_F(Rapportcatalogus, RapportUitDeCatalogusEnAfbreken) {
    schrijf(sjablonen + "Kwendel-rapporten/Kaart.ksj", "Kaart: _NAMEFIRS _SURN\n");
    QString lus;
    for (int i = 0; i < 200000; ++i)
        lus += QStringLiteral("_FEMA[##]");
    schrijf(sjablonen + "Kwendel-rapporten/Lang.ksj", lus);
    TFrmRapporten *c = catalogus();
    ASSERT_TRUE(c);
    EXPECT_EQ(catalogus(), c); // made once
    ASSERT_EQ(c->TreeViewRapporten->topLevelItemCount(), 1);
    EXPECT_EQ(c->TreeViewRapporten->topLevelItem(0)->text(0), "Standaard tekstrapporten...");

    kies(c, {"Standaard tekstrapporten...", "Kwendel-rapporten...", "Kaart"});
    QString log;
    bool vol = false;
    draai(c, [&](TFrmRapport &r) {
        if (r.Afbreken->text() != QStringLiteral("OK"))
            return false;
        log = r.Log->toPlainText();
        vol = r.Voortgang->value() == r.Voortgang->maximum();
        r.Afbreken->click();
        return true;
    });
    EXPECT_TRUE(log.startsWith(u"Kaart: Bert Bakker")) << log.toStdString();
    EXPECT_TRUE(vol);

    kies(c, {"Standaard tekstrapporten...", "Kwendel-rapporten...", "Lang"});
    bool afgebroken = false;
    draai(c, [&](TFrmRapport &r) {
        if (r.Afbreken->text() != QStringLiteral("Annuleer") && !afgebroken)
            return false;
        if (!afgebroken) {
            r.Afbreken->click();
            afgebroken = true;
            return false;
        }
        if (r.Afbreken->text() == QStringLiteral("OK"))
            r.Afbreken->click();
        return false;
    });
    EXPECT_TRUE(afgebroken);
    EXPECT_EQ(bovenvenster<TFrmRapport>(), nullptr);
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], sjablonen + "Kwendel-rapporten/Lang.ksj");

    // A catalogue remembered as open comes back when a tree opens.
    c->hide();
    venster.sluitStamboom(true);
    nsProgrammaSettings::ReportScreen::Visible = true;
    venster.openStamboom(map.pad("boom.kwst"), false);
    nsProgrammaSettings::ReportScreen::Visible = false;
    EXPECT_NE(bovenvenster<TFrmRapporten>(), nullptr);
}

TEST_F(Rapportcatalogus, RapportMetVragenVerschijntInDeVoorbeeldweergave) {
    schrijf(sjablonen + "Kwendel-rapporten/Vragen.ksj", vragenpagina());
    TFrmRapporten *c = catalogus();
    ASSERT_TRUE(c);
    kies(c, {"Standaard tekstrapporten...", "Kwendel-rapporten...", "Vragen"});
    bool dialoog = false, tabblad = false, voortgang = false;
    const std::function<void()> antwoord = klikAntwoorden(dialoog, tabblad);
    draai(c, [&](TFrmRapport &r) {
        voortgang = voortgang || r.Voortgang->maximum() > 0;
        antwoord();
        return false; // the run window closes itself for the preview
    });
    EXPECT_TRUE(dialoog && tabblad);
    EXPECT_TRUE(voortgang);
    const QList<TFrmPreview *> getoond = previews();
    ASSERT_EQ(getoond.size(), 1);
    ASSERT_TRUE(getoond[0]->Browser->wachtOpLaden());
    EXPECT_TRUE(getoond[0]->Browser->html().contains(u"Keuze 2 foto 1 titel Stamboom voor Bert"))
        << getoond[0]->Browser->html().toStdString();
    EXPECT_TRUE(teksten().isEmpty());
    qDeleteAll(getoond);
}

TEST_F(Rapportcatalogus, WizardMaaktEenRapportOnderOverigeRapporten) {
    QDir().mkpath(nsKwendelFolder::wizardSjablonenmap());
    for (int i = 1; i <= 8; ++i)
        schrijf(nsKwendelFolder::wizardSjablonenmap() + QStringLiteral("sj%1.dat").arg(i),
                i == 7   ? QStringLiteral("[?_SETDEF( MOEDERSET )_SETFILL( MOEDERSET, _WIZBEREIK )?]")
                : i == 1 ? QStringLiteral("Pagina 1: _NAMEFIRS")
                         : QStringLiteral("?]Pagina %1: _NAMEFIRS[?").arg(i));
    auto *klok = new QTimer;
    QObject::connect(klok, &QTimer::timeout, [klok] {
        auto *w = bovenvenster<TDlgWizardRapport>();
        if (!w)
            return;
        klok->stop();
        w->WizzardVolgend->click();
        w->WizzardVolgend->click();
        w->BereikDeel->click();
        w->WizzardVolgend->click();
        w->ExtraNaam->click();
        w->WizzardVolgend->click();
        w->WizzardVolgend->click();
        w->NaamMenuNaam->setText(QStringLiteral("Nageslacht web"));
        w->WizzardVolgend->click();
    });
    klok->start(2);
    venster.findChild<QAction *>(QStringLiteral("ActVenserWizard"))->trigger();
    delete klok;
    const QString beschrijving = map.pad("plugins/Nageslacht web.ksj");
    ASSERT_TRUE(QFileInfo::exists(beschrijving));
    EXPECT_EQ(teksten().last(), "Rapportbeschrijving is klaar. Genereer dit rapport onder 'Overige rapporten'.");

    TFrmRapporten *c = catalogus();
    ASSERT_TRUE(c);
    kies(c, {"Overige rapporten...", "Nageslacht web"});
    ASSERT_TRUE(c->ButRapport->isEnabled());
    QString log;
    draai(c, [&](TFrmRapport &r) {
        if (r.Afbreken->text() != QStringLiteral("OK"))
            return false;
        log = r.Log->toPlainText();
        r.Afbreken->click();
        return true;
    });
    EXPECT_TRUE(log.contains("Pagina 2: Bert")) << log.toStdString(); // the surname index
}

TEST_F(Rapportcatalogus, KnopEnMenuOpenenDeCatalogus) {
    schrijf(sjablonen + "Kwendel-rapporten/Kaart.ksj", "x");
    auto *menu = venster.findChild<QMenu *>(QStringLiteral("MenuVenster"));
    ASSERT_TRUE(menu);
    QStringList namen;
    for (QAction *a : menu->actions())
        namen << a->objectName();
    EXPECT_TRUE(namen.contains("Rapporten1"));
    EXPECT_TRUE(namen.contains("SjabloonWizard1"));
    venster.ButRapporten->click();
    TFrmRapporten *c = bovenvenster<TFrmRapporten>();
    ASSERT_TRUE(c);
    c->hide();
    venster.findChild<QAction *>(QStringLiteral("Rapporten1"))->trigger();
    EXPECT_EQ(bovenvenster<TFrmRapporten>(), c);
    EXPECT_EQ(venster.ButRapporten->menu(), venster.PupRapport);
}
