// The registry stand-in: keys, typed values, the store's place and its lines.
#include "platform/ClsIniBestand.h"
#include "platform/ClsRegister.h"
#include "platform/EKwendelFout.h"
#include "platform/nsHoofdletterongevoeligPad.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
class Register : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(ClsRegister::opslagpad()); }
};
} // namespace

TEST_F(Register, OpslagOnderKwendelHome) {
    EXPECT_EQ(ClsRegister::opslagpad(),
              QDir::cleanPath(qEnvironmentVariable("KWENDEL_HOME")) + "/.config/kwendel/register.ini");
}

TEST_F(Register, WaardenBlijvenBewaardMetHunSoort) {
    ClsRegister reg;
    EXPECT_FALSE(reg.openSleutel("Software\\Maker\\Programma", false));
    // With false a missing key is refused, with true it is made. The backslashes at both ends are
    // not part of the name: the section read at the end of this test has none.
    ASSERT_TRUE(reg.openSleutel("\\Software\\Maker\\Programma\\", true));
    reg.schrijfTekst("Language", "English");
    // Text that looks like a stored number must come back as text. The kind is kept in front of
    // the value, as sz: or dword:, so only the first prefix counts.
    reg.schrijfTekst("Vreemd", "dword:12");
    reg.schrijfGetal("Modus", 11001);
    reg.sluitSleutel();

    // Another object, other spelling of the key: the same values.
    ClsRegister ander;
    ASSERT_TRUE(ander.openSleutel("software\\maker\\programma", false));
    EXPECT_EQ(ander.leesTekst("language"), "English");
    EXPECT_EQ(ander.leesTekst("Vreemd"), "dword:12");
    EXPECT_EQ(ander.leesGetal("Modus"), 11001);
    EXPECT_TRUE(ander.bestaatWaarde("Modus"));
    EXPECT_FALSE(ander.bestaatWaarde("Ontbreekt"));
    EXPECT_EQ(ander.leesTekst("Ontbreekt"), "");
    EXPECT_THROW(ander.leesTekst("Modus"), EKwendelFout);
    EXPECT_THROW(ander.leesGetal("Language"), EKwendelFout);
    // A missing number throws, whereas a missing text above reads as empty.
    EXPECT_THROW(ander.leesGetal("Ontbreekt"), EKwendelFout);

    const ClsIniBestand ini(ClsRegister::opslagpad());
    EXPECT_EQ(ini.leesTekst("Software\\Maker\\Programma", "Language", ""), "sz:English");
    EXPECT_EQ(ini.leesTekst("Software\\Maker\\Programma", "Modus", ""), "dword:11001");
}

TEST_F(Register, WaardeZonderSoortIsTekst) {
    // QFile does not make folders, and SetUp removes only the file, so the folder may not be there
    // yet.
    QDir().mkpath(QFileInfo(ClsRegister::opslagpad()).absolutePath());
    QFile f(ClsRegister::opslagpad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Software\\Maker]\r\nLanguage=Deutsch\r\n");
    f.close();
    ClsRegister reg;
    ASSERT_TRUE(reg.openSleutel("Software\\Maker", false));
    EXPECT_EQ(reg.leesTekst("Language"), "Deutsch");
}

TEST_F(Register, SchrijvenZonderOpenSleutelWordtGeweigerd) {
    ClsRegister reg;
    EXPECT_THROW(reg.schrijfTekst("Language", "x"), EKwendelFout);
    EXPECT_EQ(reg.leesTekst("Language"), "");
}

TEST(HoofdletterongevoeligPad, VindtDeNaamOpSchijf) {
    TijdelijkeMap map;
    for (const char *naam : {"Nederlands.ktr", "English.ktr", "ENGLISH.KTR"}) {
        QFile f(map.pad(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(nsHoofdletterongevoeligPad::zoek(map.pad("nederlands.ktr")), map.pad("Nederlands.ktr"));
    EXPECT_EQ(nsHoofdletterongevoeligPad::zoek(map.pad("Nederlands.ktr")), map.pad("Nederlands.ktr"));
    // An exact name wins; otherwise the first in name order.
    EXPECT_EQ(nsHoofdletterongevoeligPad::zoek(map.pad("English.ktr")), map.pad("English.ktr"));
    // Two names match and neither is exact. Capitals sort before small letters, so ENGLISH.KTR
    // comes before English.ktr.
    EXPECT_EQ(nsHoofdletterongevoeligPad::zoek(map.pad("english.ktr")), map.pad("ENGLISH.KTR"));
    EXPECT_EQ(nsHoofdletterongevoeligPad::zoek(map.pad("frans.ktr")), map.pad("frans.ktr"));
    // Without a match the path comes back as it was asked for, even when its folder does not
    // exist.
    EXPECT_EQ(nsHoofdletterongevoeligPad::zoek(map.pad("geen/nederlands.ktr")),
              map.pad("geen/nederlands.ktr"));
}
