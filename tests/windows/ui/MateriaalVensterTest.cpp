// The media window offscreen on a real tree and media folder: opening, the picture and its clicks,
// layout and splitters, selections across activation, the persons grid, description and publishing,
// reading the folder again and linking an unlinked file.
#include "windows/MateriaalFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "support/ClsGescripteSamenvatting.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsKeuzelijstCel.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVensterindeling.h"
#include "windows/nsMateriaalvenster.h"
#include "windows/ui/TCmpMateriaallijst.h"
#include "windows/ui/TCmpNietGekoppeldMateriaallijst.h"
#include "windows/ui/TFrmKoppelen.h"
#include "windows/ui/TFrmMateriaal.h"
#include "windows/ui/TFrmViewerFoto.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {
namespace M = nsMateriaalvenster;

// Fixture for tests that drive the real window. SetUp pins the layout settings and swaps the
// outside effects for recorders: refreshes of the main window are counted in hoofdvensterVerversd,
// jumps to a person's media row go to naarPersoon, and files handed to the shell go to geopend.
// Tests act on the window and then read these fields.
class MateriaalVenster : public MateriaalFixture {
protected:
    void SetUp() override {
        MateriaalFixture::SetUp();
        namespace Mat = nsProgrammaSettings::Material;
        // Layout values are pinned before any window is made. The numbers in IndelingEnSplitters
        // (300, 290 and 203) match the ones set here, so a change here has to be carried through
        // there.
        Mat::ScreenTop = Mat::ScreenLeft = 30;
        Mat::ScreenHeight = Mat::ScreenWidth = 600;
        Mat::PanelRT = 290;
        Mat::PanelRTT = 203;
        Mat::PanelLeftWidth = Mat::GrdPersonenColumnWidth1 = Mat::GrdPersonenColumnWidth2 = 300;
        Mat::PanelNietGekoppeldTopLeftWidth = 300;
        // Both hooks are globals that capture this fixture, so TearDown has to clear them before
        // the object goes away; otherwise the next caller would use a dangling pointer.
        nsGenealogieHaken::verversHoofdvenster = [this](bool, qint32, bool) { ++hoofdvensterVerversd; };
        nsGenealogieHaken::toonMateriaalrijVanPersoon = [this](quint32 p, qint32 rij) { naarPersoon.push_back({p, rij}); };
        nsShell::Diensten d;
        // Returning true reports the file as opened, while no program is started; the local path
        // is kept so a test can compare it with map.pad.
        d.open = [this](const QUrl &doel) {
            geopend << doel.toLocalFile();
            return true;
        };
        nsShell::zetDiensten(d);
    }
    // The window goes first, while the hooks and the state of the base fixture still exist. Only
    // then are the globals put back, and the base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        venster.reset();
        nsToetsstatus::zetBron({});
        nsShell::zetDiensten({});
        nsGenealogieHaken::verversHoofdvenster = nullptr;
        nsGenealogieHaken::toonMateriaalrijVanPersoon = nullptr;
        // SetUp does not set this hook, but OpentOpRijEenEnRegistreertZich does and leaves it set.
        // Clearing it here keeps it from reaching the next test.
        nsMateriaalHaken::aantalMateriaal = nullptr;
        nsKwendel::openVensters.leeg();
        MateriaalFixture::TearDown();
    }
    // Makes the window, hands its ownership to venster and lets pending events run, so sizes and
    // selection are settled on return. Call it once per test: a second request yields the same
    // window, and resetting the unique_ptr to the pointer it already holds would delete that
    // window. Tests that want the second request call toonMateriaalvenster themselves.
    TFrmMateriaal &open() {
        TFrmMateriaal *v = TFrmMateriaal::toonMateriaalvenster(nullptr);
        EXPECT_NE(v, nullptr);
        venster.reset(v);
        QApplication::processEvents();
        return *v;
    }
    // Sets the Shift and Ctrl state that the window reads through nsToetsstatus. It stays in force
    // until the next call or TearDown, so a test has to set it back to false, false before a plain
    // click.
    static void toetsen(bool shift, bool ctrl) {
        nsToetsstatus::zetBron([shift, ctrl] { return nsToetsstatus::Toetsen{shift, ctrl, false}; });
    }
    // Delivers one left-button event to the centre of the widget, and sendEvent returns only after
    // the handler has run. The event itself carries no modifier; Shift and Ctrl come from toetsen.
    // On a release the set of held buttons is empty, as Qt reports it.
    static void muis(QWidget *w, QEvent::Type soort) {
        const QPoint punt = w->rect().center();
        QMouseEvent e(soort, punt, w->mapToGlobal(punt), Qt::LeftButton,
                      soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void klik(QWidget *w) {
        muis(w, QEvent::MouseButtonPress);
        muis(w, QEvent::MouseButtonRelease);
    }
    // Follows the order in which Qt delivers a double-click: press, release, double-click,
    // release. The window therefore handles an ordinary click first. Tests that want the
    // double-click alone send only MouseButtonDblClick through muis.
    static void dubbelklik(QWidget *w) {
        klik(w);
        muis(w, QEvent::MouseButtonDblClick);
        muis(w, QEvent::MouseButtonRelease);
    }
    // Writes a real picture that can be decoded, in the format Qt derives from the extension in
    // the name. ASSERT_TRUE leaves only this helper when saving fails; the test itself runs on,
    // marked as failed.
    void plaatje(const QString &naam) {
        QImage beeld(40, 30, QImage::Format_RGB32);
        beeld.fill(Qt::red);
        ASSERT_TRUE(beeld.save(map.pad(naam)));
    }
    quint32 persoon(const char *voornaam) { return boom.persoon(QString::fromUtf8(voornaam), QStringLiteral("Smit")); }
    // A file linked to the persons through the linking operation; its media id.
    quint32 gekoppeld(const QString &naam, std::initializer_list<quint32> personen) {
        // Linking the same file name to several persons gives one media record with several links,
        // which is why a single id can be returned at the end. A negative result counts as a
        // failed link.
        for (const quint32 p : personen)
            EXPECT_GE(M::koppelAanPersoon(boom.db, naam, p), 0);
        // Tests address media by row, so the list has to be sorted again after each new link. In
        // OpentOpRijEenEnRegistreertZich this puts a.txt ahead of b.png, although b.png was linked
        // first.
        boom.db.sorteerMateriaallijst();
        return boom.db.materiaalteksten.zoekTekst(naam).id;
    }

    std::unique_ptr<TFrmMateriaal> venster;
    int hoofdvensterVerversd = 0;
    // Each entry is a person id with a media row counted from zero, so {jan, 0} means Jan's first
    // file.
    std::vector<std::pair<quint32, qint32>> naarPersoon;
    QStringList geopend;
};

// With no media in the tree and no folder there is nothing to show. The result is a null pointer,
// and the list of open windows must not have gained an entry either.
TEST_F(MateriaalVenster, ZonderMateriaalEnMapOpentNiets) {
    nsEigenschappen::materiaalmap.clear();
    EXPECT_EQ(TFrmMateriaal::toonMateriaalvenster(nullptr), nullptr);
    EXPECT_EQ(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Materiaal)), nullptr);
}

