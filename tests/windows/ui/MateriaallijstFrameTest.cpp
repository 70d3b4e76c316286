// The two media list frames offscreen: layout, selection, Esc, column menu, standard layout, the
// sort lock across a settings reload, select all and the overviews.
#include "windows/MateriaalFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/nsToetsstatus.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsProgrammaSettings.h"
#include "windows/nsMateriaallijst.h"
#include "windows/ui/IMateriaalvenster.h"
#include "windows/ui/TCmpMateriaallijst.h"
#include "windows/ui/TCmpNietGekoppeldMateriaallijst.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {
namespace ML = nsProgrammaSettings::MaterialList;
using namespace nsMateriaallijst;

// Stands in for the media window: records what the lists ask of it.
class ClsOpnameMateriaalvenster : public QObject, public IMateriaalvenster {
public:
    void toonMateriaal(quint32 id) override { getoond.push_back(id); }
    void wisAfbeelding() override { ++gewist; }
    void vulGekoppeldePersonen() override { ++personen; }
    void toonNietGekoppeldBestand(const QString &pad) override { bestanden.append(pad); }
    std::vector<quint32> getoond;
    QStringList bestanden;
    int gewist = 0, personen = 0;
};

class MateriaallijstFrame : public MateriaalFixture {
protected:
    void SetUp() override {
        MateriaalFixture::SetUp();
        // No modifier held: a key state an earlier test left would turn a click into a toggle.
        nsToetsstatus::zetBron([] { return nsToetsstatus::Toetsen{}; });
        nsKwendel::openVensters.registreer(qint32(eVenstersoort::Materiaal), &venster);
        // Overviews are written to a file and then shown. This hook reads that file into rapport
        // instead; when it cannot be opened, rapport keeps its old value and the checks on its
        // text fail.
        ClsRapportIntern::toonVoorbeeld = [this](const QString &pad) {
            QFile f(pad);
            if (f.open(QIODevice::ReadOnly))
                rapport = QString::fromUtf8(f.readAll());
        };
    }
    void TearDown() override {
        ClsRapportIntern::toonVoorbeeld = nullptr;
        nsToetsstatus::zetBron({});
        nsKwendel::openVensters.leeg();
        MateriaalFixture::TearDown();
    }
    // Five media records, sorted by name.
    std::vector<quint32> vul() {
        std::vector<quint32> ids;
        for (const char *p : {"e\\echo.jpg", "a\\bravo.png", "d\\delta.JPG", "c\\alfa.gif", "b\\charlie.txt"})
            ids.push_back(materiaal(QString::fromLatin1(p), 1, {}, QStringLiteral("Omschr %1").arg(ids.size())));
        bestand("a/bravo.png", 3000);
        boom.db.sorteerMateriaallijst();
        return ids;
    }
    // The frame has to be shown and its events handled before use: klik takes positions from
    // visualRect, which needs a grid that has been laid out.
    template <typename F> std::unique_ptr<F> maak() {
        auto frame = std::make_unique<F>(nullptr, false);
        frame->resize(900, 500);
        frame->show();
        QApplication::processEvents();
        return frame;
    }
    // Clicks a row counted from 1 in its first visible column. A hidden column has width 0 and
    // offers nothing to hit, so it is passed over; at least one column must be visible or the
    // search would run past the end.
    static void klik(TCmpGeneriekeTekstenLijst &frame, int rij) {
        int kolom = 0;
        while (frame.Grid->columnWidth(kolom) == 0)
            ++kolom;
        const QModelIndex index = frame.Grid->model()->index(rij - 1, kolom);
        const QPoint punt = frame.Grid->visualRect(index).center();
        for (const QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(soort, punt, frame.Grid->viewport()->mapToGlobal(punt), Qt::LeftButton,
                          soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // Qt item views receive mouse input on the viewport, and visualRect is in viewport
            // coordinates, so the events go there and not to the grid itself.
            QApplication::sendEvent(frame.Grid->viewport(), &e);
        }
    }
    static int zichtbareKolommen(const TCmpGeneriekeTekstenLijst &frame) {
        int n = 0;
        for (int p = 0; p < frame.Grid->aantalKolommen(); ++p)
            n += frame.Grid->columnWidth(p) > 0 ? 1 : 0;
        return n;
    }
    // Reads the name from the database list, not from the grid, so it tells how the records
    // themselves are sorted.
    QString naamOpRij(int rij) { return celTekst(boom.db, *boom.db.materiaallijst[quint32(rij - 1)], Naam); }

    ClsOpnameMateriaalvenster venster;
    QString rapport;
};

TEST_F(MateriaallijstFrame, StandaardAchtKolommenOpNaam) {
    vul();
    auto frame = maak<TCmpMateriaallijst>();
    frame->vernieuwLijst();
    // The row count includes the header: five files give 6.
    EXPECT_EQ(frame->aantalRijen(), 6);
    EXPECT_EQ(zichtbareKolommen(*frame), 8);
    // The sort column is set in bold with its rank in the sort order, here 1. Column positions in
    // the grid count from 0.
    EXPECT_EQ(frame->Grid->model()->headerData(0, Qt::Horizontal).toString(), "<b>Naam (1)</b>");
    EXPECT_EQ(frame->kolomtitel(true, 8), "Grootte (kB)");
    EXPECT_EQ(frame->Grid->cel(0, 0), "alfa.gif");
    EXPECT_EQ(frame->Grid->cel(2, 1), "a/"); // Pad of bravo.png
    EXPECT_EQ(naamOpRij(5), "echo.jpg");
    EXPECT_EQ(frame->StatusBar->paneel(0), "Bestanden: 5");
    EXPECT_EQ(frame->ButLock->property("ImageIndex").toInt(), 2);
    EXPECT_EQ(frame->ButLock->toolTip(), "Sortering vastzetten");
}

TEST_F(MateriaallijstFrame, KlikSelecteertEenRijEnEscWist) {
    vul();
    auto frame = maak<TCmpMateriaallijst>();
    frame->vernieuwLijst();
    // Everything is selected first, so the click has to drop the other rows as well as pick row 3.
    frame->selecteerAlles();
    klik(*frame, 3);
    EXPECT_EQ(frame->aantalGeselecteerd(), 1);
    EXPECT_TRUE(frame->isGeselecteerd(3));
    ASSERT_FALSE(venster.getoond.empty());
    EXPECT_EQ(venster.getoond.back(), boom.db.materiaallijst[2]->id);
    frame->Grid->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(frame->Grid, &esc);
    EXPECT_EQ(frame->aantalGeselecteerd(), 0);
    EXPECT_EQ(frame->StatusBar->paneel(2), "Selectie: 0");
    // A right click selects nothing: the menu opens over the selection as it is.
    klik(*frame, 2);
    // Model row 3 is the fourth file, while the selection is on row 2. The right click must
    // neither move the selection to it nor add it.
    const QPoint punt = frame->Grid->visualRect(frame->Grid->model()->index(3, 0)).center();
    QMouseEvent rechts(QEvent::MouseButtonPress, punt, frame->Grid->viewport()->mapToGlobal(punt), Qt::RightButton,
                       Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(frame->Grid->viewport(), &rechts);
    EXPECT_TRUE(frame->isGeselecteerd(2));
    EXPECT_EQ(frame->aantalGeselecteerd(), 1);
}

TEST_F(MateriaallijstFrame, KolommenmenuVerbergtEnHerstelt) {
    vul();
    auto frame = maak<TCmpMateriaallijst>();
    frame->vernieuwLijst();
    frame->PopupMenuPopup(0);
    ASSERT_EQ(frame->PopupMenu->actions().size(), 11);
    // The column the list is sorted on cannot be hidden, so its entry is disabled.
    EXPECT_FALSE(frame->menuItem(Naam)->isEnabled()); // the sort column
    EXPECT_FALSE(frame->menuItem(Nummer)->isChecked());
    EXPECT_EQ(frame->menuItem(Nummer)->text(), "Materiaalnummer");
    // An unusual width is set first. Hiding stores 0 and showing again brings back 140, which
    // proves the old width was remembered and not replaced by a default.
    ML::ColumnVWidth[Pad] = 140;
    frame->menuItem(Pad)->trigger();
    EXPECT_EQ(ML::ColumnVWidth[Pad], 0);
    EXPECT_EQ(zichtbareKolommen(*frame), 7);
    frame->PopupMenuPopup(0);
    frame->menuItem(Pad)->trigger();
    EXPECT_EQ(ML::ColumnVWidth[Pad], 140);
    EXPECT_EQ(frame->Grid->columnWidth(2), 140);
    // A row of 0 asks for the column menu and a row from 1 up for the menu on the files, whose
    // entry 1 selects everything.
    frame->PopupMenuPopup(1);
    ASSERT_EQ(frame->PopupMenu->actions().size(), 3);
    frame->menuItem(1)->trigger();
    EXPECT_EQ(frame->aantalGeselecteerd(), 5);
}

TEST_F(MateriaallijstFrame, StandaardinstellingHoudtHetBestand) {
    vul();
    // Starts from a sort and a column order that both differ from the standard, so entry 10 has to
    // change both. The check compares the id of the record, because delta.JPG is in row 4 by path
    // as well as by name and the row number alone would prove nothing.
    sorteerOp({Pad});
    ML::ColumnOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    auto frame = maak<TCmpMateriaallijst>();
    frame->vernieuwLijst();
    klik(*frame, 4); // d\delta.JPG
    const quint32 id = boom.db.materiaallijst[3]->id;
    frame->PopupMenuPopup(0);
    frame->menuItem(10)->trigger();
    EXPECT_EQ(ML::ColumnOrder[0], 3);
    EXPECT_EQ(ML::ColumnSort[0], 4);
    EXPECT_EQ(naamOpRij(frame->huidigeRij()), "delta.JPG");
    EXPECT_EQ(boom.db.materiaallijst[quint32(frame->huidigeRij() - 1)]->id, id);
}

TEST_F(MateriaallijstFrame, SlotBlijftNaHerladenEnWeigertSorteren) {
    vul();
    auto frame = maak<TCmpMateriaallijst>();
    frame->vernieuwLijst();
    frame->ButLock->click();
    EXPECT_TRUE(ML::SortLock);
    EXPECT_EQ(frame->ButLock->property("ImageIndex").toInt(), 3);
    EXPECT_EQ(frame->ButLock->toolTip(), "Sortering vrijgeven");
    nsProgrammaSettings::bewaar();
    // The value in memory is cleared between saving and reading, so a true afterwards can only
    // come from the stored settings.
    ML::SortLock = false;
    nsProgrammaSettings::lees();
    EXPECT_TRUE(ML::SortLock);
    nsProgrammaSettings::zetStandaardKolommenMateriaal();
    ClsGescripteVraagDialoog dialoog;
    // With the lock on, a request to sort gives one message and leaves the records alone: alfa.gif
    // is still in row 1.
    frame->sorteerOpKolom(2);
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.contains("De sortering is vastgezet."));
    EXPECT_EQ(naamOpRij(1), "alfa.gif");
}

TEST_F(MateriaallijstFrame, OverzichtVanDrieRijen) {
    vul();
    // Hidden before the frame is made. The overview follows the visible columns, so the
    // description is missing from its heading and from its rows.
    ML::ColumnVWidth[Omschrijving] = 0;
    auto frame = maak<TCmpMateriaallijst>();
    frame->vernieuwLijst();
    for (const int rij : {1, 2, 4})
        frame->zetGeselecteerd(rij, true);
    // Row 3 is switched off explicitly, so the selection is exactly rows 1, 2 and 4 whatever was
    // selected when the list was filled.
    frame->zetGeselecteerd(3, false);
    frame->ButLijst->click();
    EXPECT_TRUE(rapport.contains(QStringLiteral("<p><b>Materiaallijst ") + boom.db.stamboomnaam + "</b></p>"));
    EXPECT_TRUE(rapport.contains("<table><tr><td><i>Naam</i></td><td><i>Pad</i></td><td><i>Type</i></td>"
                                 "<td><i>Publiek</i></td><td><i>Bestaand</i></td><td><i>Koppelingen</i></td>"
                                 "<td><i>Grootte (kB)</i></td></tr>"));
    // The size is in whole kB: the 3000 bytes of bravo.png come out as 3. The two check marks
    // stand for public and existing, and 0 is the number of links.
    EXPECT_TRUE(rapport.contains(QStringLiteral("<tr><td>bravo.png</td><td>a/</td><td>.png</td><td>") + vinkje +
                                 "</td><td>" + vinkje + "</td><td>0</td><td>3</td></tr>"));
    // One heading row and three files make 4. charlie.txt is in row 3 and was not selected.
    EXPECT_EQ(rapport.count("<tr>"), 4);
    EXPECT_FALSE(rapport.contains("charlie"));
    EXPECT_FALSE(rapport.contains("Omschr"));
    EXPECT_TRUE(frame->isEnabled());
}

TEST_F(MateriaallijstFrame, HuidigMateriaalVanDePersoon) {
    const std::vector<quint32> ids = vul();
    auto frame = maak<TCmpMateriaallijst>();
    frame->selecteerHuidigMateriaal();
    EXPECT_EQ(frame->huidigeRij(), 1); // a person without media
    nsMateriaalHaken::aantalMateriaal = [] { return 1; };
    // The main person's current file is echo.jpg, the last one by name, so the jump from row 1 to
    // row 5 is visible. The lambda refers to a local vector, and the hook is cleared again before
    // the test ends.
    nsMateriaalHaken::huidigMateriaal = [&] { return ids[0]; };
    frame->selecteerHuidigMateriaal();
    nsMateriaalHaken::aantalMateriaal = nullptr;
    nsMateriaalHaken::huidigMateriaal = nullptr;
    EXPECT_EQ(naamOpRij(frame->huidigeRij()), "echo.jpg");
    EXPECT_EQ(venster.getoond.back(), ids[0]);
    // Each of the two calls to selecteerHuidigMateriaal asks the window once to fill its persons.
    EXPECT_EQ(venster.personen, 2);
}

// --- The unlinked files

TEST_F(MateriaallijstFrame, NietGekoppeldInlezenSelecterenEnOverzicht) {
    bestand("top.jpg", 100);
    bestand("Foto/a.jpg", 2000);
    bestand("Foto/b.JPG", 10);
    // Differs from Foto/b.JPG on disk in letter case and separator and must still count as the
    // same file, so that file is missing from the unlinked list.
    materiaal("foto\\B.jpg");
    auto frame = maak<TCmpNietGekoppeldMateriaallijst>();
    // Before the folder is read there are no files, yet the count is 2: the header and one empty
    // row.
    EXPECT_EQ(frame->aantalRijen(), 2);
    EXPECT_EQ(frame->StatusBar->paneel(0), "Bestanden: 0");
    frame->leesBestandenIn();
    // The list is sorted on path. A file directly in the media folder has an empty path and so
    // comes before Foto/.
    EXPECT_EQ(frame->bestanden(), QStringList({"top.jpg", "Foto/a.jpg"}));
    EXPECT_EQ(frame->StatusBar->paneel(0), "Bestanden: 2");
    EXPECT_EQ(frame->huidigeRij(), 1);
    ASSERT_FALSE(venster.bestanden.isEmpty());
    EXPECT_EQ(venster.bestanden.last(), "top.jpg");
    EXPECT_EQ(frame->Grid->model()->headerData(0, Qt::Horizontal).toString(), "<b>Pad (1)</b>");
    EXPECT_EQ(frame->Grid->cel(3, 1), "2");
    klik(*frame, 2);
    EXPECT_EQ(frame->aantalGeselecteerd(), 1);
    EXPECT_EQ(venster.bestanden.last(), "Foto/a.jpg");

    // A position of -1, on no row at all, gives the menu on the files and not the column menu.
    frame->PopupMenuPopup(-1);
    ASSERT_EQ(frame->PopupMenu->actions().size(), 3);
    EXPECT_EQ(frame->PopupMenu->actions()[2]->text(), "Overzicht van geselecteerde bestanden...");
    frame->menuItem(1)->trigger();
    EXPECT_EQ(frame->aantalGeselecteerd(), 2);
    frame->ButLijstNietGekoppeld->click();
    // Sizes are rounded up: 100 bytes give 1 and 2000 bytes give 2. The path cell of top.jpg stays
    // empty.
    EXPECT_TRUE(rapport.contains("<table><tr><td><i>Pad</i></td><td><i>Naam</i></td><td><i>Type</i></td>"
                                 "<td><i>Grootte (kB)</i></td></tr><tr><td></td><td>top.jpg</td><td>.jpg</td>"
                                 "<td>1</td></tr><tr><td>Foto/</td><td>a.jpg</td><td>.jpg</td><td>2</td></tr>"
                                 "</table>"));
}

TEST_F(MateriaallijstFrame, NietGekoppeldKolommenmenuEnSlot) {
    bestand("x.jpg");
    auto frame = maak<TCmpNietGekoppeldMateriaallijst>();
    frame->leesBestandenIn();
    frame->PopupMenuPopup(0);
    ASSERT_EQ(frame->PopupMenu->actions().size(), 6);
    // Column 0 is the sort column and therefore fixed; the size column, number 3, can be hidden.
    EXPECT_FALSE(frame->menuItem(0)->isEnabled());
    EXPECT_TRUE(frame->menuItem(3)->isEnabled());
    frame->menuItem(3)->trigger();
    EXPECT_EQ(ML::NietGekoppeldColumnVWidth[3], 0);
    // The standard layout leaves the size column as it was.
    frame->PopupMenuPopup(0);
    // Entry 5 restores the standard layout, which brings the path column to 125 but does not bring
    // the hidden size column back.
    frame->menuItem(5)->trigger();
    EXPECT_EQ(ML::NietGekoppeldColumnVWidth[3], 0);
    EXPECT_EQ(ML::NietGekoppeldColumnVWidth[0], 125);
    // This list keeps its lock in a setting of its own, apart from SortLock of the linked files.
    frame->ButLockNietGekoppeld->click();
    EXPECT_TRUE(ML::NietGekoppeldSortLock);
    EXPECT_EQ(frame->ButLockNietGekoppeld->toolTip(), "Sortering vrijgeven");
}

} // namespace
