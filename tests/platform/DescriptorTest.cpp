// The descriptor layer behind the file-system interface: a folder held open and written below,
// and a failing file system that reaches it as it reaches the streams (a full disk, a folder that
// may not be written).
#include "platform/ClsDescriptor.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
using nsBestandsinhoud::lees;

ClsDescriptor maakOnder(const ClsDescriptor &map, const char *naam) {
    return map.openOnder(naam, O_WRONLY | O_CREAT | O_EXCL, 0644);
}
}  // namespace

TEST(Descriptor, SchrijftHernoemtEnVerwijdertOnderEenGehoudenMap) {
    TijdelijkeMap t;
    const ClsDescriptor map = ClsDescriptor::openMap(t.pad());
    ASSERT_TRUE(map.isOpen());
    ASSERT_TRUE(map.maakMapOnder("sub", 0755));
    const ClsDescriptor sub = map.openMapOnder("sub");
    {
        const ClsDescriptor f = maakOnder(sub, "a");
        ASSERT_TRUE(f.isOpen());
        EXPECT_TRUE(f.schrijfAlles("inhoud", 6));
        EXPECT_TRUE(f.synchroniseer());
    }
    EXPECT_TRUE(sub.hernoemOnder("a", map, "b"));
    EXPECT_EQ(lees(t.pad("b")), "inhoud");
    std::vector<ClsDescriptor::Item> items = map.lijst();
    std::sort(items.begin(), items.end(), [](const auto &x, const auto &y) { return x.naam < y.naam; });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].naam, "b");
    EXPECT_FALSE(items[0].isMap);
    EXPECT_TRUE(items[1].isMap);
    EXPECT_TRUE(map.verwijderOnder("b"));
    EXPECT_TRUE(map.verwijderOnder("sub", true));
    EXPECT_TRUE(QDir(t.pad()).isEmpty());
}

// The rules of the failing file system hold for descriptors as for streams: a full disk stops every
// write after the set number, in both; a folder that may not be written refuses every change below it.
TEST(Descriptor, FoutBestandssysteemBereiktDeDescriptoren) {
    TijdelijkeMap t;
    QDir().mkpath(t.pad("vast"));
    nsBestandsinhoud::schrijf(t.pad("vast/oud"), "oud");
    const ClsDescriptor map = ClsDescriptor::openMap(t.pad());
    {
        ClsFoutBestandssysteem fs;
        fs.vulSchijfNa(2);
        const ClsDescriptor f = maakOnder(map, "vol");
        auto s = nsBestandssysteem::openStroom(t.pad("stroom"), eToegang::Schrijven, eDelen::Niemand, eAanmaak::Altijd);
        EXPECT_TRUE(f.schrijfAlles("a", 1));
        EXPECT_EQ(s->schrijf("b", 1), 1);
        EXPECT_FALSE(fs.isSchijfVolGeraakt());
        EXPECT_FALSE(f.schrijfAlles("c", 1));
        EXPECT_EQ(errno, ENOSPC);
        EXPECT_EQ(s->schrijf("d", 1), -1);
        EXPECT_TRUE(fs.isSchijfVolGeraakt());

        fs.herstel();
        fs.faalAlleenLezen(t.pad("vast"));
        const ClsDescriptor vast = map.openMapOnder("vast");
        EXPECT_TRUE(vast.isOpen());  // reading stays allowed
        EXPECT_FALSE(maakOnder(vast, "nieuw").isOpen());
        EXPECT_EQ(errno, EACCES);
        EXPECT_FALSE(vast.maakMapOnder("m", 0755));
        EXPECT_FALSE(vast.verwijderOnder("oud"));
        EXPECT_FALSE(vast.hernoemOnder("oud", map, "weg"));
        EXPECT_FALSE(map.hernoemOnder("vol", vast, "erin"));
        EXPECT_EQ(nsBestandssysteem::probeerOpen(t.pad("vast/oud"), eToegang::Schrijven, eDelen::Niemand), nullptr);
        EXPECT_FALSE(nsBestandssysteem::verwijder(t.pad("vast/oud")));
        EXPECT_TRUE(vast.openOnder("oud", O_RDONLY).isOpen());
    }
    EXPECT_EQ(lees(t.pad("vol")), "a");
    EXPECT_EQ(lees(t.pad("stroom")), "b");
    EXPECT_EQ(QDir(t.pad("vast")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"oud"});
    // Gone: the real file system writes again.
    EXPECT_TRUE(maakOnder(map.openMapOnder("vast"), "nieuw").isOpen());
}

// A file to read is opened without waiting and judged after the open: only a regular file of the
// size allowed, never a pipe (no writer needed to refuse it), a device or a folder.
TEST(Descriptor, EenGewoonBestandWordtNaHetOpenenBeoordeeld) {
    TijdelijkeMap t;
    nsBestandsinhoud::schrijf(t.pad("tien"), "0123456789");
    ASSERT_EQ(::mkfifo(QFile::encodeName(t.pad("pijp")).constData(), 0600), 0);
    const struct {
        QString pad;
        qint64 max;
        int fout; // 0: opened
    } gevallen[] = {
        {t.pad("tien"), 10, 0},       {t.pad("tien"), 9, EFBIG}, {t.pad("pijp"), 10, ENXIO},
        {"/dev/zero", 10, ENXIO},     {t.pad(), 10, EISDIR},     {t.pad("weg"), 10, ENOENT},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        errno = 0;
        const ClsDescriptor f = ClsDescriptor::openGewoonBestand(g.pad, g.max);
        EXPECT_EQ(f.isOpen(), g.fout == 0);
        if (g.fout)
            EXPECT_EQ(errno, g.fout);
    }
    const ClsDescriptor f = ClsDescriptor::openGewoonBestand(t.pad("tien"), 10);
    char b[16];
    EXPECT_EQ(f.lees(b, sizeof b), 10); // read as usual: no longer non-blocking
}
