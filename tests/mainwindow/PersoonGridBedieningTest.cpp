// The person grids on a real tree: the relation-form, certainty, kind, witness, stillborn and fact
// menus, the relatives, line and life-course cell texts with their double-clicks and column widths,
// and the anchors of the cells.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonGridBediening.h"
#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/ClsPersoonvensterFeiten.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "foundation/Shellfuncties.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/ui/TFrmHint.h"
#include "foundation/ui/nsFundamentInstallatie.h"
#include "genealogy/kinship/ClsAfstammingsLijst.h"
#include "genealogy/ClsVerwantenverzameling.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsGenealogieStart.h"
#include "genealogy/nsOnlineStatus.h"
#include "online/OnlineResultaat.h"
#include "online/nsOnlineStart.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsStandaardKolommen.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "genealogy/nsRelatieMenus.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"
#include "windows/ui/ClsFeitenTabBediening.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {
namespace sm = nsInstellingen::PreferencesScreenMain;

// Builds the link from the owner of a relation to one witness. The role tells which kind of
// relation is witnessed: the tests use 7 for a marriage and find 8 after the change to a
// partnership. The other fields keep their defaults.
ClsKoppelingRecord getuigeLink(quint32 eigenaar, quint32 getuige, qint16 rol, quint32 relatie) {
    ClsKoppelingRecord k;
    k.persoon = eigenaar;
    k.anderePersoon = getuige;
    k.KoppelingRol = rol;
    k.relatieId = relatie;
    return k;
}

// Puts the real person window and field model in the main window and opens a tree in which Bert
// has two relations: with Anna, form 0, with two witnesses and their child Carla, and with Frida,
// form 5, without further data. The tests rely on that order, so partner row 0 is Anna and row 1
// is Frida.
class PersoonGrids : public Hoofdvenster {
protected:
    PersoonGrids() {
        // These settings are global and outlive the test, so the constructor sets them and the
        // destructor puts them back.
        sm::ShowReliability = true;
        sm::AutomaticTab = false;
        weergaveVenster = new ClsPersoonvenster(venster);
        // The display and the field model are in place before the tree is opened, so that opening
        // it already fills the real grids.
        venster.zetWeergave(weergaveVenster);
        venster.zetVeldModel(&echtModel);
        nsEigenschappen::bladwijzers.clear();
        QString pad;
        {
            // The builder lives in its own block: the tree is saved and copied while its path is
            // still known, and the builder is gone before the window opens the copy.
            ClsTestStamboom boom(directeModus);
            bert = boom.persoon("Bert", "Bakker");
            anna = boom.persoon("Anna", "Jansen");
            carla = boom.persoon("Carla", "Bakker");
            dirk = boom.persoon("Dirk", "Getuige");
            eva = boom.persoon("Eva", "<b>Vet</b>");
            frida = boom.persoon("Frida", "Later");
            boom.wijzig(bert, [](ClsPersoonRecord &r) { r.geslacht = 1; });
            boom.wijzig(carla, [](ClsPersoonRecord &r) {
                r.geslacht = 0;
                // The stillborn test copies this date to the death date; without it there would be
                // nothing to copy.
                r.geboorteDatum = ClsDatum::leesTekst(u"12-05-1990", false);
            });
            huwelijk = boom.relatie(bert, anna, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(0)); });
            boom.relatie(bert, frida, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(5)); });
            boom.koppeling(getuigeLink(bert, dirk, 7, huwelijk));
            boom.koppeling(getuigeLink(bert, eva, 7, huwelijk));
            boom.ouderEnKind(bert, carla);
            boom.ouderEnKind(anna, carla);
            // The header decides who is current after opening, which is why tests may start from
            // Bert without going to him.
            boom.db.kopregel().zetHuidigePersoon(bert);
            EXPECT_TRUE(boom.db.bewaar());
            EXPECT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad("Grids.kwst");
            EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, false);
        bediening = weergaveVenster->gridBediening;
    }
    ~PersoonGrids() override {
        // Reset here rather than in the test that sets it, so that it also happens when an
        // assertion ends that test early.
        alleenLezenModus = false;
        sm::AutomaticTab = false;
        sm::ShowReliability = false;
    }
    ClsHtmlGrid *grid(const char *naam) { return venster.findChild<ClsHtmlGrid *>(naam); }
    QAction *item(const char *naam) { return venster.findChild<QAction *>(naam); }
    void kiesPartner(int rij) {
        // The row is made current first and the signal is then sent by hand, as choosing a cell
        // would do, so that a handler finds the grid and the signal in agreement.
        grid("GrdPartner")->maakRijHuidig(rij);
        emit grid("GrdPartner")->celGekozen(1, rij);
    }
    // Needs a selected partner, so kiesPartner comes first. The result refers into the model and
    // is fetched anew for each check, since a command may reload the relations.
    const ClsRelatieMetGetuigen &relatie() {
        return huidigPersoonModel->relaties[size_t(huidigPersoonModel->geselecteerdePartnerIndex)];
    }

    ClsHuidigePersoonVeldModel echtModel;
    ClsPersoonvenster *weergaveVenster = nullptr;
    ClsPersoonGridBediening *bediening = nullptr;
    quint32 carla = 0, dirk = 0, eva = 0, frida = 0, huwelijk = 0;
};
} // namespace

