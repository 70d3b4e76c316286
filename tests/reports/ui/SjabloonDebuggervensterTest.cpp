// The template debugger offscreen: pages and their colours, the file commands with their
// questions, breakpoints, and debug runs on real report threads that pause, step and stop.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Vragen.h"
#include "foundation/ui/TDlgVraagInvoer.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "foundation/nsKwendelFolder.h"
#include "reports/ui/ClsSjabloonStyler.h"
#include "reports/ui/ClsVoortgangswiel.h"
#include "reports/ui/TDlgZoekVervang.h"
#include "reports/ui/TFrmRapport.h"
#include "settings/nsProgrammaSettings.h"
#include "settings/nsVensterindeling.h"
#include "support/ClsGescripteBestandsdialoog.h"
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Gives each test its own temporary folder, a small family tree with one person, and a debugger
// window opened on that person. The tests drive the window through its actions, click handlers and
// widgets, then read back pages, grids, markers and settings. A report run proceeds on its own
// thread and reports through events, so a test starts or steps it and then serves events until the
// expected state is reached. The active database is a global pointer, which is why the fixture
// swaps it in and puts it back.
class SjabloonDebuggervenster : public ::testing::Test {
protected:
    // The person must exist and the active database must point at the test tree before the window
    // is made, because the window's constructor is handed that person. The exchange keeps the old
    // pointer in vorige for the destructor.
    SjabloonDebuggervenster() {
        nsKwendelFolder::instellingRapportuitvoer = map.pad("uitvoer");
        persoon = boom.persoon(QStringLiteral("Anna"), QStringLiteral("Smit"));
        vorige = actieveDatabase.exchange(&boom.db);
        venster = std::make_unique<TFrmSjabloonDebugger>(nullptr, boom.db.geefPersoon(persoon));
    }
    // The window goes first, while the active database still points at the test tree. Left to the
    // members' own destruction it would outlive this body, and so be torn down after the pointer
    // had been put back.
    ~SjabloonDebuggervenster() override {
        venster.reset();
        actieveDatabase.store(vorige);
        nsKwendelFolder::instellingRapportuitvoer.clear();
    }
    // Writes the text under the test's own folder and returns the full path, which is the form the
    // window's functions take. The name may hold a subfolder, as in "map/sub/c.ksj".
    QString bestand(const QString &naam, const QString &tekst) {
        nsSjabloonProef::schrijf(map.pad(naam), tekst);
        return map.pad(naam);
    }
    // Serves events until the condition holds (the run's synchronised calls come as events).
    bool wachtTot(const std::function<bool()> &klaar) { return nsWachten::tot(klaar); }
    // The report window is null when no run exists and again some time after a stop, so it is
    // tested before its state is asked. That makes this usable as a wait condition from the moment
    // a run is started.
    bool gepauzeerd() {
        return venster->rapportvenster() && venster->rapportvenster()->toestand() == eRapportStatus::Gepauzeerd;
    }

    // The order of these members matters: they are destroyed from the bottom up, so the window
    // goes before the tree whose person it was given, and the folder goes last.
    TijdelijkeMap map;
    ClsTestStamboom boom;
    quint32 persoon = 0;
    ClsDatabase *vorige = nullptr;
    std::unique_ptr<TFrmSjabloonDebugger> venster;
};
} // namespace

TEST_F(SjabloonDebuggervenster, StylersEnSjabloonvlagBijOpenen) {
    // One file for each way an extension can be treated: .ksj gets the template colours and the
    // template flag, .ksjl the colours only, .html and .css a lexer of their own, .txt none. The
    // upper-case "d.CSS" shows that case does not matter.
    const QString ksj = bestand("a.ksj", "_NAME\n"), ksjl = bestand("b.ksjl", "x\n"), html = bestand("c.html", "<p>"),
                  css = bestand("d.CSS", "p{}"), txt = bestand("e.txt", "x");
    QsciScintilla *a = venster->openBestandInTabblad(ksj);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lexer(), venster->SjabloonMemoStyler);
    EXPECT_TRUE(venster->isSjabloonpagina(a));
    QsciScintilla *b = venster->openBestandInTabblad(ksjl);
    EXPECT_EQ(b->lexer(), venster->SjabloonMemoStyler);
    EXPECT_FALSE(venster->isSjabloonpagina(b));
    EXPECT_STREQ(venster->openBestandInTabblad(html)->lexer()->language(), "HTML");
    EXPECT_STREQ(venster->openBestandInTabblad(css)->lexer()->language(), "CSS");
    EXPECT_EQ(venster->openBestandInTabblad(txt)->lexer(), nullptr);
    // The active file again gives its page; another open file gives its page without a new one.
    EXPECT_EQ(venster->openBestandInTabblad(txt), venster->actieveMemo());
    EXPECT_EQ(venster->openBestandInTabblad(ksj), a);
    // Five files were opened and two of them a second time, so five pages means that reopening
    // added none. The path below was never written: it gives null and leaves the count alone.
    EXPECT_EQ(venster->MultiFileMemo->count(), 5);
    EXPECT_EQ(venster->openBestandInTabblad(map.pad("weg.ksj")), nullptr);
    EXPECT_EQ(venster->MultiFileMemo->count(), 5);
}

TEST_F(SjabloonDebuggervenster, BewaarAlsGeeftKleurenMaarGeenVlagBewaarWel) {
    ClsGescripteBestandsdialoog dialoog;
    venster->acties["ActBestandNieuw"]->trigger();
    QsciScintilla *m = venster->actieveMemo();
    m->setText("_SURN\n");
    // The file dialog takes its answer from this list while bewaarAls is running, so the answer
    // has to be in place before the call.
    dialoog.antwoorden << map.pad("als.ksj");
    venster->bewaarAls();
    // After "save as" the page takes its lexer from the new name, but it does not become a
    // template page. The second half of the test saves a nameless page with bewaarBestand, which
    // sets both.
    EXPECT_EQ(m->lexer(), venster->SjabloonMemoStyler);
    EXPECT_FALSE(venster->isSjabloonpagina(m));
    EXPECT_FALSE(venster->acties["ActDebugUitvoerenZonderDebugger"]->isEnabled() && venster->isSjabloonpagina(m));

    venster->acties["ActBestandNieuw"]->trigger();
    QsciScintilla *n = venster->actieveMemo();
    n->setText("_NAME\n");
    dialoog.antwoorden << QString(); // cancelled: nothing written
    venster->bewaarBestand();
    EXPECT_FALSE(venster->isSjabloonpagina(n));
    // The cancelled attempt left the page without a name, so the same command asks for one again
    // and this time gets it.
    dialoog.antwoorden << map.pad("bewaar.ksj");
    venster->bewaarBestand();
    EXPECT_TRUE(venster->isSjabloonpagina(n));
    QFile f(map.pad("bewaar.ksj"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "_NAME\n");
}

TEST_F(SjabloonDebuggervenster, SluitenVraagtBestandOpslaan) {
    ClsGescripteVraagDialoog vragen;
    const QString pad = bestand("t.ksj", "oud\n");
    QsciScintilla *m = venster->openBestandInTabblad(pad);
    m->setText("nieuw\n");
    // The answer is queued before closing because the question comes up inside sluitTabblad. With
    // Nee the page closes and the file keeps "oud"; with Ja, further on, the new text is written
    // first.
    vragen.voegAntwoordToe(nsAntwoord::Nee);
    EXPECT_TRUE(venster->sluitTabblad(0));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "oud\n");
    // The same QFile is opened again after the second round, and QFile refuses to open while it is
    // still open.
    f.close();
    m = venster->openBestandInTabblad(pad);
    m->setText("nieuw\n");
    vragen.voegAntwoordToe(nsAntwoord::Ja);
    EXPECT_TRUE(venster->sluitTabblad(0));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "nieuw\n");
    // One question for each of the two closes. With the last page gone the window has no current
    // file, so huidigBestand is empty.
    EXPECT_EQ(vragen.getoond().size(), 2);
    EXPECT_EQ(venster->huidigBestand, "");
}

