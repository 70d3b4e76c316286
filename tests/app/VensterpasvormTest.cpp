// Every window a newcomer opens from the main window fits a 1280 x 800 laptop screen at its
// default size: no label, button or check-box text cut off, no larger minimum size, and every
// tool-bar button on its bar or in the bar's overflow menu, which is never empty; the main window
// with a tree open can be made as small as 1024 x 700 and needs no scroll bar of its own on the
// whole screen, and at 1280 pixels it passes the same tool-bar check; the reports' question for
// the number of generations shows its frame and title whole.
#include "ClsTestStart.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "mainwindow/TFrmPersoon.h"
#include "platform/ui/TForm.h"
#include "reports/ui/ClsSjabDialoogvenster.h"
#include "reports/ui/TDlgWizardRapport.h"
#include "reports/ui/TFrmSjabDialog.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "support/Pasvorm.h"
#include "support/TijdelijkeMap.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The top-level windows shown now, besides the main window; closing one may free another.
QList<QPointer<QWidget>> getoondeVensters() {
    QList<QPointer<QWidget>> lijst;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != FrmPersoon && qobject_cast<TForm *>(w))
            lijst << w;
    return lijst;
}

class Vensterpasvorm {
public:
    // Records why the window does not fit, under its name.
    void controleer(QWidget *w, const QString &naam) {
        const QPointer<QWidget> venster(w);
        QApplication::processEvents();
        if (!venster)
            return;
        for (const QString &fout : nsPasvorm::afgekapteTeksten(venster))
            fouten << naam + ": " + fout;
        if (const QString fout = nsPasvorm::teGroteMinimumgrootte(venster); !fout.isEmpty())
            fouten << naam + ": " + fout;
        for (const QString &fout : nsPasvorm::onbereikbareKnoppen(venster))
            fouten << naam + ": tool bars: " + fout;
    }

    // Triggers the action; the windows it shows (modal ones while they show) are checked and closed.
    // A window open already (the window list at a first start) is checked once at the end.
    void open(const char *actienaam) {
        QAction *actie = FrmPersoon->findChild<QAction *>(QString::fromLatin1(actienaam));
        if (!actie) {
            fouten << QStringLiteral("%1: no such action").arg(actienaam);
            return;
        }
        const QList<QPointer<QWidget>> voor = getoondeVensters();
        const auto sluitNieuwe = [&, naam = QString::fromLatin1(actienaam)] {
            for (const QPointer<QWidget> &w : getoondeVensters())
                if (w && !voor.contains(w)) {
                    controleer(w, naam + "/" + QString::fromLatin1(w->metaObject()->className()));
                    if (w)
                        w->close();
                }
        };
        QTimer wacht;
        QObject::connect(&wacht, &QTimer::timeout, sluitNieuwe);
        wacht.start(20);
        actie->trigger();
        QApplication::processEvents();
        sluitNieuwe();
    }

    // The wizard through its six steps: each fits, and the dialog keeps its size.
    void wizard() {
        QTimer::singleShot(0, [this] {
            auto *w = qobject_cast<TDlgWizardRapport *>(getoondeVensters().value(0).data());
            if (!w) {
                fouten << "wizard: not shown";
                return;
            }
            const QSize grootte = w->size();
            w->PlaatsMap->setText(map.pad("site"));
            w->PlaatsGenereer->setChecked(true);
            for (int stap = 1; stap <= 6; ++stap) {
                controleer(w, QStringLiteral("wizard step %1").arg(stap));
                if (w->size() != grootte)
                    fouten << QStringLiteral("wizard step %1: %2x%3, first %4x%5")
                                  .arg(stap)
                                  .arg(w->width())
                                  .arg(w->height())
                                  .arg(grootte.width())
                                  .arg(grootte.height());
                if (stap < 6)
                    w->WizzardVolgend->click();
            }
            w->close();
        });
        FrmPersoon->findChild<QAction *>(QStringLiteral("ActVenserWizard"))->trigger();
    }

    // The main window on the whole width of the laptop screen: every tool-bar button on its bar
    // or in the bar's overflow menu.
    void werkbalken() {
        FrmPersoon->resize(nsPasvorm::kSchermBreedte, nsPasvorm::kSchermHoogte - 40);
        QApplication::processEvents();
        for (const QString &fout : nsPasvorm::onbereikbareKnoppen(FrmPersoon))
            fouten << "tool bars at 1280: " + fout;
    }

