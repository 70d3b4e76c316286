// The family and witness items of the person window on a real tree: linking a child through the
// header popup with a scripted relation dialog, unlinking a partner through the grid popup, moving
// a child, and the popup states applied to the items.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "genealogy/IRelatieDialoog.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <deque>

namespace {
// Answers each showing from the queue with the person given, and records the requests.
class GescripteRelatiedialoog : public IRelatieDialoog {
public:
    GescripteRelatiedialoog() { installeer(this); }
    ~GescripteRelatiedialoog() override { installeer(nullptr); }
    void zetHelpContext(qint32) override {}
    void stelIn(const ClsPersoonNieuw &verzoek) override { verzoeken.push_back(verzoek); }
    qint32 toonModaal() override {
        if (antwoorden.empty())
            return nsRelatieDialoog::Annuleer;
        const qint32 a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    bool leesInvoer(ClsPersoonNieuw &uit) override {
        uit = verzoeken.back();
        uit.persoon = actieveDatabase.load()->geefPersoon(persoon);
        return true;
    }
    std::deque<qint32> antwoorden;
    quint32 persoon = 0;
    std::vector<ClsPersoonNieuw> verzoeken;
};

class Koppelmenus : public Hoofdvenster {
protected:
    Koppelmenus() {
        venster.zetWeergave(new ClsPersoonvenster(venster));
        venster.zetVeldModel(&echtModel);
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            bert = boom.persoon("Bert", "Bakker");
            anna = boom.persoon("Anna", "Jansen");
            eva = boom.persoon("Eva", "Visser");
            carla = boom.persoon("Carla", "Bakker");
            dirk = boom.persoon("Dirk", "Bakker");
            boom.wijzig(bert, [](ClsPersoonRecord &r) { r.geslacht = 1; });
            for (quint32 vrouw : {anna, eva, carla})
                boom.wijzig(vrouw, [](ClsPersoonRecord &r) { r.geslacht = 0; });
            boom.relatie(bert, anna);
            boom.relatie(bert, eva);
            boom.ouderEnKind(bert, carla);
            boom.ouderEnKind(anna, carla);
            pad = bewaarAls(boom, bert, "Gezin.kwst");
        }
        venster.openStamboom(pad, false);
    }
    ~Koppelmenus() override { alleenLezenModus = false; }
    ClsHtmlGrid *grid(const char *naam) { return venster.findChild<ClsHtmlGrid *>(naam); }
    // As the user selects a row: the grid's row handler runs.
    void kiesRij(const char *naam, int rij) {
        grid(naam)->maakRijHuidig(rij);
        emit grid(naam)->celGekozen(1, rij);
    }
    QAction *item(const char *naam) { return venster.findChild<QAction *>(naam); }
    QMenu *menu(const char *naam) { return venster.findChild<QMenu *>(naam); }
    std::vector<quint32> rijen(const char *naam) {
        std::vector<quint32> ids;
        for (int r = 0; r < grid(naam)->aantalRijen(); ++r)
            ids.push_back(quint32(grid(naam)->celGetal(2, r)));
        return ids;
    }
    qint32 rijVan(const char *naam, quint32 id) {
        const auto ids = rijen(naam);
        const auto it = std::find(ids.begin(), ids.end(), id);
        return it == ids.end() ? -1 : qint32(it - ids.begin());
    }

    ClsHuidigePersoonVeldModel echtModel;
    GescripteRelatiedialoog relatiedialoog;
    quint32 eva = 0, carla = 0, dirk = 0;
};
} // namespace

TEST_F(Koppelmenus, EenKindViaDeKoppopupStaatInHetKinderengrid) {
    ASSERT_EQ(huidigPersoonModel->persoonId, bert);
    kiesRij("GrdPartner", rijVan("GrdPartner", anna)); // the family with Anna
    QMenu *kop = menu("PupKindKop");
    ASSERT_NE(kop, nullptr);
    EXPECT_TRUE(kop->actions().contains(item("KindNieuw")));
    relatiedialoog.antwoorden = {nsRelatieDialoog::OK};
    relatiedialoog.persoon = dirk;
    item("Zoontoevoegen1")->trigger();
    ASSERT_EQ(relatiedialoog.verzoeken.size(), 1u);
    EXPECT_EQ(relatiedialoog.verzoeken[0].rol, 3);
    EXPECT_EQ(relatiedialoog.verzoeken[0].persoon.record.geslacht, 1);
    EXPECT_EQ(huidigPersoonModel->persoonId, bert);
    EXPECT_EQ(rijen("GrdKind").size(), 2u);
    EXPECT_GE(rijVan("GrdKind", dirk), 0);
    // The field item in the same popup is not taken for a command, nor the command for a flag.
    EXPECT_FALSE(venster.stamboom()->geefPersoon(bert).record.heeftVlag(ePersoonVlag::Kinderloos));
}