TEST_F(SjabloonDebuggervenster, GaNaarRegel) {
    QsciScintilla *m = venster->openBestandInTabblad(bestand("t.ksj", "a\nb\nc\nd"));
    for (const auto &[regel, verwacht] : std::vector<std::pair<int, int>>{{3, 2}, {0, 2}, {9, 2}, {4, 3}, {1, 0}}) {
        venster->gaNaarRegel(m, regel);
        int r, k;
        m->getCursorPosition(&r, &k);
        EXPECT_EQ(r, verwacht) << regel;
    }
}

TEST_F(SjabloonDebuggervenster, BreekpuntenAlleenOpCoderegels) {
    const QString pad = bestand("t.ksj", "_NAME\n\n:. uitleg\n_SURN\n");
    QsciScintilla *m = venster->openBestandInTabblad(pad);
    for (int r : {0, 1, 2, 3})
        venster->schakelBreekpunt(r);
    ASSERT_EQ(venster->breekpunten().aantal(), 2);
    EXPECT_EQ(venster->breekpunten()[1].regel, 4);
    // markersAtLine gives a bit mask with one bit for each marker number, so "& 1" tests marker 0,
    // the breakpoint sign. Marker 1, tested elsewhere with "& 2", shows the line where the run is
    // paused.
    EXPECT_TRUE(m->markersAtLine(3) & 1);
    EXPECT_EQ(venster->pagina->tabText(2), "Breekpunten (2)");
    // A second call on the same line takes the breakpoint away, together with its marker.
    venster->schakelBreekpunt(3);
    EXPECT_EQ(venster->breekpunten().aantal(), 1);
    EXPECT_FALSE(m->markersAtLine(3) & 1);
}

// A breakpoint on line 3: the run pauses there, steps, pauses at its end and finishes.
TEST_F(SjabloonDebuggervenster, DebugrunPauzeertStaptEnEindigt) {
    const QString pad = bestand("t.ksj", "_VARDEF(teller,1)\n_NAME\n_VARADD(teller,4)_SURN\n_NAME\n");
    QsciScintilla *m = venster->openBestandInTabblad(pad);
    // With this box off the run pauses once more after its last line, which gives the test a fixed
    // point to wait for before it lets the run end.
    venster->chkStopDebuggerAutomatisch->setChecked(false);
    venster->chkGedetailleerdeStappen->setChecked(false); // a step goes to the next line
    venster->schakelBreekpunt(2);
    venster->MitUitvoerenClick();
    ASSERT_TRUE(venster->actief());
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    EXPECT_EQ(venster->status0->text(), pad + ": 3");
    EXPECT_TRUE(m->markersAtLine(2) & 2);
    // The page stays read-only for as long as the run is active, so the text cannot drift away
    // from the line numbers in use. The check after the run expects it to be editable again.
    EXPECT_TRUE(m->isReadOnly());
    venster->inspecteer("teller");
    EXPECT_EQ(venster->gridIdentifiers->model()->index(1, 2).data().toString(), "1");

    venster->MitStapClick();
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    EXPECT_EQ(venster->status0->text(), pad + ": 4");

    venster->MitUitvoerenClick(); // to the end, where it pauses once more
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    EXPECT_TRUE(venster->actief());
    venster->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return !venster->actief(); }));
    EXPECT_FALSE(m->isReadOnly());
    EXPECT_EQ(venster->status0->text(), "");
}

TEST_F(SjabloonDebuggervenster, StopTijdensPauzeEnNieuwePersoon) {
    const QString pad = bestand("t.ksj", "_NAME\n_SURN\n_NAME\n");
    venster->openBestandInTabblad(pad);
    venster->schakelBreekpunt(1);
    venster->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    // Stopping has two stages: actief() is false as soon as the click returns, but the report
    // window disappears later, through events. The test waits for that before it starts the next
    // run, so that gepauzeerd() cannot look at the old one.
    venster->StopClick();
    EXPECT_FALSE(venster->actief());
    ASSERT_TRUE(wachtTot([&] { return venster->rapportvenster() == nullptr; }));

    venster->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    // A line is put in the trace by hand so that the empty pane afterwards proves it was cleared,
    // and not merely that nothing had been traced.
    venster->MemoTrace->appendPlainText("spoor");
    // The change ends the run even though it is the same person, and it clears what the run had
    // shown. The single row left in the identifier grid is the header.
    venster->wisselHuidigePersoon(boom.db.geefPersoon(persoon));
    EXPECT_FALSE(venster->actief());
    EXPECT_TRUE(venster->MemoTrace->toPlainText().isEmpty());
    EXPECT_EQ(venster->gridIdentifiers->model()->rowCount(), 1);
}

TEST_F(SjabloonDebuggervenster, ControleerMapStaatNietStilOpEenMeldingsbreekpunt) {
    // Only b.ksj has a line that gives a message, its _VARDEF on a keyword. One file sits in a
    // subfolder, and the files around b.ksj are there to be checked as well.
    bestand("map/a.ksj", "_NAME\n");
    const QString fout = bestand("map/b.ksj", "_NAME\n_VARDEF(_NAME,7)\n");
    bestand("map/sub/c.ksj", "_SURN\n");
    venster->openBestandInTabblad(fout);
    // The offending line gets an ordinary breakpoint and the break-on-message box is ticked as
    // well. Either would pause a normal run there, and a pause inside the check would leave a run
    // active when controleerMap returns.
    venster->schakelBreekpunt(1);
    venster->chkBreekpuntBijMelding->setChecked(true);
    venster->controleerMap(map.pad("map"));
    EXPECT_FALSE(venster->actief());
    ASSERT_FALSE(venster->meldingen().empty());
    EXPECT_EQ(QFileInfo(venster->meldingen().front().bestand).fileName(), "b.ksj");
    EXPECT_EQ(venster->pagina->tabText(0),
              QStringLiteral("Meldingen (%1)").arg(venster->gridMeldingen->model()->rowCount() - 1));
    // A double click on the message goes to its line and can be undone.
    venster->gridMeldingenDblClickCell(1);
    int r, k;
    venster->actieveMemo()->getCursorPosition(&r, &k);
    EXPECT_EQ(venster->bestandVan(venster->actieveMemo()), fout);
    // A message counts its lines from one and the editor from zero, hence the minus one. The jump
    // leaves one crumb behind, and that is what makes it possible to go back.
    EXPECT_EQ(r, venster->meldingen().front().regel - 1);
    EXPECT_EQ(venster->kruimelpad().size(), 1u);
    venster->ActVerwijderAlleBreekpuntenExecute();
    EXPECT_TRUE(venster->breekpunten().leeg());
}

