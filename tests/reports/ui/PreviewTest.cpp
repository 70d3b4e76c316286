// The preview window driving the real browser: report links, saving, history, printing, closing.
#include "PreviewFixture.h"
#include "support/Webweergave.h"

#include "foundation/Shellfuncties.h"
#include "platform/ui/nsAfdrukken.h"
#include "settings/nsProgrammaSettings.h"
#include "settings/nsVensterindeling.h"
#include "support/Pdftekst.h"
#include "support/Wachten.h"

#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include <csignal>
#include <sys/types.h>

namespace TextViewer = nsProgrammaSettings::TextViewer;

TEST_F(PreviewFixture, HeeftDeBesturingenOnderHunNaam) {
    TFrmPreview preview;
    EXPECT_EQ(preview.windowTitle(), "Preview");
    const struct {
        const char *naam, *hint;
    } knoppen[] = {{"ButSave", "Opslaan..."},
                   {"tbOpen", "Openen..."},
                   {"ButBrowser", "Openen in browser..."},
                   {"ButPrint", "Afdrukken..."},
                   {"ButPrintSetup", "Printer-instellingen..."},
                   {"ButBack", "Vorige"},
                   {"ButForward", "Volgende"}};
    for (const auto &k : knoppen) {
        auto *knop = preview.findChild<QToolButton *>(k.naam);
        // Stops the test before the tooltip is read through a null pointer.
        ASSERT_NE(knop, nullptr) << k.naam;
        EXPECT_EQ(knop->toolTip(), k.hint);
    }
    EXPECT_NE(preview.findChild<IWebweergave *>("Browser"), nullptr);
}

TEST_F(PreviewFixture, DeEersteLaadbeurtToontHetRapport) {
    schrijfBestand(rapport + "/tmpkwendel.html", linkpagina("x.html", "Kwartierstaat"));
    TFrmPreview &preview = toon(rapport + "/tmpkwendel.html");
    // The title is polled, because the end of the load does not promise that the window has
    // already taken it over.
    ASSERT_TRUE(nsWachten::tot([&] { return preview.windowTitle() == u"Kwartierstaat"; }))
        << preview.windowTitle().toStdString(); // the page's own title, not the file's path
    EXPECT_EQ(preview.getoondeMap(), rapport);
    EXPECT_EQ(preview.getoondBestand(), "tmpkwendel.html");
    EXPECT_TRUE(preview.Browser->html(nsWachten::kRuimMs).contains("Kwartierstaat"));
}

// The title is the report's name (given by the run, else the page's own title, else the file's
// name), never a temporary file's path; a right click in the page shows the window's own Dutch
// commands, which do what the buttons do.
TEST_F(PreviewFixture, TitelEnMenuZijnVanHetProgramma) {
    schrijfBestand(rapport + "/KwendelTmp.html", "<html><body style=\"margin:0\"><p style=\"height:400px\">x</p></body></html>");
    schrijfBestand(rapport + "/Overzicht.html", linkpagina("x.html", "Teksten van de stamboom"));
    // The same file comes twice: with a name given it shows that name, without one it falls back
    // to its file name, as it has no title element. The last case stays on screen and is the
    // report that the menu below saves.
    const struct {
        const char *bestand, *naam, *titel;
    } gevallen[] = {
        {"KwendelTmp.html", "Parenteel (Grafisch)", "Parenteel (Grafisch)"},
        {"Overzicht.html", "", "Teksten van de stamboom"},
        {"KwendelTmp.html", "", "KwendelTmp.html"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.titel);
        // The first round deletes a null pointer, which does nothing. The window is built by hand
        // because toon() has no parameter for the report's name.
        delete venster;
        venster = new TFrmPreview;
        venster->laadBestand(rapport + u'/' + QLatin1String(g.bestand), QStringLiteral("html"), 0, false, false,
                             QString::fromUtf8(g.naam));
        venster->show();
        ASSERT_TRUE(venster->Browser->wachtOpLaden());
        EXPECT_TRUE(nsWachten::tot([&] { return venster->windowTitle() == QString::fromUtf8(g.titel); }))
            << venster->windowTitle().toStdString();
    }
    ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster->Browser)));
    QTest::mouseClick(weergaveVan(venster->Browser).focusProxy(), Qt::RightButton, {}, QPoint(40, 40));
    QMenu *menu = nullptr;
    // The menu comes up only after the browser has handled the click, so the active popup is
    // polled; the assignment inside the condition keeps the menu that ended the wait.
    nsWachten::tot([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); });
    ASSERT_NE(menu, nullptr) << "the right click showed no menu";
    QStringList teksten;
    for (QAction *a : menu->actions())
        teksten << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(teksten, QStringList({"Vorige", "Volgende", "-", "Opslaan...", "Openen...", "Openen in browser...", "-",
                                    "Afdrukken...", "Printer-instellingen..."}));
    EXPECT_FALSE(menu->actions()[0]->isEnabled()); // no history yet
    // Opslaan... saves as the button does.
    bestanden.antwoorden << elders.pad("kopie.html");
    // The separators count as actions: Vorige is 0, Volgende 1, the separator 2 and Opslaan... 3.
    menu->actions()[3]->trigger();
    menu->close();
    EXPECT_EQ(bestanden.gevraagd.size(), 1);
    EXPECT_EQ(leesBestand(elders.pad("kopie.html")), leesBestand(rapport + "/KwendelTmp.html"));
}