TEST_F(PersoonGrids, HuwelijkNaarSamenlevenVraagtEenmaalNeeLaatAllesStaan) {
    ASSERT_EQ(huidigPersoonModel->persoonId, bert);
    kiesPartner(0);
    ASSERT_EQ(nsRelatieMenus::huidigeRelatievorm(), 0);
    ASSERT_EQ(relatie().getuigen.size(), 2u);
    // The answers are given as numbers here: 7 is No and 6 is Yes.
    dialoog.voegAntwoordToe(7);
    item("_TOGE")->trigger();
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith("Door het wijzigen van de relatievorm worden de getuigen"));
    EXPECT_EQ(nsRelatieMenus::huidigeRelatievorm(), 0);
    EXPECT_EQ(relatie().getuigen.size(), 2u);
    // After a refusal the check mark must agree with the form that was kept, not with the item
    // that was clicked.
    EXPECT_TRUE(item("_MARR")->isChecked());

    dialoog.voegAntwoordToe(6);
    item("_TOGE")->trigger();
    EXPECT_EQ(dialoog.getoond().size(), 2);
    EXPECT_EQ(nsRelatieMenus::huidigeRelatievorm(), 2);
    // Asks the database itself for the witness links with role 7, so that a model that was merely
    // emptied would not pass.
    EXPECT_TRUE(venster.stamboom()->geefGekoppeldePersonenBijRelatie(bert, 7, huwelijk).empty());
}

TEST_F(PersoonGrids, HuwelijkNaarPartnerschapHoudtDeGetuigenMetRol8) {
    kiesPartner(0);
    // A partnership can have witnesses too, so nothing is lost and no question is asked. Both
    // links change role, from 7 to 8, which leaves two under the new role and none under the old.
    item("_REGI2")->trigger();
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(nsRelatieMenus::huidigeRelatievorm(), 1);
    EXPECT_EQ(venster.stamboom()->geefGekoppeldePersonenBijRelatie(bert, 8, huwelijk).size(), 2u);
    EXPECT_TRUE(venster.stamboom()->geefGekoppeldePersonenBijRelatie(bert, 7, huwelijk).empty());
    EXPECT_EQ(relatie().getuigen.size(), 2u);
}

TEST_F(PersoonGrids, GeenRelatieZonderGegevensVraagtNietsEnVerlaatDeRelatietab) {
    sm::AutomaticTab = true;
    kiesPartner(1);
    ASSERT_EQ(nsRelatieMenus::huidigeRelatievorm(), 5);
    // The relation tab is made visible and current first; only then does index 0 afterwards show
    // that the command left it.
    venster.PageMain->setTabVisible(2, true);
    venster.PageMain->setCurrentIndex(2);
    // The text stands only in the edit field, not in the relation, so it does not count as data
    // that calls for a question. It must still be gone afterwards.
    venster.findChild<QLineEdit *>("_RELAPLAC")->setText("Ergens");
    item("_NORE2")->trigger();
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(nsRelatieMenus::huidigeRelatievorm(), 4);
    EXPECT_EQ(venster.PageMain->currentIndex(), 0);
    EXPECT_TRUE(venster.findChild<QLineEdit *>("_RELAPLAC")->text().isEmpty());

    // With data the question comes first.
    kiesPartner(0);
    // Anna's relation has witnesses, so the same command now asks, and No keeps form 0.
    dialoog.voegAntwoordToe(7);
    item("_NORE2")->trigger();
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.contains("'Geen relatie'"));
    EXPECT_EQ(nsRelatieMenus::huidigeRelatievorm(), 0);
}