TEST_F(SjabloonDebuggervenster, GaNaarRegelVraagtEenRegelnummer) {
    ClsGescripteVraagDialoog vragen;
    QsciScintilla *m = venster->openBestandInTabblad(bestand("t.ksj", "a\nb\nc\nd"));
    for (const auto &[antwoord, verwacht] :
         std::vector<std::pair<QString, int>>{{"3", 2}, {"0", 2}, {"9", 2}, {"", 2}, {"4", 3}}) {
        // vraagGaNaarRegel blocks in the dialog's own event loop, so the answer is arranged
        // beforehand: the timer fires inside that loop, finds the visible dialog and clicks. The
        // capture by name is needed because C++17 does not let a lambda capture a structured
        // binding directly. The reference stays valid since the call returns only after the click.
        QTimer::singleShot(0, [&, &antwoord = antwoord] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TDlgVraagInvoer *>(w); d && d->isVisible()) {
                    d->Antwoord->setText(antwoord);
                    // The dialog itself refuses an empty answer; the user then cancels.
                    (antwoord.isEmpty() ? d->butCancel : d->butOK)->click();
                }
        });
        venster->vraagGaNaarRegel();
        int r, k;
        m->getCursorPosition(&r, &k);
        EXPECT_EQ(r, verwacht) << antwoord.toStdString();
    }
    int r, k;
    // Ctrl+Home and Ctrl+End reach the editor as real key events and must go to the first and the
    // last line, 0 and 3.
    QTest::keyClick(m, Qt::Key_Home, Qt::ControlModifier);
    m->getCursorPosition(&r, &k);
    EXPECT_EQ(r, 0);
    QTest::keyClick(m, Qt::Key_End, Qt::ControlModifier);
    m->getCursorPosition(&r, &k);
    EXPECT_EQ(r, 3);
}

// Paused in a run: the definitions of a function and of a set, then back; a page closes only in
// step mode.
TEST_F(SjabloonDebuggervenster, GaNaarDefinitieEnTerugTijdensEenPauze) {
    const QString bieb = bestand("bieb.ksjl", "_FUNCBEGI(\"groet\")hallo _FUNCEND\n");
    const QString pad = bestand("t.ksj", "_USES(\"bieb\")?_BEGI _END\n_SETDEF(\"s\")\ngroet\n_NAME\n");
    QsciScintilla *m = venster->openBestandInTabblad(pad);
    // The breakpoint is on the last line, so that at the pause the library has been loaded by
    // _USES and the set has been defined. Both definitions are then known to the run.
    venster->schakelBreekpunt(3);
    venster->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    // The run came here through the run command and not by stepping, so the page must refuse to
    // close.
    EXPECT_FALSE(venster->sluitTabblad(0));

    m->setCursorPosition(2, 1); // on "groet"
    venster->gaNaarDefinitie();
    // The function is defined in the library, so the jump opens that file in a page of its own.
    // The fallback to an empty string makes a missing page a failed comparison instead of a null
    // access.
    ASSERT_EQ(venster->actieveMemo() ? venster->bestandVan(venster->actieveMemo()) : QString(), bieb);
    ASSERT_EQ(venster->kruimelpad().size(), 1u);
    EXPECT_EQ(venster->kruimelpad().back().regel, 3);
    venster->terug();
    EXPECT_EQ(venster->actieveMemo(), m);
    EXPECT_TRUE(venster->kruimelpad().empty());

    m->setCursorPosition(3, 1); // "_NAME" is a keyword: nothing happens
    venster->gaNaarDefinitie();
    EXPECT_TRUE(venster->kruimelpad().empty());
    m->setText(m->text()); // (read-only pages ignore typing; the caret stays)
    // Column 10 lies between the s and its closing quote: _SETDEF fills columns 0 to 6, then come
    // the bracket, the quote and the s at 9. The set is defined on this same line, so the caret
    // line stays 1, and only the new crumb shows that a jump took place.
    m->setCursorPosition(1, 10); // inside "s" of _SETDEF("s")
    venster->gaNaarDefinitie();
    int r, k;
    m->getCursorPosition(&r, &k);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(venster->kruimelpad().size(), 1u);
    venster->StopClick();
    EXPECT_FALSE(venster->actief());
}

TEST_F(SjabloonDebuggervenster, InstellingenBijTonenGelezenEnBijSluitenBewaard) {
    namespace D = nsProgrammaSettings::Debugger;
    // The settings are global values that the window reads when it is shown, so they have to be
    // set before show(). Setting them later would have no effect on what is checked below.
    D::Left = D::Top = 30;
    D::Width = 640;
    D::Height = 500;
    D::StopAutomatic = D::DetailedSteps = true;
    D::ActualTab = 1;
    D::LastOpen = bestand("laatst.ksj", "_NAME\n");
    venster->show();
    // The last template comes back in a page and at the front of the history.
    EXPECT_EQ(venster->MultiFileMemo->tabText(venster->MultiFileMemo->currentIndex()), "laatst.ksj");
    EXPECT_EQ(venster->geschiedenis.value(0), D::LastOpen);
    EXPECT_TRUE(venster->chkStopDebuggerAutomatisch->isChecked());
    EXPECT_EQ(venster->pagina->currentIndex(), 1);
    EXPECT_EQ(venster->width(), 640);
    // Only one of the two ticked boxes is changed. After closing, StopAutomatic must have become
    // false while DetailedSteps is still true, so each box is stored under its own setting.
    venster->chkStopDebuggerAutomatisch->setChecked(false);
    venster->pagina->setCurrentIndex(2);
    venster->close();
    EXPECT_FALSE(venster->isVisible());
    EXPECT_FALSE(D::StopAutomatic);
    EXPECT_TRUE(D::DetailedSteps);
    EXPECT_EQ(D::ActualTab, 2);
}

TEST_F(SjabloonDebuggervenster, EenKlikInDeKantlijnZetEenBreekpunt) {
    const QString pad = bestand("t.ksj", "_NAME\n_SURN\n_NAME\n");
    QsciScintilla *m = venster->openBestandInTabblad(pad);
    venster->resize(640, 500);
    venster->show();
    // Margin widths and line positions are only dependable once the window has been laid out, so
    // pending events are served before they are measured.
    QApplication::processEvents();
    const int h = m->textHeight(0);
    QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, QPoint(m->marginWidth(0) + m->marginWidth(1) / 2, 2 * h + h / 2));
    ASSERT_EQ(venster->breekpunten().aantal(), 1);
    EXPECT_EQ(venster->breekpunten()[0].bestand, pad);
    EXPECT_EQ(venster->breekpunten()[0].regel, 3);
    EXPECT_TRUE(m->markersAtLine(2) & 1);
}

