// The checks of the new-file dialog on OK, as a table of entries with the boxes they show.
#include "maintenance/nsNieuwBestandControle.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
using nsNieuwBestandControle::ClsInvoer;
using nsNieuwBestandControle::ClsUitkomst;

class NieuwBestandControle : public ::testing::Test {
protected:
    // Runs the checks with the answers (6 Ja, 7 Nee); the texts of the boxes shown.
    QStringList controleer(const ClsInvoer &invoer, bool verwacht, std::initializer_list<qint32> antwoorden = {}) {
        ClsGescripteVraagDialoog dialoog;
        for (qint32 a : antwoorden)
            dialoog.voegAntwoordToe(a);
        uit = ClsUitkomst();
        EXPECT_EQ(nsNieuwBestandControle::controleer(invoer, uit), verwacht) << invoer.stamboom.toStdString();
        EXPECT_EQ(dialoog.resterend(), 0);
        QStringList t;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            t << o.tekst;
        return t;
    }
    ClsInvoer invoer(const QString &stamboom, const QString &materiaal = {}, bool metMateriaal = false) const {
        ClsInvoer i;
        i.stamboom = stamboom;
        i.materiaal = materiaal;
        i.materiaalAangevinkt = metMateriaal;
        return i;
    }
    void maakBestand(const QString &pad) { ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, {})); }

    TijdelijkeMap map;
    ClsUitkomst uit;
};

TEST_F(NieuwBestandControle, OnjuisteNamenEnTeLangePadenWordenGeweigerd) {
    const QString naam = "Bestandsnaam ontbreekt of is onjuist";
    const QString stamboom = "Padnaam stamboombestand te lang of onjuist";
    const QString materiaal = "Padnaam materiaal te lang of onjuist";
    const struct {
        ClsInvoer invoer;
        QString fout; // empty: accepted
    } gevallen[] = {
        {invoer(map.pad("CON.kwst")), naam},
        {invoer(map.pad("con")), naam},
        {invoer(map.pad("fam?lie.kwst")), naam},
        {invoer(map.pad("a/b/familie.kwst"), map.pad("m"), true), {}},
        {invoer(map.pad("x.kwst"), map.pad(QString(220, 'm')), true), materiaal},
        {invoer(map.pad("x.kwst"), QString(), true), materiaal},
    };
    for (const auto &g : gevallen) {
        const QStringList t = controleer(g.invoer, g.fout.isEmpty());
        EXPECT_EQ(t, g.fout.isEmpty() ? QStringList() : QStringList{g.fout}) << g.invoer.stamboom.toStdString();
    }
    EXPECT_TRUE(QDir(map.pad("a/b")).exists());
    EXPECT_TRUE(QDir(map.pad("m")).exists());
    EXPECT_EQ(uit.materiaalmap, QString());
    // The tree path's length plus its file name's (with ".kwst") must stay below 240.
    const qsizetype n = (239 - map.pad().size() - 10) / 2;
    for (const qsizetype lengte : {n, n + 1}) {
        const QString pad = map.pad() + QString(lengte, 'a') + ".kwst";
        const bool past = pad.size() + lengte + 5 < 240;
        EXPECT_EQ(past, lengte == n);
        EXPECT_EQ(controleer(invoer(pad), past), past ? QStringList() : QStringList{stamboom});
    }
}

TEST_F(NieuwBestandControle, DeUitkomstIsAbsoluutMetKwstEnDeMapMetSlotteken) {
    QDir::setCurrent(map.pad());
    EXPECT_TRUE(controleer(invoer("sub/familie.txt", map.pad("media"), true), true).isEmpty());
    EXPECT_EQ(uit.stamboombestand, map.pad("sub/familie.kwst"));
    EXPECT_EQ(uit.stamboomveld, uit.stamboombestand);
    EXPECT_EQ(uit.materiaalmap, map.pad("media/"));
    EXPECT_TRUE(uit.stamboomGekozen);
    EXPECT_TRUE(uit.materiaalGekozen);
    // A bare name is completed with the current folder; an unticked media box chooses none.
    EXPECT_TRUE(controleer(invoer("los", map.pad("media/"), false), true).isEmpty());
    EXPECT_EQ(uit.stamboombestand, map.pad("los.kwst"));
    EXPECT_FALSE(uit.materiaalGekozen);
}

TEST_F(NieuwBestandControle, HetBestandVanDeOpenStamboomWordtGeweigerd) {
    ClsInvoer i = invoer(map.pad("open.kwst"));
    i.geopendeStamboom = map.pad("open.kwst");
    EXPECT_EQ(controleer(i, false), QStringList{map.pad("open.kwst") + " is momenteel geopend en kan niet overschreven worden."});
}

TEST_F(NieuwBestandControle, EenBestaandBestandWordtGevraagdMetNeeAlsStandaard) {
    const QString pad = map.pad("fam.kwst");
    const QString kwo = map.pad("fam.kwo");
    const QString vervangen = pad + " bestaat al.\r\n\r\nWilt u het vervangen?";
    maakBestand(kwo);
    EXPECT_EQ(controleer(invoer(pad), false, {7}),
              QStringList{kwo + " bestaat al en wordt overschreven door " + pad + ". \r\n\r\nWilt u doorgaan?"});
    EXPECT_TRUE(controleer(invoer(pad), true, {6}).size() == 1);
    maakBestand(pad);
    nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(controleer(invoer(pad), false, {7}), QStringList{vervangen});
    EXPECT_FALSE(nsBestandssysteem::leesAttributen(pad) == FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(controleer(invoer(pad), true, {6}), QStringList{vervangen});
    EXPECT_EQ(nsBestandssysteem::leesAttributen(pad) & FILE_ATTRIBUTE_READONLY, 0u);
}
} // namespace
