/*
 * Runs the folder question along both routes, with the chooser and the shell services replaced by
 * lambdas. Without Shift the chooser's answer counts; with Shift held the folder is opened through
 * the shell and the question returns false. The lambdas capture locals by reference, so both
 * replacements are taken out before the test ends.
 */
#include "foundation/Shellfuncties.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "support/TijdelijkeMap.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(KiesMap, DialoogOfMetShiftOpenen) {
    TijdelijkeMap tijdelijk;
    bool shift = false;
    QList<QUrl> geopend;
    nsShell::Diensten diensten;
    diensten.isShiftIngedrukt = [&] { return shift; };
    diensten.open = [&](const QUrl &doel) {
        geopend.append(doel);
        return true;
    };
    nsShell::zetDiensten(diensten);
    QStringList koppen;
    bool bevestig = true;
    nsBestand::zetMapkiezer([&](QWidget *, const QString &kop, const QString &titel, QString &map) {
        // Logged before map is overwritten, so the third entry is the folder the caller passed in.
        koppen << kop << titel << map;
        map = "/gekozen";
        return bevestig;
    });

    QString map = tijdelijk.pad();
    EXPECT_TRUE(nsBestand::kiesMap(nullptr, map));
    EXPECT_EQ(map, "/gekozen");
    EXPECT_EQ(koppen, (QStringList{"Selecteer map", "Selecteer of maak de gewenste map", tijdelijk.pad()}));
    bevestig = false;
    EXPECT_FALSE(nsBestand::kiesMap(nullptr, map));
    EXPECT_EQ(map, "/gekozen");

    shift = true;
    map = tijdelijk.pad();
    koppen.clear();
    EXPECT_FALSE(nsBestand::kiesMap(nullptr, map));
    EXPECT_TRUE(koppen.isEmpty());
    EXPECT_EQ(geopend.size(), 1);
    EXPECT_EQ(map, tijdelijk.pad());
    nsBestand::zetMapkiezer({});
    nsShell::zetDiensten({});
}