    // The main window with a tree open, shown: it can be made 1024 pixels wide, and on the whole
    // laptop screen below a title bar its work area needs no scroll bar of its own.
    void hoofdvenster() {
        FrmPersoon->show();
        FrmPersoon->resize(800, 600);
        QApplication::processEvents();
        if (FrmPersoon->width() > 1024)
            fouten << QStringLiteral("main window: at least %1 pixels wide").arg(FrmPersoon->width());
        FrmPersoon->resize(nsPasvorm::kSchermBreedte, nsPasvorm::kSchermHoogte - 30);
        QApplication::processEvents();
        auto *werkvlak = FrmPersoon->findChild<QScrollArea *>(QStringLiteral("ScrollWerkvlak"));
        const int ruimte = werkvlak->viewport()->height();
        for (const char *paneel : {"PnlAlignRechts", "PnlLinks"}) {
            const QWidget *p = FrmPersoon->findChild<QWidget *>(QString::fromLatin1(paneel));
            if (p->minimumSizeHint().height() > ruimte)
                fouten << QStringLiteral("main window at 1280 x 800: %1 needs %2 pixels, %3 there")
                              .arg(paneel)
                              .arg(p->minimumSizeHint().height())
                              .arg(ruimte);
        }
        if (werkvlak->verticalScrollBar()->isVisible())
            fouten << "main window at 1280 x 800: its work area scrolls";
    }

    // The reports' question for the number of generations, at font size 12: no scroll bar, the
    // frame whole and the whole title in the window's width.
    void generatievraag() {
        const qint32 letter = nsInstellingen::PreferencesMain::FontSize;
        nsInstellingen::PreferencesMain::FontSize = 12;
        ClsSjabloonSetDialoogitems vraag(QStringLiteral("Kwartierstaat"), 224, QString(), 170);
        vraag.voegToe({1, 10, 0, QStringLiteral("Aantal generaties (0 = alle)"), QString()});
        ClsSjabDialoogvenster dialoog(nullptr, vraag, QSize(nsPasvorm::kSchermBreedte, nsPasvorm::kSchermHoogte));
        TFrmSjabDialog &v = *dialoog.venster();
        v.show();
        if (const QString fout = nsPasvorm::schuiftOfKapt(v.ScrollBox1); !fout.isEmpty())
            fouten << "generations question: " + fout;
        controleer(&v, "generations question");
        const QString titel = v.windowTitle() + QStringLiteral(" \u2014 ") + QApplication::applicationDisplayName();
        if (QFontMetrics(QApplication::font()).horizontalAdvance(titel) > v.width())
            fouten << QStringLiteral("generations question: title '%1' in %2 pixels").arg(titel).arg(v.width());
        v.hide();
        nsInstellingen::PreferencesMain::FontSize = letter;
    }

    TijdelijkeMap map;
    QStringList fouten;
};
} // namespace

TEST(Vensterpasvorm, ElkVensterPastOpEenLaptopscherm) {
    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    for (int i = 0; i < 40; ++i)
        dialoog.voegAntwoordToe(7);
    Vensterpasvorm pasvorm;
    const auto lus = [&] {
        ASSERT_NE(FrmPersoon, nullptr);
        // The new-tree dialog, then the dialog of the first person, which is closed.
        QTimer nieuw;
        QObject::connect(&nieuw, &QTimer::timeout, [&] {
            for (const QPointer<QWidget> &w : getoondeVensters()) {
                if (auto *d = qobject_cast<TDlgNieuwBestand *>(w.data())) {
                    pasvorm.controleer(d, "new tree");
                    d->Button1->click();
                } else if (w) {
                    pasvorm.controleer(w, "first person/" + QString::fromLatin1(w->metaObject()->className()));
                    if (w)
                        w->close();
                }
            }
        });
        nieuw.start(20);
        FrmPersoon->findChild<QAction *>("ActBestandNieuw")->trigger();
        nieuw.stop();
        ASSERT_NE(FrmPersoon->stamboom(), nullptr);
        QApplication::processEvents();
        const QSize minimum = FrmPersoon->minimumSizeHint().expandedTo(FrmPersoon->minimumSize());
        EXPECT_LE(minimum.width(), 1024);
        EXPECT_LE(minimum.height(), 700);
        pasvorm.controleer(FrmPersoon, "main window");
        pasvorm.hoofdvenster();
        pasvorm.werkbalken();
        pasvorm.generatievraag();

        for (const char *actie :
             {"ActVensterVenster", "ActVensterGroep", "ActVensterRapporten", "MitPluginNieuw",
              "ActBestandZoekStambomen", "ActBestandGedcomImport", "ActBestandGedcomExport",
              "ActVensterPersonenlijst", "ActVensterKalender", "ActVensterSamenvatting", "MenuExtraNotities",
              "ActInformatie", "Eigenschappen1", "Code1", "ActBestandInstellingen", "MitDebugvenster"})
            pasvorm.open(actie);
        pasvorm.wizard();
        for (const QPointer<QWidget> &w : getoondeVensters())
            if (w)
                pasvorm.controleer(w, QString::fromLatin1(w->metaObject()->className()));
        FrmPersoon->findChild<QAction *>("ActBestandAfsluiten")->trigger();
    };
    EXPECT_EQ(nsProgrammastart::hoofdroutine(std::nullopt, lus), 0);
    EXPECT_TRUE(pasvorm.fouten.isEmpty()) << pasvorm.fouten.join('\n').toStdString();
}