TEST_F(MateriaalVenster, OpentOpRijEenEnRegistreertZich) {
    plaatje("b.png");
    bestand("a.txt");
    const quint32 p = persoon("Jan");
    gekoppeld("b.png", {p});
    gekoppeld("a.txt", {p});
    nsMateriaalHaken::aantalMateriaal = [] { return 0; }; // the main window's person has no media
    TFrmMateriaal &v = open();
    EXPECT_EQ(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Materiaal)), &v);
    EXPECT_EQ(v.windowTitle(), "Materiaal");
    // Rows in the list frame count from 1 and materiaallijst counts from 0, so row 1 belongs to
    // materiaallijst[0]. With no media for the main person the window falls back to this row.
    EXPECT_TRUE(v.lijstGekoppeld->isGeselecteerd(1));
    EXPECT_EQ(v.materiaal.id, boom.db.materiaallijst[0]->id);
    EXPECT_EQ(v.LblFotonaam->text(), "a.txt");
    // A text file has no picture of its own, so the icon is shown and the label is marked with
    // isIcoon. The same property turns false below, once b.png is shown.
    EXPECT_TRUE(v.Foto->property("isIcoon").toBool());
    // The refresh of the open-window list shows the other file after a re-sort.
    EXPECT_TRUE(nsKwendel::openVensters.ververs(qint32(eVenstersoort::Materiaal)));
    v.toonMateriaal(boom.db.materiaalteksten.zoekTekst("b.png").id);
    EXPECT_FALSE(v.Foto->property("isIcoon").toBool());
    EXPECT_FALSE(v.Foto->pixmap().isNull());
    // A second "Materiaal..." takes the same window; closing only hides it.
    EXPECT_EQ(TFrmMateriaal::toonMateriaalvenster(nullptr), &v);
    // The registration has to survive closing, because that is how the hidden window is found
    // again by a later request.
    v.close();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Materiaal)), &v);
}