// The browser's renderer ends while it shows a report (as a page too large for it makes it do): the
// window says so, and the report file can still be saved and opened in the user's own browser;
// another file shows again.
TEST_F(PreviewFixture, EenGestopteWeergaveZegtHetEnBiedtHetBestandAan) {
    QStringList geopend;
    nsShell::Diensten diensten;
    diensten.open = [&](const QUrl &adres) {
        geopend << adres.toLocalFile();
        return true;
    };
    nsShell::zetDiensten(diensten);
    const QByteArray pagina = linkpagina("x.html", "Parenteel");
    schrijfBestand(rapport + "/KwendelTmp.html", pagina);
    TFrmPreview &preview = toon(rapport + "/KwendelTmp.html", "html", 0, true, false);
    // The process id is 0 while no renderer runs, and kill() with 0 would signal the test's own
    // process group; the check below must therefore come before the kill.
    const qint64 renderer = weergaveVan(preview.Browser).page()->renderProcessPid();
    ASSERT_GT(renderer, 0);
    // SIGKILL cannot be caught, so the renderer ends without a word to the page. A result of 0
    // only says that the signal was sent; the window hears of the end later, hence the wait.
    ASSERT_EQ(::kill(pid_t(renderer), SIGKILL), 0);
    const bool gezegd = nsWachten::tot([&] { return preview.PnlGestopt->isVisible(); });
    EXPECT_TRUE(gezegd);
    EXPECT_FALSE(preview.Browser->isVisible());
    EXPECT_TRUE(preview.LblGestopt->text().startsWith("Het rapport kan hier niet worden getoond"));
    EXPECT_TRUE(preview.LblGestopt->text().endsWith("u kunt het opslaan of in uw eigen browser openen."));
    EXPECT_FALSE(preview.ButPrint->isEnabled());
    bestanden.antwoorden << elders.pad("Parenteel.html");
    preview.ButGestoptOpslaan->click();
    // The same bytes as were written, although no renderer is left to ask for them: saving has to
    // work from the file on disk.
    EXPECT_EQ(leesBestand(elders.pad("Parenteel.html")), pagina);
    preview.ButGestoptBrowser->click();
    // Taken off before the checks, because the handler writes to a local list of this test.
    nsShell::zetDiensten({});
    EXPECT_EQ(geopend, QStringList{rapport + "/KwendelTmp.html"});
    // Another file: the browser shows it again.
    schrijfBestand(elders.pad("ander.html"), "<html><body>ANDER</body></html>");
    bestanden.antwoorden << elders.pad("ander.html");
    // The open button has to work in the stopped state too, and brings back both the browser and
    // the print button.
    preview.tbOpen->click();
    EXPECT_TRUE(preview.Browser->wachtOpLaden());
    EXPECT_TRUE(preview.Browser->isVisible());
    EXPECT_FALSE(preview.PnlGestopt->isVisible());
    EXPECT_TRUE(preview.ButPrint->isEnabled());
    EXPECT_TRUE(preview.Browser->html().contains("ANDER"));
}

