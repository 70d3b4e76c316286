// Rename without replace, copy, folder walks, recursive delete, free space, and the failing file system.
#include "platform/Bestandsattributen.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
using nsBestandsinhoud::lees;
using nsBestandsinhoud::verplicht::schrijf;
}  // namespace

TEST(Hernoemen, WeigertEenBestaandDoelEnLaatBeideBestandenStaan) {
    TijdelijkeMap map;
    schrijf(map.pad("oud"), "oud");
    schrijf(map.pad("doel"), "doel");
    EXPECT_FALSE(nsBestandssysteem::hernoem(map.pad("oud"), map.pad("doel")));
    // Read straight after the refused call, because later calls may overwrite errno.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(lees(map.pad("oud")), "oud");
    EXPECT_EQ(lees(map.pad("doel")), "doel");
    EXPECT_FALSE(nsBestandssysteem::hernoem(map.pad("weg"), map.pad("nieuw")));
    EXPECT_TRUE(nsBestandssysteem::hernoem(map.pad("oud"), map.pad("nieuw")));
    EXPECT_EQ(lees(map.pad("nieuw")), "oud");
    EXPECT_FALSE(QFile::exists(map.pad("oud")));
}

TEST(Hernoemen, EenMapHernoemenWeigertOokEenBestaandDoel) {
    TijdelijkeMap map;
    ASSERT_TRUE(nsBestandssysteem::maakMap(map.pad("a/b")));
    ASSERT_TRUE(nsBestandssysteem::maakMap(map.pad("c")));
    // The target is an empty folder, which a plain POSIX rename would silently replace, so the
    // refusal has to be enforced separately.
    EXPECT_FALSE(nsBestandssysteem::hernoem(map.pad("a"), map.pad("c")));
    EXPECT_TRUE(nsBestandssysteem::hernoem(map.pad("a"), map.pad("d")));
    EXPECT_TRUE(nsBestandssysteem::bestaatMap(map.pad("d/b")));
}

TEST(Kopieren, KopieertBytesEnWeigertNaarWensEenBestaandDoel) {
    TijdelijkeMap map;
    schrijf(map.pad("bron"), QByteArray(200000, 'z'));
    schrijf(map.pad("doel"), "oud");
    // The last argument decides: true refuses an existing target and leaves its content alone,
    // false overwrites it.
    EXPECT_FALSE(nsBestandssysteem::kopieer(map.pad("bron"), map.pad("doel"), true));
    EXPECT_EQ(lees(map.pad("doel")), "oud");
    EXPECT_TRUE(nsBestandssysteem::kopieer(map.pad("bron"), map.pad("doel"), false));
    EXPECT_EQ(lees(map.pad("doel")), QByteArray(200000, 'z'));
    // The copy takes over the modification time of the source as well.
    EXPECT_EQ(nsBestandssysteem::huidig().info(map.pad("doel")).gewijzigdMs,
              nsBestandssysteem::huidig().info(map.pad("bron")).gewijzigdMs);
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("doel"), FILE_ATTRIBUTE_READONLY));
    // Permission to overwrite does not extend to a read-only target.
    EXPECT_FALSE(nsBestandssysteem::kopieer(map.pad("bron"), map.pad("doel"), false));
    EXPECT_FALSE(nsBestandssysteem::kopieer(map.pad("weg"), map.pad("x"), false));
}

// Read-only files are refused by an ordinary delete, so the recursive one has to lift that first,
// also in subfolders and hidden ones.
TEST(Mappen, RecursiefVerwijderenMaaktAlleenLezenEerstSchrijfbaar) {
    TijdelijkeMap map;
    ASSERT_TRUE(nsBestandssysteem::maakMap(map.pad("w/sub")));
    schrijf(map.pad("w/a"), "a");
    schrijf(map.pad("w/sub/b"), "b");
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("w/a"), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("w/sub/b"), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("w/sub"), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_TRUE(nsBestandssysteem::verwijderRecursief(map.pad("w")));
    EXPECT_FALSE(QFile::exists(map.pad("w")));
    EXPECT_TRUE(nsBestandssysteem::verwijderRecursief(map.pad("w")));  // gone already
}

TEST(Mappen, LijstGeeftNamenSoortEnGrootte) {
    TijdelijkeMap map;
    schrijf(map.pad("a.txt"), "12345");
    ASSERT_TRUE(nsBestandssysteem::maakMap(map.pad("sub")));
    auto items = nsBestandssysteem::lijstMap(map.pad());
    // Sorted because the order in which a folder is listed is not fixed.
    std::sort(items.begin(), items.end(), [](const auto &x, const auto &y) { return x.naam < y.naam; });
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].naam, "a.txt");
    EXPECT_EQ(items[0].info.grootte, 5);
    EXPECT_FALSE(items[0].info.isMap);
    EXPECT_TRUE(items[1].info.isMap);
}

TEST(Mappen, VrijeRuimte) {
    TijdelijkeMap map;
    EXPECT_GT(nsBestandssysteem::vrijeRuimte(map.pad()), 0);
    // An unusable path gives -1, which keeps it apart from a full disk with 0 bytes free.
    EXPECT_EQ(nsBestandssysteem::vrijeRuimte(""), -1);
    EXPECT_EQ(nsBestandssysteem::vrijeRuimte(map.pad("bestaat/niet")), -1);
}

TEST(FoutBestandssysteem, StroomFaaltNaNBytesEnHernoemenFaaltOpVerzoek) {
    TijdelijkeMap map;
    {
        // Takes the place of the file system for as long as it exists, which is why it lives in a
        // block of its own.
        ClsFoutBestandssysteem fouten;
        fouten.faalSchrijvenNa("kapot", 5);
        fouten.faalHernoemen("vast");
        auto s = nsBestandssysteem::openStroom(map.pad("kapot"), eToegang::Schrijven, eDelen::Niemand,
                                               eAanmaak::Altijd);
        EXPECT_EQ(s->schrijf("abc", 3), 3);
        // Of the 5 bytes allowed, 3 are used, so 2 of these 4 still fit. The short count is
        // returned and errno tells why.
        EXPECT_EQ(s->schrijf("defg", 4), 2);
        EXPECT_EQ(errno, ENOSPC);
        // schrijfPrecies does not accept a partial write and throws where schrijf returns a lower
        // count.
        EXPECT_THROW(s->schrijfPrecies("h", 1), EKwendelFout);
        // Closes the stream before the file is read back; the content is the 3 + 2 bytes that were
        // accepted.
        s.reset();
        EXPECT_EQ(lees(map.pad("kapot")), "abcde");
        schrijf(map.pad("vast"), "v");
        EXPECT_FALSE(nsBestandssysteem::hernoem(map.pad("vast"), map.pad("los")));
        // Failing is tied to the file name: "kapot" was set up to fail on writing and can still be
        // renamed.
        EXPECT_TRUE(nsBestandssysteem::hernoem(map.pad("kapot"), map.pad("heel")));
    }
    // Gone out of scope: the real file system is back.
    EXPECT_TRUE(nsBestandssysteem::hernoem(map.pad("vast"), map.pad("los")));
}
