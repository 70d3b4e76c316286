// The media strip of the person tab on a real tree with real files: the counter, buttons and track
// bar, the notice of a missing file, opening, the other persons, linking through the file chooser
// and the notice, the moves and the event choice.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsMateriaalstrook.h"
#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "foundation/Shellfuncties.h"
#include "genealogy/nsMateriaalGebeurtenissen.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/ClsNietGekoppeldeBestanden.h"
#include "windows/ui/TDlgMateriaalNietInVoorkeurLokatie.h"
#include "windows/ui/TFrmViewerFoto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>
#include <QUrl>

namespace {
// Fixture for the strip's tests. It gives the inherited main window a real person view and field
// model, and replaces the outside world with hooks: opening a file, the modifier keys and the
// choice for a file outside the media folder. These hooks and the settings are global state, so
// the constructor and destructor bracket each test.
class Materiaalstrook : public Hoofdvenster {
protected:
    Materiaalstrook() {
        persoonweergave = new ClsPersoonvenster(venster);
        venster.zetWeergave(persoonweergave);
        venster.zetVeldModel(&echtModel);
        namespace sm = nsInstellingen::PreferencesScreenMain;
        // These switches are global and one test below turns two of them off, so all three are set
        // again for every test.
        sm::ChronologyVisible = sm::ShowImages = sm::ShowNote = true;
        nsShell::Diensten diensten;
        // Instead of starting another program, the hook records the local path in geopend and
        // reports success, so a test can count what would have been opened.
        diensten.open = [this](const QUrl &doel) {
            geopend << doel.toLocalFile();
            return true;
        };
        nsShell::zetDiensten(diensten);
    }
    // The hooks hold this, or a local variable of a test taken by reference, so they must be gone
    // before the next test runs. The two folders are global settings and would otherwise carry
    // over as well.
    ~Materiaalstrook() override {
        nsShell::zetDiensten({});
        nsToetsstatus::zetBron({});
        nsVoorkeurslocatie::zetKiezer({});
        nsEigenschappen::materiaalmap.clear();
        nsEigenschappen::recenteMateriaalmap.clear();
    }
    // Opens the tree of Anna and Bert (current) with a media folder. The pictures are PNG files:
    // reading a JPEG loads Qt's image plug-in, after which the leak check at exit sometimes fails.
    void open() {
        // This function must return void, because the ASSERT below leaves it with a plain return.
        venster.openStamboom(maakBoom("Familie.kwst"), false);
        ASSERT_NE(huidigPersoonModel, nullptr);
        QDir().mkpath(map.pad("media"));
        nsEigenschappen::materiaalmap = map.pad("media");
        // The window is really shown and its events are handled, since later checks depend on
        // visibility, focus and the size of the picture label.
        venster.show();
        QApplication::processEvents();
    }
    // Writes a file below the test folder and returns its full path. Missing parent folders are
    // made, so "media/sub/a.png" needs no preparation, and a file that already has that name is
    // overwritten.
    QString bestand(const QString &naam, bool plaatje = false) {
        const QString pad = map.pad(naam);
        QDir().mkpath(QFileInfo(pad).path());
        if (plaatje) {
            // The size matters: the last test expects exactly 40 by 30 when there is room enough.
            // The file format follows from the extension in the name.
            QImage beeld(40, 30, QImage::Format_RGB32);
            beeld.fill(Qt::blue);
            EXPECT_TRUE(beeld.save(pad));
        } else {
            QFile f(pad);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("tekst");
        }
        return pad;
    }
    // Links n files of the media folder to the person and shows the person again.
    void koppel(quint32 persoon, int n, const QString &voorvoegsel = "f") {
        // Numbering starts at 0 in every call, so a second call with the same prefix would write
        // and link the same file names again. Callers that add more files pass another prefix.
        ClsDatabase *db = venster.stamboom();
        for (int i = 0; i < n; ++i) {
            // The rows are read again for each file because their number is the position of the
            // new link: with two rows present the next file gets position 2, the end of the list.
            std::vector<ClsMateriaalHoofdvenster> rijen;
            db->leesMateriaalVanEigenaar(persoon, 1, rijen);
            db->koppelBestand(bestand(QString("media/%1%2.png").arg(voorvoegsel).arg(i), true), quint32(rijen.size()),
                              persoon, false);
        }
        // The links go straight into the database, so the window must be refreshed before the
        // model and the strip show them.
        venster.ververs(false, 1, true);
    }
    // Finds a child of the window by its object name, at any depth. An unknown name, or one of
    // another type than T, fails the test with that name and gives null.
    template <typename T = QWidget> T *veld(const char *naam) {
        T *w = venster.findChild<T *>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    bool aan(const char *naam) {
        // An action is not a widget, so it is looked for first; a name that is no action, such as
        // ButFotoStart, is then taken as a widget.
        if (auto *a = venster.findChild<QAction *>(QString::fromLatin1(naam)))
            return a->isEnabled();
        return veld(naam)->isEnabled();
    }
    ClsMateriaalstrook &strook() { return *persoonweergave->materiaalstrook(); }
    // Gives the paths as the database stores them, in the order of the strip. A file in the media
    // folder normally appears relative to it, as in "sub/a.png"; one linked while no folder was
    // set appears in full.
    QStringList namen() {
        QStringList uit;
        for (const auto &r : huidigPersoonModel->materiaal)
            uit << venster.stamboom()->materiaalteksten.geefTekst(r.pad);
        return uit;
    }
    // Sets which keys count as held down. The state stays until the next call or the end of the
    // test, so a test that goes on with other actions has to release them itself.
    void toetsen(bool shift, bool ctrl) {
        nsToetsstatus::zetBron([shift, ctrl] { return nsToetsstatus::Toetsen{shift, ctrl, false}; });
    }

    ClsHuidigePersoonVeldModel echtModel;
    ClsPersoonvenster *persoonweergave = nullptr;
    // Local paths handed to the open hook, in order; pictures shown in the program's own viewer do
    // not appear here.
    QStringList geopend;
};
} // namespace

// Starts with a person without files, then checks the strip at four growing totals, and at the end
// steps through the largest.
TEST_F(Materiaalstrook, TellerKnoppenEnSchuifPerAantal) {
    open();
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "");
    EXPECT_FALSE(veld("_PHOTTITL")->isEnabled());
    EXPECT_EQ(veld("_PHOTTITL")->toolTip(), "Gebruik rechter muisknop voor toevoegen en verwijderen van materiaal");
    EXPECT_FALSE(veld<QCheckBox>("_PHOTPRIV")->isEnabled());
    EXPECT_FALSE(veld<QCheckBox>("_PHOTPRIV")->isChecked());
    EXPECT_TRUE(veld("_PHOTEVNT")->isHidden());
    for (const char *k : {"ButFotoStart", "ButFotoPrev", "ButMediaPlay", "ButFotoNext", "ButFotoEnd", "TrackBarFoto"})
        EXPECT_FALSE(aan(k)) << k;
    strook().ButFotoEndClick(); // no rows: row 0, no error
    EXPECT_EQ(huidigPersoonModel->geselecteerdMateriaalIndex, -1);

