// Renaming a file over another in one step: the target is replaced whole, or stays as it was.
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
using nsBestandsinhoud::lees;
using nsBestandsinhoud::verplicht::schrijf;
} // namespace

// Checks that vervang moves a file over an existing target, or to a free name, and that a refused
// call leaves the contents as they were. The outcome is read back from disk through contents,
// existence and attributes.
TEST(Vervangen, VervangtHetDoelEnNeemtDeAttributenMee) {
    TijdelijkeMap map;
    schrijf(map.pad("nieuw"), "nieuw");
    schrijf(map.pad("doel"), "oud");
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("nieuw"), FILE_ATTRIBUTE_ARCHIVE));
    // The read-only mark on the target does not block the replacement, and it disappears with the
    // old file: the source's archive attribute is what remains.
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(map.pad("doel"), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(nsBestandssysteem::vervang(map.pad("nieuw"), map.pad("doel")));
    EXPECT_EQ(lees(map.pad("doel")), "nieuw");
    EXPECT_FALSE(QFile::exists(map.pad("nieuw")));
    EXPECT_EQ(nsBestandssysteem::leesAttributen(map.pad("doel")), FILE_ATTRIBUTE_ARCHIVE);
    // Without a target it is a plain rename.
    schrijf(map.pad("b"), "b");
    EXPECT_TRUE(nsBestandssysteem::vervang(map.pad("b"), map.pad("c")));
    EXPECT_EQ(lees(map.pad("c")), "b");
}

TEST(Vervangen, WeigertEenOpenBestandEnLaatBeideStaan) {
    TijdelijkeMap map;
    schrijf(map.pad("nieuw"), "nieuw");
    schrijf(map.pad("doel"), "oud");
    {
        // A stream that only reads is enough to refuse the replacement; the inner block closes it
        // before the checks below.
        auto open = nsBestandssysteem::openStroom(map.pad("doel"), eToegang::Lezen, eDelen::Lezers);
        EXPECT_FALSE(nsBestandssysteem::vervang(map.pad("nieuw"), map.pad("doel")));
        EXPECT_EQ(errno, EBUSY);
    }
    EXPECT_EQ(lees(map.pad("doel")), "oud");
    EXPECT_EQ(lees(map.pad("nieuw")), "nieuw");
    // With the stream closed, the missing source is what makes this call fail, and the target must
    // survive it.
    EXPECT_FALSE(nsBestandssysteem::vervang(map.pad("weg"), map.pad("doel")));
    EXPECT_EQ(lees(map.pad("doel")), "oud");
}
