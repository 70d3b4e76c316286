/*
 * Checks how a version is written, numbered, compared and read from text or from a file. Small
 * helpers build versions and file contents; the constructor with a path then picks its source by
 * kind of file, and status tells whether that worked: 0 for a version read, 2 for none. The beta
 * flag and the build number together decide how a version is shown and ranked. The edition flags
 * and the plugin reader are shared state, so the tests that set them also put them back.
 */
#include "foundation/ClsVersie.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Sets status to 0 to mark the version as read; without that it could pass for an unread one,
// which has no text.
ClsVersie versie(quint32 major, quint32 minor, quint32 release, quint32 build, bool beta = true) {
    ClsVersie v;
    v.major = major;
    v.minor = minor;
    v.release = release;
    v.build = build;
    v.beta = beta;
    v.status = 0;
    return v;
}

QString schrijf(const TijdelijkeMap &map, const QString &naam, const QByteArray &bytes) {
    EXPECT_TRUE(nsBestandsinhoud::schrijf(map.pad(naam), bytes));
    return map.pad(naam);
}

// A tree header of the given length with the version value at the given offset.
QByteArray boomkop(quint32 eersteWoord, qsizetype lengte, qsizetype positie, quint32 waarde) {
    // All bytes besides the two values stay zero. Both are stored little-endian, and positie + 4
    // may not exceed lengte: with length 844 and position 840 the value fills the last four bytes.
    QByteArray kop(lengte, '\0');
    qToLittleEndian(eersteWoord, kop.data());
    qToLittleEndian(waarde, kop.data() + positie);
    return kop;
}
} // namespace

TEST(Versie, AlsTekstLaatNullenAchterwegeEnWeergave) {
    struct Geval {
        ClsVersie v;
        const char *tekst;
        const char *weergave;
    };
    const Geval gevallen[] = {
        {versie(8, 2, 0, 0), "8.2", "8.2"},
        {versie(8, 0, 0, 15), "8.0.0.15", "8.0.0.15 (Beta)"},
        {versie(8, 0, 0, 0), "8", "8.0"},
        {versie(8, 2, 3, 0), "8.2.3", "8.2 RC 3"},
        {versie(8, 2, 0, 15), "8.2.0.15", "8.2.0.15 (Beta)"},
        {versie(8, 2, 0, 15, false), "8.2.0.15", "8.2"},
        {versie(3, 0, 0, 4), "3.0.0.4", "3.0"},
    };
    for (const Geval &g : gevallen) {
        EXPECT_EQ(g.v.alsTekst(), g.tekst);
        EXPECT_EQ(g.v.alsWeergave("-"), g.weergave);
    }
    // A version that was never read has empty text and displays as the substitute passed in.
    const ClsVersie ongelezen;
    EXPECT_EQ(ongelezen.alsTekst(), "");
    EXPECT_EQ(ongelezen.alsWeergave("-"), "-");
}

TEST(Versie, AlsGetalInBeideNummeringen) {
    EXPECT_EQ(versie(3, 0, 1, 2).alsGetal(), 3012u);
    EXPECT_EQ(versie(3, 0, 2, 0).alsGetal(), 3'000'200u);
    EXPECT_EQ(versie(8, 2, 0, 15).alsGetal(), 8'020'015u);
    EXPECT_EQ(versie(2, 5, 0, 0).alsGetal(), 2500u);
}

TEST(Versie, VergelijkenVolgensBetaschema) {
    const ClsVersie eind = versie(8, 2, 0, 0), beta40 = versie(8, 2, 0, 40), beta7 = versie(8, 2, 0, 7);
    EXPECT_TRUE(ClsVersie::isNieuwerDan(eind, beta40));
    EXPECT_TRUE(ClsVersie::isOuderDan(beta40, eind));
    EXPECT_TRUE(ClsVersie::isOuderOfGelijk(beta40, eind));
    EXPECT_FALSE(ClsVersie::isNieuwerOfGelijk(beta40, eind));
    EXPECT_TRUE(ClsVersie::isNieuwerDan(beta40, beta7));
    EXPECT_FALSE(ClsVersie::isNieuwerDan(eind, eind));
    EXPECT_TRUE(ClsVersie::isNieuwerOfGelijk(eind, eind));
    EXPECT_TRUE(ClsVersie::isOuderOfGelijk(eind, eind));
    EXPECT_TRUE(ClsVersie::isNieuwerDan(versie(8, 3, 0, 1), eind));
    EXPECT_TRUE(ClsVersie::isOuderDan(versie(8, 1, 9, 0), eind));
    // Without the beta scheme on either side the build numbers count plainly.
    EXPECT_TRUE(ClsVersie::isNieuwerDan(versie(8, 2, 0, 40, false), versie(8, 2, 0, 0, false)));
    // Equality looks at the four numbers and not at the beta flag.
    EXPECT_TRUE(ClsVersie::isGelijk(versie(8, 2, 0, 40, false), versie(8, 2, 0, 40, true)));
    EXPECT_FALSE(ClsVersie::isGelijk(eind, beta40));
}