TEST_F(PersoonGrids, LevenloosVultOverlijdenUitGeboorteEnWissenLaatHetStaan) {
    venster.gaNaarPersoon(carla, 1, true);
    auto *stil = venster.findChild<QCheckBox *>("_STIL");
    stil->click();
    // A copy, not a reference: the second click changes the record in the list, and the death date
    // is compared with this earlier state.
    const ClsPersoonRecord na = venster.stamboom()->personenlijst.zoekOpId(carla)->record;
    EXPECT_TRUE(na.isLevenloosGeboren());
    EXPECT_EQ(na.overlijdensDatum, ClsDatum::leesTekst(u"12-05-1990", false));
    EXPECT_TRUE(stil->isChecked());
    stil->click();
    const ClsPersoonRecord weer = venster.stamboom()->personenlijst.zoekOpId(carla)->record;
    EXPECT_FALSE(weer.isLevenloosGeboren());
    // Unticking takes away only the mark. The death date that ticking filled in, 12-05-1990, stays
    // in the record.
    EXPECT_EQ(weer.overlijdensDatum, na.overlijdensDatum);
    EXPECT_FALSE(stil->isChecked());
}

TEST_F(PersoonGrids, ZekerheidEnSoortInBeideRichtingen) {
    ASSERT_EQ(huidigPersoonModel->kinderen.size(), 1u);
    grid("GrdKind")->maakRijHuidig(0);
    item("KindTwijfelachtig")->trigger();
    EXPECT_EQ(huidigPersoonModel->kinderen[0].koppeling.zekerheid, 2);
    kiesPartner(0);
    item("PartnerOnbetrouwbaar")->trigger();
    EXPECT_EQ(huidigPersoonModel->partners[0].koppeling.zekerheid, 3);
    venster.gaNaarPersoon(carla, 1, true);
    // Finds the link to one parent of the current person, who is Carla at this point. An id that
    // is not among the parents gives an empty link record, so the check fails without reading past
    // the list.
    const auto ouder = [](quint32 id) {
        for (const ClsPersoonKoppeling &o : huidigPersoonModel->ouders)
            if (o.persoon.recordId() == id)
                return o.koppeling;
        return ClsKoppelingRecord{};
    };
    EXPECT_EQ(ouder(bert).zekerheid, 2); // the reverse entry, read from the link file
    // The order of the parents in the grid is not assumed: column 2 holds the person's id, and the
    // row with Anna's id is made current.
    for (int r = 0; r < grid("GrdOuder")->aantalRijen(); ++r)
        if (quint32(grid("GrdOuder")->celGetal(2, r)) == anna)
            grid("GrdOuder")->maakRijHuidig(r);
    item("OuderStief")->trigger();
    EXPECT_EQ(ouder(anna).Koppelingsoort, 3);
    venster.gaNaarPersoon(anna, 1, true);
    // The kind was set from the child's side and is read here from the parent's side, so both
    // entries of the link must have been written.
    EXPECT_EQ(huidigPersoonModel->kinderen[0].koppeling.Koppelingsoort, 3);
}

TEST_F(PersoonGrids, OverlijdensgetuigenPopupZonderGetuigenAllesUit) {
    // Ticked beforehand, so that the check below shows the menu clearing a mark and not merely
    // finding it absent.
    item("Twijfelachtig8")->setChecked(true);
    venster.findChild<QMenu *>("PupOvlGetuigen")->aboutToShow();
    for (const char *naam : {"Primairebron8", "Secundairebron8", "Twijfelachtig8", "Onbetrouwbaar8", "OvlGAangifte",
                             "OvlGBegrafenis"}) {
        EXPECT_FALSE(item(naam)->isEnabled()) << naam;
        EXPECT_FALSE(item(naam)->isChecked()) << naam;
    }
}