// The three tool bars: their buttons are the window's commands, enabled as those are.
TEST_F(SjabloonDebuggervenster, WerkbalkenBiedenDeCommandosMetHunUitklapmenus) {
    const QString pad = bestand("t.ksj", "_NAME\n");
    venster->resize(640, 500);
    venster->show();
    QApplication::processEvents();
    // For each bar the table gives its exact width and, for each button, the action it must carry.
    // The width matters because a tool bar hides the buttons that do not fit, and the visibility
    // check in the loop would catch that.
    const struct {
        QToolBar *balk;
        int breedte;
        std::vector<std::pair<const char *, const char *>> knoppen;
    } balken[] = {{venster->tbBestand, 122,
                   {{"ButNieuw", "ActBestandNieuw"}, {"ButOpen", "ActBestandOpen"},
                    {"ButRapportKiezen", "ActRapportKiezen"}, {"ButBewaar", "ActBestandBewaar"}}},
                  {venster->tbDebug, 100,
                   {{"ButUitvoeren", "ActDebugUitvoeren"}, {"ButStap", "ActDebugStap"}, {"ButStop", "ActDebugStop"},
                    {"ButInspecteer", "ActDebugInspecteer"}}},
                  {venster->tbKruimelpad, 23, {{"ButKruimelterug", "ActKruimelpadTerug"}}}};
    for (const auto &b : balken) {
        ASSERT_NE(b.balk, nullptr);
        EXPECT_EQ(b.balk->width(), b.breedte) << b.balk->objectName().toStdString();
        EXPECT_EQ(b.balk->parentWidget()->objectName(), "ControlBar");
        for (const auto &[knop, actie] : b.knoppen) {
            auto *k = b.balk->findChild<QToolButton *>(QString::fromLatin1(knop));
            ASSERT_NE(k, nullptr) << knop;
            EXPECT_EQ(k->defaultAction(), venster->acties[QString::fromLatin1(actie)]) << knop;
            EXPECT_TRUE(k->isVisible()) << knop << ": folded away, the bar is too narrow";
        }
    }
    // Both drop-downs open on their arrow; the buttons themselves run the command.
    auto *open = venster->tbBestand->findChild<QToolButton *>("ButOpen");
    auto *kiezer = venster->tbBestand->findChild<QToolButton *>("ButRapportKiezen");
    // (A button's drop-down is its own menu, or the one its command carries.)
    const auto uitklapmenu = [](QToolButton *k) { return k->menu() ? k->menu() : k->defaultAction()->menu(); };
    EXPECT_EQ(uitklapmenu(open), venster->MenuBestandenlijst);
    EXPECT_EQ(uitklapmenu(kiezer), venster->MenuRapportenkiezer);
    for (QToolButton *k : {open, kiezer})
        EXPECT_EQ(k->popupMode(), QToolButton::MenuButtonPopup);
    // x = 4 is on the left of the button, away from the arrow at its right edge, so this click
    // runs the command itself. For the report chooser that command also opens the menu.
    QTest::mouseClick(kiezer, Qt::LeftButton, {}, QPoint(4, kiezer->height() / 2));
    EXPECT_TRUE(venster->MenuRapportenkiezer->isVisible());
    venster->MenuRapportenkiezer->hide();

    auto *bewaar = venster->tbBestand->findChild<QToolButton *>("ButBewaar");
    auto *stop = venster->tbDebug->findChild<QToolButton *>("ButStop");
    auto *terug = venster->tbKruimelpad->findChild<QToolButton *>("ButKruimelterug");
    QsciScintilla *m = venster->openBestandInTabblad(pad);
    // A page just opened has no changes, there is no run and no jump has been made, so all three
    // buttons are off. Changing the text turns on the save button, and saving through it turns it
    // off again.
    EXPECT_FALSE(bewaar->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_FALSE(terug->isEnabled());
    m->setText("_SURN\n");
    ASSERT_TRUE(bewaar->isEnabled());
    QTest::mouseClick(bewaar, Qt::LeftButton);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "_SURN\n");
    EXPECT_FALSE(bewaar->isEnabled());
    QTest::mouseClick(venster->tbBestand->findChild<QToolButton *>("ButNieuw"), Qt::LeftButton);
    EXPECT_EQ(venster->MultiFileMemo->count(), 2);
}

// The bars stand where the settings say (defaults 11, 146, 259) and go back there on close.
TEST_F(SjabloonDebuggervenster, WerkbalkpositiesUitDeInstellingen) {
    namespace D = nsProgrammaSettings::Debugger;
    // The settings are global and may still hold what another test left in them. Reading a file
    // that does not exist puts the defaults back.
    nsProgrammaSettings::lees(map.pad("ontbreekt.ini"));
    const auto links = [&] {
        return std::vector<int>{venster->tbBestand->x(), venster->tbDebug->x(), venster->tbKruimelpad->x()};
    };
    venster->show();
    EXPECT_EQ(links(), (std::vector<int>{11, 146, 259}));
    // The stored places are zeroed while the window is open, so the values found after close() can
    // only have been written by closing it.
    D::ToolbarFilesLeft = D::ToolbarDebuggerLeft = D::ToolbarCrumblesLeft = 0;
    venster->close();
    EXPECT_EQ((std::vector<int>{D::ToolbarFilesLeft, D::ToolbarDebuggerLeft, D::ToolbarCrumblesLeft}),
              (std::vector<int>{11, 146, 259}));

    // Stored places are kept; a bar that would cover the one on its left moves just past it.
    D::ToolbarDebuggerLeft = 300;
    // At 100 this bar would lie over the file bar, which starts at 11 and is 122 wide. It moves to
    // 11 + 122 = 133. The debug bar at 300 covers nothing and keeps its place.
    D::ToolbarCrumblesLeft = 100;
    venster->show();
    EXPECT_EQ(links(), (std::vector<int>{11, 300, 133}));
}

