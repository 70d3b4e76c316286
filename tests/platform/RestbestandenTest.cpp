// The start's clean-up of what a killed writer left in the folders it noted: every noted name reads
// back whole, and only the noted folders are cleaned.
#include "platform/nsRestbestanden.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// No process has so high an id.
const QString vanEenDoodProces = QStringLiteral("boom_kwtmp999999999.kwst");

void schrijf(const QString &pad, const QByteArray &inhoud = "x") {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
    f.write(inhoud);
}

// The note a killed process left: this process's note taken over under a gone process's id.
void alsVanEenDoodProces(const QString &programma) {
    const QStringList notities = QDir(programma).entryList({QStringLiteral("kwtmp-map-*.lst")}, QDir::Files);
    ASSERT_EQ(notities.size(), 1);
    ASSERT_TRUE(QFile::copy(programma + notities[0], programma + QStringLiteral("kwtmp-map-999999999-0.lst")));
}
} // namespace

TEST(Restbestanden, EenGenoteerdeMapMetEenRegeleindeInZijnNaamWordtHeelGelezen) {
    TijdelijkeMap programma, map;
    // "a\nb": split at the line break the note would name "a" and "b", two other folders.
    const QString vreemd = map.pad(QStringLiteral("a\nb"));
    for (const QString &m : {vreemd, map.pad(QStringLiteral("a")), map.pad(QStringLiteral("b")), map.pad(QStringLiteral("c\nd")),
                             map.pad(QStringLiteral("c\nd/onder"))}) {
        ASSERT_TRUE(QDir().mkpath(m));
        schrijf(m + u'/' + vanEenDoodProces);
    }
    {
        nsRestbestanden::ClsNotitie notitie(programma.pad(), {{vreemd, false}, {map.pad(QStringLiteral("c\nd")), true}});
        alsVanEenDoodProces(programma.pad());
    }
    QStringList weg = nsRestbestanden::ruimGenoteerdeOp(programma.pad());
    weg.sort();
    QStringList verwacht{vreemd + u'/' + vanEenDoodProces, map.pad(QStringLiteral("c\nd/")) + vanEenDoodProces,
                         map.pad(QStringLiteral("c\nd/onder/")) + vanEenDoodProces};
    verwacht.sort();
    EXPECT_EQ(weg, verwacht);
    for (const char *andere : {"a", "b"})
        EXPECT_TRUE(QFile::exists(map.pad(QString::fromLatin1(andere) + u'/' + vanEenDoodProces))) << andere;
    EXPECT_TRUE(QDir(programma.pad()).entryList({QStringLiteral("kwtmp-map-*")}, QDir::Files).isEmpty());
}

TEST(Restbestanden, EenNotitieVanVroegerWordtNogGelezen) {
    TijdelijkeMap programma, map;
    for (const char *m : {"los", "diep/onder"}) {
        ASSERT_TRUE(QDir().mkpath(map.pad(QString::fromLatin1(m))));
        schrijf(map.pad(QString::fromLatin1(m) + u'/' + vanEenDoodProces));
    }
    // A line per folder; one whose folders below count too ends in "/**".
    schrijf(programma.pad(QStringLiteral("kwtmp-map-999999999.lst")),
            (map.pad(QStringLiteral("los")) + u'\n' + map.pad(QStringLiteral("diep/**"))).toUtf8());
    EXPECT_EQ(nsRestbestanden::ruimGenoteerdeOp(programma.pad()).size(), 2);
    EXPECT_FALSE(QFile::exists(map.pad(QStringLiteral("los/")) + vanEenDoodProces));
    EXPECT_FALSE(QFile::exists(map.pad(QStringLiteral("diep/onder/")) + vanEenDoodProces));
}
