// The facts tab in the person display on a real tree: adding a fact through the Person menu with
// the fact dialog answered by a timer, deleting it, the caption and icon, the column toggles kept
// for the next window, and the tab filled only while it is the current page.
#include "PersoonvensterOpBoom.h"

#include "mainwindow/ClsPersoonvensterFeiten.h"

#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/TCmpThumbnailList.h"
#include "settings/nsEigenschappen.h"
#include "windows/ui/ClsFeitenTabBediening.h"
#include "windows/ui/TDlgFeit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {
namespace MS = nsProgrammaSettings::MainScreen;

class PersoonvensterFeiten : public PersoonvensterOpBoom {
protected:
    ~PersoonvensterFeiten() override {
        nsInstellingen::PreferencesScreenMain::ShowThumbnail = false;
        nsEigenschappen::materiaalmap.clear();
    }
    ClsHtmlGrid *grid() { return object<ClsHtmlGrid>("GrdFeit"); }
    QString titel() { return venster.PageMain->tabText(4); }
    std::vector<ClsFeitRecord> feitenVanBert() {
        std::vector<ClsFeitRecord> uit;
        venster.stamboom()->leesFeiten(bert, 1, uit);
        return uit;
    }
    // A picture file in the media folder linked to Bert for the event and its owner.
    void koppelFoto(const QString &naam, qint32 gebeurtenis, quint32 eigenaar) {
        ClsDatabase *db = venster.stamboom();
        QImage(8, 8, QImage::Format_RGB32).save(map.pad(naam), naam.endsWith(u".png") ? "PNG" : "JPG");
        const quint32 tekst = db->materiaalteksten.schrijfTekstrecord(naam, true);
        ClsMateriaalRecord foto(tekst);
        foto.pad = tekst;
        foto.soort = 0;
        ClsMateriaalJoinRecord join(bert, 1, tekst, 5);
        join.gebeurteniscode = gebeurtenis;
        join.gebeurtenisId = qint32(eigenaar);
        ASSERT_TRUE(db->voegMateriaalToe(bert, 1, foto, join, false));
    }
    TCmpThumbnailList *strip() { return object<TCmpThumbnailList>("ThumbnailListFeit"); }
};

TEST_F(PersoonvensterFeiten, EenFeitViaHetMenuStaatInHetGridEnDeTitel) {
    open();
    EXPECT_EQ(titel(), QStringLiteral("Feiten "));
    EXPECT_EQ(object<QWidget>("TabFeit")->property("ImageIndex").toInt(), -1);
    antwoordBeroep(QStringLiteral("Smid"));
    object("MenuPersoonFeitToevoegen")->trigger();
    ASSERT_EQ(feitenVanBert().size(), 1u);
    EXPECT_EQ(titel(), QStringLiteral("Feiten 1"));
    EXPECT_EQ(object<QWidget>("TabFeit")->property("ImageIndex").toInt(), 4);
    ASSERT_GE(grid()->aantalRijen(), 2);
    EXPECT_TRUE(grid()->cel(3, 1).contains(QStringLiteral("Smid"))) << grid()->cel(3, 1).toStdString();
    EXPECT_EQ(grid()->currentIndex().row(), 1) << "the new fact's row is selected";
    // Wijzigen and Verwijderen follow the facts page and the facts.
    EXPECT_TRUE(object("MenuPersoonFeitWijzigen")->isEnabled());
    EXPECT_TRUE(object("MenuPersoonFeitVerwijderen")->isEnabled());
}

TEST_F(PersoonvensterFeiten, VerwijderenNaJaHaaltHetFeitWeg) {
    open();
    antwoordBeroep(QStringLiteral("Bakker"));
    object("ActPersoonFeitNieuw")->trigger();
    ASSERT_EQ(feitenVanBert().size(), 1u);
    grid()->maakRijHuidig(1);
    dialoog.voegAntwoordToe(6);
    object("MenuPersoonFeitVerwijderen")->trigger();
    EXPECT_TRUE(feitenVanBert().empty());
    EXPECT_EQ(titel(), QStringLiteral("Feiten "));
    EXPECT_FALSE(object("ActPersoonFeitVerwijder")->isEnabled()) << "no facts left";
    ASSERT_FALSE(teksten().isEmpty());
    EXPECT_TRUE(teksten().last().startsWith(QStringLiteral("Feit verwijderen?"))) << teksten().last().toStdString();
}

TEST_F(PersoonvensterFeiten, KolomschakelaarsBlijvenVoorHetVolgendeVenster) {
    open();
    object("FeitKolomBron")->trigger();
    EXPECT_EQ(MS::FactColumn2Width, 0);
    EXPECT_EQ(grid()->columnWidth(2), 0);
    object("FeitKolomNotitie")->trigger();
    object("FeitKolomNotitie")->trigger();
    EXPECT_EQ(MS::FactColumn4Width, 200);
    // A window made later starts with the stored widths and ticks.
    TFrmPersoon tweede;
    ClsPersoonvenster weergave(tweede);
    auto *bron = tweede.findChild<QAction *>(QStringLiteral("FeitKolomBron"));
    ASSERT_NE(bron, nullptr);
    EXPECT_FALSE(bron->isChecked());
    EXPECT_EQ(tweede.findChild<ClsHtmlGrid *>(QStringLiteral("GrdFeit"))->columnWidth(2), 0);
    EXPECT_EQ(tweede.findChild<ClsHtmlGrid *>(QStringLiteral("GrdFeit"))->columnWidth(1), 85);
}

