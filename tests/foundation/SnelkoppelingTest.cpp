// Link files: ".klnk" text links relative to their folder, symbolic links, and everything else.
#include "foundation/nsSnelkoppeling.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
using nsBestandsinhoud::verplicht::schrijf;
}  // namespace

TEST(Snelkoppeling, TekstlinkRelatiefAanZijnMap) {
    TijdelijkeMap map;
    const QString lib = map.pad("Lib");
    // Only the first line counts, read from the folder of the link, here Lib/Mijn. A leading
    // backslash does not make the path absolute, "." drops out, and ".." climbs to Lib. With an
    // empty first line the folder itself remains, with its slash. In the last row the text ends at
    // the zero byte and the single byte E9 is read as é; the length 9 is given because the
    // constructor would otherwise stop at that zero.
    const struct {
        QByteArray inhoud;
        QString verwacht;
    } gevallen[] = {
        {"..\\Gedeeld\\Rapporten", lib + "/Gedeeld/Rapporten"},
        {"../Gedeeld/Rapporten\r\ntweede regel", lib + "/Gedeeld/Rapporten"},
        {"\\Sub", lib + "/Mijn/Sub"},
        {"Sub\\.\\Diep\nrest", lib + "/Mijn/Sub/Diep"},
        {"\nalleen een tweede regel", lib + "/Mijn/"},
        {QByteArray("Caf\xE9\0rest", 9), lib + "/Mijn/Caf\u00E9"},
    };
    for (const auto &g : gevallen) {
        // The capitals show that the extension is recognised regardless of case.
        schrijf(lib + "/Mijn/link.KLNK", g.inhoud);
        EXPECT_EQ(nsBestand::volgSnelkoppeling(lib + "/Mijn/link.KLNK"), g.verwacht) << g.inhoud.constData();
    }
}

TEST(Snelkoppeling, LeegOntbrekendMapAnderBestand) {
    TijdelijkeMap map;
    schrijf(map.pad("leeg.klnk"), "");
    schrijf(map.pad("gewoon.txt"), "x");
    schrijf(map.pad("windows.lnk"), "L\0\0\0");
    QDir().mkpath(map.pad("map"));
    // A link file with no content at all gives its own path, as an ordinary file does; a missing
    // file or a folder gives the empty text.
    EXPECT_EQ(nsBestand::volgSnelkoppeling(map.pad("leeg.klnk")), map.pad("leeg.klnk"));
    EXPECT_EQ(nsBestand::volgSnelkoppeling(map.pad("gewoon.txt")), map.pad("gewoon.txt"));
    EXPECT_EQ(nsBestand::volgSnelkoppeling(map.pad("weg.klnk")), "");
    EXPECT_EQ(nsBestand::volgSnelkoppeling(map.pad("map")), "");
    EXPECT_EQ(nsBestand::volgSnelkoppeling(map.pad("windows.lnk")), "");  // no shortcut targets here
}

TEST(Snelkoppeling, SymbolischeLinkGeeftZijnDoel) {
    TijdelijkeMap map;
    QDir().mkpath(map.pad("doelmap"));
    // The name ends in .lnk, yet it is a symbolic link, and that decides the outcome.
    ASSERT_TRUE(QFile::link(map.pad("doelmap"), map.pad("naar.lnk")));
    ASSERT_TRUE(QFile::link(map.pad("weg"), map.pad("dood")));
    // Canonical, because the temporary folder may itself be reached through a link.
    EXPECT_EQ(nsBestand::volgSnelkoppeling(map.pad("naar.lnk")), QFileInfo(map.pad("doelmap")).canonicalFilePath());
    EXPECT_EQ(nsBestand::volgSnelkoppeling(map.pad("dood")), "");
}
