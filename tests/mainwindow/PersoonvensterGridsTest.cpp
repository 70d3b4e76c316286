// The family grids of the person display on a real tree: their rows, going to a person by double
// click, the unlink captions, and selecting a child's relation.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "genealogy/nsHoofdvensterTeksten.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "support/GridPlaatjes.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {
class Familiegrids : public Hoofdvenster {
protected:
    Familiegrids() {
        auto *w = new ClsPersoonvenster(venster);
        venster.zetWeergave(w);
        venster.zetVeldModel(&echtModel);
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            bert = boom.persoon("Bert", "Bakker");
            anna = boom.persoon("Anna", "Jansen");
            carla = boom.persoon("Carla", "Bakker");
            boom.wijzig(bert, [](ClsPersoonRecord &r) { r.geslacht = 1; });
            boom.wijzig(carla, [](ClsPersoonRecord &r) { r.geslacht = 0; });
            boom.relatie(bert, anna);
            boom.ouderEnKind(bert, carla);
            boom.ouderEnKind(anna, carla);
            boom.db.kopregel().zetHuidigePersoon(bert);
            EXPECT_TRUE(boom.db.bewaar());
            EXPECT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad("Gezin.kwst");
            EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, false);
    }
    ClsHtmlGrid *grid(const char *naam) { return venster.findChild<ClsHtmlGrid *>(naam); }
    void dubbelklik(ClsHtmlGrid *g, int rij) {
        g->maakRijHuidig(rij);
        emit g->doubleClicked(g->model()->index(rij, 1));
    }
    ClsHuidigePersoonVeldModel echtModel;
    quint32 carla = 0;
};
} // namespace

TEST_F(Familiegrids, RijenDragenDePersoonEnDubbelklikGaatErheen) {
    ASSERT_NE(huidigPersoonModel, nullptr);
    ASSERT_EQ(huidigPersoonModel->persoonId, bert);
    EXPECT_EQ(grid("GrdPartner")->aantalRijen(), 1);
    EXPECT_EQ(quint32(grid("GrdPartner")->celGetal(2, 0)), anna);
    ASSERT_EQ(grid("GrdKind")->aantalRijen(), 1);
    EXPECT_EQ(quint32(grid("GrdKind")->celGetal(2, 0)), carla);
    EXPECT_TRUE(venster.findChild<QLabel *>("PanelPersonenKinderenKop")->text().contains("Kinderen (1)"));

    dubbelklik(grid("GrdKind"), 0);
    EXPECT_EQ(huidigPersoonModel->persoonId, carla);
    EXPECT_EQ(grid("GrdOuder")->aantalRijen(), 2);
    // The empty row of an empty list holds id 0: a double click there does nothing.
    ASSERT_EQ(grid("GrdKind")->aantalRijen(), 1);
    EXPECT_EQ(grid("GrdKind")->celGetal(2, 0), 0);
    dubbelklik(grid("GrdKind"), 0);
    EXPECT_EQ(huidigPersoonModel->persoonId, carla);
}

TEST_F(Familiegrids, OntkoppelTekstNaarRolEnGeslacht) {
    auto *kindItem = venster.findChild<QAction *>("KindVerwijderen"); // the children popup's item
    ASSERT_NE(kindItem, nullptr);
    venster.ververs(false, 1, true);
    auto *kinderen = grid("GrdKind");
    emit kinderen->celGekozen(1, 0);
    EXPECT_TRUE(kindItem->text().startsWith("Dochter ")) << kindItem->text().toStdString();
    EXPECT_TRUE(kindItem->text().endsWith(" ontkoppelen..."));
    // Selecting the child selected its relation: the partner row stays that of Anna.
    EXPECT_EQ(huidigPersoonModel->geselecteerdePartnerIndex, 0);

    using nsHoofdvensterTeksten::ontkoppelMenutekst;
    EXPECT_EQ(ontkoppelMenutekst(0, 2, "Jan"), "Jan ontkoppelen...");
    EXPECT_EQ(ontkoppelMenutekst(2, 2, "Jan"), "Jan ontkoppelen...");
    EXPECT_EQ(ontkoppelMenutekst(1, 2, "Jan"), "Partner Jan ontkoppelen...");
    EXPECT_EQ(ontkoppelMenutekst(0, 1, "Jan"), "Vader Jan ontkoppelen...");
    EXPECT_EQ(ontkoppelMenutekst(0, 0, "Els"), "Moeder Els ontkoppelen...");
    EXPECT_EQ(ontkoppelMenutekst(2, 1, "Jan"), "Zoon Jan ontkoppelen...");
}

TEST_F(Familiegrids, KinderloosNaarKinderenEnVinkje) {
    auto *kinderloos = venster.findChild<QAction *>("_CHILLESS");
    ASSERT_NE(kinderloos, nullptr);
    EXPECT_FALSE(kinderloos->isEnabled()); // Bert has a child
    venster.gaNaarPersoon(carla, 1, true);
    EXPECT_TRUE(kinderloos->isEnabled());
    EXPECT_FALSE(kinderloos->isChecked());
    kinderloos->trigger();
    EXPECT_TRUE(venster.stamboom()->personenlijst.zoekOpId(carla)->record.heeftVlag(ePersoonVlag::Kinderloos));
    EXPECT_TRUE(kinderloos->isChecked());
    EXPECT_TRUE(venster.findChild<QLabel *>("PanelPersonenKinderenKop")->text().contains("Kinderloos"));
    kinderloos->trigger();
    EXPECT_FALSE(venster.stamboom()->personenlijst.zoekOpId(carla)->record.heeftVlag(ePersoonVlag::Kinderloos));
    EXPECT_FALSE(kinderloos->isChecked());
}

