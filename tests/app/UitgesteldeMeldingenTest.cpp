// The boxes of the start that come before the question dialog reach it once it exists.
#include "app/ClsUitgesteldeMeldingen.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Vragen.h"

#include <gtest/gtest.h>

TEST(UitgesteldeMeldingen, FoutenWachtenOpDeDialoogEnVragenVerliezenNiets) {
    // An installed dialog would take the boxes at once, as the next test shows, and nothing would
    // be left to hold back.
    ASSERT_EQ(IVraagDialoog::geinstalleerd(), nullptr);
    ClsUitgesteldeMeldingen meldingen;
    toonFout(QStringLiteral("Kan Kwendel.cfg niet lezen"));
    toonInformatie(QStringLiteral("Een mededeling"));
    // A question cannot wait for the dialog, since its caller needs an answer now: it gets Nee.
    EXPECT_EQ(vraag(QStringLiteral("Doorgaan?")), nsAntwoord::Nee);
    meldingen.stopMetOpvangen();
    EXPECT_EQ(IVraagDialoog::geinstalleerd(), nullptr);

    ClsGescripteVraagDialoog dialoog;
    meldingen.toonOpgevangen();
    // Two, not three: the error and the information in the order they came, without the question
    // already answered.
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Kan Kwendel.cfg niet lezen");
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    EXPECT_EQ(dialoog.getoond()[1].tekst, "Een mededeling");
    EXPECT_EQ(dialoog.getoond()[1].soort, 1);
    meldingen.toonOpgevangen(); // each once
    EXPECT_EQ(dialoog.getoond().size(), 2);
}

TEST(UitgesteldeMeldingen, EenGeinstalleerdeDialoogKrijgtAllesMeteen) {
    ClsGescripteVraagDialoog dialoog;
    // Made after the dialog, so it must leave that one installed instead of taking its place.
    ClsUitgesteldeMeldingen meldingen;
    EXPECT_EQ(IVraagDialoog::geinstalleerd(), &dialoog);
    toonFout(QStringLiteral("Fout"));
    EXPECT_EQ(dialoog.getoond().size(), 1);
}
