// The colour chooser and the file dialog behind their replaceable functions.
#include "foundation/ui/nsBestandsdialoog.h"
#include "support/ClsGescripteBestandsdialoog.h"
#include "support/ClsGescripteKleurkiezer.h"

#include <gtest/gtest.h>

TEST(Kiezers, AColourChangesOnlyWhenConfirmed) {
    ClsGescripteKleurkiezer kiezer;
    kiezer.antwoorden = {0x00FF00, -1};
    qint32 kleur = 0x0000FF;
    EXPECT_TRUE(nsKleurkiezer::kiesKleur(nullptr, kleur));
    EXPECT_EQ(kleur, 0x00FF00);
    EXPECT_FALSE(nsKleurkiezer::kiesKleur(nullptr, kleur));
    EXPECT_EQ(kleur, 0x00FF00);
    EXPECT_EQ(kiezer.gevraagd, (QList<qint32>{0x0000FF, 0x00FF00}));
}

TEST(Kiezers, TheFileDialogAnswersFromItsQueue) {
    ClsGescripteBestandsdialoog dialoog;
    dialoog.antwoorden = {"/map/een.ksj"};
    nsBestandsdialoog::Vraag vraag;
    vraag.map = "/map/";
    EXPECT_EQ(nsBestandsdialoog::kies(nullptr, vraag), "/map/een.ksj");
    EXPECT_EQ(nsBestandsdialoog::kies(nullptr, vraag), ""); // the queue is empty: cancelled
    ASSERT_EQ(dialoog.gevraagd.size(), 2);
    EXPECT_EQ(dialoog.gevraagd[0].map, "/map/");
}

TEST(Kiezers, FormFiltersBecomeNameFilters) {
    EXPECT_EQ(nsBestandsdialoog::alsNaamfilters("Kwendel sjabloon (*.ksj)|*.ksj|Alle bestanden (*.*)|*.*"),
              (QStringList{"Kwendel sjabloon (*.ksj)", "Alle bestanden (*.*)"}));
    EXPECT_TRUE(nsBestandsdialoog::alsNaamfilters("").isEmpty());
}