TEST_F(PersoonvensterFeiten, DeIndelingOnthoudtEenVersleepteKolom) {
    open();
    grid()->zetKolombreedte(0, 123);
    persoonweergave->werkIndelingBij();
    EXPECT_EQ(MS::FactColumn0Width, 123);
    EXPECT_EQ(MS::FactColumn1Width, 85);
}

TEST_F(PersoonvensterFeiten, EenAnderePaginaKrijgtAlleenTitelEnIcoon) {
    open();
    MS::TabCurrent = 0;
    venster.PageMain->setCurrentIndex(0);
    antwoordBeroep(QStringLiteral("Smid"));
    object("ActPersoonFeitNieuw")->trigger();
    EXPECT_EQ(titel(), QStringLiteral("Feiten 1"));
    EXPECT_FALSE(object("ActPersoonFeitWijzig")->isEnabled()) << "only on the facts page";
    // Choosing the page fills it at once.
    venster.PageMain->setCurrentIndex(4);
    venster.PageMainChange();
    EXPECT_EQ(MS::TabCurrent, 4);
    EXPECT_TRUE(object("ActPersoonFeitWijzig")->isEnabled());
}
TEST_F(PersoonvensterFeiten, DeStripToontDeFotosVanHetGekozenFeit) {
    nsInstellingen::PreferencesScreenMain::ShowThumbnail = true;
    nsEigenschappen::materiaalmap = map.pad(QString());
    open();
    antwoordBeroep(QStringLiteral("Smid"));
    object("ActPersoonFeitNieuw")->trigger();
    antwoordBeroep(QStringLiteral("Bakker"));
    object("ActPersoonFeitNieuw")->trigger();
    ASSERT_EQ(huidigPersoonModel->feiten.size(), 2u);
    const quint32 eerste = huidigPersoonModel->feiten[0].id;
    koppelFoto(QStringLiteral("feit.jpg"), 164, eerste);
    koppelFoto(QStringLiteral("persoon.jpg"), 81, bert);   // a person picture
    koppelFoto(QStringLiteral("ander.png"), 164, eerste);  // not a picture the strip loads
    koppelFoto(QStringLiteral("tweede.jpg"), 164, huidigPersoonModel->feiten[1].id);
    ClsFeitenTabBediening &tab = *persoonweergave->feitentab->bediening;
    grid()->maakRijHuidig(1);
    tab.FeitClick(1);
    ASSERT_EQ(strip()->aantal(), 1);
    EXPECT_EQ(venster.stamboom()->materiaalteksten.geefTekst(quint32(strip()->tag(0))), QStringLiteral("feit.jpg"));
    EXPECT_FALSE(strip()->isHidden());
    EXPECT_EQ(strip()->miniatuurgrootte(), strip()->height() - 10);
    grid()->maakRijHuidig(2);
    tab.FeitClick(2);
    ASSERT_EQ(strip()->aantal(), 1);
    EXPECT_EQ(venster.stamboom()->materiaalteksten.geefTekst(quint32(strip()->tag(0))), QStringLiteral("tweede.jpg"));
    // Without the thumbnail preference the strip stays hidden.
    nsInstellingen::PreferencesScreenMain::ShowThumbnail = false;
    tab.FeitClick(2);
    EXPECT_TRUE(strip()->isHidden());
    EXPECT_EQ(strip()->aantal(), 0);
}
} // namespace

// Each fact row is as tall as its own texts: a one-line occupation one line (its note viewer and a
// taller row beside it do not make it taller), a long note its lines; a source is not broken
// inside its word.
TEST_F(PersoonvensterFeiten, ElkeFeitrijZoHoogAlsZijnEigenTekst) {
    openBoom([&](ClsTestStamboom &boom) {
        boom.feit(bert, 1, [&](ClsFeitRecord &f) {
            f.beroep = ClsTestStamboom::tekst(boom.db.beroepen, "Smid");
            f.bron = ClsTestStamboom::tekst(boom.db.bronnen, "Bevolkingsregister");
        });
        boom.feit(bert, 1, [&](ClsFeitRecord &f) {
            f.beroep = ClsTestStamboom::tekst(boom.db.beroepen, "Timmerman");
            f.notitie = ClsTestStamboom::tekst(
                boom.db.notities, "Een notitie van vele woorden die in een kolom van tweehonderd punten "
                                  "over een aantal regels loopt, en nog wat meer woorden om zeker te zijn");
        });
    });
    venster.resize(1000, 724);
    venster.PageMain->setCurrentIndex(4);
    venster.ververs(false, 0, false);
    QApplication::processEvents();
    ClsHtmlGrid *g = grid();
    ASSERT_EQ(g->aantalRijen(), 3);
    int smid = 1, timmerman = 2;
    if (!g->cel(3, 1).contains("Smid"))
        std::swap(smid, timmerman);
    ASSERT_TRUE(g->cel(3, smid).contains("Smid")) << g->cel(3, smid).toStdString();
    const int regel = QFontMetrics(g->font()).height();
    EXPECT_LT(g->rijhoogte(smid), 2 * regel);
    EXPECT_EQ(g->rijhoogte(smid), g->sizeHintForRow(smid));
    EXPECT_EQ(g->regelsInCel(2, smid, g->cel(2, smid)), 1);
    EXPECT_GT(g->rijhoogte(timmerman), 2 * regel);
}
