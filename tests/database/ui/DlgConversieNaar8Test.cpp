// The conversion window: its controls, that the user cannot close it, and a conversion driving it.
#include "database/ClsConversieNaar8.h"
#include "database/ClsDatabase.h"
#include "database/ui/TDlgConversieNaar8.h"
#include "database/ui/nsDatabaseVensters.h"

#include "../../support/TijdelijkeMap.h"
#include "../Versie7Boom.h"
#include "foundation/ClsGescripteVraagDialoog.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace {
// Hands the conversion's calls to a window the test keeps, noting whether it was on screen.
class Doorgever : public IConversieVenster {
public:
    // Holds references only, so the window and the flag must outlive it. The conversion owns and
    // destroys this object, while the window behind it remains for the test to inspect.
    Doorgever(TDlgConversieNaar8 &venster, bool &zichtbaar) : m_venster(venster), m_zichtbaar(zichtbaar) {}
    void toon() override { m_venster.toon(); }
    void zetBestandlabel(const QString &tekst) override {
        // Overwritten at each file label, so after a run it tells whether the window was visible
        // when the last one was set.
        m_zichtbaar = m_venster.isVisible();
        m_venster.zetBestandlabel(tekst);
    }
    void zetStaplabel(const QString &tekst) override { m_venster.zetStaplabel(tekst); }
    void zetBalk(eBalk balk, qint32 positie, qint32 maximum) override {
        m_venster.zetBalk(balk, positie, maximum);
    }
    void sluit() override { m_venster.sluit(); }

private:
    TDlgConversieNaar8 &m_venster;
    bool &m_zichtbaar;
};
} // namespace

// The controls are looked up by object name, so renaming one breaks this test even if the window
// looks the same.
TEST(DlgConversieNaar8, BesturingselementenEnOnsluitbaarTerwijlHijLoopt) {
    TDlgConversieNaar8 venster;
    EXPECT_EQ(venster.objectName(), "DlgConversieNaar8");
    EXPECT_EQ(venster.windowTitle(), "Conversie");
    EXPECT_EQ(venster.size(), QSize(268, 177));
    EXPECT_NE(venster.findChild<QFrame *>("Bevel1"), nullptr);
    EXPECT_EQ(venster.findChild<QLabel *>("lblBestand")->text(), "Bestand");
    EXPECT_EQ(venster.findChild<QLabel *>("lblTotaal")->text(), "Totaal");
    EXPECT_EQ(venster.findChild<QLabel *>("LblLog")->text(), "");
    for (const char *naam : {"ProgressBestand", "ProgressTotaal"}) {
        QProgressBar *balk = venster.findChild<QProgressBar *>(naam);
        ASSERT_NE(balk, nullptr) << naam;
        EXPECT_FALSE(balk->isTextVisible());
        EXPECT_EQ(balk->size(), QSize(233, 18));
    }
    venster.toon();
    // close() returns false when the widget refuses the close event; sluit() below is the way that
    // does take the window off the screen.
    EXPECT_FALSE(venster.close());
    EXPECT_TRUE(venster.isVisible());
    // QProgressBar ignores a value outside its range and would keep its old position, so zetBalk
    // has to limit 2 to the maximum of 1 itself.
    venster.zetBalk(IConversieVenster::eBalk::Totaal, 2, 1); // beyond the maximum: full
    EXPECT_EQ(venster.ProgressTotaal->value(), 1);
    venster.sluit();
    EXPECT_FALSE(venster.isVisible());
}

// start() sets both the conversion hook and the window factory, and stop() must clear both:
// afterwards the hook is null and maakVenster() returns a null pointer.
TEST(DlgConversieNaar8, DeStartInstalleertVensterEnConversie) {
    nsDatabaseVensters::start();
    EXPECT_TRUE(ClsDatabase::converteerNaar8);
    std::unique_ptr<IConversieVenster> venster = ClsConversieNaar8::maakVenster();
    EXPECT_NE(dynamic_cast<TDlgConversieNaar8 *>(venster.get()), nullptr);
    nsDatabaseVensters::stop();
    EXPECT_FALSE(ClsDatabase::converteerNaar8);
    EXPECT_EQ(ClsConversieNaar8::maakVenster(), nullptr);
}

// Opens a version 7 tree with the hook and factory set by hand instead of through start(), so the
// conversion reports to a window the test can still read afterwards.
TEST(DlgConversieNaar8, EenConversieVultDeBalken) {
    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    const QString pad = map.pad("Familie.kwst");
    nsVersie7Boom::ClsInhoud inhoud;
    inhoud.personen = 2;
    inhoud.materiaalteksten = {"a.jpg"};
    inhoud.materiaal = nsVersie7Boom::materiaalslot(0, 1, 1, 0, 1, 0, 0, 0);
    inhoud.koppelingen =
        nsVersie7Boom::koppeling(1, 1, 1, 5, 0, 0, 1) + nsVersie7Boom::koppeling(1, 5, 1, 1, 0, 0, 1);
    ASSERT_TRUE(nsVersie7Boom::maak(pad, inhoud));

    TDlgConversieNaar8 venster;
    bool zichtbaar = false;
    // The lambda captures two locals by reference, and the factory outlives this function, so it
    // has to be cleared again before the test ends.
    ClsConversieNaar8::zetVensterfabriek([&] { return std::make_unique<Doorgever>(venster, zichtbaar); });
    ClsDatabase::converteerNaar8 = &ClsConversieNaar8::voerUit;
    bool geopend = false;
    {
        // The conversion runs inside openStamboom, so the hook must be set before this. The block
        // destroys the database before the hook is cleared, and the result is kept in geopend so
        // that the checks come after the clean-up.
        ClsDatabase db(pad, directeModus);
        geopend = db.openStamboom(false);
    }
    ClsDatabase::converteerNaar8 = nullptr;
    ClsConversieNaar8::zetVensterfabriek({});
    EXPECT_TRUE(geopend);
    EXPECT_TRUE(vragen.getoond().isEmpty());
    EXPECT_TRUE(zichtbaar);
    EXPECT_FALSE(venster.isVisible());
    EXPECT_EQ(venster.LblLog->text(), " Gereed ");
    EXPECT_EQ(venster.lblBestand->text(), "Bestand: materiaalkoppeling");
    for (QProgressBar *balk : {venster.ProgressBestand, venster.ProgressTotaal}) {
        // Without this check a bar with maximum 0 and value 0 would pass as full.
        EXPECT_GT(balk->maximum(), 0);
        EXPECT_EQ(balk->value(), balk->maximum());
    }
}
