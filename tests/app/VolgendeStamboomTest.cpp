// One session, one tree after another on the real start: a tree made with "Nieuw" or opened while
// the program runs shows nothing of the tree before it, its family buttons follow its persons as at
// the start, and its first dialog carries its own title.
#include "ClsTestStart.h"
#include "EerstePersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "mainwindow/TFrmPersoon.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsWerkbalkoverloop.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsTestStamboom.h"
#include "support/TijdelijkeMap.h"
#include "windows/ui/TFrmKoppelen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <gtest/gtest.h>

namespace {
// Every text the main window shows: labels, edits, tab captions, the window title and the cells of
// its grids; with `ookVerborgen` those of its hidden panels too.
QStringList getoondeTeksten(bool ookVerborgen = false) {
    QStringList uit{FrmPersoon->windowTitle()};
    for (QWidget *w : FrmPersoon->findChildren<QWidget *>()) {
        if (ookVerborgen ? w->window() != FrmPersoon : !w->isVisible())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            uit << l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            uit << e->text();
        else if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                uit << t->tabText(i);
        else if (auto *g = qobject_cast<ClsHtmlGrid *>(w))
            for (int r = 0; r < g->aantalRijen() && r < 40; ++r)
                for (int k = 0; k < g->aantalKolommen(); ++k)
                    uit << g->cel(k, r);
    }
    return uit;
}

// The shown texts that hold one of the traces.
QStringList sporen(const QStringList &teksten, const QStringList &sporen) {
    QStringList uit;
    for (const QString &t : teksten)
        for (const QString &s : sporen)
            if (t.contains(s))
                uit << t;
    return uit;
}

QToolButton *knop(const char *naam) {
    return FrmPersoon->findChild<QToolButton *>(QString::fromLatin1(naam));
}

// The popup a right click on the family button opens, with the texts of its items; empty when
// none opened.
QStringList popupVan(const char *knopnaam, const char *popupnaam) {
    QToolButton *k = knop(knopnaam);
    if (!k || !k->isEnabled())
        return {};
    emit k->customContextMenuRequested(QPoint(2, 2));
    auto *popup = FrmPersoon->findChild<QMenu *>(QString::fromLatin1(popupnaam));
    if (!popup || !popup->isVisible())
        return {};
    QStringList uit;
    for (QAction *a : popup->actions())
        uit << a->text();
    popup->hide();
    return uit;
}

// Runs `doe` on the first visible window of the kind, looking until one shows up; the watch goes
// with the main window.
template <typename Venster>
void zodraZichtbaar(std::function<void(Venster &)> doe) {
    auto *klok = new QTimer(FrmPersoon);
    klok->setInterval(5);
    QObject::connect(klok, &QTimer::timeout, klok, [klok, doe = std::move(doe)] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<Venster *>(w); v && v->isVisible()) {
                klok->stop();
                klok->deleteLater();
                doe(*v);
                return;
            }
    });
    klok->start();
}

// A relation dialog that looks at the main window when it is shown and then adds no one.
class KijkendeDialoog : public IRelatieDialoog {
public:
    explicit KijkendeDialoog(std::function<void()> kijk) : m_kijk(std::move(kijk)), m_vorige(geinstalleerd()) {
        installeer(this);
    }
    ~KijkendeDialoog() override { installeer(m_vorige); }
    void zetHelpContext(qint32) override {}
    void stelIn(const ClsPersoonNieuw &) override {}
    qint32 toonModaal() override {
        m_kijk();
        return nsRelatieDialoog::Annuleer;
    }
    bool leesInvoer(ClsPersoonNieuw &) override { return false; }

private:
    std::function<void()> m_kijk;
    IRelatieDialoog *m_vorige;
};