TEST_F(PersoonGrids, FeitpopupOverKopEnRij) {
    // The person window's own facts tab carries the popup's items.
    ClsFeitenTabBediening &feiten = *weergaveVenster->feitentab->bediening;
    venster.resize(1000, 700);
    // The window must be shown with the facts tab in front, or the rows have no real position for
    // the popup to be asked at.
    venster.show();
    ClsHtmlGrid *g = grid("GrdFeit");
    venster.PageMain->setCurrentWidget(venster.findChild<QWidget *>("TabFeit"));
    g->zetAfmetingen(5, 2);
    for (int c = 0; c < 2; ++c) // the fixture loads no column widths
        g->setColumnWidth(c, 100);
    // The captions show in the header above the rows.
    ASSERT_TRUE(g->isRowHidden(0));
    // Row 0 holds the captions and is hidden, so row 1 is the first row a user can point at.
    const QPoint rij = g->visualRect(g->model()->index(1, 0)).center();
    // With true the popup is the one for the header, and the point does not matter: the column
    // items show. Without it the point lies on a row and the items for facts show instead.
    bediening->PupFeitPopup({}, true);
    EXPECT_TRUE(feiten.FeitKolomBron->isVisible());
    EXPECT_FALSE(feiten.FeitWijzigen->isEnabled()); // Bert has no facts
    bediening->PupFeitPopup(rij);
    EXPECT_FALSE(feiten.FeitKolomBron->isVisible());
    EXPECT_EQ(feiten.FeitWijzigen->text(), "Feit wijzigen");
    alleenLezenModus = true;
    bediening->PupFeitPopup(rij);
    // In read-only mode the same item remains usable for looking, under another caption, while
    // deleting is disabled.
    EXPECT_EQ(feiten.FeitWijzigen->text(), "Bekijken");
    EXPECT_FALSE(feiten.FeitVerwijderen->isEnabled());
}

TEST_F(PersoonGrids, VerwantenEnLijnenTekstenEnDubbelklik) {
    ClsHtmlGrid *verwanten = grid("GrdVerwanten");
    EXPECT_EQ(verwanten->cel(0, 0), "<FONT>Primaire KinCode</FONT>");
    EXPECT_EQ(verwanten->cel(1, 1), QString()); // no relatives yet: the header only

    // Carla will be in the collection and 999 will not, so the two rows cover a known and an
    // unknown relative.
    std::vector<quint32> rijen{carla, 999};
    ClsVerwantenverzameling verzameling;
    // A copy, so that the kinship code set here does not end up on the person in the open tree.
    ClsPersoon kind = *venster.stamboom()->personenlijst.zoekOpId(carla);
    kind.kincode.A = 1;
    kind.kincode.B = 2;
    voegVerwantToe(verzameling, kind);
    const ClsAfstammingsLijst links(carla, 2); // Carla up to her father
    const ClsAfstammingsLijst rechts(eva, 1);
    // The list, the collection and both lines are passed by address, so they have to stay in scope
    // while the cells are read below.
    bediening->zetVerwanten(&rijen, &verzameling, &links, &rechts);
    // Two columns and three rows: the header and one row for each id. A cell is asked for by
    // column first and then by row.
    verwanten->zetAfmetingen(2, 3);
    EXPECT_TRUE(verwanten->cel(1, 1).contains("Carla")) << verwanten->cel(1, 1).toStdString();
    EXPECT_TRUE(verwanten->cel(0, 1).contains("idx:"));
    // An id not collected shows the empty relative.
    EXPECT_FALSE(verwanten->cel(1, 2).contains("Bakker"));
    EXPECT_TRUE(verwanten->cel(1, 2).endsWith("</FONT>"));

    ClsHtmlGrid *lijn = grid("GrdVerwantenLeft");
    lijn->zetAfmetingen(2, 3);
    EXPECT_EQ(lijn->cel(0, 0), "<FONT>Kwartier</FONT>");
    // The line starts with the ancestor: row 1 is Bert, in bold, and row 2 is Carla, from whom the
    // line was counted.
    EXPECT_TRUE(lijn->cel(1, 1).startsWith("<b>"));
    EXPECT_TRUE(lijn->cel(1, 1).contains("Bert"));
    EXPECT_TRUE(lijn->cel(1, 1).endsWith("</b></FONT>"));
    EXPECT_TRUE(lijn->cel(0, 2).contains("idx:13"));
    EXPECT_TRUE(lijn->cel(1, 2).contains("Carla"));
    // Markup in a name is shown as text.
    ClsHtmlGrid *rechtsGrid = grid("GrdVerwantenRight");
    rechtsGrid->zetAfmetingen(2, 2);
    // Eva's surname contains tags of its own. They must arrive encoded, or the grid would draw
    // them as bold type.
    EXPECT_TRUE(rechtsGrid->cel(1, 1).contains("&lt;b&gt;Vet")) << rechtsGrid->cel(1, 1).toStdString();

    lijn->maakRijHuidig(1);
    // The double-click is sent by hand, with the row made current first. Row 1 of this grid is
    // Bert and row 1 of the relatives grid is Carla, so the two clicks must lead to different
    // persons.
    emit lijn->doubleClicked(lijn->model()->index(1, 1));
    EXPECT_EQ(huidigPersoonModel->persoonId, bert);
    verwanten->maakRijHuidig(1);
    emit verwanten->doubleClicked(verwanten->model()->index(1, 1));
    EXPECT_EQ(huidigPersoonModel->persoonId, carla);
}