// The busy wheel: hidden until a run, turning while it runs, still while paused, gone at the end.
TEST_F(SjabloonDebuggervenster, VoortgangswielVolgtDeRun) {
    const QString pad = bestand("t.ksj", "_NAME\n_SURN\n_NAME\n");
    venster->openBestandInTabblad(pad);
    venster->resize(640, 500);
    venster->show();
    QApplication::processEvents();
    ClsVoortgangswiel *wiel = venster->CircularProgress;
    EXPECT_TRUE(wiel->isHidden());
    venster->chkBreekpuntActief->setChecked(true); // (showing read the boxes from the settings)
    venster->chkStopDebuggerAutomatisch->setChecked(false);
    venster->chkGedetailleerdeStappen->setChecked(false);
    venster->schakelBreekpunt(1);
    venster->MitUitvoerenClick();
    ASSERT_TRUE(venster->actief());
    // No events have been served since the click, so these checks show that the click itself
    // starts the wheel, without waiting for the report thread.
    EXPECT_TRUE(wiel->isVisible());
    EXPECT_TRUE(wiel->isEnabled());
    EXPECT_TRUE(wiel->draait());
    // QRect::right() is the last pixel inside the box, left + width - 1. The added 1 gives the
    // true edge and the 5 is the gap before the wheel.
    EXPECT_EQ(wiel->x(), venster->chkStopDebuggerAutomatisch->geometry().right() + 1 + 5);
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    EXPECT_TRUE(wiel->isVisible());
    EXPECT_FALSE(wiel->isEnabled());
    EXPECT_FALSE(wiel->draait());
    venster->MitStapClick();
    EXPECT_TRUE(wiel->isEnabled());
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    EXPECT_FALSE(wiel->isEnabled());
    venster->MitUitvoerenClick(); // on to the end, where the run waits without its wheel
    // Waiting for both conditions tells the pause at the end from one at a breakpoint, where the
    // wheel stands still but stays visible.
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd() && wiel->isHidden(); }));
    venster->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return !venster->actief(); }));
    EXPECT_TRUE(wiel->isHidden());

    // A folder check turns it for the whole check, and hides it after the last template. (It does
    // not wait at the end of each template, "Stop debugger automatisch" still being off.)
    bestand("map/a.ksj", "_NAME\n");
    bestand("map/b.ksj", "_SURN\n");
    std::vector<bool> tijdensControle;
    QTimer klok;
    // A timer with interval 0 fires whenever the event loop has nothing else to do, so it samples
    // the wheel while controleerMap is serving events. It is stopped directly after the call,
    // before a sample could catch the wheel hidden again.
    QObject::connect(&klok, &QTimer::timeout, [&] { tijdensControle.push_back(wiel->isVisible() && wiel->draait()); });
    klok.start(0);
    venster->controleerMap(map.pad("map"));
    klok.stop();
    // Without samples the count of false values would be zero as well, and the check below would
    // prove nothing.
    ASSERT_FALSE(tijdensControle.empty());
    EXPECT_EQ(std::count(tijdensControle.begin(), tijdensControle.end(), false), 0);
    EXPECT_TRUE(wiel->isHidden());
}

TEST_F(SjabloonDebuggervenster, ZoekEnZoekVolgende) {
    ClsGescripteVraagDialoog vragen;
    QsciScintilla *m = venster->openBestandInTabblad(bestand("t.ksj", "_NAME x\n_SURN\n_NAME y\n_name\n"));
    EXPECT_FALSE(venster->acties["ActZoekVolgende"]->isEnabled());
    m->setCursorPosition(0, 2);
    venster->acties["ActZoek"]->trigger();
    auto *d = venster->MemoFindDialog;
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->Vervangtekst->isVisible());
    EXPECT_EQ(d->Zoektekst->text(), "_NAME"); // the token at the caret
    EXPECT_TRUE(venster->acties["ActZoekVolgende"]->isEnabled());
    m->setCursorPosition(0, 0);
    const auto regelVanTreffer = [&] {
        int r1, k1, r2, k2;
        m->getSelection(&r1, &k1, &r2, &k2);
        return r1;
    };
    // Case-blind by default; round past the end; case-sensitive when asked.
    for (int verwacht : {0, 2, 3, 0}) {
        d->butZoek->click();
        EXPECT_EQ(regelVanTreffer(), verwacht);
    }
    d->chkHoofdletters->setChecked(true);
    for (int verwacht : {2, 0}) {
        venster->acties["ActZoekVolgende"]->trigger();
        EXPECT_EQ(regelVanTreffer(), verwacht);
    }
    EXPECT_TRUE(vragen.getoond().isEmpty());
    // Going round the end gave no message so far. Only a text that is nowhere on the page makes
    // zoekVolgende return false and shows one.
    d->Zoektekst->setText("_GEEN");
    EXPECT_FALSE(venster->zoekVolgende());
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, "Niet gevonden");
}

TEST_F(SjabloonDebuggervenster, VervangEnAllesVervangen) {
    ClsGescripteVraagDialoog vragen;
    QsciScintilla *m = venster->openBestandInTabblad(bestand("t.ksj", "a b a\nA\n"));
    venster->acties["ActVervang"]->trigger();
    auto *d = venster->MemoFindDialog;
    EXPECT_TRUE(d->Vervangtekst->isVisible());
    d->Zoektekst->setText("a");
    d->Vervangtekst->setText("aa");
    m->setCursorPosition(0, 0);
    // Nothing is selected yet, so the first click has no hit to replace and only finds one; that
    // is why the text is unchanged.
    d->butVervang->click(); // finds the first
    EXPECT_EQ(m->text(), "a b a\nA\n");
    d->butVervang->click(); // replaces it and finds the next
    EXPECT_EQ(m->text(), "aa b a\nA\n");
    EXPECT_TRUE(venster->acties["ActBestandBewaar"]->isEnabled());
    // A replacement holding the search text is not replaced again; one undo takes all back.
    d->chkHoofdletters->setChecked(true);
    // With case counting, "aa b a" has three hits and the "A" on the next line is left alone. Each
    // a becomes "aa", which gives "aaaa b aa".
    EXPECT_EQ(venster->vervangAlles(), 3);
    EXPECT_EQ(m->text(), "aaaa b aa\nA\n");
    venster->acties["ActOngedaanMaken"]->trigger();
    EXPECT_EQ(m->text(), "aa b a\nA\n");
    d->Zoektekst->setText("x");
    // Without any hit the result is 0 and one message appears, the only one in this test.
    EXPECT_EQ(venster->vervangAlles(), 0);
    EXPECT_EQ(vragen.getoond().size(), 1);
}

TEST_F(SjabloonDebuggervenster, PopupmenusVanTabbladenEnPagina) {
    ClsGescripteVraagDialoog vragen;
    venster->resize(640, 500);
    venster->show();
    for (const char *naam : {"a.ksj", "b.ksj", "c.ksj"})
        venster->openBestandInTabblad(bestand(naam, "_NAME\n"))->setText("gewijzigd");
    QTabBar *tabs = venster->MultiFileMemo->tabBar();
    QApplication::processEvents();
    // The click lands on the middle tab while the last opened page is the current one, so the
    // index 1 below shows that a right click first selects the tab under it. The tab commands in
    // the menu work on the current page.
    const QPoint midden = tabs->tabRect(1).center();
    QContextMenuEvent tabklik(QContextMenuEvent::Mouse, midden, tabs->mapToGlobal(midden));
    QApplication::sendEvent(tabs, &tabklik);
    EXPECT_EQ(venster->MultiFileMemo->currentIndex(), 1);
    EXPECT_TRUE(venster->MenuMemoTabbladen->isVisible());
    venster->MenuMemoTabbladen->hide();
    venster->acties["ActSluitDeAndereTabbladen"]->trigger();
    ASSERT_EQ(venster->MultiFileMemo->count(), 1);
    EXPECT_EQ(QFileInfo(venster->bestandVan(venster->actieveMemo())).fileName(), "b.ksj");

    QsciScintilla *m = venster->actieveMemo();
    QContextMenuEvent memoklik(QContextMenuEvent::Mouse, QPoint(5, 5), m->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m->viewport(), &memoklik); // where a right click arrives
    EXPECT_TRUE(venster->MenuMemoLijst->isVisible());
    venster->MenuMemoLijst->hide();
    const QList<QAction *> items = venster->MenuMemoLijst->actions();
    ASSERT_FALSE(items.isEmpty());
    // The first entry is a submenu with four commands of its own. It is asserted first because the
    // next check goes through the pointer.
    ASSERT_NE(items[0]->menu(), nullptr);
    EXPECT_EQ(items[0]->menu()->actions().size(), 4);
    EXPECT_TRUE(items.contains(venster->acties["ActAllesSelecteren"]));

    venster->acties["ActSluitTabblad"]->trigger();
    EXPECT_EQ(venster->MultiFileMemo->count(), 0);
    EXPECT_TRUE(venster->huidigBestand.isEmpty());
    EXPECT_TRUE(vragen.getoond().isEmpty()); // changed pages go without a question
}