class VolgendeStamboom : public ::testing::Test {
protected:
    VolgendeStamboom() {
        ClsTestStamboom boom(directeModus);
        const auto geslacht = [](quint8 g) { return [g](ClsPersoonRecord &r) { r.geslacht = g; }; };
        vader = boom.persoon({"Pieter", "Verhoeven"}, [](ClsPersoonRecord &r) {
            r.geslacht = 1;
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(3, 4, 1957);
        });
        moeder = boom.persoon({"Maria", "Claessens"}, geslacht(0));
        kees = boom.persoon({"Kees", "Verhoeven"}, geslacht(1));
        for (const quint32 kind : {kees, boom.persoon({"Anna", "Verhoeven"}, geslacht(0)),
                                   boom.persoon({"Joost", "Verhoeven"}, geslacht(1))}) {
            boom.ouderEnKind(vader, kind);
            boom.ouderEnKind(moeder, kind);
        }
        boom.relatie(vader, moeder);
        boom.db.kopregel().zetHuidigePersoon(vader);
        EXPECT_TRUE(boom.db.bewaar());
        EXPECT_TRUE(boom.db.schrijfKopregel());
        pad = map.pad(QStringLiteral("Verhoeven.kwst"));
        EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
    }
    ~VolgendeStamboom() override { nsProgrammastart::stop(); }

    // Runs the program, with the tree open when `metStamboom`; `inDeLus` runs in the event loop.
    void draai(bool metStamboom, const std::function<void()> &inDeLus) {
        const std::optional<QString> regel =
            metStamboom ? std::optional<QString>("stamboom=\"" + pad + "\"") : std::nullopt;
        const int code = nsProgrammastart::hoofdroutine(regel, [&] {
            nsInstellingen::PreferencesBackup::BackupOnExit = false;
            for (int i = 0; i < 12; ++i)
                dialoog.voegAntwoordToe(6); // yes to saving and to quitting
            FrmPersoon->resize(1000, 724);
            FrmPersoon->show();
            QTimer::singleShot(0, [&] {
                inDeLus();
                FrmPersoon->findChild<QAction *>(QStringLiteral("ActBestandAfsluiten"))->trigger();
            });
            QTimer::singleShot(30000, FrmPersoon, [] {
                ADD_FAILURE() << ClsTestStart::getoondeVensters().toStdString();
                QApplication::exit(1);
            });
            EXPECT_EQ(QApplication::exec(), 0);
        });
        EXPECT_EQ(code, 0);
    }
    // "Nieuw" in the file menu, its new-file dialog answered with OK for a file of that name.
    void nieuw(const QString &naam = QStringLiteral("Nieuw.kwst")) {
        zodraZichtbaar<TDlgNieuwBestand>([pad = map.pad(naam)](TDlgNieuwBestand &d) {
            d.edtStamboom->setText(pad);
            d.Button1->click();
        });
        FrmPersoon->findChild<QAction *>(QStringLiteral("ActBestandNieuw"))->trigger();
    }
    // Father, mother and the family button: each enabled and opening its popup of names.
    void verwachtGezinsknoppen() {
        EXPECT_EQ(huidigPersoonModel ? huidigPersoonModel->persoonId : 0, kees);
        const QStringList vaders = popupVan("ButGotoVader", "PupGotoVader");
        ASSERT_EQ(vaders.size(), 1);
        EXPECT_TRUE(vaders[0].contains("Pieter")) << vaders[0].toStdString();
        const QStringList moeders = popupVan("ButGotoMoeder", "PupGotoMoeder");
        ASSERT_EQ(moeders.size(), 1);
        EXPECT_TRUE(moeders[0].contains("Maria")) << moeders[0].toStdString();
        EXPECT_EQ(popupVan("ButGotoGezin", "PupGotoGezin").size(), 3);
        EXPECT_TRUE(FrmPersoon->findChild<QAction *>(QStringLiteral("ActGotoVader"))->isEnabled());
        knop("ButGotoVader")->click();
        EXPECT_EQ(huidigPersoonModel->persoonId, vader);
        // The father has no parents: his buttons are off, and so is the mother item.
        EXPECT_FALSE(knop("ButGotoVader")->isEnabled());
        EXPECT_FALSE(knop("ButGotoMoeder")->isEnabled());
        EXPECT_FALSE(FrmPersoon->findChild<QAction *>(QStringLiteral("ActGotoMoeder"))->isEnabled());
        EXPECT_EQ(popupVan("ButGotoKind", "PupGotoKind").size(), 3);
    }

    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    TijdelijkeMap map;
    QString pad;
    quint32 vader = 0, moeder = 0, kees = 0;
};
} // namespace