TEST_F(PersoonGrids, LevensloopZonderVoorloopspatieEnGecodeerd) {
    auto e = std::make_unique<ClsLevensloop>();
    e->persoonId = carla;
    e->leeftijd = "30";
    e->tekst2 = "dochter";
    e->tekst3 = "<b>geboren";
    e->pictogram = 1;
    // The model takes over ownership; e is empty after this line.
    huidigPersoonModel->levensloop.push_back(std::move(e));
    ClsHtmlGrid *g = grid("GrdLevensloop");
    g->zetAfmetingen(2, 2);
    EXPECT_EQ(g->cel(0, 0), "<FONT>Leeftijd</FONT>");
    // The age follows the tag directly, without a space in front.
    EXPECT_TRUE(g->cel(0, 1).startsWith("</FONT>30 "));
    const QString cel = g->cel(1, 1);
    EXPECT_TRUE(cel.startsWith("<IMG src=\"idx:1\">"));
    // The two texts are joined by a single space, and the tag in the second one is encoded.
    EXPECT_TRUE(cel.contains("\">dochter &lt;b&gt;geboren")) << cel.toStdString();
    g->maakRijHuidig(1);
    emit g->doubleClicked(g->model()->index(1, 1));
    EXPECT_EQ(huidigPersoonModel->persoonId, carla);
}

TEST_F(PersoonGrids, KolomNulBewarenEnSamenDeBreedte) {
    namespace ms = nsProgrammaSettings::MainScreen;
    venster.show();
    // Pairs each two-column grid with the address of its setting, so that the value is read after
    // the resize and not when the table is built.
    const struct {
        const char *grid;
        qint32 *instelling;
    } gevallen[] = {{"GrdVerwanten", &ms::RelationshipWidth},
                    {"GrdVerwantenLeft", &ms::RelationshipLeftColumnWidth},
                    {"GrdVerwantenRight", &ms::RelationshipRightColumnWidth},
                    {"GrdLevensloop", &ms::ChronologyColumnWidth}};
    for (const auto &g : gevallen) {
        ClsHtmlGrid *rooster = grid(g.grid);
        rooster->setColumnWidth(0, 37);
        EXPECT_EQ(*g.instelling, 37) << g.grid;
        // Column 1 takes what column 0 leaves: in a viewport of width W it becomes W - 37, so the
        // columns fill the grid exactly.
        EXPECT_EQ(rooster->columnWidth(0) + rooster->columnWidth(1), rooster->viewport()->width()) << g.grid;
    }
    // The facts grid's widths are kept by the facts tab.
    ClsFeitenTabBediening feiten(&venster, grid("GrdFeit"));
    grid("GrdFeit")->setColumnWidth(2, 61);
    EXPECT_EQ(ms::FactColumn2Width, 61);
}