// The extension promises a picture but the content does not decode. The window then falls back to
// the icon, as it does for a document, and the label is never left without a pixmap.
TEST_F(MateriaalVenster, KapotteJpgToontHetIcoon) {
    bestand("kapot.jpg", 500);
    gekoppeld("kapot.jpg", {persoon("Jan")});
    TFrmMateriaal &v = open();
    EXPECT_EQ(v.LblFotonaam->text(), "kapot.jpg");
    EXPECT_TRUE(v.Foto->property("isIcoon").toBool());
    EXPECT_FALSE(v.Foto->pixmap().isNull());
}

TEST_F(MateriaalVenster, KlikkenOpHetPlaatje) {
    plaatje("foto.png");
    gekoppeld("foto.png", {persoon("Jan")});
    TFrmMateriaal &v = open();
    ClsGescripteVraagDialoog vragen;
    toetsen(false, false);
    // A plain click must do nothing. This is checked indirectly: the message count after the Shift
    // double-click is exactly 1, so this click added none.
    klik(v.Foto);
    toetsen(true, false);
    dubbelklik(v.Foto); // the click of it shows the path once, the double-click nothing
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, map.pad("foto.png"));
    toetsen(false, true);
    // With Ctrl held, a click hands the file to the shell. The double-click sent after it on its
    // own must add neither a second opening nor a message, since Ctrl is still held.
    klik(v.Foto);
    EXPECT_EQ(geopend, QStringList{map.pad("foto.png")});
    muis(v.Foto, QEvent::MouseButtonDblClick);
    EXPECT_EQ(geopend.size(), 1);
    EXPECT_EQ(vragen.getoond().size(), 1);
    // A plain double-click opens a picture in the photo viewer, captioned with its path.
    toetsen(false, false);
    muis(v.Foto, QEvent::MouseButtonDblClick);
    // The viewer is found as a child of the media window. That geopend still holds one entry shows
    // the picture went to the viewer and not to an outside program.
    const auto viewers = v.findChildren<TFrmViewerFoto *>();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0]->windowTitle(), map.pad("foto.png"));
    EXPECT_EQ(geopend.size(), 1);
}

// Counterpart of the picture case: the same plain double-click on a file that is not a picture
// goes to the shell opener, and no viewer is created.
TEST_F(MateriaalVenster, DubbelklikOpEenDocumentOpentHetMetZijnProgramma) {
    bestand("brief.txt");
    const quint32 id = gekoppeld("brief.txt", {persoon("Jan")});
    TFrmMateriaal &v = open();
    v.toonMateriaal(id);
    toetsen(false, false);
    muis(v.Foto, QEvent::MouseButtonDblClick);
    EXPECT_EQ(geopend, QStringList{map.pad("brief.txt")});
    EXPECT_TRUE(v.findChildren<TFrmViewerFoto *>().isEmpty());
}