// The link holds two paths with a bar between them: the first file's content replaces that of the
// second, so oud.approved ends up with "nieuw".
TEST_F(PreviewFixture, OverschrijvenVanuitEenRapportpagina) {
    schrijfBestand(rapport + "/nieuw.test", "nieuw");
    schrijfBestand(rapport + "/oud.approved", "oud");
    schrijfBestand(rapport + "/a.html",
                   linkpagina("[Overwrite]" + rapport + "/nieuw.test|" + rapport + "/oud.approved"));
    toon(rapport + "/a.html");
    ASSERT_TRUE(klikEnWacht([&] { return !dialoog.getoond().isEmpty(); }));
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Geslaagd");
    EXPECT_EQ(leesBestand(rapport + "/oud.approved"), "nieuw");
    // The link is carried out, not followed: the page on screen stays the report.
    EXPECT_EQ(venster->Browser->url(), QUrl::fromLocalFile(rapport + "/a.html"));
}

TEST_F(PreviewFixture, OverschrijvenVanuitEenPaginaBuitenDeRapportmapDoetNiets) {
    schrijfBestand(elders.pad("doel.txt"), "blijft");
    schrijfBestand(elders.pad("bron.txt"), "nieuw");
    schrijfBestand(elders.pad("a.html"),
                   linkpagina("[Overwrite]" + elders.pad("bron.txt") + "|" + elders.pad("doel.txt")));
    toon(elders.pad("a.html"));
    klik();
    // There is no event to wait for when nothing should happen, so the test gives a queued action
    // half a second to show itself.
    wacht();
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(leesBestand(elders.pad("doel.txt")), "blijft");

    // From a report page, with files outside the folder: the link is dropped.
    schrijfBestand(rapport + "/b.html",
                   linkpagina("[Overwrite]" + elders.pad("bron.txt") + "|" + elders.pad("doel.txt")));
    // toon() overwrites the pointer without freeing the window it held, so the first one has to go
    // here.
    delete venster;
    toon(rapport + "/b.html");
    klik();
    wacht();
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(leesBestand(elders.pad("doel.txt")), "blijft");
}

TEST_F(PreviewFixture, VergelijkenStartHetProgramma) {
    ClsGescriptVergelijkprogramma vergelijker;
    for (int i = 0; i < 5; ++i)
        dialoog.voegAntwoordToe(6); // "Ja" to starting the program
    // The first name has a space in it on purpose: it has to survive the link and reach the
    // program as one argument.
    schrijfBestand(rapport + "/a.html",
                   linkpagina("[BCompare]" + rapport + "/een test.test|" + rapport + "/twee.approved"));
    toon(rapport + "/a.html");
    ASSERT_TRUE(klikEnWacht([&] { return !vergelijker.gestart.isEmpty(); }));
    // Four arguments in all, with "een test.test" unsplit and the files in the order of the link.
    EXPECT_EQ(vergelijker.gestart,
              QStringList({vergelijker.programma, "/ro", rapport + "/een test.test", rapport + "/twee.approved"}));
}

TEST_F(PreviewFixture, EenWebadresInKleineLettersOpentBuiten) {
    QStringList geopend;
    nsShell::Diensten diensten;
    diensten.open = [&](const QUrl &adres) {
        geopend << adres.toString();
        return true;
    };
    nsShell::zetDiensten(diensten);
    schrijfBestand(rapport + "/a.html", linkpagina("http://voorbeeld.invalid/stamboom"));
    toon(rapport + "/a.html");
    // Kept in a variable so that the handler, which refers to the local list, is gone before an
    // ASSERT can leave the test.
    const bool geopendOpTijd = klikEnWacht([&] { return !geopend.isEmpty(); });
    nsShell::zetDiensten({});
    ASSERT_TRUE(geopendOpTijd);
    EXPECT_EQ(geopend, QStringList{"http://voorbeeld.invalid/stamboom"});
    EXPECT_EQ(venster->Browser->url(), QUrl::fromLocalFile(rapport + "/a.html"));
}