    // Each case adds to the files already linked, so the totals are 1, 7, 9 and 25. The selection
    // counts from 0 and the counter from 1: selection 2 of 7 gives "3:7", with 6 as the track
    // bar's maximum. The page step is still 1 at 9 files and 2 at 25.
    const struct {
        int erbij, selectie;
        const char *teller;
        int maximum, pagina;
        bool start, vorige, volgende, einde, schuif;
    } gevallen[] = {
        {1, 0, "1:1", 0, 1, false, false, false, false, false},
        {6, 2, "3:7", 6, 1, true, true, true, true, true},
        {2, 8, "9:9", 8, 1, true, true, false, false, true},
        {16, 0, "1:25", 24, 2, false, false, true, true, true},
    };
    int al = 0;
    for (const auto &g : gevallen) {
        // The running total in the prefix keeps names unique: the first file of each case is g0_0,
        // g1_0, g7_0 and g9_0.
        koppel(bert, g.erbij, QString("g%1_").arg(al));
        al += g.erbij;
        huidigPersoonModel->selecteerMateriaal(g.selectie);
        // koppel has already refreshed, but with the old selection; the chosen row shows only
        // after this second refresh.
        venster.ververs(false, 1, true);
        EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), g.teller);
        EXPECT_EQ(veld<QSlider>("TrackBarFoto")->maximum(), g.maximum) << g.teller;
        EXPECT_EQ(veld<QSlider>("TrackBarFoto")->pageStep(), g.pagina) << g.teller;
        EXPECT_EQ(veld<QSlider>("TrackBarFoto")->value(), g.selectie) << g.teller;
        EXPECT_EQ(aan("ButFotoStart"), g.start) << g.teller;
        EXPECT_EQ(aan("ButFotoPrev"), g.vorige) << g.teller;
        EXPECT_EQ(aan("ButFotoNext"), g.volgende) << g.teller;
        EXPECT_EQ(aan("ButFotoEnd"), g.einde) << g.teller;
        // Playing needs just one file, unlike the stepping buttons, which also depend on the
        // position.
        EXPECT_TRUE(aan("ButMediaPlay"));
        EXPECT_EQ(aan("TrackBarFoto"), g.schuif) << g.teller;
        EXPECT_TRUE(veld("_PHOTTITL")->isEnabled());
        EXPECT_FALSE(veld("_PHOTEVNT")->isHidden());
        EXPECT_FALSE(veld<QLabel>("Foto")->pixmap().isNull()) << g.teller;
    }
    // Stepping: the buttons and the track bar select and refresh.
    veld<QToolButton>("ButFotoEnd")->click();
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "25:25");
    veld<QToolButton>("ButFotoPrev")->click();
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "24:25");
    // Setting the value from code also emits the slider's signal, so this takes the same path as
    // dragging: value 4 is the fifth file.
    veld<QSlider>("TrackBarFoto")->setValue(4);
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "5:25");
    veld<QToolButton>("ButFotoStart")->click();
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "1:25");
}