TEST_F(MateriaalVenster, IndelingEnSplitters) {
    TFrmMateriaal &v = open();
    const int W = v.TabSheetGekoppeldeBestanden->width();
    EXPECT_EQ(v.PnlLeft->width(), 300);
    // Leaves 10 pixels for the right side, which is too little. The scaling step brings the left
    // panel back to W - 30, so 30 pixels remain.
    v.PnlLeft->resize(W - 10, v.PnlLeft->height());
    v.schaalBesturingselementen();
    EXPECT_EQ(v.PnlLeft->width(), W - 30);
    // The upper right panel has a minimum height of 100, so 60 becomes 100. The inner panel then
    // takes three quarters of it: 75 of 100 here and 300 of 400 below.
    v.PnlRightTop->resize(v.PnlRightTop->width(), 60);
    v.Splitter2Moved();
    EXPECT_EQ(v.PnlRightTop->height(), 100);
    EXPECT_EQ(v.PnlRightTopTop->height(), 75);
    v.PnlRightTop->resize(v.PnlRightTop->width(), 400);
    v.Splitter2Moved();
    EXPECT_EQ(v.PnlRightTopTop->height(), 300);
    // Moving the inner splitter has its own lower limit: 50 becomes 100. The three-quarter share
    // is applied only when the outer splitter moves.
    v.PnlRightTopTop->resize(v.PnlRightTopTop->width(), 50);
    v.Splitter3Moved();
    EXPECT_EQ(v.PnlRightTopTop->height(), 100);
    v.zetStandaardformaat();
    EXPECT_EQ(v.PnlRightTop->height(), 290);
    EXPECT_EQ(v.PnlRightTopTop->height(), 203);
    EXPECT_EQ(v.GrdPersonen->columnWidth(2), 300);
}

// Both lists must keep a selection of several rows when the window loses and regains activation.
// Four files are linked and three are loose, and rows 2 and 3 are chosen so that a fallback to row
// 1 would be noticed.
TEST_F(MateriaalVenster, SelectiesBlijvenBijDeactiverenEnActiveren) {
    const quint32 p = persoon("Jan");
    for (const char *n : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        bestand(QString::fromLatin1(n));
        gekoppeld(QString::fromLatin1(n), {p});
    }
    for (const char *n : {"x.txt", "y.txt", "z.txt"})
        bestand(QString::fromLatin1(n));
    TFrmMateriaal &v = open();
    // Going to the second tab fills the list of unlinked files. The folder holds seven files, but
    // a.txt to d.txt are linked, so three are left.
    v.PageControl1->setCurrentIndex(1);
    ASSERT_EQ(v.lijstNietGekoppeld->bestanden().size(), 3);
    // Opening already selects a row, so both selections are cleared first; otherwise row 1 would
    // be counted with the two chosen rows.
    v.lijstGekoppeld->wisSelectie();
    v.lijstGekoppeld->zetGeselecteerd(2, true);
    v.lijstGekoppeld->zetGeselecteerd(3, true);
    v.lijstNietGekoppeld->wisSelectie();
    v.lijstNietGekoppeld->zetGeselecteerd(2, true);
    v.lijstNietGekoppeld->zetGeselecteerd(3, true);
    // The two handlers are called directly, so the result does not depend on the offscreen
    // platform really passing activation from one window to another.
    v.FormDeactivate();
    v.FormActivate();
    for (TCmpGeneriekeTekstenLijst *lijst : {static_cast<TCmpGeneriekeTekstenLijst *>(v.lijstGekoppeld),
                                             static_cast<TCmpGeneriekeTekstenLijst *>(v.lijstNietGekoppeld)}) {
        EXPECT_EQ(lijst->aantalGeselecteerd(), 2);
        EXPECT_TRUE(lijst->isGeselecteerd(2) && lijst->isGeselecteerd(3));
    }
    // With x, y and z in the list and rows 2 and 3 selected, the previewed file is the first
    // selected one, y.txt.
    EXPECT_EQ(v.naamNietGekoppeld, "y.txt");
}

