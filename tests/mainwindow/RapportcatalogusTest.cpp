// The report catalogue and the report wizard from the main window, end to end on a real tree.
#include "RapportVragen.h"
#include "RapportboomFixture.h"

#include "foundation/nsKwendelFolder.h"
#include "foundation/eVenstersoort.h"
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
#include <QRegularExpression>
#include <QCheckBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Runs reports and the report wizard from the main window on a real tree, driving windows that
// hold up the call that opens them. A helper therefore starts a short timer first, opens the
// window, and lets the ticks find it among the top-level widgets and click in it; the timer is
// deleted once the opening call returns. The tests write template files first, since the catalogue
// tree is filled from those folders, then check the run log, the previews or the files written.
template <typename T> T *bovenvenster() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<T *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

class Rapportcatalogus : public Rapportboom {
protected:
    // Goes through the window's own action, so a second call also brings a hidden catalogue back.
    // The result is null when no catalogue is visible after the trigger; callers assert on it
    // before use.
    TFrmRapporten *catalogus() {
        venster.findChild<QAction *>(QStringLiteral("ActVensterRapporten"))->trigger();
        return bovenvenster<TFrmRapporten>();
    }
    // Walks down from the invisible root, one exact title for each level, and selects the item it
    // ends on. With equal titles under one parent the last one wins. A missing title ends only
    // this helper, not the calling test, and leaves the selection as it was.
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
        // The callback is copied into the timer's lambda, but what it captures by reference stays
        // in the test body. That holds because the click below returns only after the run, and the
        // timer is gone before draai returns. A callback that returns false is called again on the
        // next tick that finds the window.
        QObject::connect(klok, &QTimer::timeout, [klok, bijRun] {
            if (auto *r = bovenvenster<TFrmRapport>(); r && bijRun(*r))
                klok->stop();
        });
        klok->start(2);
        c->ButRapport->click();
        delete klok;
    }
    // The wizard from the main window: part of the tree (the descendants, as a fresh wizard has
    // it) with a surname index, saved under `naam`.
    void maakMetWizard(const QString &naam) {
        auto *klok = new QTimer;
        QObject::connect(klok, &QTimer::timeout, [klok, naam] {
            auto *w = bovenvenster<TDlgWizardRapport>();
            if (!w)
                return;
            // Stop before the first click: a click that lets events through would otherwise start
            // the whole series again on a wizard that is already halfway. The ticks before the
            // wizard is visible have returned above, so the series runs once.
            klok->stop();
            w->WizzardVolgend->click();
            w->WizzardVolgend->click();
            w->BereikDeel->click();
            w->WizzardVolgend->click();
            w->ExtraNaam->click();
            w->WizzardVolgend->click();
            w->WizzardVolgend->click();
            w->NaamMenuNaam->setText(naam);
            w->WizzardVolgend->click();
        });
        klok->start(2);
        // The trigger comes back when the wizard is done, so the timer must already be running
        // here; started afterwards, it would find no wizard to click through.
        venster.findChild<QAction *>(QStringLiteral("ActVenserWizard"))->trigger();
        delete klok;
    }
};
} // namespace