TEST_F(Materiaalstrook, EenOntbrekendBestandGeeftDeMeldingEnWordtGelogd) {
    open();
    koppel(bert, 1);
    // Only the file goes; the link in the database stays, and that is the situation the notice is
    // for.
    QFile::remove(map.pad("media/f0.png"));
    venster.ververs(false, 1, true);
    auto *melding = veld<QLabel>("StaticTextMelding");
    EXPECT_FALSE(melding->isHidden());
    EXPECT_EQ(melding->text(), "Kan bestand niet tonen:\r\n" + map.pad("media/f0.png"));
    EXPECT_TRUE(heeftLogregel("Het bestand f0.png staat niet in de map " + map.pad("media/")));
    // With the notice showing, a double click must not open a viewer on a file that is not there.
    strook().FotoDblClick();
    EXPECT_TRUE(venster.findChildren<TFrmViewerFoto *>().isEmpty());

    // A picture that cannot be decoded: the same notice instead of an error.
    QFile kapot(map.pad("media/f0.png"));
    // Opening for writing creates the removed file again, so from here on it exists but holds no
    // picture.
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen jpeg");
    kapot.close();
    venster.ververs(false, 1, true);
    EXPECT_FALSE(melding->isHidden());
    EXPECT_TRUE(veld<QLabel>("Foto")->pixmap().isNull());
}

