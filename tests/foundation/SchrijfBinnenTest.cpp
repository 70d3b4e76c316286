// Opening below a held folder: sub-folders are walked without following a link, so a link put on
// the way to an outside folder leads nothing there.
#include "support/TijdelijkeMap.h"

#include "foundation/nsSchrijfBinnen.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(SchrijfBinnen, OpenOnderVolgtGeenKoppelingOpDeWeg) {
    TijdelijkeMap t;
    QDir().mkpath(t.pad("map/sub"));
    QDir().mkpath(t.pad("buiten"));
    // One link stands where a sub-folder would be, the other in the place of the file itself. The
    // second dangles, since buiten/b.txt does not exist, so following it with O_CREAT would make
    // that file outside.
    ASSERT_EQ(::symlink(QFile::encodeName(t.pad("buiten")).constData(), QFile::encodeName(t.pad("map/link")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(t.pad("buiten/b.txt")).constData(),
                        QFile::encodeName(t.pad("map/sub/naar.txt")).constData()),
              0);
    const ClsDescriptor map = nsSchrijfBinnen::openMap(t.pad("map"), t.pad("map"));
    ASSERT_TRUE(map.isOpen());
    // A "." and a doubled slash are accepted, but ".." is refused even in "sub/../a.txt", which
    // would end inside the folder. A missing sub-folder is not created.
    const struct {
        const char *pad;
        bool gaat;
    } gevallen[] = {
        {"a.txt", true},          {"sub/a.txt", true},  {"./sub//b.txt", true}, {"link/a.txt", false},
        {"sub/naar.txt", false},  {"../buiten/a.txt", false}, {"sub/../a.txt", false}, {"", false},
        {"ontbreekt/a.txt", false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.pad);
        const ClsDescriptor fd = nsSchrijfBinnen::openOnder(map, QString::fromUtf8(g.pad), O_WRONLY | O_CREAT, 0600);
        EXPECT_EQ(fd.isOpen(), g.gaat);
        // Looked at after each row, so that a file landing outside is reported with the path that
        // caused it.
        EXPECT_EQ(QDir(t.pad("buiten")).entryList(QDir::Files), QStringList());
    }
    EXPECT_TRUE(QFile::exists(t.pad("map/sub/b.txt")));
}