// The two pages link to each other by relative names, which the browser resolves against the
// report folder. Starting on a.html there is no history; one click gives one step back and none
// forward.
TEST_F(PreviewFixture, VorigeEnVolgendePasAlsDeGeschiedenisHetToelaat) {
    schrijfBestand(rapport + "/a.html", linkpagina("b.html", "A"));
    schrijfBestand(rapport + "/b.html", linkpagina("a.html", "B"));
    TFrmPreview &preview = toon(rapport + "/a.html");
    EXPECT_FALSE(preview.ButBack->isEnabled());
    EXPECT_FALSE(preview.ButForward->isEnabled());
    ASSERT_TRUE(klikEnWacht([&] { return preview.ButBack->isEnabled(); }));
    EXPECT_FALSE(preview.ButForward->isEnabled());
    preview.ButBack->click();
    // Back on a.html the buttons trade places: b.html is now ahead and nothing is behind.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.ButForward->isEnabled(); }, nsWachten::kRuimMs));
    EXPECT_FALSE(preview.ButBack->isEnabled());
}

TEST_F(PreviewFixture, OpslaanMetEigenNaamKopieertDeHeleMap) {
    schrijfBestand(rapport + "/Kwartierstaat.html", "<html>K</html>");
    schrijfBestand(rapport + "/foto.jpg", "jpg");
    TFrmPreview &preview = toon(rapport + "/Kwartierstaat.html", "html", 0, true, true);
    // This is the folder the scripted picker hands back; left empty, the picker would report that
    // nothing was chosen.
    mapAntwoord = elders.pad().chopped(1);
    preview.ButSave->click();
    // The picker is offered the output folder itself, not the numbered folder below it. The
    // fixture notes the offered path before it puts its answer in the same variable.
    EXPECT_EQ(gevraagdeMappen, QStringList{nsKwendelFolder::rapportuitvoermap()});
    EXPECT_EQ(leesBestand(elders.pad("Kwartierstaat.html")), "<html>K</html>");
    EXPECT_EQ(leesBestand(elders.pad("foto.jpg")), "jpg");
    // A report with its own name keeps that name, so only a folder is asked for and the file
    // dialog stays away.
    EXPECT_TRUE(bestanden.gevraagd.isEmpty());
}

TEST_F(PreviewFixture, OpslaanVanDeTijdelijkeNaamSchrijftHetDocumentOnderDeGekozenNaam) {
    schrijfBestand(rapport + "/KwendelTmp.html", "<html>T</html>");
    schrijfBestand(rapport + "/foto.jpg", "jpg");
    // The last flag is false here: the name is a temporary one, so the user is asked for a file
    // name instead of a folder.
    TFrmPreview &preview = toon(rapport + "/KwendelTmp.html", "html", 1, true, false);
    bestanden.antwoorden << elders.pad("Parenteel.html");
    preview.ButSave->click();
    ASSERT_EQ(bestanden.gevraagd.size(), 1);
    EXPECT_TRUE(bestanden.gevraagd[0].opslaan);
    EXPECT_EQ(bestanden.gevraagd[0].titel, "Bewaren");
    EXPECT_EQ(bestanden.gevraagd[0].map, nsKwendelFolder::rapportuitvoermap());
    EXPECT_EQ(bestanden.gevraagd[0].filter, "HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml");
    EXPECT_EQ(bestanden.gevraagd[0].standaardExtensie, "html");
    EXPECT_EQ(leesBestand(elders.pad("Parenteel.html")), "<html>T</html>");
    EXPECT_EQ(leesBestand(elders.pad("foto.jpg")), "jpg");
    // The document is written under the chosen name only, while foto.jpg goes along under its own;
    // no second copy with the temporary name is left beside them.
    EXPECT_FALSE(QFile::exists(elders.pad("KwendelTmp.html")));

    // Into the shown folder itself: the document only; cancelling does nothing.
    bestanden.antwoorden << rapport + "/Kopie.html";
    preview.ButSave->click();
    // KwendelTmp.html, foto.jpg and the new Kopie.html: the picture is not duplicated when source
    // and target folder are the same.
    EXPECT_EQ(QDir(rapport).entryList(QDir::Files).size(), 3);
    const QStringList voor = QDir(elders.pad()).entryList(QDir::Files);
    // Both queued answers are used up, so this third dialog ends without a choice and must leave
    // the target folder as it was.
    preview.ButSave->click();
    EXPECT_EQ(QDir(elders.pad()).entryList(QDir::Files), voor);
    EXPECT_EQ(bestanden.gevraagd.size(), 3);
}

