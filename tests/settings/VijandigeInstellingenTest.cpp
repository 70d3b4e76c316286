// Settings, profile and tree-properties files that are links, pipes, folders, cut or random: each is
// read without waiting, an unreadable one is reported and kept beside the new file, and nothing
// outside the program's folder changes.
#include "foundation/ClsGescripteVraagDialoog.h"
#include "platform/ClsIniBestand.h"
#include "platform/EKwendelFout.h"
#include "settings/nsIniOpslag.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "support/VijandigeBestanden.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace nsVijandig;

namespace {
// What the reader makes of the key [Main] Language, by case.
QString verwachteTaal(eSoort soort) {
    switch (soort) {
    case eSoort::LinkNaarBestand:
        return QStringLiteral("Nederlands");
    case eSoort::AnsiEAanHetEind:
        return QString::fromUtf8("Café");
    case eSoort::AfgebrokenUtf8:
        return QString::fromUtf8("CafÃ");  // read as ANSI: nothing of the file is lost
    default:
        return QStringLiteral("<geen>");
    }
}

bool staatEr(const QString &pad) {
    return QFileInfo(pad).exists() || QFileInfo(pad).isSymLink();
}
} // namespace

TEST(VijandigeInstellingen, ElkeSoortWordtGelezenOfBewaardEnGemeld) {
    TijdelijkeMap map;
    const ClsBuiten buiten(map.pad("buiten"));
    for (const Geval &g : gevallen()) {
        SCOPED_TRACE(g.naam);
        ClsGescripteVraagDialoog dialoog;
        const QString pad = map.pad(QString::fromUtf8(g.naam) + ".ini");
        ASSERT_TRUE(maak(g.soort, pad, buiten));

        ClsIniBestand ini = nsIniOpslag::open(pad);
        if (g.soort == eSoort::Map) {
            // Nothing can write over a folder: it stays, and the write says that it failed.
            EXPECT_FALSE(ini.isOnleesbaar());
            ini.schrijfTekst("Main", "Language", "Frans");
            EXPECT_THROW(ini.bijwerken(), EKwendelFout);
            EXPECT_TRUE(QFileInfo(pad).isDir());
            EXPECT_TRUE(dialoog.getoond().isEmpty());
            continue;
        }
        EXPECT_EQ(ini.isOnleesbaar(), !g.leesbaar);
        if (g.soort != eSoort::Willekeurig && g.soort != eSoort::EenByte && g.soort != eSoort::Leeg)
            EXPECT_EQ(ini.leesTekst("Main", "Language", "<geen>"), verwachteTaal(g.soort));
        if (g.leesbaar) {
            EXPECT_TRUE(dialoog.getoond().isEmpty());
        } else {
            ASSERT_EQ(dialoog.getoond().size(), 1);
            EXPECT_EQ(dialoog.getoond()[0].soort, 2);
            EXPECT_EQ(dialoog.getoond()[0].tekst,
                      "Het bestand " + pad + " kan om een onbekende reden niet geopend worden.\r\n" +
                          "Het bestand wordt niet overschreven, maar bewaard als " + pad + ".onleesbaar");
        }

        // The first write keeps what could not be read beside the new file.
        ini.schrijfTekst("Main", "Language", "Frans");
        ini.bijwerken();
        EXPECT_EQ(staatEr(pad + ".onleesbaar"), !g.leesbaar);
        EXPECT_EQ(nsIniOpslag::open(pad).leesTekst("Main", "Language", {}), "Frans");
        EXPECT_TRUE(buiten.leeft());
    }
    EXPECT_TRUE(QFileInfo::exists(buiten.doelIni()));
}

TEST(VijandigeInstellingen, EenTweedeOnleesbaarBestandKrijgtEenNummer) {
    TijdelijkeMap map;
    const QString pad = map.pad("Kwendel.ini");
    for (int keer = 0; keer < 2; ++keer) {
        ClsGescripteVraagDialoog dialoog;
        ASSERT_EQ(::mkfifo(QFile::encodeName(pad).constData(), 0644), 0);
        ClsIniBestand ini(pad);
        ini.schrijfGetal("Main", "PackFactor", 12);
        ini.bijwerken();
        ASSERT_TRUE(QFile::remove(pad));
    }
    EXPECT_FALSE(QFileInfo(pad + ".onleesbaar").isFile());
    EXPECT_TRUE(QFileInfo(pad + ".onleesbaar").exists());
    EXPECT_TRUE(QFileInfo(pad + ".onleesbaar2").exists());
}
