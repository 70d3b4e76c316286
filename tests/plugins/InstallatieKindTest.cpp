// Real children killed while they install a package over and over, for every kind: after the clean-up
// of the next start or scan, the target holds one version whole, never a mix.
#include "plugins/ClsThreadPlugin.h"
#include "plugins/nsPakketwissel.h"
#include "plugins/nsPluginmap.h"

#include "foundation/ClsWWWWrapper.h"

#include "support/ClsProgrammaKind.h"
#include "support/Pakketproef.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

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

// The folder, below the test's own, that a package of this kind is installed into.
QString doelVan(ePakketsoort soort) {
    return soort == ePakketsoort::Invoegtoepassing ? QStringLiteral("plug/a/") : QStringLiteral("programma/");
}

// Version `v` of a package of each kind. The report sets of the two versions differ in which files
// they hold, so that the old one's files that the new one lacks must go as well.
std::vector<nsTestPakket::Item> versie(ePakketsoort soort, char v) {
    std::vector<nsTestPakket::Item> items;
    const auto bestand = [&](const QByteArray &naam, int grootte) { items.push_back({naam, QByteArray(grootte, v)}); };
    switch (soort) {
    case ePakketsoort::Programma:
        items.push_back({"kwendel.kplg", QByteArray("version=") + v});
        break;
    case ePakketsoort::Help:
        items.push_back({"help.kplg", QByteArray("version=") + v});
        bestand("Kwendel.chm", 5000);
        break;
    case ePakketsoort::Rapporten: {
        items.push_back({"rapporten.kplg", QByteArray("version=") + v});
        bestand("Kwendel-sjablonen/kwendel.css", 300);
        if (v == 'A')
            bestand("Kwendel-sjablonen/Hooks.html", 300);
        const char *mappen[] = {"Kwendel-rapporten", "ZAV-rapporten", "Grafische rapporten", "Lib Kwendel", "Wizard"};
        for (int i = v == 'A' ? 0 : 50; i < kBestanden + (v == 'A' ? 0 : 50); ++i)
            bestand("Kwendel-sjablonen/" + QByteArray(mappen[i % 5]) + "/f" + QByteArray::number(i) + ".html", 200 + i);
        return items;
    }
    case ePakketsoort::Invoegtoepassing:
        items.push_back({"a.kplg", QByteArray("version=") + v});
        break;
    }
    for (int i = 0; i < kBestanden; ++i)
        bestand("m" + QByteArray::number(i % 7) + "/f" + QByteArray::number(i) + ".txt", 200 + i);
    return items;
}

// Files of the user's beside the package, which every install leaves alone.
std::map<QString, QByteArray> eigenBestanden(ePakketsoort soort) {
    if (soort == ePakketsoort::Rapporten)
        return {{"Kwendel-sjablonen/eigen.html", "eigen"}, {"Kwendel-sjablonen/Wizard/mijn.cfg", "instelling"}};
    if (soort == ePakketsoort::Invoegtoepassing)
        return {};
    return {{"eigen.txt", "eigen"}};
}

// What the target's parent holds with version `v` installed whole.
std::map<QString, QByteArray> verwacht(ePakketsoort soort, char v) {
    std::map<QString, QByteArray> bestanden = eigenBestanden(soort);
    const QString voor = soort == ePakketsoort::Invoegtoepassing ? QStringLiteral("a/") : QString();
    for (const nsTestPakket::Item &item : versie(soort, v))
        bestanden[voor + QString::fromUtf8(item.naam)] = item.inhoud;
    return bestanden;
}

QString ouderVan(ePakketsoort soort) { return soort == ePakketsoort::Invoegtoepassing ? "plug/" : "programma/"; }

using nsBestandsinhoud::verplicht::schrijf;
} // namespace

