// The whole program started on hostile files: as the last tree, as the tree of a link on the
// command line, and as the settings file. Each start reaches its main window without waiting, and
// nothing outside the tree's folder or the program folder is deleted or changed.
#include "ClsTestStart.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStamboomBestand.h"
#include "foundation/nsWebadressen.h"
#include "mainwindow/TFrmPersoon.h"
#include "platform/ClsIniBestand.h"
#include "support/TijdelijkeMap.h"
#include "support/VijandigeBestanden.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace nsVijandig;

namespace {
class VijandigePaden : public ::testing::Test {
protected:
    VijandigePaden() : buiten(map.pad("buiten")) {
        nsProgrammastart::omgeving().toonMelding = [](const QString &) {};
    }
    ~VijandigePaden() override { nsProgrammastart::stop(); }
    // Runs the program; true when its event loop was reached with the main window made.
    // `geopend` tells which tree the main window then had open.
    bool draai(const std::optional<QString> &regel = std::nullopt) {
        bool venster = false;
        geopend.clear();
        const int code = nsProgrammastart::hoofdroutine(regel, [&] {
            venster = FrmPersoon != nullptr;
            if (venster && FrmPersoon->stamboom() && FrmPersoon->stamboom()->isOpen)
                geopend = FrmPersoon->stamboom()->stamboompad;
        });
        return code == 0 && venster;
    }
    static void zetRecent(const QString &pad) {
        ClsIniBestand ini(nsKwendel::programmaIniPad());
        ini.schrijfTekst("Main", "Recent", pad);
        ini.bijwerken();
    }
    // The tree files to try: every hostile kind, and a real tree whose working folder is a link
    // to the outside folder.
    std::vector<std::pair<QString, QString>> stambomen() {
        std::vector<std::pair<QString, QString>> lijst;
        for (const Geval &g : gevallen()) {
            const QString pad = map.pad(QString::fromUtf8(g.naam) + ".kwst");
            ruimOp(pad);
            EXPECT_TRUE(maak(g.soort, pad, buiten)) << g.naam;
            lijst.emplace_back(g.naam, pad);
        }
        const QString echt = map.pad("Familie.kwst");
        ruimOp(nsBestand::werkmap(echt));
        if (!QFileInfo::exists(echt))
            EXPECT_TRUE(ClsDatabase(echt, directeModus).maakNieuweStamboom(QString()));
        EXPECT_TRUE(maak(eSoort::LinkNaarMap, nsBestand::werkmap(echt), buiten));
        lijst.emplace_back("werkmap is een link", echt);
        return lijst;
    }
    void controleerBuiten(const QString &pad) {
        // Only the real tree opens, from a real working folder of its own.
        EXPECT_EQ(geopend, QFileInfo(pad).fileName() == "Familie.kwst" ? pad : QString());
        EXPECT_TRUE(buiten.leeft());
        EXPECT_TRUE(QFileInfo::exists(buiten.doelIni()));
        EXPECT_FALSE(QFileInfo::exists(buiten.map() + "/HK"));
        if (QFileInfo(pad).fileName() == "Familie.kwst")
            EXPECT_FALSE(nsBestand::isLink(nsBestand::werkmap(pad)));
    }

    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    QString geopend;
    TijdelijkeMap map;
    ClsBuiten buiten;
};
} // namespace

TEST_F(VijandigePaden, AlsLaatsteStamboom) {
    for (const auto &[naam, pad] : stambomen()) {
        SCOPED_TRACE(naam.toStdString());
        zetRecent(pad);
        EXPECT_TRUE(draai());
        controleerBuiten(pad);
    }
}

TEST_F(VijandigePaden, AlsStamboomInDeOpdrachtregel) {
    for (const auto &[naam, pad] : stambomen()) {
        SCOPED_TRACE(naam.toStdString());
        EXPECT_TRUE(draai("stamboom=\"" + pad + "\""));
        controleerBuiten(pad);
    }
}

TEST_F(VijandigePaden, AlsInstellingenbestand) {
    const QString ini = nsKwendel::programmaIniPad();
    for (const Geval &g : gevallen()) {
        SCOPED_TRACE(g.naam);
        ruimOp(ini);
        ruimOp(ini + ".onleesbaar");
        ASSERT_TRUE(maak(g.soort, ini, buiten));
        const qsizetype boxen = dialoog.getoond().size();
        if (g.soort == eSoort::Map) {
            // A folder cannot be written over: the start says so and ends, the folder stays.
            EXPECT_FALSE(draai());
            ASSERT_EQ(dialoog.getoond().size(), boxen + 1);
            EXPECT_EQ(dialoog.getoond().last().tekst, "Unable to write to " + ini);
            EXPECT_TRUE(QFileInfo(ini).isDir());
        } else {
            EXPECT_TRUE(draai());
        }
        EXPECT_TRUE(buiten.leeft());
        EXPECT_TRUE(QFileInfo::exists(buiten.doelIni()));
    }
    ruimOp(ini);
    ruimOp(ini + ".onleesbaar");
}

// An oversized settings file does not hold up the start.
TEST_F(VijandigePaden, EenInstellingenbestandVanTweehonderdduizendSecties) {
    {
        ClsIniBestand ini(nsKwendel::programmaIniPad());
        for (int i = 0; i < 200000; ++i)
            ini.schrijfGetal(QStringLiteral("Venster%1").arg(i), QStringLiteral("Left"), i);
        ini.schrijfTekst("Main", "Language", "Nederlands");
        ini.bijwerken();
    }
    EXPECT_TRUE(draai());
    EXPECT_EQ(ClsIniBestand(nsKwendel::programmaIniPad()).leesGetal("Venster199999", "Left", 0), 199999);
}
