// The language files are found whatever the case of the stored language name.
#include "foundation/ClsVertaaltabel.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(VertaaltabelHoofdletters, KleineLetterTaalVindtHetBestand) {
    TijdelijkeMap map;
    // Both names on disk differ in case from the paths asked for below. Each file holds its own
    // text, so the two lookups together prove that both were found.
    for (const auto &[naam, inhoud] : {std::pair{"English.ktr", "\"Bestand\" \"File\"\r\n"},
                                       std::pair{"ENGLISH.utr", "\"Opslaan\" \"Save\"\r\n"}}) {
        QFile f(map.pad(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    ASSERT_TRUE(ClsVertaaltabel::laad(map.pad("english.ktr"), map.pad("english.utr")));
    EXPECT_EQ(ClsVertaaltabel::vertaal("Bestand", true), "File");
    EXPECT_EQ(ClsVertaaltabel::vertaal("Opslaan", true), "Save");
    // The table is shared by the whole program and must not stay filled for the next test.
    ClsVertaaltabel::leeg();
}
