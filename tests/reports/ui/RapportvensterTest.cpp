// The run window offscreen with real report threads: Start at showing, Annuleer and closing
// during a run, what the end of a run opens, the temporary folder, Details and the stored place.
#include "reports/ui/TFrmRapport.h"

#include "database/ActieveDatabase.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendelFolder.h"
#include "reports/ClsThreadRapport.h"
#include "reports/ui/TFrmPreview.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenRapport.h"
#include "support/ClsSjabloonProef.h"
#include "support/Plaatsproef.h"
#include "support/QStringAfdruk.h"
#include "support/StilleRapportDebugger.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace ReportDialog = nsProgrammaSettings::ReportDialog;

namespace {
// Attached only so that the window is not shown and the test can prepare the request.
using Debugger = ClsStilleRapportDebugger;

// Long enough, 200000 copies of 9 characters or 1.8 million in all, that the run is still going
// once the progress bar has left 0; the tests that break a run off halfway count on that.
QString lus() {
    QString tekst;
    for (int i = 0; i < 200000; ++i)
        tekst += QStringLiteral("_FEMA[##]");
    return tekst;
}

// Points the program's global settings, active database and shell services at test objects for one
// test and sets them back afterwards. The tests drive the window in two ways: draaiModaal for a
// whole run with a callback during it, or Voorbereid to change the request first and then resume.
class Rapportvenster : public ::testing::Test {
protected:
    // The window reads globals, so these are set before a test makes one. exchange() keeps the
    // previous active database for the destructor to put back.
    Rapportvenster() {
        nsKwendelFolder::instellingRapportuitvoer = map.pad("uitvoer");
        nsInstellingen::PreferencesMain::FontSize = 10;
        a = boom.persoon(QStringLiteral("Anna"), QStringLiteral("Smit"));
        vorige = actieveDatabase.exchange(&boom.db);
        // The first service notes the local path and answers true, so that a test can tell from
        // `geopend` what was handed to an outside program without one starting.
        nsShell::zetDiensten({[this](const QUrl &u) {
                                  geopend << u.toLocalFile();
                                  return true;
                              },
                              {}, {}, {}});
    }
    // The body runs before the members go, so the active database and the shell services let go of
    // `boom` and `geopend` while those still exist. Windows left open by a failed test are deleted
    // here too, so they do not count in the next one.
    ~Rapportvenster() override {
        actieveDatabase.store(vorige);
        nsShell::zetDiensten({});
        nsKwendelFolder::instellingRapportuitvoer.clear();
        // The same numbers that StandaardformaatEnPlaatsBijVerbergen expects; a test that moved or
        // resized the window would otherwise hand its place to the next.
        ReportDialog::ScreenLeft = 477, ReportDialog::ScreenTop = 328;
        ReportDialog::ScreenWidth = 386, ReportDialog::ScreenHeight = 390;
        ReportDialog::ShowDetails = false;
        for (TFrmPreview *p : previews())
            delete p;
    }
    // Hidden previews are left out, so a closed one that still exists does not count. The result
    // is a list of its own, which lets the caller delete previews while walking it.
    static QList<TFrmPreview *> previews() {
        QList<TFrmPreview *> lijst;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<TFrmPreview *>(w); p && p->isVisible())
                lijst << p;
        return lijst;
    }
    // The file name is fixed: a second call in one test overwrites the template of the first.
    QString sjabloon(const QString &tekst) {
        nsSjabloonProef::schrijf(map.pad("t.ksj"), tekst);
        return map.pad("t.ksj");
    }
    std::vector<ClsPersoon> personen() { return {boom.db.geefPersoon(a)}; }
    // Runs the window modally; `tijdens` is called on the main thread every few milliseconds
    // until it returns true.
    void draaiModaal(TFrmRapport *w, const QString &pad, const std::function<bool(TFrmRapport &)> &tijdens) {
        // The callback may close the window, and later ticks must then find null instead of a
        // dangling pointer.
        QPointer<TFrmRapport> venster(w);
        // The main thread is held inside genereer() during a modal run; a timer still fires in its
        // event loop, and that is how the test gets to press buttons meanwhile.
        auto *klok = new QTimer;
        QObject::connect(klok, &QTimer::timeout, [venster, tijdens, klok] {
            if (!venster || tijdens(*venster))
                klok->stop();
        });
        klok->start(2);
        w->genereer(personen(), pad, false, false, {});
        // Only after genereer() has returned, as the timer's own callback uses `klok` to stop it.
        delete klok;
    }
    ClsTestStamboom boom;
    quint32 a = 0;
    ClsDatabase *vorige = nullptr;
    TijdelijkeMap map;
    QStringList geopend;
};
} // namespace