// The life-course grid's header is shown whole at the stored default width, which stays stored as
// it was; a width the user sets is stored.
TEST_F(PersoonGrids, LevensloopkopPastZonderDeBewaardeBreedteTeWijzigen) {
    namespace ms = nsProgrammaSettings::MainScreen;
    ms::ChronologyColumnWidth = 45;
    venster.show();
    ClsHtmlGrid *g = grid("GrdLevensloop");
    // The layout runs before the relatives are known; the header row comes later.
    g->zetAfmetingen(2, 0);
    // The layout is applied while there are no rows, so the header text cannot play a part yet.
    // Adding the rows afterwards must still widen the column.
    weergaveVenster->werkIndelingBij();
    g->zetAfmetingen(2, 2);
    EXPECT_GE(g->columnWidth(0), g->fontMetrics().horizontalAdvance(QStringLiteral("Leeftijd")) + 4);
    EXPECT_EQ(g->columnWidth(0) + g->columnWidth(1), g->viewport()->width());
    // Widening for the caption changes only the screen. Storing it would replace the user's 45 by
    // a width that depends on the font.
    EXPECT_EQ(ms::ChronologyColumnWidth, 45);
    g->setColumnWidth(0, 120);
    EXPECT_EQ(ms::ChronologyColumnWidth, 120);
    weergaveVenster->werkIndelingBij();
    // The stored 120 is wide enough for the caption, so a new layout uses it unchanged.
    EXPECT_EQ(g->columnWidth(0), 120);
    // The setting is global and the fixture does not restore it, so the test does so itself.
    ms::ChronologyColumnWidth = 45;
}

TEST_F(PersoonGrids, AnkersOpenenMateriaalEnPersoonsnummer) {
    nsFundamentInstallatie::installeer();
    QStringList geopend;
    nsShell::Diensten d;
    // Records the path instead of starting a program, and returns true to report success. It
    // refers to the local list, so the services are replaced again before the test ends.
    d.open = [&geopend](const QUrl &doel) {
        geopend << doel.toLocalFile();
        return true;
    };
    nsShell::zetDiensten(d);
    nsEigenschappen::materiaalmap = map.pad("media");
    QDir().mkpath(map.pad("media"));
    QFile foto(map.pad("media/x.jpg"));
    // The file has to exist: canonicalFilePath gives an empty string for a missing file, and two
    // empty strings would compare equal.
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.close();
    // The placeholder stands for the media folder in capitals or small letters, followed by a
    // backslash or a slash; both anchors lead to media/x.jpg.
    bediening->rasterAnkerKlik("$MATERIAAL\\x.jpg");
    bediening->rasterAnkerKlik("$materiaal/x.jpg");
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_EQ(QFileInfo(geopend[0]).canonicalFilePath(), QFileInfo(foto).canonicalFilePath());
    EXPECT_EQ(QFileInfo(geopend[1]).canonicalFilePath(), QFileInfo(foto).canonicalFilePath());

    // A program asks first; Nee opens nothing.
    QFile programma(map.pad("media/x.sh"));
    ASSERT_TRUE(programma.open(QIODevice::WriteOnly));
    programma.write("#!/bin/sh\n");
    programma.close();
    // The execute permission is added to the script line, so that the file is runnable where
    // permissions decide that.
    programma.setPermissions(programma.permissions() | QFileDevice::ExeOwner);
    dialoog.voegAntwoordToe(7);
    bediening->rasterAnkerKlik("$MATERIAAL/x.sh");
    // One question in total, so both pictures were opened without asking.
    EXPECT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(geopend.size(), 2);

    // A number is a person: its matches page.
    quint32 getoond = 0;
    nsGenealogieHaken::toonMatchesInBrowser = [&getoond](quint32 id) { getoond = id; };
    // An anchor of digits alone is taken as a person's id and goes to the hook, not to the service
    // that opens files.
    bediening->rasterAnkerKlik(QString::number(anna));
    EXPECT_EQ(getoond, anna);
    EXPECT_EQ(geopend.size(), 2);
    // The hook and the services hold references to local variables, so they are cleared before
    // those go out of scope.
    nsGenealogieHaken::toonMatchesInBrowser = nullptr;
    nsShell::zetDiensten({});
    nsFundamentHaken::zetInstellingen({});
    nsEigenschappen::materiaalmap.clear();
}

