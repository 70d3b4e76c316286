// The exact-text hash finds every text it holds and none it does not, through growth and deletes.
#include "storage/ClsExacteTekstindex.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

TEST(ExacteTekstindex, VindtPreciesDeTekstenDieErinZitten) {
    // Position p holds text p; some texts repeat, as equal spellings in a damaged file can.
    QStringList teksten;
    for (int p = 0; p < 4000; ++p)
        teksten << QStringLiteral("plaats %1").arg(p % 3500);
    const ClsExacteTekstindex::TekstVan tekstVan = [&](quint32 p) { return QStringView(teksten[qsizetype(p)]); };
    ClsExacteTekstindex index;
    index.reserveer(100); // small: it has to grow
    std::vector<bool> erin(teksten.size(), false);
    for (quint32 p = 0; p < quint32(teksten.size()); ++p) {
        index.voegToe(teksten[p], {p, p * 2}, tekstVan);
        erin[p] = true;
    }
    std::mt19937 kans(5);
    for (int k = 0; k < 2500; ++k) {
        const quint32 p = kans() % quint32(teksten.size());
        index.verwijder(p, teksten[p], tekstVan);
        erin[p] = false;
    }
    for (quint32 p = 0; p < quint32(teksten.size()); ++p) {
        const auto *plaats = index.zoek(teksten[p], tekstVan);
        // A repeated text is found while either of its positions is in.
        const quint32 ander = p < 500 ? p + 3500 : (p >= 3500 ? p - 3500 : p);
        ASSERT_EQ(plaats != nullptr, erin[p] || erin[ander]) << p;
        if (plaats) {
            EXPECT_EQ(teksten[plaats->positie], teksten[p]);
            EXPECT_EQ(plaats->wenk, plaats->positie * 2);
        }
    }
    EXPECT_EQ(index.zoek(u"elders", tekstVan), nullptr);
}