namespace {
// A woman with a family of her own alone, as a GEDCOM import stores it: a relation with her as the
// one partner, married in 1497, and no link.
class EenzijdigeRelatie : public Hoofdvenster {
protected:
    EenzijdigeRelatie() {
        venster.zetWeergave(new ClsPersoonvenster(venster));
        venster.zetVeldModel(&echtModel);
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            vrouw = boom.persoon("Maria", "Visser");
            ClsRelatieRecord r(boom.db.nieuwRelatieId());
            r.persoon2 = vrouw;
            r.relatieDatum = ClsDatum::vanDagMaandJaar(1, 6, 1497);
            relatie = r.relatieId;
            EXPECT_TRUE(boom.db.schrijfRelatie(r, false));
            boom.db.kopregel().zetHuidigePersoon(vrouw);
            EXPECT_TRUE(boom.db.bewaar());
            EXPECT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad("Alleen.kwst");
            EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, false);
    }
    ClsHuidigePersoonVeldModel echtModel;
    quint32 vrouw = 0, relatie = 0;
};
} // namespace

TEST_F(EenzijdigeRelatie, StaatInHetPartnergridMetHaarGebeurtenissen) {
    ASSERT_NE(huidigPersoonModel, nullptr);
    ASSERT_EQ(huidigPersoonModel->persoonId, vrouw);
    auto *partners = venster.findChild<ClsHtmlGrid *>("GrdPartner");
    ASSERT_EQ(partners->aantalRijen(), 1);
    EXPECT_EQ(partners->celGetal(2, 0), 0);
    EXPECT_TRUE(partners->cel(1, 0).contains("Onbekend")) << partners->cel(1, 0).toStdString();
    EXPECT_EQ(huidigPersoonModel->geselecteerdeRelatieId, relatie);
    // The relation tab shows the marriage; a double click on the row goes nowhere.
    EXPECT_TRUE(venster.PageMain->isTabVisible(2));
    EXPECT_TRUE(venster.findChild<QLineEdit *>("_RELASTAR")->text().contains("1497"))
        << venster.findChild<QLineEdit *>("_RELASTAR")->text().toStdString();
    partners->maakRijHuidig(0);
    emit partners->doubleClicked(partners->model()->index(0, 1));
    EXPECT_EQ(huidigPersoonModel->persoonId, vrouw);
}

namespace {
// A father with six children that carry every mark a person row shows between them: the four
// certainties of the link, the three sexes, the research, privacy and permission flags.
class Kenmerkrijen : public Hoofdvenster {
protected:
    Kenmerkrijen() {
        venster.zetWeergave(new ClsPersoonvenster(venster));
        venster.zetVeldModel(&echtModel);
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            vader = boom.persoon("Bert", "Bakker");
            const struct {
                qint32 zekerheid;
                quint8 geslacht;
                int vlag; // -1: none
            } kinderen[] = {{0, 0, int(ePersoonVlag::UitzoekenGeboorte)}, {1, 1, int(ePersoonVlag::Prive)},
                            {2, 2, int(ePersoonVlag::Toestemming)},       {3, 1, -1},
                            {0, 0, int(ePersoonVlag::Prive)},            {1, 2, -1}};
            for (const auto &k : kinderen) {
                const quint32 kind = boom.persoon("Kind", "Bakker");
                boom.wijzig(kind, [&](ClsPersoonRecord &r) {
                    r.geslacht = k.geslacht;
                    if (k.vlag >= 0)
                        r.vlaggen |= 1U << k.vlag;
                });
                ClsKoppelingRecord koppeling;
                koppeling.persoon = vader;
                koppeling.anderePersoon = kind;
                koppeling.KoppelingRol = 3;
                koppeling.zekerheid = k.zekerheid;
                boom.koppeling(koppeling);
            }
            boom.db.kopregel().zetHuidigePersoon(vader);
            EXPECT_TRUE(boom.db.bewaar());
            EXPECT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad("Kenmerken.kwst");
            EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, false);
    }
    ClsHuidigePersoonVeldModel echtModel;
    quint32 vader = 0;
};
} // namespace

// Every mark of a person row paints a picture, in every person grid of the window.
TEST_F(Kenmerkrijen, ElkKenmerkVanEenPersoonsrijTekentEenPlaatje) {
    ASSERT_NE(huidigPersoonModel, nullptr);
    ASSERT_EQ(huidigPersoonModel->persoonId, vader);
    ClsHtmlGrid *kinderen = venster.findChild<ClsHtmlGrid *>("GrdKind");
    ASSERT_EQ(kinderen->aantalRijen(), 6);
    std::set<int> getoond;
    for (int rij = 0; rij < kinderen->aantalRijen(); ++rij) {
        const QString cel = kinderen->cel(1, rij);
        EXPECT_EQ(nsGridPlaatjes::blanco(*kinderen, cel), std::set<int>()) << cel.toStdString();
        for (const int n : nsGridPlaatjes::genoemd(cel))
            getoond.insert(n);
    }
    // The certainties 0-3, woman, man, undetermined, research, privacy and permission.
    EXPECT_EQ(getoond, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 10, 15, 17}));
    // The other grids of person cells take the same list, up to the group's out-of-date mark.
    for (ClsHtmlGrid *grid : venster.findChildren<ClsHtmlGrid *>())
        if (grid->objectName().startsWith(u"Grd"))
            for (const int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 17, 18})
                EXPECT_TRUE(nsGridPlaatjes::tekent(*grid, n)) << grid->objectName().toStdString() << " " << n;
}