TEST(Versie, TestversieEnEdities) {
    EXPECT_TRUE(versie(8, 2, 0, 15).isTestversie());
    EXPECT_TRUE(versie(8, 2, 3, 0).isTestversie());
    EXPECT_FALSE(versie(8, 2, 0, 0).isTestversie());
    EXPECT_FALSE(versie(8, 2, 0, 15, false).isTestversie());
    EXPECT_TRUE(versie(3, 0, 2, 0).isTestversie());
    EXPECT_FALSE(versie(3, 0, 1, 5).isTestversie());
    EXPECT_FALSE(versie(3, 0, 0, 5).isTestversie());

    struct Editie {
        ClsVersie v;
        bool beta, rc;
    };
    for (const Editie &e : {Editie{versie(8, 2, 0, 15), true, false}, Editie{versie(8, 2, 3, 0), false, true},
                            Editie{versie(8, 2, 0, 0), false, false}}) {
        // Each call must set both flags, also back to false: the last case follows a release
        // candidate and expects neither.
        ClsVersie::zetEditievlaggen(e.v);
        EXPECT_EQ(nsKwendel::isBetaEditie, e.beta) << e.v.alsTekst().toStdString();
        EXPECT_EQ(nsKwendel::isRcEditie, e.rc) << e.v.alsTekst().toStdString();
    }
    // These flags are global and would otherwise carry over into later tests.
    nsKwendel::isBetaEditie = nsKwendel::isRcEditie = false;
}

TEST(Versie, LeesTekst) {
    ClsVersie v;
    // Parsing must leave the beta flag alone, so it is first given the value false.
    v.beta = false;
    v.leesTekst("8.2.0.15");
    EXPECT_EQ(v.alsTekst(), "8.2.0.15");
    EXPECT_FALSE(v.beta);
    // Read into the same object on purpose: parts missing from the text become 0, so the earlier
    // 15 may not remain.
    v.leesTekst("8.2");
    EXPECT_EQ(v.major, 8u);
    EXPECT_EQ(v.minor, 2u);
    EXPECT_EQ(v.release, 0u);
    EXPECT_EQ(v.build, 0u);
    EXPECT_EQ(v.status, 0);
    // Refused are a part that is no number, an empty part, a fifth part and a negative one.
    for (const char *fout : {"8.x", "8..2", "1.2.3.4.5", "a", "8.-1"})
        EXPECT_THROW(v.leesTekst(fout), EKwendelFout) << fout;
}

TEST(Versie, DeProgrammaversieKomtUitDeBuild) {
    const ClsVersie eigen(ClsVersie::programmapad());
    EXPECT_EQ(eigen.status, 0);
    EXPECT_EQ(eigen.major, quint32(KWENDEL_VERSIE_MAJOR));
    EXPECT_EQ(eigen.minor, quint32(KWENDEL_VERSIE_MINOR));
    EXPECT_EQ(eigen.release, quint32(KWENDEL_VERSIE_RELEASE));
    EXPECT_EQ(eigen.build, quint32(KWENDEL_VERSIE_BUILD));
    EXPECT_TRUE(eigen.beta);
    EXPECT_TRUE(ClsVersie::isGelijk(eigen, ClsVersie::vanProgramma()));
}

TEST(Versie, BestandenPerSoort) {
    TijdelijkeMap map;
    EXPECT_EQ(ClsVersie(map.pad("ontbreekt.txt")).status, 2);
    // Another executable carries no version information here.
    EXPECT_EQ(ClsVersie(schrijf(map, "ander.exe", "MZ")).status, 2);

    const QString tekst = schrijf(map, "notitie.txt", "x");
    QFile f(tekst);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Qt can set the time only while the file is open.
    ASSERT_TRUE(
        f.setFileTime(QDateTime(QDate(2024, 5, 17), QTime(12, 0)), QFileDevice::FileModificationTime));
    f.close();
    // An ordinary file takes its version from the modification date, as year.month.day, and is no
    // beta.
    const ClsVersie datum(tekst);
    EXPECT_EQ(datum.alsTekst(), "2024.5.17");
    EXPECT_FALSE(datum.beta);
    EXPECT_EQ(datum.status, 0);
}

TEST(Versie, StamboomkopInElkeVorm) {
    TijdelijkeMap map;
    struct Geval {
        QByteArray kop;
        const char *tekst;
    };
    // The place of the version depends on the first word and the length: offset 916 in the two
    // long forms, 840 in the short one. The value itself may use either numbering, so 3012 becomes
    // 3.0.1.2.
    const Geval gevallen[] = {
        {boomkop(0xBE7C4401, 1956, 916, 8'020'015), "8.2.0.15"},
        {boomkop(0xBE7C4300, 1964, 916, 3012), "3.0.1.2"},
        {boomkop(0x12345678, 844, 840, 8'000'000), "8"},
    };
    for (const Geval &g : gevallen) {
        const ClsVersie v(schrijf(map, "boom.kwst", g.kop));
        EXPECT_EQ(v.status, 0);
        EXPECT_EQ(v.alsTekst(), g.tekst);
    }
    // One byte less than the 1956 accepted above gives no version, and neither does a value of
    // zero in a header of full length.
    EXPECT_EQ(ClsVersie(schrijf(map, "kort.kwo", boomkop(0xBE7C4401, 1955, 916, 1))).status, 2);
    EXPECT_EQ(ClsVersie(schrijf(map, "nul.kwo", boomkop(0xBE7C4401, 1956, 916, 0))).status, 2);
}

TEST(Versie, PluginDoorDeGeregistreerdeLezer) {
    TijdelijkeMap map;
    const QString pad = schrijf(map, "p.kplg", "pluginname=x\nversion=2.1.0.3\n");
    EXPECT_EQ(ClsVersie(pad).status, 2); // no reader registered
    ClsVersie::zetPluginlezer([](const QStringList &regels) {
        ClsVersie v;
        for (const QString &r : regels) {
            // The 8 skipped below is the length of "version=".
            if (r.startsWith("version="))
                v.leesTekst(r.mid(8));
        }
        return v;
    });
    const ClsVersie v(pad);
    // Removed right after use, since the reader is shared by every later ClsVersie made from a
    // plugin.
    ClsVersie::zetPluginlezer({});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.alsTekst(), "2.1.0.3");
    EXPECT_TRUE(v.beta);
}
