// Real children killed while they install a plug-in over and over: after the next scan's clean-up
// the folder holds one version whole, never a mix.
#include "plugins/ClsThreadPlugin.h"
#include "plugins/nsPluginmap.h"

#include "foundation/ClsWWWWrapper.h"

#include "support/ClsProgrammaKind.h"
#include "support/Bestandsinhoud.h"
#include "support/Pakketproef.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

using nsBestandsinhoud::inhoud;

namespace {
constexpr int kBestanden = 150;

std::vector<nsTestPakket::Item> versie(char v) {
    std::vector<nsTestPakket::Item> items{{"a.kplg", QByteArray("version=") + v}};
    for (int i = 0; i < kBestanden; ++i)
        items.push_back({"m" + QByteArray::number(i % 7) + "/f" + QByteArray::number(i) + ".txt",
                         QByteArray(200 + i, v)});
    return items;
}

std::map<QString, QByteArray> verwacht(char v) {
    std::map<QString, QByteArray> bestanden;
    for (const nsTestPakket::Item &item : versie(v))
        bestanden["a/" + QString::fromUtf8(item.naam)] = item.inhoud;
    return bestanden;
}

void schrijf(const QString &pad, const QByteArray &inhoud) {
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(inhoud);
}
} // namespace

// The child's side: installs version A and B in turn until it is killed.
TEST(InstallatieKind, Rol) {
    if (nsProgrammaKind::rol() != "installeer")
        GTEST_SKIP() << "only as the child of a test";
    ClsThreadPlugin::zetMappen(nsProgrammaKind::inMap("programma/"), nsProgrammaKind::inMap("plug/"));
    ClsWWWWrapper::zetVerbindingstest([] { return true; });
    for (int ronde = 0; ronde < 10000; ++ronde) {
        const QString pakket = nsProgrammaKind::inMap(ronde % 2 ? "a.zip" : "b.zip");
        ClsPlugin p(QStringLiteral("a"), nsProgrammaKind::inMap("plug/a/"));
        p.pakketsoort = ePakketsoort::Invoegtoepassing;
        p.download = pakket;
        std::vector<ClsPlugin> lijst{p};
        ClsThreadPlugin thread(&lijst, eInvoegtoepassingTaak::Installeer, nullptr, nullptr, nullptr);
        thread.Start();
        thread.WaitFor();
        if (ronde == 0)
            nsProgrammaKind::sein();
    }
    std::_Exit(1); // never killed
}

TEST(InstallatieKind, EenKillLaatEenVersieHeel) {
    TijdelijkeMap map;
    schrijf(map.pad("a.zip"), nsTestPakket::maakZip(versie('A')));
    schrijf(map.pad("b.zip"), nsTestPakket::maakZip(versie('B')));
    const auto a = verwacht('A'), b = verwacht('B');
    int nieuw = 0;
    for (int ronde = 0; ronde < 8; ++ronde) {
        SCOPED_TRACE(ronde);
        QFile::remove(map.pad("sein"));
        {
            ClsProgrammaKind kind("InstallatieKind.Rol", "installeer", {}, map.pad());
            ASSERT_TRUE(kind.wachtOpSein());
            QThread::usleep(QRandomGenerator::global()->bounded(1000, 300000));
            kind.dood();
        }
        nsPluginmap::ruimMapOp(map.pad("plug/")); // what the next run's scan does first
        const auto na = inhoud(map.pad("plug/"));
        EXPECT_TRUE(na == a || na == b) << na.size() << " files";
        nieuw += na == b;
        EXPECT_EQ(QDir(map.pad("plug")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"a"});
    }
    std::cout << "rounds ending with version B: " << nieuw << " of 8\n";
}