TEST_F(PreviewFixture, AfdrukkenInEenPdf) {
    schrijfBestand(rapport + "/a.html", linkpagina("b.html", "Afdruk"));
    TFrmPreview &preview = toon(rapport + "/a.html");
    // Takes the place of the printer dialog: it points the printer at a PDF file, and true lets
    // the print go ahead.
    nsAfdrukken::zetKiezer([this](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(elders.pad("uit.pdf"));
        return true;
    });
    preview.ButPrint->click();
    // Written whole: the file ends with the PDF's end mark.
    const bool gemaakt =
        QTest::qWaitFor([&] { return leesBestand(elders.pad("uit.pdf")).trimmed().endsWith("%%EOF"); }, nsWachten::kRuimMs);
    nsAfdrukken::zetKiezer({});
    EXPECT_TRUE(gemaakt);
    // The page is printed as text, not as a picture of it.
    const QString tekst = pdfTekst(elders.pad("uit.pdf"));
    // Without pdftotext on the machine the words cannot be read back, so that check is skipped;
    // the search for a font in the raw file below still runs.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        EXPECT_TRUE(tekst.contains(QStringLiteral("Afdruk"))) << tekst.toStdString();
    }
    EXPECT_TRUE(leesBestand(elders.pad("uit.pdf")).contains("/Font"));
}

// A print that cannot be written says so, with the reason.
TEST_F(PreviewFixture, EenMislukteAfdrukZegtWaarom) {
    schrijfBestand(rapport + "/a.html", linkpagina("b.html", "Afdruk"));
    TFrmPreview &preview = toon(rapport + "/a.html");
    // The folder "weg" is never made, so the printer cannot create its file there.
    const QString doel = elders.pad("weg/uit.pdf");
    nsAfdrukken::zetKiezer([&](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(doel);
        return true;
    });
    preview.ButPrint->click();
    const bool gemeld = QTest::qWaitFor([&] { return !dialoog.getoond().isEmpty(); }, nsWachten::kRuimMs);
    nsAfdrukken::zetKiezer({});
    ASSERT_TRUE(gemeld);
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    // The message names the full path, so the user can see which place refused the file.
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Afdrukken is mislukt: het bestand " + doel + " kan niet worden geschreven");
}

// Freed while the browser still paints on its printer: the window waits for the print, which ends whole.
TEST_F(PreviewFixture, EenVensterDatAfdruktWachtBijHetOpruimen) {
    schrijfBestand(rapport + "/a.html", linkpagina("b.html", "Afdruk"));
    TFrmPreview &preview = toon(rapport + "/a.html");
    nsAfdrukken::zetKiezer([this](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(elders.pad("weg.pdf"));
        return true;
    });
    // No event loop runs in the test between this click and the delete below, so the print is
    // still to be finished when the destructor starts.
    preview.ButPrint->click();
    delete venster;
    // The fixture's destructor deletes this pointer as well; without the reset the window would be
    // freed twice.
    venster = nullptr;
    nsAfdrukken::zetKiezer({});
    QFile pdf(elders.pad("weg.pdf"));
    // Opened without any wait: the file has to be complete by the time the delete has returned.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF"));
}