// A tree without a media folder stores the full path of a linked file, as a GEDCOM import stores
// the other program's paths: once a media folder is set the picture is still found, and the
// unlinked-files count does not take it for another file.
TEST_F(Materiaalstrook, EenVolledigPadBlijftGevondenNaEenMateriaalmap) {
    open();
    // The folder must be empty at the moment of linking, or the path would not be stored in full.
    nsEigenschappen::materiaalmap.clear();
    const QString foto = bestand("media/opa.png", true);
    venster.stamboom()->koppelBestand(foto, 0, bert, false);
    nsEigenschappen::materiaalmap = map.pad("media");
    venster.ververs(false, 1, true);
    // Guards the rest of the test: setting the folder afterwards has not rewritten the stored
    // path.
    ASSERT_EQ(namen(), QStringList{foto});
    EXPECT_TRUE(veld<QLabel>("StaticTextMelding")->isHidden());
    EXPECT_FALSE(veld<QLabel>("Foto")->pixmap().isNull());
    EXPECT_FALSE(heeftLogregel("Het bestand " + foto + " staat niet in de map " + map.pad("media/")));
    strook().FotoDblClick();
    EXPECT_EQ(venster.findChildren<TFrmViewerFoto *>().size(), 1);
    // The set of linked paths holds the name relative to the media folder, although the database
    // has the full path; that is what makes it match the file found in the folder.
    EXPECT_TRUE(ClsNietGekoppeldeBestanden::gekoppeldePaden(*venster.stamboom()).contains("opa.png"));
}

// A picture opens in the program's own viewer, any other file goes to the open hook. The size of
// geopend shows after each step whether the hook was called.
TEST_F(Materiaalstrook, OpenenVanTekstEnPlaatjeEnShiftCtrlKlik) {
    open();
    koppel(bert, 1);
    ClsDatabase *db = venster.stamboom();
    db->koppelBestand(bestand("media/notitie.txt"), 1, bert, false);
    venster.ververs(false, 1, true);
    strook().FotoDblClick();
    auto viewers = venster.findChildren<TFrmViewerFoto *>();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0]->windowTitle(), map.pad("media/f0.png"));
    viewers[0]->close();
    EXPECT_TRUE(geopend.isEmpty());

    veld<QToolButton>("ButFotoNext")->click();
    EXPECT_FALSE(veld<QLabel>("Foto")->pixmap().isNull()); // the file's icon
    veld<QToolButton>("ButMediaPlay")->click();
    EXPECT_EQ(geopend, QStringList{map.pad("media/notitie.txt")});
    // Shift changes both gestures: a double click does nothing, and a single click shows the full
    // path in a message.
    toetsen(true, false);
    strook().FotoDblClick(); // nothing while Shift is held
    EXPECT_EQ(geopend.size(), 1);
    strook().FotoClick();
    EXPECT_EQ(teksten().back(), map.pad("media/notitie.txt"));
    // With Ctrl a single click opens the file, so the same text file is recorded a second time.
    toetsen(false, true);
    strook().FotoClick();
    EXPECT_EQ(geopend.size(), 2);
}

TEST_F(Materiaalstrook, EenBestandBijTweeAnderenInHetMenuEnErheen) {
    open();
    ClsDatabase *db = venster.stamboom();
    const QString foto = bestand("media/samen.png", true);
    db->koppelBestand(foto, 0, anna, false);
    db->koppelBestand(foto, 0, bert, false);
    venster.ververs(false, 1, true);
    EXPECT_FALSE(veld("imgKoppelingen")->isHidden());
    EXPECT_TRUE(veld("imgKoppelingenDisabled")->isHidden());
    // The list leaves out the person on screen: Bert sees only Anna here, and after the jump Anna
    // sees only Bert.
    EXPECT_EQ(strook().andereGekoppeldePersonen, std::vector<quint32>{anna});
    EXPECT_EQ(veld<QLabel>("LblAantalKoppelingen")->text(), "1");
    // The menu is filled by this mouse press, so its actions can be read only afterwards.
    strook().imgKoppelingenMouseDown();
    auto *menu = veld<QMenu>("pupKoppelingen");
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_TRUE(menu->actions()[0]->text().contains("Anna")) << menu->actions()[0]->text().toStdString();
    menu->hide();
    menu->actions()[0]->trigger();
    EXPECT_EQ(huidigPersoonModel->persoonId, anna);
    EXPECT_EQ(strook().andereGekoppeldePersonen, std::vector<quint32>{bert});
}