TEST_F(SjabloonDebuggervenster, DeleteVerwijdertHetGekozenBreekpunt) {
    QsciScintilla *m = venster->openBestandInTabblad(bestand("t.ksj", "_NAME\n_SURN\n_NAME\n"));
    for (int r : {0, 1, 2})
        venster->schakelBreekpunt(r);
    venster->gridBreekpunten->maakRijHuidig(0); // the header row
    QTest::keyClick(venster->gridBreekpunten, Qt::Key_Delete);
    EXPECT_EQ(venster->breekpunten().aantal(), 3);
    venster->gridBreekpunten->maakRijHuidig(2);
    QTest::keyClick(venster->gridBreekpunten, Qt::Key_Delete);
    ASSERT_EQ(venster->breekpunten().aantal(), 2);
    EXPECT_EQ(venster->breekpunten()[1].regel, 3);
    EXPECT_FALSE(m->markersAtLine(1) & 1);
    EXPECT_EQ(venster->pagina->tabText(2), "Breekpunten (2)");
    venster->gridBreekpunten->maakRijHuidig(1);
    venster->acties["ActVerwijderBreekpunt"]->trigger();
    // The rows move up after a removal, so the last breakpoint is in row 1 as well. The row is
    // chosen again instead of counting on the selection to survive the refresh.
    venster->gridBreekpunten->maakRijHuidig(1);
    venster->acties["ActVerwijderBreekpunt"]->trigger();
    EXPECT_TRUE(venster->breekpunten().leeg());
    EXPECT_FALSE(venster->acties["ActVerwijderBreekpunt"]->isEnabled());
}

TEST_F(SjabloonDebuggervenster, DeleteVerwijdertDeGekozenIdentifier) {
    venster->openBestandInTabblad(bestand("t.ksj", "_VARDEF(a,1)\n_VARDEF(b,2)\n_NAME\n_NAME\n"));
    venster->schakelBreekpunt(2);
    venster->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    venster->inspecteer("a");
    venster->inspecteer("b");
    ASSERT_EQ(venster->gridIdentifiers->aantalRijen(), 3);
    venster->gridIdentifiers->maakRijHuidig(1);
    QTest::keyClick(venster->gridIdentifiers, Qt::Key_Delete);
    ASSERT_EQ(venster->gridIdentifiers->aantalRijen(), 2);
    // After the removal "b" has moved up to row 1. Note that cel takes the column first and the
    // row second, the reverse of the model's index(row, column).
    EXPECT_EQ(venster->gridIdentifiers->cel(1, 1), "b");
    venster->gridIdentifiers->maakRijHuidig(1);
    venster->acties["ActVerwijderIdentifier"]->trigger();
    EXPECT_EQ(venster->gridIdentifiers->aantalRijen(), 1);
    EXPECT_FALSE(venster->acties["ActVerwijderIdentifier"]->isEnabled());
    // A run that is not stepping keeps its pages.
    venster->acties["ActSluitTabblad"]->trigger();
    venster->acties["ActSluitDeAndereTabbladen"]->trigger();
    EXPECT_EQ(venster->MultiFileMemo->count(), 1);
    venster->StopClick();
}

// The splitters and columns come from the settings (their defaults here), the last column of each
// grid takes what is left after a refresh, and closing stores what the user changed.
TEST_F(SjabloonDebuggervenster, IndelingUitDeInstellingenEnBijSluitenBewaard) {
    namespace D = nsProgrammaSettings::Debugger;
    nsProgrammaSettings::lees(map.pad("ontbreekt.ini"));
    // Gives a pair of functions that read and set the size of a splitter's first pane. Together
    // with kolom, this lets splitters and columns go through the same table and loops.
    const auto splitser = [](QSplitter *s) {
        return std::pair<std::function<int()>, std::function<void(int)>>{
            [s] { return s->sizes().value(0); },
            [s] {
                // The total is taken when the pair is made, so that has to happen after show(),
                // once the panes have real sizes. setSizes scales sizes whose sum does not match
                // the space available, so the second pane must get exactly the rest: with a total
                // of 600, n = 300 gives {300, 300}.
                const int geheel = s->sizes().value(0) + s->sizes().value(1);
                return [s, geheel](int n) { s->setSizes({n, geheel - n}); };
            }()};
    };
    const auto kolom = [](ClsHtmlGrid *g, int k) {
        return std::pair<std::function<int()>, std::function<void(int)>>{
            [g, k] { return g->columnWidth(k); }, [g, k](int n) { g->setColumnWidth(k, n); }};
    };
    struct Rij {
        const char *sleutel;
        // A reference to the setting itself, not a copy, so the loop after close() sees what
        // closing has stored there.
        qint32 &waarde;
        int standaard, nieuw;
        std::pair<std::function<int()>, std::function<void(int)>> plaats;
    };
    venster->show();
    // Splitters shrink (the panes have their minimum heights), columns grow.
    const std::vector<Rij> rijen{
        {"VerticaleSplitter", D::VerticaleSplitter, 320, 300, splitser(venster->verticaleSplitter)},
        {"HorizontaleSplitterLinks", D::HorizontaleSplitterLinks, 250, 230, splitser(venster->horizontaleSplitterLinks)},
        {"HorizontaleSplitterRechts", D::HorizontaleSplitterRechts, 250, 230, splitser(venster->horizontaleSplitterRechts)},
        {"HorizontaleSplitterIdentifier", D::HorizontaleSplitterIdentifier, 100, 90,
         splitser(venster->horizontaleSplitterIdentifier)},
        {"IdentifierColumn0Width", D::IdentifierColumn0Width, 50, 60, kolom(venster->gridIdentifiers, 0)},
        {"IdentifierColumn1Width", D::IdentifierColumn1Width, 100, 110, kolom(venster->gridIdentifiers, 1)},
        {"BreakPointColumn0Width", D::BreakPointColumn0Width, 50, 60, kolom(venster->gridBreekpunten, 0)},
        {"ContentColumn0Width", D::ContentColumn0Width, 50, 60, kolom(venster->gridInhoud, 0)},
        {"MessageColumn0Width", D::MessageColumn0Width, 22, 32, kolom(venster->gridMeldingen, 0)},
        {"MessageColumn1Width", D::MessageColumn1Width, 50, 60, kolom(venster->gridMeldingen, 1)},
        {"MessageColumn2Width", D::MessageColumn2Width, 50, 60, kolom(venster->gridMeldingen, 2)},
    };
    for (const Rij &r : rijen)
        EXPECT_EQ(r.plaats.first(), r.standaard) << r.sleutel;

    // New rows in the grids keep the widths; the last column takes the rest.
    venster->openBestandInTabblad(bestand("t.ksj", "_NAME\n_SURN\n"));
    venster->schakelBreekpunt(0);
    venster->schakelBreekpunt(1);
    // Works out the width the last column should have: that of the grid, less all the other
    // columns and a margin that differs from grid to grid.
    const auto rest = [](ClsHtmlGrid *g, int marge) {
        int anderen = 0;
        for (int k = 0; k + 1 < g->aantalKolommen(); ++k)
            anderen += g->columnWidth(k);
        return g->width() - anderen - marge;
    };
    ASSERT_EQ(venster->gridBreekpunten->aantalRijen(), 3);
    EXPECT_EQ(venster->gridBreekpunten->columnWidth(0), 50);
    EXPECT_EQ(venster->gridBreekpunten->columnWidth(1), rest(venster->gridBreekpunten, 0));
    EXPECT_EQ(venster->gridMeldingen->columnWidth(3), rest(venster->gridMeldingen, 20));
    EXPECT_EQ(venster->gridIdentifiers->columnWidth(2), rest(venster->gridIdentifiers, 20));
    EXPECT_EQ(venster->gridInhoud->columnWidth(1), rest(venster->gridInhoud, 20));
    // The status bar: panel 1 keeps 100, panel 0 takes the rest of the window's width.
    EXPECT_EQ(venster->status1->width(), 100);
    EXPECT_GE(venster->status0->width() + 100, venster->StatusBar->width() - 20);
    // A column the user widens pushes the last one.
    venster->gridMeldingen->setColumnWidth(1, 80);
    EXPECT_EQ(venster->gridMeldingen->columnWidth(3), rest(venster->gridMeldingen, 20));
    // A column width reaches its setting as soon as the column is dragged, without waiting for
    // close().
    EXPECT_EQ(D::MessageColumn1Width, 80);

    for (const Rij &r : rijen)
        r.plaats.second(r.nieuw);
    venster->close();
    for (const Rij &r : rijen)
        EXPECT_EQ(r.waarde, r.nieuw) << r.sleutel;
}