TEST_F(VolgendeStamboom, DeGezinsknoppenNaNieuwEnNaOpenenInEenLopendeSessie) {
    draai(false, [&] {
        {
            EerstePersoon eerste("Eerste", {});
            nieuw();
            ASSERT_NE(eerste.id, 0u);
        }
        // A person without relatives: nothing to go to.
        EXPECT_FALSE(knop("ButGotoVader")->isEnabled());
        EXPECT_FALSE(knop("ButGotoGezin")->isEnabled());
        FrmPersoon->openStamboom(pad, true);
        ASSERT_NE(FrmPersoon->stamboom(), nullptr);
        FrmPersoon->gaNaarPersoon(kees, 1, true);
        verwachtGezinsknoppen();

        // A new tree after that one, and the family typed into it.
        {
            EerstePersoon eerste("Eerste", {});
            nieuw(QStringLiteral("Tweede.kwst"));
        }
        ClsDatabase &db = *FrmPersoon->stamboom();
        ASSERT_NE(db.stamboompad, pad);
        FrmPersoon->openStamboom(pad, true);
        FrmPersoon->gaNaarPersoon(kees, 1, true);
        verwachtGezinsknoppen();
    });
}

TEST_F(VolgendeStamboom, EenNieuweStamboomToontNietsVanDeVorige) {
    QStringList voor, bijDeEersteDialoog, na;
    QString leeftijd, aantal;
    draai(true, [&] {
        FrmPersoon->gaNaarPersoon(vader, 1, true);
        leeftijd = FrmPersoon->findChild<QLabel *>(QStringLiteral("_AGE"))->text();
        voor = getoondeTeksten();
        {
            KijkendeDialoog kijk([&] { bijDeEersteDialoog = getoondeTeksten(); });
            nieuw();
        }
        ASSERT_NE(FrmPersoon->stamboom(), nullptr);
        EXPECT_NE(FrmPersoon->stamboom()->stamboompad, pad);
        na = getoondeTeksten();
    });
    // What the tree showed before, so that the check below looks at the right texts.
    ASSERT_FALSE(leeftijd.isEmpty());
    const QStringList vorige{"Verhoeven", "Claessens", "Pieter", leeftijd + " ", "Personen: 5"};
    EXPECT_FALSE(sporen(voor, {"Verhoeven"}).isEmpty());
    EXPECT_EQ(sporen(bijDeEersteDialoog, vorige), QStringList()) << bijDeEersteDialoog.join(" | ").toStdString();
    EXPECT_EQ(sporen(na, vorige), QStringList()) << na.join(" | ").toStdString();
}

TEST_F(VolgendeStamboom, DeEersteDialoogVanEenNieuweStamboomDraagtZijnEigenTitel) {
    QString titel, daarvoor;
    draai(true, [&] {
        FrmPersoon->gaNaarPersoon(vader, 1, true);
        // The relation dialog once for a child, cancelled.
        zodraZichtbaar<TFrmKoppelen>([&](TFrmKoppelen &d) {
            daarvoor = d.windowTitle();
            d.CancelBtn->click();
        });
        FrmPersoon->findChild<QAction *>(QStringLiteral("KindNieuw"))->trigger();
        // "Nieuw": the first person of the new tree typed and added with OK.
        zodraZichtbaar<TFrmKoppelen>([&](TFrmKoppelen &d) {
            titel = d.windowTitle();
            d.EdtVoornaam->setText(QStringLiteral("Eerste"));
            d.RadGeslachtMan->setChecked(true);
            d.ButOK->click();
        });
        nieuw();
    });
    EXPECT_EQ(daarvoor, "Kind koppelen");
    EXPECT_EQ(titel, "Persoon toevoegen");
}