TEST_F(Materiaalstrook, BeideBovenpanelenVerborgenEnEenWeerZichtbaar) {
    open();
    namespace sm = nsInstellingen::PreferencesScreenMain;
    // With both parts off the panel around them must go too; with one on it returns, holding just
    // that part.
    sm::ChronologyVisible = sm::ShowImages = false;
    venster.ververs(false, 1, true);
    EXPECT_TRUE(veld("pnlChronologieEnMateriaal")->isHidden());
    sm::ShowImages = true;
    venster.ververs(false, 1, true);
    EXPECT_FALSE(veld("pnlChronologieEnMateriaal")->isHidden());
    EXPECT_FALSE(veld("pnlMateriaal")->isHidden());
    EXPECT_TRUE(veld("pnlChronologie")->isHidden());
    EXPECT_EQ(veld("pnlMateriaal")->property("caption").toString(), "Materiaal");
}

TEST_F(Materiaalstrook, KoppelenViaKiezerEnMelding) {
    open();
    // No media folder: the information box and nothing asked.
    nsEigenschappen::materiaalmap.clear();
    strook().MitMatToevoegenClick();
    EXPECT_TRUE(teksten().back().startsWith("Het pad naar de map met materiaal is niet bekend."));
    EXPECT_TRUE(bestanden.gevraagd.isEmpty());
    nsEigenschappen::materiaalmap = map.pad("media");

    // Cancelled: the remembered folder stays as it was.
    strook().MitMatToevoegenClick();
    ASSERT_EQ(bestanden.gevraagd.size(), 1);
    EXPECT_EQ(bestanden.gevraagd[0].map, map.pad("media/"));
    EXPECT_TRUE(nsEigenschappen::recenteMateriaalmap.isEmpty());

    // Inside the folder, in another case: no notice.
    koppel(bert, 2, "r");
    // The selection decides where new files land: directly after the selected row. With r0
    // selected, a and b come between r0 and r1, and the first new file becomes the selection,
    // "2:4".
    huidigPersoonModel->selecteerMateriaal(0);
    venster.ververs(false, 1, true);
    bestand("media/sub/a.png", true);
    bestand("media/sub/b.png", true);
    // One answer can hold several files, separated by line breaks.
    bestanden.antwoorden << map.pad("media/sub/a.png") + "\n" + map.pad("media/sub/b.png");
    qint32 gevraagd = 0;
    // Counts how often the question is put and then cancels. Files from inside the media folder
    // must not raise it, so the count stays 0 until the file from elsewhere.
    nsVoorkeurslocatie::zetKiezer([&] { return ++gevraagd, nsVoorkeurslocatie::Annuleer; });
    strook().MitMatToevoegenClick();
    EXPECT_EQ(gevraagd, 0);
    EXPECT_EQ(namen(), (QStringList{"r0.png", "sub/a.png", "sub/b.png", "r1.png"}));
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "2:4");
    EXPECT_EQ(nsEigenschappen::recenteMateriaalmap, map.pad("media/sub/"));

    // From outside: cancelled, copied, moved.
    const QString buiten = bestand("elders/c.png", true);
    bestanden.antwoorden << buiten;
    strook().MitMatToevoegenClick();
    EXPECT_EQ(gevraagd, 1);
    // Cancelling the question links nothing: the four rows remain.
    EXPECT_EQ(huidigPersoonModel->materiaal.size(), 4u);
    EXPECT_EQ(bestanden.gevraagd.back().map, map.pad("media/sub/"));
    // A copy leaves the source where it is, a move removes it. Both put the file directly in the
    // media folder, not in the remembered subfolder, and link it by its bare name.
    nsVoorkeurslocatie::zetKiezer([] { return nsVoorkeurslocatie::MaakKopie; });
    bestanden.antwoorden << buiten;
    strook().MitMatToevoegenClick();
    EXPECT_TRUE(QFile::exists(buiten));
    EXPECT_TRUE(QFile::exists(map.pad("media/c.png")));
    EXPECT_TRUE(namen().contains("c.png"));
    const QString weg = bestand("elders/d.png", true);
    nsVoorkeurslocatie::zetKiezer([] { return nsVoorkeurslocatie::Verplaats; });
    bestanden.antwoorden << weg;
    strook().MitMatToevoegenClick();
    EXPECT_FALSE(QFile::exists(weg));
    EXPECT_TRUE(QFile::exists(map.pad("media/d.png")));
    EXPECT_EQ(huidigPersoonModel->materiaal.size(), 6u);
}