TEST_F(PersoonGrids, GroepsledenTekstEnPijltjesGaanNaarHetLid) {
    huidigPersoonModel->groepsleden = {carla, anna};
    ClsHtmlGrid *leden = grid("GrdGroepPersonen");
    // This grid has no caption row: row 0 is the first member, Carla, and row 1 is Anna.
    leden->zetAfmetingen(1, 2);
    EXPECT_TRUE(leden->cel(0, 0).contains("Carla"));
    EXPECT_TRUE(leden->cel(0, 1).endsWith("</FONT>"));
    // Sends only the release of the key. The current row therefore does not move, and the grid's
    // reaction to the release is tested by itself.
    const auto toets = [leden](Qt::Key k) {
        QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(leden, &los);
    };
    leden->maakRijHuidig(1);
    toets(Qt::Key_Left);
    // Left is not a key that changes rows, so Bert stays although Anna's row is current.
    EXPECT_EQ(huidigPersoonModel->persoonId, bert);
    sm::AutomaticTab = true;
    toets(Qt::Key_Down);
    EXPECT_EQ(huidigPersoonModel->persoonId, anna);
    EXPECT_TRUE(sm::AutomaticTab); // switched off only meanwhile

    // Starts at a value that is not expected, so that 0 proves the callback was called.
    quint32 gekozen = 99;
    bediening->groepGekozen = [&gekozen](quint32 id) { gekozen = id; };
    emit grid("GrdGroep")->celGekozen(0, 0);
    EXPECT_EQ(gekozen, 0u); // Anna is in no group
}

TEST_F(PersoonGrids, PersoonsankerToontHetOnlineResultaatAlleenMetMatches) {
    TFrmHint hint;
    // FrmHint is a global pointer. It is aimed at the local window for this test and must be
    // restored before that window is destroyed.
    TFrmHint *vorige = FrmHint;
    FrmHint = &hint;
    sm::ShowHint = true;
    nsGenealogieHaken::onlineZoekresultaatTekst = [](quint32 id) { return QStringLiteral("Matches van %1").arg(id); };
    ClsHtmlGrid *g = grid("GrdGezin");
    bediening->rasterAnkerIn(g, QString::number(anna), QPoint(100, 100));
    EXPECT_FALSE(hint.isVisible()); // Anna has no online result

    // Changed straight in the list: the number of matches in the record decides whether the hint
    // appears, since the text hook would give a text for anyone.
    venster.stamboom()->personenlijst.zoekOpId(anna)->record.aantalMatches = 2;
    bediening->rasterAnkerIn(g, QString::number(anna), QPoint(100, 100));
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.Memo->toPlainText(), QStringLiteral("Matches van %1").arg(anna));
    bediening->rasterAnkerUit(g);
    EXPECT_FALSE(hint.isVisible());

    nsGenealogieHaken::onlineZoekresultaatTekst = nullptr;
    FrmHint = vorige;
}