TEST_F(MateriaalVenster, PersonenEnHunGebeurtenissen) {
    const quint32 jan = persoon("Jan"), anna = persoon("Anna");
    const quint32 id = gekoppeld("a.txt", {jan, anna});
    bestand("a.txt");
    TFrmMateriaal &v = open();
    v.toonMateriaal(id);
    ASSERT_EQ(v.gekoppeldePersonen.size(), 2u);
    EXPECT_EQ(v.GrdPersonen->aantalRijen(), 2);
    // The arguments are column and row, and row 0 is the header. Persons start at row 1 in the
    // order of linking: Jan is row 1 and Anna row 2. aantalRijen of this grid does not count the
    // header.
    EXPECT_EQ(v.GrdPersonenGetDisplText(2, 0), "<b>Hoort bij</b>");
    EXPECT_TRUE(v.GrdPersonenGetDisplText(2, 1).contains(">Persoon</FONT>"));
    EXPECT_TRUE(v.GrdPersonenGetDisplText(0, 1).contains("✓"));
    EXPECT_TRUE(v.GrdPersonenGetDisplText(1, 2).contains("Anna"));
    // The drop-down of column 2 offers the person's events; the stored one writes nothing.
    v.GrdPersonenKeuze->open(0);
    ASSERT_NE(v.GrdPersonenKeuze->editor(), nullptr);
    EXPECT_EQ(v.GrdPersonenKeuze->editor()->count(), 2);
    EXPECT_EQ(v.GrdPersonenKeuze->editor()->currentIndex(), 0);
    // Emitting activated stands in for the user's choice. Entry 1 is Geboorte, and the change must
    // reach both the cell text and the stored link.
    emit v.GrdPersonenKeuze->editor()->activated(1);
    EXPECT_TRUE(v.GrdPersonenGetDisplText(2, 1).contains(">Geboorte</FONT>"));
    EXPECT_EQ(M::gekoppeldePersonen(boom.db, id)[0].koppeling.gebeurteniscode, M::codeGeboorte);
    // An unknown code gives the colour tag alone.
    auto koppeling = M::gekoppeldePersonen(boom.db, id)[1].koppeling;
    koppeling.gebeurteniscode = 9999;
    // The changed link is written straight to the database, past the window. The cell text that
    // follows shows the new code at once, so it is built from the stored link on each call.
    boom.db.materiaalkoppelingen.wijzigJoinrecord(koppeling);
    EXPECT_TRUE(v.GrdPersonenGetDisplText(2, 2).startsWith("<FONT"));
    EXPECT_FALSE(v.GrdPersonenGetDisplText(2, 2).contains("</FONT>"));
    // Column 1 opens no drop-down; a file without links shows one empty row and no header.
    v.toonMateriaal(0);
    EXPECT_EQ(v.GrdPersonen->aantalRijen(), 1);
    EXPECT_EQ(v.GrdPersonenGetDisplText(2, 0), "");
}

TEST_F(MateriaalVenster, OmschrijvingBewarenEnSluiten) {
    const quint32 id = gekoppeld("a.txt", {persoon("Jan")});
    bestand("a.txt");
    TFrmMateriaal &v = open();
    v.toonMateriaal(id);
    v.Omschrijving->setPlainText("Bij de kerk");
    // Closing stores the text being edited and refreshes the main window once. A later exit from
    // the field on the closed window must store nothing, so "Later" is dropped and the counter
    // stays at 1.
    v.close(); // saves once
    EXPECT_EQ(M::omschrijving(boom.db, record(id)), "Bij de kerk");
    EXPECT_EQ(hoofdvensterVerversd, 1);
    v.Omschrijving->setPlainText("Later");
    v.OmschrijvingExit();
    EXPECT_EQ(M::omschrijving(boom.db, record(id)), "Bij de kerk");
    EXPECT_EQ(hoofdvensterVerversd, 1);
    // Shown again without a record: nothing is stored for it.
    nsProgrammaSettings::MaterialList::ColumnSort.fill(0);
    v.show();
    v.toonMateriaal(0);
    v.Omschrijving->setPlainText("Omschrijving");
    // Id 0 means no record. Leaving the field must then create no text in the database, and the
    // main window is not refreshed for it.
    v.OmschrijvingExit();
    EXPECT_EQ(hoofdvensterVerversd, 1);
    EXPECT_FALSE(boom.db.materiaalteksten.zoekTekst("Omschrijving").gevonden);
}

TEST_F(MateriaalVenster, OneensGekoppeldGrijsEenKlikZetAlles) {
    // Makes one file with two links, one published and one not. Because they disagree, the
    // checkbox starts out partially checked.
    const quint32 id = materiaal("a.txt", 1, {1, 0});
    TFrmMateriaal &v = open();
    v.toonMateriaal(id);
    EXPECT_EQ(v._MATPRIV->checkState(), Qt::PartiallyChecked);
    // A click from the partial state goes to checked, not to unchecked. It sets publiceren to 1 on
    // both links, which brings the status to 2, and the main window is refreshed once for the
    // click, not once per link.
    v._MATPRIV->click();
    EXPECT_EQ(v._MATPRIV->checkState(), Qt::Checked);
    EXPECT_EQ(M::publicatiestatus(boom.db, record(id)), 2);
    for (const ClsMateriaalPersoonRij &r : M::gekoppeldePersonen(boom.db, id))
        EXPECT_EQ(r.koppeling.publiceren, 1);
    EXPECT_EQ(hoofdvensterVerversd, 1);
}

