// The attribute word: read-only as the write bit, the rest stored where it survives renames and copies,
// in an extended attribute or, where there are none, in a sidecar.
#include "platform/Bestandsattributen.h"
#include "platform/nsAttribuutopslag.h"
#include "platform/nsBestandssysteem.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
constexpr quint32 RO = FILE_ATTRIBUTE_READONLY, A = FILE_ATTRIBUTE_ARCHIVE, H = FILE_ATTRIBUTE_HIDDEN,
                  N = FILE_ATTRIBUTE_NORMAL, D = FILE_ATTRIBUTE_DIRECTORY;

// Returns 0 when the path cannot be read, since st starts out zeroed; a test for cleared write
// bits would then pass as well.
mode_t modus(const QString &pad) {
    struct stat st {};
    ::stat(QFile::encodeName(pad).constData(), &st);
    return st.st_mode;
}

// Runs every test once with extended attributes and once with sidecars.
class Attributen : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Chosen before the first file is made, so that its attributes land in the storage under
        // test.
        nsAttribuutopslag::gebruikAltijdZijbestand(GetParam());
        ASSERT_TRUE(nsBestandssysteem::maakNieuwBestand(map.pad("f")));
    }
    // The choice is global and would otherwise carry over into later tests.
    void TearDown() override { nsAttribuutopslag::gebruikAltijdZijbestand(false); }
    TijdelijkeMap map;
};
}  // namespace

TEST_P(Attributen, NieuwBestandIsArchiefEnOntbrekendPadOngeldig) {
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("f")), A);
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("weg")), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(nsBestandssysteem::zetAttributen(map.pad("weg"), N));
}

TEST_P(Attributen, AlleenLezenIsDeSchrijfbitVanDeEigenaar) {
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("f"), A | RO));
    // 0222 covers the write bits of owner, group and others; read-only clears all three.
    EXPECT_EQ(modus(map.pad("f")) & 0222, 0u);
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("f")), A | RO);
    // Refused to everyone, the superuser included, as on the original platform.
    EXPECT_EQ(nsBestandssysteem::probeerOpen(map.pad("f"), eToegang::Schrijven, eDelen::Lezers), nullptr);
    EXPECT_EQ(errno, EACCES);
    // Deleting is refused too, although POSIX itself looks at the folder's permissions for that
    // and not at the file's.
    EXPECT_FALSE(nsBestandssysteem::verwijder(map.pad("f")));
    EXPECT_NE(nsBestandssysteem::probeerOpen(map.pad("f"), eToegang::Lezen, eDelen::Lezers), nullptr);
    // Setting the word to "normal" lifts read-only and also drops the archive bit; after that the
    // delete succeeds.
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("f"), N));
    EXPECT_NE(modus(map.pad("f")) & S_IWUSR, 0u);
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("f")), N);
    EXPECT_TRUE(nsBestandssysteem::verwijder(map.pad("f")));
}

// For a folder, read-only is just remembered in the word. Clearing the write bit would keep new
// files out, which the last check rules out.
TEST_P(Attributen, EenMapBlijftSchrijfbaarOokAlsHijAlleenLezenHeet) {
    ASSERT_TRUE(QDir().mkpath(map.pad("m")));
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("m")), D);
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("m"), RO | H));
    EXPECT_NE(modus(map.pad("m")) & S_IWUSR, 0u);
    // The directory bit was not set by the caller; it is added on reading.
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("m")), D | RO | H);
    EXPECT_TRUE(nsBestandssysteem::maakNieuwBestand(map.pad("m/binnen")));
}

TEST_P(Attributen, WoordOverleeftHernoemenEnKopieren) {
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("f"), A | RO | H));
    // In the sidecar run the sidecar has to move along with the file, or the new name would lose
    // its word.
    ASSERT_TRUE(nsBestandssysteem::hernoem(map.pad("f"), map.pad("g")));
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("g")), A | RO | H);
    ASSERT_TRUE(nsBestandssysteem::kopieer(map.pad("g"), map.pad("k"), true));
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("k")), A | RO | H);
    // The copy has a word of its own: changing it must leave that of the source as it was.
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("k"), RO));
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("k")), RO);
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("g")), A | RO | H);
}

TEST_P(Attributen, SchrijvenZetHetArchiefbit) {
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("f"), N));
    auto s = nsBestandssysteem::openStroom(map.pad("f"), eToegang::Schrijven, eDelen::Lezers);
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("f")), N);  // opening alone changes nothing
    s->schrijfPrecies(QByteArray("x"));
    // The first write replaces "normal" by the archive bit, so the two do not occur together.
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("f")), A);
}

TEST_P(Attributen, MapLijstToontGeenZijbestandenEnVerwijderenRuimtZeOp) {
    // Gives the file a word that has to be stored, so that in the sidecar run there is something
    // to hide from the listing.
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("f"), A | RO));
    const auto items = nsBestandssysteem::lijstMap(map.pad());
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].naam, "f");
    // A read-only file cannot be deleted, so that has to be lifted first.
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("f"), N));
    ASSERT_TRUE(nsBestandssysteem::verwijder(map.pad("f")));
    // QDir::Hidden is needed here: a sidecar's name starts with a dot and would otherwise go
    // unnoticed.
    EXPECT_TRUE(QDir(map.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // A new file of the same name starts afresh.
    ASSERT_TRUE(nsBestandssysteem::maakNieuwBestand(map.pad("f")));
    // A leftover sidecar would give the new file the old word.
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("f")), A);
}

// False runs with extended attributes and true with sidecars; the names make clear in the output
// which of the two failed.
INSTANTIATE_TEST_SUITE_P(Opslag, Attributen, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Zijbestand" : "Xattr"; });

TEST(Attribuutopslag, ZijbestandLigtVerborgenInDezelfdeMap) {
    EXPECT_EQ(nsAttribuutopslag::zijbestand("/a/b/Jansen_sp.kwl"), "/a/b/.Jansen_sp.kwl.kwattr");
    // A folder's sidecar lies next to the folder and not inside it; the trailing slash is dropped
    // first.
    EXPECT_EQ(nsAttribuutopslag::zijbestand("/a/map/"), "/a/.map.kwattr");
    EXPECT_TRUE(nsAttribuutopslag::isZijbestand(".Jansen_sp.kwl.kwattr"));
    // The suffix alone is not enough: the leading dot is required too, so a user's file with this
    // ending stays visible.
    EXPECT_FALSE(nsAttribuutopslag::isZijbestand("Jansen.kwattr"));
}