// The child's side: installs version B, then A and B in turn until it is killed. Its mode is the
// kind; a stop point k (given as its tree) makes the first install of A stop after its k-th rename
// into place, signal, and wait there for the kill. Without one it signals after the first install.
TEST(InstallatieKind, Rol) {
    if (nsProgrammaKind::rol() != "installeer")
        GTEST_SKIP() << "only as the child of a test";
    const auto soort = ePakketsoort(qEnvironmentVariableIntValue(nsProgrammaKind::omgevingModus));
    const int stopBij = nsProgrammaKind::stamboom().toInt();
    ClsThreadPlugin::zetMappen(nsProgrammaKind::inMap("programma/"), nsProgrammaKind::inMap("plug/"));
    ClsWWWWrapper::zetVerbindingstest([] { return true; });
    int hernoemd = -1; // counting from the second install on
    nsPakketwissel::naHernoemen = [&] {
        if (hernoemd >= 0 && ++hernoemd == stopBij) {
            nsProgrammaKind::sein();
            nsProgrammaKind::wachtOpDood();
        }
    };
    for (int ronde = 0; ronde < 10000; ++ronde) {
        ClsPlugin p(QStringLiteral("a"), nsProgrammaKind::inMap(doelVan(soort)));
        p.pakketsoort = soort;
        p.download = nsProgrammaKind::inMap(ronde % 2 ? "a.zip" : "b.zip");
        std::vector<ClsPlugin> lijst{p};
        ClsThreadPlugin thread(&lijst, eInvoegtoepassingTaak::Installeer, nullptr, nullptr, nullptr);
        thread.Start();
        thread.WaitFor();
        if (lijst[0].nietGeinstalleerd)
            std::_Exit(2);
        if (ronde == 0) {
            hernoemd = 0;
            if (stopBij == 0)
                nsProgrammaKind::sein();
        }
    }
    std::_Exit(1); // never killed
}

// Every kind, killed at random moments and, for the program's own kinds, right after chosen renames
// into place (the first, one half-way, the descriptor's): after the clean-up the next start or scan
// makes, the old version or the new one is there whole, and after a cut among the renames the new one.
TEST(InstallatieKind, EenKillLaatEenVersieHeel) {
    struct Geval {
        ePakketsoort soort;
        std::vector<int> stoppen; // renames after which a round is killed; 0: at a random moment
    };
    const qsizetype bestanden = qsizetype(versie(ePakketsoort::Help, 'A').size());
    const std::vector<Geval> gevallen = {
        {ePakketsoort::Invoegtoepassing, {0, 0, 0, 0, 0, 0, 0, 0}},
        {ePakketsoort::Programma, {0, 0, 0, 1, kBestanden / 2, kBestanden + 1}},
        {ePakketsoort::Help, {0, 0, 0, 1, kBestanden / 2, int(bestanden)}},
        {ePakketsoort::Rapporten, {0, 0, 0, 1, kBestanden / 2, kBestanden + 3}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(int(g.soort));
        TijdelijkeMap map;
        schrijf(map.pad("a.zip"), nsTestPakket::maakZip(versie(g.soort, 'A')));
        schrijf(map.pad("b.zip"), nsTestPakket::maakZip(versie(g.soort, 'B')));
        for (const auto &[naam, bytes] : eigenBestanden(g.soort))
            schrijf(map.pad(ouderVan(g.soort) + naam), bytes);
        QDir().mkpath(map.pad("plug/"));
        const auto a = verwacht(g.soort, 'A'), b = verwacht(g.soort, 'B');
        int nieuw = 0, ronde = 0;
        for (const int stop : g.stoppen) {
            SCOPED_TRACE(++ronde);
            SCOPED_TRACE(stop);
            QFile::remove(map.pad("sein"));
            {
                ClsProgrammaKind kind("InstallatieKind.Rol", "installeer", QString::number(stop), map.pad(),
                                      qint32(g.soort));
                ASSERT_TRUE(kind.wachtOpSein());
                if (stop == 0)
                    QThread::usleep(QRandomGenerator::global()->bounded(1000, 300000));
                kind.dood();
            }
            // What the next start and the next scan do first.
            nsPakketwissel::ruimOp(map.pad("programma/"));
            nsPluginmap::ruimMapOp(map.pad("plug/"));
            const auto na = inhoud(map.pad(ouderVan(g.soort)));
            if (stop != 0)
                EXPECT_TRUE(na == a) << na.size() << " files";
            else
                EXPECT_TRUE(na == a || na == b) << na.size() << " files";
            nieuw += na == b;
            if (g.soort == ePakketsoort::Invoegtoepassing)
                EXPECT_EQ(QDir(map.pad("plug")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList{"a"});
        }
        std::cout << "kind " << int(g.soort) << ": rounds ending with version B: " << nieuw << " of "
                  << g.stoppen.size() << "\n";
    }
}