TEST_F(Materiaalstrook, VerplaatsenOntkoppelenEnPubliceren) {
    open();
    koppel(bert, 3);
    // Starts at the last row, where moving back is disabled. The selection follows the moved file
    // f2 through the four moves: from 2 to 0, 1, 2 and finally 1.
    huidigPersoonModel->selecteerMateriaal(2);
    venster.ververs(false, 1, true);
    EXPECT_FALSE(aan("MitMatNaarachteren"));
    EXPECT_TRUE(aan("MitMatVooraan"));
    veld<QAction>("MitMatVooraan")->trigger();
    EXPECT_EQ(namen(), (QStringList{"f2.png", "f0.png", "f1.png"}));
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "1:3");
    EXPECT_FALSE(aan("MitMatNaarvoren"));
    veld<QAction>("MitMatNaarachteren")->trigger();
    EXPECT_EQ(namen(), (QStringList{"f0.png", "f2.png", "f1.png"}));
    veld<QAction>("MitMatAchteraan")->trigger();
    EXPECT_EQ(namen(), (QStringList{"f0.png", "f1.png", "f2.png"}));
    veld<QAction>("MitMatNaarvoren")->trigger();
    EXPECT_EQ(namen(), (QStringList{"f0.png", "f2.png", "f1.png"}));
    EXPECT_EQ(huidigPersoonModel->geselecteerdMateriaalIndex, 1);

    // Publishing with Shift: every file; the window is not rebuilt.
    auto *box = veld<QCheckBox>("_PHOTPRIV");
    EXPECT_TRUE(box->isChecked());
    toetsen(true, false);
    // The click clears the box for the selected file; with Shift held the database must show all
    // three files as not published.
    box->click();
    for (const auto &r : huidigPersoonModel->materiaal)
        EXPECT_EQ(venster.stamboom()->materiaallijst.zoekOpId(r.id)->publiceren, 0);
    toetsen(false, false);

    // The answer is queued beforehand, because removing a link asks for confirmation while the
    // action runs.
    dialoog.voegAntwoordToe(6);
    veld<QAction>("MitMatVerwijderen")->trigger();
    EXPECT_EQ(namen(), (QStringList{"f0.png", "f1.png"}));
    // f2 stood at index 1; once it is gone the selection stays at that index, which now is f1, the
    // second of two.
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "2:2");
}