TEST_F(VolgendeStamboom, SluitenLaatNietsVanDeStamboomInHetVenster) {
    QStringList voor, na;
    draai(true, [&] {
        FrmPersoon->gaNaarPersoon(kees, 1, true);
        voor = getoondeTeksten(true);
        FrmPersoon->findChild<QAction *>(QStringLiteral("menuBestandSluiten"))->trigger();
        ASSERT_EQ(FrmPersoon->stamboom(), nullptr);
        na = getoondeTeksten(true);
    });
    const QStringList vorige{"Verhoeven", "Claessens", "Pieter", "Personen: 5", "Kinderen ("};
    EXPECT_FALSE(sporen(voor, {"Claessens"}).isEmpty());
    EXPECT_EQ(sporen(na, vorige), QStringList()) << na.join(" | ").toStdString();
}

// The import into a new tree takes the new, still empty tree over while the window shows it:
// nothing of the tree before it is left on screen.
TEST_F(VolgendeStamboom, EenImportInEenNieuweStamboomToontNietsVanDeVorige) {
    QStringList na;
    draai(true, [&] {
        FrmPersoon->gaNaarPersoon(vader, 1, true);
        const QString nieuw = map.pad(QStringLiteral("Import.kwst"));
        ASSERT_TRUE(ClsDatabase(nieuw, directeModus).maakNieuweStamboom(QString()));
        auto stamboom = std::make_unique<ClsDatabase>(nieuw, 1);
        ASSERT_TRUE(stamboom->openStamboom(false));
        FrmPersoon->neemStamboomOver(std::move(stamboom));
        na = getoondeTeksten();
    });
    EXPECT_EQ(sporen(na, {"Verhoeven", "Claessens", "Pieter", "Personen: 5"}), QStringList())
        << na.join(" | ").toStdString();
}

// The family bar at the width of a 1280-pixel screen folds a family button away: its overflow item
// is a drop-down that goes to the first relative and lists the relatives, as the button's left and
// right clicks do; never an item whose every click goes to the first of them.
TEST_F(VolgendeStamboom, EenWeggevouwenGezinsknopToontZijnPopupInDeOverloop) {
    draai(true, [&] {
        FrmPersoon->resize(1280, 760);
        FrmPersoon->gaNaarPersoon(vader, 1, true);
        QApplication::processEvents();
        auto *familie = FrmPersoon->findChild<QToolBar *>(QStringLiteral("TBFamilie"));
        ASSERT_NE(familie, nullptr);
        std::unique_ptr<QMenu> overloop(nsWerkbalkoverloop::maakMenu(familie, nullptr));
        ASSERT_FALSE(overloop->isEmpty()) << "every family button fits on the bar";
        for (QAction *item : overloop->actions()) {
            SCOPED_TRACE(item->text().toStdString());
            if (item->text() == u"Vader" || item->text() == u"Moeder")
                continue; // the father has no parents
            ASSERT_NE(item->menu(), nullptr);
            emit item->menu()->aboutToShow();
            const QList<QAction *> items = item->menu()->actions();
            ASSERT_GE(items.size(), 3);
            EXPECT_EQ(items[0]->text(), item->text());
            EXPECT_TRUE(items[1]->isSeparator());
        }
        QAction *kinderen = nullptr;
        for (QAction *item : overloop->actions())
            if (item->text() == u"Kinderen")
                kinderen = item;
        ASSERT_NE(kinderen, nullptr) << "Kinderen is on the bar";
        emit kinderen->menu()->aboutToShow();
        EXPECT_EQ(kinderen->menu()->actions().size(), 2 + 3); // its own click, a line, the three children
        kinderen->menu()->actions()[0]->trigger();
        EXPECT_EQ(huidigPersoonModel->persoonId, kees) << "the first child";
    });
}