// Adds the relation dialog to the window fixture. The global FrmKoppelen points at a member of the
// fixture for the length of a test, so a test can reach into the dialog that the window opens.
class MateriaalKoppelen : public MateriaalVenster {
protected:
    void SetUp() override {
        MateriaalVenster::SetUp();
        FrmKoppelen = &dialoog;
    }
    void TearDown() override {
        FrmKoppelen = nullptr;
        MateriaalVenster::TearDown();
    }
    // Answers the relation dialog once it shows: the person (0: Annuleer).
    void antwoord(quint32 persoon) {
        // Has to be called before the click on BtnKoppelen, which does not return until the dialog
        // is answered. The zero timer waits in the event queue and fires as soon as the dialog's
        // own event loop runs. The person is captured by value, since antwoord has long returned
        // by then.
        QTimer::singleShot(0, [this, persoon] {
            // The title and the state of ButVolgende are noted while the dialog is up, because the
            // button is visible again afterwards and could not be checked then.
            tijdensDialoog = {dialoog.windowTitle(), dialoog.ButVolgende->isHidden() ? "verborgen" : "zichtbaar"};
            if (persoon == 0) {
                dialoog.setModalResult(nsModaal::Annuleer);
                return;
            }
            dialoog.invoerModus = 0;
            // The person has to be filled in before the modal result is set, because that result
            // ends the dialog and the window then reads the link from it.
            dialoog.koppeling.persoon = boom.db.geefPersoon(persoon);
            dialoog.setModalResult(nsModaal::OK);
        });
    }
    TFrmKoppelen dialoog{nullptr};
    QStringList tijdensDialoog;
};

TEST_F(MateriaalKoppelen, HetLaatsteBestandKoppelen) {
    const quint32 jan = persoon("Jan");
    plaatje("los.png");
    // The tree has no media yet; the folder alone is enough for the window to open, unlike in
    // ZonderMateriaalEnMapOpentNiets.
    TFrmMateriaal &v = open();
    v.PageControl1->setCurrentIndex(1);
    ASSERT_EQ(v.lijstNietGekoppeld->bestanden(), QStringList{"los.png"});
    EXPECT_TRUE(v.BtnKoppelen->isEnabled());
    EXPECT_EQ(v.naamNietGekoppeld, "los.png");
    // Reading an unchanged folder again keeps list, button and preview.
    v.Inlezen->click();
    EXPECT_EQ(v.lijstNietGekoppeld->bestanden(), QStringList{"los.png"});
    EXPECT_TRUE(v.BtnKoppelen->isEnabled());
    EXPECT_FALSE(v.FotoNietGekoppeld->pixmap().isNull());
    // Shift shows the previewed file's path, a plain click does nothing.
    {
        // The block limits the life of the scripted message dialog, so it is gone before the
        // relation dialog comes up.
        ClsGescripteVraagDialoog vragen;
        toetsen(false, false);
        klik(v.FotoNietGekoppeld);
        toetsen(true, false);
        klik(v.FotoNietGekoppeld);
        ASSERT_EQ(vragen.getoond().size(), 1);
        EXPECT_EQ(vragen.getoond()[0].tekst, map.pad("los.png"));
        toetsen(false, false);
    }
    // Annuleer links nothing.
    antwoord(0);
    v.BtnKoppelen->click();
    EXPECT_EQ(tijdensDialoog, (QStringList{"Koppel bestand aan persoon", "verborgen"}));
    EXPECT_FALSE(dialoog.ButVolgende->isHidden());
    EXPECT_EQ(boom.db.materiaallijst.aantal(), 0u);
    antwoord(jan);
    v.BtnKoppelen->click();
    // Linking the only loose file empties the list. Button, preview and remembered name have to be
    // cleared with it, or a next click would act on a file that is already linked.
    EXPECT_TRUE(v.lijstNietGekoppeld->bestanden().isEmpty());
    EXPECT_FALSE(v.BtnKoppelen->isEnabled());
    EXPECT_TRUE(v.FotoNietGekoppeld->pixmap().isNull());
    EXPECT_EQ(v.naamNietGekoppeld, "");
    ASSERT_EQ(boom.db.materiaallijst.aantal(), 1u);
    // This count includes the header, so 2 means one file.
    EXPECT_EQ(v.lijstGekoppeld->aantalRijen(), 2);
    EXPECT_EQ(naarPersoon, (std::vector<std::pair<quint32, qint32>>{{jan, 0}}));
    const auto rijen = M::gekoppeldePersonen(boom.db, boom.db.materiaallijst[0]->id);
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].persoonId, jan);
}

} // namespace

