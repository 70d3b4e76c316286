// Restarts of the program as a user makes them: each start a new main window with the real person
// display, the start routine with the tree on its command line and the showing; each quit closes the
// tree and records the layout into the settings file, which the next start reads back. The window's
// place, its maximised state and its panels' sizes come back as they were.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "foundation/nsWebadressen.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsProgrammaSettings.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <ostream>
#include <tuple>

namespace {
namespace ms = nsProgrammaSettings::MainScreen;
namespace sm = nsInstellingen::PreferencesScreenMain;

// The stored layout a restart must give back.
struct Indeling {
    QRect plaats; // frame corner and client size, as stored (the crossed keys uncrossed)
    bool gemaximaliseerd = false;
    qint32 materiaal = 0, persoonBoven = 0, verwantenLinks = 0, linksBreedte = 0, linksHoogte = 0;
    bool operator==(const Indeling &) const = default;

    static Indeling opgeslagen() {
        return {QRect(ms::ScreenTop, ms::ScreenLeft, ms::ScreenWidth, ms::ScreenHeight), ms::ScreenMaximized,
                ms::MaterialWidth, ms::PersonPanelTop, ms::RelationshipLeftWidth, ms::PanelLeftWidth,
                ms::PanelLeftHeight};
    }
};
void PrintTo(const Indeling &i, std::ostream *uit) {
    *uit << i.plaats.x() << ',' << i.plaats.y() << ' ' << i.plaats.width() << 'x' << i.plaats.height()
         << (i.gemaximaliseerd ? " maximised" : "") << " media " << i.materiaal << " upper " << i.persoonBoven
         << " relatives " << i.verwantenLinks << " left " << i.linksBreedte << 'x' << i.linksHoogte;
}

class Herstart : public Hoofdvenster {
protected:
    Herstart() {
        // No fetch leaves the machine, and no other tree than the one on the command line opens.
        nsWebadressen::site = QStringLiteral("https://127.0.0.1:1");
        nsProgrammaSettings::Main::Recent.clear();
        boom = maakBoom("Herstart.kwst");
        ms::ScreenTop = 40, ms::ScreenLeft = 30, ms::ScreenWidth = 1100, ms::ScreenHeight = 720;
        ms::ScreenMaximized = false;
        ms::MaterialWidth = 260, ms::PersonPanelTop = 300, ms::RelationshipLeftWidth = 230;
        ms::PanelLeftWidth = 210, ms::PanelLeftHeight = 700;
        ms::TabCurrent = 0;
        // The person page as the program's defaults show it: life course, media and note.
        sm::ChronologyVisible = sm::ShowImages = sm::ShowNote = true;
    }
    ~Herstart() override {
        ms::ScreenMaximized = false;
        std::tie(sm::ChronologyVisible, sm::ShowImages, sm::ShowNote) = m_pagina;
    }
    const std::tuple<bool, bool, bool> m_pagina{sm::ChronologyVisible, sm::ShowImages, sm::ShowNote};

    // One run of the program, from its start to its quit; `tijdens` acts on the shown window and
    // waits for what it checks (a window manager places and sizes it some events later).
    void draai(const std::function<void(TFrmPersoon &)> &tijdens) {
        TFrmPersoon scherm;
        scherm.zetWeergave(new ClsPersoonvenster(scherm));
        ClsHuidigePersoonVeldModel model;
        scherm.zetVeldModel(&model);
        ASSERT_TRUE(scherm.startProgramma("stamboom=\"" + boom + "\"", false, false));
        scherm.show();
        QApplication::processEvents();
        ASSERT_TRUE(scherm.stamboom() && scherm.stamboom()->isOpen);
        tijdens(scherm);
        // As the quit does: the tree closes first, then the layout is stored and written.
        scherm.sluitStamboom(false);
        scherm.bewaarVensterindeling();
        scherm.hide();
        nsProgrammaSettings::lees(); // the next start reads the file back
    }
    QString boom;
};
} // namespace

TEST_F(Herstart, HonderdHerstartsLatenDePlaatsEnDePanelenZoalsZeWaren) {
    const Indeling eerst = Indeling::opgeslagen();
    for (int ronde = 0; ronde < 100; ++ronde) {
        draai([&](TFrmPersoon &scherm) {
            EXPECT_EQ(nsWachten::totGelijk([&] { return vensterplaats(&scherm); }, eerst.plaats), eerst.plaats)
                << "round " << ronde;
            const auto *boven = scherm.findChild<QWidget *>("pnlChronologieEnMateriaal");
            const auto *chronologie = scherm.findChild<QWidget *>("pnlChronologie");
            EXPECT_EQ(nsWachten::totGelijk([&] { return boven->height(); }, eerst.persoonBoven), eerst.persoonBoven)
                << "round " << ronde;
            EXPECT_EQ(nsWachten::totGelijk([&] { return chronologie->width(); }, eerst.materiaal), eerst.materiaal)
                << "round " << ronde;
            if (ronde == 0) {
                // The relatives' line once, on its page: it keeps its share as the page is shown.
                scherm.PageMain->setCurrentWidget(scherm.findChild<QWidget *>("TabSheet1"));
                const auto *links = scherm.findChild<QWidget *>("PnlVerwantschapLeft");
                EXPECT_EQ(nsWachten::totGelijk([&] { return links->width(); }, eerst.verwantenLinks),
                          eerst.verwantenLinks);
                scherm.PageMain->setCurrentIndex(0);
            }
        });
        ASSERT_EQ(Indeling::opgeslagen(), eerst) << "round " << ronde;
    }
}

TEST_F(Herstart, EenGemaximaliseerdVensterKomtGemaximaliseerdTerugMetZijnPlaats) {
    const Indeling normaal = Indeling::opgeslagen();
    // Maximised by the user, then quit.
    draai([](TFrmPersoon &scherm) {
        scherm.showMaximized();
        EXPECT_TRUE(nsWachten::totGelijk([&] { return scherm.isMaximized(); }, true));
    });
    EXPECT_TRUE(ms::ScreenMaximized);
    EXPECT_EQ(Indeling::opgeslagen().plaats, normaal.plaats) << "the normal place is kept";
    for (int ronde = 0; ronde < 3; ++ronde)
        draai([&](TFrmPersoon &scherm) {
            EXPECT_TRUE(nsWachten::totGelijk([&] { return scherm.isMaximized(); }, true)) << "round " << ronde;
        });
    // Made normal again: back at the stored place.
    draai([&](TFrmPersoon &scherm) {
        ASSERT_TRUE(nsWachten::totGelijk([&] { return scherm.isMaximized(); }, true));
        scherm.showNormal();
        EXPECT_EQ(nsWachten::totGelijk([&] { return vensterplaats(&scherm); }, normaal.plaats), normaal.plaats);
    });
    EXPECT_EQ(Indeling::opgeslagen(), normaal);
}