TEST_F(Koppelmenus, EenPartnerOntkoppelenViaDeGridpopup) {
    ASSERT_EQ(rijen("GrdPartner").size(), 2u);
    kiesRij("GrdPartner", rijVan("GrdPartner", eva));
    ASSERT_EQ(huidigPersoonModel->partners[size_t(huidigPersoonModel->geselecteerdePartnerIndex)].persoon.recordId(),
              eva);
    QMenu *popup = menu("PupPartner");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->actions().contains(item("RelatieVerwijderen")));
    emit popup->aboutToShow();
    EXPECT_TRUE(item("RelatieVerwijderen")->isVisible());
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    item("RelatieVerwijderen")->trigger();
    ASSERT_FALSE(dialoog.getoond().isEmpty());
    EXPECT_TRUE(dialoog.getoond().last().tekst.startsWith("Koppeling opheffen met partner"));
    EXPECT_EQ(rijen("GrdPartner"), std::vector<quint32>{anna});
    // The main menu's item unlinks the selected partner as well; Nee keeps her.
    kiesRij("GrdPartner", 0);
    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    item("MenuGezinVerwijderenPartner")->trigger();
    EXPECT_TRUE(dialoog.getoond().last().tekst.startsWith("Koppeling opheffen met partner"));
    EXPECT_EQ(rijen("GrdPartner"), std::vector<quint32>{anna});
}

TEST_F(Koppelmenus, EenKindNaarBovenInDeEigenVolgorde) {
    relatiedialoog.antwoorden = {nsRelatieDialoog::OK};
    relatiedialoog.persoon = dirk;
    kiesRij("GrdPartner", rijVan("GrdPartner", anna));
    item("KindNieuw")->trigger();
    ASSERT_EQ(rijen("GrdKind").size(), 2u);
    // Automatic order: the moves are hidden; after "Handmatig sorteren" they show.
    emit menu("PupKind")->aboutToShow();
    EXPECT_FALSE(item("MitKindNaarboven")->isVisible());
    item("MitKindHandmatig")->trigger();
    emit menu("PupKind")->aboutToShow();
    EXPECT_TRUE(item("MitKindNaarboven")->isVisible());
    const std::vector<quint32> voor = rijen("GrdKind");
    grid("GrdKind")->maakRijHuidig(1);
    item("MitKindNaarboven")->trigger();
    EXPECT_EQ(rijen("GrdKind"), (std::vector<quint32>{voor[1], voor[0]}));
    EXPECT_EQ(grid("GrdKind")->currentIndex().row(), 0);
}

TEST_F(Koppelmenus, PopupstatenPerLijstEnAlleenLezen) {
    // One child: the order items stay hidden, the unlink item shows.
    emit menu("PupKind")->aboutToShow();
    EXPECT_TRUE(item("KindVerwijderen")->isVisible());
    EXPECT_FALSE(item("MitKindAutomatisch")->isVisible());
    EXPECT_FALSE(item("MitKindBovenaan")->isVisible());
    // Two partners in automatic order: the automatic item is ticked, the moves hidden.
    emit menu("PupPartnerKop")->aboutToShow();
    EXPECT_TRUE(item("MitPartnerAutomatisch")->isVisible());
    EXPECT_TRUE(item("MitPartnerAutomatisch")->isChecked());
    EXPECT_FALSE(item("MitPartnerHandmatig")->isChecked());
    EXPECT_FALSE(item("_RELALESS")->isVisible());
    // Carla has no children: the header popup offers "Kinderloos" and hides the unlink items.
    venster.gaNaarPersoon(carla, 1, true);
    emit menu("PupKindKop")->aboutToShow();
    EXPECT_TRUE(item("_CHILLESS")->isVisible());
    EXPECT_FALSE(item("MenuGezinVerwijderenKind")->isVisible());
    // The parents popup ticks nothing it does not have, and read-only disables what it shows.
    alleenLezenModus = true;
    emit menu("pupOuder")->aboutToShow();
    EXPECT_TRUE(item("Ouderverwijderen1")->isVisible());
    EXPECT_FALSE(item("Ouderverwijderen1")->isEnabled());
}

TEST_F(Koppelmenus, GetuigenpopupKoppeltEenGeboortegetuige) {
    QMenu *popup = menu("PupGebGetuigen");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(grid("GrdGetuigen")->contextMenuPolicy(), Qt::CustomContextMenu);
    relatiedialoog.antwoorden = {nsRelatieDialoog::OK};
    relatiedialoog.persoon = dirk;
    item("GetuigeGNieuw")->trigger();
    ASSERT_EQ(huidigPersoonModel->geboortegetuigen.size(), 1u);
    EXPECT_EQ(huidigPersoonModel->geboortegetuigen[0].persoon.recordId(), dirk);
    emit popup->aboutToShow();
    EXPECT_TRUE(item("GetuigeGVerwijderen")->isVisible());
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    item("GetuigeGVerwijderen")->trigger();
    EXPECT_TRUE(huidigPersoonModel->geboortegetuigen.empty());
}