// A new page that gets typed in is changed like a named one: marked, saved with Bewaar, and asked
// about when closed; a name not given keeps the page.
TEST_F(SjabloonDebuggervenster, EenNieuwePaginaIsGewijzigdEnVraagtBijSluiten) {
    ClsGescripteVraagDialoog vragen;
    ClsGescripteBestandsdialoog dialoog;
    venster->acties["ActBestandNieuw"]->trigger();
    QsciScintilla *m = venster->actieveMemo();
    EXPECT_EQ(venster->MultiFileMemo->tabText(0), "Nieuw");
    EXPECT_FALSE(venster->acties["ActBestandBewaar"]->isEnabled());
    // Typed as key events, the way a user changes a page. The tab's mark and the save command must
    // both follow from that.
    QTest::keyClicks(m, "_NAME");
    EXPECT_EQ(venster->MultiFileMemo->tabText(0), "Nieuw *");
    EXPECT_TRUE(venster->acties["ActBestandBewaar"]->isEnabled());

    vragen.voegAntwoordToe(nsAntwoord::Ja);
    // Closing passes two dialogs here: the answer Ja to saving, then the file dialog for the
    // missing name. Cancelling the second also cancels the close, so the typed text is not lost.
    dialoog.antwoorden << QString(); // no name: nothing written, the page stays
    EXPECT_FALSE(venster->sluitTabblad(0));
    EXPECT_EQ(venster->MultiFileMemo->count(), 1);
    vragen.voegAntwoordToe(nsAntwoord::Ja);
    dialoog.antwoorden << map.pad("nieuw.ksj");
    EXPECT_TRUE(venster->sluitTabblad(0));
    EXPECT_EQ(venster->MultiFileMemo->count(), 0);
    ASSERT_EQ(vragen.getoond().size(), 2);
    EXPECT_EQ(vragen.getoond()[1].tekst, "Bestand opslaan?");
    QFile f(map.pad("nieuw.ksj"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "_NAME");

    // A named page shows its mark too, until it is saved.
    QsciScintilla *n = venster->openBestandInTabblad(map.pad("nieuw.ksj"));
    EXPECT_EQ(venster->MultiFileMemo->tabText(0), "nieuw.ksj");
    QTest::keyClicks(n, "x");
    EXPECT_EQ(venster->MultiFileMemo->tabText(0), "nieuw.ksj *");
    // The page has a name now, so this saves without a file dialog, and no answer is queued for
    // one.
    venster->bewaarBestand();
    EXPECT_EQ(venster->MultiFileMemo->tabText(0), "nieuw.ksj");
}

// Paused in a run over a real tree: a watched person set lists its persons in the contents grid,
// each described in the person's colour with HTML-safe text.
TEST_F(SjabloonDebuggervenster, EenPersonensetToontZijnPersonen) {
    // The "&" in the name is there for the escaping: in the contents grid it must appear as
    // "&amp;". As a child of the first person, this one also gets into the set that _DESC fills.
    const quint32 kind = boom.persoon(QStringLiteral("Jan & Piet"), QStringLiteral("Smit"));
    boom.ouderEnKind(persoon, kind);
    venster->openBestandInTabblad(bestand("t.ksj", "_SETDEF(\"p\")_SETFILL(\"p\",_DESC)\n_NAME\n_NAME\n"));
    venster->schakelBreekpunt(1);
    venster->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return gepauzeerd(); }));
    venster->inspecteer("p");
    ASSERT_EQ(venster->gridIdentifiers->aantalRijen(), 2);
    EXPECT_EQ(venster->gridIdentifiers->cel(0, 1), "PSet");
    // Making the row current is what fills the contents grid. The index is row 1, column 1, and
    // the heading checked next names the kind and the name of the chosen set.
    venster->gridIdentifiers->setCurrentIndex(venster->gridIdentifiers->model()->index(1, 1));
    EXPECT_EQ(venster->gridInhoud->cel(1, 0), "PSet: p");
    ASSERT_GE(venster->gridInhoud->aantalRijen(), 2);
    QStringList rijen;
    // Starts at 1 to pass over the heading row; the rows are then compared as a whole, so their
    // order and number are checked too.
    for (int r = 1; r < venster->gridInhoud->aantalRijen(); ++r)
        rijen << venster->gridInhoud->cel(1, r);
    // The descendants from the person on, surname first; "&" as an entity.
    EXPECT_EQ(rijen, QStringList({R"(<FONT color="#000000">Smit, Anna (1k) </FONT>)",
                                  R"(<FONT color="#000000">Smit, Jan &amp; Piet</FONT>)"}));
    EXPECT_EQ(venster->gridInhoud->cel(0, 2), "2");
    venster->StopClick();
}

namespace {
// Records the output batches the report thread sends.
struct UitvoerTeller : TFrmSjabloonDebugger {
    using TFrmSjabloonDebugger::TFrmSjabloonDebugger;
    // Counts and keeps each batch, then hands it on to the base class. Without that last call the
    // pane would stay empty and there would be nothing to compare it with.
    void voegUitvoerregelsToe(const QStringList &regels) override {
        ++partijen;
        ontvangen << regels;
        TFrmSjabloonDebugger::voegUitvoerregelsToe(regels);
    }
    int partijen = 0;
    QStringList ontvangen;
};

// What adding each line on its own shows.
QString regelVoorRegel(const QStringList &regels) {
    // Each appendPlainText starts a new block, so an empty string shows as an empty line and a
    // text with a line break as two lines. This is the reference that the batched writing has to
    // match exactly.
    QPlainTextEdit memo;
    for (const QString &r : regels)
        memo.appendPlainText(r);
    return memo.toPlainText();
}
} // namespace

// A run with "Uitvoer" on sends its output lines in batches; the output pane shows what adding them
// one by one shows, empty and multi-line parts included.
TEST_F(SjabloonDebuggervenster, UitvoerKomtInPartijenMetDezelfdeTekst) {
    // The fixture's window makes way for the recording one. The helper gepauzeerd() looks at
    // venster, which is now null, so the waits ask teller itself. As a local variable teller is
    // destroyed before the fixture puts the old database back.
    venster.reset();
    auto teller = std::make_unique<UitvoerTeller>(nullptr, boom.db.geefPersoon(persoon));
    QString sjabloon;
    for (int i = 1; i <= 300; ++i)
        sjabloon += QStringLiteral("regel %1\n").arg(i);
    teller->openBestandInTabblad(bestand("t.ksj", sjabloon + "_NAME\n"));
    teller->chkUitvoer->setChecked(true);
    teller->chkStopDebuggerAutomatisch->setChecked(false); // pauses at the end, with all output shown
    teller->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return teller->rapportvenster() &&
                                      teller->rapportvenster()->toestand() == eRapportStatus::Gepauzeerd; }));
    // The pane's text and the lines received so far are kept, because the checks that follow reuse
    // the pane and, through the override, add to ontvangen.
    const QString gepauzeerd = teller->MemoUitvoer->toPlainText();
    const QStringList tijdensPauze = teller->ontvangen;

    // These parts try the edges of joining lines: an empty first and last part, a lone line break,
    // and a line break inside a part. They are added both to an empty pane and to one that already
    // holds a line, since the first line needs no break before it.
    const QStringList lastig{"", "a", "\n", "", "b\nc", ""};
    for (const QStringList &begin : {QStringList{}, QStringList{"x"}}) {
        teller->MemoUitvoer->clear();
        for (const QString &r : begin)
            teller->voegUitvoerToe(r);
        teller->voegUitvoerregelsToe(lastig);
        EXPECT_EQ(teller->MemoUitvoer->toPlainText(), regelVoorRegel(begin + lastig));
    }
    // Puts the pane and the record back as they were at the pause, so that the run can finish and
    // the two still describe the same output.
    teller->MemoUitvoer->setPlainText(gepauzeerd);
    teller->ontvangen = tijdensPauze;
    teller->partijen = 0;
    teller->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return !teller->actief(); }));
    ASSERT_GE(teller->ontvangen.size(), 300);
    EXPECT_LT(teller->partijen, 10) << teller->ontvangen.size() << " parts";
    EXPECT_EQ(teller->MemoUitvoer->toPlainText(), regelVoorRegel(teller->ontvangen));
    // The words and the space of "regel 300" arrive as separate parts, so each stands on its own
    // line in the pane.
    EXPECT_TRUE(teller->MemoUitvoer->toPlainText().contains("regel\n \n300"));
    EXPECT_EQ(regelVoorRegel(tijdensPauze), gepauzeerd);
}