TEST_F(Materiaalstrook, DeKeuzeHoortBijSchrijftDeKoppeling) {
    open();
    ClsDatabase *db = venster.stamboom();
    koppel(bert, 1);
    auto *keuze = veld<QComboBox>("_PHOTEVNT");
    ASSERT_EQ(keuze->count(), 2); // Persoon, Geboorte
    EXPECT_EQ(keuze->currentIndex(), 0);
    // The codes run parallel to the entries of the combo box, so choosing entry 1 must store code
    // 590 in the link.
    EXPECT_EQ(huidigPersoonModel->fotoGebeurtenisCodes, (std::vector<qint32>{81, 590}));
    keuze->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    keuze->setCurrentIndex(1);
    // Qt emits activated only when a user makes the choice, not for setCurrentIndex, so the test
    // sends it itself.
    emit keuze->activated(1);
    const qint32 plek = db->materiaalkoppelingen.zoekPositie(
        ClsMateriaalJoinRecord(bert, 1, huidigPersoonModel->materiaal[0].id, 5));
    // A negative position means that no such link was found, and the next line could not use it as
    // an index.
    ASSERT_GE(plek, 0);
    EXPECT_EQ(db->materiaalkoppelingen.geefRecord(quint32(plek))->gebeurteniscode, 590);
    EXPECT_EQ(veld<QComboBox>("_PHOTEVNT")->currentIndex(), 1);
}

TEST_F(Materiaalstrook, NaarDePersoonMetEenBestand) {
    open();
    koppel(anna, 3);
    // The model holds the rows of the person on screen only, so Anna must be shown to learn the id
    // of her third file.
    venster.gaNaarPersoon(anna, 0, true);
    const quint32 id = huidigPersoonModel->materiaal[2].id;
    venster.gaNaarPersoon(bert, 0, true);
    // Bert and another tab are on screen before the jump, so it has to change the person, the tab
    // and the selected file.
    venster.PageMain->setCurrentIndex(3);
    venster.toonMateriaalVanPersoon(anna, id);
    EXPECT_EQ(huidigPersoonModel->persoonId, anna);
    EXPECT_EQ(venster.PageMain->currentIndex(), 0);
    EXPECT_EQ(huidigPersoonModel->geselecteerdMateriaalId(), id);
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "3:3");
}

TEST_F(Materiaalstrook, PijltjesStappenDoorDeBestandenBehalveInEenTekstveld) {
    open();
    koppel(huidigPersoonModel->persoonId, 3);
    ASSERT_EQ(veld<QLabel>("LblMateriaal")->text(), "1:3");
    // The result tells whether the window used the key itself. With the focus on the track bar it
    // does, and steps exactly one file.
    veld("TrackBarFoto")->setFocus();
    EXPECT_TRUE(venster.FormKeyDown(Qt::Key_Right));
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "2:3");
    EXPECT_TRUE(venster.FormKeyDown(Qt::Key_Left));
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "1:3");
    // In a text field the arrow is the caret's.
    veld("_NOTE")->setFocus();
    QApplication::processEvents();
    // False leaves the key to the text field, and the counter must not move.
    EXPECT_FALSE(venster.FormKeyDown(Qt::Key_Right));
    EXPECT_EQ(veld<QLabel>("LblMateriaal")->text(), "1:3");
}

// At the program's start the strip shows its person's picture before it has its size: the picture
// is read again once Foto gets another size.
TEST_F(Materiaalstrook, HetPlaatjeVolgtDeGrootteVanFoto) {
    open();
    auto *foto = veld<QLabel>("Foto");
    auto *paneel = veld("PnlFoto");
    ASSERT_TRUE(foto->isVisible());
    // The panel is made narrow before the file is linked, so the first reading of the picture has
    // at most 8 pixels of width.
    paneel->resize(8, paneel->height());
    koppel(bert, 1);
    ASSERT_FALSE(foto->pixmap().isNull());
    EXPECT_LE(foto->pixmap().width(), 8);
    paneel->resize(200, 200);
    // Without another refresh the picture is back at full size. It also stays 40 by 30 in a panel
    // of 200 by 200: small pictures are not enlarged.
    EXPECT_EQ(foto->pixmap().size(), QSize(40, 30));
}
