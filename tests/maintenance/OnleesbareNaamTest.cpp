// File names that are no valid text: the name they get, and renaming them without replacing a file.
#include "maintenance/nsOnleesbareNaam.h"

#include "support/Bestandsinhoud.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace nsOnleesbareNaam;

TEST(OnleesbareNaam, LeesbareNaam) {
    const std::pair<const char *, const char *> gevallen[] = {
        {"Familie M\xFC" "ller.kwst", "Familie Müller.kwst"}, // Latin-1 from an older system
        {"\xC3\xA9t\xE9", "été"},                              // valid UTF-8 kept beside a Latin-1 byte
        {"a\x85" "b", "a_b"},                                  // a control character
        {"\xC0\xAF", "À¯"},                                    // an overlong form is no UTF-8
        {"\xE2\x82", "\xC3\xA2_"},                               // a cut sequence: byte by byte
        {"gewoon \xEF\xBF\xBD", "gewoon \xEF\xBF\xBD"},        // a real U+FFFD stays
    };
    for (const auto &[in, uit] : gevallen)
        EXPECT_EQ(leesbareNaam(QByteArray(in)), QString::fromUtf8(uit)) << in;
    EXPECT_TRUE(isLeesbaar("Müller.kwst"));
    EXPECT_FALSE(isLeesbaar("M\xFC" "ller.kwst"));
}

TEST(OnleesbareNaam, HernoemtNooitOverEenBestaandBestand) {
    QTemporaryDir map;
    const QByteArray mapBytes = QFile::encodeName(map.path());
    const QByteArray oud = mapBytes + "/M\xFC" "ller.kwst";
    ASSERT_TRUE(nsBestandsinhoud::schrijfOpBytepad(oud, "boom"));
    QString fout;
    ASSERT_TRUE(nsBestandsinhoud::schrijf(map.filePath("Müller.kwst"), "ander"));
    EXPECT_TRUE(hernoem(oud, fout).isEmpty());
    EXPECT_TRUE(fout.contains(u"Er bestaat al een bestand"_qs)) << fout.toStdString();
    EXPECT_EQ(nsBestandsinhoud::lees(map.filePath("Müller.kwst")), "ander");

    ASSERT_TRUE(QFile::remove(map.filePath("Müller.kwst")));
    EXPECT_EQ(hernoem(oud, fout), map.filePath("Müller.kwst"));
    EXPECT_EQ(nsBestandsinhoud::lees(map.filePath("Müller.kwst")), "boom");
    EXPECT_NE(access(oud.constData(), F_OK), 0);

    const QByteArray onleesbareMap = mapBytes + "/\xFF";
    ASSERT_EQ(mkdir(onleesbareMap.constData(), 0700), 0);
    ASSERT_TRUE(nsBestandsinhoud::schrijfOpBytepad(onleesbareMap + "/\xFE.kwst", "boom"));
    EXPECT_TRUE(hernoem(onleesbareMap + "/\xFE.kwst", fout).isEmpty());
    EXPECT_FALSE(fout.isEmpty());
    // The folder's own removal reaches such names no more than Qt does.
    EXPECT_EQ(unlink((onleesbareMap + "/\xFE.kwst").constData()), 0);
    EXPECT_EQ(rmdir(onleesbareMap.constData()), 0);
}