TEST_F(Rapportvenster, StartBijTonenEnOKRuimtOp) {
    auto *w = new TFrmRapport(nullptr, {}, 2, nullptr);
    QPointer<TFrmRapport> venster(w);
    QString uitvoermap;
    bool okGezien = false;
    draaiModaal(w, sjabloon(QStringLiteral("Naam: _NAMEFIRS\n")), [&](TFrmRapport &r) {
        // The first tick makes the temporary folder itself, as this template writes no page; the
        // check at the end that it is gone would otherwise prove nothing.
        if (uitvoermap.isEmpty()) {
            uitvoermap = r.verzoek().uitvoermap;
            QDir().mkpath(uitvoermap);
        }
        if (r.Afbreken->text() != QStringLiteral("OK"))
            return false;
        // Judged before the click, since OK closes the window and its fields may not be read after
        // that.
        okGezien = r.toestand() == eRapportStatus::Klaar && r.Voortgang->value() == r.Voortgang->maximum() &&
                   r.Log->toPlainText().startsWith(u"Naam: Anna");
        r.Afbreken->click();
        return true;
    });
    EXPECT_TRUE(okGezien);
    EXPECT_FALSE(QDir(uitvoermap).exists());
    QApplication::processEvents();
    // Either outcome will do: the window deleted, or still there but hidden.
    EXPECT_TRUE(venster.isNull() || !venster->isVisible());
}

TEST_F(Rapportvenster, AnnuleerTijdensEenLusGeeftEen) {
    auto *w = new TFrmRapport(nullptr, {}, 2, nullptr);
    QString uitvoermap;
    eRapportStatus status = eRapportStatus::Voorbereid;
    QString knop;
    draaiModaal(w, sjabloon(lus()), [&](TFrmRapport &r) {
        if (uitvoermap.isEmpty()) {
            uitvoermap = r.verzoek().uitvoermap;
            QDir().mkpath(uitvoermap);
        }
        // Above 0 the report thread is at work, so the click lands in a run and not before it.
        if (r.Voortgang->value() <= 0)
            return false;
        EXPECT_EQ(r.Afbreken->text(), QStringLiteral("Annuleer"));
        r.Afbreken->click();
        // Read straight after the click, without another turn of the event loop: the state and the
        // button must have changed by the time click() returns.
        status = r.toestand();
        knop = r.Afbreken->text();
        r.close();
        return true;
    });
    EXPECT_EQ(status, eRapportStatus::Afgebroken);
    EXPECT_EQ(knop, QStringLiteral("OK"));
    EXPECT_FALSE(QDir(uitvoermap).exists());
}