// Output is gathered while the run goes on and written at the latest when it pauses: at a
// breakpoint half way the pane holds every line sent before it, and at the end all of them.
TEST_F(SjabloonDebuggervenster, UitvoerStaatErBijEenBreekpuntMiddenInDeRun) {
    venster.reset();
    auto teller = std::make_unique<UitvoerTeller>(nullptr, boom.db.geefPersoon(persoon));
    QString sjabloon;
    for (int i = 1; i <= 400; ++i)
        sjabloon += QStringLiteral("regel %1\n").arg(i);
    teller->openBestandInTabblad(bestand("t.ksj", sjabloon + "_NAME\n"));
    teller->chkUitvoer->setChecked(true);
    teller->schakelBreekpunt(400); // the line of _NAME
    teller->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return teller->rapportvenster() &&
                                      teller->rapportvenster()->toestand() == eRapportStatus::Gepauzeerd; }));
    ASSERT_GE(teller->ontvangen.size(), 400);
    EXPECT_TRUE(teller->MemoUitvoer->toPlainText().contains("regel\n \n399"));
    // Compared during the pause itself, so lines still waiting to be written would show up here as
    // a difference. The same comparison after the run covers what came later.
    EXPECT_EQ(teller->MemoUitvoer->toPlainText(), regelVoorRegel(teller->ontvangen));
    teller->MitUitvoerenClick();
    ASSERT_TRUE(wachtTot([&] { return !teller->actief(); }));
    EXPECT_EQ(teller->MemoUitvoer->toPlainText(), regelVoorRegel(teller->ontvangen));
    // Copied, the output has plain line breaks between its lines.
    teller->MemoUitvoer->selectAll();
    teller->MemoUitvoer->copy();
    // Inside a text document the blocks are parted by U+2029, and that character must not end up
    // on the clipboard. The reference text comes from toPlainText, which uses "\n".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), regelVoorRegel(teller->ontvangen));
}

// Enlarging the window enlarges the editor, the pages below it and the panes on its right (there
// the contents grid); the status bar keeps its one line, so no empty band opens above it.
TEST_F(SjabloonDebuggervenster, DePanelenGroeienMetHetVenster) {
    // Starts from the default sizes, so that splitter places stored by another test have no
    // influence.
    nsProgrammaSettings::lees(map.pad("ontbreekt.ini"));
    venster->show();
    venster->resize(640, 500);
    QApplication::processEvents();
    const QList<QSplitter *> splitters{venster->verticaleSplitter, venster->horizontaleSplitterLinks,
                                       venster->horizontaleSplitterRechts, venster->horizontaleSplitterIdentifier};
    std::vector<QList<int>> eerst;
    // The sizes are recorded after the events were served, when the first layout is complete;
    // otherwise growth would be measured against panes that had not been laid out yet.
    for (QSplitter *s : splitters)
        eerst.push_back(s->sizes());
    const int balk = venster->StatusBar->height();
    venster->resize(1300, 850);
    QApplication::processEvents();
    EXPECT_EQ(venster->StatusBar->height(), balk);
    // The space between the bottom of the panes and the status bar may be at most 12 pixels, so
    // the added height has to go to the panes.
    EXPECT_LE(venster->StatusBar->y() - venster->verticaleSplitter->geometry().bottom(), 12);
    for (int i = 0; i < splitters.size(); ++i) {
        SCOPED_TRACE(splitters[i]->objectName().toStdString());
        // The order of the list matters here: the first two splitters must grow in both panes,
        // while for the two on the right only the second pane is required to grow.
        if (i < 2) {
            EXPECT_GT(splitters[i]->sizes().value(0), eerst[i].value(0));
        }
        EXPECT_GT(splitters[i]->sizes().value(1), eerst[i].value(1));
    }
}
