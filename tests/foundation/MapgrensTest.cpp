// Whether a path about to be written lies inside a folder, judged by where its links lead.
#include "foundation/nsMapgrens.h"

#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(Mapgrens, NamenInDeMapEnLinksDieErUitLeiden) {
    TijdelijkeMap t;
    const QString map = t.pad("uit"), buiten = t.pad("buiten");
    ASSERT_TRUE(QDir().mkpath(map + "/sub") && QDir().mkpath(buiten));
    QFile bestaand(map + "/bestaand.html");
    ASSERT_TRUE(bestaand.open(QIODevice::WriteOnly));
    bestaand.close();
    ASSERT_TRUE(QFile::link(buiten + "/doel.html", map + "/naarBuiten.html"));
    ASSERT_TRUE(QFile::link(map + "/bestaand.html", map + "/naarBinnen.html"));
    ASSERT_TRUE(QFile::link(buiten, map + "/mapNaarBuiten"));
    ASSERT_TRUE(QFile::link(map, t.pad("linkNaarUit")));
    ASSERT_TRUE(QFile::link(t.pad("nergens"), t.pad("linkNaarNiets")));
    struct Geval {
        QString pad, map;
        bool binnen;
    };
    const Geval gevallen[] = {
        {map + "/nieuw.html", map, true},
        {map + "/bestaand.html", map + "/", true},
        {map + "/sub/nieuw.html", map, true},
        {map + "/nieuw/diep.html", map, true},
        {map + "/naarBuiten.html", map, false}, // a dangling link is followed: the write would land outside
        {map + "/naarBinnen.html", map, true},
        {map + "/mapNaarBuiten/x.html", map, false},
        {map + "/../buiten/x.html", map, false},
        {map + "/..", map, false},
        {map + "/.", map, false},
        {t.pad("linkNaarUit") + "/nieuw.html", map, true},
        {map + "/nieuw.html", t.pad("linkNaarUit"), true},
        {buiten + "/x.html", map, false},
        {map, map, false},
        // Paths as written, not cleaned: the same answers.
        {map + "//nieuw.html", map + "/./", true},
        {map + "/sub/../naarBuiten.html", map + "//", false},
        {map + "/sub/./nieuw.html", map + "/sub", true},
        {t.pad("linkNaarUit") + "/naarBuiten.html", t.pad("linkNaarUit") + "/", false},
        // A folder that is not there, or a link that leads nowhere: the name would land in its place.
        {t.pad("weg") + "/nieuw.html", t.pad("weg"), true},
        {t.pad("linkNaarNiets") + "/nieuw.html", t.pad("linkNaarNiets") + "/", true},
        {map + "/bestaand.html/x.html", map + "/bestaand.html", true},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(nsMapgrens::ligtBinnen(g.pad, g.map), g.binnen) << g.pad.toStdString();
    EXPECT_TRUE(nsMapgrens::ligtBinnen(map, map, true));
}

// Judged on the text: only a clean name straight in the folder as written.
TEST(Mapgrens, NaamInDeMapNaarDeTekst) {
    const struct {
        const char *pad, *map;
        bool binnen;
    } gevallen[] = {
        {"/uit/a.html", "/uit", true},      {"/uit/a.html", "/uit/", true},
        {"/uit/sub/a.html", "/uit", false}, {"/uit/a.html", "/ui", false},
        {"/uitje/a.html", "/uit/", false},  {"/uit/..", "/uit", false},
        {"/uit/.", "/uit/", false},         {"/uit/", "/uit", false},
        {"/uit//a.html", "/uit/", false},   {"/uit/./a.html", "/uit/.", false},
        {"/x/../uit/a.html", "/x/../uit", false}, {"uit/a.html", "uit", false},
        {"/a.html", "/", false},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(nsMapgrens::isNaamInMap(QString::fromUtf8(g.pad), QString::fromUtf8(g.map)), g.binnen) << g.pad;
}