// A site that writes a page and logs a dot for each, without end, into a folder of its own: the
// window counts the dots instead of laying out an ever longer line, says at once that the run was
// cancelled, and OK then shows no page.
TEST_F(Rapportvenster, AnnuleerTijdensEenSiteZegtHetMeteenEnOKToontGeenPagina) {
    const QString site = QStringLiteral("[?\n_METAPATH( \"Eigen/\", \"g\" )\n\n?][?\n_FILEMODE( \".html\", "
                                        "\"overwrite\" )\n?]_LOOPBEGI.[?\n_FILENAME( \"index.html\" )\n"
                                        "_WRITBEGI<html>x</html>_WRITEND\n?]_LOOPEND\n");
    auto *w = new TFrmRapport(nullptr, {}, 2, nullptr);
    QPointer<TFrmRapport> venster(w);
    QElapsedTimer hang;
    hang.start();
    QString naamNaAnnuleer, knopNaAnnuleer, logNaAnnuleer;
    draaiModaal(w, sjabloon(site), [&](TFrmRapport &r) {
        // Well past the first hundred pages, once the count has been shown.
        const bool geteld = r.Log->toPlainText().contains(u'\u2026');
        // The template never ends by itself. Without this limit a missing count would keep the
        // test running for good; now it goes on after kRuimMs, fails below and still cancels the
        // run.
        if (!geteld && hang.elapsed() < nsWachten::kRuimMs)
            return false;
        EXPECT_TRUE(geteld) << "the count of the dots never came";
        r.Afbreken->click();
        // Everything is copied between the two clicks, for the second one closes the window.
        naamNaAnnuleer = r.Naam->text();
        knopNaAnnuleer = r.Afbreken->text();
        logNaAnnuleer = r.Log->toPlainText();
        r.Afbreken->click(); // OK
        return true;
    });
    EXPECT_EQ(naamNaAnnuleer, QStringLiteral("Export afgebroken"));
    EXPECT_EQ(knopNaAnnuleer, QStringLiteral("OK"));
    const QStringList regels = logNaAnnuleer.split(u'\n');
    // The log ends in two line breaks, so the split gives the dots, the message and two empty
    // strings.
    ASSERT_EQ(regels.size(), 4) << logNaAnnuleer.toStdString();
    // The dots of every page, counted: the first hundred and the number of them all.
    EXPECT_TRUE(regels[0].startsWith(QString(100, u'.') + QStringLiteral(" \u2026 "))) << regels[0].toStdString();
    // 100 dots, a space, the ellipsis and a space are 103 characters, so the number starts at 103:
    // from "… 250" comes 250. Text that is no number gives 0 and fails as well.
    EXPECT_GT(regels[0].mid(103).toInt(), 100) << regels[0].toStdString();
    EXPECT_EQ(regels.mid(1), (QStringList{QStringLiteral("Export afgebroken"), {}, {}}));
    QApplication::processEvents();
    EXPECT_TRUE(venster.isNull() || !venster->isVisible());
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_TRUE(geopend.isEmpty());
    // This folder is named by the template and is not the window's temporary one, so the test
    // removes it itself.
    QDir(nsKwendelFolder::rapportuitvoermap() + QStringLiteral("Eigen")).removeRecursively();
}

TEST_F(Rapportvenster, SluitenTijdensEenRunBreektAfEnWacht) {
    auto *w = new TFrmRapport(nullptr, {}, 2, nullptr);
    bool klaar = false;
    eRapportStatus status = eRapportStatus::Voorbereid;
    draaiModaal(w, sjabloon(lus()), [&](TFrmRapport &r) {
        if (r.Voortgang->value() <= 0)
            return false;
        // Fetched before close(), and asked directly after it: Finished() is true only if close()
        // waited for the thread and did not merely ask it to stop.
        ClsThreadRapport *t = r.thread();
        r.close();
        klaar = t->Finished();
        status = r.toestand();
        return true;
    });
    EXPECT_TRUE(klaar);
    EXPECT_EQ(status, eRapportStatus::Afgebroken);
}

namespace {
// A run window with a debugger: the request can be prepared as a template would leave it.
struct Voorbereid {
    // With the debugger attached genereer() returns before the run, leaving time to change
    // verzoek(); hervat() or hervatEnWacht() then starts it.
    Voorbereid(Rapportvenster &, const QString &pad, std::vector<ClsPersoon> personen, bool ctrl) {
        w = new TFrmRapport(nullptr, {}, 2, &debugger);
        w->genereer(personen, pad, ctrl, false, {});
    }
    // The pointer is null if the window has already deleted itself, and deleting null does
    // nothing.
    ~Voorbereid() { delete w.data(); }
    // A member, so it exists before the constructor's body hands its address to the window and
    // outlives the window deleted in the destructor.
    Debugger debugger;
    QPointer<TFrmRapport> w;
};
} // namespace