TEST_F(PersoonGrids, OpgeslagenResultatenInHintEnMatchcelVanDePersonenlijst) {
    ClsDatabase &db = *venster.stamboom();
    // The real hooks are installed here instead of substitutes, so the hint and the address come
    // from the stored match data.
    nsGenealogieStart::installeer();
    nsOnlineStart::installeer();
    nsOnlineStatus::matchtoestand = 0;
    QStringList geopend;
    nsShell::zetDiensten({[&](const QUrl &u) {
                              geopend << u.toString();
                              return true;
                          },
                          {}, {}, {}});
    // Anna's stored result: two record matches, a new birth date and an added father.
    ClsMyHeritageMatchRecord match;
    match.persoonId = anna;
    match.provider = 1;
    match.zetRequestId(QStringLiteral("R77"));
    // The prefix is kept as a text record and the match holds only its key. The full address is
    // put together on opening, from the prefix and the request id R77.
    match.urlPrefix = db.myHeritageUrlPrefixen.bewaarTekstrecord(0, QStringLiteral("https://mh.example/m/"), false);
    match.recordMatches.inAfwachting = 2;
    db.voegMyHeritageMatchToe(match, false);
    // The pairs are the field and whether it is new or an addition: 3 with 0 becomes
    // "Geboortedatum" under "Nieuw", and 1 with 1 becomes "Vader" under "Aanvulling".
    for (const auto &[veld, nieuw] : {std::pair{3, 0}, std::pair{1, 1}}) {
        ClsMyHeritageValueAddRecord v;
        v.persoonId = anna;
        v.provider = 1;
        v.matchsoort = 1;
        v.veldsoort = veld;
        v.nieuwOfAanvulling = nieuw;
        db.voegMyHeritageValueAddToe(v, false);
    }
    // Two copies, because writing takes the old and the new state of the person; only the second
    // is changed.
    ClsPersoon oud = db.geefPersoon(anna), nieuw = oud;
    nieuw.record.zetVlag(ePersoonVlag::MatchGezocht, true);
    nieuw.record.aantalMatches = 2;
    ASSERT_TRUE(db.schrijfPersoon(oud, nieuw, false));

    // The hint over the partner anchor of Bert's family grid.
    TFrmHint hint;
    TFrmHint *vorige = FrmHint;
    FrmHint = &hint;
    sm::ShowHint = true;
    bediening->rasterAnkerIn(grid("GrdGezin"), QString::number(anna), QPoint(100, 100));
    ASSERT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.Memo->toPlainText(),
              QStringLiteral("Nieuw: \nGeboortedatum (Record Match) \n\nAanvulling: \nVader (Record Match) "));
    bediening->rasterAnkerUit(grid("GrdGezin"));
    FrmHint = vorige;

    // A click on the count in Anna's Match cell of the persons list opens her matches page.
    namespace PL = nsProgrammaSettings::PersonsList;
    // The standard columns are set first, so that the match column, number 18, is among those
    // shown.
    nsProgrammaSettings::zetStandaardKolommen();
    TCmpPersonenlijst *lijst = venster.lijst;
    ASSERT_NE(lijst, nullptr);
    venster.resize(1400, 900);
    venster.show();
    lijst->neemIndelingOver();
    lijst->vernieuwLijst(db.geefPersoon(anna), true);
    // Looks up the place of column 18 in the current order. If it is absent the result equals the
    // size of the list, which the next line rejects.
    const int kolom = int(std::find(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), 18) - PL::ColumnOrder.begin());
    ASSERT_LT(kolom, int(PL::ColumnOrder.size()));
    // The list counts its rows one higher than the grid's model does, so list row 1 is model row
    // 0.
    const QModelIndex index = lijst->Grid->model()->index(lijst->huidigeRij() - 1, kolom);
    lijst->Grid->scrollTo(index);
    // Scrolling may still leave layout work waiting; the cell's position is asked for only after
    // that is done.
    QCoreApplication::processEvents();
    const QRect cel = lijst->Grid->visualRect(index);
    QPoint opAnker;
    // Walks along the middle of the cell pixel by pixel until the anchor under the point is Anna's
    // id. The click goes one pixel further, off the edge of the text, and a point that stays null
    // means no anchor was found.
    for (int x = cel.left(); x <= cel.right() && opAnker.isNull(); ++x)
        if (lijst->Grid->ankerOp(QPoint(x, cel.center().y())) == QString::number(anna))
            opAnker = QPoint(x + 1, cel.center().y());
    ASSERT_FALSE(opAnker.isNull()) << lijst->Grid->cel(kolom, lijst->huidigeRij() - 1).toStdString();
    const QPointF globaal = lijst->Grid->viewport()->mapToGlobal(QPointF(opAnker));
    // A click needs both a press and a release. They go to the viewport, which receives the mouse
    // events of a scrolling view, and at the release no button is held any more.
    QMouseEvent in(QEvent::MouseButtonPress, QPointF(opAnker), globaal, Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(opAnker), globaal, Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(lijst->Grid->viewport(), &in);
    QApplication::sendEvent(lijst->Grid->viewport(), &uit);
    ASSERT_EQ(geopend, QStringList{maakMatchesUrl(db, match)});
    EXPECT_TRUE(geopend[0].startsWith("https://mh.example/m/R77&lang=NL&match_type=all")) << geopend[0].toStdString();
    // The person whose page was opened is also remembered in the database, once.
    EXPECT_EQ(db.geopendeMatchpaginas, std::deque<quint32>{anna});

    nsShell::zetDiensten({});
    nsOnlineStatus::matchtoestand = nsOnlineStatus::matchingUit;
    // Taken down in the reverse order of installing.
    nsOnlineStart::verwijder();
    nsGenealogieStart::verwijder();
}