namespace {
TEST_F(MateriaalVenster, DeOpgeslagenKeuzeSchrijftNietsMaarVerverstHetHoofdvenster) {
    const quint32 jan = persoon("Jan");
    const quint32 id = gekoppeld("a.txt", {jan});
    // The main window gets Jan as its person and the hook below gives it the same file, so a
    // change to this link concerns what it shows. Both are globals and are put back at the end of
    // the test.
    huidigPersoonModel = new ClsPersoonHoofdvenster(jan, true);
    nsMateriaalHaken::huidigMateriaal = [id] { return id; };
    TFrmMateriaal &v = open();
    v.toonMateriaal(id);
    // Linking and opening may already have changed the table and the counter. Both are zeroed
    // here, so the checks see only the effect of the choice.
    boom.db.materiaalkoppelingen.dirty = 0;
    hoofdvensterVerversd = 0;
    v.GrdPersonenKeuze->open(0);
    ASSERT_NE(v.GrdPersonenKeuze->editor(), nullptr);
    emit v.GrdPersonenKeuze->editor()->activated(0); // "Persoon", as stored
    EXPECT_EQ(boom.db.materiaalkoppelingen.dirty.load(), 0);
    EXPECT_EQ(hoofdvensterVerversd, 1);
    delete huidigPersoonModel;
    huidigPersoonModel = nullptr;
    nsMateriaalHaken::huidigMateriaal = nullptr;
}
} // namespace

namespace {
TEST_F(MateriaalVenster, CtrlBovenEenPersoonToontZijnSamenvatting) {
    const quint32 jan = persoon("Jan"), anna = persoon("Anna");
    const quint32 id = gekoppeld("a.txt", {jan, anna});
    TFrmMateriaal &v = open();
    v.toonMateriaal(id);
    ClsGescripteSamenvatting samenvatting;
    // The scripted summary is a local object behind a global pointer, so it has to be uninstalled
    // before the test ends; the same goes for the cursor source, which captures a local point.
    ISamenvattingBijMuis::installeer(&samenvatting);
    // Model rows count from 0 without the header, so row 1 is Anna, the second linked person.
    const QRect cel = v.GrdPersonen->visualRect(v.GrdPersonen->model()->index(1, 1));
    const QPoint plek = v.GrdPersonen->viewport()->mapToGlobal(cel.center());
    // Puts the pointer in the middle of Anna's cell without a real mouse. The position is in
    // screen coordinates, hence the mapping through the viewport above.
    nsSamenvattingOnderMuis::cursorBron = [plek] { return plek; };
    toetsen(false, true);
    // The summary is driven by the idle step, which looks at the key state and the pointer;
    // calling it directly avoids waiting for the event loop. The summary appears 10 pixels right
    // of and below the pointer.
    v.verwerkIdle();
    EXPECT_EQ(samenvatting.getoond, std::vector<quint32>{anna});
    EXPECT_EQ(samenvatting.plekken, std::vector<QPoint>{plek + QPoint(10, 10)});
    // Releasing Ctrl hides it.
    toetsen(false, false);
    v.verwerkIdle();
    EXPECT_FALSE(samenvatting.zichtbaar);
    nsSamenvattingOnderMuis::cursorBron = nullptr;
    ISamenvattingBijMuis::installeer(nullptr);
}
} // namespace