// With Ctrl the window stays after the run, and nothing opens until OK is clicked; the extension
// then decides between the preview and the shell service. The html case goes first, as it expects
// `geopend` to be still empty.
TEST_F(Rapportvenster, CtrlHoudtOKDaarnaHtmlInHetVoorbeeldEnRtfExtern) {
    for (const char *naam : {"r.html", "r.rtf"}) {
        Voorbereid v(*this, sjabloon(QStringLiteral("x")), personen(), true);
        const QString uit = v.w->verzoek().uitvoermap;
        QDir().mkpath(uit);
        QFile f(uit + QString::fromLatin1(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>x</body></html>");
        f.close();
        // The template "x" writes no file, so the test lays one down and names it in the request
        // as the run's output.
        v.w->verzoek().uitvoernaam = QString::fromLatin1(naam);
        v.w->show();
        v.w->hervatEnWacht();
        EXPECT_EQ(v.w->Afbreken->text(), QStringLiteral("OK"));
        EXPECT_TRUE(previews().isEmpty());
        v.w->Afbreken->click();
        if (QByteArray(naam) == "r.html") {
            ASSERT_EQ(previews().size(), 1);
            EXPECT_EQ(previews()[0]->getoondBestand(), QStringLiteral("r.html"));
            EXPECT_TRUE(previews()[0]->eigenNaam);
            EXPECT_TRUE(geopend.isEmpty());
            // The next round expects no preview before its OK.
            delete previews()[0];
        } else {
            EXPECT_EQ(geopend, QStringList{uit + QStringLiteral("r.rtf")});
        }
    }
}

// The counterpart of the Ctrl test: the window closes by itself at the end, and the named output
// is not opened.
TEST_F(Rapportvenster, ZonderCtrlOpentNietHtmlNiets) {
    Voorbereid v(*this, sjabloon(QStringLiteral("x")), personen(), false);
    v.w->verzoek().uitvoernaam = QStringLiteral("r.rtf");
    v.w->show();
    v.w->hervatEnWacht();
    QApplication::processEvents();
    EXPECT_TRUE(v.w.isNull() || !v.w->isVisible());
    EXPECT_TRUE(geopend.isEmpty());
    EXPECT_TRUE(previews().isEmpty());
}

// A run that ends cancelled without the window's Annuleer (the report's own dialog was cancelled)
// leaves OK to close the window, and its temporary folder is gone.
TEST_F(Rapportvenster, EenDoorHetSjabloonAfgebrokenRunSluitMetOK) {
    Voorbereid v(*this, sjabloon(QStringLiteral("x")), personen(), false);
    const QString uit = v.w->verzoek().uitvoermap;
    QDir().mkpath(uit);
    // Set before the run, this stands for the cancelled dialog; the run then ends as Afgebroken
    // without a click.
    v.w->verzoek().afgebroken = true;
    v.w->show();
    v.w->hervatEnWacht();
    QApplication::processEvents();
    ASSERT_EQ(v.w->toestand(), eRapportStatus::Afgebroken);
    EXPECT_EQ(v.w->Afbreken->text(), QStringLiteral("OK"));
    EXPECT_FALSE(QDir(uit).exists());
    v.w->Afbreken->click();
    QApplication::processEvents();
    EXPECT_TRUE(v.w.isNull() || !v.w->isVisible());
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(Rapportvenster, EigenUitvoermapBlijftOokBijAfbreken) {
    Voorbereid v(*this, sjabloon(lus()), personen(), false);
    const QString uit = v.w->verzoek().uitvoermap;
    QDir().mkpath(uit);
    // At 0 the folder outlives the cancelled run; in the test above, where the field is left
    // alone, it is removed.
    v.w->verzoek().tijdelijkeMapToestand = 0;
    v.w->show();
    v.w->hervat();
    // The long template is still running here, so stop() meets a run in progress.
    v.w->stop();
    EXPECT_EQ(v.w->toestand(), eRapportStatus::Afgebroken);
    EXPECT_TRUE(QDir(uit).exists());
}

TEST_F(Rapportvenster, DetailsBijLettergrootte10En12) {
    for (qint32 grootte : {10, 12}) {
        nsInstellingen::PreferencesMain::FontSize = grootte;
        const double s = grootte * 0.1;
        // The 40 does not grow with the font: size 10 gives 14 + 81 + 40 = 135, size 12 gives 16.8
        // + 97.2 + 40 = 154. int() cuts off, so the width of 379 becomes 454 at size 12, not 455.
        const int h = int(14 * s + 81 * s + 40);
        // Again in each round, because DetailsClick() below leaves it on.
        ReportDialog::ShowDetails = false;
        TFrmRapport w(nullptr, {}, 2, nullptr);
        w.toonDetails();
        EXPECT_EQ(w.minimumHeight(), h);
        EXPECT_EQ(w.maximumHeight(), h);
        EXPECT_EQ(w.maximumWidth(), int(379 * s));
        EXPECT_EQ(w.Details->text(), QStringLiteral("Details >>"));
        // Opening the details frees the height upwards and makes the former fixed width a minimum.
        // At size 10 the window becomes 348 high and the log 348 - 95 = 253.
        w.DetailsClick();
        EXPECT_TRUE(ReportDialog::ShowDetails);
        EXPECT_EQ(w.minimumHeight(), h);
        EXPECT_EQ(w.maximumHeight(), QWIDGETSIZE_MAX);
        EXPECT_EQ(w.minimumWidth(), int(379 * s));
        EXPECT_EQ(w.height(), int(348 * s));
        EXPECT_EQ(w.Details->text(), QStringLiteral("<< Details"));
        EXPECT_EQ(w.Log->height(), w.height() - int(95 * s));
    }
    nsInstellingen::PreferencesMain::FontSize = 10;
    ReportDialog::ShowDetails = false;
}

TEST_F(Rapportvenster, StandaardformaatEnPlaatsBijVerbergen) {
    ReportDialog::ShowDetails = true; // a free size
    Voorbereid v(*this, sjabloon(QStringLiteral("x")), personen(), true);
    // Off again before the standard size is applied, which must take place and size from the
    // stored values.
    ReportDialog::ShowDetails = false;
    v.w->zetStandaardformaat();
    EXPECT_EQ(v.w->pos(), QPoint(477, 328));
    EXPECT_EQ(v.w->size(), QSize(386, 390));
    v.w->show();
    v.w->move(40, 50);
    v.w->hide();
    // Compared with where the window really is, not with 40 and 50, as the platform may have
    // placed it a little differently.
    EXPECT_EQ(ReportDialog::ScreenLeft, v.w->x());
    EXPECT_EQ(ReportDialog::ScreenTop, v.w->y());
    EXPECT_EQ(ReportDialog::ScreenWidth, v.w->width());
}

// Each report makes its own run window.
TEST_F(Rapportvenster, HonderdRapportenLaterStaatHetOpDezelfdePlaats) {
    ReportDialog::ShowDetails = true; // a free size, kept as well
    ReportDialog::ScreenLeft = 240, ReportDialog::ScreenTop = 180;
    ReportDialog::ScreenWidth = 420, ReportDialog::ScreenHeight = 380;
    const QString pad = sjabloon(QStringLiteral("x"));
    std::unique_ptr<Voorbereid> v;
    // Takes three steps: make and show a window, put it away, read the stored place. A shift of a
    // single pixel per window, invisible in one run, would add up over the rounds.
    nsPlaatsproef::honderdKeer(
        [&] {
            v = std::make_unique<Voorbereid>(*this, pad, personen(), true);
            v->w->show();
            return v->w.data();
        },
        [&](QWidget *w) {
            // Hiding is what stores the place, so it comes before the window is destroyed.
            w->hide();
            v.reset();
        },
        [] {
            return QRect(ReportDialog::ScreenLeft, ReportDialog::ScreenTop, ReportDialog::ScreenWidth,
                         ReportDialog::ScreenHeight);
        });
    EXPECT_EQ(ReportDialog::ScreenWidth, 420);
}

TEST_F(Rapportvenster, EenPlaatsBuitenHetSchermKomtErWeerOp) {
    const QPoint buiten = nsPlaatsproef::buitenHetScherm();
    // Stored before the window is made, as if left there by a screen since removed.
    ReportDialog::ScreenLeft = buiten.x(), ReportDialog::ScreenTop = buiten.y();
    Voorbereid v(*this, sjabloon(QStringLiteral("x")), personen(), true);
    v.w->show();
    QApplication::processEvents();
    EXPECT_TRUE(nsPlaatsproef::titelbalkOpScherm(*v.w)) << v.w->x() << "," << v.w->y();
    v.w->hide();
    // Hiding must store the corrected place, or the next window would start from the one off the
    // screen again.
    EXPECT_GE(ReportDialog::ScreenTop, 0);
    EXPECT_GE(ReportDialog::ScreenLeft, 0);
}