TEST_F(Rapportcatalogus, RapportUitDeCatalogusEnAfbreken) {
    schrijf(sjablonen + "Kwendel-rapporten/Kaart.ksj", "Kaart: _NAMEFIRS _SURN\n");
    // 200000 times 9 characters makes a template of 1.8 million characters. It has to keep the run
    // busy for longer than a few ticks of 2 ms, because the cancel further on needs to catch the
    // button while it still reads "Annuleer".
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
        // The button's text tells the state of the run: "OK" means that it has finished and waits
        // to be closed. The log and the progress bar are read before the click, while the window
        // is still there.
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
        // Three stages over several ticks: wait until the button reads "Annuleer", click it once
        // and note that, then wait for "OK" and click again to close. The flag keeps the first
        // condition from blocking the last stage, when the text is no longer "Annuleer". Returning
        // false throughout keeps the ticks coming until the window has gone.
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
    // The newest report stands at index 0, and a cancelled run counts too: Lang has taken the
    // place of Kaart.
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], sjablonen + "Kwendel-rapporten/Lang.ksj");

    // A catalogue remembered as open comes back when a tree opens.
    c->hide();
    // The old catalogue was hidden just before, so a visible one found at the end can only have
    // been shown by opening the tree.
    venster.sluitStamboom(true);
    nsProgrammaSettings::ReportScreen::Visible = true;
    venster.openStamboom(map.pad("boom.kwst"), false);
    // The setting is global to the program and would otherwise make later tests open a catalogue
    // as well.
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
    // The questions come up while the run window is still visible, so its callback can answer them
    // too. The progress is gathered over all ticks, since one tick may fall before the maximum is
    // set.
    draai(c, [&](TFrmRapport &r) {
        voortgang = voortgang || r.Voortgang->maximum() > 0;
        antwoord();
        return false; // the run window closes itself for the preview
    });
    EXPECT_TRUE(dialoog && tabblad);
    EXPECT_TRUE(voortgang);
    verwachtAntwoordenInDeVoorbeeldweergave();
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(Rapportcatalogus, WizardMaaktEenRapportOnderOverigeRapporten) {
    QDir().mkpath(sjablonen + "Wizard"); // in the test's program folder, not in the installed one
    // Eight small parts stand in for the wizard's own. Parts other than 7 print their number, so a
    // line such as "Pagina 2: Bert" in the log shows which part was used. Part 7 prints nothing
    // and only fills the set from the range chosen in the wizard.
    for (int i = 1; i <= 8; ++i)
        schrijf(nsKwendelFolder::wizardSjablonenmap() + QStringLiteral("sj%1.dat").arg(i),
                i == 7   ? QStringLiteral("[?_SETDEF( MOEDERSET )_SETFILL( MOEDERSET, _WIZBEREIK )?]")
                : i == 1 ? QStringLiteral("Pagina 1: _NAMEFIRS")
                         : QStringLiteral("?]Pagina %1: _NAMEFIRS[?").arg(i));
    maakMetWizard(QStringLiteral("Nageslacht web"));
    // The name typed in the wizard becomes the file name, in the plug-in folder that the fixture
    // points at its temporary map. The catalogue shows that folder's reports under "Overige
    // rapporten...".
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

namespace {
// Every file an href attribute of the page names.
QStringList links(const QString &pagina) {
    QStringList r;
    // The capture stops at the closing quote: href="naam.html" gives naam.html. Only double-quoted
    // attributes are seen.
    static const QRegularExpression attribuut(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = attribuut.globalMatch(pagina); it.hasNext();)
        r << it.next().captured(1);
    return r;
}
} // namespace

TEST_F(Rapportcatalogus, WizardWebsiteVanHetNageslacht) {
    // Jan Visser with his children Kees and Mies and her son Wim de Boer; Jan's father stays out.
    venster.sluitStamboom(true);
    QString pad;
    {
        ClsTestStamboom boom(directeModus);
        // The order of creation matters: the persons get the numbers 1 to 5 from left to right,
        // and these return in the page names, as in visser_jan_2.html for Jan and boer_wim_5.html
        // for Wim.
        const quint32 vader = boom.persoon("Gerrit", "Visser"), jan = boom.persoon("Jan", "Visser"),
                      kees = boom.persoon("Kees", "Visser"), mies = boom.persoon("Mies", "Visser"),
                      wim = boom.persoon("Wim", "Boer", "de");
        boom.ouderEnKind(vader, jan);
        boom.ouderEnKind(jan, kees);
        boom.ouderEnKind(jan, mies);
        boom.ouderEnKind(mies, wim);
        pad = bewaarAls(boom, jan, QStringLiteral("visser.kwst"));
    }
    venster.openStamboom(pad, false);
    QDir().mkpath(sjablonen + "Wizard");
    // These are the real wizard parts from the data folder. QFile::copy refuses to overwrite, so
    // this relies on the fixture having emptied the template folder.
    for (int i = 1; i <= 8; ++i)
        ASSERT_TRUE(QFile::copy(QStringLiteral(KWENDEL_DATAMAP "Kwendel-sjablonen/Wizard/sj%1.dat").arg(i),
                                nsKwendelFolder::wizardSjablonenmap() + QStringLiteral("sj%1.dat").arg(i)));
    maakMetWizard(QStringLiteral("Nageslacht"));
    TFrmRapporten *c = catalogus();
    ASSERT_TRUE(c);
    kies(c, {"Overige rapporten...", "Nageslacht"});
    draai(c, [](TFrmRapport &) { return false; }); // the run window closes itself for the preview
    // The wizard's message is still the last one, so the run itself has reported nothing.
    EXPECT_EQ(teksten().last(), "Rapportbeschrijving is klaar. Genereer dit rapport onder 'Overige rapporten'.");
    const QList<TFrmPreview *> getoond = previews();
    ASSERT_EQ(getoond.size(), 1);
    EXPECT_EQ(getoond[0]->getoondBestand(), "index.html");
    qDeleteAll(getoond);

    const QDir site(map.pad("uitvoer/Wizard"));
    const QStringList personen{"boer_wim_5.html", "visser_jan_2.html", "visser_kees_3.html", "visser_mies_4.html"};
    // The whole list is compared, sorted by name: boer_wim_5.html, the three general pages, then
    // the three Visser pages. A page for Gerrit, number 1, would make it fail, which proves that
    // the range starts at Jan.
    EXPECT_EQ(site.entryList(QDir::Files, QDir::Name),
              QStringList({personen[0], "index.html", "naam.html", "start.html"}) + personen.mid(1));
    const QString namen = leesBestand(site.filePath("naam.html"));
    EXPECT_TRUE(namen.contains("<h1>Achternamen</h1>")) << namen.toStdString();
    EXPECT_TRUE(namen.contains("<a href=\"visser_kees_3.html\">Visser, Kees</a>"));
    EXPECT_TRUE(leesBestand(site.filePath("start.html")).contains("<h1>Welkom</h1>"));
    EXPECT_TRUE(leesBestand(site.filePath("index.html")).contains("<h1>Index</h1>"));
    for (const QString &persoon : personen) {
        const QString pagina = leesBestand(site.filePath(persoon));
        EXPECT_TRUE(pagina.startsWith("<!DOCTYPE html>")) << persoon.toStdString() << pagina.toStdString();
        EXPECT_TRUE(namen.contains("href=\"" + persoon + '"')) << persoon.toStdString();
        // Each link is looked up as a file relative to the site folder, so a dead link fails, and
        // so would a web address or a bare "#" anchor.
        for (const QString &naar : links(pagina))
            EXPECT_TRUE(site.exists(naar)) << persoon.toStdString() << " -> " << naar.toStdString();
    }
    // The person pages and the surname index carry the full name.
    EXPECT_TRUE(leesBestand(site.filePath("visser_mies_4.html")).contains("<h1>Mies Visser</h1>"));
    EXPECT_TRUE(leesBestand(site.filePath("boer_wim_5.html")).contains("<title>Wim de Boer</title>"));
    EXPECT_TRUE(namen.contains("<a href=\"boer_wim_5.html\">Boer, Wim de</a>")) << namen.toStdString();
    for (const QString &pagina : {"index.html", "naam.html", "start.html"})
        for (const QString &naar : links(leesBestand(site.filePath(pagina))))
            EXPECT_TRUE(site.exists(naar)) << pagina.toStdString() << " -> " << naar.toStdString();
}

TEST_F(Rapportcatalogus, KnopEnMenuOpenenDeCatalogus) {
    // The content does not matter here, as this report is not run.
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
    // Hidden first, so that the menu item has to show it again; the same pointer afterwards means
    // that the window was reused.
    c->hide();
    venster.findChild<QAction *>(QStringLiteral("Rapporten1"))->trigger();
    EXPECT_EQ(bovenvenster<TFrmRapporten>(), c);
    EXPECT_EQ(venster.ButRapporten->menu(), venster.PupRapport);
}