TEST_F(PreviewFixture, SluitenMetDeVerwijdervlagRuimtDeGenummerdeMapOp) {
    schrijfBestand(rapport + "/tmpkwendel.html", "<html>x</html>");
    QPointer<TFrmPreview> preview = &toon(rapport + "/tmpkwendel.html", "html", 1);
    // The window frees itself after closing, as the wait below shows, so the fixture must let go
    // of it first or it would delete it again.
    venster = nullptr;
    preview->close();
    EXPECT_FALSE(QFile::exists(rapport));
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.isNull(); }, nsWachten::kRuimMs));

    // The first half has removed the folder, so it is made again for the opposite case: the same
    // file with flag 0, which has to survive the closing.
    QDir().mkpath(rapport);
    schrijfBestand(rapport + "/tmpkwendel.html", "<html>x</html>");
    TFrmPreview &blijft = toon(rapport + "/tmpkwendel.html", "html", 0);
    blijft.close();
    wacht(100);
    EXPECT_FALSE(blijft.isVisible());
    EXPECT_TRUE(QFile::exists(rapport + "/tmpkwendel.html"));
}

TEST_F(PreviewFixture, OpenenWistDeVlaggen) {
    schrijfBestand(rapport + "/tmpkwendel.html", "<html>x</html>");
    schrijfBestand(elders.pad("ander.htm"), "<html>ander</html>");
    TFrmPreview &preview = toon(rapport + "/tmpkwendel.html", "rtf", 1, true, true);
    // The filter follows the format passed in, not the extension: the file is an .html, yet "rtf"
    // gives the RTF filter.
    EXPECT_EQ(preview.bewaarfilter(), "RTF (*.rtf )|*.rtf|Alle bestanden (*.*)|*.*");
    bestanden.antwoorden << elders.pad("ander.htm");
    preview.tbOpen->click();
    ASSERT_EQ(bestanden.gevraagd.size(), 1);
    EXPECT_EQ(bestanden.gevraagd[0].filter, "HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtm;*.shtml");
    // All three flags belonged to the report shown before. Left set, the delete flag would make
    // closing remove a folder the user had merely opened a file from.
    EXPECT_FALSE(preview.verwijderMapBijSluiten);
    EXPECT_FALSE(preview.kopieerMapBijOpslaan);
    EXPECT_FALSE(preview.eigenNaam);
    EXPECT_EQ(preview.getoondBestand(), "ander.htm");
    EXPECT_EQ(preview.bewaarfilter(), "HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml");
    preview.close();
    // The first report's folder stays too, although it was opened with the delete flag: the flag
    // was cleared before the window closed.
    EXPECT_TRUE(QFile::exists(rapport + "/tmpkwendel.html"));
}

TEST_F(PreviewFixture, PlaatsUitDeInstellingenEnBewaardBijSluiten) {
    nsProgrammaSettings::lees();
    EXPECT_EQ(TextViewer::ScreenTop, 130);
    EXPECT_EQ(TextViewer::ScreenLeft, 130);
    EXPECT_EQ(TextViewer::ScreenHeight, 600);
    EXPECT_EQ(TextViewer::ScreenWidth, 600);

    // Both sizes lie under the smallest the window accepts, so 40 by 60 becomes 150 by 150.
    TextViewer::ScreenWidth = 40;
    TextViewer::ScreenHeight = 60;
    schrijfBestand(rapport + "/a.html", "<html>a</html>");
    TFrmPreview &preview = toon(rapport + "/a.html");
    EXPECT_EQ(preview.size(), QSize(150, 150));
    preview.resize(420, 310);
    preview.move(70, 80);
    preview.close();
    EXPECT_EQ(TextViewer::ScreenWidth, 420);
    EXPECT_EQ(TextViewer::ScreenHeight, 310);
    // Compared with where the window really is, not with 70 and 80, because a window system may
    // place it elsewhere than asked.
    EXPECT_EQ(TextViewer::ScreenLeft, preview.x());
    EXPECT_EQ(TextViewer::ScreenTop, preview.y());

    // Goes back to the fixed defaults of the first checks, 130 and 600, and not to the 420 by 310
    // that closing has just stored.
    preview.zetStandaardformaat();
    EXPECT_EQ(preview.pos(), QPoint(130, 130));
    EXPECT_EQ(preview.size(), QSize(600, 600));
}
