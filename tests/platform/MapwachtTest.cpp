// The folder watch: what changes where the path leads is reported, writing into the folder is not.
#include "support/TijdelijkeMap.h"

#include "platform/ClsMapwacht.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {
// Checks that ClsMapwacht reports a change only when the path comes to lead somewhere else. A
// table pairs an action on the disk with the answer expected. For every row a fresh a/b is made
// and watched, the watch must first report nothing, then the action runs and the watch is asked
// twice.
QByteArray n(const QString &pad) {
    return QFile::encodeName(pad);
}
} // namespace

TEST(Mapwacht, MeldtWatDeWegNaarDeMapVerandert) {
    const struct {
        const char *naam;
        std::function<void(const TijdelijkeMap &)> doe;
        bool veranderd;
    } gevallen[] = {
        {"pages written into it", [](const TijdelijkeMap &t) {
             for (int i = 0; i < 50; ++i) {
                 QFile f(t.pad("a/b/p" + QString::number(i) + ".html"));
                 // An ASSERT in these lambdas leaves only the lambda; the loop below still goes on
                 // to ask the watch.
                 ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                 f.write("x");
             }
             ASSERT_TRUE(QDir().mkpath(t.pad("a/b/sub")));
         }, false},
        {"a sibling made, renamed, removed", [](const TijdelijkeMap &t) {
             ASSERT_TRUE(QDir().mkpath(t.pad("a/c")));
             ASSERT_EQ(::rename(n(t.pad("a/c")), n(t.pad("a/d"))), 0);
             ASSERT_EQ(::rmdir(n(t.pad("a/d"))), 0);
         }, false},
        {"the folder renamed, a link in its place", [](const TijdelijkeMap &t) {
             // The link leads to the very same folder, so its contents can still be reached
             // through a/b. It is reported all the same, because the name itself now stands for
             // something else.
             ASSERT_EQ(::rename(n(t.pad("a/b")), n(t.pad("a/weg"))), 0);
             ASSERT_EQ(::symlink(n(t.pad("a/weg")), n(t.pad("a/b"))), 0);
         }, true},
        {"the folder removed", [](const TijdelijkeMap &t) { ASSERT_TRUE(QDir(t.pad("a/b")).removeRecursively()); }, true},
        {"its parent renamed", [](const TijdelijkeMap &t) {
             ASSERT_EQ(::rename(n(t.pad("a")), n(t.pad("z"))), 0);
         }, true},
        {"another folder renamed over it", [](const TijdelijkeMap &t) {
             // The new folder is made while the old one still exists, so the two cannot share an
             // inode number. Afterwards a/b exists again as a folder, so checking that it exists
             // would not show the change.
             ASSERT_TRUE(QDir().mkpath(t.pad("a/leeg")));
             ASSERT_EQ(::rmdir(n(t.pad("a/b"))), 0);
             ASSERT_EQ(::rename(n(t.pad("a/leeg")), n(t.pad("a/b"))), 0);
         }, true},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        TijdelijkeMap t;
        ASSERT_TRUE(QDir().mkpath(t.pad("a/b")));
        ClsMapwacht wacht(t.pad("a/b/"));
        ASSERT_TRUE(wacht.werkend());
        EXPECT_FALSE(wacht.isVeranderd());
        g.doe(t);
        EXPECT_EQ(wacht.isVeranderd(), g.veranderd);
        EXPECT_EQ(wacht.isVeranderd(), g.veranderd); // a change stays told
    }
}

TEST(Mapwacht, EenRelatiefPadWordtNietBewaakt) {
    // Neither a relative nor an empty path gives a working watch, so a caller has to ask werkend()
    // before relying on isVeranderd().
    EXPECT_FALSE(ClsMapwacht(QStringLiteral("a/b")).werkend());
    EXPECT_FALSE(ClsMapwacht(QString()).werkend());
}
